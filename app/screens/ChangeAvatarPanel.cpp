/*
 * Builds and wires the popup where the player steps through avatars and keeps or drops the choice.
 * The builder lays out the picture, two arrows and two buttons and stores pointers to them in
 * c.screens, where the wiring step finds them, so building must come first. ChangeAvatarUI holds
 * the choice between clicks: confirm keeps it, while cancel and the profile screen's opening
 * button both go through CancelChange.
 */
#include "app/GameServices.h"
#include "app/screens/Screens.h"
#include "app/ui/PopupKit.h"
#include "app/ui/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/ChangeAvatarUI.h"
#include "game/ui/AniButton.h"
#include "game/ui/Popup.h"

namespace tavrin {
namespace {

// A round arrow beside the picture; the next one is the back arrow turned round.
Button& BuildArrow(GameObject& panel, const char* name, float x, bool pointsRight) {
    Button& arrow = MakeButton(panel, name, "", Look::Sand, Look::Indigo, {130, 130});
    PlaceCentered(arrow.Owner(), {0.5f, 1}, {x, -420}, {130, 130});
    arrow.Owner().AddComponent<AniButton>();
    Image& icon = MakeIcon(arrow.Owner(), "Icon", "Back", {88, 88});
    // Only the icon child is mirrored, by a negative x scale; the button's own transform is left
    // alone.
    if (pointsRight) icon.Owner().transform.localScale = {-1, 1, 1};
    return arrow;
}

}  // namespace

BuiltScreen BuildChangeAvatarPanel(ScreenContext& c) {
    ChangeAvatarParts& parts = c.screens.progression.changeAvatar;
    // Assigns just the PopupParts base of the larger struct. It has to come first, because panel,
    // back and root are dereferenced below.
    static_cast<PopupParts&>(parts) = MakePopup(c.parent, c.name, "avatar_title", {880, 860});
    GameObject& panel = *parts.panel;
    // The glow hangs under parts.back, the ring and arrows under the panel. All of them repeat the
    // offset of -420 from the top, so moving the picture means changing each one.
    Image& glow = MakeGlow(*parts.back, "Glow", Look::Gold.WithAlpha(0.45f), {560, 560});
    PlaceCentered(glow.Owner(), {0.5f, 1}, {0, -420}, {560, 560});
    Image& ring = MakePanel(panel, "AvatarRing", Look::Gold, 180);
    PlaceCentered(ring.Owner(), {0.5f, 1}, {0, -420}, {360, 360});
    ring.raycastTarget = false;
    Image& avatar = MakeIcon(ring.Owner(), "ChangeAvatarImage", "Profile", {336, 336});
    parts.ui = &parts.root->AddComponent<ChangeAvatarUI>();
    parts.ui->avatarImage = &avatar;
    parts.ui->prevButton = &BuildArrow(panel, "AvatarPrevButton", -330, false);
    parts.ui->nextButton = &BuildArrow(panel, "AvatarNextButton", 330, true);
    parts.cancel = &MakeLocalizedButton(panel, "AvatarCancelButton", "avatar_cancel", Look::Sand, Look::Indigo,
                                        {350, 140}, 60);
    PlaceCentered(parts.cancel->Owner(), {0.5f, 0}, {-195, 110}, {350, 140});
    parts.confirm = &MakeLocalizedButton(panel, "AvatarConfirmButton", "avatar_confirm", Look::Orange, Look::White,
                                         {350, 140}, 60);
    PlaceCentered(parts.confirm->Owner(), {0.5f, 0}, {195, 110}, {350, 140});
    // Back leaves the saved avatar as it was.
    return {parts.root, parts.cancel};
}

void WireChangeAvatarPanel(ScreenContext& c) {
    ChangeAvatarParts& parts = c.screens.progression.changeAvatar;
    parts.ui->SetPlayerStatsService(c.services.playerStats);
    // parts refers into c.screens and is captured by reference, so that storage must outlive the
    // button.
    parts.confirm->onClick.Subscribe([&parts] {
        parts.ui->ConfirmChange();
        parts.popup->Close();
    });
    parts.cancel->onClick.Subscribe([&parts] {
        parts.ui->CancelChange();
        parts.popup->Close();
    });
    // Opening shows the saved avatar, whatever was stepped to and left last time.
    c.screens.progression.profile.changeAvatar->onClick.Subscribe([ui = parts.ui] { ui->CancelChange(); });
}

}  // namespace tavrin
