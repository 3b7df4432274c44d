#pragma once
#include "engine/ui/Graphic.h"
#include "engine/ui/ShapeMesh.h"
#include "engine/ui/Sprite.h"

namespace tavrin {

// Soft drop shadow under a sprite-less image.
struct ImageShadow {
    bool enabled = false;
    Color color{0, 0, 0, 0.25f};
    Vec2 offset{0, -8};
    float softness = 16;
};

// A sprite, or a plain (optionally rounded) rectangle of the graphic's colour. A sprite with slice borders
// is drawn nine-sliced so that rounded panels keep their corners at any size.
class Image : public Graphic {
public:
    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite);
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve);
    void SetSliceBorders(SliceBorders borders, float unitsPerPixel = 1);
    const SliceBorders& GetSliceBorders() const { return _borders; }
    float CornerRadius() const { return _cornerRadius; }
    void SetCornerRadius(float radiusUnits, int segmentsPerCorner = 8);
    void SetShadow(const ImageShadow& shadow);
    const ImageShadow& GetShadow() const { return _shadow; }

    TextureId Texture() const override { return SpriteDrawable(_sprite) ? _sprite->texture : 0; }

protected:
    void PopulateMesh(UiMesh& mesh, const Rect& localRect) override;

private:
    void PopulateSpriteMesh(UiMesh& mesh, const Rect& localRect, Color32 color) const;
    void PopulateShapeMesh(UiMesh& mesh, const Rect& localRect, Color32 color) const;

    const Sprite* _sprite = nullptr;
    bool _preserveAspect = false;
    SliceBorders _borders;
    float _unitsPerPixel = 1;
    float _cornerRadius = 0;
    int _cornerSegments = 8;
    ImageShadow _shadow;
};

}  // namespace tavrin
