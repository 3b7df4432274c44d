#include <gtest/gtest.h>

#include <string>

#include "app/GameApp.h"
#include "app/GameServices.h"
#include "app/screens/ScreenTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/play/TavrinManager.h"
#include "game/ui/Popup.h"
#include "tests/support/TestSupport.h"

namespace tavrin {
namespace {

// The game's real scene on the shipped assets, headless, booted but not yet stepped.
class RealScene : public ::testing::Test {
protected:
    RealScene() : app(Options()) { app.Boot(); }

    CommandLineOptions Options() const {
        CommandLineOptions o;
        o.headless = true;
        o.dataDir = data.Path().string();
        o.assetsDir = test::AssetsDir().string();
        return o;
    }
    GameObject& Object(const std::string& path) {
        GameObject* object = app.GetScene().Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) app.StepFrame();
    }
    // Every entry shown once, so that each component of the scene has started.
    void ShowEveryEntry() {
        for (const ScreenEntry& entry : ScreenTable()) {
            GameObject& root = Object(std::string(entry.name));
            const bool was = root.ActiveSelf();
            root.SetActive(true);
            app.StepFrame();
            root.SetActive(was);
        }
    }
    size_t MissingReferenceLines() const {
        size_t count = 0;
        for (const LogLine& line : log.Lines())
            if (line.message.starts_with("Scene reference missing:")) ++count;
        return count;
    }

    test::TempDir data;
    GameApp app;
    LogCapture log;  // after the app: it listens to the app's engine context
};

TEST_F(RealScene, EveryReferenceIsSet) {
    app.StepFrame();
    ShowEveryEntry();
    ShowEveryEntry();
    EXPECT_EQ(MissingReferenceLines(), 0u);
}

TEST_F(RealScene, AMissingWalletIsLoggedOnceWhenThePlayScreenStarts) {
    app.Services().play->SetWalletService(nullptr);
    app.StepFrame();
    EXPECT_EQ(MissingReferenceLines(), 0u);  // the play screen has not started yet
    ShowEveryEntry();
    ShowEveryEntry();
    ASSERT_EQ(MissingReferenceLines(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene reference missing: TavrinManager._walletService on Canvas/Play."));
}

float RenderedAlpha(const GameObject& object, const Image& image) {
    float alpha = image.GetRendererAlpha();
    for (const GameObject* o = &object; o; o = o->Parent())
        if (const auto* group = o->GetComponent<CanvasGroup>()) alpha *= group->alpha;
    return alpha;
}

TEST_F(RealScene, APopupsDimOutlastsItsPanelWhenItCloses) {
    app.StepFrame();
    auto* popup = Object("WinPopup").GetComponent<Popup>();
    popup->Open();
    Seconds(0.5);
    popup->Close();
    Seconds(0.15);  // the panel has faded out (0.08 s + 0.05 s); the dim is a quarter of the way from gone
    GameObject& dim = Object("WinPopup/Dim");
    EXPECT_NEAR(RenderedAlpha(dim, *dim.GetComponent<Image>()), 0.25f, 0.03f);
    GameObject& panel = Object("WinPopup/Panel");
    EXPECT_EQ(panel.GetComponent<CanvasGroup>()->alpha, 0);
}

}  // namespace
}  // namespace tavrin
