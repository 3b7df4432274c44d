#pragma once
#include <string_view>

namespace tavrin {

struct Sprite;

// The currency icons. The engine's sprite cache loads each once, on first use, and keeps it; a missing
// file gives none.
struct Icons {
    static constexpr std::string_view CoinPath = "Icons/Coin";
    static constexpr std::string_view HintLetterPath = "Icons/HintLetter";
    static constexpr std::string_view HintWordPath = "Icons/HintWord";

    static const Sprite* CoinIcon();
    static const Sprite* HintLetterIcon();
    static const Sprite* HintWordIcon();
};

}  // namespace tavrin
