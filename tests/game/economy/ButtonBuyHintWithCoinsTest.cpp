/*
 * Drives the buy-a-hint button through its click event and checks both outcomes: with enough coins
 * the wallet pays and a badge appears, otherwise the shop screen fades in. The constructor wires
 * the button to a wallet, a badge animation and a shop switcher, the last of which works through a
 * screen fader. Tests set coins in the save, press, then read the balances, the pooled badges, the
 * recorded sounds and the shop's active state. The shop opens over time, so a test must let
 * seconds pass before looking at it.
 */
#include "game/economy/ButtonBuyHintWithCoins.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/HintGrantedAnimation.h"
#include "game/ui/ScreenFader.h"
#include "game/ui/ScreenSwitcher.h"
#include "tests/game/economy/EconomyTestWorld.h"

namespace tavrin::test {
namespace {

class ButtonBuyHintWithCoinsTest : public EconomyWorld {
protected:
    ButtonBuyHintWithCoinsTest() {
        fader.canvasGroup = &faderGroup;
        shop.SetScreenFader(&fader);
        shopObject.SetActive(false);
        GameObject& badges = root.CreateChild("Badges");
        // Kept off while its fields are filled, so that hintRect and badgeFactory are in place
        // when the object is switched on below.
        badges.SetActive(false);
        anim = &badges.AddComponent<HintGrantedAnimation>();
        anim->hintRect = &Badge(badges);
        anim->badgeFactory = [](GameObject& parent) -> GameObject& { return Badge(parent); };
        badges.SetActive(true);
        GameObject& object = root.CreateChild("HintBuyLettersButton");
        object.AddComponent<Image>();
        object.AddComponent<Button>();
        buy = &object.AddComponent<ButtonBuyHintWithCoins>();
        buy->reward = {RewardType::HintLetters, 3};
        buy->hintCost = 150;
        buy->walletService = &wallet;
        buy->hintGrantedAnimation = anim;
        buy->shopScreenSwitcher = &shop;
    }
    static GameObject& Badge(GameObject& parent) {
        GameObject& badge = parent.CreateChild("Badge");
        badge.AddComponent<CanvasGroup>();
        badge.AddComponent<Image>();
        badge.AddComponent<Text>();
        return badge;
    }
    int BadgesShown() const {
        int shown = 0;
        // ActiveSelf gives a bool that adds as 0 or 1, so pooled badges that are switched off do
        // not count.
        for (GameObject* badge : anim->pooledRects) shown += badge->ActiveSelf();
        return shown;
    }
    void Press() { buy->button->onClick.Invoke(); }

    GameObject& faderObject = root.CreateChild("Fader");
    ScreenFader& fader = faderObject.AddComponent<ScreenFader>();
    CanvasGroup& faderGroup = faderObject.CreateChild("Cover").AddComponent<CanvasGroup>();
    GameObject& shopObject = root.CreateChild("ShopScreen");
    ScreenSwitcher& shop = shopObject.AddComponent<ScreenSwitcher>();
    HintGrantedAnimation* anim = nullptr;
    ButtonBuyHintWithCoins* buy = nullptr;
};

TEST_F(ButtonBuyHintWithCoinsTest, PriceDecidesBetweenBuyingAndOpeningTheShop) {
    struct Case {
        int32_t coins, cost;
        bool bought;
        int32_t coinsAfter;
    };
    // A balance equal to the price is enough (150 for 150 leaves 0), one coin less is not, and a
    // price of 0 can be paid from an empty wallet.
    for (const Case c : {Case{150, 150, true, 0}, Case{149, 150, false, 149}, Case{0, 0, true, 0}, Case{500, 150, true, 350}}) {
        Data().coins = c.coins;
        Data().hintLetters = 0;
        buy->hintCost = c.cost;
        Press();
        EXPECT_EQ(wallet.Coins(), c.coinsAfter) << c.coins << " for " << c.cost;
        EXPECT_EQ(wallet.HintLetters(), c.bought ? 3 : 0);
        Seconds(0.6);  // the fade has run its course
        EXPECT_EQ(shopObject.ActiveSelf(), !c.bought) << c.coins << " for " << c.cost;
        // The cases share one world, so the shop is closed and time is let run before the next
        // press.
        shopObject.SetActive(false);
        Seconds(1.5);
    }
}

TEST_F(ButtonBuyHintWithCoinsTest, QuickPressesBuyOncePerPressWhileTheCoinsLastEachWithItsBadge) {
    Data().coins = 400;
    // 400 coins pay for two presses: 400 - 150 - 150 = 100. The third cannot be paid, so it adds
    // no letters or badge and starts the shop's fade instead.
    for (int i = 0; i < 3; ++i) Press();
    EXPECT_EQ(wallet.Coins(), 100);
    EXPECT_EQ(wallet.HintLetters(), 3 + 6);
    EXPECT_EQ(BadgesShown(), 2);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"hint_granted", "hint_granted", "screen_fade"}));  // the shop
}

}  // namespace
}  // namespace tavrin::test
