#include "app/GameServices.h"
#include "app/screens/Screens.h"
#include "app/ui/ProgressBar.h"
#include "app/ui/UiKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/progression/RankWidgetUI.h"

namespace tavrin {

// A card under the coin balance, clear of the logo: badge, tier name, the bar to the next tier and the count.
BuiltScreen BuildRankWidget(ScreenContext& c) {
    Image& card = MakePanel(c.parent, c.name, Look::Pill, 40);
    PlaceCentered(card.Owner(), {1, 1}, {-225, -225}, {410, 150});
    card.raycastTarget = false;
    // Inactive until wired, so the widget first draws once it knows the service.
    card.Owner().SetActive(false);
    auto& widget = card.Owner().AddComponent<RankWidgetUI>();
    widget.rankIconImage = &MakeIcon(card.Owner(), "Badge", "Trophy", {116, 116});
    PlaceCentered(widget.rankIconImage->Owner(), {0, 0.5f}, {72, 0}, {116, 116});
    widget.rankNameText = &FitText(MakeLabel(card.Owner(), "RankWidgetNameText", "", 44, Look::Gold,
                                             TextAlignment::MiddleLeft), 28);
    PlaceCentered(widget.rankNameText->Owner(), {0, 1}, {270, -36}, {260, 52});
    Image& trophy = MakeIcon(card.Owner(), "Trophy", "Trophy", {40, 40});
    PlaceCentered(trophy.Owner(), {0, 1}, {160, -80}, {40, 40});
    widget.rankProgressText = &FitText(MakeLabel(card.Owner(), "TrophiesText", "", 34, Look::Cream,
                                                 TextAlignment::MiddleLeft), 24);
    PlaceCentered(widget.rankProgressText->Owner(), {0, 1}, {292, -80}, {216, 42});
    widget.rankProgressSlider = &MakeProgressBar(card.Owner(), "RankWidgetProgress", Look::Gold, 24);
    PlaceCentered(widget.rankProgressSlider->Owner(), {0, 0}, {270, 28}, {260, 24});
    return {&card.Owner()};
}

void WireRankWidget(ScreenContext& c) {
    GameObject* card = c.find(c.name)->root;
    card->GetComponent<RankWidgetUI>()->SetRankService(c.services.ranks);
    card->SetActive(true);
}

}  // namespace tavrin
