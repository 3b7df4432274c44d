#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/economy/Reward.h"

namespace tavrin {

class Button;
class GameObject;
class RewardedAdButton;
class WalletService;

// A rewarded-advert button: a video icon and a caption that hide behind a turning spinner while it waits
// for an advert. Place it, then position the returned button's object; the reward goes into the wallet.
// captionArgs fill the caption's "{0}", "{1}", ... placeholders.
RewardedAdButton& MakeRewardedAdButton(GameObject& parent, std::string name, std::string_view captionKey,
                                       Reward reward, WalletService* wallet, Vec2 size, Color color, Color textColor,
                                       std::vector<std::string> captionArgs = {});

// The content a waiting advert button hides, and the spinner it shows instead, both under `button`.
struct AdWaitParts {
    GameObject* content = nullptr;
    GameObject* spinner = nullptr;
};
AdWaitParts MakeAdWaitContent(Button& button, std::string_view captionKey, Vec2 size, Color textColor,
                              std::vector<std::string> captionArgs = {});

}  // namespace tavrin
