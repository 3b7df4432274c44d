/*
 * Builds the play screen: a scrolling column of word rows, a top bar, an on-screen keyboard with
 * two hint buttons, and the result badges with their particles. Nothing here reacts to the game.
 * Each builder places its objects in fixed layout units and stores the ones needed later in
 * PlayScreenParts, which the wiring code then passes to the controller. The screen and its word
 * rows start hidden.
 */
#include "app/screens/Screens.h"

#include <string>

#include "app/screens/HintBadges.h"
#include "app/ui/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/play/EnterButton.h"
#include "game/play/KeyButton.h"
#include "game/play/WordRow.h"
#include "game/ui/AniButton.h"

namespace tavrin {
namespace {

constexpr float RowWidthUnits = 920;
constexpr float KeyWidthUnits = 98;
constexpr float KeyHeightUnits = 138;
// A 98-unit key plus an 8-unit gap. Ten keys take 9 * 106 + 98 = 1052 units, which fits the
// keyboard's 1080.
constexpr float KeyStepUnits = 106;

WordRow& BuildRow(GameObject& content, int index) {
    Image& bg = MakePanel(content, "Row_" + std::to_string(index), WordRow::colorbgUnfound, 40, true);
    GameObject& row = bg.Owner();
    row.rect.anchorMin = row.rect.anchorMax = {0.5f, 1};
    row.rect.pivot = {0.5f, 0.5f};
    // Gives the row's centre below the content's top: a 25-unit margin, the rows above, then half
    // of its 150 height. Row 0 lies at -100 and row 1 at -275, so 25 units stay free between rows.
    row.rect.anchoredPosition = {0, -(25 + RowHeightUnits * index + 75)};
    row.rect.sizeDelta = {RowWidthUnits, 150};
    bg.raycastTarget = false;
    Image& inner = MakePanel(row, "Inner", WordRow::colorInnerUnfound, 32);
    PlaceStretched(inner.Owner(), 10, 10, 14, 10);
    inner.raycastTarget = false;
    Image& line = MakePanel(row, "Line", WordRow::colorTextUnfound, 4);
    // Being 200 units narrower than the row, the line is 720 wide and stops 100 units short of
    // either side.
    PlaceCentered(line.Owner(), {0.5f, 0}, {0, 34}, {RowWidthUnits - 200, 8});
    line.raycastTarget = false;
    Image& check = MakeIcon(row, "Check", "Check", {84, 84});
    PlaceCentered(check.Owner(), {1, 0.5f}, {-70, 0}, {84, 84});
    // Clear of the check mark on both sides, so long words shrink instead of running under it.
    Text& text = FitText(MakeLabel(row, "Word", "", 92, WordRow::colorTextUnfound), 48);
    // The check spans 28 to 112 units from the right edge, so 120 leaves 8 free; the same inset on
    // the left keeps the word centred.
    PlaceStretched(text.Owner(), 120, 120, 10, 0);
    text.SetRichText(true);
    auto& wordRow = row.AddComponent<WordRow>();
    wordRow.bgImage = &bg;
    wordRow.innerImage = &inner;
    wordRow.lineImage = &line;
    wordRow.checkImage = &check;
    wordRow.textWord = &text;
    row.SetActive(false);
    return wordRow;
}

// The viewport is a fixed window and the content a taller sheet behind it. Both are pinned by
// their top edge, so a change of height extends them downwards and row offsets stay valid.
void BuildRows(GameObject& play, PlayScreenParts& parts) {
    Image& viewportImage = MakePanel(play, "RowsView", Color(1, 1, 1, 0), 0);
    GameObject& viewport = viewportImage.Owner();
    viewport.rect.anchorMin = {0, 1};
    viewport.rect.anchorMax = {1, 1};
    viewport.rect.pivot = {0.5f, 1};
    viewport.rect.anchoredPosition = {0, -250};
    // Shows five rows: 5 * 175 + 25 = 900 units. The content below is 10 * 175 + 25 = 1775 high,
    // which leaves 875 units to scroll.
    viewport.rect.sizeDelta = {0, 5 * RowHeightUnits + 25};
    viewport.AddComponent<RectMask>();
    GameObject& content = MakeObject(viewport, "Content");
    content.rect.anchorMin = {0, 1};
    content.rect.anchorMax = {1, 1};
    content.rect.pivot = {0.5f, 1};
    content.rect.sizeDelta = {0, PlayRowCount * RowHeightUnits + 25};
    parts.content = &content;
    auto& scroll = viewport.AddComponent<ScrollRect>();
    scroll.content = &content;
    scroll.viewport = &viewport;
    parts.scrollRect = &scroll;
    // Rows are appended in index order, so parts.rows has to be empty on entry for rows[i] to be
    // the object named Row_i.
    for (int i = 0; i < PlayRowCount; ++i) parts.rows.push_back(&BuildRow(content, i));

    // The caret starts as a child of the content, not of the viewport, so it scrolls along with
    // the rows.
    GameObject& caret = MakePanel(content, "Caret", WordRow::colorTextUnfound, 4).Owner();
    caret.rect.sizeDelta = {8, 84};
    // With the pivot on the left edge, the x position is where the bar begins: at 10 it covers 10
    // to 18.
    caret.rect.pivot = {0, 0.5f};
    // A small gap after the last letter, so the bar never touches its edge.
    caret.rect.anchoredPosition = {10, 0};
    parts.caret = &caret;
}

void BuildTopBar(GameObject& play, PlayScreenParts& parts) {
    parts.backButton = &MakeBackButton(play, "PlayBackButton");
    parts.levelTitleText = &FitText(MakeLabel(play, "LevelTitleText", "", 84, Look::Cream), 56);
    PlaceCentered(parts.levelTitleText->Owner(), {0.5f, 1}, {0, -100}, {500, 120});

    Image& pill = MakePanel(play, "WordsLeft", Look::Pill, 34);
    // The pill spans 162 to 230 units below the top edge, which keeps it between the level title,
    // ending at 160, and the rows view, starting at 250.
    PlaceCentered(pill.Owner(), {0.5f, 1}, {0, -196}, {200, 68});
    pill.raycastTarget = false;
    parts.wordsLeft = &pill.Owner();
    parts.wordsLeftText = &MakeLabel(pill.Owner(), "WordsLeftText", "", 50, Look::Gold);
}

// A cream tile with the hint's icon and a round count badge over its top-right corner.
Button& BuildHintButton(GameObject& keyboard, const char* name, const char* icon, const char* countName, float x,
                        Text*& countText) {
    // The button gets an empty caption because the icon replaces it. The count label goes back to
    // the caller through countText, which refers directly to a field of PlayScreenParts.
    Button& b = MakeButton(keyboard, name, "", Look::Cream, Look::Indigo, {230, 100});
    b.Owner().GetComponent<Image>()->SetShadow(Look::Lip(Look::LipCream, 8));
    PlaceCentered(b.Owner(), {0.5f, 1}, {x, -62}, {230, 100});
    b.Owner().AddComponent<AniButton>();
    MakeIcon(b.Owner(), "Icon", icon, {92, 92});
    Image& badge = MakePanel(b.Owner(), "Badge", Look::HintBlue, 36);
    // Centred 14 units in from the corner, the 76 by 72 badge sticks out 24 units to the right and
    // 22 above the button.
    PlaceCentered(badge.Owner(), {1, 1}, {-14, -14}, {76, 72});
    badge.SetShadow(Look::Lip(Look::LipBlue, 5));
    badge.raycastTarget = false;
    countText = &FitText(MakeLabel(badge.Owner(), countName, "", 48, Look::White), 30);
    PlaceStretched(countText->Owner(), 6, 6, 0, 0);
    return b;
}

void BuildKey(GameObject& keyboard, std::string name, char16_t letter, const std::string& caption, Vec2 position,
              float width, const char* icon = nullptr) {
    // White on release is the key's own rule, so the depth comes from a lavender lip below it.
    Image& bg = MakePanel(keyboard, std::move(name), Look::White, 22);
    bg.SetShadow(Look::Lip(Look::LipLight, 9));
    PlaceCentered(bg.Owner(), {0.5f, 1}, position, {width, KeyHeightUnits});
    auto& key = bg.Owner().AddComponent<KeyButton>();
    key.bgImage = &bg;
    key.letter = letter;
    // A key shows either an icon or its caption; when an icon is given, the caption is ignored.
    if (icon) MakeIcon(bg.Owner(), "Icon", icon, {72, 72});
    else MakeLabel(bg.Owner(), "Label", caption, 72, Look::Indigo);
}

void BuildKeys(GameObject& keyboard, PlayScreenParts& parts) {
    const char* rows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    for (int r = 0; r < 3; ++r) {
        const std::string letters = rows[r];
        // Rows are 138 high with 16 between them, so their centres fall at -200, -354 and -508.
        const float y = -(200 + r * (KeyHeightUnits + 16));
        // Centres each row around x = 0: ten letters start at -477, nine at -424 and seven at
        // -318. The size is cast to float first, because negating an unsigned count would wrap
        // around.
        const float start = -(static_cast<float>(letters.size()) - 1) * KeyStepUnits / 2;
        for (size_t i = 0; i < letters.size(); ++i)
            BuildKey(keyboard, std::string("Key_") + letters[i], static_cast<char16_t>(letters[i]),
                     std::string(1, letters[i]), {start + KeyStepUnits * static_cast<float>(i), y}, KeyWidthUnits);
    }
    // Repeats the formula above for the third letter row, r = 2, so the two wide keys line up with
    // it at -508. The formulas have to change together.
    const float y3 = -(200 + 2 * (KeyHeightUnits + 16));
    // Clear and delete carry digits, which no letter key uses, so their codes cannot clash with
    // typed letters. At 150 wide and centred on 452, each ends 10 units short of the nearest
    // letter key.
    BuildKey(keyboard, "KeyClear", u'0', "", {-452, y3}, 150, "Clear");
    BuildKey(keyboard, "KeyDelete", u'1', "", {452, y3}, 150, "Backspace");

    Image& enterBg = MakePanel(keyboard, "KeyEnter", Look::Orange, 40);
    enterBg.SetShadow(Look::Lip(Look::LipOrange, 10));
    // The centre comes out at -672. The key's top edge at -607 is then 30 units below the third
    // row, which ends at -577.
    PlaceCentered(enterBg.Owner(), {0.5f, 1}, {0, -(200 + 3 * (KeyHeightUnits + 16) + 10)}, {700, 130});
    MakeIcon(enterBg.Owner(), "Icon", "Enter", {84, 84});
    parts.enter = &enterBg.Owner().AddComponent<EnterButton>();
}

// A darker sheet under the keys that sets the keyboard apart from the rows.
void BuildTray(GameObject& keyboard) {
    Image& tray = MakePanel(keyboard, "Tray", Look::Pill, 56);
    // The sheet runs from 140 to 840 units below the keyboard's top, 60 past its 780-unit box. On
    // a parent 1920 units high, the rounded lower corners fall below the bottom edge.
    PlaceCentered(tray.Owner(), {0.5f, 1}, {0, -490}, {1060, 700});
    tray.raycastTarget = false;
}

void BuildKeyboard(GameObject& play, PlayScreenParts& parts) {
    GameObject& keyboard = MakeObject(play, "Keyboard");
    // On a parent 1920 units high the anchor lies 1780 above the bottom, and the -1000 offset
    // brings the keyboard's top to 780, so its box ends exactly at the bottom. On other heights
    // the anchor scales while the offset stays fixed.
    keyboard.rect.anchorMin = keyboard.rect.anchorMax = {0.5f, (780.0f + 1000.0f) / 1920.0f};
    keyboard.rect.pivot = {0.5f, 1};
    keyboard.rect.anchoredPosition = {0, -1000};
    keyboard.rect.sizeDelta = {1080, 780};
    parts.keyboard = &keyboard;
    BuildTray(keyboard);
    parts.hintLetterButton = &BuildHintButton(keyboard, "HintLetterButton", "HintLetter", "HintLettersText", -190,
                                              parts.hintLettersText);
    parts.hintWordButton = &BuildHintButton(keyboard, "HintWordButton", "HintWord", "HintWordsText", 190,
                                            parts.hintWordsText);
    BuildKeys(keyboard, parts);
    // The badges use the same anchor and offset as the centres of the hint buttons, so moving a
    // button means changing these positions too.
    parts.hintLetterBadges = &AddHintBadges(keyboard, "HintLetterBadge", {0.5f, 1}, {-190, -62});
    parts.hintWordBadges = &AddHintBadges(keyboard, "HintWordBadge", {0.5f, 1}, {190, -62});
}

void BuildBadges(GameObject& play, PlayScreenParts& parts) {
    Image& correct = MakeIcon(play, "CorrectBadge", "Check", {220, 220});
    PlaceCentered(correct.Owner(), {0.5f, 0.62f}, {0, 0}, {220, 220});
    // A scale of zero keeps the badge invisible while its object stays active; the badge shows
    // once its scale is raised. The wrong badge below starts the same way.
    correct.Owner().transform.localScale = {0, 0, 1};
    parts.correctBadge = &correct.Owner();
    Image& wrong = MakeIcon(play, "WrongBadge", "Close", {200, 200});
    PlaceCentered(wrong.Owner(), {0.5f, 0.62f}, {0, 0}, {200, 200});
    wrong.Owner().transform.localScale = {0, 0, 1};
    parts.wrongBadge = &wrong.Owner();
    GameObject& burst = MakeObject(play, "CorrectParticles");
    PlaceCentered(burst, {0.5f, 0.62f}, {0, 0}, {10, 10});
    auto& particles = burst.AddComponent<ParticleSystem>();
    particles.SetSprite(LoadSprite("Icons/Sparkle"));
    particles.raycastTarget = false;
    // Warm sparks that shrink as they fall, in the colours of a found row.
    particles.burstCount = 28;
    particles.sizeMinUnits = 34;
    particles.sizeMaxUnits = 64;
    // Sparks begin 34 to 64 units wide and end at 40 percent of that, about 14 to 26, while the
    // end colour fades them out.
    particles.endSizeScale = 0.4f;
    particles.startColor = Look::Gold;
    particles.endColor = Look::Orange.WithAlpha(0);
    parts.particles = &particles;
}

}  // namespace

// Runs once per context, before any wiring, because the wiring dereferences the pointers stored
// here.
BuiltScreen BuildPlayScreen(ScreenContext& c) {
    PlayScreenParts& parts = c.screens.play;
    GameObject& play = MakeObject(c.parent, c.name);
    PlaceStretched(play);
    parts.root = &play;
    BuildRows(play, parts);
    BuildTopBar(play, parts);
    BuildKeyboard(play, parts);
    BuildBadges(play, parts);
    play.SetActive(false);  // the level manager shows it when a level starts
    return {&play, parts.backButton};
}

}  // namespace tavrin
