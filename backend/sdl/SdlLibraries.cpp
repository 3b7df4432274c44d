/*
 * Loads each SDL library the first time one of its symbols is requested, keeps the handle for the
 * rest of the process, and exits with status 1 when a library or symbol is missing.
 */
#include "backend/sdl/SdlLibraries.h"

#ifdef TAVRIN_LAZY_SDL
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace tavrin::sdl {
namespace {
// Indexed by the value of the Library enum, so both must keep the same order.
constexpr const char* LibraryFiles[] = {"libSDL2-2.0.so.0", "libSDL2_image-2.0.so.0", "libSDL2_mixer-2.0.so.0"};

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "tavrin: %s\n", what);
    std::exit(1);
}

void* Open(Library library) {
    static std::once_flag once[3];
    static void* handles[3] = {};
    const auto index = static_cast<size_t>(library);
    std::call_once(once[index], [index] {
        handles[index] = ::dlopen(LibraryFiles[index], RTLD_NOW | RTLD_GLOBAL);
        if (!handles[index]) Fail(::dlerror());
    });
    return handles[index];
}
}  // namespace

void* Symbol(Library library, const char* name) {
    void* function = ::dlsym(Open(library), name);
    if (!function) Fail(::dlerror());
    return function;
}

}  // namespace tavrin::sdl
#endif
