#pragma once
#include <string>
#include <vector>

namespace tavrin {

// Where the level manager sends a level to be played. Tests and tools plug in their own; in the game the
// play screen controller takes the call.
class LevelStarter {
public:
    virtual ~LevelStarter() = default;
    virtual void StartLevel(const std::vector<std::string>& words, int levelIndex, int rowIndex,
                            int hintLockLength) = 0;
};

}  // namespace tavrin
