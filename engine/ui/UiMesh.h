#pragma once
#include <cstdint>
#include <vector>

#include "engine/ui/DrawList.h"

namespace tavrin {

// Triangles of one graphic in its pivot-local space (y up). Cleared and refilled without freeing memory.
struct UiMesh {
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    bool Empty() const { return indices.empty(); }
    uint32_t AddVertex(Vec2 position, Vec2 uv, Color32 color) {
        vertices.push_back({position, uv, color});
        return static_cast<uint32_t>(vertices.size() - 1);
    }
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    }
    // Corners bottom-left, top-left, top-right, bottom-right.
    void AddQuad(const Rect& r, const Rect& uv, Color32 color) {
        const uint32_t i = AddVertex({r.x, r.y}, {uv.x, uv.y}, color);
        AddVertex({r.x, r.YMax()}, {uv.x, uv.YMax()}, color);
        AddVertex({r.XMax(), r.YMax()}, {uv.XMax(), uv.YMax()}, color);
        AddVertex({r.XMax(), r.y}, {uv.XMax(), uv.y}, color);
        AddTriangle(i, i + 1, i + 2);
        AddTriangle(i, i + 2, i + 3);
    }
};

}  // namespace tavrin
