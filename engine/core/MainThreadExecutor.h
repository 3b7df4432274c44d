#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace tavrin {

// Work posted from any thread, run on the main thread at the start of the next frame.
class MainThreadExecutor {
public:
    void Post(std::function<void()> action) {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(action));
    }

    void Drain() {
        {
            std::lock_guard lock(_mutex);
            if (_queue.empty()) return;
            _running.swap(_queue);
        }
        for (auto& action : _running) action();
        _running.clear();
    }

    size_t Pending() {
        std::lock_guard lock(_mutex);
        return _queue.size();
    }

private:
    std::mutex _mutex;
    std::vector<std::function<void()>> _queue;
    std::vector<std::function<void()>> _running;
};

}  // namespace tavrin
