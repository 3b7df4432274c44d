/*
 * The tests run the tween manager as a system inside a real scene and check how tweens follow the
 * lifetime of game objects. The scene's frames advance components and tweens on the same time, so
 * tweens and a component's delayed calls can be compared frame by frame. Tweens made for an object
 * take it as their target and stop when it is destroyed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/TestSupport.h"

namespace tavrin {
namespace {

struct TweenScene : test::ManualScene {
    // The base class is built before this member, so the scene's time already exists when the
    // manager takes it.
    TweenManager tweens{scene.GetTime()};
    TweenScene() { scene.AddSystem(tweens); }
};

class Starter final : public Component {
public:
    std::function<void()> onFirstUpdate;

protected:
    void Update() override {
        // The member is emptied before the function is called, so it runs once even though Update
        // comes round every frame.
        if (onFirstUpdate) std::exchange(onFirstUpdate, nullptr)();
    }
};

TEST(TweenScene, TweenMadeDuringUpdateKeepsTimeWithTheEnginesDelayedCalls) {
    TweenScene s;
    Starter& starter = s.scene.CreateObject("Starter").AddComponent<Starter>();
    uint64_t tweenFrame = 0, invokeFrame = 0;
    starter.onFirstUpdate = [&] {
        // 0.3f is slightly larger than the double 0.3 used below, yet both must fire on the same
        // frame.
        Tween::DelayedCall(0.3f, [&] { tweenFrame = s.scene.GetTime().frameCount; });
        starter.Invoke("same", 0.3, [&] { invokeFrame = s.scene.GetTime().frameCount; });
    };
    s.Frames(40);
    // 0.3 s is 18 frames. Counting the frame in which the tween was made would give 18 instead of
    // 19.
    EXPECT_EQ(tweenFrame, 19u);  // made on frame 1, 0.3 s later
    EXPECT_EQ(tweenFrame, invokeFrame);
}

TEST(TweenScene, ObjectTweensMoveTheirFieldsAndAnswerToTheObject) {
    TweenScene s;
    GameObject& o = s.scene.CreateObject("Panel");
    Tween::AnchorMoveY(o, -100, 0.3f).SetEase(Ease::Linear);
    Tween::Scale(o, 2.0f, 0.3f).SetEase(Ease::Linear);
    Tween::LocalRotate(o, {0, 0, 90}, 0.3f).SetEase(Ease::Linear);
    // Half of the 18 frames: y is at -50, the scale is midway between 1 and 2, and the rotation is
    // at 45 degrees.
    s.Frames(9);
    EXPECT_NEAR(o.rect.anchoredPosition.y, -50, 1e-3f);
    EXPECT_NEAR(o.transform.localScale.z, 1.5f, 1e-4f);
    EXPECT_NEAR(o.transform.localEulerAngles.z, 45, 1e-3f);
    EXPECT_TRUE(s.tweens.IsTweening(&o));
    // No target was set by hand; the object became the key for all three tweens when they were
    // made.
    EXPECT_EQ(s.tweens.CompleteAll(&o), 3);
    EXPECT_EQ(o.transform.localScale, (Vec3{2, 2, 2}));
}

TEST(TweenScene, DestroyedObjectsTweensStopAndSequencesCarryOn) {
    TweenScene s;
    GameObject& doomed = s.scene.CreateObject("Doomed");
    GameObject& keeper = s.scene.CreateObject("Keeper");
    Tween solo = Tween::LocalMove(doomed, {10, 0, 0}, 1);
    Sequence seq = Sequence::Create()
                       .Append(Tween::LocalMove(doomed, {5, 0, 0}, 0.5f))
                       .Join(Tween::LocalMove(keeper, {0, 8, 0}, 0.5f).SetEase(Ease::Linear));
    s.Frames(6);
    s.scene.Destroy(doomed);
    s.Frames(30);  // the object is freed at the end of the first of these frames
    EXPECT_FALSE(solo.IsActive());
    // 36 frames exceed the 0.5 s timeline, so the sequence has ended by itself. The keeper's exact
    // 8 below shows that it played to the end and was not stopped together with the destroyed
    // object's tween.
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(keeper.transform.localPosition.y, 8);
}

TEST(TweenScene, LinkingToAnAlreadyDestroyedObjectStopsOnlyThatTween) {
    TweenScene s;
    GameObject& gone = s.scene.CreateObject("Gone");
    // No frame runs before the reference is used again, so the object is marked as destroyed but
    // not yet freed.
    s.scene.Destroy(gone);
    float value = 0;
    Tween late = Tween::To(0.0f, [&](float v) { value = v; }, 1.0f, 0.1f).LinkTo(gone);
    EXPECT_FALSE(late.IsActive());
    // Makers that take an object link to it themselves, so this one is dead from the start without
    // LinkTo.
    EXPECT_FALSE(Tween::Scale(gone, 2.0f, 0.1f).IsActive());
    float next = 0;
    Tween::To(0.0f, [&](float v) { next = v; }, 1.0f, 0.1f);  // may reuse the freed slot
    s.Frames(10);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(next, 1);
}

}  // namespace
}  // namespace tavrin
