#pragma once
#include <memory>
#include <tuple>
#include <utility>

#include "engine/core/MainThreadExecutor.h"

namespace tavrin {

// Brings SDK callbacks to the main thread for one component: a wrapped handler may be called on any thread;
// it only queues its work, which runs during the next frame, and does nothing once the link is closed (the
// component is gone). Open and Close belong to the main thread.
class MainThreadLink {
public:
    void Open(MainThreadExecutor& executor) {
        _executor = &executor;
        if (!_alive) _alive = std::make_shared<char>();
    }
    void Close() { _alive.reset(); }
    bool IsOpen() const { return _alive != nullptr; }

    template <class F>
    auto Wrap(F work) const {
        return [executor = _executor, alive = std::weak_ptr<char>(_alive), work = std::move(work)](auto&&... args) {
            if (!executor) return;
            executor->Post([alive, work, saved = std::make_tuple(std::decay_t<decltype(args)>(args)...)]() mutable {
                if (alive.expired()) return;
                std::apply(work, std::move(saved));
            });
        };
    }

private:
    MainThreadExecutor* _executor = nullptr;
    std::shared_ptr<char> _alive;
};

}  // namespace tavrin
