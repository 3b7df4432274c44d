#include "platform/browser/Browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/Log.h"

extern char** environ;

namespace tavrin {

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

bool RecordingBrowser::OpenUrl(const std::string& url) {
    opened.push_back(url);
    Log::Info("Browser asked to open: " + url);
    return IsOpenableWebAddress(url);
}

}  // namespace tavrin
