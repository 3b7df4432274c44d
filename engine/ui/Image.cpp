#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"

namespace tavrin {

void Image::SetSprite(const Sprite* sprite) {
    if (_sprite == sprite) return;
    _sprite = sprite;
    SetMaterialDirty();
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool preserve) {
    if (_preserveAspect == preserve) return;
    _preserveAspect = preserve;
    SetVerticesDirty();
}

void Image::SetSliceBorders(SliceBorders borders, float unitsPerPixel) {
    _borders = borders;
    _unitsPerPixel = unitsPerPixel;
    SetVerticesDirty();
}

void Image::SetCornerRadius(float radiusUnits, int segmentsPerCorner) {
    _cornerRadius = radiusUnits;
    _cornerSegments = segmentsPerCorner < 1 ? 1 : segmentsPerCorner;
    SetVerticesDirty();
}

void Image::SetShadow(const ImageShadow& shadow) {
    _shadow = shadow;
    SetVerticesDirty();
}

void Image::PopulateMesh(UiMesh& mesh, const Rect& localRect) {
    const Color32 color = Color32::From(GetColor());
    if (SpriteDrawable(_sprite)) PopulateSpriteMesh(mesh, localRect, color);
    else PopulateShapeMesh(mesh, localRect, color);
}

void Image::PopulateSpriteMesh(UiMesh& mesh, const Rect& r, Color32 color) const {
    if (_borders.Any()) {
        AddSlicedSprite(mesh, r, *_sprite, _borders, _unitsPerPixel, color);
        return;
    }
    const Rect quad = _preserveAspect ? FitAspect(r, _sprite->Aspect(), Owner().rect.pivot) : r;
    mesh.AddQuad(quad, QuadUv(*_sprite), color);
}

void Image::PopulateShapeMesh(UiMesh& mesh, const Rect& r, Color32 color) const {
    if (_shadow.enabled) {
        const Rect shadowRect{r.x + _shadow.offset.x, r.y + _shadow.offset.y, r.width, r.height};
        // A faded-out image takes its shadow with it.
        const Color shadowColor = _shadow.color.WithAlpha(_shadow.color.a * GetColor().a);
        AddSoftShadow(mesh, shadowRect, _cornerRadius, _shadow.softness, _cornerSegments, Color32::From(shadowColor));
    }
    if (_cornerRadius > 0) AddRoundedRect(mesh, r, _cornerRadius, _cornerSegments, color);
    else mesh.AddQuad(r, {0, 0, 1, 1}, color);
}

}  // namespace tavrin
