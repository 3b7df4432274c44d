/*
 * Turns the shop's JSON into a list of items and looks items up by id. Read checks each entry and
 * then its id against those already seen, and throws at the first broken rule. Parse and Load both
 * go through it, while the built-in list from Defaults does not and has to keep the rules by
 * itself.
 */
#include "game/economy/ShopConfig.h"

#include <set>

#include "game/economy/ConfigJson.h"

namespace tavrin {
namespace {
ShopItem ReadItem(const config::Json& entry, const std::string& where) {
    ShopItem item;
    item.id = config::String(entry, "id", where);
    item.reward = config::ReadReward(config::Field(entry, "reward", where), config::Join(where, "reward"));
    if (item.reward.type == RewardType::Coins) throw config::Error(where + ".reward must be hint letters or hint words");
    item.hintCost = config::Int(entry, "hintCost", where, 0);
    return item;
}

ShopConfig Read(const config::Json& root) {
    ShopConfig result;
    std::set<std::string> ids;
    const config::Json& items = config::Array(root, "items", "");
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string where = config::Index("items", i);
        ShopItem item = ReadItem(items[i], where);
        // insert reports false for an id already in the set, so the second of two "letters_3"
        // entries is the one named in the error. The item is moved into the list only after this,
        // as the message still needs its id.
        if (!ids.insert(item.id).second) throw config::Error(where + ".id \"" + item.id + "\" is used twice");
        result.items.push_back(std::move(item));
    }
    return result;
}
}  // namespace

ShopConfig ShopConfig::Defaults() {
    return {{{"letters_3", {RewardType::HintLetters, 3}, 150},
             {"letters_10", {RewardType::HintLetters, 10}, 400},
             {"words_1", {RewardType::HintWords, 1}, 200},
             {"words_3", {RewardType::HintWords, 3}, 450}}};
}

std::optional<ShopConfig> ShopConfig::Parse(std::string_view json, std::string& error) {
    return config::ParseText<ShopConfig>(json, Read, error);
}

ShopConfig ShopConfig::Load() { return config::Load<ShopConfig>(ResourcePath, Read, Defaults()); }

const ShopItem* ShopConfig::Find(std::string_view id) const {
    // The returned pointer refers into items, so it is valid only while this config lives and the
    // list is not changed.
    for (const ShopItem& item : items)
        if (item.id == id) return &item;
    return nullptr;
}

}  // namespace tavrin
