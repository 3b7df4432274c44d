#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tavrin {

using ConnectionId = uint64_t;

// Multicast event. Listeners run in subscription order; one removed while the event fires is not called
// afterwards, one added while it fires waits for the next firing.
template <class... Args>
class Event {
public:
    ConnectionId Subscribe(std::function<void(Args...)> listener) {
        ConnectionId id = ++_nextId;
        (_firing > 0 ? _pending : _slots).push_back({id, std::move(listener)});
        return id;
    }

    void Unsubscribe(ConnectionId id) {
        for (auto* list : {&_slots, &_pending}) {
            for (auto& slot : *list) {
                if (slot.id != id) continue;
                slot.id = 0;
                if (_firing == 0) Compact();
                return;
            }
        }
    }

    bool HasListeners() const {
        for (const auto& slot : _slots)
            if (slot.id != 0) return true;
        for (const auto& slot : _pending)
            if (slot.id != 0) return true;
        return false;
    }

    void Invoke(Args... args) {
        ++_firing;
        const size_t count = _slots.size();
        for (size_t i = 0; i < count; ++i) {
            if (_slots[i].id != 0) _slots[i].fn(args...);
        }
        if (--_firing == 0) Compact();
    }

    void operator()(Args... args) { Invoke(args...); }

    // Expires with the event, so a connection that outlives it (objects freed in any order when a scene
    // ends) never reaches into freed memory.
    std::weak_ptr<const bool> Lifetime() {
        if (!_lifetime) _lifetime = std::make_shared<const bool>(true);
        return _lifetime;
    }

private:
    struct Slot {
        ConnectionId id;
        std::function<void(Args...)> fn;
    };
    void Compact() {
        std::erase_if(_slots, [](const Slot& s) { return s.id == 0; });
        for (auto& slot : _pending)
            if (slot.id != 0) _slots.push_back(std::move(slot));
        _pending.clear();
    }
    std::vector<Slot> _slots;
    std::vector<Slot> _pending;  // subscribed while firing
    ConnectionId _nextId = 0;
    int _firing = 0;
    std::shared_ptr<const bool> _lifetime;
};

// Keeps a subscription for as long as it lives; screens hold these between OnEnable and OnDisable.
template <class... Args>
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Event<Args...>& event, std::function<void(Args...)> fn)
        : _event(&event), _eventLifetime(event.Lifetime()), _id(event.Subscribe(std::move(fn))) {}
    ScopedConnection(ScopedConnection&& o) noexcept
        : _event(std::exchange(o._event, nullptr)), _eventLifetime(std::move(o._eventLifetime)), _id(o._id) {}
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        if (this != &o) {
            Reset();
            _event = std::exchange(o._event, nullptr);
            _eventLifetime = std::move(o._eventLifetime);
            _id = o._id;
        }
        return *this;
    }
    ~ScopedConnection() { Reset(); }
    void Reset() {
        if (_event && !_eventLifetime.expired()) _event->Unsubscribe(_id);
        _event = nullptr;
        _eventLifetime.reset();
    }

private:
    Event<Args...>* _event = nullptr;
    std::weak_ptr<const bool> _eventLifetime;
    ConnectionId _id = 0;
};

}  // namespace tavrin
