#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/GlyphAtlas.h"

namespace tavrin {
namespace {
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
        return lib;
    }();
    return library;
}

std::unordered_map<std::string, std::unique_ptr<Font>>& Cache() {
    static std::unordered_map<std::string, std::unique_ptr<Font>> cache;
    return cache;
}

uint64_t RasterKey(uint32_t glyph, int pixelSize) {
    return (static_cast<uint64_t>(glyph) << 16) | static_cast<uint64_t>(pixelSize & 0xFFFF);
}
}  // namespace

struct Font::Face {
    FT_Face face = nullptr;
    int pixelSize = 0;
    ~Face() {
        if (face) FT_Done_Face(face);
    }
};

Font::Font(std::string path) : _path(std::move(path)), _face(std::make_unique<Face>()) {}

Font::~Font() = default;

Font* Font::Load(std::string_view path) {
    auto& cache = Cache();
    if (auto it = cache.find(std::string(path)); it != cache.end()) return it->second.get();
    const auto file = Resources::Locate(path, ".ttf");
    auto font = std::unique_ptr<Font>(new Font(std::string(path)));
    const OpenResult opened = file ? font->Open(*file) : OpenResult::Unreadable;
    if (opened == OpenResult::Unreadable) Log::Warning("Font not found: " + std::string(path));
    if (opened == OpenResult::Broken) Log::Warning("Font could not be loaded: " + std::string(path));
    if (opened != OpenResult::Opened) font.reset();
    Font* raw = font.get();
    cache.emplace(std::string(path), std::move(font));  // a miss is remembered too, and logged once
    return raw;
}

Font* Font::Default() { return Load("Fonts/Main"); }

// FreeType maps the file and reads only the tables and glyphs it needs, rather than the whole file up front.
Font::OpenResult Font::Open(const std::filesystem::path& file) {
    FT_Library lib = Library();
    if (!lib) return OpenResult::Broken;
    if (const FT_Error error = FT_New_Face(lib, file.c_str(), 0, &_face->face); error != 0) {
        _face->face = nullptr;
        return error == FT_Err_Cannot_Open_Resource ? OpenResult::Unreadable : OpenResult::Broken;
    }
    FT_Face f = _face->face;
    if (!FT_IS_SCALABLE(f) || f->units_per_EM == 0) return OpenResult::Broken;
    const float em = static_cast<float>(f->units_per_EM);
    _ascender = static_cast<float>(f->ascender) / em;
    _descender = static_cast<float>(f->descender) / em;
    _lineHeight = static_cast<float>(f->height) / em;
    _advances.assign(static_cast<size_t>(f->num_glyphs), -1.0f);
    return OpenResult::Opened;
}

uint32_t Font::GlyphIndex(char32_t codepoint) const {
    return static_cast<uint32_t>(FT_Get_Char_Index(_face->face, static_cast<FT_ULong>(codepoint)));
}

float Font::Advance(uint32_t glyph) {
    if (glyph >= _advances.size()) return 0;
    float& cached = _advances[glyph];
    if (cached < 0) {
        FT_Fixed advance = 0;
        FT_Get_Advance(_face->face, glyph, FT_LOAD_NO_SCALE, &advance);
        cached = static_cast<float>(advance) / static_cast<float>(_face->face->units_per_EM);
    }
    return cached;
}

float Font::Kerning(uint32_t left, uint32_t right) const {
    FT_Face f = _face->face;
    if (!FT_HAS_KERNING(f) || left == 0 || right == 0) return 0;
    FT_Vector k{};
    if (FT_Get_Kerning(f, left, right, FT_KERNING_UNSCALED, &k) != 0) return 0;
    return static_cast<float>(k.x) / static_cast<float>(f->units_per_EM);
}

const GlyphRaster* Font::Raster(uint32_t glyph, int pixelSize) {
    const uint64_t key = RasterKey(glyph, pixelSize);
    if (_failed.contains(key)) return nullptr;
    const uint32_t generation = GlyphAtlas::Instance().Generation();
    auto it = _rasters.find(key);
    if (it != _rasters.end() && it->second.generation == generation) return &it->second;
    GlyphRaster raster;
    if (!Render(glyph, pixelSize, raster)) {
        _failed.emplace(key, true);
        if (it != _rasters.end()) _rasters.erase(it);
        return nullptr;
    }
    return &(_rasters[key] = raster);
}

bool Font::Render(uint32_t glyph, int pixelSize, GlyphRaster& out) {
    FT_Face f = _face->face;
    if (_face->pixelSize != pixelSize) {
        if (FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
        _face->pixelSize = pixelSize;
    }
    if (FT_Load_Glyph(f, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return false;
    const FT_Bitmap& bm = f->glyph->bitmap;
    if (bm.width == 0 || bm.rows == 0 || bm.pixel_mode != FT_PIXEL_MODE_GRAY) return false;
    out.width = static_cast<int>(bm.width);
    out.height = static_cast<int>(bm.rows);
    out.bearingX = f->glyph->bitmap_left;
    out.bearingY = f->glyph->bitmap_top;
    GlyphAtlas& atlas = GlyphAtlas::Instance();
    if (!atlas.Insert(out.width, out.height, bm.buffer, bm.pitch, out.atlasX, out.atlasY)) return false;
    // Inserting may have started the atlas over; this glyph belongs to the generation it landed in.
    out.generation = atlas.Generation();
    return true;
}

}  // namespace tavrin
