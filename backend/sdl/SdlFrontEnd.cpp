/*
 * Sends opening, input polling, drawing and screenshots to one of two targets, a window or an
 * offscreen surface. Open closes whatever was there before it creates the target for the requested
 * mode. Rendering to a window also keeps a copy of the draw list and clear color, from which a
 * screenshot is drawn again later, while an offscreen surface is saved as it stands. Events are
 * polled only while a window exists.
 */
#include "backend/sdl/SdlFrontEnd.h"

#include <SDL.h>

#include <string>

#include "backend/sdl/EventTranslator.h"
#include "backend/sdl/SurfaceTarget.h"
#include "backend/sdl/WindowTarget.h"
#include "engine/core/Log.h"
#include "backend/sdl/SdlLibraries.h"

namespace tavrin {

struct SdlFrontEnd::Impl {
    std::unique_ptr<WindowTarget> window;
    std::unique_ptr<SurfaceTarget> surface;
    bool videoUp = false;
    EventTranslator events;
    DrawList lastFrame;  // a window's back buffer is gone after presenting; screenshots draw this again
    Color lastClear{0, 0, 0, 1};

    bool OpenWindow(int width, int height);
    void CloseAll();
};

bool SdlFrontEnd::Impl::OpenWindow(int width, int height) {
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Window could not be opened: ") + SDL_GetError());
        return false;
    }
    // Set before the window is created, so that if creation fails, the Close in Open still shuts
    // the subsystems down.
    videoUp = true;
    window = WindowTarget::Create(width, height);
    if (!window) return false;
    // Physical keyboards type text through the text input events (dead keys, Romanian layouts).
    if (!SDL_HasScreenKeyboardSupport()) SDL_StartTextInput();
    return true;
}

void SdlFrontEnd::Impl::CloseAll() {
    // The targets destroy their renderer and window through SDL, so they go while the video
    // subsystem is still up.
    window.reset();
    surface.reset();
    // SDL counts subsystem starts, so this quit must pair with a start that succeeded; offscreen
    // mode makes none here.
    if (videoUp) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    videoUp = false;
}

SdlFrontEnd::SdlFrontEnd() : _impl(std::make_unique<Impl>()) {}

SdlFrontEnd::~SdlFrontEnd() { Close(); }

bool SdlFrontEnd::Open(Mode mode, int width, int height) {
    Close();
    _impl->events = EventTranslator{};
    if (width <= 0 || height <= 0) {
        Log::Error("Front end size must be positive, not " + std::to_string(width) + " x " + std::to_string(height));
        return false;
    }
    bool opened = false;
    if (mode == Mode::Window) {
        opened = _impl->OpenWindow(width, height);
    } else {
        _impl->surface = SurfaceTarget::Create(width, height);
        opened = _impl->surface != nullptr;
    }
    if (!opened) Close();
    return opened;
}

void SdlFrontEnd::Close() { _impl->CloseAll(); }

bool SdlFrontEnd::IsOpen() const { return _impl->window || _impl->surface; }

PollResult SdlFrontEnd::PollEvents(InputQueue& input) {
    PollResult result;
    if (!_impl->window) return result;
    int ww = 0, wh = 0, ow = 0, oh = 0;
    _impl->window->WindowSize(ww, wh);
    _impl->window->OutputSize(ow, oh);
    // Refreshed on each poll because the window can be resized, and its output can have more
    // pixels than the window has points: 540 x 960 points may be 1080 x 1920 pixels.
    _impl->events.SetGeometry(ww, wh, ow, oh);
    SDL_Event event;
    while (SDL_PollEvent(&event)) _impl->events.Translate(event, input, result);
    return result;
}

void SdlFrontEnd::Render(const DrawList& list, Color clear) {
    if (_impl->surface) {
        _impl->surface->Render(list, clear);
    } else if (_impl->window) {
        _impl->window->Render(list, clear);
        _impl->lastFrame = list;  // assignment keeps the capacity: no allocation once warmed up
        _impl->lastClear = clear;
    }
}

bool SdlFrontEnd::SaveScreenshot(const std::filesystem::path& file) {
    if (_impl->surface) return _impl->surface->SavePng(file);
    // Before the first window Render this draws an empty list over the initial clear color.
    return SaveDrawListPng(_impl->lastFrame, _impl->lastClear, file);
}

}  // namespace tavrin
