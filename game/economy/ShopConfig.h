#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/Reward.h"

namespace tavrin {

// One buy button of the shop: what a press buys and its price in coins.
struct ShopItem {
    std::string id;
    Reward reward;
    int32_t hintCost = 100;
    bool operator==(const ShopItem&) const = default;
};

// The shop's buy buttons, "Config/shop.json":
// {"items": [{"id": "letters_3", "reward": {"type": "HintLetters", "amount": 3}, "hintCost": 150}, ...]}.
// Only hint rewards are sold; ids are unique so other screens can offer the same pack.
struct ShopConfig {
    static constexpr std::string_view ResourcePath = "Config/shop";

    std::vector<ShopItem> items;

    static ShopConfig Defaults();
    static std::optional<ShopConfig> Parse(std::string_view json, std::string& error);
    static ShopConfig Load();
    // The item with that id, or none.
    const ShopItem* Find(std::string_view id) const;
};

}  // namespace tavrin
