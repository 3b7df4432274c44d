#pragma once
#include <SDL.h>

#include <filesystem>
#include <memory>

#include "backend/sdl/DrawListRenderer.h"

namespace tavrin {

// A software renderer drawing into a memory surface: needs no display and no video driver.
class SurfaceTarget {
public:
    // Null (and an error logged) when the surface or its renderer cannot be made.
    static std::unique_ptr<SurfaceTarget> Create(int width, int height);
    ~SurfaceTarget();
    SurfaceTarget(const SurfaceTarget&) = delete;
    SurfaceTarget& operator=(const SurfaceTarget&) = delete;

    void Render(const DrawList& list, Color clear);
    bool SavePng(const std::filesystem::path& file) const;
    SDL_Surface* Surface() const { return _surface; }

private:
    SurfaceTarget(SDL_Surface* surface, SDL_Renderer* renderer);

    SDL_Surface* _surface;
    SDL_Renderer* _renderer;
    std::unique_ptr<DrawListRenderer> _drawer;
};

}  // namespace tavrin
