#pragma once
#include <functional>

#include "engine/core/Event.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiMesh.h"

namespace tavrin {

// Something the canvas draws: a cached mesh in pivot-local space, rebuilt only when marked dirty or when
// the rectangle's size changes. One graphic per object; the canvas uses the first one it finds.
class Graphic : public UiBehaviour {
public:
    Role UiRole() const final { return Role::Graphic; }

    bool raycastTarget = true;

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color);

    // Renderer-level multipliers applied at draw time without rebuilding the mesh: a tint (buttons) and an
    // alpha (alpha-controlled icons, cross-fades).
    const Color& GetTint() const { return _tint; }
    void SetTint(const Color& tint) { _tint = tint; }
    float GetRendererAlpha() const;
    void SetRendererAlpha(float alpha);
    // Fades the renderer alpha from its current value; game time unless ignoreTimeScale.
    void CrossFadeAlpha(float alpha, double durationSeconds, bool ignoreTimeScale);

    void SetVerticesDirty();
    void SetMaterialDirty();
    ConnectionId RegisterDirtyVerticesCallback(std::function<void()> callback);
    void UnregisterDirtyVerticesCallback(ConnectionId id) { _verticesDirty.Unsubscribe(id); }
    ConnectionId RegisterDirtyMaterialCallback(std::function<void()> callback);
    void UnregisterDirtyMaterialCallback(ConnectionId id) { _materialDirty.Unsubscribe(id); }

    virtual TextureId Texture() const { return 0; }
    // Multiplier for mesh uvs at draw time (the glyph atlas keeps pixel uvs so it can grow).
    virtual Vec2 UvScale() const { return {1, 1}; }

    // The mesh for a pivot-local rectangle; the canvas calls this while building its draw list.
    const UiMesh& MeshFor(const Rect& localRect);
    // The pivot-local rectangle from the current layout of the object and its ancestors.
    Rect CurrentLocalRect() const;

protected:
    virtual void PopulateMesh(UiMesh& mesh, const Rect& localRect) = 0;
    // A graphic whose mesh went stale for reasons of its own (glyph atlas reset).
    virtual bool MeshOutdated() const { return false; }
    UiMesh& MutableMesh() { return _mesh; }
    // Rebuild on the next MeshFor without raising the dirty callbacks.
    void MarkMeshDirty() { _meshDirty = true; }

private:
    double FadeNow() const;

    Color _color{1, 1, 1, 1};
    Color _tint{1, 1, 1, 1};
    float _rendererAlpha = 1;
    struct Fade {
        bool active = false;
        bool realtime = false;
        float from = 1, to = 1;
        double startSeconds = 0, durationSeconds = 0;
    } _fade;
    UiMesh _mesh;
    Rect _meshRect;
    bool _hasMeshRect = false;
    bool _meshDirty = true;
    Event<> _verticesDirty;
    Event<> _materialDirty;
};

}  // namespace tavrin
