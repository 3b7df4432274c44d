/*
 * Animates a set of rectangles from one wrapped clock: Capture stores each one's starting height
 * and random offset, and Update turns clock plus offset into a phase from 0 to 1 for Place.
 */
#include "game/ui/UIGlitterLoop.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"

namespace tavrin {

void UIGlitterLoop::Awake() { Capture(); }

void UIGlitterLoop::Capture() {
    _count = rects.size();
    _startPosY.assign(_count, 0);
    _timeOffsets.assign(_count, 0);
    std::uniform_real_distribution<float> unit(0, 1);
    for (size_t i = 0; i < _count; ++i) {
        _startPosY[i] = rects[i] ? rects[i]->rect.anchoredPosition.y : 0;
        // In seconds, from 0 up to one full duration.
        _timeOffsets[i] = unit(_random) * duration;
    }
    _invDuration = duration > 0 ? 1 / duration : 0;
}

void UIGlitterLoop::Update() {
    if (_count != rects.size()) Capture();  // rectangles handed over after creation
    if (duration <= 0) return;
    // Wrapped so the clock keeps its precision however long the loop runs.
    _time = std::fmod(_time + static_cast<float>(GetTime().unscaledDeltaTime), duration);
    for (size_t i = 0; i < _count; ++i) Place(i, std::fmod(_time + _timeOffsets[i], duration) * _invDuration);
}

// The alpha a is a triangle wave, peaking at p = 0.5. With the default settings p = 0.25 gives a =
// 0.5, scale 0.9 and a rise of 5.
void UIGlitterLoop::Place(size_t i, float p) {
    GameObject* rect = rects[i];
    if (!rect) return;
    const float a = 1 - std::fabs(2 * p - 1);
    const float s = minScale + (maxScale - minScale) * a;
    rect->transform.localScale = {s, s, 1};
    rect->rect.anchoredPosition.y = _startPosY[i] + p * moveUpAmount;
    if (i < renderers.size() && renderers[i]) renderers[i]->SetRendererAlpha(a);
}

}  // namespace tavrin
