/*
 * Holds the pointer to the current engine context and falls back to a lazily made process-wide one
 * when none is set. Settings are plain fields, while bridges sit in a small list searched by type
 * key. The pointer is atomic, but a context is not owned by it, so whoever makes one current must
 * keep it alive.
 */
#include "engine/core/EngineContext.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace tavrin {
namespace {
std::atomic<EngineContext*> g_current{nullptr};

EngineContext& ProcessContext() {
    static EngineContext context;
    return context;
}
}  // namespace

EngineContext::~EngineContext() {
    // Withdraws this context only if it is still the current one; the local copy is needed because
    // a failed exchange writes the found pointer into it.
    EngineContext* self = this;
    g_current.compare_exchange_strong(self, nullptr);
}

EngineContext& EngineContext::Current() {
    EngineContext* current = g_current.load(std::memory_order_acquire);
    return current ? *current : ProcessContext();
}

EngineContext* EngineContext::MakeCurrent(EngineContext* context) {
    return g_current.exchange(context, std::memory_order_acq_rel);
}

void EngineContext::Reset() {
    resourceRoot = "assets";
    resourceOverlay.clear();
    resourceFallbacks.clear();
    dataFolder.clear();
    targetFrameRate = -1;
    audio = nullptr;
    decodeImage = nullptr;
    readImageSize = nullptr;
    _bridges.clear();
    // The lock covers just the log and clock state; the fields above are reset without it.
    std::lock_guard lock(_mutex);
    _log.minimum = LogLevel::Info;
    _utc = {};
}

int Application::TargetFrameRate() { return EngineContext::Current().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { EngineContext::Current().targetFrameRate = framesPerSecond; }

void EngineContext::SetBridge(const void* key, void* bridge) {
    auto it = std::find_if(_bridges.begin(), _bridges.end(), [key](const auto& b) { return b.first == key; });
    // Dropping the old entry first keeps one bridge per key and makes a null bridge mean removal.
    if (it != _bridges.end()) _bridges.erase(it);
    if (bridge) _bridges.emplace_back(key, bridge);
}

void* EngineContext::GetBridge(const void* key) const {
    for (const auto& [k, bridge] : _bridges)
        if (k == key) return bridge;
    return nullptr;
}

}  // namespace tavrin
