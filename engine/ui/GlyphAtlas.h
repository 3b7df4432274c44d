#pragma once
#include <cstdint>
#include <vector>

#include "engine/ui/DrawList.h"

namespace tavrin {

// One texture shared by every font: white pixels whose alpha is the glyph coverage, packed on shelves.
// It grows downwards (fixed width, so earlier glyphs keep their pixel position and only normalised uvs
// change); when it cannot grow any more it starts over and bumps its generation so that fonts re-render
// their glyphs and labels rebuild their meshes. Until the texture's pixels are first fetched (a headless run
// never does) glyphs are kept as one byte of coverage each and the RGBA pixels are made from them then.
class GlyphAtlas {
public:
    static GlyphAtlas& Instance();

    static constexpr int WidthPixels = 1024;
    static constexpr int InitialHeightPixels = 256;
    static constexpr int MaxHeightPixels = 4096;

    TextureId Texture();
    int Height() const { return _height; }
    uint32_t Generation();
    // Copies an 8-bit coverage bitmap in; false when it can never fit.
    bool Insert(int width, int height, const uint8_t* coverage, int pitch, int& outX, int& outY);

private:
    struct Shelf {
        int y, height, usedWidth;
    };
    void EnsureTexture();
    bool MakePixels(TextureData& data);
    void Write(int width, int height, const uint8_t* coverage, int pitch, int x, int y);
    bool Reserve(int width, int height, int& outX, int& outY);
    bool Grow();
    void StartOver();

    TextureId _texture = 0;
    bool _hasTexture = false;
    uint32_t _registryEpoch = 0;
    int _height = InitialHeightPixels;
    int _nextShelfY = 0;
    uint32_t _generation = 1;
    std::vector<Shelf> _shelves;
    bool _pixelsMade = false;
    std::vector<uint8_t> _coverage;  // WidthPixels x _height, until the pixels are made
};

}  // namespace tavrin
