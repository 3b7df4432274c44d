#include "platform/browser/Browser.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;
#endif

#include "engine/core/Log.h"

namespace tavrin {
namespace {
#ifdef __EMSCRIPTEN__
// In the browser the address opens in a new tab that gets no handle on the game's page.
EM_JS(void, OpenTab, (const char* url), { window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer'); });

bool StartOpener(const std::string& url) {
    OpenTab(url.c_str());
    return true;
}
#else
bool StartOpener(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("Could not start xdg-open for: " + url);
        return false;
    }
    // Reap it without blocking the frame; xdg-open returns quickly after handing over.
    int status = 0;
    waitpid(pid, &status, WNOHANG);
    return true;
}
#endif
}  // namespace

bool Browser::IsOpenableWebAddress(const std::string& url) {
    const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!web || url.size() > 2048) return false;
    for (unsigned char c : url)
        if (c < 0x21 || c == 0x7F) return false;
    return true;
}

bool DesktopBrowser::OpenUrl(const std::string& url) {
    if (!IsOpenableWebAddress(url)) {
        Log::Warning("Refused to open address: " + url);
        return false;
    }
    return StartOpener(url);
}

bool RecordingBrowser::OpenUrl(const std::string& url) {
    opened.push_back(url);
    Log::Info("Browser asked to open: " + url);
    return IsOpenableWebAddress(url);
}

}  // namespace tavrin
