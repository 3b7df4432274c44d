/*
 * Exercises the wallet's balances, events and save marking against a real save manager writing to
 * a temporary folder. The fixture starts the scene, loads the save, clears any file on disk and
 * only then hands the record to the wallet. One table drives the add and spend methods of all
 * three currencies through small helpers that select a balance, event or method. Separate tests
 * cover a wallet that never got a record and one that gets it from the start-up component.
 */
#include "game/economy/WalletService.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <tuple>

#include "engine/core/Log.h"
#include "game/core/GameBootstrap.h"
#include "game/core/SaveManager.h"
#include "game/core/SettingsService.h"
#include "tests/support/TestSupport.h"

namespace tavrin {
namespace {
namespace fs = std::filesystem;
constexpr int32_t Max = std::numeric_limits<int32_t>::max();

class WalletServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        SaveManager::SetDataFolder(dir.Path());
        world.scene.Start();
        SaveManager::EnsureInstanceExists(world.scene);
        // A file left here would make the first MarkedDirty call report a write that no wallet
        // change caused.
        fs::remove(SavePath());
        // The wallet works on the manager's own record, so values that tests write into it are
        // seen by the wallet at once.
        wallet.Init(SaveManager::I->Data);
    }

    fs::path SavePath() const { return dir.Path() / "save.json"; }
    // A pending change reaches the disk only when the wallet marked the save dirty.
    bool MarkedDirty() {
        SaveManager::I->ForceSaveNow();
        const bool written = fs::exists(SavePath());
        // Removing the file lets the next call tell a new write from this one. Saving also uses up
        // the mark, so each call covers just the changes since the previous one.
        fs::remove(SavePath());
        return written;
    }

    // Declared first and so destroyed last: the folder outlives the scene and the save manager in
    // it.
    test::TempDir dir;
    test::ManualScene world;
    WalletService& wallet = world.scene.CreateObject("Wallet").AddComponent<WalletService>();
};

// Lets one table cover three parallel sets of wallet members.
enum class Currency { Coins, HintLetters, HintWords };

struct WalletCase {
    std::string name;
    Currency currency;
    bool spend;
    // Written straight into the save record, past the wallet, so setting it up fires no event and
    // leaves no mark.
    int32_t start;
    int32_t amount;
    int32_t expectedBalance;
    bool expectedResult;  // spends only
    bool changes;         // event fired and save marked
};

// Returns a reference into the record, which lets a test assign the starting balance through it.
int32_t& Balance(SaveData& data, Currency c) {
    return c == Currency::Coins ? data.coins : c == Currency::HintLetters ? data.hintLetters : data.hintWords;
}

Event<>& Changed(WalletService& w, Currency c) {
    return c == Currency::Coins ? w.OnCoinsChanged : c == Currency::HintLetters ? w.OnHintLettersChanged
                                                                                 : w.OnHintWordsChanged;
}

// Adds have no result of their own and report true here, which is why the add rows in the table
// expect true.
bool Apply(WalletService& w, const WalletCase& c) {
    if (!c.spend) {
        if (c.currency == Currency::Coins) w.AddCoins(c.amount);
        if (c.currency == Currency::HintLetters) w.AddHintLetters(c.amount);
        if (c.currency == Currency::HintWords) w.AddHintWords(c.amount);
        return true;
    }
    if (c.currency == Currency::Coins) return w.SpendCoins(c.amount);
    if (c.currency == Currency::HintLetters) return w.SpendHintLetters(c.amount);
    return w.SpendHintWords(c.amount);
}

// Goes through the wallet's getters instead of the record, so a wallet bound to another record
// would be noticed.
int32_t Read(const WalletService& w, Currency c) {
    return c == Currency::Coins ? w.Coins() : c == Currency::HintLetters ? w.HintLetters() : w.HintWords();
}

