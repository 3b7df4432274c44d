/*
 * Drives the simulated ad network by hand. Time comes in through Tick, answers arrive on the
 * network's worker, and the test reports the reward and the closing that a presenter would
 * normally report. Because a tick on the manual clock waits for what is due, results can be
 * checked straight after it without sleeping.
 */
#include "platform/ads/SimulatedAdNetwork.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace tavrin {
namespace {

struct Presenter final : TestAdvertPresenter {
    void Present(AdFormat, double seconds) override { shownSeconds = seconds; }
    void Dismiss() override { dismissed = true; }
    double shownSeconds = 0;
    bool dismissed = false;
};

Time At(double seconds) {
    Time t;
    t.time = seconds;
    return t;
}

TEST(SimulatedAdNetwork, AnswersOnItsWorkerOnceTheFedTimeReachesTheDelay) {
    SimulatedAdSettings settings;
    settings.loadSeconds = 1;
    SimulatedAdNetwork network(settings, true);
    std::atomic<bool> answered = false;
    std::thread::id answerThread;
    network.Load(AdFormat::Rewarded, "unit", [&](std::shared_ptr<FullScreenAd> ad, std::optional<std::string>) {
        answerThread = std::this_thread::get_id();
        answered = ad != nullptr;
    });
    network.Tick(At(0.9));
    EXPECT_FALSE(answered);
    network.Tick(At(1.0));  // on the manual clock the tick waits for what is due
    EXPECT_TRUE(answered);
    EXPECT_NE(answerThread, std::this_thread::get_id());
}

TEST(SimulatedAdNetwork, TheSeededFillRepeatsAndTheAdvertRewardsOnceThenCloses) {
    // Each call builds a new network with the same default seed and records which of 20 loads were
    // filled at a rate of one half. Equal lists mean that the draws depend on the settings alone.
    auto draws = [] {
        SimulatedAdSettings settings;
        settings.fillRate = 0.5;
        settings.loadSeconds = 0;
        SimulatedAdNetwork network(settings, true);
        std::vector<bool> filled(20);
        for (size_t i = 0; i < filled.size(); ++i)
            network.Load(AdFormat::Rewarded, "unit", [&filled, i](auto ad, auto) { filled[i] = ad != nullptr; });
        network.Tick(At(0));
        return filled;
    };
    EXPECT_EQ(draws(), draws());

    SimulatedAdSettings settings;
    settings.loadSeconds = 0;
    SimulatedAdNetwork network(settings, true);
    Presenter presenter;
    network.SetPresenter(&presenter);
    std::shared_ptr<FullScreenAd> ad;
    network.Load(AdFormat::Rewarded, "unit", [&](auto loaded, auto) { ad = loaded; });
    network.Tick(At(0));
    ASSERT_TRUE(ad);
    std::atomic<int> rewards = 0, closes = 0;
    ad->SetFullScreenHandlers([&] { ++closes; }, nullptr);
    ad->Show([&] { ++rewards; });
    EXPECT_EQ(presenter.shownSeconds, settings.advertSeconds);
    // Reported twice on purpose: the second report must not pay out again.
    network.ReportRewardEarned();
    network.ReportRewardEarned();
    network.ReportClosed();
    // The counts are read after one more tick at the same time, which waits for whatever the
    // reports made due.
    network.Tick(At(0));
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(closes, 1);
    // An advert is good for one showing.
    EXPECT_FALSE(ad->CanShow());
}

}  // namespace
}  // namespace tavrin
