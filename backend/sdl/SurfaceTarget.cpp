/*
 * Draws a frame into a memory surface with SDL's software renderer and writes it out as a PNG.
 * Create makes the surface and then its renderer, and builds the object only when both exist; from
 * then on the object owns them. The file holds whatever the surface holds, so Render comes before
 * SavePng. SaveDrawListPng runs these steps on a target that lasts for one call.
 */
#include "backend/sdl/SurfaceTarget.h"

#include <SDL_image.h>

#include <string>

#include "backend/sdl/SdlFrontEnd.h"
#include "engine/core/Log.h"
#include "backend/sdl/SdlLibraries.h"

namespace tavrin {

std::unique_ptr<SurfaceTarget> SurfaceTarget::Create(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Error(std::string("Offscreen surface could not be created: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error(std::string("Offscreen renderer could not be created: ") + SDL_GetError());
        // No SurfaceTarget owns the surface yet, so it is freed by hand here.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // make_unique cannot reach the private constructor, hence the plain new.
    return std::unique_ptr<SurfaceTarget>(new SurfaceTarget(surface, renderer));
}

SurfaceTarget::SurfaceTarget(SDL_Surface* surface, SDL_Renderer* renderer)
    : _surface(surface), _renderer(renderer), _drawer(std::make_unique<DrawListRenderer>(renderer)) {}

// The cached textures belong to the renderer, so they go before it.
SurfaceTarget::~SurfaceTarget() {
    _drawer.reset();
    SDL_DestroyRenderer(_renderer);
    // The renderer draws into this surface, so the surface must outlive it.
    SDL_FreeSurface(_surface);
}

// The software renderer batches its work; the surface holds the frame only after a flush.
void SurfaceTarget::Render(const DrawList& list, Color clear) {
    _drawer->Render(list, clear);
    SDL_RenderFlush(_renderer);
}

bool SurfaceTarget::SavePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(_surface, file.string().c_str()) == 0) return true;
    Log::Error("Screenshot could not be written to " + file.string() + ": " + IMG_GetError());
    return false;
}

bool SaveDrawListPng(const DrawList& list, Color clear, const std::filesystem::path& file, int width, int height) {
    auto target = SurfaceTarget::Create(width, height);
    if (!target) return false;
    target->Render(list, clear);
    return target->SavePng(file);
}

}  // namespace tavrin
