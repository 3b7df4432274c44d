#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "engine/core/EngineContext.h"
#include "engine/ui/ImageDecoder.h"
#include "tests/support/TestSupport.h"

namespace tavrin {
namespace {

// A headless run that draws nothing decodes no image; the first draw decodes what it shows.
TEST(HeadlessStart, ImagesDecodeOnlyWhenFirstDrawn) {
    test::TempDir data;
    CommandLineOptions options;
    options.headless = true;
    options.dataDir = data.Path().string();
    options.assetsDir = test::AssetsDir().string();
    GameApp app(options);
    app.Boot();
    int decodes = 0;
    ImageDecoder::Set([&decodes, decode = EngineContext::Current().decodeImage](const std::filesystem::path& file) {
        ++decodes;
        return decode(file);
    });
    for (int i = 0; i < 60; ++i) app.StepFrame();
    EXPECT_EQ(decodes, 0);
    app.BuildDrawList();
    EXPECT_GT(decodes, 0);
}

}  // namespace
}  // namespace tavrin
