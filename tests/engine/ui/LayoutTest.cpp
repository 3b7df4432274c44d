/*
 * Checks geometry in two stages. Layout turns anchors, pivot, position and size into a rectangle
 * in the 1080 x 1920 canvas with y up, which WorldPlacement gives without running a frame. The
 * object's transform comes after that, so those tests run a frame and measure the drawn vertices,
 * which are in screen space with y down. Keep the two in mind when adding cases, as a move up
 * raises y in one and lowers it in the other.
 */
#include <gtest/gtest.h>

#include "tests/engine/ui/UiTestSupport.h"

namespace tavrin::test {
namespace {

struct PlaceCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;  // in the 1080 x 1920 canvas, y up
};

class LayoutTest : public UiFixture, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(LayoutTest, PlacesRectangleInCanvas) {
    const PlaceCase& c = GetParam();
    GameObject& o = root.CreateChild("Box");
    o.rect.anchorMin = c.anchorMin;
    o.rect.anchorMax = c.anchorMax;
    o.rect.pivot = c.pivot;
    o.rect.anchoredPosition = c.anchoredPosition;
    o.rect.sizeDelta = c.sizeDelta;
    const Placement p = WorldPlacement(o);
    EXPECT_EQ(p.rect, c.expected);
    const Rect r = c.expected;
    // The screen point is the centre of the rectangle whatever the pivot is, converted to screen
    // space.
    EXPECT_EQ(UiCanvas::ScreenPointOf(o), CanvasToScreen({r.x + r.width / 2, r.y + r.height / 2}));
}

// In StretchWithInset the anchors span the whole canvas, so a size of -20, -40 means 1060 x 1880
// with 10 and 20 left on each side. In TopBar both y anchors are 1 and the pivot is the top edge:
// 1920 - 100 = 1820 is the top, less the height of 200 gives 1620. In OffsetFromCentre the centre
// moves to 640, 760, and half of 20 x 40 less is 630, 740.
INSTANTIATE_TEST_SUITE_P(
    Anchors, LayoutTest,
    ::testing::Values(
        PlaceCase{"Centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 100}, {490, 910, 100, 100}},
        PlaceCase{"BottomLeftPivot", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 60}, {10, 20, 50, 60}},
        PlaceCase{"TopRightPivot", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100}, {980, 1820, 100, 100}},
        PlaceCase{"StretchWithInset", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}, {10, 20, 1060, 1880}},
        PlaceCase{"TopBar", {0, 1}, {1, 1}, {.5f, 1}, {0, -100}, {0, 200}, {0, 1620, 1080, 200}},
        PlaceCase{"OffsetFromCentre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, -200}, {20, 40}, {630, 740, 20, 40}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiFixture, NestedChildIsPlacedInsideItsParentsRectangle) {
    GameObject& panel = Box(root, "Panel", {100, 0}, {400, 200});  // x 440..840, y 860..1060
    GameObject& inner = panel.CreateChild("Inner");
    inner.rect.Stretch();
    // Stretched over 400 x 200, this leaves 360 x 160, inset by 20 on each side.
    inner.rect.sizeDelta = {-40, -40};
    GameObject& corner = panel.CreateChild("Corner");
    corner.rect.SetAnchors({0, 0}, {0, 0});
    corner.rect.pivot = {0, 0};
    corner.rect.sizeDelta = {10, 10};

    EXPECT_EQ(WorldPlacement(inner).rect, (Rect{460, 880, 360, 160}));
    // Anchor 0, 0 is the bottom-left corner of the panel, not of the canvas.
    EXPECT_EQ(WorldPlacement(corner).rect, (Rect{440, 860, 10, 10}));
}

// The transform composes after layout: drawn corners move, scale and turn about the pivot.
struct TransformCase {
    const char* name;
    Vec3 position, euler, scale;
    Vec2 pivot;
    Rect expectedScreenBounds;  // top-left origin
};

class TransformTest : public UiFixture, public ::testing::WithParamInterface<TransformCase> {};

// Spans every vertex in the list, so a test must draw only the object it measures. The limits
// start inverted for the first vertex to replace; an empty list gives a negative size, which
// matches no expected rectangle.
Rect Bounds(const DrawList& list) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const DrawVertex& v : list.vertices) {
        x0 = std::min(x0, v.position.x);
        y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x);
        y1 = std::max(y1, v.position.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Compares with a tolerance, because rotation and scaling leave float rounding that an exact match
// would reject.
void ExpectNear(const Rect& a, const Rect& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
    EXPECT_NEAR(a.width, b.width, 1e-3);
    EXPECT_NEAR(a.height, b.height, 1e-3);
}

TEST_P(TransformTest, DrawnCornersFollowTransform) {
    const TransformCase& c = GetParam();
    Image& image = ImageBox(root, "Box", {0, 0}, {200, 100});
    // The anchored position is 0, 0, so the pivot point stays at the canvas centre and the box
    // shifts around it.
    image.Owner().rect.pivot = c.pivot;
    image.Owner().transform = {c.position, c.euler, c.scale};
    Frame();
    // For Offset, 40 units up turn 910 into 870. For QuarterTurn, 200 x 100 becomes 100 x 200
    // around 540, 960, which starts at 490, 860. For ScaleAboutCorner the corner stays at 540, 960
    // and the doubled height of 200 reaches up to 760.
    ExpectNear(Bounds(canvas.GetDrawList()), c.expectedScreenBounds);
}

// Untransformed, the centred box spans x 440..640 and screen y 910..1010; a (0, 0) pivot puts its
// bottom-left corner at the canvas centre instead.
INSTANTIATE_TEST_SUITE_P(
    Transforms, TransformTest,
    ::testing::Values(
        TransformCase{"Identity", {}, {}, {1, 1, 1}, {.5f, .5f}, {440, 910, 200, 100}},
        TransformCase{"Offset", {30, 40, 0}, {}, {1, 1, 1}, {.5f, .5f}, {470, 870, 200, 100}},
        TransformCase{"ScaleAboutCentre", {}, {}, {2, 0.5f, 1}, {.5f, .5f}, {340, 935, 400, 50}},
        TransformCase{"ScaleAboutCorner", {}, {}, {2, 2, 1}, {0, 0}, {540, 760, 400, 200}},
        TransformCase{"QuarterTurn", {}, {0, 0, 90}, {1, 1, 1}, {.5f, .5f}, {490, 860, 100, 200}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiFixture, ParentScaleAppliesToChildren) {
    GameObject& parent = Box(root, "Parent", {0, 0}, {200, 200});
    parent.transform.localScale = {0.5f, 0.5f, 1};
    Image& child = ImageBox(parent, "Child", {100, 0}, {50, 50});
    (void)child;
    // The parent draws nothing, so the bounds are the child's alone. Its centre lands at 540 + 50
    // = 590 and its size shrinks to 25, which puts the left edge at 590 - 12.5 = 577.5.
    Frame();
    // Child centre 100 units right of the parent's centre, halved.
    ExpectNear(Bounds(canvas.GetDrawList()), {577.5f, 947.5f, 25, 25});
}

}  // namespace
}  // namespace tavrin::test
