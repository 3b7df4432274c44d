#pragma once
#include "engine/core/Math.h"

namespace tavrin {

// Local placement of an object. For objects on the canvas, the position is an offset added to the
// rectangle's anchored placement, so motion (shakes, slides) composes with layout.
struct Transform {
    Vec3 localPosition{};
    Vec3 localEulerAngles{};  // degrees
    Vec3 localScale{1, 1, 1};
};

// Placement of a canvas object inside its parent's rectangle, in reference-canvas units (y up).
struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};

    // The rectangle (without the transform's offset, scale or rotation) inside a parent rectangle.
    Rect Place(const Rect& parent) const {
        const float minX = parent.x + parent.width * anchorMin.x;
        const float maxX = parent.x + parent.width * anchorMax.x;
        const float minY = parent.y + parent.height * anchorMin.y;
        const float maxY = parent.y + parent.height * anchorMax.y;
        const float w = (maxX - minX) + sizeDelta.x;
        const float h = (maxY - minY) + sizeDelta.y;
        // The anchor reference point sits where the pivot would be inside the anchor box.
        const float refX = minX + (maxX - minX) * pivot.x + anchoredPosition.x;
        const float refY = minY + (maxY - minY) * pivot.y + anchoredPosition.y;
        return {refX - w * pivot.x, refY - h * pivot.y, w, h};
    }

    void SetAnchors(Vec2 min, Vec2 max) { anchorMin = min; anchorMax = max; }
    void Stretch() { anchorMin = {0, 0}; anchorMax = {1, 1}; sizeDelta = {0, 0}; anchoredPosition = {0, 0}; }
};

}  // namespace tavrin
