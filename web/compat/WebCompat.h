#pragma once
// The web toolchain's libc++ keeps coroutines under std::experimental and has no std::bit_cast. This
// header is force-included in the web build only and brings both into std as the desktop's library has them.
#if defined(__EMSCRIPTEN__) && defined(__cplusplus)
#include <cstring>
#include <type_traits>
#include <version>

#if !defined(__cpp_lib_coroutine) && __has_include(<experimental/coroutine>)
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::noop_coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
    requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
#endif
