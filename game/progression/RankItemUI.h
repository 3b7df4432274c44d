#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace tavrin {

class GameObject;
class Image;
class Text;
struct RankTier;

// One row of the rank ladder: the tier's badge, name, requirement and reward, with claimed and can-claim
// overlays and reached colours.
class RankItemUI final : public Component {
public:
    static constexpr Color CanClaimColor = Color::FromBytes(255, 165, 236, 255);
    static constexpr Color CanNotClaimColor = Color::FromBytes(95, 75, 160, 255);
    static constexpr Color CanClaimTextColor = Color::FromBytes(139, 25, 116, 255);

    Image* iconImage = nullptr;
    Text* nameText = nullptr;
    Text* trophiesRequiredText = nullptr;
    Text* rewardText = nullptr;
    Image* rewardIconImage = nullptr;
    GameObject* claimedOverlay = nullptr;
    GameObject* canClaimOverlay = nullptr;
    Image* imageStep = nullptr;

    // canClaim: the tier is reached.
    void Setup(const RankTier& rankTier, bool isClaimed, bool canClaim);
};

}  // namespace tavrin
