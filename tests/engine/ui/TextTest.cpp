/*
 * Checks text from font loading through layout to the vertices the canvas draws. Tests make a
 * label, change one property and read GetTextInfo, GetTextBounds or MeshVertices, which reflect
 * the change without a frame; tests about redrawing, dirty notices and the glyph atlas step the
 * canvas instead. Layout coordinates are local to the label's pivot with y pointing up, the
 * reverse of screen positions. Fonts, glyph atlas, textures and the resource root are shared
 * state, so a test that changes the root puts it back.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/GlyphAtlas.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace tavrin::test {
namespace {

class TextTest : public UiFixture {
protected:
    // Size 64 is the baseline that the best-fit and truncation tests depend on.
    Text& Label(std::string_view content, Vec2 size = {800, 200}) {
        Text& text = Box(root, "Label", {0, 0}, size).AddComponent<Text>();
        text.SetFontSize(64);
        text.SetText(content);
        return text;
    }
    // Characters that draw nothing or are cut off stay in characterInfo, so the total count alone
    // does not tell what is seen.
    static int VisibleCount(const TextInfo& info) {
        int n = 0;
        for (const CharacterInfo& c : info.characterInfo) n += c.visible ? 1 : 0;
        return n;
    }
};

TEST_F(TextTest, MainFontCoversRomanianLetters) {
    Font* font = Font::Default();
    ASSERT_NE(font, nullptr);
    // The code is printed as a number so a missing letter can be identified from the failure
    // message.
    for (char32_t c : std::u32string(U"ȘȚĂÂÎșțăâî")) EXPECT_TRUE(font->HasGlyph(c)) << static_cast<uint32_t>(c);
    ASSERT_NE(Font::Load("Fonts/Title"), nullptr);
}

TEST_F(TextTest, RomanianLettersProduceGlyphQuads) {
    Text& text = Label("ȘȚĂÂÎ");
    const TextInfo& info = text.GetTextInfo();
    ASSERT_EQ(info.characterCount, 5);
    EXPECT_EQ(info.characterInfo[0].character, U'Ș');
    EXPECT_EQ(VisibleCount(info), 5);
    // Four vertices for each of the five visible letters.
    EXPECT_EQ(text.MeshVertices().size(), 20u);
    for (const CharacterInfo& c : info.characterInfo) {
        EXPECT_GT(c.topRight.x, c.bottomLeft.x);
        EXPECT_GT(c.topRight.y, c.bottomLeft.y);
    }
    // The comma of Ș hangs below the baseline that Ă sits on.
    EXPECT_LT(info.characterInfo[0].bottomLeft.y, info.characterInfo[2].bottomLeft.y);
}

TEST_F(TextTest, LastCharacterTopRightMovesRightAsTextGrows) {
    Text& text = Label("L");
    // Left alignment pins the start of the text, so growth shows up in full at its right end.
    text.SetAlignment(TextAlignment::MiddleLeft);
    float previous = text.GetTextInfo().characterInfo.back().topRight.x;
    for (const char* next : {"LU", "LUN", "LUNA"}) {
        text.SetText(next);
        const TextInfo& info = text.GetTextInfo();
        // Bytes and characters agree here because the strings are ASCII.
        ASSERT_EQ(info.characterCount, static_cast<int>(std::string_view(next).size()));
        EXPECT_GT(info.characterInfo.back().topRight.x, previous) << next;
        previous = info.characterInfo.back().topRight.x;
    }
}

TEST_F(TextTest, TextChangeNoticeFiresOncePerRealChange) {
    Text& text = Label("A");
    int notices = 0, dirty = 0;
    Text* changed = nullptr;
    // OnAnyTextChanged is shared by all labels and the lambda refers to locals, so the connection
    // has to end with this scope. It is made after Label, whose own SetText must not count.
    ScopedConnection<Text*> c(Text::OnAnyTextChanged, [&](Text* t) { ++notices; changed = t; });
    text.RegisterDirtyVerticesCallback([&] { ++dirty; });
    text.SetText("A");
    // Setting the same text again is no change and must reach neither listener.
    EXPECT_EQ(notices, 0);
    EXPECT_EQ(dirty, 0);
    text.SetText("AB");
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(changed, &text);
    EXPECT_EQ(dirty, 1);
}

TEST_F(TextTest, NoticeListenerSeesNewLayout) {
    Text& text = Label("A");
    int seen = -1;
    // The listener asks for the layout from inside the notice; getting 3 and not 1 shows that it
    // never sees the old text.
    ScopedConnection<Text*> c(Text::OnAnyTextChanged, [&](Text* t) { seen = t->GetTextInfo().characterCount; });
    text.SetText("ABC");
    EXPECT_EQ(seen, 3);
}

// The signs follow the local axes, x to the right and y up, so the top row is +1.
struct AlignCase {
    TextAlignment alignment;
    int horizontal;  // -1 left, 0 centre, 1 right
    int vertical;    // 1 top, 0 middle, -1 bottom
};

// Takes Label from TextTest and adds the parameter through WithParamInterface, since TextTest is a
// fixture already.
class TextAlignTest : public TextTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignTest, BoundsSitWhereAligned) {
    Text& text = Label("Ab", {800, 400});  // pivot-local rect: x -400..400, y -200..200
    text.SetAlignment(GetParam().alignment);
    const Rect b = text.GetTextBounds();
    const float cx = b.x + b.width / 2, cy = b.y + b.height / 2;
    switch (GetParam().horizontal) {
        // An outer column is judged by the edge it should touch and the centre column by its
        // middle. The tolerance is there because glyph bounds need not meet the rectangle exactly.
        case -1: EXPECT_NEAR(b.x, -400, 15); break;
        case 0: EXPECT_NEAR(cx, 0, 15); break;
        default: EXPECT_NEAR(b.XMax(), 400, 15);
    }
    switch (GetParam().vertical) {
        // The rectangle reaches from -200 to 200, so text at the top must have its middle above
        // 100.
        case 1: EXPECT_GT(cy, 100); break;
        case 0: EXPECT_NEAR(cy, 0, 25); break;
        default: EXPECT_LT(cy, -100);
    }
}

INSTANTIATE_TEST_SUITE_P(
    NinePositions, TextAlignTest,
    ::testing::Values(AlignCase{TextAlignment::UpperLeft, -1, 1}, AlignCase{TextAlignment::UpperCenter, 0, 1},
                      AlignCase{TextAlignment::UpperRight, 1, 1}, AlignCase{TextAlignment::MiddleLeft, -1, 0},
                      AlignCase{TextAlignment::MiddleCenter, 0, 0}, AlignCase{TextAlignment::MiddleRight, 1, 0},
                      AlignCase{TextAlignment::LowerLeft, -1, -1}, AlignCase{TextAlignment::LowerCenter, 0, -1},
                      AlignCase{TextAlignment::LowerRight, 1, -1}));

TEST_F(TextTest, WrapBreaksAtSpacesWithinWidth) {
    Text& text = Label("one two three four five six", {300, 600});
    // Without wrapping the text stays on one line, even though the label is just 300 wide.
    EXPECT_EQ(text.GetTextInfo().lineCount, 1);
    text.SetWrap(true);
    const TextInfo& info = text.GetTextInfo();
    EXPECT_GT(info.lineCount, 2);
    // The half unit absorbs rounding.
    for (const LineInfo& line : info.lineInfo) EXPECT_LE(line.widthUnits, 300.5f);
    for (const LineInfo& line : info.lineInfo)  // no word is split
        EXPECT_TRUE(line.lastCharacterIndex + 1 == info.characterCount ||
                    info.characterInfo[static_cast<size_t>(line.lastCharacterIndex)].character == U' ');
}

TEST_F(TextTest, NewlineStartsLineAndEmptyTextHasNothing) {
    Text& text = Label("A\nB");
    const TextInfo& info = text.GetTextInfo();
    EXPECT_EQ(info.lineCount, 2);
    // The newline counts as character 1, which makes B number 2. With y up, A's bottom must lie
    // above B's top, give or take one unit.
    EXPECT_GT(info.characterInfo[0].bottomLeft.y, info.characterInfo[2].topRight.y - 1);
    text.SetText("");
    EXPECT_EQ(text.GetTextInfo().characterCount, 0);
    EXPECT_EQ(text.GetTextBounds().width, 0);
    EXPECT_TRUE(text.MeshVertices().empty());
}

TEST_F(TextTest, BestFitShrinksLongTextToFit) {
    Text& text = Label("A long line of text that will not fit", {400, 100});
    // The search runs between 10 and 80 and replaces the fixed size of 64.
    text.SetBestFit(true, 10, 80);
    const TextInfo& info = text.GetTextInfo();
    EXPECT_LT(info.fontSize, 80);
    EXPECT_GE(info.fontSize, 10);
    EXPECT_LE(info.bounds.width, 400.5f);
    text.SetText("Hi");
    // Short text returns to the upper limit, so the size is worked out anew for each text and an
    // earlier shrink does not stick.
    EXPECT_EQ(text.GetTextInfo().fontSize, 80);
}

TEST_F(TextTest, TruncateHidesLinesPastTheBottom) {
    Text& text = Label("A\nB\nC", {400, 100});
    // Starting at the top makes the surplus fall off the bottom: three lines of size 64 cannot fit
    // into 100 units.
    text.SetAlignment(TextAlignment::UpperLeft);
    text.SetOverflow(TextOverflow::Truncate);
    const TextInfo& info = text.GetTextInfo();
    EXPECT_TRUE(info.characterInfo[0].visible);
    // C is character 4, as the two newlines count. It keeps its entry and is merely marked
    // invisible.
    EXPECT_FALSE(info.characterInfo[4].visible);
}

TEST_F(TextTest, VertexColoursFollowTagsAndCanBeOverwritten) {
    Text& text = Label("<color=#FF0000>A</color>B");
    text.SetColor(Color::FromBytes(0, 0, 255));
    text.ForceMeshUpdate();
    const auto vertices = text.MeshVertices();
    ASSERT_EQ(vertices.size(), 8u);
    // Vertices 0 to 3 belong to the tagged A, which keeps its red; 4 to 7 belong to B and take the
    // label's blue.
    EXPECT_EQ(vertices[0].color, (Color32{255, 0, 0, 255}));
    EXPECT_EQ(vertices[4].color, (Color32{0, 0, 255, 255}));

    std::vector<Color32> colors(vertices.size(), Color32{1, 2, 3, 4});
    // One colour per vertex, so the vector is sized from the mesh built just before.
    text.SetVertexColors(colors);
    Frame();  // nothing changed, so the canvas draws the overwritten colours
    ASSERT_EQ(canvas.GetDrawList().vertices.size(), 8u);
    // Vertex 5 is one of B's, which would be blue if the mesh had been rebuilt.
    EXPECT_EQ(canvas.GetDrawList().vertices[5].color, (Color32{1, 2, 3, 4}));
}

TEST_F(TextTest, ResizingTheRectangleRaisesVerticesDirty) {
    Text& text = Label("AB");
    Frame();
    int dirty = 0;
    text.RegisterDirtyVerticesCallback([&] { ++dirty; });
    // An unchanged frame must stay silent, or the callback would fire all the time.
    Frame();
    EXPECT_EQ(dirty, 0);
    // sizeDelta is a plain field that notifies nobody, so the change is noticed in the next frame.
    text.Owner().rect.sizeDelta = {500, 200};
    Frame();
    EXPECT_EQ(dirty, 1);
}

TEST_F(TextTest, TextureRegistryResetRebuildsGlyphsInAFreshAtlas) {
    Text& text = Label("AB");
    Frame();
    TextureRegistry::Reset();
    // A new texture of the atlas's own size takes an id right after the reset, so neither id nor
    // dimensions alone may convince the text that its old atlas is still there.
    const TextureId sprite = TextureRegistry::Create(GlyphAtlas::WidthPixels, GlyphAtlas::InitialHeightPixels);
    Frame();
    const TextureId atlas = text.Texture();
    EXPECT_NE(atlas, sprite);  // the id handed out after the reset is not taken for the old atlas
    ASSERT_EQ(canvas.GetDrawList().commands.size(), 1u);
    EXPECT_EQ(canvas.GetDrawList().commands[0].texture, atlas);
    int covered = 0;
    // Starts at byte 3 and steps by 4, so it visits just the alpha bytes and counts the pixels a
    // glyph has touched.
    for (size_t i = 3; i < TextureRegistry::Get(atlas)->rgba.size(); i += 4) covered += TextureRegistry::Get(atlas)->rgba[i] > 0;
    EXPECT_GT(covered, 100);  // the glyphs were rendered again
}

TEST_F(TextTest, MissingFontLogsOnceAndLabelsFallBackToMainFont) {
    LogCapture log;
    EXPECT_EQ(Font::Load("Fonts/Nope"), nullptr);
    EXPECT_EQ(Font::Load("Fonts/Nope"), nullptr);
    // The second load is answered from the remembered failure and does not warn again.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Font not found: Fonts/Nope"));
    Text& text = Label("A");
    text.SetFont(Font::Load("Fonts/Nope"));  // null: falls back to the main font
    EXPECT_EQ(text.GetTextInfo().characterCount, 1);
}

// A font file that is there but is no usable face is refused with its own warning, and only once.
TEST_F(TextTest, BrokenFontFilesLogThatTheyCouldNotBeLoaded) {
    // A font path resolves against the resource root, so the broken files get a root of their own
    // for the length of this test.
    TempDir dir;
    std::filesystem::create_directories(dir.Path() / "Fonts");
    const std::string real = ReadFile(AssetsDir() / "Fonts" / "Main.ttf");
    // The cut file begins like a real font but ends after 200 bytes, which tests more than a wrong
    // signature would.
    const std::pair<const char*, std::string> cases[] = {{"Empty", ""}, {"Junk", "not a font at all"}, {"Cut", real.substr(0, 200)}};
    for (const auto& [name, bytes] : cases) WriteFile(dir.Path() / "Fonts" / (std::string(name) + ".ttf"), bytes);
    Resources::SetRoot(dir.Path());
    LogCapture log;
    for (const auto& [name, bytes] : cases) {
        const std::string path = std::string("Fonts/") + name;
        EXPECT_EQ(Font::Load(path), nullptr) << name;
        EXPECT_EQ(Font::Load(path), nullptr) << name;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Font could not be loaded: " + path)) << name;
    }
    // Six loads of three files give three warnings.
    EXPECT_EQ(log.Lines().size(), std::size(cases));
    // The root is shared, and later tests need the real fonts under it.
    Resources::SetRoot(AssetsDir());
}

}  // namespace
}  // namespace tavrin::test

namespace tavrin::test {
namespace {

// A label first drawn in the frame that grows the glyph atlas must not scramble labels emitted before it.
TEST_F(TextTest, AtlasGrowthDuringADrawKeepsEarlierLabelsOnTheirGlyphs) {
    Text& early = Label("AB");
    Frame();
    // The first vertex belongs to the early label, because it was created first and is drawn
    // first.
    const DrawVertex before = canvas.GetDrawList().vertices.front();
    const float heightBefore = static_cast<float>(GlyphAtlas::Instance().Height());
    Text& big = Box(root, "Big", {0, 300}, {1000, 1000}).AddComponent<Text>();
    big.SetFontSize(400);
    big.SetText("QWERTYUIOPASDFGHJKL");
    // Built directly, so the early label is emitted and the atlas then grows within one and the
    // same pass.
    canvas.BuildDrawList();
    ASSERT_GT(GlyphAtlas::Instance().Height(), heightBefore) << "the big label should have grown the atlas";
    const DrawVertex after = canvas.GetDrawList().vertices.front();
    const float heightAfter = static_cast<float>(GlyphAtlas::Instance().Height());
    // uv.y is a fraction of the atlas height, so the fraction changes with growth while the pixel
    // row must not: row 64 is 0.25 of 256 and 0.125 of 512.
    EXPECT_FLOAT_EQ(after.uv.y * heightAfter, before.uv.y * heightBefore);
    (void)early;
}

}  // namespace
}  // namespace tavrin::test
