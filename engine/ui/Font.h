#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tavrin {

// A glyph rendered at one pixel size and stored in the glyph atlas. Bearings are pixels from the pen
// position on the baseline (y up).
struct GlyphRaster {
    int width = 0, height = 0;
    int bearingX = 0, bearingY = 0;
    int atlasX = 0, atlasY = 0;
    uint32_t generation = 0;
};

// A TrueType face through FreeType. Layout uses unhinted em-relative metrics (1 = the font size), so text
// measures the same at every size; bitmaps are rendered per pixel size into the shared glyph atlas.
class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // "Fonts/Main" reads assets/Fonts/Main.ttf once; a missing or broken file logs a warning and gives null.
    static Font* Load(std::string_view path);
    // "Fonts/Main".
    static Font* Default();

    const std::string& Path() const { return _path; }
    uint32_t GlyphIndex(char32_t codepoint) const;
    bool HasGlyph(char32_t codepoint) const { return GlyphIndex(codepoint) != 0; }
    float Advance(uint32_t glyph);
    float Kerning(uint32_t left, uint32_t right) const;
    float Ascender() const { return _ascender; }
    float Descender() const { return _descender; }  // negative
    float LineHeight() const { return _lineHeight; }
    // The glyph in the atlas at a pixel size; null when it has no pixels (spaces) or cannot be rendered.
    const GlyphRaster* Raster(uint32_t glyph, int pixelSize);

private:
    struct Face;
    enum class OpenResult { Opened, Unreadable, Broken };
    explicit Font(std::string path);
    OpenResult Open(const std::filesystem::path& file);
    bool Render(uint32_t glyph, int pixelSize, GlyphRaster& out);

    std::string _path;
    std::unique_ptr<Face> _face;
    float _ascender = 0.8f, _descender = -0.2f, _lineHeight = 1.2f;
    std::vector<float> _advances;  // by glyph index; negative until measured
    std::unordered_map<uint64_t, GlyphRaster> _rasters;
    std::unordered_map<uint64_t, bool> _failed;
};

}  // namespace tavrin
