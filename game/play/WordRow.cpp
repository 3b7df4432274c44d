#include "game/play/WordRow.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace tavrin {
namespace {

constexpr Color Clear{0, 0, 0, 0};

// The word's first character as UTF-8 (empty for an empty word).
std::string_view FirstCharacter(std::string_view word) {
    if (word.empty()) return {};
    size_t end = 0;
    DecodeUtf8(word, end);
    return word.substr(0, end);
}

void SetColor(Image* image, const Color& color) {
    if (image) image->SetColor(color);
}

}  // namespace

void WordRow::Setup(std::string_view word, float delaySeconds) {
    targetWord.assign(word);
    SetUnfound();
    GameObject& row = Owner();
    // A shake or pop left over from the last level ends where it belongs before the new pop starts.
    if (TweenManager* tweens = TweenManager::Instance()) tweens->KillAll(&row, true);
    row.SetActive(true);
    row.transform.localScale = {0, 0, 0};
    Tween::Scale(row, 1.0f, PopInSeconds).SetEase(Ease::OutBack).SetDelay(delaySeconds);
}

void WordRow::SetFound() {
    SetLabel(targetWord);
    Paint(colorbgFound, colorInnerFound, colorTextFound, Clear, colorTextFound);
}

void WordRow::SetUnfound() {
    SetLabel(FirstCharacter(targetWord));
    Paint(colorbgUnfound, colorInnerUnfound, colorTextUnfound, colorTextUnfound, Clear);
}

void WordRow::Paint(const Color& bg, const Color& inner, const Color& text, const Color& line, const Color& check) {
    SetColor(bgImage, bg);
    SetColor(innerImage, inner);
    if (textWord) textWord->SetColor(text);
    SetColor(lineImage, line);
    SetColor(checkImage, check);
}

void WordRow::SetLabel(std::string_view text) {
    if (textWord) textWord->SetText(text);
}

}  // namespace tavrin
