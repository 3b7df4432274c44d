/*
 * Builds the advert button: a plain button face, a content object holding icon and caption, and a
 * spinner beside that content. MakeAdWaitContent returns the two swappable objects, and
 * MakeRewardedAdButton hands them to the RewardedAdButton component with the wallet and reward.
 * Keeping icon and caption under one object lets both be hidden at once while the button's face
 * stays.
 */
#include "app/ui/AdKit.h"

#include "app/ui/PopupKit.h"
#include "app/ui/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizedText.h"
#include "game/services/RewardedAdButton.h"
#include "game/ui/AniButton.h"

namespace tavrin {

namespace {
Text& MakeCaption(GameObject& content, std::string_view key, float size, Color color, std::vector<std::string> args) {
    // Without arguments the plain localised label is enough; otherwise the component must also
    // hold the values for the placeholders.
    if (args.empty()) return MakeLocalizedLabel(content, "Label", key, size, color);
    Text& label = MakeLabel(content, "Label", "", size, color);
    auto& text = label.Owner().AddComponent<LocalizedTextWithArgs>();
    text.key = std::string(key);
    text.arguments = std::move(args);
    return label;
}
}  // namespace

AdWaitParts MakeAdWaitContent(Button& button, std::string_view captionKey, Vec2 size, Color textColor,
                              std::vector<std::string> captionArgs) {
    GameObject& content = MakeObject(button.Owner(), "Content");
    PlaceStretched(content);
    const float iconUnits = size.y * 0.62f;
    Image& icon = MakeIcon(content, "Icon", "Play", {iconUnits, iconUnits});
    // The icon sits 30 units in from the left edge. For a height of 100 it is 62 wide, centred at
    // 61, and spans 30 to 92.
    PlaceCentered(icon.Owner(), {0, 0.5f}, {iconUnits / 2 + 30, 0}, {iconUnits, iconUnits});
    Text& caption =
        FitText(MakeCaption(content, captionKey, size.y * 0.36f, textColor, std::move(captionArgs)), 26);
    // The caption starts 10 units after the icon, at 102 for a height of 100, and stops 30 short
    // of the right edge.
    PlaceStretched(caption.Owner(), iconUnits + 40, 30, 0, 0);
    Image& spinner = MakeIcon(button.Owner(), "Spinner", "Spinner", {size.y * 0.6f, size.y * 0.6f});
    spinner.raycastTarget = false;
    // Starts hidden, since the content is what shows at first.
    spinner.Owner().SetActive(false);
    return {&content, &spinner.Owner()};
}

RewardedAdButton& MakeRewardedAdButton(GameObject& parent, std::string name, std::string_view captionKey,
                                       Reward reward, WalletService* wallet, Vec2 size, Color color, Color textColor,
                                       std::vector<std::string> captionArgs) {
    // The empty label stops MakeButton from adding a caption of its own, which would lie outside
    // the content and stay visible with the spinner.
    Button& button = MakeButton(parent, std::move(name), "", color, textColor, size);
    button.Owner().AddComponent<AniButton>();
    const AdWaitParts parts = MakeAdWaitContent(button, captionKey, size, textColor, std::move(captionArgs));
    auto& ad = button.Owner().AddComponent<RewardedAdButton>();
    ad.button = &button;
    ad.spinnerTransform = parts.spinner;
    ad.objectsToHideWhenLoading = parts.content;
    ad.walletService = wallet;
    ad.reward = reward;
    return ad;
}

}  // namespace tavrin
