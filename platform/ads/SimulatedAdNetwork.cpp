/*
 * Plays an advertising network on the desktop. Main-thread calls decide the outcome at once and
 * schedule the answer on the worker, which runs it when its delay has passed. A shown advert goes
 * through Present to the presenter and stays in _showing until it is closed or fails; the
 * presenter's reports are matched against it.
 */
#include "platform/ads/SimulatedAdNetwork.h"

#include <utility>

namespace tavrin {

// One test advert. Its state belongs to the main thread; answers copy their handlers onto the worker.
class SimulatedAd final : public FullScreenAd, public std::enable_shared_from_this<SimulatedAd> {
public:
    SimulatedAd(SimulatedAdNetwork& network, AdFormat format) : format(format), _network(network) {}

    bool CanShow() const override { return !_shown && !_destroyed; }
    void SetFullScreenHandlers(Action onClosed, FailAction onFailed) override {
        this->onClosed = std::move(onClosed);
        this->onFailed = std::move(onFailed);
    }
    void Show(Action onRewardEarned) override {
        // Reached by an advert already shown or destroyed. shared_from_this needs the advert to be
        // owned by a shared_ptr, as Load creates it.
        if (!CanShow()) return _network.FailShown(shared_from_this());
        _shown = true;
        onReward = std::move(onRewardEarned);
        _network.Present(shared_from_this());
    }
    void Destroy() override { _destroyed = true; }

    const AdFormat format;
    Action onClosed;
    FailAction onFailed;
    Action onReward;

private:
    SimulatedAdNetwork& _network;
    bool _shown = false;
    bool _destroyed = false;
};

SimulatedAdNetwork::SimulatedAdNetwork(SimulatedAdSettings settings, bool manualClock)
    : _settings(settings), _manualClock(manualClock), _random(settings.seed) {}

SimulatedAdNetwork::~SimulatedAdNetwork() { Shutdown(); }

void SimulatedAdNetwork::Initialize(InitCallback done) {
    // With initFailures at 2, attempts 1 and 2 complete without a status and attempt 3 has one.
    const bool hasStatus = ++_initAttempts > _settings.initFailures;
    _worker.Schedule(_settings.initSeconds, [done = std::move(done), hasStatus] {
        if (done) done(hasStatus);
    });
}

void SimulatedAdNetwork::Load(AdFormat format, std::string_view, LoadCallback done) {
    // Drawn here rather than in the job, so the random source stays on the calling thread and
    // draws follow the order of requests.
    std::shared_ptr<SimulatedAd> ad = DrawFill() ? std::make_shared<SimulatedAd>(*this, format) : nullptr;
    _worker.Schedule(_settings.loadSeconds, [done = std::move(done), ad = std::move(ad)]() mutable {
        if (!done) return;
        if (ad) done(std::move(ad), std::nullopt);
        else done(nullptr, std::string("No fill."));
    });
}

bool SimulatedAdNetwork::DrawFill() {
    if (_fill != Fill::Seeded) return _fill == Fill::Always;
    // A fill rate of 0.25 fills the draws below 0.25, about one load in four.
    return std::uniform_real_distribution<double>(0, 1)(_random) < _settings.fillRate;
}

void SimulatedAdNetwork::Present(const std::shared_ptr<SimulatedAd>& ad) {
    // One advert at a time: a second is refused while the first stays up. Any refusal also uses up
    // a pending forced failure.
    if (_failNext || !_presenter || _showing) {
        _failNext = false;
        return FailShown(ad);
    }
    _showing = ad;
    _rewardSent = false;
    _presenter->Present(ad->format, _settings.advertSeconds);
}

void SimulatedAdNetwork::FailShown(const std::shared_ptr<SimulatedAd>& ad) {
    // Copies the handler, so the job does not depend on the advert still existing.
    _worker.Schedule(0, [failed = ad->onFailed] {
        if (failed) failed("The test advert could not be presented.");
    });
}

void SimulatedAdNetwork::FailPresentation() {
    if (!_showing) {
        _failNext = true;
        return;
    }
    if (_presenter) _presenter->Dismiss();
    // Empties _showing, so a late reward or close report for this advert is ignored.
    FailShown(std::exchange(_showing, nullptr));
}

void SimulatedAdNetwork::ReportRewardEarned() {
    // Interstitials earn nothing, and a repeated report in one showing is dropped.
    if (!_showing || _showing->format != AdFormat::Rewarded || _rewardSent) return;
    _rewardSent = true;
    _worker.Schedule(0, [reward = _showing->onReward] {
        if (reward) reward();
    });
}

void SimulatedAdNetwork::ReportClosed() {
    if (!_showing) return;
    _worker.Schedule(0, [closed = _showing->onClosed] {
        if (closed) closed();
    });
    // A reward must be reported before the close, since afterwards there is no advert to credit.
    _showing.reset();
}

void SimulatedAdNetwork::Tick(const Time& time) {
    _worker.AdvanceTo(_manualClock ? time.time : time.realtimeSinceStartup, _manualClock);
}

}  // namespace tavrin
