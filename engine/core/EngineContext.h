#pragma once
#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/UtcClock.h"

namespace tavrin {

class AudioBackend;
class TweenManager;
struct DecodedImage;
struct ImageSize;

// The engine's process-wide state in one place. app/ owns one and makes it current for its lifetime; the
// scene keeps the one that was current when it was made. The static entry points (Resources::Root(),
// Log::Info, UtcClock::Now, ...) read and write the current context. Tests start from Reset().
class EngineContext {
public:
    using ImageDecodeFunction = std::function<std::optional<DecodedImage>(const std::filesystem::path&)>;
    using ImageSizeFunction = std::function<std::optional<ImageSize>(const std::filesystem::path&)>;

    EngineContext() = default;
    ~EngineContext();
    EngineContext(const EngineContext&) = delete;
    EngineContext& operator=(const EngineContext&) = delete;

    // The context made current, else one the process keeps for code that runs without an app (tests).
    static EngineContext& Current();
    // Returns the context that was current before; null goes back to the process's own.
    static EngineContext* MakeCurrent(EngineContext* context);

    // Every setting back to its start value, bridges handed back. Live registrations (a log capture, a
    // tween manager) stay: they leave by themselves when they end.
    void Reset();

    std::filesystem::path resourceRoot = "assets";
    // A folder whose files replace the root's files of the same name; empty for none.
    std::filesystem::path resourceOverlay;
    // Files that stand in for resources missing from the asset folder ("Fonts/Main.ttf" -> a system font),
    // so an asset folder without the bundled extras still works.
    std::vector<std::pair<std::string, std::filesystem::path>> resourceFallbacks;
    // The persistent data folder; empty until set or first asked for.
    std::filesystem::path dataFolder;
    int targetFrameRate = -1;
    AudioBackend* audio = nullptr;  // null: silent
    ImageDecodeFunction decodeImage;
    ImageSizeFunction readImageSize;  // null: images decode when loaded
    TweenManager* tweens = nullptr;  // the newest live manager

    // Platform bridges the engine does not know, handed over by app/ and found by their type.
    template <class Bridge>
    void Provide(Bridge* bridge) {
        SetBridge(TypeKey<Bridge>(), bridge);
    }
    template <class Bridge>
    Bridge* Find() const {
        return static_cast<Bridge*>(GetBridge(TypeKey<Bridge>()));
    }

    // Guarded: the log and the wall clock are used from SDK worker threads too.
    struct LogState {
        LogCapture* capture = nullptr;
        LogLevel minimum = LogLevel::Info;
    };
    struct UtcState {
        std::optional<UtcTicks> pinned;
        UtcTicks offset = 0;
    };
    template <class Visit>
    auto WithLog(Visit&& visit) {
        std::lock_guard lock(_mutex);
        return visit(_log);
    }
    template <class Visit>
    auto WithUtc(Visit&& visit) {
        std::lock_guard lock(_mutex);
        return visit(_utc);
    }

private:
    template <class T>
    static const void* TypeKey() {
        static const char key = 0;
        return &key;
    }
    void SetBridge(const void* key, void* bridge);
    void* GetBridge(const void* key) const;

    std::vector<std::pair<const void*, void*>> _bridges;
    std::mutex _mutex;
    LogState _log;
    UtcState _utc;
};

}  // namespace tavrin
