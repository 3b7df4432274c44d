/*
 * Builds the hint offer popups and the tutorial popup, and connects them to the services they act
 * on. Building creates the widgets and keeps pointers to them in a parts struct; wiring later
 * reads those pointers and hands over the wallet, the shop pack, the badge animation and the
 * tutorial callbacks. A wire function therefore needs its build function to have run first.
 * Closing is subscribed while building, since it needs nothing but the popup itself.
 */
#include <string>

#include "app/GameServices.h"
#include "app/screens/Screens.h"
#include "app/ui/AdKit.h"
#include "app/ui/PopupKit.h"
#include "app/ui/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/ButtonBuyHintWithCoins.h"
#include "game/feedback/Tutorial.h"
#include "game/localization/LocalizedText.h"
#include "game/play/LevelManager.h"
#include "game/services/RewardedAdButton.h"
#include "game/ui/AniButton.h"
#include "game/ui/AniMovePingPong.h"
#include "game/ui/AniPanel.h"
#include "game/ui/Popup.h"

namespace tavrin {
namespace {

// The centre is 116 units above the panel's lower edge, so the 146-unit height leaves 116 - 73 =
// 43 units below the button. No click handler is attached here; the callers subscribe their own.
Button& BuildCloseButton(GameObject& panel, const char* name, const char* key, Color color) {
    Button& b = MakeLocalizedButton(panel, name, key, color, Look::White, {480, 146}, 66);
    PlaceCentered(b.Owner(), {0.5f, 0}, {0, 116}, {480, 146});
    return b;
}

// The holder carries the place in the panel and the icon inside it carries the bob, so two
// animations can run without moving the same object: the caller gives the holder to AniPanel,
// while AniMovePingPong swings the icon 8 units either way.
GameObject& BuildOfferIcon(PopupParts& parts, const char* icon) {
    Image& glow = MakeGlow(*parts.back, "Glow", Look::Gold.WithAlpha(0.55f), {460, 460});
    PlaceCentered(glow.Owner(), {0.5f, 1}, {0, -290}, {460, 460});
    GameObject& holder = MakeObject(*parts.panel, "IconHolder");
    PlaceCentered(holder, {0.5f, 1}, {0, -290}, {220, 220});
    Image& i = MakeIcon(holder, "Icon", icon, {220, 220});
    auto& bob = i.Owner().AddComponent<AniMovePingPong>();
    bob.positionA = {0, -8, 0};
    bob.positionB = {0, 8, 0};
    return holder;
}

// "Buy 3" with the price on a darker pill at the button's right end; the pack is filled in when wired.
void BuildBuyButton(GameObject& panel, const std::string& name, OfferPopupParts& parts) {
    Button& b = MakeButton(panel, name, "", Look::Orange, Look::White, {640, 150});
    PlaceCentered(b.Owner(), {0.5f, 0}, {0, 290}, {640, 150});
    b.Owner().AddComponent<AniButton>();
    Text& caption = FitText(MakeLabel(b.Owner(), "Label", "", 64, Look::White), 38);
    // The right inset of 300 clears the price pill, which reaches 150 + 130 = 280 units in from
    // the button's right edge.
    PlaceStretched(caption.Owner(), 36, 300, 4, 4);
    parts.buyCaption = &caption.Owner().AddComponent<LocalizedTextWithArgs>();
    parts.buyCaption->key = "shop_buy";
    Image& price = MakePanel(b.Owner(), "PricePill", Look::LipOrange, 44);
    PlaceCentered(price.Owner(), {1, 0.5f}, {-150, 0}, {260, 100});
    price.raycastTarget = false;
    PlaceCentered(MakeIcon(price.Owner(), "Icon", "Coin", {84, 84}).Owner(), {0, 0.5f}, {44, 0}, {84, 84});
    parts.buyPrice = &FitText(MakeLabel(price.Owner(), "Price", "", 60, Look::White), 36);
    PlaceStretched(parts.buyPrice->Owner(), 88, 14, 0, 0);
    parts.buy = &b.Owner().AddComponent<ButtonBuyHintWithCoins>();
}

// The advert stays over the popup while it plays; once the hints are in, the popup steps aside so their
// badge is seen flying into the hint button. An advert closed early leaves the offer open.
void BuildAdButton(ScreenContext& c, GameObject& panel, const OfferAd& ad, OfferPopupParts& parts) {
    parts.ad = &MakeRewardedAdButton(panel, ad.name, "hint_ad_watch", ad.reward, c.services.wallet, {640, 150},
                                     Look::HintBlue, Look::White, {std::to_string(ad.reward.amount)});
    PlaceCentered(parts.ad->Owner(), {0.5f, 0}, {0, 470}, {640, 150});
    parts.ad->onRewardGranted.Subscribe([popup = parts.popup] { popup->Close(); });
}

// The first pack of that currency in the shop's list.
const ShopItem* OfferedPack(const ShopConfig& shop, RewardType type) {
    // The returned pointer refers into the caller's config, so it holds only while shop.items is
    // not changed.
    for (const ShopItem& item : shop.items)
        if (item.reward.type == type) return &item;
    return nullptr;
}

// Numbered steps read better than bullets and need no translation.
GameObject& BuildStep(GameObject& panel, int index, const char* key) {
    // Steps go down from the panel's top edge 170 units apart: index 0 sits at -300 and index 3 at
    // -300 - 510 = -810. The text box is 160 high, which leaves 10 units between neighbours.
    const float y = -300.0f - 170.0f * static_cast<float>(index);
    Image& disc = MakePanel(panel, "Step" + std::to_string(index + 1), Look::Orange, 38);
    PlaceCentered(disc.Owner(), {0, 1}, {100, y}, {76, 76});
    disc.SetShadow(Look::Lip(Look::LipOrange, 6));
    disc.raycastTarget = false;
    MakeLabel(disc.Owner(), "Number", std::to_string(index + 1), 50, Look::White);
    Text& line = FitText(MakeLocalizedLabel(panel, "Line" + std::to_string(index + 1), key, 48, Look::Indigo), 34);
    line.SetAlignment(TextAlignment::MiddleLeft);
    line.SetWrap(true);
    PlaceCentered(line.Owner(), {0.5f, 1}, {60, y}, {700, 160});
    return disc.Owner();
}

}  // namespace

// A null buyName or ad.name leaves that button out and its pointer in parts untouched;
// WireOfferPopup tests those pointers to learn which buttons exist.
BuiltScreen BuildOfferPopup(ScreenContext& c, OfferPopupParts& parts, const char* titleKey, const char* bodyKey,
                            const char* icon, const char* buyName, OfferAd ad) {
    // Room is added per optional button: 840 with neither, 1010 with the buy button alone, 1190
    // with both.
    const float height = 840.0f + (buyName ? 170.0f : 0.0f) + (ad.name ? 180.0f : 0.0f);
    // Only the PopupParts base is assigned, so the buy and ad fields keep their values. This has
    // to come first, because the steps below use the panel, back and popup it fills in.
    static_cast<PopupParts&>(parts) = MakePopup(c.parent, c.name, titleKey, {860, height});
    GameObject& panel = *parts.panel;
    GameObject& iconHolder = BuildOfferIcon(parts, icon);
    Text& body = FitText(MakeLocalizedLabel(panel, "Body", bodyKey, 50, Look::Indigo), 36);
    PlaceCentered(body.Owner(), {0.5f, 1}, {0, -510}, {740, 180});
    body.SetWrap(true);
    parts.close = &BuildCloseButton(panel, (c.name + "CloseButton").c_str(), "close", Look::IndigoLight);
    parts.close->onClick.Subscribe([popup = parts.popup] { popup->Close(); });
    if (buyName) {
        BuildBuyButton(panel, buyName, parts);
        // Out of the way either way: the badge flies over the play screen, or the shop opens.
        parts.buy->Owner().GetComponent<Button>()->onClick.Subscribe([popup = parts.popup] { popup->Close(); });
    }
    if (ad.name) BuildAdButton(c, panel, ad, parts);
    parts.root->AddComponent<AniPanel>().rects = {&iconHolder};
    return {parts.root, parts.close};
}

// A shop list without a pack of that currency leaves the offer with its close button only.
void WireOfferPopup(ScreenContext& c, OfferPopupParts& parts, RewardType type) {
    const PlayScreenParts& play = c.screens.play;
    HintGrantedAnimation* badges = type == RewardType::HintWords ? play.hintWordBadges : play.hintLetterBadges;
    // Set before the early returns, since an offer can have an ad button without a buy button or a
    // matching pack.
    if (parts.ad) parts.ad->hintGrantedAnimation = badges;
    if (!parts.buy) return;
    const ShopItem* pack = OfferedPack(c.screens.shop.config, type);
    // SetActive runs in both cases, so wiring again once a pack is listed brings the button back.
    parts.buy->Owner().SetActive(pack != nullptr);
    if (!pack) return;
    ButtonBuyHintWithCoins& buy = *parts.buy;
    buy.reward = pack->reward;
    buy.hintCost = pack->hintCost;
    buy.walletService = c.services.wallet;
    buy.hintGrantedAnimation = badges;
    const BuiltScreen* shop = c.find("ShopScreen");
    buy.shopScreenSwitcher = shop ? shop->switcher : nullptr;
    parts.buyCaption->SetArguments({std::to_string(pack->reward.amount)});
    parts.buyPrice->SetText(std::to_string(pack->hintCost));
}

BuiltScreen BuildTutorialPopup(ScreenContext& c) {
    OfferPopupParts& parts = c.screens.tutorial;
    static_cast<PopupParts&>(parts) = MakePopup(c.parent, c.name, "tutorial_title", {920, 1180});
    GameObject& panel = *parts.panel;
    const char* lines[] = {"tutorial_line_1", "tutorial_line_2", "tutorial_line_3", "tutorial_line_4"};
    std::vector<GameObject*> steps;
    // BuildStep returns the numbered disc, so the list given to AniPanel below covers the four
    // discs and not their text lines.
    for (int i = 0; i < 4; ++i) steps.push_back(&BuildStep(panel, i, lines[i]));
    parts.close = &BuildCloseButton(panel, "TutorialCloseButton", "tutorial_close", Look::Orange);
    parts.close->onClick.Subscribe([popup = parts.popup] { popup->Close(); });
    parts.root->AddComponent<AniPanel>().rects = steps;
    return {parts.root, parts.close};
}

// The popup and level manager pointers are copied into the callbacks here, so both must be set
// before this runs; a popup built later would not be picked up.
void WireTutorialPopup(ScreenContext& c) {
    Tutorial* tutorial = c.services.tutorial;
    tutorial->openPopup = [popup = c.screens.tutorial.popup] { popup->Open(); };
    tutorial->startCurrentLevel = [levels = c.services.levels] { levels->OnClickStartLastLevel(); };
}

}  // namespace tavrin
