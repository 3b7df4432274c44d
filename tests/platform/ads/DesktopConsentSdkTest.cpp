/*
 * Plays the user's part in the consent flow: Form stores the callback it is handed, and the test
 * calls it to answer. Three SDK objects share one folder in turn, so an answer seen by a later one
 * can only have come from disk.
 */
#include "platform/ads/DesktopConsentSdk.h"

#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"

namespace tavrin {
namespace {

struct Form final : ConsentFormPresenter {
    void ShowConsentForm(std::function<void(bool)> a) override { answer = std::move(a); }
    std::function<void(bool)> answer;
};

TEST(DesktopConsentSdk, TheAnswerIsKeptInTheDataFolderUntilReset) {
    test::TempDir dir;
    Form form;
    {
        DesktopConsentSdk consent(dir.Path());
        consent.SetPresenter(&form);
        consent.RequestConsentInfoUpdate(false, nullptr);
        bool done = false;
        consent.LoadAndShowConsentFormIfRequired([&](auto error) { done = !error; });
        ASSERT_TRUE(form.answer);
        form.answer(false);
        EXPECT_TRUE(done);
        EXPECT_FALSE(consent.CanRequestAds());
    }
    DesktopConsentSdk again(dir.Path());
    again.SetPresenter(&form);
    // Cleared so that a form shown by the second SDK would be noticed.
    form.answer = nullptr;
    again.RequestConsentInfoUpdate(false, nullptr);
    EXPECT_EQ(again.Answer(), std::optional<bool>(false));
    again.LoadAndShowConsentFormIfRequired(nullptr);
    EXPECT_FALSE(form.answer);  // answered before: no form
    again.Reset();
    DesktopConsentSdk reset(dir.Path());
    // A new object shows that Reset also removed the stored answer, not just the one in memory.
    reset.RequestConsentInfoUpdate(false, nullptr);
    EXPECT_EQ(reset.Answer(), std::nullopt);
}

}  // namespace
}  // namespace tavrin
