#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace tavrin {

struct SaveData;

// The only way the three balances change. They live in the save record, so the wallet keeps no copy;
// every change marks the save dirty and then fires the currency's event.
class WalletService final : public Component {
public:
    Event<> OnCoinsChanged;
    Event<> OnHintLettersChanged;
    Event<> OnHintWordsChanged;

    // Called once at start-up, after localisation and before the services that grant rewards.
    void Init(SaveData& data);

    // Zero before Init.
    int32_t Coins() const;
    int32_t HintLetters() const;
    int32_t HintWords() const;

    // Non-positive amounts are ignored; sums stop at INT32_MAX instead of wrapping.
    void AddCoins(int32_t amount);
    void AddHintLetters(int32_t amount);
    void AddHintWords(int32_t amount);

    // False when the balance is short; a non-positive cost is a free success that changes nothing.
    bool SpendCoins(int32_t cost);
    bool SpendHintLetters(int32_t cost);
    bool SpendHintWords(int32_t cost);

private:
    using Balance = int32_t SaveData::*;
    int32_t Read(Balance balance) const;
    void Add(Balance balance, int32_t amount, Event<>& changed);
    bool Spend(Balance balance, int32_t cost, Event<>& changed);
    static void MarkSaveDirty();

    SaveData* _data = nullptr;
};

}  // namespace tavrin
