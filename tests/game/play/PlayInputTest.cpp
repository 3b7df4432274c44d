/*
 * Tests the ways a letter or a submit can reach the play screen: pointer events on the key and
 * enter buttons, and characters typed on a hardware keyboard. These tests queue raw input, advance
 * a frame so the canvas delivers it, and then read row labels, colours, sounds or the current row.
 * The look of a WordRow and the character mapping are checked on their own, without the play
 * fixture.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiLayout.h"
#include "game/play/EnterButton.h"
#include "game/play/PhysicalKeyboard.h"
#include "tests/game/play/PlayTestWorld.h"

namespace tavrin {
namespace {

constexpr Color White{1, 1, 1, 1};

class PlayInputTest : public test::PlayFixture {
protected:
    // The queue is a member of this class, so it is already built when the constructor body hands
    // it to the canvas of the base fixture.
    PlayInputTest() { canvas.SetInput(&input); }

    GameObject& Box(const char* name, Vec2 position) {
        GameObject& o = root.CreateChild(name);
        o.rect.anchoredPosition = position;
        o.rect.sizeDelta = {100, 140};
        return o;
    }
    KeyButton& Key(char16_t letter, Vec2 position) {
        GameObject& o = Box("Key", position);
        KeyButton& key = o.AddComponent<KeyButton>();
        key.bgImage = &o.AddComponent<Image>();
        key.letter = letter;
        return key;
    }
    // Tests give positions from the canvas centre, so {0, -700} means half the width and half the
    // height minus 700, converted to screen coordinates.
    static Vec2 Screen(Vec2 offsetFromCentre) {
        return CanvasToScreen({CanvasWidthUnits / 2 + offsetFromCentre.x, CanvasHeightUnits / 2 + offsetFromCentre.y});
    }
    // Both events are queued before the one frame that delivers them, so a tap needs no frame
    // between press and release.
    void Tap(Vec2 position) {
        input.PointerDown(Screen(position));
        input.PointerUp(Screen(position));
        s.Frames(1);
    }
    int HapticCalls(const char* method) const {
        int n = 0;
        for (const auto& call : haptics.calls) n += call.method == method;
        return n;
    }

    InputQueue input;
};

TEST(WordRowTest, UnfoundShowsTheFirstLetterAndFoundTheWholeWord) {
    test::ManualScene s;
    GameObject& row = s.scene.CreateObject("Row");
    WordRow& wordRow = row.AddComponent<WordRow>();
    wordRow.textWord = &row.CreateChild("Word").AddComponent<Text>();
    wordRow.lineImage = &row.CreateChild("Line").AddComponent<Image>();
    wordRow.checkImage = &row.CreateChild("Check").AddComponent<Image>();
    wordRow.bgImage = &row.AddComponent<Image>();
    wordRow.Setup("LUNA", 0);
    EXPECT_EQ(wordRow.textWord->GetText(), "L");
    EXPECT_EQ(wordRow.textWord->GetColor(), WordRow::colorTextUnfound);
    EXPECT_EQ(wordRow.lineImage->GetColor(), WordRow::colorTextUnfound);
    EXPECT_EQ(wordRow.checkImage->GetColor().a, 0);
    EXPECT_EQ(wordRow.bgImage->GetColor(), WordRow::colorbgUnfound);
    wordRow.SetFound();
    EXPECT_EQ(wordRow.textWord->GetText(), "LUNA");
    EXPECT_EQ(wordRow.checkImage->GetColor(), WordRow::colorTextFound);
    EXPECT_EQ(wordRow.lineImage->GetColor(), Color(0, 0, 0, 0));
    EXPECT_EQ(wordRow.bgImage->GetColor(), WordRow::colorbgFound);
    wordRow.Setup("\xC8\x98" "AH", 0);  // a first letter of two bytes stays whole
    EXPECT_EQ(wordRow.textWord->GetText(), "\xC8\x98");
}

TEST_F(PlayInputTest, KeyTypesOnlyOnClickAndAlwaysReleasesItsColour) {
    KeyButton& key = Key(u'U', {0, -700});
    StartReady({"SOARE", "LUNA"});
    input.PointerDown(Screen({0, -700}));
    s.Frames(1);
    EXPECT_EQ(key.bgImage->GetColor(), Color(0.7411765f, 0.6627451f, 0.6627451f, 1));
    EXPECT_EQ(HapticCalls("keyboardTap"), 1);
    // The key is 100 units wide, so 400 to the right is well outside its half width of 50: the
    // colour must return, but no letter may be typed.
    input.PointerUp(Screen({400, -700}));  // released off the key
    s.Frames(1);
    EXPECT_EQ(key.bgImage->GetColor(), White);
    EXPECT_EQ(RowLabel(1), "L");
    Tap({0, -700});
    EXPECT_EQ(RowLabel(1), "LU");
}

TEST_F(PlayInputTest, EnterSqueezesWhileHeldAndSubmitsOnClick) {
    GameObject& o = Box("Enter", {300, -700});
    o.AddComponent<Image>();
    EnterButton& enter = o.AddComponent<EnterButton>();
    enter.SetManager(&play);
    StartReady({"SOARE", "LUNA", "MARE"});
    // The L of LUNA is already given, so UNA completes row 1 and the click moves play on to row 2.
    Keys(u"UNA");
    input.PointerDown(Screen({300, -700}));
    s.Frames(1);
    EXPECT_EQ(o.transform.localScale, Vec3(0.9f, 0.9f, 1));
    EXPECT_EQ(Sounds().back(), "button_click");
    input.PointerUp(Screen({300, -700}));
    s.Frames(1);
    EXPECT_EQ(o.transform.localScale, Vec3(1, 1, 1));
    EXPECT_EQ(play.CurrentRowIndex(), 2);
}

// A result of 0 means the character is not typed. Digits have to map to it because the key event
// uses them as commands: u'2' submits a word, so a typed 2 let through would act as Enter.
TEST(PhysicalKeyboardKeys, LettersAreRaisedAndEverythingElseIgnored) {
    struct Case {
        char32_t typed;
        char16_t key;
    };
    const Case cases[] = {
        {U'a', u'A'},           {U'z', u'Z'},           {U'Q', u'Q'},
        {U'\u0103', u'\u0102'}, {U'\u0102', u'\u0102'}, {U'\u00E2', u'\u00C2'}, {U'\u00EE', u'\u00CE'},
        {U'\u0219', u'\u0218'}, {U'\u021B', u'\u021A'}, {U'\u021A', u'\u021A'},
        // Older Romanian layouts type the cedilla forms: they stand for the comma-below letters.
        {U'\u015E', u'\u0218'}, {U'\u015F', u'\u0218'}, {U'\u0162', u'\u021A'}, {U'\u0163', u'\u021A'},
        // Commands of the screen keyboard and other letters are not typed.
        {U'0', 0}, {U'1', 0}, {U'2', 0}, {U' ', 0}, {U'\u00E9', 0}, {U'\u0165', 0}, {U'\U0001F600', 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PhysicalKeyboard::KeyForCharacter(c.typed), c.key) << "U+" << std::hex << uint32_t(c.typed);
}

TEST_F(PlayInputTest, HardwareKeysReachPlayLikeTheScreenKeys) {
    PhysicalKeyboard& keyboard = root.CreateChild("Hardware").AddComponent<PhysicalKeyboard>();
    keyboard.SetCanvas(&canvas);
    bool accepts = true;
    // Captures the local by reference, so flipping accepts later takes effect on the same
    // keyboard.
    keyboard.acceptsInput = [&accepts] { return accepts; };
    StartReady({"SOARE", "\xC8\x98" "AH", "MARE"});
    input.Text("s");  // the given first letter again
    input.Text("ah");
    input.Key(KeyCode::Enter);
    s.Frames(1);
    EXPECT_EQ(play.CurrentRowIndex(), 2);
    // The digits are dropped and AR joins the given M; Backspace then turns MAR into MA.
    input.Text("12ar");
    input.Key(KeyCode::Backspace);
    s.Frames(1);
    EXPECT_EQ(RowLabel(2), "MA");
    accepts = false;  // a popup covers the screen
    input.Text("re");
    input.Key(KeyCode::Enter);
    s.Frames(1);
    EXPECT_EQ(RowLabel(2), "MA");
}

}  // namespace
}  // namespace tavrin
