#pragma once
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace tavrin::test {

// A 600 x 800 masked viewport centred on the canvas, scrolling a top-anchored content of full width.
class ScrollFixture : public UiFixture {
protected:
    static constexpr float ViewHeight = 800;
    static constexpr float ViewTop = ViewHeight / 2;  // offset of the view's top edge from the canvas centre

    explicit ScrollFixture(float contentHeight = 2000) {
        view.AddComponent<RectMask>();
        content.rect.anchorMin = {0, 1};
        content.rect.anchorMax = {1, 1};
        content.rect.pivot = {0.5f, 1};
        content.rect.sizeDelta = {0, contentHeight};
        scroll.content = &content;
        Frame();
    }

    // Presses at `from`, moves by `step` once a frame, and releases unless told not to.
    Vec2 Drag(Vec2 from, Vec2 step, int frames, bool release = true) {
        Press(from);
        Frame();
        Vec2 at = from;
        for (int i = 0; i < frames; ++i) {
            at = at + step;
            input.PointerMove(Screen(at));
            Frame();
        }
        if (release) {
            Release(at);
            Frame();
        }
        return at;
    }
    float ContentY() const { return content.rect.anchoredPosition.y; }
    // Steps until the content rests (or a minute passes); the frames it took.
    int FramesUntilStill() {
        for (int frames = 1; frames <= 3600; ++frames) {
            const float before = ContentY();
            Frame();
            if (ContentY() == before && scroll.velocity == Vec2{}) return frames;
        }
        return -1;
    }

    GameObject& view = ImageBox(root, "View", {0, 0}, {600, ViewHeight}).Owner();
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    GameObject& content = view.CreateChild("Content");
};

}  // namespace tavrin::test
