/*
 * Provides small value types for vectors, colours and rectangles, with the arithmetic and blending
 * used on them. Nothing is allocated or shared, so values can be copied freely. Float colours
 * default to opaque white and may leave the 0 to 1 range while being computed; they are limited
 * only on conversion to bytes.
 */
#pragma once
#include <cmath>
#include <cstdint>

namespace tavrin {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    // The z argument defaults to 0, so a pair of floats also makes a point in the z = 0 plane.
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
    float SqrMagnitude() const { return x * x + y * y + z * z; }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // 0xRRGGBB
    static constexpr Color FromHex(uint32_t rgb, float alpha = 1) {
        // Each channel is shifted down to the low byte and masked: 0xFF8000 gives r = 1, g =
        // 128/255 (about 0.502) and b = 0.
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

// 8-bit-per-channel colour as stored in vertices.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color32&) const = default;
    static Color32 From(Color c) {
        // Clamping comes before the cast because a value outside 0 to 255 would wrap in a uint8_t.
        // Rounding goes to the nearest step, so 0.5 becomes 127.5 and is stored as 128.
        auto q = [](float v) { return static_cast<uint8_t>(std::lround((v < 0 ? 0 : v > 1 ? 1 : v) * 255.0f)); };
        return {q(c.r), q(c.g), q(c.b), q(c.a)};
    }
};

// t is not clamped, so values outside 0 to 1 extrapolate: Lerp(10, 20, 1.5) is 25. Callers that
// need to stay between the ends pass t through Clamp01.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }
constexpr Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
constexpr float Clamp01(float v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: bottom-left corner, y grows upwards
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    // All four edges are inclusive, so a point on the border shared by two touching rectangles
    // lies in both.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace tavrin
