/*
 * Checks which object a pointer event ends up at. Recorders write what they receive into one log
 * per test, so a single comparison covers both who was called and in which order. Presses and
 * releases are given relative to the canvas centre and delivered by frames, and the receiver
 * depends on draw order, ancestors, groups, masks and transforms; some tests ask TargetAt directly
 * instead. The last ones cover drags, objects destroyed while pressed, button tints and keyboard
 * events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace tavrin::test {
namespace {

// Writes every pointer event it receives into a shared log as "<name>:<event>".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
public:
    Recorder(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}
    void OnPointerDown(const PointerEventData&) override { _log.push_back(_name + ":down"); }
    void OnPointerUp(const PointerEventData&) override { _log.push_back(_name + ":up"); }
    void OnPointerClick(const PointerEventData&) override { _log.push_back(_name + ":click"); }

private:
    // Shared by the recorders of a test, so the order of entries is the order of delivery across
    // objects.
    std::vector<std::string>& _log;
    std::string _name;
};

// Writes to the same kind of log as Recorder, which lets a test see how drag and pointer events
// interleave.
class DragRecorder : public Component, public IDragHandler, public IBeginDragHandler, public IEndDragHandler {
public:
    explicit DragRecorder(std::vector<std::string>& log) : _log(log) {}
    void OnBeginDrag(const PointerEventData&) override { _log.push_back("drag:begin"); }
    void OnDrag(const PointerEventData&) override { _log.push_back("drag:move"); }
    void OnEndDrag(const PointerEventData&) override { _log.push_back("drag:end"); }

private:
    std::vector<std::string>& _log;
};

using Log = std::vector<std::string>;

class InputRoutingTest : public UiFixture {
protected:
    // The image is what the pointer can hit and the Recorder beside it is what answers, so the
    // name in the log is the name of the object.
    GameObject& Target(GameObject& parent, const char* name, Vec2 position, Vec2 size = {200, 200}) {
        Image& image = ImageBox(parent, name, position, size);
        image.Owner().AddComponent<Recorder>(log, name);
        return image.Owner();
    }
    Log log;
};

TEST_F(InputRoutingTest, TopMostTargetWinsAndClickNeedsReleaseOverIt) {
    Target(root, "Back", {0, 0}, {600, 600});
    // A later sibling is drawn on top, so Front covers Back at the centre.
    Target(root, "Front", {0, 0});
    Tap({0, 0});
    EXPECT_EQ(log, (Log{"Front:down", "Front:up", "Front:click"}));
    log.clear();
    Tap({250, 0});  // outside Front, inside Back
    EXPECT_EQ(log, (Log{"Back:down", "Back:up", "Back:click"}));
}

TEST_F(InputRoutingTest, ReleaseElsewhereStillReachesPressedObjectWithoutClick) {
    Target(root, "A", {-300, 0});
    Target(root, "B", {300, 0});
    Press({-300, 0});
    s.Frames(1);
    Release({300, 0});
    s.Frames(1);
    // B was under the release but never pressed, so it hears nothing, and A gets its up without a
    // click.
    EXPECT_EQ(log, (Log{"A:down", "A:up"}));
    log.clear();
    Press({-300, 0});
    // Press and release wait in the same frame here, and both are still handled in order.
    Release({700, 700});  // over nothing at all
    s.Frames(1);
    EXPECT_EQ(log, (Log{"A:down", "A:up"}));
}

TEST_F(InputRoutingTest, HandlerOnAncestorReceivesEventsFromChildGraphic) {
    GameObject& parent = Box(root, "Parent", {0, 0}, {300, 300});
    parent.AddComponent<Recorder>(log, "Parent");
    // Parent has no graphic of its own. The hit lands on Icon, which handles nothing, and passes
    // up to the nearest handler.
    ImageBox(parent, "Icon", {0, 0}, {100, 100});
    Tap({0, 0});
    EXPECT_EQ(log, (Log{"Parent:down", "Parent:up", "Parent:click"}));
}

struct GroupCase {
    const char* name;
    bool interactable, blocksRaycasts;
    Log expected;
};

// Takes the log and Target from the routing fixture and adds the parameter.
class GroupRoutingTest : public InputRoutingTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupRoutingTest, GroupDecidesWhoGetsThePointer) {
    Target(root, "Behind", {0, 0}, {600, 600});
    GameObject& popup = Box(root, "Popup", {0, 0}, {400, 400});
    CanvasGroup& group = popup.AddComponent<CanvasGroup>();
    // The flags sit on Popup while the Recorder is on its child Panel, so the group must act on
    // everything below it.
    group.interactable = GetParam().interactable;
    group.blocksRaycasts = GetParam().blocksRaycasts;
    Target(popup, "Panel", {0, 0});
    Tap({0, 0});
    EXPECT_EQ(log, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, GroupRoutingTest,
    ::testing::Values(GroupCase{"Open", true, true, {"Panel:down", "Panel:up", "Panel:click"}},
                      // A closing popup: still in the way, but takes nothing.
                      GroupCase{"NotInteractable", false, true, {}},
                      // A see-through overlay: the pointer reaches what lies behind.
                      GroupCase{"NotBlocking", true, false, {"Behind:down", "Behind:up", "Behind:click"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputRoutingTest, GroupTurnedOffBetweenPressAndReleaseCancelsClickButNotUp) {
    GameObject& popup = Box(root, "Popup", {0, 0}, {400, 400});
    CanvasGroup& group = popup.AddComponent<CanvasGroup>();
    Target(popup, "Panel", {0, 0});
    Press({0, 0});
    // The press has to be delivered while the group is still interactable; without this frame both
    // events would meet the changed flag.
    s.Frames(1);
    group.interactable = false;
    Release({0, 0});
    s.Frames(1);
    // The pressed object is owed its up whatever the group says now, while the click depends on
    // the state at release.
    EXPECT_EQ(log, (Log{"Panel:down", "Panel:up"}));
}

TEST_F(InputRoutingTest, InactiveAndNonRaycastObjectsAreNotHit) {
    Target(root, "Behind", {0, 0}, {600, 600});
    GameObject& hidden = Target(root, "Hidden", {0, 0});
    hidden.SetActive(false);
    Image& decoration = ImageBox(root, "Decoration", {0, 0}, {200, 200});
    // Decoration lies on top and is drawn, but lets the pointer through to Behind.
    decoration.raycastTarget = false;
    Tap({0, 0});
    EXPECT_EQ(log, (Log{"Behind:down", "Behind:up", "Behind:click"}));
    EXPECT_EQ(canvas.TargetAt(Screen({0, 0}))->Name(), "Behind");
    // Behind reaches only 300 units from the centre, and the root is no target itself.
    EXPECT_EQ(canvas.TargetAt(Screen({500, 900})), nullptr);
}

TEST_F(InputRoutingTest, MaskClipsHitTesting) {
    GameObject& viewport = Box(root, "Viewport", {0, 0}, {200, 200});
    viewport.AddComponent<RectMask>();
    Target(viewport, "Content", {0, 150}, {200, 200});  // half of it sticks out above the viewport
    // Content covers y 50 to 250 and the viewport ends at 100. So 75 lies in both, while 150 is on
    // Content but cut off by the mask.
    EXPECT_EQ(canvas.TargetAt(Screen({0, 75}))->Name(), "Content");
    EXPECT_EQ(canvas.TargetAt(Screen({0, 150})), nullptr);
}

TEST_F(InputRoutingTest, RotatedAndScaledTargetsAreHitWhereDrawn) {
    GameObject& bar = Target(root, "Bar", {0, 0}, {400, 40});
    bar.transform.localEulerAngles = {0, 0, 90};
    // Turned by 90 degrees, the 400 x 40 bar reaches 200 up and down but only 20 sideways.
    EXPECT_EQ(canvas.TargetAt(Screen({0, 150})), &bar);
    EXPECT_EQ(canvas.TargetAt(Screen({150, 0})), nullptr);
    bar.transform.localScale = {0.5f, 1, 1};
    // Scale works along the bar's own length, which now points up: its reach drops from 200 to
    // 100, short of 150. TargetAt sees the change with no frame in between.
    EXPECT_EQ(canvas.TargetAt(Screen({0, 150})), nullptr);
}

TEST_F(InputRoutingTest, DraggingAnAncestorEndsThePressWithoutClick) {
    GameObject& list = Box(root, "List", {0, 0}, {600, 600});
    list.AddComponent<DragRecorder>(log);
    Target(list, "Item", {0, 0});
    Press({0, 0});
    input.PointerMove(Screen({0, 5}));  // under the threshold: still a tap
    input.PointerMove(Screen({0, 60}));
    input.PointerMove(Screen({0, 80}));
    Release({0, 80});
    s.Frames(1);
    // The 5-unit move leaves no entry. The move to 60 passes the threshold: Item gets its up
    // first, then the list begins the drag and receives that same move. The move to 80 adds one
    // more, and the release ends the drag instead of clicking.
    EXPECT_EQ(log, (Log{"Item:down", "Item:up", "drag:begin", "drag:move", "drag:move", "drag:end"}));
}

TEST_F(InputRoutingTest, DestroyedPressedObjectIsForgotten) {
    GameObject& a = Target(root, "A", {0, 0});
    Press({0, 0});
    s.Frames(1);
    s.scene.Destroy(a);
    s.Frames(1);  // removed from the tree at the end of this frame
    Release({0, 0});
    s.Frames(1);
    // Neither up nor click follows, since the release must not reach an object that has left the
    // tree.
    EXPECT_EQ(log, (Log{"A:down"}));
}

TEST_F(InputRoutingTest, ButtonTintsWhilePressedAndClicksOnlyWhenInteractable) {
    Image& image = ImageBox(root, "Button", {0, 0}, {200, 200});
    Button& button = image.Owner().AddComponent<Button>();
    int clicks = 0;
    button.onClick.Subscribe([&] { ++clicks; });
    Press({0, 0});
    s.Frames(1);
    // The tint is read after a frame, once the press has been delivered.
    EXPECT_EQ(image.GetTint(), button.pressedColor);
    Release({0, 0});
    s.Frames(1);
    EXPECT_EQ(image.GetTint(), button.normalColor);
    EXPECT_EQ(clicks, 1);

    button.interactable = false;
    Tap({0, 0});
    // The count stays at 1: the disabled button takes the tap without raising onClick.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(image.GetTint(), button.disabledColor);
}

TEST_F(InputRoutingTest, KeyboardEventsReachTheCanvasEvent) {
    std::string typed;
    canvas.onKeyboardInput.Subscribe([&](const InputEvent& e) {
        // Text is appended as it is and other events as a marker, so one string shows both content
        // and order.
        typed += e.type == InputEvent::Type::Text ? e.text : std::string("<key>");
    });
    input.Text("Ș");
    input.Key(KeyCode::Backspace);
    s.Frames(1);
    EXPECT_EQ(typed, "Ș<key>");
    // The frame empties the queue, so no event is delivered twice.
    EXPECT_TRUE(input.Events().empty());
}

}  // namespace
}  // namespace tavrin::test
