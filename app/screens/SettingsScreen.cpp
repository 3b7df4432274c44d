/*
 * Builds the full-screen settings page: a backdrop, a back button and title, a card with three
 * switches, and three link buttons below the card. The switches and links report to one SettingsUI
 * component on the screen's root, so that component is added before they are built. The wiring
 * step gives it the settings service and the privacy options callback, then connects the back
 * button and the home screen's settings button to the switcher.
 */
#include <string>

#include "app/GameServices.h"
#include "app/screens/Screens.h"
#include "app/ui/PopupKit.h"
#include "app/ui/ScreenBackdrop.h"
#include "app/ui/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/feedback/AlphaToggleButton.h"
#include "game/feedback/SettingsUI.h"
#include "game/services/AdMobService.h"
#include "game/ui/AniButton.h"
#include "game/ui/ScreenSwitcher.h"

namespace tavrin {
namespace {

constexpr float RowHeightUnits = 200;
constexpr float CardWidthUnits = 920;
constexpr Vec2 TrackSize{200, 104};
// In a track of 200 by 104, knobs centred at -48 and 48 keep a margin of 4 units to the ends as
// well as to the top and bottom.
constexpr Vec2 KnobSize{96, 96};

// The screen lies over home: its own sky hides what is under it and takes the taps meant for it.
void BuildBackdrop(GameObject& screen) {
    Image& sky = MakeSky(screen, "Backdrop");
    MakeGlow(sky.Owner(), "Glow", Look::IndigoLight.WithAlpha(0.6f), {1500, 1200}).Owner().rect.anchoredPosition = {0, 420};
}

// The offset x is measured from the centre of the track.
Image& BuildKnob(GameObject& track, const char* name, const char* icon, float x) {
    Image& knob = MakeIcon(track, name, icon, KnobSize);
    PlaceCentered(knob.Owner(), {0.5f, 0.5f}, {x, 0}, KnobSize);
    return knob;
}

// A track with the "off" knob on the left and the "on" knob on the right; the toggle shows one of them.
AlphaToggleButton& BuildToggle(GameObject& row, const char* name) {
    Image& track = MakePanel(row, name, Look::IndigoLight.WithAlpha(0.2f), TrackSize.y / 2);
    // Anchored to the row's right edge: the centre lies at -170, so the track takes up the stretch
    // from 270 to 70 units before that edge.
    PlaceCentered(track.Owner(), {1, 0.5f}, {-70 - TrackSize.x / 2, 0}, TrackSize);
    auto& button = track.Owner().AddComponent<Button>();
    // The button belongs to the track and not to a knob, so a tap on either half counts.
    button.targetGraphic = &track;
    track.Owner().AddComponent<AniButton>();
    Image& off = BuildKnob(track.Owner(), "Off", "ToggleOff", -48);
    Image& on = BuildKnob(track.Owner(), "On", "ToggleOn", 48);
    auto& toggle = track.Owner().AddComponent<AlphaToggleButton>();
    toggle.SetButton(&button);
    // The off image goes first and the on image second; swapped, the switch would show the
    // opposite state.
    toggle.SetRenderers(&off, &on);
    return toggle;
}

AlphaToggleButton& BuildSwitchRow(GameObject& card, int index, const char* icon, const char* key, const char* name) {
    GameObject& row = MakeObject(card, std::string(name) + "Row");
    // Rows hang below a margin of 40 units, so indexes 0, 1 and 2 have their centres at -140, -340
    // and -540.
    PlaceCentered(row, {0.5f, 1}, {0, -40 - RowHeightUnits * (static_cast<float>(index) + 0.5f)},
                  {CardWidthUnits, RowHeightUnits});
    PlaceCentered(MakeIcon(row, "Icon", icon, {112, 112}).Owner(), {0, 0.5f}, {110, 0}, {112, 112});
    Text& label = FitText(MakeLocalizedLabel(row, "Label", key, 60, Look::Indigo), 38);
    label.SetAlignment(TextAlignment::MiddleLeft);
    // The left inset clears the icon, which ends at 110 + 56 = 166, and the right inset of 320
    // clears the toggle, which begins 270 units from the right edge.
    PlaceStretched(label.Owner(), 200, 320, 0, 0);
    // The line lies on the row's top edge, so the first row goes without one and three rows get
    // two dividers.
    if (index > 0) {
        Image& line = MakePanel(row, "Divider", Look::LipCream.WithAlpha(0.6f), 2);
        PlaceCentered(line.Owner(), {0.5f, 1}, {0, 0}, {CardWidthUnits - 100, 4});
        line.raycastTarget = false;
    }
    return BuildToggle(row, name);
}

Button& BuildLink(GameObject& screen, const char* name, const char* key, const char* icon, float y) {
    Button& b = MakeLocalizedButton(screen, name, key, Look::Cream, Look::Indigo, {CardWidthUnits, 160}, 58);
    PlaceCentered(b.Owner(), {0.5f, 1}, {0, y}, {CardWidthUnits, 160});
    b.Owner().GetComponent<Image>()->SetShadow(Look::Lip(Look::LipCream, 10));
    // Relies on MakeLocalizedButton giving its text child the name Label. The caption moves to the
    // right of the icon, which ends 150 units in.
    PlaceStretched(*b.Owner().FindChild("Label"), 190, 60, 4, 4);
    b.Owner().FindChild("Label")->GetComponent<Text>()->SetAlignment(TextAlignment::MiddleLeft);
    PlaceCentered(MakeIcon(b.Owner(), "Icon", icon, {100, 100}).Owner(), {0, 0.5f}, {100, 0}, {100, 100});
    return b;
}

void BuildSwitches(GameObject& screen, SettingsUI& ui) {
    Image& card = MakePanel(screen, "Switches", Look::Cream, 56, true);
    // The card is 3 * 200 + 80 = 680 high and starts 320 below the top of the screen, so its
    // centre is at -660 and its bottom at -1000. The first link begins at -1050; a fourth row
    // would need the links moved down.
    PlaceCentered(card.Owner(), {0.5f, 1}, {0, -320 - (RowHeightUnits * 3 + 80) / 2},
                  {CardWidthUnits, RowHeightUnits * 3 + 80});
    AlphaToggleButton& music = BuildSwitchRow(card.Owner(), 0, "Music", "settings_music", "MusicToggle");
    AlphaToggleButton& sound = BuildSwitchRow(card.Owner(), 1, "Sound", "settings_sound", "SoundToggle");
    AlphaToggleButton& vibration =
        BuildSwitchRow(card.Owner(), 2, "Vibration", "settings_vibration", "VibrationToggle");
    // The argument order ties each switch to its setting, whereas the index passed to
    // BuildSwitchRow only sets its place on the card.
    ui.SetToggles(&music, &sound, &vibration);
}

// The links are 160 high and 190 apart, which leaves 30 units between them. Their handlers hold a
// reference to the component, which sits on the same screen as the buttons.
void BuildLinks(GameObject& screen, SettingsUI& ui) {
    Button& support = BuildLink(screen, "SupportLinkButton", "settings_support", "Support", -1130);
    Button& privacy = BuildLink(screen, "PrivacyLinkButton", "settings_privacy", "Privacy", -1320);
    Button& options = BuildLink(screen, "PrivacyOptionsButton", "settings_privacy_options", "Settings", -1510);
    support.onClick.Subscribe([&ui] { ui.ClickOpenSupport(); });
    privacy.onClick.Subscribe([&ui] { ui.ClickOpenPrivacyPolicy(); });
    options.onClick.Subscribe([&ui] { ui.ClickOpenPrivacyOptions(); });
}

}  // namespace

BuiltScreen BuildSettingsScreen(ScreenContext& c) {
    SettingsScreenParts& parts = c.screens.settings;
    GameObject& screen = MakeObject(c.parent, c.name);
    PlaceStretched(screen);
    parts.root = &screen;
    // Built first, so that everything added later is drawn over it.
    BuildBackdrop(screen);
    parts.back = &MakeBackButton(screen, "SettingsBackButton");
    MakeScreenTitle(screen, "settings_title", {0, -100}, {640, 130}, 60);
    parts.ui = &screen.AddComponent<SettingsUI>();
    parts.ui->links = SettingsLinks::Load();
    BuildSwitches(screen, *parts.ui);
    BuildLinks(screen, *parts.ui);
    // Stays hidden until the switcher shows it.
    screen.SetActive(false);
    return {&screen, parts.back};
}

void WireSettingsScreen(ScreenContext& c) {
    SettingsScreenParts& parts = c.screens.settings;
    parts.ui->SetSettingsService(c.services.settings);
    // The consent service switches analytics to the new answer; nothing else here needs it.
    parts.ui->openPrivacyOptions = [] {
        // The service is looked up at the time of the tap and not captured, so it may be created
        // after this wiring. If there is none, the tap does nothing.
        if (AdMobService::I) AdMobService::I->ShowPrivacyOptionsForm(nullptr);
    };
    // Depends on the table listing this screen as Switched, the kind that is given a switcher.
    ScreenSwitcher* switcher = c.find(c.name)->switcher;
    parts.back->onClick.Subscribe([switcher] { switcher->HideScreen(); });
    c.screens.home.settings->onClick.Subscribe([switcher] { switcher->ShowScreen(); });
}

}  // namespace tavrin
