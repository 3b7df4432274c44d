/*
 * Builds UI shapes as vertices and triangles appended to a UiMesh. Rounded shapes take their
 * points from one outline function, so two outlines with the same segment count match point for
 * point; the shadow's fading ring is built on that. Sliced sprites are cut into up to nine quads,
 * using texture coordinates that QuadUv has already flipped.
 */
#include "engine/ui/ShapeMesh.h"

#include <algorithm>
#include <cmath>

namespace tavrin {
namespace {
constexpr float HalfPi = 1.57079632679f;

// Point k of the rounded outline (4 * (segments + 1) points, counter-clockwise from the bottom-right arc).
Vec2 OutlinePoint(const Rect& r, float radius, int segments, int k) {
    // Each corner owns segments + 1 points, both arc ends included; joining one arc's end to the
    // next arc's start makes the straight sides. With 4 segments, point 7 is corner 1, step 2, at
    // 45 degrees on the top-right arc. segments must be at least 1, since it divides the angle.
    const int corner = k / (segments + 1);
    const int step = k % (segments + 1);
    const Vec2 centres[4] = {{r.XMax() - radius, r.y + radius},
                             {r.XMax() - radius, r.YMax() - radius},
                             {r.x + radius, r.YMax() - radius},
                             {r.x + radius, r.y + radius}};
    const float angle = -HalfPi + HalfPi * static_cast<float>(corner) +
                        HalfPi * static_cast<float>(step) / static_cast<float>(segments);
    return {centres[corner].x + radius * std::cos(angle), centres[corner].y + radius * std::sin(angle)};
}

float ClampRadius(const Rect& r, float radius) {
    return std::max(0.0f, std::min(radius, std::min(r.width, r.height) * 0.5f));
}

Rect Grow(const Rect& r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }
}  // namespace

// The negative height makes v fall from the bottom edge to the top, so YMax() of the result is the
// top edge's v.
Rect QuadUv(const Sprite& s) { return {s.uvRect.x, s.uvRect.YMax(), s.uvRect.width, -s.uvRect.height}; }

Rect FitAspect(const Rect& r, float aspect, Vec2 pivot) {
    if (aspect <= 0 || r.width <= 0 || r.height <= 0) return r;
    float w = r.width, h = r.height;
    // 200 x 100 with aspect 1 becomes 100 x 100, and a pivot x of 0.5 then moves it in by 50.
    if (w / h > aspect) w = h * aspect;
    else h = w / aspect;
    return {r.x + (r.width - w) * pivot.x, r.y + (r.height - h) * pivot.y, w, h};
}

void AddSlicedSprite(UiMesh& mesh, const Rect& r, const Sprite& s, SliceBorders b, float unitsPerPixel,
                     Color32 color) {
    float left = b.left * unitsPerPixel, right = b.right * unitsPerPixel;
    float bottom = b.bottom * unitsPerPixel, top = b.top * unitsPerPixel;
    // Borders wider than the rectangle shrink together so the corners never overlap.
    if (left + right > r.width && left + right > 0) {
        // Borders of 30 and 10 in a width of 20 become 15 and 5; the middle column is then empty
        // and skipped below.
        const float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        const float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const Rect uv = QuadUv(s);
    const float sw = static_cast<float>(std::max(1, s.width)), sh = static_cast<float>(std::max(1, s.height));
    const float xs[4] = {r.x, r.x + left, r.XMax() - right, r.XMax()};
    const float ys[4] = {r.y, r.y + bottom, r.YMax() - top, r.YMax()};
    // The texture is cut at the unshrunk pixel borders, so a squeezed corner shows its whole
    // artwork at a smaller size.
    const float us[4] = {uv.x, uv.x + uv.width * b.left / sw, uv.XMax() - uv.width * b.right / sw, uv.XMax()};
    // uv.height is negative here: on a full texture 100 pixels high, a bottom border of 20 cuts at
    // 1 - 0.2 = 0.8.
    const float vs[4] = {uv.y, uv.y + uv.height * b.bottom / sh, uv.YMax() - uv.height * b.top / sh, uv.YMax()};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Rect cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            if (cell.width <= 0 || cell.height <= 0) continue;
            mesh.AddQuad(cell, {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]}, color);
        }
    }
}

void AddRoundedRect(UiMesh& mesh, const Rect& r, float radius, int segments, Color32 color) {
    radius = ClampRadius(r, radius);
    segments = std::max(1, segments);
    const uint32_t centre = mesh.AddVertex({r.x + r.width * 0.5f, r.y + r.height * 0.5f}, {0, 0}, color);
    const int count = 4 * (segments + 1);
    for (int k = 0; k < count; ++k) mesh.AddVertex(OutlinePoint(r, radius, segments, k), {0, 0}, color);
    for (int k = 0; k < count; ++k)
        mesh.AddTriangle(centre, centre + 1 + static_cast<uint32_t>(k), centre + 1 + static_cast<uint32_t>((k + 1) % count));
}

void AddSoftShadow(UiMesh& mesh, const Rect& r, float radius, float softness, int segments, Color32 color) {
    segments = std::max(1, segments);
    const float inner = ClampRadius(r, radius);
    AddRoundedRect(mesh, r, inner, segments, color);
    if (softness <= 0) return;
    const Rect outer = Grow(r, softness);
    Color32 clear = color;
    clear.a = 0;
    const int count = 4 * (segments + 1);
    // Taken after AddRoundedRect, so the ring's indices start behind the fan's. Inner points sit
    // at even offsets from base, outer ones at odd.
    const uint32_t base = static_cast<uint32_t>(mesh.vertices.size());
    for (int k = 0; k < count; ++k) {
        mesh.AddVertex(OutlinePoint(r, inner, segments, k), {0, 0}, color);
        // Rectangle and radius both grow by softness, so the arc centres stay put and the ring is
        // equally wide all round.
        mesh.AddVertex(OutlinePoint(outer, inner + softness, segments, k), {0, 0}, clear);
    }
    for (int k = 0; k < count; ++k) {
        const uint32_t a = base + 2 * static_cast<uint32_t>(k), b = base + 2 * static_cast<uint32_t>((k + 1) % count);
        mesh.AddTriangle(a, a + 1, b + 1);
        mesh.AddTriangle(a, b + 1, b);
    }
}

}  // namespace tavrin
