/*
 * Wraps a callable of one signature in a buffer plus a pointer to a static table of call, move and
 * destroy functions. Emplace picks the table for the callable's decayed type, and later operations
 * go through it without knowing that type. A null table pointer is the empty state, so
 * construction, moves and Reset must keep it in step with what the buffer holds.
 */
#pragma once
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace tavrin {

template <class Signature, size_t Capacity = 48>
class InlineFunction;

// A move-only callable that keeps small captures in place, so pooled tweens take callbacks without
// touching the heap; larger callables fall back to one allocation.
template <class R, class... Args, size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
public:
    InlineFunction() = default;
    InlineFunction(std::nullptr_t) {}
    // Without the first condition, a non-const InlineFunction lvalue would match this template
    // better than the deleted copy constructor.
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, InlineFunction> &&
                                                std::is_invocable_r_v<R, std::decay_t<F>&, Args...>>>
    InlineFunction(F&& f) {
        Emplace(std::forward<F>(f));
    }
    InlineFunction(InlineFunction&& o) noexcept { MoveFrom(o); }
    InlineFunction& operator=(InlineFunction&& o) noexcept {
        // Self-move would otherwise destroy the callable and then find nothing to move.
        if (this != &o) {
            Reset();
            MoveFrom(o);
        }
        return *this;
    }
    InlineFunction(const InlineFunction&) = delete;
    InlineFunction& operator=(const InlineFunction&) = delete;
    ~InlineFunction() { Reset(); }

    explicit operator bool() const { return _ops != nullptr; }
    // Needs a non-empty object: _ops is used without a check, so test operator bool first.
    R operator()(Args... args) { return _ops->call(_storage, std::forward<Args>(args)...); }
    void Reset() {
        if (_ops) _ops->destroy(_storage);
        _ops = nullptr;
    }

private:
    struct Ops {
        R (*call)(void*, Args&&...);
        void (*move)(void* to, void* from);
        void (*destroy)(void*);
    };

    // Moves are noexcept, so a callable whose move may throw goes to the heap even if it is small;
    // there only its pointer moves.
    template <class F>
    static constexpr bool FitsInPlace =
        sizeof(F) <= Capacity && alignof(F) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<F>;

    template <class F>
    struct InPlace {
        static R Call(void* s, Args&&... a) { return (*static_cast<F*>(s))(std::forward<Args>(a)...); }
        static void Move(void* to, void* from) {
            ::new (to) F(std::move(*static_cast<F*>(from)));
            static_cast<F*>(from)->~F();
        }
        static void Destroy(void* s) { static_cast<F*>(s)->~F(); }
        static constexpr Ops ops{&Call, &Move, &Destroy};
    };

    template <class F>
    struct OnHeap {
        static F*& Ptr(void* s) { return *static_cast<F**>(s); }
        static R Call(void* s, Args&&... a) { return (*Ptr(s))(std::forward<Args>(a)...); }
        // Ownership passes with the pointer; MoveFrom then clears the source's _ops so its
        // destructor does not delete the same object.
        static void Move(void* to, void* from) { ::new (to) F*(Ptr(from)); }
        static void Destroy(void* s) { delete Ptr(s); }
        static constexpr Ops ops{&Call, &Move, &Destroy};
    };

    template <class F>
    void Emplace(F&& f) {
        using D = std::decay_t<F>;
        if constexpr (std::is_constructible_v<bool, const D&>) {
            if (!static_cast<bool>(f)) return;  // empty std::function or null pointer stays empty
        }
        if constexpr (FitsInPlace<D>) {
            ::new (static_cast<void*>(_storage)) D(std::forward<F>(f));
            _ops = &InPlace<D>::ops;
        } else {
            ::new (static_cast<void*>(_storage)) D*(new D(std::forward<F>(f)));
            _ops = &OnHeap<D>::ops;
        }
    }

    // The target must be empty, as its buffer is overwritten without a destroy; hence assignment
    // calls Reset first.
    void MoveFrom(InlineFunction& o) noexcept {
        if (!o._ops) return;
        o._ops->move(_storage, o._storage);
        _ops = o._ops;
        o._ops = nullptr;
    }

    alignas(std::max_align_t) unsigned char _storage[Capacity];
    const Ops* _ops = nullptr;
};

}  // namespace tavrin
