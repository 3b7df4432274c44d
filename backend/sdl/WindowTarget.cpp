/*
 * Opens the game window with a renderer and shows draw lists in it. Create shrinks the requested
 * size to the screen, makes the window and then a renderer for it, and hands both to the object,
 * which destroys them in reverse order.
 */
#include "backend/sdl/WindowTarget.h"

#include <string>

#include "engine/core/Log.h"
#include "backend/sdl/SdlLibraries.h"

namespace tavrin {
namespace {
constexpr float ScreenShare = 0.9f;  // of the usable screen height, at most

// Keeps the window's shape but never lets it run off a small screen.
void FitToScreen(int& width, int& height) {
    SDL_Rect usable;
    // When the bounds of display 0 are unknown, the requested size is kept.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0 || height <= 0) return;
    float limit = static_cast<float>(usable.h) * ScreenShare;
    if (static_cast<float>(height) <= limit) return;
    // Width is scaled first because it needs the old height. With a usable height of 800 the limit
    // is 720, so 540 x 960 becomes 405 x 720.
    width = static_cast<int>(static_cast<float>(width) * limit / static_cast<float>(height));
    height = static_cast<int>(limit);
}

SDL_Renderer* CreateRenderer(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer) return renderer;
    Log::Warning(std::string("No accelerated renderer, drawing in software: ") + SDL_GetError());
    // This fallback does not ask for vsync, so presenting may not wait for the display. A null
    // result is left for Create to report.
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}
}  // namespace

std::unique_ptr<WindowTarget> WindowTarget::Create(int width, int height) {
    FitToScreen(width, height);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window =
        SDL_CreateWindow("Tavrin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) {
        Log::Error(std::string("Window could not be opened: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = CreateRenderer(window);
    if (!renderer) {
        Log::Error(std::string("Window renderer could not be created: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    return std::unique_ptr<WindowTarget>(new WindowTarget(window, renderer));
}

WindowTarget::WindowTarget(SDL_Window* window, SDL_Renderer* renderer)
    : _window(window), _renderer(renderer), _drawer(std::make_unique<DrawListRenderer>(renderer)) {}

WindowTarget::~WindowTarget() {
    // The drawer holds a pointer to the renderer, so it is released while the renderer still
    // exists.
    _drawer.reset();
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
}

void WindowTarget::Render(const DrawList& list, Color clear) {
    _drawer->Render(list, clear);
    SDL_RenderPresent(_renderer);
}

void WindowTarget::WindowSize(int& width, int& height) const { SDL_GetWindowSize(_window, &width, &height); }

// In pixels, where WindowSize gives points; the two can differ because the window is created with
// the high-DPI flag.
void WindowTarget::OutputSize(int& width, int& height) const {
    SDL_GetRendererOutputSize(_renderer, &width, &height);
}

}  // namespace tavrin
