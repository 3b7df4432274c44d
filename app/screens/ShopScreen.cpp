/*
 * Builds the shop as a tree of scene objects and then connects it to the wallet, in two steps that
 * must run in that order. BuildShopScreen loads the pack list, lays out header, scrolling cards
 * and hint tray, and leaves the screen inactive. WireShopScreen hands the wallet to the widgets
 * and pack cards and subscribes the buttons. Both steps meet in the ShopParts held by the context:
 * the build fills its lists of cards and buttons, and the wiring walks them. While the shop is
 * open, each pack card follows the wallet's coin signal to keep its price colour right.
 */
#include <string>

#include "app/GameServices.h"
#include "app/screens/HintBadges.h"
#include "app/screens/HomeFeatureBar.h"
#include "app/screens/Screens.h"
#include "app/ui/AdKit.h"
#include "app/ui/PopupKit.h"
#include "app/ui/ScreenBackdrop.h"
#include "app/ui/UiKit.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/economy/ButtonBuyHintWithCoins.h"
#include "game/economy/CoinWidgetUI.h"
#include "game/economy/HintsWidgetUI.h"
#include "game/economy/RewardedHintsConfig.h"
#include "game/economy/WalletService.h"
#include "game/services/RewardedAdButton.h"
#include "game/ui/AniButton.h"
#include "game/ui/AniShop.h"
#include "game/ui/ScreenSwitcher.h"

namespace tavrin {
namespace {

constexpr Vec2 CardUnits = {460, 580};
// Steps run from card centre to card centre, so they must stay larger than the cards: 500 against
// a width of 460 and 620 against a height of 580 both leave a gap of 40.
constexpr float ColumnStepUnits = 500;
constexpr float RowStepUnits = 620;
// Tray, both pills, the badge targets and the lower inset of the card list are all placed from
// this one height, so moving the tray means changing it here alone.
constexpr float TrayY = 170;
constexpr float TrayPillX = 230;
constexpr Vec2 AdButtonUnits = {360, 110};
constexpr Vec2 AdCardUnits = {460, 300};
constexpr float AdRowStepUnits = 330;
constexpr Color PriceShort = Color::FromHex(0xB9A89A);

// A price the coins cannot cover greys out, so a tap that buys nothing comes as no surprise.
class PriceAffordance final : public Component {
public:
    WalletService* wallet = nullptr;
    ButtonBuyHintWithCoins* item = nullptr;
    Image* pricePill = nullptr;

protected:
    void OnEnable() override {
        // The subscription lasts from enable to disable, so a hidden shop does not react to coin
        // changes. The Refresh that follows makes up for that by reading the balance anew at each
        // opening. A wallet assigned while the component is already enabled is not noticed until
        // the next enable.
        if (wallet) _coinsChanged = ScopedConnection<>(wallet->OnCoinsChanged, [this] { Refresh(); });
        Refresh();
    }
    void OnDisable() override { _coinsChanged.Reset(); }

private:
    void Refresh() {
        // The price counts as covered when the coins equal it: 100 coins against a cost of 100
        // stay orange, 99 turn grey. With no wallet or no item the price shows as too high.
        // pricePill has no such fallback, so it must be set before the component is first enabled.
        const bool affordable = wallet && item && wallet->Coins() >= item->hintCost;
        pricePill->SetColor(affordable ? Look::Orange : PriceShort);
        // The lip under the pill is recoloured along with its face; otherwise a grey price would
        // keep an orange edge.
        pricePill->SetShadow(Look::Lip(affordable ? Look::LipOrange : Look::Darker(PriceShort), 8));
    }

