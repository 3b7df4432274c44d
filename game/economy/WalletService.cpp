/*
 * Reads and changes the coin and hint balances inside the save record. The public methods only
 * pick a balance and its event; Read, Add and Spend do the work through a pointer to the SaveData
 * field, so one set of rules covers all three.
 */
#include "game/economy/WalletService.h"

#include "game/core/SaturatingMath.h"
#include "game/core/SaveData.h"
#include "game/core/SaveManager.h"

namespace tavrin {

void WalletService::Init(SaveData& data) { _data = &data; }

int32_t WalletService::Coins() const { return Read(&SaveData::coins); }
int32_t WalletService::HintLetters() const { return Read(&SaveData::hintLetters); }
int32_t WalletService::HintWords() const { return Read(&SaveData::hintWords); }

void WalletService::AddCoins(int32_t amount) { Add(&SaveData::coins, amount, OnCoinsChanged); }
void WalletService::AddHintLetters(int32_t amount) { Add(&SaveData::hintLetters, amount, OnHintLettersChanged); }
void WalletService::AddHintWords(int32_t amount) { Add(&SaveData::hintWords, amount, OnHintWordsChanged); }

bool WalletService::SpendCoins(int32_t cost) { return Spend(&SaveData::coins, cost, OnCoinsChanged); }
bool WalletService::SpendHintLetters(int32_t cost) {
    return Spend(&SaveData::hintLetters, cost, OnHintLettersChanged);
}
bool WalletService::SpendHintWords(int32_t cost) { return Spend(&SaveData::hintWords, cost, OnHintWordsChanged); }

int32_t WalletService::Read(Balance balance) const { return _data ? _data->*balance : 0; }

void WalletService::Add(Balance balance, int32_t amount, Event<>& changed) {
    if (amount <= 0 || !_data) return;
    // Near the limit the sum is cut off: 2147483640 plus 10 gives 2147483647.
    _data->*balance = SaturatingAdd(_data->*balance, amount);
    MarkSaveDirty();
    changed.Invoke();  // after the dirty mark, so listeners read the new balance
}

bool WalletService::Spend(Balance balance, int32_t cost, Event<>& changed) {
    // Tested before the save record, so a free purchase succeeds even before Init.
    if (cost <= 0) return true;
    // The whole cost must be covered. With 120 coins a cost of 150 fails and takes nothing, while
    // a cost of 100 leaves 20, so spending cannot push a balance below zero.
    if (!_data || _data->*balance < cost) return false;
    _data->*balance -= cost;
    MarkSaveDirty();
    changed.Invoke();
    return true;
}

void WalletService::MarkSaveDirty() {
    if (SaveManager::I) SaveManager::I->MarkDirty();
}

}  // namespace tavrin
