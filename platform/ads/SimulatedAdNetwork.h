#pragma once
#include <memory>
#include <random>

#include "engine/core/Scene.h"
#include "platform/ads/AdsSdk.h"
#include "platform/ads/SimulatedAdSettings.h"
#include "platform/ads/TimedJobWorker.h"

namespace tavrin {

class SimulatedAd;

// Draws the simulated network's test advert over everything. Called on the main thread; the presenter
// reports the countdown's end and the close through the network's Report calls.
class TestAdvertPresenter {
public:
    virtual ~TestAdvertPresenter() = default;
    virtual void Present(AdFormat format, double countdownSeconds) = 0;
    virtual void Dismiss() = 0;
};

// The desktop's advertising SDK: a network serving test adverts after the delays of its settings, with every
// answer (start, loads, reward, close, failure) delivered on its own worker thread. Its frame tick feeds the
// worker the scene's time: game time on the manual clock (where the tick also waits for the answers due,
// so runs repeat), real time in a window.
class SimulatedAdNetwork final : public AdsSdk, public FrameSystem {
public:
    enum class Fill { Seeded, Always, Never };

    SimulatedAdNetwork(SimulatedAdSettings settings, bool manualClock);
    ~SimulatedAdNetwork() override;

    void SetPresenter(TestAdvertPresenter* presenter) { _presenter = presenter; }
    void SetFill(Fill fill) { _fill = fill; }
    // The advert on screen fails to present; with none on screen, the next one shown does.
    void FailPresentation();
    bool AdvertShowing() const { return _showing != nullptr; }
    const SimulatedAdSettings& Settings() const { return _settings; }

    // From the presenter: the countdown ended, and the player closed the advert.
    void ReportRewardEarned();
    void ReportClosed();

    // Stops the worker; answers not yet delivered are dropped. Call before the scene goes.
    void Shutdown() { _worker.Stop(); }

    void SetIosAppPauseOnBackground(bool) override {}
    void SetMaxAdContentRating(std::string_view) override {}
    void Initialize(InitCallback done) override;
    void Load(AdFormat format, std::string_view unitId, LoadCallback done) override;
    void Tick(const Time& time) override;

private:
    friend class SimulatedAd;
    void Present(const std::shared_ptr<SimulatedAd>& ad);
    void FailShown(const std::shared_ptr<SimulatedAd>& ad);
    bool DrawFill();

    SimulatedAdSettings _settings;
    bool _manualClock;
    TestAdvertPresenter* _presenter = nullptr;
    Fill _fill = Fill::Seeded;
    std::mt19937 _random;
    int32_t _initAttempts = 0;
    bool _failNext = false;
    std::shared_ptr<SimulatedAd> _showing;
    bool _rewardSent = false;
    TimedJobWorker _worker;  // last: stopped before the rest goes
};

}  // namespace tavrin
