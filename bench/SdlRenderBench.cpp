/*
 * Times the offscreen renderer on a fixed draw list of 640 quads. AddQuad appends the vertices,
 * indices and command of one quad, BusyScreen lays out the panels and glyphs with it, and the
 * benchmark renders the same list in each iteration.
 */
#include <benchmark/benchmark.h>

#include "backend/sdl/SdlFrontEnd.h"

namespace tavrin {
namespace {

void AddQuad(DrawList& list, Rect r, Rect uv, TextureId texture, bool clipped) {
    // Taken before the vertices are added, so the indices point at this quad: the second quad
    // starts at 4 and gets 4, 5, 6, 4, 6, 7.
    auto first = static_cast<uint32_t>(list.vertices.size());
    Color32 color{240, 230, 200, 255};
    list.vertices.push_back({{r.x, r.y}, {uv.x, uv.y}, color});
    list.vertices.push_back({{r.x + r.width, r.y}, {uv.x + uv.width, uv.y}, color});
    list.vertices.push_back({{r.x + r.width, r.y + r.height}, {uv.x + uv.width, uv.y + uv.height}, color});
    list.vertices.push_back({{r.x, r.y + r.height}, {uv.x, uv.y + uv.height}, color});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) list.indices.push_back(first + i);
    list.commands.push_back(
        {texture, static_cast<uint32_t>(list.indices.size() - 6), 6, clipped, {0, 300, 1080, 1200}});
}

// A busy screen: 40 panels and 600 glyphs from one atlas, half of them inside a scrolling clip.
DrawList BusyScreen(TextureId atlas) {
    DrawList list;
    for (int i = 0; i < 40; ++i) AddQuad(list, {40.0f, 40.0f + i * 46.0f, 1000, 40}, {0, 0, 1, 1}, 0, i % 2 == 0);
    for (int i = 0; i < 600; ++i) {
        Rect glyph{60.0f + (i % 30) * 32.0f, 60.0f + (i / 30) * 90.0f, 28, 48};
        // The atlas is treated as 16 x 16 cells: glyph 17 uses column 1, row 1, and glyph 256
        // starts again at the first cell.
        Rect uv{(i % 16) / 16.0f, ((i / 16) % 16) / 16.0f, 1 / 16.0f, 1 / 16.0f};
        AddQuad(list, glyph, uv, atlas, i % 2 == 1);
    }
    return list;
}

// The cost of a headless screenshot frame: software rasterising into a 540 x 960 surface.
void BM_OffscreenRenderBusyScreen(benchmark::State& state) {
    TextureId atlas = TextureRegistry::Create(512, 512);
    DrawList list = BusyScreen(atlas);
    SdlFrontEnd frontEnd;
    frontEnd.Open(SdlFrontEnd::Mode::Offscreen);
    for (auto _ : state) frontEnd.Render(list, Color::FromHex(0x203040));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(list.commands.size()));
}
BENCHMARK(BM_OffscreenRenderBusyScreen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrin
