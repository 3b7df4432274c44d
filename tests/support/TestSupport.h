#pragma once
#include <filesystem>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Scene.h"

namespace tavrin::test {

// A scene on the manual clock, stepped frame by frame.
struct ManualScene {
    ManualClock clock;
    Scene scene{clock};
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock.Step();
            scene.Frame();
        }
    }
    // Steps until the scene's real time reaches the given seconds (at most a minute of frames).
    void RunUntil(double realSeconds) {
        for (int i = 0; i < 3600 && scene.GetTime().realtimeSinceStartup + 1e-9 < realSeconds; ++i) Frames(1);
    }
};

// A fresh, empty folder under the system temporary folder, removed at destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);
std::filesystem::path AssetsDir();

}  // namespace tavrin::test
