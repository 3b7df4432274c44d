#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

namespace tavrin {

class Image;

// One key of the on-screen keyboard. Every key raises the same static event with its letter; the play
// screen reads '0' (clear), '1' (delete) and '2' (submit) as commands and types every other letter.
class KeyButton final : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler {
public:
    static inline Event<char16_t> onKeyPressed;

    Image* bgImage = nullptr;
    char16_t letter = u'A';

    void SetPressedColor(const Color& color) { _pressedColor = color; }

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;

private:
    Color _pressedColor{0.7411765f, 0.6627451f, 0.6627451f, 1};  // 189, 169, 169
};

}  // namespace tavrin
