#pragma once
#include <SDL.h>

#include <memory>

#include "backend/sdl/DrawListRenderer.h"

namespace tavrin {

// The game's window and its renderer. The video subsystem must be up before Create.
class WindowTarget {
public:
    // Null (and an error logged) when no window or renderer can be made.
    static std::unique_ptr<WindowTarget> Create(int width, int height);
    ~WindowTarget();
    WindowTarget(const WindowTarget&) = delete;
    WindowTarget& operator=(const WindowTarget&) = delete;

    void Render(const DrawList& list, Color clear);
    void WindowSize(int& width, int& height) const;
    void OutputSize(int& width, int& height) const;

private:
    WindowTarget(SDL_Window* window, SDL_Renderer* renderer);

    SDL_Window* _window;
    SDL_Renderer* _renderer;
    std::unique_ptr<DrawListRenderer> _drawer;
};

}  // namespace tavrin
