#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace tavrin {

// Textures are owned by the engine and known to the backend by id; id 0 is a 1x1 white texture.
using TextureId = uint32_t;

// Vertex positions are reference-canvas units (1080 x 1920), origin at the top-left, y growing downwards;
// the backend only scales and letterboxes them.
struct DrawVertex {
    Vec2 position;
    Vec2 uv;
    Color32 color;
};

struct DrawCommand {
    TextureId texture = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    bool clipped = false;
    Rect clip;  // canvas units, top-left origin, when clipped
};

// Triangles of one frame, in drawing order. Cleared and refilled every frame without freeing its memory.
struct DrawList {
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawCommand> commands;

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
};

// RGBA pixels of one texture. The backend re-uploads a texture whenever its version changes.
struct TextureData {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    uint32_t version = 0;
    // Makes the pixels on first use (an image decoded when first drawn); false leaves the texture empty.
    std::function<bool(TextureData&)> pendingPixels;
    bool pixelsFailed = false;
};

class TextureRegistry {
public:
    static TextureId Create(int width, int height);
    static TextureId CreateFrom(int width, int height, std::vector<uint8_t> rgba);
    // A texture of a known size whose pixels are made by makePixels the first time it is fetched.
    static TextureId CreateDeferred(int width, int height, std::function<bool(TextureData&)> makePixels);
    // Makes pending pixels first.
    static TextureData* Get(TextureId id);
    // True when the texture's pixels could not be made (fetching it makes them first).
    static bool PixelsFailed(TextureId id);
    static void MarkChanged(TextureId id);
    static size_t Count();
    static void Reset();  // tests
    // Changes on every Reset, so holders of texture ids can tell that theirs are gone.
    static uint32_t Epoch();
};

}  // namespace tavrin
