#pragma once
#include <string>
#include <vector>

namespace tavrin {

// Opens an address in the user's browser.
class Browser {
public:
    virtual ~Browser() = default;
    // Returns false when the address is refused or no opener could be started.
    virtual bool OpenUrl(const std::string& url) = 0;
    // Only plain web addresses are handed to the system opener: no other schemes, no control characters.
    static bool IsOpenableWebAddress(const std::string& url);
};

// Starts xdg-open with the address as its only argument (no shell involved); the web build opens a new tab.
class DesktopBrowser final : public Browser {
public:
    bool OpenUrl(const std::string& url) override;
};

// Opens nothing: keeps and logs each request, so tests and headless runs can see what was asked.
class RecordingBrowser final : public Browser {
public:
    bool OpenUrl(const std::string& url) override;
    std::vector<std::string> opened;
};

}  // namespace tavrin
