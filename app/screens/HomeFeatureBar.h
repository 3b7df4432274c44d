#pragma once
#include <span>
#include <string_view>

namespace tavrin {

class Button;
class GameObject;
struct HomeScreenParts;

// A feature's button in the home screen's bottom bar. Each stays locked until its feature unlocks (ids of
// assets/Config/features.json); the screen it opens connects to its click when that screen is wired.
struct HomeFeature {
    std::string_view buttonName;  // what scripts tap: "HomeShopButton"
    std::string_view featureId;
    std::string_view icon;      // assets/Icons/<icon>.png
    std::string_view labelKey;  // the caption under the button
};

std::span<const HomeFeature> HomeFeatures();
void BuildHomeFeatureBar(GameObject& home, HomeScreenParts& parts);
// The bar's button with that name, or nullptr.
Button* HomeFeatureButton(const HomeScreenParts& parts, std::string_view buttonName);

}  // namespace tavrin
