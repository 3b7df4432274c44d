#pragma once
#include <string_view>

#include "engine/core/Component.h"

namespace tavrin {

class Button;
class GameObject;
class Image;
class Slider;
class Text;
struct QuestDefinition;
struct QuestState;

// One row of the quest screen. app/ builds the widgets and sets these references.
class DailyQuestItemUI final : public Component {
public:
    Image* questImage = nullptr;  // set by the scene only
    Text* textTitle = nullptr;
    Text* descriptionText = nullptr;
    Slider* progressBar = nullptr;
    Text* progressText = nullptr;
    Text* rewardText = nullptr;
    Image* rewardIconImage = nullptr;
    Button* claimButton = nullptr;
    GameObject* claimedOverlay = nullptr;

    void Refresh(const QuestDefinition& def, const QuestState& state, std::string_view title,
                 std::string_view description);
};

}  // namespace tavrin
