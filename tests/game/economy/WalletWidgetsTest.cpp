/*
 * Checks that the coin and hint labels follow the wallet. The fixture binds a wallet to a new save
 * of 300 coins, 3 letters and 0 words, and Header builds both widgets on one object, so a single
 * SetActive switches them together. Labels are drawn on enabling and again through the wallet's
 * events, and no test steps a frame in between.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/Text.h"
#include "game/core/SaveManager.h"
#include "game/economy/CoinWidgetUI.h"
#include "game/economy/HintsWidgetUI.h"
#include "game/economy/WalletService.h"
#include "tests/support/TestSupport.h"

namespace tavrin {
namespace {

class WalletWidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SaveManager::SetDataFolder(dir.Path());
        world.scene.Start();
        SaveManager::EnsureInstanceExists(world.scene);
        wallet.Init(SaveManager::I->Data);
    }

    // Built inactive so the references are in place before it is first enabled, as app/ does.
    GameObject& Header() {
        GameObject& header = world.scene.CreateObject("Header");
        header.SetActive(false);
        coins = &header.CreateChild("Coins").AddComponent<Text>();
        letters = &header.CreateChild("Letters").AddComponent<Text>();
        words = &header.CreateChild("Words").AddComponent<Text>();
        auto& coinWidget = header.AddComponent<CoinWidgetUI>();
        coinWidget.SetWalletService(&wallet);
        coinWidget.coinsText = coins;
        auto& hintsWidget = header.AddComponent<HintsWidgetUI>();
        hintsWidget.SetWalletService(&wallet);
        hintsWidget.hintLettersText = letters;
        hintsWidget.hintWordsText = words;
        return header;
    }

    // Declared before the world, so the save folder is still there while the scene is torn down.
    test::TempDir dir;
    test::ManualScene world;
    WalletService& wallet = world.scene.CreateObject("Wallet").AddComponent<WalletService>();
    Text* coins = nullptr;
    Text* letters = nullptr;
    Text* words = nullptr;
};

TEST_F(WalletWidgetsTest, EnabledWidgetsShowTheBalancesWithPlusForNoHints) {
    Header().SetActive(true);
    EXPECT_EQ(coins->GetText(), "300");
    EXPECT_EQ(letters->GetText(), "3");
    // A hint balance of zero is drawn as a plus sign instead of the number.
    EXPECT_EQ(words->GetText(), "+");
}

TEST_F(WalletWidgetsTest, BalancesRedrawThroughTheEvents) {
    Header().SetActive(true);
    // Spending all 3 letters reaches zero and brings up the plus; adding one turns it back into a
    // number.
    ASSERT_TRUE(wallet.SpendHintLetters(3));
    EXPECT_EQ(letters->GetText(), "+");
    wallet.AddHintLetters(1);
    EXPECT_EQ(letters->GetText(), "1");
    wallet.AddHintWords(12);
    EXPECT_EQ(words->GetText(), "12");
    ASSERT_TRUE(wallet.SpendCoins(300));
    EXPECT_EQ(coins->GetText(), "0");  // coins have no "+"
    wallet.AddCoins(1234567);
    // Large amounts are written as plain digits, without grouping.
    EXPECT_EQ(coins->GetText(), "1234567");
}

TEST_F(WalletWidgetsTest, ReenabledWidgetShowsWhatChangedWhileItWasOff) {
    GameObject& header = Header();
    header.SetActive(true);
    header.SetActive(false);
    wallet.AddCoins(5);
    wallet.AddHintWords(2);
    // A disabled widget leaves its label alone, so the old text stands until enabling redraws it
    // as 300 + 5.
    EXPECT_EQ(coins->GetText(), "300");
    header.SetActive(true);
    EXPECT_EQ(coins->GetText(), "305");
    EXPECT_EQ(words->GetText(), "2");
}

TEST_F(WalletWidgetsTest, NegativeBalanceFromADamagedSaveShowsPlus) {
    // Set before the widget is enabled, because a direct write to the record fires no event that
    // would redraw the label.
    SaveManager::I->Data.hintLetters = -4;
    Header().SetActive(true);
    EXPECT_EQ(letters->GetText(), "+");
}

}  // namespace
}  // namespace tavrin
