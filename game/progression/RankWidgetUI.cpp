/*
 * Keeps a compact view of the current rank in step with the rank service. It subscribes on enable,
 * repaints once at that moment to catch up with earlier changes, and unsubscribes on disable; the
 * service must therefore be set before the widget is enabled.
 */
#include "game/progression/RankWidgetUI.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/progression/RankService.h"

namespace tavrin {

void RankWidgetUI::OnEnable() {
    if (!_rankService) return;
    _changed = ScopedConnection<>(_rankService->OnChanged, [this] { Refresh(); });
    Refresh();
}

void RankWidgetUI::OnDisable() { _changed.Reset(); }

void RankWidgetUI::Refresh() {
    if (!_rankService) return;
    const RankUIData data = _rankService->GetRankUIData();
    if (rankNameText) rankNameText->SetText(data.Name);
    if (rankProgressSlider) rankProgressSlider->SetValue(data.ProgressForOne);  // the bar clamps it
    if (rankIconImage) rankIconImage->SetSprite(data.Icon);
    if (!rankProgressText) return;
    // With 120 trophies and 200 required the text is "120 / 200"; once the count is at or above
    // the requirement, only the count is written.
    const bool atTop = data.CurrentTrophies >= data.NextRankTrophiesRequired;
    rankProgressText->SetText(atTop ? std::to_string(data.CurrentTrophies)
                                    : std::to_string(data.CurrentTrophies) + " / " +
                                          std::to_string(data.NextRankTrophiesRequired));
}

}  // namespace tavrin
