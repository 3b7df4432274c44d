#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "platform/ads/DesktopConsentSdk.h"
#include "platform/ads/SimulatedAdNetwork.h"

namespace tavrin {

class Text;

// The simulated network's test advert, drawn over everything: a countdown, then the reward, and a close
// button; closing before the countdown ends earns nothing.
class TestAdvertPanel final : public Component, public TestAdvertPresenter {
public:
    SimulatedAdNetwork* network = nullptr;
    Text* countdownText = nullptr;

    void Present(AdFormat format, double countdownSeconds) override;
    void Dismiss() override;
    // What the countdown's end does, at once.
    void EndCountdown();
    // The close button.
    void Close();
    bool Showing() const;

protected:
    void Update() override;

private:
    void ShowCountdown();

    AdFormat _format = AdFormat::Rewarded;
    double _remainingSeconds = 0;
    bool _counting = false;
    int _shownSeconds = -1;
};

// The consent form: a first-run panel, shown again as the privacy options form.
class ConsentPanelUI final : public Component, public ConsentFormPresenter {
public:
    void ShowConsentForm(std::function<void(bool accepted)> answer) override;
    // The buttons; false when the form is not open.
    bool Answer(bool accepted);
    bool Open() const;

private:
    std::function<void(bool)> _answer;
};

}  // namespace tavrin
