#pragma once
#include "engine/core/Math.h"

namespace tavrin {

// The portrait reference canvas every draw list is laid out in.
inline constexpr float CanvasWidthUnits = 1080.0f;
inline constexpr float CanvasHeightUnits = 1920.0f;

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

// Where the canvas lands in an output of the given pixel size: uniform scale, centred, bars on the long side.
struct Letterbox {
    float scale = 1;
    float offsetX = 0;
    float offsetY = 0;

    static Letterbox Fit(int outputWidth, int outputHeight);
    Vec2 CanvasToOutput(Vec2 canvas) const { return {canvas.x * scale + offsetX, canvas.y * scale + offsetY}; }
    Vec2 OutputToCanvas(Vec2 output) const;
    // The canvas area in output pixels (the part that is not a bar).
    PixelRect CanvasArea() const;
    // A clip rectangle (canvas units, top-left origin) in output pixels, kept inside the canvas area.
    PixelRect ClipToOutput(const Rect& canvasClip) const;
};

// Mouse and touch positions come in window points; a HiDPI output has more pixels than points.
Vec2 WindowToOutput(Vec2 windowPoint, int windowWidth, int windowHeight, int outputWidth, int outputHeight);

}  // namespace tavrin
