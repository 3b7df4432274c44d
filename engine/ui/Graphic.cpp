#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/UiLayout.h"

namespace tavrin {
namespace {
void ApplyMeshModifiers(const GameObject& owner, UiMesh& mesh, const Rect& localRect) {
    for (const auto& c : owner.Components())
        if (auto* m = dynamic_cast<IMeshModifier*>(c.get()); m && c->IsActiveAndEnabled())
            m->ModifyMesh(mesh, localRect);
}
}  // namespace

void Graphic::SetColor(const Color& color) {
    if (_color == color) return;
    _color = color;
    SetVerticesDirty();
}

double Graphic::FadeNow() const {
    const Time& t = GetTime();
    return _fade.realtime ? t.realtimeSinceStartup : t.time;
}

float Graphic::GetRendererAlpha() const {
    if (!_fade.active) return _rendererAlpha;
    const double elapsed = FadeNow() - _fade.startSeconds;
    if (_fade.durationSeconds <= 0 || elapsed >= _fade.durationSeconds) return _fade.to;
    return Lerp(_fade.from, _fade.to, static_cast<float>(elapsed / _fade.durationSeconds));
}

void Graphic::SetRendererAlpha(float alpha) {
    _fade.active = false;
    _rendererAlpha = alpha;
}

void Graphic::CrossFadeAlpha(float alpha, double durationSeconds, bool ignoreTimeScale) {
    const float from = GetRendererAlpha();
    _rendererAlpha = alpha;  // where it rests once the fade is over
    _fade = {true, ignoreTimeScale, from, alpha, 0, durationSeconds};
    _fade.startSeconds = FadeNow();
}

void Graphic::SetVerticesDirty() {
    _meshDirty = true;
    _verticesDirty.Invoke();
}

void Graphic::SetMaterialDirty() { _materialDirty.Invoke(); }

ConnectionId Graphic::RegisterDirtyVerticesCallback(std::function<void()> callback) {
    return _verticesDirty.Subscribe(std::move(callback));
}

ConnectionId Graphic::RegisterDirtyMaterialCallback(std::function<void()> callback) {
    return _materialDirty.Subscribe(std::move(callback));
}

const UiMesh& Graphic::MeshFor(const Rect& localRect) {
    if (!_hasMeshRect || !(localRect == _meshRect)) {
        _hasMeshRect = true;
        _meshRect = localRect;
        SetVerticesDirty();
    }
    if (_meshDirty || MeshOutdated()) {
        _meshDirty = false;
        _mesh.Clear();
        PopulateMesh(_mesh, localRect);
        ApplyMeshModifiers(Owner(), _mesh, localRect);
    }
    return _mesh;
}

Rect Graphic::CurrentLocalRect() const {
    const GameObject& owner = Owner();
    return PivotLocalRect(WorldPlacement(owner).rect, owner.rect.pivot);
}

}  // namespace tavrin
