#include "game/core/SaveManager.h"

#include <system_error>

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/UtcClock.h"
#include "engine/core/AtomicFile.h"
#include "game/core/SaveJson.h"
#include "platform/storage/PersistentStorage.h"

namespace tavrin {
namespace fs = std::filesystem;
namespace {
// Scene real time is a sum of 1/60 s steps; a deadline on an exact frame must not slip to the next one.
constexpr double TimeEpsilon = 1e-9;
constexpr std::string_view Bom = "\xEF\xBB\xBF";
}  // namespace

void SaveManager::SetDataFolder(fs::path folder) { EngineContext::Current().dataFolder = std::move(folder); }

const fs::path& SaveManager::DataFolder() {
    fs::path& folder = EngineContext::Current().dataFolder;
    if (folder.empty()) folder = ResolveDataFolder("");
    return folder;
}

SaveManager* SaveManager::EnsureInstanceExists(Scene& scene) {
    if (!I) scene.CreateObject(ObjectName).AddComponent<SaveManager>();
    return I;
}

void SaveManager::Awake() {
    if (I && I != this) {
        GetScene().Destroy(Owner());
        return;
    }
    I = this;
    // The engine has one scene for the whole run, so the object outlives every screen change by itself.
    _path = (DataFolder() / FileName).string();
    _tmpPath = _path + ".tmp";
    LoadOrCreate();
}

void SaveManager::OnDestroy() {
    if (I == this) I = nullptr;
}

void SaveManager::LoadOrCreate() {
    std::error_code ec;
    fs::create_directories(DataFolder(), ec);  // a failure shows up as a failed write
    // Only a file that is certainly absent makes a first save; a failed look is treated as unreadable, so the
    // old file is kept aside rather than silently overwritten.
    const bool present = fs::exists(_path, ec);
    if (!present && !ec) return CreateFirstSave();
    const auto bytes = fs::is_regular_file(_path, ec) ? ReadFileBytes(_path) : std::nullopt;
    if (!bytes) return ReplaceUnreadable("cannot read " + _path);
    SaveParseResult result = ParseSave(*bytes);
    if (result.status == SaveParseStatus::Error) return ReplaceUnreadable(result.error);
    // A file without an object gets fresh defaults and is rewritten at the next change.
    Data = std::move(result.record);
}

void SaveManager::CreateFirstSave() {
    Data = SaveData{};
    Data.playerStats.accountCreationAtTicks = UtcClock::Now();
    WriteToDiskAtomic();
}

// A fresh save (creation time 0) replaces the file at once; the old bytes are kept aside for support.
void SaveManager::ReplaceUnreadable(const std::string& message) {
    Log::Warning("Save load failed, creating new save. Error: " + message);
    Data = SaveData{};
    KeepUnreadableAside();
    WriteToDiskAtomic();
}

void SaveManager::KeepUnreadableAside() {
    const std::string corruptPath = _path + ".corrupt";
    std::error_code ec;
    fs::rename(_path, corruptPath, ec);  // replaces an older backup
    if (ec) Log::Error("Save backup failed: " + ec.message());
}

void SaveManager::MarkDirty() {
    _dirty = true;
    _saveAtTime = GetTime().realtimeSinceStartup + autosaveDelaySeconds;
}

void SaveManager::Update() {
    if (_dirty && GetTime().realtimeSinceStartup + TimeEpsilon >= _saveAtTime) WriteIfDirty();
}

void SaveManager::OnApplicationPause(bool paused) {
    if (paused) WriteIfDirty();
}

void SaveManager::OnApplicationQuit() { WriteIfDirty(); }

void SaveManager::ForceSaveNow() { WriteIfDirty(); }

void SaveManager::WriteIfDirty() {
    if (!_dirty) return;
    _dirty = false;
    WriteToDiskAtomic();
}

// On failure the record stays in memory and the next MarkDirty schedules another attempt.
void SaveManager::WriteToDiskAtomic() {
    std::string bytes(Bom);
    bytes += SerializeSave(Data);
    std::string error;
    if (!WriteFileAtomic(_path, _tmpPath, bytes, error)) Log::Error("Save write failed: " + error);
    else PersistDataFolder();
}

}  // namespace tavrin
