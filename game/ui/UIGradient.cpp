#include "game/ui/UIGradient.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/ui/UIGradientMatrix.h"

namespace tavrin {
namespace {
Color Multiply(Color32 c, const Color& k) {
    return {c.r / 255.0f * k.r, c.g / 255.0f * k.g, c.b / 255.0f * k.b, c.a / 255.0f * k.a};
}
}  // namespace

void UIGradient::SetColor1(const Color& color) {
    if (_color1 == color) return;
    _color1 = color;
    Refresh();
}

void UIGradient::SetColor2(const Color& color) {
    if (_color2 == color) return;
    _color2 = color;
    Refresh();
}

void UIGradient::SetAngle(float degrees) {
    if (_angle == degrees) return;
    _angle = degrees;
    Refresh();
}

// The graphic applies the effect on its next rebuild; before the object is set up there is nothing to redo.
void UIGradient::Refresh() {
    if (Graphic* graphic = Owner().GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

void UIGradient::ModifyMesh(UiMesh& mesh, const Rect& localRect) {
    const Affine2 toGradient = GradientSpaceMatrix(localRect, _angle);
    for (DrawVertex& v : mesh.vertices) {
        const float t = Clamp01(toGradient.Apply(v.position).x);
        v.color = Color32::From(Multiply(v.color, Lerp(_color1, _color2, t)));
    }
}

}  // namespace tavrin
