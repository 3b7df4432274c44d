/*
 * Lets the player browse avatars on a pending index that starts from the saved id. The buttons
 * move the index and redraw; ConfirmChange writes it to the service, and CancelChange returns to
 * the saved id.
 */
#include "game/progression/ChangeAvatarUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/SaveData.h"
#include "game/progression/PlayerStatsService.h"

namespace tavrin {

void ChangeAvatarUI::Start() {
    _currentAvatarIndex = SavedAvatarId();
    Show();
    if (nextButton) _nextClicked = ScopedConnection<>(nextButton->onClick, [this] { Next(); });
    if (prevButton) _prevClicked = ScopedConnection<>(prevButton->onClick, [this] { Previous(); });
}

void ChangeAvatarUI::Next() { Step(1); }

void ChangeAvatarUI::Previous() { Step(-1); }

// In 64 bits: a saved id near INT32_MAX must not overflow. No pictures, nothing to step through.
void ChangeAvatarUI::Step(int64_t delta) {
    const int64_t count = _playerStatsService ? _playerStatsService->GetAvatarOptionsCount() : 0;
    if (count <= 0) return;
    // Stepping back adds count - 1 instead of -1, so an index from 0 up never gives a negative
    // remainder: with 8 pictures, 0 becomes (0 + 7) % 8 = 7.
    const int64_t step = delta > 0 ? 1 : count - 1;
    _currentAvatarIndex = static_cast<int32_t>((static_cast<int64_t>(_currentAvatarIndex) + step) % count);
    Show();
}

void ChangeAvatarUI::ConfirmChange() {
    // An unchanged index is stored too, and listeners are told again.
    if (_playerStatsService) _playerStatsService->SetAvatarId(_currentAvatarIndex);
}

void ChangeAvatarUI::CancelChange() {
    _currentAvatarIndex = SavedAvatarId();
    Show();
}

void ChangeAvatarUI::Show() {
    if (avatarImage && _playerStatsService) avatarImage->SetSprite(_playerStatsService->GetAvatarSprite(_currentAvatarIndex));
}

int32_t ChangeAvatarUI::SavedAvatarId() const {
    return _playerStatsService ? _playerStatsService->GetPlayerStats().avatarId : 0;
}

}  // namespace tavrin
