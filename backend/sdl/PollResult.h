#pragma once
#include <array>

namespace tavrin {

// What one poll of the front end reports besides input: a quit request and the app's pause changes.
struct PollResult {
    static constexpr int MaxPauseChanges = 8;

    bool quit = false;
    // New paused state of each change, in the order they happened; neighbours always differ.
    std::array<bool, MaxPauseChanges> pauseChanges{};
    int pauseChangeCount = 0;

    void AddPauseChange(bool paused) {
        // Changes alternate, so dropping the last one and skipping this one keeps the final state right.
        if (pauseChangeCount == MaxPauseChanges) {
            --pauseChangeCount;
            return;
        }
        pauseChanges[static_cast<size_t>(pauseChangeCount++)] = paused;
    }
};

}  // namespace tavrin
