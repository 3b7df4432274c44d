/*
 * Stands in for a real full-screen advert: it shows a countdown, then a closing text, and reports
 * the outcome to the simulated ad network. WireTestAdvert registers the panel as the network's
 * presenter. Present starts the countdown, Update runs it down, EndCountdown reports an earned
 * reward for the rewarded format, and Close reports the end of the advert.
 */
#include <cmath>
#include <string>

#include "app/screens/AdPanels.h"
#include "app/screens/Screens.h"
#include "app/ui/PopupKit.h"
#include "app/ui/UiKit.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizationService.h"
#include "game/ui/AniButton.h"

namespace tavrin {
namespace {
std::string Localized(std::string_view key, std::initializer_list<std::string> args = {}) {
    // With no localization service running, the key itself is shown behind a "#" and the arguments
    // are dropped.
    return LocalizationService::I ? LocalizationService::I->Get(key, args) : "#" + std::string(key);
}
}  // namespace

void TestAdvertPanel::Present(AdFormat format, double countdownSeconds) {
    _format = format;
    _remainingSeconds = countdownSeconds;
    _counting = true;
    // No countdown from zero up shows -1, so the first ShowCountdown writes its text even if the
    // last advert stopped at the same second.
    _shownSeconds = -1;
    Owner().SetActive(true);
    ShowCountdown();
}

// Hides the panel without reporting anything to the network; Close is the path that reports.
void TestAdvertPanel::Dismiss() {
    _counting = false;
    Owner().SetActive(false);
}

bool TestAdvertPanel::Showing() const { return Owner().ActiveSelf(); }

void TestAdvertPanel::Update() {
    if (!_counting) return;
    // Unscaled time keeps the countdown running when the game's time scale is zero.
    _remainingSeconds -= GetTime().unscaledDeltaTime;
    if (_remainingSeconds <= 0) EndCountdown();
    else ShowCountdown();
}

void TestAdvertPanel::ShowCountdown() {
    // Rounding up shows 4.2 seconds as 5 and 0.1 as 1. The text is rebuilt only when the whole
    // second changes, not each frame.
    const int seconds = static_cast<int>(std::ceil(_remainingSeconds));
    if (seconds == _shownSeconds || !countdownText) return;
    _shownSeconds = seconds;
    countdownText->SetText(Localized("test_advert_countdown", {std::to_string(seconds)}));
}

void TestAdvertPanel::EndCountdown() {
    // Besides Update, script commands call this too. The flag lets the reward be reported only
    // once per presentation.
    if (!_counting) return;
    _counting = false;
    if (countdownText)
        countdownText->SetText(Localized(_format == AdFormat::Rewarded ? "test_advert_rewarded" : "test_advert_done"));
    if (network && _format == AdFormat::Rewarded) network->ReportRewardEarned();
}

void TestAdvertPanel::Close() {
    if (!Showing()) return;
    // Closing during the countdown drops the reward, since only EndCountdown reports it. The panel
    // is hidden before the network hears of it, so hiding cannot undo an advert presented in
    // response.
    _counting = false;
    Owner().SetActive(false);
    if (network) network->ReportClosed();
}

BuiltScreen BuildTestAdvert(ScreenContext& c) {
    GameObject& root = MakeObject(c.parent, c.name);
    PlaceStretched(root);
    Image& backdrop = MakePanel(root, "Backdrop", Look::White, 0);
    PlaceStretched(backdrop.Owner());
    AddVerticalGradient(backdrop, Look::Orange, Look::Plum);
    Image& glow = MakeGlow(root, "Glow", Look::Gold.WithAlpha(0.7f), {900, 900});
    PlaceCentered(glow.Owner(), {0.5f, 0.5f}, {0, 220}, {900, 900});
    Image& icon = MakeIcon(root, "Icon", "Play", {300, 300});
    PlaceCentered(icon.Owner(), {0.5f, 0.5f}, {0, 220}, {300, 300});
    Text& title = FitText(MakeLocalizedLabel(root, "Title", "test_advert_title", 110, Look::Cream), 60);
    PlaceCentered(title.Owner(), {0.5f, 0.5f}, {0, -120}, {900, 160});
    Image& pill = MakePanel(root, "CountdownPill", Look::Pill, 50);
    PlaceCentered(pill.Owner(), {0.5f, 0.5f}, {0, -300}, {760, 120});
    Text& countdown = FitText(MakeLabel(pill.Owner(), "Countdown", "", 60, Look::Cream), 36);
    PlaceStretched(countdown.Owner(), 30, 30, 0, 0);
    Button& close = MakeButton(root, "TestAdvertCloseButton", "", Look::Cream, Look::Indigo, {130, 130});
    PlaceCentered(close.Owner(), {1, 1}, {-110, -110}, {130, 130});
    close.Owner().AddComponent<AniButton>();
    MakeIcon(close.Owner(), "Icon", "Close", {80, 80});
    auto& panel = root.AddComponent<TestAdvertPanel>();
    panel.countdownText = &countdown;
    close.onClick.Subscribe([&panel] { panel.Close(); });
    root.SetActive(false);
    return {.root = &root, .backButton = &close};
}

void WireTestAdvert(ScreenContext& c) {
    auto* network = EngineContext::Current().Find<SimulatedAdNetwork>();
    const BuiltScreen* built = c.find(c.name);
    // Without a simulated network the panel stays unconnected and hidden.
    if (!network || !built || !built->root) return;
    auto* panel = built->root->GetComponent<TestAdvertPanel>();
    panel->network = network;
    network->SetPresenter(panel);
}

}  // namespace tavrin
