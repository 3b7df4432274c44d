/*
 * Fits the fixed canvas into an output of any size and converts points and rectangles between the
 * two. Fit works out one scale and two offsets, which the other methods apply forwards or
 * backwards. Rectangles are converted edge by edge and rounded last, so areas sharing a canvas
 * edge also share a pixel edge.
 */
#include "backend/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>
#include "backend/sdl/SdlLibraries.h"

namespace tavrin {
namespace {
PixelRect FromEdges(float left, float top, float right, float bottom) {
    int x0 = static_cast<int>(std::lround(left));
    int y0 = static_cast<int>(std::lround(top));
    int x1 = static_cast<int>(std::lround(right));
    int y1 = static_cast<int>(std::lround(bottom));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}
}  // namespace

Letterbox Letterbox::Fit(int outputWidth, int outputHeight) {
    // The default scale of 1 keeps the division in OutputToCanvas valid when the output has no
    // area.
    if (outputWidth <= 0 || outputHeight <= 0) return {};
    float w = static_cast<float>(outputWidth);
    float h = static_cast<float>(outputHeight);
    // The smaller ratio fits both ways: 1080 by 2400 gives min(1, 1.25) = 1, with offsets 0 and
    // 240.
    float scale = std::min(w / CanvasWidthUnits, h / CanvasHeightUnits);
    return {scale, (w - CanvasWidthUnits * scale) * 0.5f, (h - CanvasHeightUnits * scale) * 0.5f};
}

Vec2 Letterbox::OutputToCanvas(Vec2 output) const {
    return {(output.x - offsetX) / scale, (output.y - offsetY) / scale};
}

PixelRect Letterbox::CanvasArea() const {
    Vec2 max = CanvasToOutput({CanvasWidthUnits, CanvasHeightUnits});
    return FromEdges(offsetX, offsetY, max.x, max.y);
}

PixelRect Letterbox::ClipToOutput(const Rect& canvasClip) const {
    float left = std::max(canvasClip.x, 0.0f);
    float top = std::max(canvasClip.y, 0.0f);
    float right = std::min(canvasClip.x + canvasClip.width, CanvasWidthUnits);
    float bottom = std::min(canvasClip.y + canvasClip.height, CanvasHeightUnits);
    Vec2 a = CanvasToOutput({left, top});
    // A clip beyond the canvas would have its edges reversed: x 1200 with width 100 gives left
    // 1200 and right 1080. Taking the larger makes its width 0.
    Vec2 b = CanvasToOutput({std::max(left, right), std::max(top, bottom)});
    return FromEdges(a.x, a.y, b.x, b.y);
}

Vec2 WindowToOutput(Vec2 windowPoint, int windowWidth, int windowHeight, int outputWidth, int outputHeight) {
    if (windowWidth <= 0 || windowHeight <= 0) return windowPoint;
    return {windowPoint.x * static_cast<float>(outputWidth) / static_cast<float>(windowWidth),
            windowPoint.y * static_cast<float>(outputHeight) / static_cast<float>(windowHeight)};
}

}  // namespace tavrin
