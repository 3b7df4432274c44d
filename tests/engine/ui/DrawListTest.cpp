/*
 * Builds small UI trees, runs a frame and inspects the draw list the canvas produced: vertex and
 * index counts, colours, batches and clip rectangles. Plain images give one quad each, which makes
 * the counts predictable, and neighbouring quads share a command until the texture or the clip
 * changes. The last two tests look at images directly instead, at their renderer alpha over time
 * and at the mesh they build for a rectangle.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Sprite.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace tavrin::test {
namespace {

class DrawListTest : public UiFixture {
protected:
    const DrawList& List() { return canvas.GetDrawList(); }
    // Reads the first of a quad's four vertices, so quad 2 is vertex 8. The index matches the draw
    // order only while each drawn image is a single quad.
    Color32 ColorOfQuad(size_t quad) { return List().vertices[quad * 4].color; }
};

TEST_F(DrawListTest, SmallTreeDrawsParentsBeforeChildrenInSiblingOrder) {
    Image& panel = ImageBox(root, "Panel", {0, 0}, {600, 600}, Color::FromBytes(10, 0, 0));
    ImageBox(panel.Owner(), "First", {-100, 0}, {100, 100}, Color::FromBytes(20, 0, 0));
    ImageBox(panel.Owner(), "Second", {100, 0}, {100, 100}, Color::FromBytes(30, 0, 0));
    ImageBox(root, "Top", {0, 0}, {50, 50}, Color::FromBytes(40, 0, 0));
    Frame();
    // Four images at 4 vertices and 6 indices each give 16 and 24.
    ASSERT_EQ(List().vertices.size(), 16u);
    EXPECT_EQ(List().indices.size(), 24u);
    ASSERT_EQ(List().commands.size(), 1u);  // one texture, no clip: one batch
    EXPECT_EQ(List().commands[0].indexCount, 24u);
    // Red was handed out as 10, 20, 30, 40 in the expected order: Panel, its two children, then
    // Top.
    for (size_t q = 0; q < 4; ++q) EXPECT_EQ(ColorOfQuad(q).r, 10 * (q + 1)) << q;
}

TEST_F(DrawListTest, GroupAlphaMultipliesDownTheTree) {
    GameObject& outer = Box(root, "Outer", {0, 0}, {600, 600});
    outer.AddComponent<CanvasGroup>().alpha = 0.5f;
    ImageBox(outer, "A", {0, 0}, {100, 100}, Color(1, 1, 1, 0.8f));
    GameObject& inner = Box(outer, "Inner", {0, 0}, {400, 400});
    inner.AddComponent<CanvasGroup>().alpha = 0.5f;
    ImageBox(inner, "B", {0, 0}, {100, 100});
    Image& c = ImageBox(inner, "C", {0, 0}, {100, 100});
    c.SetTint({0.5f, 1, 1, 1});
    c.SetRendererAlpha(0.5f);
    Frame();
    ASSERT_EQ(List().vertices.size(), 12u);
    EXPECT_EQ(ColorOfQuad(0), (Color32{255, 255, 255, 102}));  // 0.8 x 0.5
    EXPECT_EQ(ColorOfQuad(1), (Color32{255, 255, 255, 64}));   // 0.5 x 0.5
    // Alpha is 0.5 x 0.5 x 0.5 = 0.125, and 0.125 x 255 = 31.9 rounds to 32. The tint halves red
    // to 127.5, which rounds to 128.
    EXPECT_EQ(ColorOfQuad(2), (Color32{128, 255, 255, 32}));   // tint and renderer alpha too
}

TEST_F(DrawListTest, InactiveAndTransparentObjectsAreNotDrawn) {
    Image& hidden = ImageBox(root, "Hidden", {0, 0}, {100, 100});
    GameObject& faded = Box(root, "Faded", {0, 0}, {100, 100});
    faded.AddComponent<CanvasGroup>().alpha = 0;
    ImageBox(faded, "Child", {0, 0}, {100, 100});
    ImageBox(root, "Shown", {0, 0}, {100, 100});
    hidden.Owner().SetActive(false);
    Frame();
    // Only Shown is left. Child is opaque itself, but the zero alpha of its parent's group removes
    // its vertices altogether.
    EXPECT_EQ(List().vertices.size(), 4u);
    hidden.Owner().SetActive(true);
    Frame();
    EXPECT_EQ(List().vertices.size(), 8u);
}

TEST_F(DrawListTest, MaskedSubtreeGetsItsOwnClippedCommand) {
    GameObject& viewport = Box(root, "Viewport", {0, 0}, {200, 100});
    viewport.AddComponent<RectMask>();
    ImageBox(viewport, "Item", {0, 0}, {300, 300});
    ImageBox(root, "After", {0, 0}, {10, 10});
    Frame();
    // Both images are untextured, so it is the clip alone that splits the batch.
    ASSERT_EQ(List().commands.size(), 2u);
    EXPECT_TRUE(List().commands[0].clipped);
    // The canvas centre is 540, 960; less half of 200 x 100 that gives 440, 910. The clip follows
    // the viewport, not the larger Item.
    EXPECT_EQ(List().commands[0].clip, (Rect{440, 910, 200, 100}));  // screen space, top-left origin
    EXPECT_FALSE(List().commands[1].clipped);
}

TEST_F(DrawListTest, TextureChangesSplitBatchesAndTextUsesAtlasUvs) {
    // 2 x 2 pixels of 4 bytes each make the 16 bytes.
    Sprite sprite = MakeSprite(2, 2, std::vector<uint8_t>(16, 255));
    ImageBox(root, "Plain", {0, 0}, {100, 100});
    ImageBox(root, "Picture", {0, 0}, {100, 100}).SetSprite(&sprite);
    Text& label = Box(root, "Label", {0, 0}, {400, 100}).AddComponent<Text>();
    label.SetText("A");
    Frame();
    ASSERT_EQ(List().commands.size(), 3u);
    EXPECT_EQ(List().commands[1].texture, sprite.texture);
    EXPECT_EQ(List().commands[2].texture, label.Texture());
    EXPECT_EQ(List().vertices[4].uv, (Vec2{0, 1}));  // sprite bottom-left samples the last row
    // Vertices 8 to 11 are the quad of the label's single letter, after the two images.
    for (size_t i = 8; i < 12; ++i) {
        EXPECT_GE(List().vertices[i].uv.x, 0);
        EXPECT_LE(List().vertices[i].uv.x, 1);
        EXPECT_LE(List().vertices[i].uv.y, 1);
    }
}

TEST_F(DrawListTest, CrossFadeAlphaRunsOnGameTimeFrameByFrame) {
    Image& image = ImageBox(root, "Dim", {0, 0}, {100, 100});
    image.SetRendererAlpha(0);
    image.CrossFadeAlpha(1, 0.4, false);
    // Starting a fade does not move the alpha; that takes frames.
    EXPECT_FLOAT_EQ(image.GetRendererAlpha(), 0);
    s.Frames(12);  // 0.2 s
    EXPECT_NEAR(image.GetRendererAlpha(), 0.5f, 1e-4);
    s.scene.GetTime().timeScale = 0;
    s.Frames(30);
    EXPECT_NEAR(image.GetRendererAlpha(), 0.5f, 1e-4);
    // The new fade starts from the current 0.5, so 6 frames, or 0.1 s of 0.2 s, bring it to 0.25.
    image.CrossFadeAlpha(0, 0.2, true);  // real time ignores the paused game clock
    s.Frames(6);
    EXPECT_NEAR(image.GetRendererAlpha(), 0.25f, 1e-4);
    s.Frames(6);
    EXPECT_FLOAT_EQ(image.GetRendererAlpha(), 0);
}

TEST_F(DrawListTest, RoundedSlicedAndAspectImagesStayInsideTheirRectangles) {
    Image& rounded = ImageBox(root, "Rounded", {0, 0}, {300, 100});
    rounded.SetCornerRadius(500);  // clamped to half the height
    Sprite tall = MakeSprite(10, 40, std::vector<uint8_t>(1600, 255));
    Image& fitted = ImageBox(root, "Fitted", {0, 0}, {300, 100});
    fitted.SetSprite(&tall);
    fitted.SetPreserveAspect(true);
    Image& sliced = ImageBox(root, "Sliced", {0, 0}, {300, 100});
    sliced.SetSprite(&tall);
    sliced.SetSliceBorders({4, 4, 4, 4});
    Frame();
    for (Image* image : {&rounded, &fitted, &sliced}) {
        const UiMesh& mesh = image->MeshFor(image->CurrentLocalRect());
        ASSERT_FALSE(mesh.Empty());
        for (const DrawVertex& v : mesh.vertices) {
            // Mesh positions are relative to the centred pivot, so a 300 x 100 box reaches 150 and
            // 50 either way. The extra 0.001 allows for float rounding.
            EXPECT_LE(std::abs(v.position.x), 150.001f);
            EXPECT_LE(std::abs(v.position.y), 50.001f);
        }
    }
    // Slicing makes a 3 x 3 grid, each cell two triangles.
    EXPECT_EQ(sliced.MeshFor(sliced.CurrentLocalRect()).indices.size(), 9u * 6u);
    const UiMesh& fit = fitted.MeshFor(fitted.CurrentLocalRect());
    // Vertices 0 and 2 lie on opposite sides, so their distance is the width: 100 x 10 / 40 = 25.
    EXPECT_NEAR(fit.vertices[2].position.x - fit.vertices[0].position.x, 25, 1e-3);  // 1:4 in a 100-tall box
}

}  // namespace
}  // namespace tavrin::test
