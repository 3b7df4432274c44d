#pragma once
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"
#include "tests/support/TestSupport.h"

namespace tavrin::test {

// A started scene with one canvas fed by a test input queue.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        Resources::SetRoot(AssetsDir());
        canvas.SetInput(&input);
        s.Frames(1);
    }

    // A child centred on its anchor point at an offset (canvas units, y up).
    GameObject& Box(GameObject& parent, const char* name, Vec2 position, Vec2 size) {
        GameObject& o = parent.CreateChild(name);
        o.rect.anchoredPosition = position;
        o.rect.sizeDelta = size;
        return o;
    }
    Image& ImageBox(GameObject& parent, const char* name, Vec2 position, Vec2 size, Color color = {1, 1, 1, 1}) {
        Image& image = Box(parent, name, position, size).AddComponent<Image>();
        image.SetColor(color);
        return image;
    }

    void Frame() {
        s.Frames(1);
        canvas.BuildDrawList();
    }
    // Screen point (input coordinates) of a canvas-centred offset.
    static Vec2 Screen(Vec2 offsetFromCentre) {
        return CanvasToScreen({CanvasWidthUnits / 2 + offsetFromCentre.x, CanvasHeightUnits / 2 + offsetFromCentre.y});
    }
    void Press(Vec2 offset) { input.PointerDown(Screen(offset)); }
    void Release(Vec2 offset) { input.PointerUp(Screen(offset)); }
    void Tap(Vec2 offset) {
        Press(offset);
        Release(offset);
        s.Frames(1);
    }

    ManualScene s;
    GameObject& root = s.scene.CreateObject("Canvas");
    UiCanvas& canvas = root.AddComponent<UiCanvas>();
    InputQueue input;
};

}  // namespace tavrin::test
