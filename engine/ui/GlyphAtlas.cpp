#include "engine/ui/GlyphAtlas.h"

#include <algorithm>
#include <cstddef>

namespace tavrin {
namespace {
constexpr int Padding = 1;  // keeps bilinear sampling from bleeding between neighbours

// Transparent white, so filtering at glyph edges never darkens the colour.
void ClearRows(TextureData& data, int fromRow) {
    const size_t start = static_cast<size_t>(fromRow) * GlyphAtlas::WidthPixels * 4;
    for (size_t i = start; i + 3 < data.rgba.size(); i += 4) {
        data.rgba[i] = data.rgba[i + 1] = data.rgba[i + 2] = 255;
        data.rgba[i + 3] = 0;
    }
}
}

GlyphAtlas& GlyphAtlas::Instance() {
    static GlyphAtlas atlas;
    return atlas;
}

void GlyphAtlas::EnsureTexture() {
    if (_hasTexture && _registryEpoch == TextureRegistry::Epoch()) return;
    // First use, or the registry was reset: nothing we placed survives.
    _texture = TextureRegistry::CreateDeferred(WidthPixels, _height, [this](TextureData& data) { return MakePixels(data); });
    _hasTexture = true;
    _registryEpoch = TextureRegistry::Epoch();
    _pixelsMade = false;
    _coverage.assign(static_cast<size_t>(WidthPixels) * static_cast<size_t>(_height), 0);
    _shelves.clear();
    _nextShelfY = 0;
    ++_generation;
}

// White everywhere, so filtering at glyph edges never darkens the colour; the coverage is the alpha.
bool GlyphAtlas::MakePixels(TextureData& data) {
    data.height = _height;
    data.rgba.resize(_coverage.size() * 4);
    for (size_t i = 0; i < _coverage.size(); ++i) {
        data.rgba[i * 4] = data.rgba[i * 4 + 1] = data.rgba[i * 4 + 2] = 255;
        data.rgba[i * 4 + 3] = _coverage[i];
    }
    _coverage = {};
    _pixelsMade = true;
    return true;
}

TextureId GlyphAtlas::Texture() {
    EnsureTexture();
    return _texture;
}

uint32_t GlyphAtlas::Generation() {
    EnsureTexture();
    return _generation;
}

bool GlyphAtlas::Reserve(int width, int height, int& outX, int& outY) {
    const int w = width + Padding, h = height + Padding;
    for (Shelf& shelf : _shelves) {
        // Reuse a shelf only when it is not much taller than the glyph, to keep waste low.
        if (h > shelf.height || h * 4 < shelf.height * 3 || shelf.usedWidth + w > WidthPixels) continue;
        outX = shelf.usedWidth;
        outY = shelf.y;
        shelf.usedWidth += w;
        return true;
    }
    if (_nextShelfY + h > _height) return false;
    _shelves.push_back({_nextShelfY, h, w});
    outX = 0;
    outY = _nextShelfY;
    _nextShelfY += h;
    return true;
}

bool GlyphAtlas::Grow() {
    if (_height >= MaxHeightPixels) return false;
    const int oldHeight = _height;
    _height = std::min(MaxHeightPixels, _height * 2);
    if (!_pixelsMade) {
        _coverage.resize(static_cast<size_t>(WidthPixels) * static_cast<size_t>(_height), 0);
        return true;
    }
    TextureData* data = TextureRegistry::Get(_texture);
    data->height = _height;
    data->rgba.resize(static_cast<size_t>(WidthPixels) * static_cast<size_t>(_height) * 4);
    ClearRows(*data, oldHeight);
    return true;
}

void GlyphAtlas::StartOver() {
    if (_pixelsMade) ClearRows(*TextureRegistry::Get(_texture), 0);
    else std::fill(_coverage.begin(), _coverage.end(), uint8_t{0});
    _shelves.clear();
    _nextShelfY = 0;
    ++_generation;
}

bool GlyphAtlas::Insert(int width, int height, const uint8_t* coverage, int pitch, int& outX, int& outY) {
    EnsureTexture();
    if (width <= 0 || height <= 0 || width + Padding > WidthPixels || height + Padding > MaxHeightPixels) return false;
    while (!Reserve(width, height, outX, outY)) {
        if (Grow()) continue;
        StartOver();
        if (!Reserve(width, height, outX, outY)) return false;
        break;
    }
    Write(width, height, coverage, pitch, outX, outY);
    return true;
}

void GlyphAtlas::Write(int width, int height, const uint8_t* coverage, int pitch, int x, int y) {
    if (!_pixelsMade) {
        for (int row = 0; row < height; ++row) {
            std::copy_n(coverage + static_cast<ptrdiff_t>(row) * pitch, width,
                        _coverage.data() + static_cast<size_t>(y + row) * WidthPixels + x);
        }
        return;
    }
    TextureData* data = TextureRegistry::Get(_texture);
    for (int row = 0; row < height; ++row) {
        uint8_t* dst = data->rgba.data() + (static_cast<size_t>(y + row) * WidthPixels + x) * 4;
        const uint8_t* src = coverage + static_cast<ptrdiff_t>(row) * pitch;
        for (int col = 0; col < width; ++col) {
            dst[col * 4 + 0] = dst[col * 4 + 1] = dst[col * 4 + 2] = 255;
            dst[col * 4 + 3] = src[col];
        }
    }
    TextureRegistry::MarkChanged(_texture);
}

}  // namespace tavrin
