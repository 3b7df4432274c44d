/*
 * A picker that keeps its pending index apart from the saved avatar id, which the service holds.
 */
#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace tavrin {

class Button;
class Image;
class PlayerStatsService;

// Steps through the avatar pictures (wrapping at both ends); only Confirm stores the choice.
class ChangeAvatarUI final : public Component {
public:
    // These three may stay null; each is checked before use.
    Image* avatarImage = nullptr;
    Button* nextButton = nullptr;
    Button* prevButton = nullptr;

    // Set it before Start, which reads the saved id; without a service the index starts at 0 and
    // stepping does nothing.
    void SetPlayerStatsService(PlayerStatsService* service) { _playerStatsService = service; }
    int32_t CurrentAvatarIndex() const { return _currentAvatarIndex; }

    void Next();
    void Previous();
    void ConfirmChange();
    void CancelChange();

protected:
    void Start() override;

private:
    void Step(int64_t delta);
    void Show();
    int32_t SavedAvatarId() const;

    PlayerStatsService* _playerStatsService = nullptr;
    // A saved id past the last picture is kept here until the first step wraps it.
    int32_t _currentAvatarIndex = 0;
    ScopedConnection<> _nextClicked;
    ScopedConnection<> _prevClicked;
};

}  // namespace tavrin
