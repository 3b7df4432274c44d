/*
 * Turns the command line into a GameApp run and an exit status. A parsing error goes to stderr
 * with status 2, while help and version print to stdout and return 0 before an app exists;
 * otherwise the status is the one GameApp::Run gives.
 */
#include "app/App.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/FrameLoop.h"
#include "app/GameApp.h"
#include "engine/core/Resources.h"

namespace tavrin {

int RunApp(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = ParseCommandLine(args);
    if (auto* error = std::get_if<CommandLineError>(&parsed)) {
        std::fprintf(stderr, "tavrin: %s\n%s\n", error->message.c_str(), UsageLine);
        return 2;
    }
    auto options = std::get<CommandLineOptions>(parsed);
    // All arguments were parsed before this test, so --help --bogus fails with status 2, while
    // --help --version prints just the usage line.
    if (options.help) {
        std::printf("%s\n", UsageLine);
        return 0;
    }
    if (options.version) {
        std::printf("%s\n", VersionText);
        return 0;
    }
    if (options.assetsDir.empty()) options.assetsDir = Resources::FindRootNear(argv[0]).string();
    auto app = std::make_unique<GameApp>(std::move(options));
    const int status = app->Run();
    if (FrameLoop::Running()) app.release();  // the browser goes on calling its frames until the page closes
    return status;
}

}  // namespace tavrin
