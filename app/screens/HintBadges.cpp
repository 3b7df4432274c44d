#include "app/screens/HintBadges.h"

#include "app/ui/UiKit.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/HintGrantedAnimation.h"

namespace tavrin {
namespace {

constexpr Vec2 BadgeUnits = {230, 110};
constexpr Color AmountTop = Color::FromHex(0x8CCBFF);

// No image on the root: the pool takes the first image it finds as the icon. The icon is an outlined
// tile and the amount is in the hints' blue, so both read on dark screens and on cream cards alike.
GameObject& BuildBadge(GameObject& parent, std::string name) {
    GameObject& badge = MakeObject(parent, std::move(name));
    PlaceCentered(badge, {0.5f, 0.5f}, {0, HintGrantedAnimation::StartY}, BadgeUnits);
    badge.AddComponent<CanvasGroup>().blocksRaycasts = false;
    Image& icon = MakeIcon(badge, "Icon", "HintLetter", {110, 110});
    PlaceCentered(icon.Owner(), {0, 0.5f}, {60, 0}, {110, 110});
    Text& amount = FitText(MakeLabel(badge, "Amount", "", 80, Look::White, TextAlignment::MiddleLeft,
                                     Look::TitleFont()), 48);
    PlaceStretched(amount.Owner(), 122, 0, 0, 0);
    AddTextGradient(amount, Look::HintBlue, AmountTop);
    return badge;
}

}  // namespace

// The badge's path ends at EndY below the holder, so the holder sits that far above the target.
HintGrantedAnimation& AddHintBadges(GameObject& parent, const std::string& badgeName, Vec2 anchor, Vec2 target) {
    GameObject& holder = MakeObject(parent, badgeName + "Pool");
    PlaceCentered(holder, anchor, {target.x, target.y - HintGrantedAnimation::EndY}, {BadgeUnits.x, 10});
    holder.SetActive(false);  // the pool is built when the holder first shows, once the fields are set
    auto& badges = holder.AddComponent<HintGrantedAnimation>();
    badges.hintRect = &BuildBadge(holder, badgeName);
    badges.hintCanvasGroup = badges.hintRect->GetComponent<CanvasGroup>();
    badges.hintImage = badges.hintRect->GetComponentInChildren<Image>();
    badges.hintText = badges.hintRect->GetComponentInChildren<Text>();
    badges.badgeFactory = [badgeName](GameObject& under) -> GameObject& { return BuildBadge(under, badgeName); };
    holder.SetActive(true);
    return badges;
}

}  // namespace tavrin
