#include "app/ui/ProgressBar.h"

#include "app/ui/UiKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace tavrin {

Slider& MakeProgressBar(GameObject& parent, std::string name, Color fill, float heightUnits) {
    Image& track = MakePanel(parent, std::move(name), Look::Pill, heightUnits / 2);
    track.raycastTarget = false;
    GameObject& area = MakeObject(track.Owner(), "FillArea");
    // Inset so the fill's rounded ends sit inside the track's.
    const float inset = heightUnits * 0.15f;
    PlaceStretched(area, inset, inset, inset, inset);
    Image& bar = MakePanel(area, "Fill", fill, (heightUnits - 2 * inset) / 2);
    PlaceStretched(bar.Owner());  // the slider moves its right anchor
    bar.raycastTarget = false;
    AddVerticalGradient(bar, Look::Darker(fill), fill);
    bar.SetColor(Look::White);
    auto& slider = track.Owner().AddComponent<Slider>();
    slider.fillRect = &bar.Owner();
    slider.interactable = false;
    return slider;
}

}  // namespace tavrin
