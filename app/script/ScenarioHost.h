#pragma once
#include <filesystem>

namespace tavrin {

class Scene;
class InputQueue;

// What a scenario script drives: the running game on the manual clock.
class ScenarioHost {
public:
    virtual ~ScenarioHost() = default;
    virtual Scene& GetScene() = 0;
    virtual InputQueue& Input() = 0;
    virtual void StepFrame() = 0;
    virtual void Quit() = 0;
    virtual bool Screenshot(const std::filesystem::path& file) = 0;
};

}  // namespace tavrin
