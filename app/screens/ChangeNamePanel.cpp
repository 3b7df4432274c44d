/*
 * Builds and wires the popup for typing a new player name. The builder puts the input field, close
 * button and confirm button on the panel and records them in c.screens for the wiring step, which
 * must run later. Saving has one path, the subscriber of the confirm button's onClick: a click
 * reaches it directly, and NameEntryKeys raises the same event for Enter while the popup is
 * enabled.
 */
#include "app/GameServices.h"
#include "app/screens/Screens.h"
#include "app/ui/PopupKit.h"
#include "app/ui/UiKit.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"
#include "game/progression/ChangeUsernameUI.h"
#include "game/progression/PlayerName.h"
#include "game/ui/AniButton.h"
#include "game/ui/Popup.h"

namespace tavrin {
namespace {

// The field takes the keyboard as soon as the panel opens, and Enter there saves like the button.
class NameEntryKeys final : public Component {
public:
    // The builder sets these three pointers after AddComponent, so the code that uses them tests
    // for null. If OnEnable runs while canvas is null, no keys are heard until the next enable.
    InputField* field = nullptr;
    Button* confirm = nullptr;
    UiCanvas* canvas = nullptr;

protected:
    void OnEnable() override {
        if (field) field->Focus();
        if (canvas) _keys = {canvas->onKeyboardInput, [this](const InputEvent& e) { OnKey(e); }};
    }
    // Dropping the connection here keeps Enter from saving a name while the panel is hidden;
    // OnEnable makes a new one each time.
    void OnDisable() override { _keys.Reset(); }

private:
    void OnKey(const InputEvent& e) {
        // Invoke runs the subscribers directly, so the interactable state has to be tested here;
        // otherwise Enter would work on a disabled button.
        if (e.type == InputEvent::Type::Key && e.key == KeyCode::Enter && confirm && confirm->IsInteractable())
            confirm->onClick.Invoke();
    }
    ScopedConnection<const InputEvent&> _keys;
};

InputField& BuildField(GameObject& panel) {
    Image& box = MakePanel(panel, "NameInputField", Look::White, 40);
    PlaceCentered(box.Owner(), {0.5f, 1}, {0, -290}, {740, 140});
    box.SetShadow(Look::Lip(Look::LipLight, 8));
    auto& field = box.Owner().AddComponent<InputField>();
    field.textComponent = &MakeLabel(box.Owner(), "Text", "", 64, Look::Indigo, TextAlignment::MiddleLeft);
    PlaceStretched(field.textComponent->Owner(), 44, 44, 0, 0);
    Text& hint = MakeLocalizedLabel(box.Owner(), "Placeholder", "name_placeholder", 58, Look::Indigo.WithAlpha(0.4f));
    hint.SetAlignment(TextAlignment::MiddleLeft);
    // The same insets as the typed text, so the hint sits exactly where the name will appear.
    PlaceStretched(hint.Owner(), 44, 44, 0, 0);
    field.placeholder = &hint.Owner();
    field.caretColor = Look::Orange;
    field.caretWidthUnits = 6;
    // Typing stops where the saved name would be cut, so what shows is what is kept.
    field.SetCharacterLimit(static_cast<int>(MaxPlayerNameUtf16Units));
    return field;
}

Button& BuildClose(GameObject& panel) {
    Button& close = MakeButton(panel, "NameCloseButton", "", Look::Sand, Look::Indigo, {100, 100});
    PlaceCentered(close.Owner(), {1, 1}, {-70, -70}, {100, 100});
    close.Owner().AddComponent<AniButton>();
    MakeIcon(close.Owner(), "Icon", "Close", {64, 64});
    return close;
}

}  // namespace

BuiltScreen BuildChangeNamePanel(ScreenContext& c) {
    ChangeNameParts& parts = c.screens.progression.changeName;
    static_cast<PopupParts&>(parts) = MakePopup(c.parent, c.name, "name_title", {880, 620});
    GameObject& panel = *parts.panel;
    parts.field = &BuildField(panel);
    parts.close = &BuildClose(panel);
    parts.confirm = &MakeLocalizedButton(panel, "NameConfirmButton", "name_confirm", Look::Orange, Look::White,
                                         {420, 140}, 64);
    PlaceCentered(parts.confirm->Owner(), {0.5f, 0}, {0, 110}, {420, 140});
    parts.ui = &parts.root->AddComponent<ChangeUsernameUI>();
    parts.ui->usernameInputField = parts.field;
    // Placed on the popup's root, so its enable and disable follow the whole panel being shown and
    // hidden.
    auto& keys = parts.root->AddComponent<NameEntryKeys>();
    keys.field = parts.field;
    keys.confirm = parts.confirm;
    keys.canvas = &c.canvas;
    return {parts.root, parts.close};
}

void WireChangeNamePanel(ScreenContext& c) {
    ChangeNameParts& parts = c.screens.progression.changeName;
    parts.ui->SetPlayerStatsService(c.services.playerStats);
    parts.confirm->onClick.Subscribe([&parts] {
        parts.ui->ChangeUsername();
        parts.popup->Close();
    });
    // Closes without calling ChangeUsername. The builder also returns this button as the screen's
    // back target, so both ways out leave the name unsaved.
    parts.close->onClick.Subscribe([popup = parts.popup] { popup->Close(); });
}

}  // namespace tavrin