    ScopedConnection<> _coinsChanged;
};

void BuildBackdrop(GameObject& screen) {
    Image& bg = MakeSky(screen, "Backdrop");
    MakeGlow(bg.Owner(), "Glow", Look::Gold.WithAlpha(0.16f), {1500, 1300}).Owner().rect.anchoredPosition = {0, 200};
}

void BuildHeader(GameObject& screen, ShopParts& parts) {
    parts.back = &MakeBackButton(screen, "ShopBackButton");
    MakeScreenTitle(screen, "shop_title", {0, -100}, {420, 130}, 60);
    // MakeBalancePill returns the text inside the pill, not the pill. That is why the text's
    // parent is the object to be placed, here and in the hint tray.
    Text& coins = MakeBalancePill(screen, "CoinsPill", "Coin", "ShopCoinsText", Look::Gold, 250);
    PlaceCentered(*coins.Owner().Parent(), {1, 1}, {-170, -100}, {250, 76});
    screen.AddComponent<CoinWidgetUI>().coinsText = &coins;
}

// What the hints go into: the badges of a purchase drop into these pills.
void BuildHintTray(GameObject& screen) {
    Image& tray = MakePanel(screen, "HintTray", Look::Pill, 56);
    PlaceCentered(tray.Owner(), {0.5f, 0}, {0, TrayY}, {960, 190});
    // The tray is decoration, so it is taken out of raycasts and does not catch touches.
    tray.raycastTarget = false;
    // The widget gets its two labels here and its wallet in WireShopScreen, just like the coin
    // widget of the header.
    auto& hints = screen.AddComponent<HintsWidgetUI>();
    Text& letters = MakeBalancePill(screen, "HintLettersPill", "HintLetter", "ShopHintLettersText", Look::Cream, 300);
    PlaceCentered(*letters.Owner().Parent(), {0.5f, 0}, {-TrayPillX, TrayY}, {300, 76});
    Text& words = MakeBalancePill(screen, "HintWordsPill", "HintWord", "ShopHintWordsText", Look::Cream, 300);
    PlaceCentered(*words.Owner().Parent(), {0.5f, 0}, {TrayPillX, TrayY}, {300, 76});
    hints.hintLettersText = &letters;
    hints.hintWordsText = &words;
}

Image& BuildPrice(GameObject& card, int32_t cost) {
    Image& pill = MakePanel(card, "PricePill", Look::Orange, 50);
    PlaceCentered(pill.Owner(), {0.5f, 0}, {0, 90}, {340, 110});
    // The pill lies on top of a card that is itself the button. Left as a raycast target, it would
    // be hit in place of the card's own image.
    pill.raycastTarget = false;
    PlaceCentered(MakeIcon(pill.Owner(), "Icon", "Coin", {90, 90}).Owner(), {0, 0.5f}, {56, 0}, {90, 90});
    Text& price = FitText(MakeLabel(pill.Owner(), "Price", std::to_string(cost), 66, Look::White), 40);
    // The coin is 90 wide around x = 56 and so reaches to 101; the left inset of 100 starts the
    // price at the coin's edge.
    PlaceStretched(price.Owner(), 100, 24, 0, 0);
    return pill;
}

// A card's name, icon and amount; what it costs goes at its foot.
Image& BuildCardFrame(GameObject& content, const Reward& reward, size_t index, std::string name, float top) {
    // The choice is words or everything else: a reward type other than HintWords gets the letters
    // name and icon.
    const bool words = reward.type == RewardType::HintWords;
    Image& card = MakePanel(content, std::move(name), Look::Cream, 48, true);
    // Even indexes go to the left column at x = -250, odd ones to the right at x = 250.
    const float x = index % 2 == 0 ? -ColumnStepUnits / 2 : ColumnStepUnits / 2;
    // The integer division index / 2 gives the row. Positions hang from the top edge of the
    // content, hence the minus sign: with top = 40, index 3 lies in row 1 at y = -(40 + 290 + 620)
    // = -950.
    PlaceCentered(card.Owner(), {0.5f, 1}, {x, -(top + CardUnits.y / 2 + RowStepUnits * (index / 2))}, CardUnits);
    Text& label = FitText(MakeLocalizedLabel(card.Owner(), "Name", words ? "shop_item_words" : "shop_item_letters",
                                             52, Look::Indigo), 34);
    PlaceCentered(label.Owner(), {0.5f, 1}, {0, -70}, {400, 80});
    Image& disc = MakePanel(card.Owner(), "Disc", Look::Sand, 125);
    PlaceCentered(disc.Owner(), {0.5f, 1}, {0, -245}, {250, 250});
    disc.raycastTarget = false;
    PlaceCentered(MakeIcon(card.Owner(), "Icon", words ? "HintWord" : "HintLetter", {190, 190}).Owner(), {0.5f, 1},
                  {0, -240}, {190, 190});
    Text& amount = FitText(MakeLabel(card.Owner(), "Amount", "\u00D7" + std::to_string(reward.amount), 76,
                                     Look::Brown, TextAlignment::MiddleCenter, Look::TitleFont()), 44);
    PlaceCentered(amount.Owner(), {0.5f, 1}, {0, -408}, {300, 90});
    return card;
}

// One pack as a card that is its own buy button.
GameObject& BuildCard(GameObject& content, const ShopItem& item, size_t index, float top) {
    // The index keeps object names distinct, and the different prefix of the advert cards keeps
    // item 0 of one list apart from item 0 of the other. Code that finds objects by name relies on
    // that.
    Image& card = BuildCardFrame(content, item.reward, index, "ShopItem_" + std::to_string(index), top);
    Button& button = card.Owner().AddComponent<Button>();
    button.targetGraphic = &card;
    card.Owner().AddComponent<AniButton>();
    Image& price = BuildPrice(card.Owner(), item.hintCost);
    auto& buy = card.Owner().AddComponent<ButtonBuyHintWithCoins>();
    // The buy component and the price label take their cost from the same config item, so what is
    // shown is what the component holds. Its wallet and its badge animation are still unset here:
    // BuildShopScreen adds the animation and WireShopScreen the wallet.
    buy.reward = item.reward;
    buy.hintCost = item.hintCost;
    auto& affordance = card.Owner().AddComponent<PriceAffordance>();
    // The affordance keeps a pointer to the buy component and reads hintCost from it at each
    // refresh, so there is no second copy of the price to keep in step.
    affordance.item = &buy;
    affordance.pricePill = &price;
    return card.Owner();
}

// A free hint for a watched advert, in a short band above the packs: icon and amount over the advert button.
GameObject& BuildAdCard(GameObject& content, const Reward& reward, size_t index, ShopParts& parts,
                        WalletService* wallet) {
    const bool words = reward.type == RewardType::HintWords;
    Image& card = MakePanel(content, "ShopAdItem_" + std::to_string(index), Look::Cream, 48, true);
    const float x = index % 2 == 0 ? -ColumnStepUnits / 2 : ColumnStepUnits / 2;
    // Same two-column scheme as the packs but with the shorter row step: indexes 0 and 1 lie at y
    // = -(40 + 150) = -190, index 2 at -520.
    PlaceCentered(card.Owner(), {0.5f, 1}, {x, -(40 + AdCardUnits.y / 2 + AdRowStepUnits * (index / 2))},
                  AdCardUnits);
    PlaceCentered(MakeIcon(card.Owner(), "Icon", words ? "HintWord" : "HintLetter", {110, 110}).Owner(), {0.5f, 1},
                  {-60, -80}, {110, 110});
    Text& amount = FitText(MakeLabel(card.Owner(), "Amount", "\u00D7" + std::to_string(reward.amount), 70,
                                     Look::Brown, TextAlignment::MiddleLeft, Look::TitleFont()), 40);
    PlaceCentered(amount.Owner(), {0.5f, 1}, {70, -80}, {140, 90});
    // The advert button receives its wallet while it is being built, unlike the pack cards, which
    // wait for the wiring step.
    RewardedAdButton& ad = MakeRewardedAdButton(card.Owner(), "ShopAdButton_" + std::to_string(index),
                                                "shop_ad_free", reward, wallet, AdButtonUnits, Look::HintBlue,
                                                Look::White);
    PlaceCentered(ad.Owner(), {0.5f, 0}, {0, 80}, AdButtonUnits);
    ad.Owner().GetComponent<Image>()->SetShadow(Look::Lip(Look::LipBlue, 8));
    // Kept in the parts so that BuildShopScreen can attach the badge animation, which does not
    // exist yet at this point.
    parts.ads.push_back(&ad);
    return card.Owner();
}

// Two cards a row; a longer list than the screen holds scrolls.
std::vector<GameObject*> BuildItems(GameObject& screen, ShopParts& parts, const std::vector<Reward>& ads,
                                    WalletService* wallet) {
    // The panel has zero alpha, so the backdrop shows through; it is there to clip the cards and
    // carry the scrolling.
    Image& view = MakePanel(screen, "ShopItems", Color(1, 1, 1, 0), 0);
    // The inset of TrayY + 110 = 280 ends the list just above the tray, whose top edge is at 170 +
    // 95 = 265. A taller tray needs a larger inset.
    PlaceStretched(view.Owner(), 0, 0, TrayY + 110, 220);
    view.Owner().AddComponent<RectMask>();
    GameObject& content = MakeObject(view.Owner(), "Content");
    // Anchors and pivot sit on the top edge, so extra height grows downwards and the negative card
    // positions stay measured from the top of the list.
    content.rect.anchorMin = {0, 1};
    content.rect.anchorMax = {1, 1};
    content.rect.pivot = {0.5f, 1};
    // Adding one before halving rounds up to full rows: three adverts take two rows and a band of
    // 660, while no adverts give a band of 0 and the packs move up to the top.
    const float band = AdRowStepUnits * static_cast<float>((ads.size() + 1) / 2);
    const size_t rows = (parts.config.items.size() + 1) / 2;
    // The width offset of 0 makes the content as wide as the view. Two adverts and four packs give
    // 80 + 330 + 1240 = 1650; the last pack ends at 1570, which leaves 80 free below it. A change
    // to the steps or the top margin has to be carried over here, or the last row cannot be
    // scrolled fully into view.
    content.rect.sizeDelta = {0, 80 + band + RowStepUnits * static_cast<float>(rows)};
    view.Owner().AddComponent<ScrollRect>().content = &content;
    std::vector<GameObject*> cards;
    // Adverts go in before packs, and the returned order is the order in which AniShop receives
    // the cards.
    for (size_t i = 0; i < ads.size(); ++i) cards.push_back(&BuildAdCard(content, ads[i], i, parts, wallet));
    for (size_t i = 0; i < parts.config.items.size(); ++i) {
        cards.push_back(&BuildCard(content, parts.config.items[i], i, 40 + band));
        // Every pack card carries this component from BuildCard, so the list holds no null entries
        // and later loops use it without a test.
        parts.items.push_back(cards.back()->GetComponent<ButtonBuyHintWithCoins>());
    }
    return cards;
}

}  // namespace

BuiltScreen BuildShopScreen(ScreenContext& c) {
    ShopParts& parts = c.screens.shop;
    // The config has to be loaded before BuildItems, which reads the pack list from the parts and
    // not from an argument.
    parts.config = ShopConfig::Load();
    GameObject& screen = MakeObject(c.parent, c.name);
    PlaceStretched(screen);
    parts.root = &screen;
    BuildBackdrop(screen);
    BuildHeader(screen, parts);
    const std::vector<GameObject*> cards =
        BuildItems(screen, parts, RewardedHintsConfig::Load().shop, c.services.wallet);
    BuildHintTray(screen);
    // The badge targets repeat the anchor and offsets of the two tray pills, so the badges land on
    // them. If a pill moves, its target must move too.
    HintGrantedAnimation& letterBadges = AddHintBadges(screen, "ShopLetterBadge", {0.5f, 0}, {-TrayPillX, TrayY});
    HintGrantedAnimation& wordBadges = AddHintBadges(screen, "ShopWordBadge", {0.5f, 0}, {TrayPillX, TrayY});
    // Done in a pass of its own because the cards are built before the animations. The test has
    // the same fallback as the card icon, so a reward is animated into the pill that matches its
    // picture.
    for (ButtonBuyHintWithCoins* item : parts.items)
        item->hintGrantedAnimation = item->reward.type == RewardType::HintWords ? &wordBadges : &letterBadges;
    for (RewardedAdButton* ad : parts.ads)
        ad->hintGrantedAnimation = ad->reward.type == RewardType::HintWords ? &wordBadges : &letterBadges;
    screen.AddComponent<AniShop>().rects = cards;
    // Built inactive so that the wiring can supply the wallet first; the price colours are then
    // worked out when the switcher shows the screen.
    screen.SetActive(false);
    return {&screen, parts.back};
}

// Already in the shop, a short purchase opens nothing: the greyed price has said so.
void WireShopScreen(ScreenContext& c) {
    ShopParts& parts = c.screens.shop;
    // The lookup result is used without a test, so the screen must already be registered under
    // c.name and have its switcher by the time this runs.
    parts.switcher = c.find(c.name)->switcher;
    WalletService* wallet = c.services.wallet;
    for (ButtonBuyHintWithCoins* item : parts.items) {
        // Both components need the wallet: the buy component for the purchase, the affordance for
        // the price colour.
        item->walletService = wallet;
        item->Owner().GetComponent<PriceAffordance>()->wallet = wallet;
    }
    parts.root->GetComponent<CoinWidgetUI>()->SetWalletService(wallet);
    parts.root->GetComponent<HintsWidgetUI>()->SetWalletService(wallet);
    // The lambda copies the switcher pointer and not the context, so it does not depend on how
    // long the context lives.
    parts.back->onClick.Subscribe([switcher = parts.switcher] { switcher->HideScreen(); });
    // Without this button on the home screen the shop gets no entry from there, and the rest of
    // the wiring still holds. The home screen must have been built before this lookup.
    if (Button* open = HomeFeatureButton(c.screens.home, "HomeShopButton"))
        open->onClick.Subscribe([switcher = parts.switcher] { switcher->ShowScreen(); });
}

}  // namespace tavrin
