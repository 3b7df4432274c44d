#include "game/ui/ScreenFader.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/FeedbackCalls.h"

namespace tavrin {
namespace {
Tween AlphaTween(CanvasGroup& group, float from, float to, float seconds) {
    CanvasGroup* g = &group;
    g->alpha = from;  // the cover must not flash at an old alpha on the frame the fade starts
    return Tween::To(from, [g](float a) { g->alpha = a; }, to, seconds).SetTarget(g).LinkTo(g->Owner());
}
}  // namespace

void ScreenFader::Show(std::function<void()> onComplete) {
    PlaySfx("screen_fade");
    if (!canvasGroup) {
        if (onComplete) onComplete();  // without a cover the screen change still has to happen
        return;
    }
    canvasGroup->Owner().SetActive(true);
    AlphaTween(*canvasGroup, 0, 1, fadeDuration).OnComplete([this, action = std::move(onComplete)]() mutable {
        if (action) action();
        Hide();
    });
}

void ScreenFader::Hide() {
    if (!canvasGroup) return;
    GameObject* cover = &canvasGroup->Owner();
    AlphaTween(*canvasGroup, 1, 0, fadeDuration).OnComplete([cover] { cover->SetActive(false); });
}

}  // namespace tavrin
