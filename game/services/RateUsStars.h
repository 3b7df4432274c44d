#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace tavrin {

class GameObject;

// The row of stars in the rate-us popup: shows the first `count`, popping in only the ones newly lit.
class RateUsStars final : public Component {
public:
    static constexpr float PopSeconds = 0.3f;

    std::vector<GameObject*> stars;  // in display order
    int32_t selectedCount = -1;      // shown by the last call

    void SetStars(int32_t count);
};

}  // namespace tavrin
