#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/MeshModifier.h"

namespace tavrin {

class Graphic;

// Tints the mesh of the graphic on its object from Color1 to Color2 along a direction (Angle in degrees,
// counter-clockwise; 0 runs left to right, 90 bottom to top), multiplied into the vertex colours.
class UIGradient : public Component, public IMeshModifier {
public:
    const Color& Color1() const { return _color1; }
    void SetColor1(const Color& color);
    const Color& Color2() const { return _color2; }
    void SetColor2(const Color& color);
    float Angle() const { return _angle; }
    void SetAngle(float degrees);

    void ModifyMesh(UiMesh& mesh, const Rect& localRect) override;

protected:
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }

private:
    void Refresh();

    Color _color1{1, 1, 1, 1};
    Color _color2{0, 0, 0, 1};
    float _angle = 0;
};

}  // namespace tavrin
