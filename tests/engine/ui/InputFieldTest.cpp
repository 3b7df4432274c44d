/*
 * Covers text entry on two levels. Table-driven cases replay key steps on a bare TextEditBuffer
 * and compare the final text and caret, with no scene involved. The fixture tests then run a whole
 * InputField: input is queued, a frame delivers it, and the outcome is read from the label, the
 * placeholder, the caret object and the two listener vectors. Focus can also be seen from outside
 * through the static AnyFocused, which still answers true for the rest of the frame in which a key
 * ended the edit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "engine/ui/TextEditBuffer.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace tavrin::test {
namespace {

enum class Op { Type, Backspace, Delete, Left, Right, Home, End };
struct Step {
    Op op;
    // Read only for Type; the other steps leave it empty.
    const char* text = "";
};
struct EditCase {
    const char* name;
    // 0 means no limit.
    int limit;
    std::vector<Step> steps;
    std::string text;
    // Counted in letters from the start of the text, not in bytes.
    int caret;
};
// Names the case in test output instead of dumping its bytes (which hold addresses that change per run).
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

void Apply(TextEditBuffer& b, const Step& s) {
    switch (s.op) {
        case Op::Type: b.Insert(s.text); break;
        case Op::Backspace: b.Backspace(); break;
        case Op::Delete: b.Delete(); break;
        case Op::Left: b.MoveLeft(); break;
        case Op::Right: b.MoveRight(); break;
        case Op::Home: b.Home(); break;
        case Op::End: b.End(); break;
    }
}

class InputFieldEditingTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(InputFieldEditingTest, EditsTextAtTheCaret) {
    const EditCase& c = GetParam();
    TextEditBuffer buffer;
    buffer.SetCharacterLimit(c.limit);
    for (const Step& s : c.steps) Apply(buffer, s);
    EXPECT_EQ(buffer.Text(), c.text);
    EXPECT_EQ(buffer.Caret(), c.caret);
}

// In WholeLettersOfRomanian each letter is two bytes: Left moves the caret from 3 to 2, then
// Backspace removes all of Ț and leaves caret 1. In LimitCutsTyping the x typed at the start is
// refused, since abc already fills the limit of 3; nothing is pushed out at the end. In
// BrokenBytesDropped 0xff can never occur in UTF-8 and 0xc3 needs a continuation byte that z is
// not, so only a and z remain.
INSTANTIATE_TEST_SUITE_P(
    Keys, InputFieldEditingTest,
    ::testing::Values(
        EditCase{"TypingAppends", 0, {{Op::Type, "ab"}, {Op::Type, "c"}}, "abc", 3},
        EditCase{"BackspaceAtStartDoesNothing", 0, {{Op::Type, "ab"}, {Op::Home}, {Op::Backspace}}, "ab", 0},
        EditCase{"BackspaceRemovesBeforeCaret", 0, {{Op::Type, "abc"}, {Op::Left}, {Op::Backspace}}, "ac", 1},
        EditCase{"DeleteRemovesAfterCaret", 0, {{Op::Type, "abc"}, {Op::Left}, {Op::Left}, {Op::Delete}}, "ac", 1},
        EditCase{"DeleteAtEndDoesNothing", 0, {{Op::Type, "ab"}, {Op::Delete}}, "ab", 2},
        EditCase{"InsertAfterHome", 0, {{Op::Type, "bc"}, {Op::Home}, {Op::Type, "a"}}, "abc", 1},
        EditCase{"MovesStopAtTheEnds", 0,
                 {{Op::Type, "ab"}, {Op::Right}, {Op::Left}, {Op::Left}, {Op::Left}, {Op::Left}}, "ab", 0},
        EditCase{"EndAfterHome", 0, {{Op::Type, "ab"}, {Op::Home}, {Op::End}}, "ab", 2},
        EditCase{"WholeLettersOfRomanian", 0, {{Op::Type, "ȘȚĂ"}, {Op::Left}, {Op::Backspace}}, "ȘĂ", 1},
        EditCase{"LimitCutsTyping", 3, {{Op::Type, "abcdef"}, {Op::Home}, {Op::Type, "x"}}, "abc", 0},
        EditCase{"LimitCountsLettersNotBytes", 2, {{Op::Type, "ĂÎÂ"}}, "ĂÎ", 2},
        EditCase{"ControlsAndLineBreaksDropped", 0, {{Op::Type, "a\nb\tc\x7f\r"}}, "abc", 3},
        EditCase{"BrokenBytesDropped", 0, {{Op::Type, "a\xff\xc3z"}}, "az", 2}),
    [](const auto& info) { return std::string(info.param.name); });

class InputFieldTest : public UiFixture {
protected:
    InputFieldTest() {
        label.Owner().rect.Stretch();
        label.SetAlignment(TextAlignment::MiddleLeft);
        field.textComponent = &label;
        field.placeholder = &placeholder;
        field.onValueChanged.Subscribe([this](const std::string& t) { changes.push_back(t); });
        field.onEndEdit.Subscribe([this](const std::string& t) { ends.push_back(t); });
        Frame();
    }
    // The field ends a running edit when the scene goes, after the listeners' vectors are gone.
    ~InputFieldTest() override { fieldObject.SetActive(false); }
    // Queues the text as one event and runs a frame to deliver it, so listeners have been called
    // by the time this returns.
    void Type(const char* text) {
        input.Text(text);
        Frame();
    }
    void Key(KeyCode key) {
        input.Key(key);
        Frame();
    }
    // The fixture makes no such child; the field supplies it, so look it up by name when needed
    // and expect null if there is none.
    GameObject* Caret() const { return label.Owner().FindChild("Caret"); }

    // The order of these members matters: field, label and placeholder are built from fieldObject,
    // and the constructor body then wires them together.
    GameObject& fieldObject = ImageBox(root, "Field", {0, 0}, {600, 100}).Owner();
    InputField& field = fieldObject.AddComponent<InputField>();
    Text& label = fieldObject.CreateChild("Label").AddComponent<Text>();
    GameObject& placeholder = Box(fieldObject, "Placeholder", {0, 0}, {600, 100});
    std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, ClickFocusesKeysEditAndEnterEnds) {
    Type("ignored");  // not focused yet
    Tap({0, 0});
    ASSERT_TRUE(field.IsFocused());
    EXPECT_TRUE(InputField::AnyFocused());
    Type("Ana");
    Key(KeyCode::Backspace);
    EXPECT_EQ(label.GetText(), "An");
    // One text event makes one change, not one per letter, and the text sent before focus is
    // absent.
    EXPECT_EQ(changes, (std::vector<std::string>{"Ana", "An"}));
    Key(KeyCode::Enter);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"An"});
    // AnyFocused holds until the frame of the Enter key is over, so it can be checked only after
    // another one.
    Frame();
    EXPECT_FALSE(InputField::AnyFocused());
}

TEST_F(InputFieldTest, KeyThatEndsTheEditIsStillTheFieldsForTheRestOfTheFrame) {
    std::vector<bool> gameSaw;  // subscribed after the field: hears each key once the field has handled it
    canvas.onKeyboardInput.Subscribe([&](const InputEvent&) { gameSaw.push_back(InputField::AnyFocused()); });
    Tap({0, 0});
    // Both events go into the same frame. Enter has already ended the edit when the second
    // listener hears it, yet that listener must still see true, or the game would act on the same
    // key.
    input.Text("x");
    input.Key(KeyCode::Enter);
    Frame();
    EXPECT_EQ(gameSaw, (std::vector<bool>{true, true}));
    Key(KeyCode::Enter);
    EXPECT_EQ(gameSaw.back(), false);
}

TEST_F(InputFieldTest, PressOutsideDisablingOrAnotherFieldEndTheEdit) {
    Tap({0, 0});
    Tap({0, 600});  // nothing there
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ends.size(), 1u);

    GameObject& otherObject = ImageBox(root, "Other", {0, 400}, {600, 100}).Owner();
    InputField& other = otherObject.AddComponent<InputField>();
    // Focus moves straight from one field to the other; the count rises because the first field's
    // edit ends.
    Tap({0, 0});
    Tap({0, 400});
    EXPECT_TRUE(other.IsFocused());
    EXPECT_EQ(ends.size(), 2u);

    // Only the first field's onEndEdit is recorded, so this leaves the count at 2 and the third
    // end comes from the disabling below.
    other.EndEdit();
    Tap({0, 0});
    fieldObject.SetActive(false);
    EXPECT_EQ(ends.size(), 3u);
    // No frame has run since the object was disabled, so this focus is dropped at once, unlike one
    // ended by a key.
    EXPECT_FALSE(InputField::AnyFocused());
}

TEST_F(InputFieldTest, OwnsItsLabelAsPlainTextAndShowsPlaceholderWhenEmpty) {
    EXPECT_TRUE(placeholder.ActiveSelf());
    field.SetCharacterLimit(12);
    field.SetText("<color=#FF0000>red</color>");
    // The limit of 12 cuts text set from code as well: 7 letters of "<color=" and 5 of "#FF00".
    EXPECT_EQ(label.GetText(), "<color=#FF00");
    EXPECT_EQ(label.GetTextInfo().characterCount, 12);  // tags are not parsed
    EXPECT_FALSE(placeholder.ActiveSelf());
    field.SetText("");
    EXPECT_TRUE(placeholder.ActiveSelf());
    // Each SetText reports a change; setting the limit on an empty field does not.
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(InputFieldTest, CaretFollowsTheTextAndBlinks) {
    Tap({0, 0});
    ASSERT_NE(Caret(), nullptr);
    EXPECT_TRUE(Caret()->ActiveSelf());
    const float emptyX = Caret()->rect.anchoredPosition.x;
    Type("Țară");
    const float endX = Caret()->rect.anchoredPosition.x;
    EXPECT_GT(endX, emptyX + 40);
    Key(KeyCode::Home);
    // The label is left-aligned, so the start of the text is where the caret stood when the field
    // was empty.
    EXPECT_FLOAT_EQ(Caret()->rect.anchoredPosition.x, emptyX);

    auto* image = Caret()->GetComponent<Image>();
    // Waits just past one blink interval, with 0.05 s to spare, to land in the hidden phase.
    s.RunUntil(s.scene.GetTime().realtimeSinceStartup + field.caretBlinkSeconds + 0.05);
    EXPECT_EQ(image->GetRendererAlpha(), 0);
    Key(KeyCode::End);
    // A key restarts the blink, so the caret is visible right after it moves.
    EXPECT_EQ(image->GetRendererAlpha(), 1);
    EXPECT_FLOAT_EQ(Caret()->rect.anchoredPosition.x, endX);

    Key(KeyCode::Enter);
    // Blinking only changes the alpha; ending the edit deactivates the object.
    EXPECT_FALSE(Caret()->ActiveSelf());
}

TEST_F(InputFieldTest, ClickPutsTheCaretInTheNearestGap) {
    field.SetText("abcdef");
    Tap({-290, 0});  // the label's left edge
    // The click that gives focus also places the caret. The field spans -300 to 300, so both taps
    // are 10 units inside its edges.
    EXPECT_EQ(field.CaretPosition(), 0);
    Tap({290, 0});  // far past the last letter
    EXPECT_EQ(field.CaretPosition(), 6);
}

}  // namespace
}  // namespace tavrin::test
