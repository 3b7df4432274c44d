/*
 * Redirects SDL calls by macro when TAVRIN_LAZY_SDL is defined; otherwise it only includes the
 * three SDL headers and calls link as usual. Each listed function name becomes an expression that
 * yields a function pointer, and the caller's argument list follows it unchanged. The pointer
 * comes from Symbol, which opens the library on demand. A function without a define is still
 * called directly, so it would need its library at link time.
 */
#pragma once
// SDL, SDL_image and SDL_mixer are opened on their first call, not at exec: a headless run never calls them,
// so it never pays for loading them and the display, sound and codec libraries behind them. Include this
// after every other header in a file that calls them; each call then goes through a pointer looked up once.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

#ifdef TAVRIN_LAZY_SDL
namespace tavrin::sdl {
// The values index the file name and handle tables in SdlLibraries.cpp, so they must stay 0, 1 and
// 2 in this order.
enum class Library { Sdl, Image, Mixer };
// The function's address; a library or function that is missing ends the process with a message.
void* Symbol(Library library, const char* name);
}  // namespace tavrin::sdl

// The lambda runs on the spot and returns the pointer. Each place of use has its own lambda and so
// its own static, which means one lookup per call site. The cast takes its type from the SDL
// header, so arguments are still checked by the compiler.
#define TAVRIN_SDL_CALL(library, name)                                                                      \
    ([]() noexcept {                                                                                        \
        static const auto function = reinterpret_cast<decltype(&::name)>(                                   \
            ::tavrin::sdl::Symbol(::tavrin::sdl::Library::library, #name));                                 \
        return function;                                                                                    \
    }())
#define TAVRIN_SDL(name) TAVRIN_SDL_CALL(Sdl, name)
#define TAVRIN_IMG(name) TAVRIN_SDL_CALL(Image, name)
#define TAVRIN_MIX(name) TAVRIN_SDL_CALL(Mixer, name)

// A macro is not expanded again inside its own expansion, so the inner name still means the real
// function and its string stays the plain symbol name. These defines must follow the SDL headers,
// or they would rewrite the declarations there.
#define SDL_ConvertSurfaceFormat TAVRIN_SDL(SDL_ConvertSurfaceFormat)
#define SDL_CreateRGBSurfaceWithFormat TAVRIN_SDL(SDL_CreateRGBSurfaceWithFormat)
#define SDL_CreateRenderer TAVRIN_SDL(SDL_CreateRenderer)
#define SDL_CreateSoftwareRenderer TAVRIN_SDL(SDL_CreateSoftwareRenderer)
#define SDL_CreateTexture TAVRIN_SDL(SDL_CreateTexture)
#define SDL_CreateWindow TAVRIN_SDL(SDL_CreateWindow)
#define SDL_DestroyRenderer TAVRIN_SDL(SDL_DestroyRenderer)
#define SDL_DestroyTexture TAVRIN_SDL(SDL_DestroyTexture)
#define SDL_DestroyWindow TAVRIN_SDL(SDL_DestroyWindow)
#define SDL_FreeSurface TAVRIN_SDL(SDL_FreeSurface)
#define SDL_GetDisplayUsableBounds TAVRIN_SDL(SDL_GetDisplayUsableBounds)
// IMG_GetError is a header macro for this name, so it comes through here too and needs no define
// of its own.
#define SDL_GetError TAVRIN_SDL(SDL_GetError)
#define SDL_GetRendererInfo TAVRIN_SDL(SDL_GetRendererInfo)
#define SDL_GetRendererOutputSize TAVRIN_SDL(SDL_GetRendererOutputSize)
#define SDL_GetWindowSize TAVRIN_SDL(SDL_GetWindowSize)
#define SDL_HasScreenKeyboardSupport TAVRIN_SDL(SDL_HasScreenKeyboardSupport)
#define SDL_InitSubSystem TAVRIN_SDL(SDL_InitSubSystem)
#define SDL_LockSurface TAVRIN_SDL(SDL_LockSurface)
#define SDL_PollEvent TAVRIN_SDL(SDL_PollEvent)
#define SDL_QuitSubSystem TAVRIN_SDL(SDL_QuitSubSystem)
#define SDL_RenderClear TAVRIN_SDL(SDL_RenderClear)
#define SDL_RenderFillRect TAVRIN_SDL(SDL_RenderFillRect)
#define SDL_RenderFlush TAVRIN_SDL(SDL_RenderFlush)
#define SDL_RenderGeometryRaw TAVRIN_SDL(SDL_RenderGeometryRaw)
#define SDL_RenderPresent TAVRIN_SDL(SDL_RenderPresent)
#define SDL_RenderSetClipRect TAVRIN_SDL(SDL_RenderSetClipRect)
#define SDL_RWFromFile TAVRIN_SDL(SDL_RWFromFile)
#define SDL_SetHint TAVRIN_SDL(SDL_SetHint)
#define SDL_SetRenderDrawBlendMode TAVRIN_SDL(SDL_SetRenderDrawBlendMode)
#define SDL_SetRenderDrawColor TAVRIN_SDL(SDL_SetRenderDrawColor)
#define SDL_SetTextureBlendMode TAVRIN_SDL(SDL_SetTextureBlendMode)
#define SDL_SetTextureScaleMode TAVRIN_SDL(SDL_SetTextureScaleMode)
#define SDL_StartTextInput TAVRIN_SDL(SDL_StartTextInput)
#define SDL_UnlockSurface TAVRIN_SDL(SDL_UnlockSurface)
#define SDL_UpdateTexture TAVRIN_SDL(SDL_UpdateTexture)

#define IMG_Load TAVRIN_IMG(IMG_Load)
#define IMG_SavePNG TAVRIN_IMG(IMG_SavePNG)

#define Mix_AllocateChannels TAVRIN_MIX(Mix_AllocateChannels)
#define Mix_CloseAudio TAVRIN_MIX(Mix_CloseAudio)
#define Mix_FreeChunk TAVRIN_MIX(Mix_FreeChunk)
#define Mix_FreeMusic TAVRIN_MIX(Mix_FreeMusic)
#define Mix_HaltChannel TAVRIN_MIX(Mix_HaltChannel)
#define Mix_HaltMusic TAVRIN_MIX(Mix_HaltMusic)
#define Mix_Init TAVRIN_MIX(Mix_Init)
#define Mix_LoadMUS TAVRIN_MIX(Mix_LoadMUS)
// The wrapper takes this name's address, so the SDL_mixer header must declare it as a function and
// not as a macro.
#define Mix_LoadWAV TAVRIN_MIX(Mix_LoadWAV)
#define Mix_OpenAudio TAVRIN_MIX(Mix_OpenAudio)
#define Mix_PlayChannel TAVRIN_MIX(Mix_PlayChannel)
#define Mix_PlayMusic TAVRIN_MIX(Mix_PlayMusic)
#define Mix_Playing TAVRIN_MIX(Mix_Playing)
#define Mix_PlayingMusic TAVRIN_MIX(Mix_PlayingMusic)
#define Mix_Quit TAVRIN_MIX(Mix_Quit)
#define Mix_Volume TAVRIN_MIX(Mix_Volume)
#define Mix_VolumeMusic TAVRIN_MIX(Mix_VolumeMusic)
#endif
