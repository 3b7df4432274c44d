/*
 * Builds the word rows and the caret for the play benchmarks: each function adds a child under
 * root, connects its component to the text or image it draws with, and returns that component.
 */
#include "bench/PlayRows.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/play/Caret.h"
#include "game/play/WordRow.h"

namespace tavrin::bench {

WordRow& MakePlayRow(GameObject& root, int index) {
    GameObject& row = root.CreateChild("Row");
    // Index 0 sits at y 800 and index 9 at -775; the step of 175 leaves 25 between rows.
    row.rect.anchoredPosition = {0, 800.0f - 175.0f * static_cast<float>(index)};
    row.rect.sizeDelta = {920, 150};
    WordRow& wordRow = row.AddComponent<WordRow>();
    GameObject& label = row.CreateChild("Word");
    label.rect.sizeDelta = {920, 150};
    wordRow.textWord = &label.AddComponent<Text>();
    wordRow.textWord->SetFontSize(92);
    return wordRow;
}

Caret& MakePlayCaret(GameObject& root) {
    GameObject& o = root.CreateChild("Caret");
    o.rect.sizeDelta = {8, 84};
    Caret& caret = o.AddComponent<Caret>();
    caret.caretRenderer = &o.AddComponent<Image>();
    return caret;
}

}  // namespace tavrin::bench
