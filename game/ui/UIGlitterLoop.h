#pragma once
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Component.h"

namespace tavrin {

class GameObject;
class Graphic;

// Sparkles that rise while they grow and fade in, then shrink and fade out and start over, each at its own
// random phase. Runs on real time, so it keeps its pace whatever the game's time scale.
class UIGlitterLoop : public Component {
public:
    std::vector<GameObject*> rects;
    std::vector<Graphic*> renderers;  // parallel to rects; missing entries are skipped
    float duration = 1.2f;
    float moveUpAmount = 20;
    float minScale = 0.6f;
    float maxScale = 1.2f;

    // The phases come from one seeded source shared by every loop, so a run is repeatable.
    static void SeedRandom(uint32_t seed) { _random.seed(seed); }

protected:
    void Awake() override;
    void Update() override;

private:
    void Capture();
    void Place(size_t i, float p);

    std::vector<float> _startPosY;
    std::vector<float> _timeOffsets;
    float _time = 0;
    float _invDuration = 0;
    size_t _count = 0;
    static inline std::mt19937 _random{0x617E7u};
};

}  // namespace tavrin
