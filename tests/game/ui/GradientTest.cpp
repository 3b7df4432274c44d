/*
 * Checks colour gradients at three levels: evaluating the keys themselves, spreading them over the
 * characters of a label, and tinting the corners of an image. Text is recoloured during a frame,
 * so those tests change something, run a frame and then read vertex colours. The image tests ask
 * for the mesh directly and need no frame. Corners are listed bottom-left, top-left, top-right,
 * bottom-right throughout.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Text.h"
#include "game/ui/ColorGradient.h"
#include "game/ui/TextGradient.h"
#include "game/ui/UIGradient.h"
#include "tests/game/ui/MotionTestSupport.h"

namespace tavrin::test {
namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr Color Blue{0, 0, 1, 1};
constexpr Color Green{0, 1, 0, 1};

// The second list holds the alpha keys, here opaque from end to end.
ColorGradient TwoColors(Color from, Color to) { return ColorGradient({{from, 0}, {to, 1}}, {{1, 0}, {1, 1}}); }

TEST(ColorGradientTest, EvaluatesBetweenSortedKeysAndHoldsPastTheEnds) {
    // The colour keys are out of order on purpose, so the gradient has to sort them. Colour and
    // alpha run separately: t = 0.25 lies halfway between red at 0 and green at 0.5, giving (0.5,
    // 0.5, 0), while alpha on its own ramp is 0.25.
    const ColorGradient g({{Blue, 1}, {Red, 0}, {Green, 0.5f}}, {{0, 0}, {1, 1}});
    struct Case {
        float t;
        Color expected;
    };
    const Case cases[] = {
        {-1, {1, 0, 0, 0}}, {0, {1, 0, 0, 0}}, {0.25f, {0.5f, 0.5f, 0, 0.25f}},
        {0.5f, {0, 1, 0, 0.5f}}, {0.75f, {0, 0.5f, 0.5f, 0.75f}}, {2, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        const Color got = g.Evaluate(c.t);
        EXPECT_NEAR(got.r, c.expected.r, 1e-6f);
        EXPECT_NEAR(got.g, c.expected.g, 1e-6f);
        EXPECT_NEAR(got.b, c.expected.b, 1e-6f);
        EXPECT_NEAR(got.a, c.expected.a, 1e-6f);
    }
    // Without keys the gradient is opaque white.
    EXPECT_EQ(ColorGradient().Evaluate(0.3f), (Color{1, 1, 1, 1}));
}

TEST(ColorGradientTest, HashFollowsTheKeys) {
    const ColorGradient a = TwoColors(Red, Blue);
    EXPECT_EQ(a.Hash(), TwoColors(Red, Blue).Hash());
    EXPECT_NE(a.Hash(), TwoColors(Blue, Red).Hash());
    ColorGradient b = a;
    // Only one key position differs, 0.9 in place of 1; the next change restores it and alters one
    // alpha instead. Each must show in the hash.
    b.SetKeys({{Red, 0}, {Blue, 0.9f}}, {{1, 0}, {1, 1}});
    EXPECT_NE(a.Hash(), b.Hash());
    b.SetKeys({{Red, 0}, {Blue, 1}}, {{1, 0}, {0.5f, 1}});
    EXPECT_NE(a.Hash(), b.Hash());
}

// A label reading "HAND" with a red to blue gradient, already coloured by one frame when a test
// begins.
class TextGradientTest : public MotionFixture {
protected:
    TextGradientTest() {
        label.SetFontSize(80);
        label.SetText("HAND");
        gradient.gradient = TwoColors(Red, Blue);
        Frames(1);
    }
    // Colours of the character's vertices: bottom-left, top-left, top-right, bottom-right.
    std::array<Color32, 4> Corners(int character) {
        const CharacterInfo& c = label.GetTextInfo().characterInfo[static_cast<size_t>(character)];
        const auto vertices = label.MeshVertices();
        std::array<Color32, 4> out;
        // vertexIndex is the first of the character's four consecutive vertices.
        for (size_t i = 0; i < 4; ++i) out[i] = vertices[static_cast<size_t>(c.vertexIndex) + i].color;
        return out;
    }
    // Gives -1 for an empty text, so it is of use only while the label has characters.
    int Last() { return label.GetTextInfo().characterCount - 1; }

    GameObject& object = Box(root, "Title", {0, 0}, {900, 200});
    Text& label = object.AddComponent<Text>();
    TextGradient& gradient = object.AddComponent<TextGradient>();
};

TEST_F(TextGradientTest, HorizontalRunsFromTheFirstKeyAtTheLeftEdgeToTheLastAtTheRight) {
    const Color32 red = Color32::From(Red), blue = Color32::From(Blue);
    // The gradient spans the text as a whole, so pure red appears only at the outer edge of the
    // first character and pure blue at that of the last.
    EXPECT_EQ(Corners(0)[0], red);
    EXPECT_EQ(Corners(0)[1], red);
    EXPECT_EQ(Corners(Last())[2], blue);
    EXPECT_EQ(Corners(Last())[3], blue);
    const Color32 inside = Corners(0)[2];  // a character spans part of the gradient
    EXPECT_LT(inside.r, 255);
    EXPECT_GT(inside.b, 0);
    // What the canvas draws carries the same colours.
    ASSERT_FALSE(canvas.GetDrawList().vertices.empty());
    EXPECT_EQ(canvas.GetDrawList().vertices[0].color, red);
}

TEST_F(TextGradientTest, VerticalRunsFromTheBaselineUp) {
    gradient.gradientDirection = GradientDirection::Vertical;
    Frames(1);
    for (int i = 0; i <= Last(); ++i) {
        SCOPED_TRACE(i);
        // The margin of 25 out of 255 allows for letters whose edges lie slightly inside the
        // height of the text.
        EXPECT_GT(Corners(i)[0].r, 230);  // caps sit on the baseline: the bottom of the text
        EXPECT_GT(Corners(i)[1].b, 230);
    }
}

TEST_F(TextGradientTest, EachKindOfChangeRecoloursOnTheNextFrame) {
    struct Case {
        const char* name;
        std::function<void()> change;
        Color firstLeft;  // near the bottom-left of the first character after the change (round letters dip)
    };
    // The cases build on one another: the keys set in the third stay for the rest, which is why
    // those expect green. Reordering them would break the expected colours.
    const Case cases[] = {
        {"same-size text", [this] { label.SetText("DNAH"); }, Red},
        {"longer text", [this] { label.SetText("HANDS UP"); }, Red},
        {"gradient keys", [this] { gradient.gradient->SetKeys({{Green, 0}, {Blue, 1}}, {{1, 0}, {1, 1}}); }, Green},
        {"direction", [this] { gradient.gradientDirection = GradientDirection::Vertical; }, Green},
        {"font size", [this] { label.SetFontSize(60); }, Green},
        {"label colour", [this] { label.SetColor({1, 1, 0, 1}); }, Green},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        Frames(1);
        const Color32 got = Corners(0)[0], want = Color32::From(c.firstLeft);
        // Eight steps of 255 leave room for a first letter that starts a little way into the
        // gradient.
        EXPECT_NEAR(got.r, want.r, 8);
        EXPECT_NEAR(got.g, want.g, 8);
        EXPECT_NEAR(got.b, want.b, 8);
    }
}

TEST_F(TextGradientTest, SteadyFramesDoNotColourAgain) {
    const std::vector<Color32> white(label.MeshVertices().size(), Color32{});
    label.SetVertexColors(white);  // a re-colour would bring the gradient back
    Frames(3);
    EXPECT_EQ(Corners(0)[0], Color32{});
}

TEST_F(TextGradientTest, EmptyTextColoursNothingAndLaterTextIsColoured) {
    label.SetText("");
    // There are no vertices to colour in these frames, and they must not stop the gradient from
    // noticing the later text.
    Frames(2);
    EXPECT_TRUE(label.MeshVertices().empty());
    label.SetText("OK");
    Frames(1);
    EXPECT_EQ(Corners(0)[0], Color32::From(Red));
}

TEST_F(TextGradientTest, NoGradientGetsWhiteToBlackAtCreation) {
    GameObject& other = Box(root, "Plain", {0, 300}, {900, 200});
    Text& plain = other.AddComponent<Text>();
    plain.SetText("AB");
    TextGradient& g = other.AddComponent<TextGradient>();
    // Stops the test here if the gradient is empty, as the lines below dereference it. No frame
    // has run, so the default has to be set when the component is added.
    ASSERT_TRUE(g.gradient.has_value());
    EXPECT_EQ(g.gradient->Evaluate(0), (Color{1, 1, 1, 1}));
    EXPECT_EQ(g.gradient->Evaluate(1), (Color{0, 0, 0, 1}));
}

TEST_F(TextGradientTest, DisabledGradientLeavesNewTextInTheLabelColour) {
    gradient.SetEnabled(false);
    // New text is laid out with fresh vertices, so no trace of the earlier gradient can remain.
    label.SetText("NEW");
    Frames(1);
    EXPECT_EQ(Corners(0)[0], Color32::From(label.GetColor()));
}

class UIGradientTest : public MotionFixture {
protected:
    // Builds on the image's current rectangle and returns copies of the colours, so a result stays
    // valid when the mesh is asked for again.
    std::array<Color32, 4> Corners() {
        const UiMesh& mesh = image.MeshFor(image.CurrentLocalRect());
        return {mesh.vertices[0].color, mesh.vertices[1].color, mesh.vertices[2].color, mesh.vertices[3].color};
    }

    // The square shape matters for the 45 degree case, where two corners must land exactly in the
    // middle.
    GameObject& object = Box(root, "Banner", {0, 0}, {300, 300});
    Image& image = object.AddComponent<Image>();
    UIGradient& effect = object.AddComponent<UIGradient>();
};

TEST_F(UIGradientTest, CornersTakeTheColoursAlongTheAngle) {
    effect.SetColor1(Red);
    effect.SetColor2(Blue);
    const Color32 red = Color32::From(Red), blue = Color32::From(Blue), mid = Color32::From({0.5f, 0, 0.5f, 1});
    struct Case {
        float angle;
        std::array<Color32, 4> corners;  // bottom-left, top-left, top-right, bottom-right
    };
    // The angle turns anticlockwise from left-to-right. At 45 degrees the corners of the 300 unit
    // square project to about -212, 0, 212 and 0 along the diagonal, which is 0, 0.5, 1 and 0.5 of
    // the gradient.
    const Case cases[] = {
        {0, {red, red, blue, blue}},
        {90, {red, blue, blue, red}},
        {180, {blue, blue, red, red}},
        {45, {red, mid, blue, mid}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        effect.SetAngle(c.angle);
        const auto got = Corners();
        for (size_t i = 0; i < 4; ++i) {
            // One step of tolerance, as half of 255 is 127.5 and may round either way.
            EXPECT_NEAR(got[i].r, c.corners[i].r, 1) << i;
            EXPECT_NEAR(got[i].b, c.corners[i].b, 1) << i;
        }
    }
}

TEST_F(UIGradientTest, MultipliesTheImageColourAndGoesAwayWhenDisabled) {
    effect.SetColor1({1, 1, 1, 1});
    // White with zero alpha leaves the image's own colour alone and fades only its opacity, so
    // green stays green at the left and turns transparent at the right.
    effect.SetColor2({1, 1, 1, 0});
    image.SetColor({0, 1, 0, 1});
    EXPECT_EQ(Corners()[0], Color32::From(Green));
    EXPECT_EQ(Corners()[3], Color32::From({0, 1, 0, 0}));
    effect.SetEnabled(false);
    EXPECT_EQ(Corners()[3], Color32::From(Green));
}

}  // namespace
}  // namespace tavrin::test
