#pragma once
#include <filesystem>
#include <string>

#include "engine/core/Component.h"
#include "game/core/SaveData.h"

namespace tavrin {

class Scene;

// Owns the one SaveData and save.json. Services change Data in place and call MarkDirty; the file is
// written once changes have paused for autosaveDelaySeconds of real time, on pause and on quit.
class SaveManager final : public Component {
public:
    static inline SaveManager* I = nullptr;
    static constexpr const char* ObjectName = "SaveManager";
    static constexpr const char* FileName = "save.json";
    static constexpr double autosaveDelaySeconds = 0.75;

    // app/ sets the persistent data folder before the scene starts; unset, the platform default is used.
    static void SetDataFolder(std::filesystem::path folder);
    static const std::filesystem::path& DataFolder();

    // Creates the manager on its own object when absent. The scene must have started, so the creation
    // step runs inside this call: on return I is set and Data is loaded. Returns I.
    static SaveManager* EnsureInstanceExists(Scene& scene);

    SaveData Data;

    void MarkDirty();
    // Writes at once when there are pending changes; for user-interface controls.
    void ForceSaveNow();

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void LoadOrCreate();
    void CreateFirstSave();
    void ReplaceUnreadable(const std::string& message);
    void KeepUnreadableAside();
    void WriteIfDirty();
    void WriteToDiskAtomic();

    std::string _path;
    std::string _tmpPath;
    bool _dirty = false;
    double _saveAtTime = 0;  // scene real time
};

}  // namespace tavrin
