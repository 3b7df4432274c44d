#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace tavrin {

class Image;
class Text;

// One word of the chain on the play screen: unfound it shows the first letter over a light row with an
// underline, found it shows the whole word on gold with a check mark. The play screen drives it.
class WordRow final : public Component {
public:
    static constexpr Color colorbgFound = Color::FromBytes(253, 194, 79);
    static constexpr Color colorInnerFound = Color::FromBytes(255, 166, 51);
    static constexpr Color colorTextFound = Color::FromBytes(80, 40, 32);
    static constexpr Color colorbgUnfound = Color::FromBytes(254, 245, 231);
    static constexpr Color colorInnerUnfound = Color::FromBytes(249, 231, 212);
    static constexpr Color colorTextUnfound = Color::FromBytes(37, 23, 79);
    static constexpr float PopInSeconds = 0.3f;

    // Set by app/ when it builds the row.
    Image* bgImage = nullptr;
    Image* innerImage = nullptr;
    Image* lineImage = nullptr;
    Image* checkImage = nullptr;
    Text* textWord = nullptr;
    std::string targetWord;

    // Shows the row unfound and pops it in from scale 0 after `delaySeconds`.
    void Setup(std::string_view word, float delaySeconds);
    void SetFound();
    void SetUnfound();
    Text* GetRowText() const { return textWord; }

private:
    void Paint(const Color& bg, const Color& inner, const Color& text, const Color& line, const Color& check);
    void SetLabel(std::string_view text);
};

}  // namespace tavrin
