/*
 * Moves the play screen's objects with tweens: the column of rows, the keyboard, the words-left
 * counter and the two badges. Scrolling goes through ScrollToRow, which asks ScrollTargetY for a
 * position and keeps its tween in _scrollTween, so one scroll runs at a time. Most entrance and
 * badge effects first complete the object's old tweens, then set a start pose and launch new ones.
 * Targets that are null are skipped.
 */
#include "game/play/PlayMotion.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/ScrollRect.h"
#include "game/feedback/Haptics.h"
#include "game/play/PlayFeedback.h"

namespace tavrin {
namespace {

constexpr float ScrollSeconds = 0.3f;
constexpr float EndRowsExtraUnits = 100;
constexpr float KeyboardHiddenY = -1600, KeyboardShownY = -1000;
constexpr int RowAppearSounds = 5;

bool Approximately(float a, float b) {
    // The tolerance scales with the values: around 700 units it is about 0.0007, while near zero
    // it shrinks to almost nothing.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     std::numeric_limits<float>::denorm_min() * 8);
    return std::fabs(b - a) < tolerance;
}

void CompleteTweensOf(GameObject& object) {
    if (TweenManager* tweens = TweenManager::Instance()) tweens->CompleteAll(&object);
}

}  // namespace

// With 10 words the last top row is 5: index 3 gives 525, index 7 gives 875, and index 8 gives 875
// + 100 = 975 before the limit to maxScrollY. Short levels clamp to row 0, but their last two
// indexes still ask for the extra 100.
float PlayMotion::ScrollTargetY(int index, int wordCount, float maxScrollY) {
    const int last = std::max(wordCount - VisibleRows, 0);
    float y = static_cast<float>(std::clamp(index, 0, last)) * RowHeight;
    if (index >= wordCount - 2) y += EndRowsExtraUnits;
    // Past the end the scroll view springs back, so the target would never be reached and every key
    // press would scroll again.
    return std::clamp(y, 0.0f, std::max(maxScrollY, 0.0f));
}

float PlayMotion::MaxScrollY() const {
    // Infinity leaves the target without an upper limit.
    if (!_targets.scrollRect || !_targets.scrollRect->content) return std::numeric_limits<float>::infinity();
    return _targets.scrollRect->ContentBounds().height - _targets.scrollRect->ViewRect().height;
}

void PlayMotion::ResetScroll(int wordCount) {
    if (GameObject* content = _targets.contentRect) {
        // Ten rows make a column 1775 units high; MaxScrollY later measures the scroll view's
        // content bounds.
        content->rect.sizeDelta.y = static_cast<float>(wordCount) * RowHeight + 25;
        content->rect.anchoredPosition = {0, 0};
    }
    if (_targets.scrollRect) _targets.scrollRect->StopMovement();
    // A scroll left over from the previous level would otherwise drag the new column away from the
    // top.
    _scrollTween.Kill();
}

void PlayMotion::ScrollToRow(int index, int wordCount) {
    GameObject* content = _targets.contentRect;
    if (!content) return;
    const float target = ScrollTargetY(index, wordCount, MaxScrollY());
    if (Approximately(content->rect.anchoredPosition.y, target)) return;
    if (_targets.scrollRect) _targets.scrollRect->StopMovement();
    // A scroll under way finishes first; the next key press corrects the position.
    if (_scrollTween.IsActive()) return;
    _scrollTween = Tween::AnchorMoveY(*content, target, ScrollSeconds);
}

void PlayMotion::ScrollToRowAfter(float delaySeconds, int index, int wordCount) {
    // The target is worked out when the delay ends, so it uses the content's size and position at
    // that moment.
    Tween::DelayedCall(delaySeconds, [this, index, wordCount] { ScrollToRow(index, wordCount); }).LinkTo(_host.Owner());
}

void PlayMotion::PlayLevelStart() {
    if (GameObject* keyboard = _targets.keyboardRect) {
        // Completing comes before placing, since a finishing tween can write its own end position
        // over the hidden one.
        CompleteTweensOf(*keyboard);
        keyboard->rect.anchoredPosition.y = KeyboardHiddenY;
        Tween::AnchorMoveY(*keyboard, KeyboardShownY, 0.4f).From(KeyboardHiddenY).SetEase(Ease::OutBack);
    }
    if (GameObject* wordsLeft = _targets.wordsLeftRect) {
        CompleteTweensOf(*wordsLeft);
        wordsLeft->transform.localScale = {0, 0, 0};
        Tween::Scale(*wordsLeft, 1.0f, 0.3f).SetEase(Ease::OutBack).SetDelay(0.4f);
    }
    // As many as fit the entrance, whatever the number of rows.
    for (int i = 1; i <= RowAppearSounds; ++i) {
        // The five sounds land at 0.1 to 0.5 seconds.
        Tween::DelayedCall(0.1f * static_cast<float>(i), [] {
            PlaySound("word_row_appear");
            Haptics::Impact(ImpactStyle::Light, 1.0f);
        }).LinkTo(_host.Owner());
    }
}

void PlayMotion::AnimateCorrect(GameObject& row, int index, int wordCount) {
    // The solved row is brought into view first, and the next one 0.3 seconds later. Meanwhile the
    // row swells until 0.3, holds, and shrinks back from 0.4 to 0.7 seconds.
    ScrollToRow(index - 1, wordCount);
    Tween::Scale(row, 1.1f, 0.3f).SetEase(Ease::InBack);
    Tween::Scale(row, 1.0f, 0.3f).SetEase(Ease::OutBack).SetDelay(0.4f);
    ScrollToRowAfter(0.3f, index, wordCount);
    PlayCorrectBadge();
}

void PlayMotion::PlayCorrectBadge() {
    if (GameObject* badge = _targets.correctTr) {
        CompleteTweensOf(*badge);
        Tween::Scale(*badge, 1.0f, 0.1f);
        // The badge is full size by 0.1 seconds, starts to shrink at 0.5 and is gone at 0.8.
        Tween::Scale(*badge, 0.0f, 0.3f).SetEase(Ease::InBack).SetDelay(0.5f);
        Tween::ShakeRotation(*badge, 0.6f, {0, 0, 20}, 10, true);
    }
    if (_targets.correctParticles) _targets.correctParticles->Play();
}

void PlayMotion::AnimateWrong(GameObject& row) {
    // A shake still running would make the new one start, and end, off the row's place.
    CompleteTweensOf(row);
    Tween::ShakePosition(row, 0.5f, {25, 0, 0}, 10, true);
    PlayWrongBadge();
}

void PlayMotion::PlayWrongBadge() {
    GameObject* badge = _targets.wrongTr;
    if (!badge) return;
    CompleteTweensOf(*badge);
    badge->transform.localScale = {0, 0, 0};
    Tween::Scale(*badge, 1.0f, 0.12f).SetEase(Ease::OutBack);
    Tween::ShakeRotation(*badge, 0.55f, {0, 0, 12}, 10, true);
    // The shrink waits for the 0.55-second shake to end, so the badge is gone at 0.8 seconds.
    Tween::Scale(*badge, 0.0f, 0.25f).SetEase(Ease::InBack).SetDelay(0.55f);
    badge->transform.localPosition = {0, -260, 0};
    Tween::LocalMove(*badge, {0, 260, 0}, 0.25f).From(Vec3{0, -260, 0}).SetEase(Ease::OutBack);
}

}  // namespace tavrin