TEST_F(WalletServiceTest, AddAndSpendRules) {
    // Max - 5 plus 10 stops at Max instead of wrapping. Spending zero or less succeeds and changes
    // nothing, while 101 out of 100 is refused whole, with no partial payment. Spending the exact
    // balance is allowed and leaves zero.
    const WalletCase cases[] = {
        {"add zero", Currency::Coins, false, 100, 0, 100, true, false},
        {"add negative", Currency::Coins, false, 100, -5, 100, true, false},
        {"add coins", Currency::Coins, false, 100, 7, 107, true, true},
        {"add letters", Currency::HintLetters, false, 0, 1, 1, true, true},
        {"add words saturates", Currency::HintWords, false, Max - 5, 10, Max, true, true},
        {"spend zero words", Currency::HintWords, true, 2, 0, 2, true, false},
        {"spend negative coins", Currency::Coins, true, 100, -3, 100, true, false},
        {"spend exact balance", Currency::Coins, true, 100, 100, 0, true, true},
        {"spend short balance", Currency::Coins, true, 100, 101, 100, false, false},
        {"spend one letter", Currency::HintLetters, true, 3, 1, 2, true, true},
        {"spend letter from none", Currency::HintLetters, true, 0, 1, 0, false, false},
        {"spend one word", Currency::HintWords, true, 1, 1, 0, true, true},
    };
    SaveData& data = SaveManager::I->Data;
    for (const WalletCase& c : cases) {
        SCOPED_TRACE(c.name);
        Balance(data, c.currency) = c.start;
        int events = 0;
        // No row expects a balance of -1, so this value cannot pass for one the listener has read.
        int32_t seenInListener = -1;
        const ConnectionId id = Changed(wallet, c.currency).Subscribe([&] {
            ++events;
            seenInListener = Read(wallet, c.currency);
        });
        EXPECT_EQ(Apply(wallet, c), c.expectedResult);
        // The listener holds references to locals of this pass, so it must be gone before they
        // are.
        Changed(wallet, c.currency).Unsubscribe(id);
        EXPECT_EQ(Read(wallet, c.currency), c.expectedBalance);
        EXPECT_EQ(events, c.changes ? 1 : 0);
        if (c.changes) {
            // The new balance must be in place before the event fires, since listeners read it
            // back from the wallet.
            EXPECT_EQ(seenInListener, c.expectedBalance);
        }
        EXPECT_EQ(MarkedDirty(), c.changes);
    }
}

TEST_F(WalletServiceTest, EachCurrencyFiresOnlyItsOwnEvent) {
    int coins = 0, letters = 0, words = 0;
    wallet.OnCoinsChanged.Subscribe([&] { ++coins; });
    wallet.OnHintLettersChanged.Subscribe([&] { ++letters; });
    wallet.OnHintWordsChanged.Subscribe([&] { ++words; });
    wallet.AddHintWords(2);
    EXPECT_TRUE(wallet.SpendHintLetters(1));
    EXPECT_EQ(std::make_tuple(coins, letters, words), std::make_tuple(0, 1, 1));
    // Counted from a new save's 300 coins, 3 letters and 0 words: two words added, one letter
    // spent.
    EXPECT_EQ(std::make_tuple(wallet.Coins(), wallet.HintLetters(), wallet.HintWords()), std::make_tuple(300, 2, 2));
}

TEST_F(WalletServiceTest, TheSaveIsMarkedBeforeListenersRun) {
    bool writtenBeforeListener = false;
    // Saves from inside the event. The file appears only if AddCoins set the mark before
    // notifying, so a listener that saves at once still stores the change.
    wallet.OnCoinsChanged.Subscribe([&] { writtenBeforeListener = MarkedDirty(); });
    wallet.AddCoins(5);
    EXPECT_TRUE(writtenBeforeListener);
}

TEST(WalletWithoutSave, ReadsZeroAndRefusesToSpend) {
    test::ManualScene world;
    auto& wallet = world.scene.CreateObject("Wallet").AddComponent<WalletService>();
    // Init is not called, so there is no record to change: the add is dropped, spending 1 is
    // refused, and spending 0 still succeeds because it needs no balance.
    wallet.AddCoins(5);
    EXPECT_EQ(wallet.Coins(), 0);
    EXPECT_FALSE(wallet.SpendCoins(1));
    EXPECT_TRUE(wallet.SpendCoins(0));
}

TEST(WalletStartUp, StartUpHandsTheWalletTheLoadedSave) {
    LogCapture log;  // the services this test leaves unwired are reported
    test::TempDir dir;
    // Must exist before the scene starts, as that is when the save is loaded. 41 differs from the
    // default of 300, so a wallet on a default record would fail.
    test::WriteFile(dir.Path() / "save.json", R"({"coins":41})");
    SaveManager::SetDataFolder(dir.Path());
    test::ManualScene world;
    auto& settings = world.scene.CreateObject("Settings").AddComponent<SettingsService>();
    auto& wallet = world.scene.CreateObject("Wallet").AddComponent<WalletService>();
    auto& bootstrap = world.scene.CreateObject("Bootstrap").AddComponent<GameBootstrap>();
    bootstrap.SetSettingsService(&settings);
    bootstrap.SetWalletService(&wallet);
    // The test makes no Init call of its own, so the bootstrap has to pass the record on during
    // start-up.
    world.scene.Start();
    EXPECT_EQ(wallet.Coins(), 41);
    wallet.AddCoins(1);
    // Reading 42 from the manager shows that the wallet writes to the manager's record and not to
    // a copy.
    EXPECT_EQ(SaveManager::I->Data.coins, 42);
}

}  // namespace
}  // namespace tavrin
