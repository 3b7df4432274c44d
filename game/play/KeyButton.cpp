#include "game/play/KeyButton.h"

#include "engine/ui/Image.h"
#include "game/feedback/Haptics.h"

namespace tavrin {

void KeyButton::OnPointerDown(const PointerEventData&) {
    if (bgImage) bgImage->SetColor(_pressedColor);
    Haptics::KeyboardTap();
}

// The toolkit sends the release to the pressed key even off it, so the colour always comes back.
void KeyButton::OnPointerUp(const PointerEventData&) {
    if (bgImage) bgImage->SetColor({1, 1, 1, 1});
}

void KeyButton::OnPointerClick(const PointerEventData&) {
    if (onKeyPressed.HasListeners()) onKeyPressed.Invoke(letter);
}

}  // namespace tavrin
