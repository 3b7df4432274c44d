#pragma once
#include <limits>

#include "engine/tween/Tween.h"

namespace tavrin {

class Component;
class GameObject;
class ParticleSystem;
class ScrollRect;

// The objects of the play screen that move; app/ sets them on the play screen controller.
struct PlayMotionTargets {
    ScrollRect* scrollRect = nullptr;
    GameObject* contentRect = nullptr;  // the column of rows, anchored at the top of the scroll view
    GameObject* wrongTr = nullptr;
    GameObject* correctTr = nullptr;
    ParticleSystem* correctParticles = nullptr;
    GameObject* keyboardRect = nullptr;
    GameObject* wordsLeftRect = nullptr;
};

// Scrolling, the level-start entrance and the correct and wrong feedback of the play screen. Timed work is
// linked to the host component's object, so it dies with the screen.
class PlayMotion {
public:
    static constexpr float RowHeight = 175;
    static constexpr int VisibleRows = 5;

    PlayMotion(const PlayMotionTargets& targets, const Component& host) : _targets(targets), _host(host) {}

    // Back to the top of a column of `wordCount` rows.
    void ResetScroll(int wordCount);
    void ScrollToRow(int index, int wordCount);
    void ScrollToRowAfter(float delaySeconds, int index, int wordCount);
    void PlayLevelStart();
    void AnimateCorrect(GameObject& row, int index, int wordCount);
    void AnimateWrong(GameObject& row);

    // Where the content sits to show a row: rows near the end keep the last ones in view, and the target
    // stays inside what the scroll view can reach (0 .. maxScrollY).
    static float ScrollTargetY(int index, int wordCount,
                               float maxScrollY = std::numeric_limits<float>::infinity());

private:
    // How far the content can scroll down; unbounded without a scroll view.
    float MaxScrollY() const;
    void PlayCorrectBadge();
    void PlayWrongBadge();

    const PlayMotionTargets& _targets;
    const Component& _host;
    Tween _scrollTween;
};

}  // namespace tavrin
