#pragma once
#include <cstdint>

namespace tavrin {

// One per scene, updated at the start of every frame.
struct Time {
    double deltaTime = 0;          // game time of this frame (scaled)
    double unscaledDeltaTime = 0;  // real time of this frame
    double time = 0;               // game time since start
    double realtimeSinceStartup = 0;
    double timeScale = 1;
    uint64_t frameCount = 0;
};

// Engine-wide application settings that the game may change; kept in the current engine context.
struct Application {
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace tavrin
