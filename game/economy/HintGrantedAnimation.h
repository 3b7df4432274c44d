#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"
#include "game/economy/Reward.h"

namespace tavrin {

class CanvasGroup;
class GameObject;
class Image;
class SoundService;
class Text;

// The badge (icon, "+amount") that flies up when a hint reward is bought or won. Badges come from a fixed
// pool built at creation, used in turn: a new badge cuts the oldest one short rather than allocating.
class HintGrantedAnimation final : public Component {
public:
    // Builds one badge like the template under the given parent (the engine has no object cloning); the
    // badge holds an alpha group on its root and an image and a label on it or its children.
    using BadgeFactory = std::function<GameObject&(GameObject& parent)>;

    static constexpr float StartY = -100;
    static constexpr float ShownY = -150;
    static constexpr float EndY = -700;
    static constexpr float SequenceSeconds = 1.3f;

    SoundService* soundService = nullptr;
    GameObject* hintRect = nullptr;  // the template; required
    CanvasGroup* hintCanvasGroup = nullptr;
    Image* hintImage = nullptr;
    Text* hintText = nullptr;
    int poolSize = 5;
    BadgeFactory badgeFactory;

    std::vector<GameObject*> pooledRects;
    std::vector<CanvasGroup*> pooledCanvasGroups;
    std::vector<Image*> pooledImages;
    std::vector<Text*> pooledTexts;
    std::vector<Sequence> sequences;
    int nextIndex = 0;
    GameObject* templateGO = nullptr;

    // Shows only: the caller grants the reward itself.
    void Play(const Reward& reward);

protected:
    void Awake() override;

private:
    void BuildCopy(int index);
    void Prepare(size_t slot, const Reward& reward);
    Sequence Animate(size_t slot);
};

}  // namespace tavrin
