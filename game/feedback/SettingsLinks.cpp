/*
 * Reads the three addresses of the settings screen from JSON and refuses the whole set if one of
 * them cannot be opened.
 */
#include "game/feedback/SettingsLinks.h"

#include "game/economy/ConfigJson.h"
#include "platform/browser/Browser.h"

namespace tavrin {
namespace {
std::string WebAddress(const config::Json& root, std::string_view key) {
    std::string address = config::String(root, key, "");
    // Uses the browser's own test, so a bad address is caught on reading rather than on a click.
    if (!Browser::IsOpenableWebAddress(address)) throw config::Error(std::string(key) + " must be an http(s) address");
    return address;
}

SettingsLinks Read(const config::Json& root) {
    // All three fields are strings filled by position, so a changed order would compile and open
    // the wrong page.
    return {WebAddress(root, "supportFormAddressRomanian"), WebAddress(root, "supportFormAddressDefault"),
            WebAddress(root, "privacyPolicyAddress")};
}
}  // namespace

SettingsLinks SettingsLinks::Defaults() {
    return {"https://tavrin.example/support/ro", "https://tavrin.example/support", "https://tavrin.example/privacy"};
}

std::optional<SettingsLinks> SettingsLinks::Parse(std::string_view json, std::string& error) {
    return config::ParseText<SettingsLinks>(json, Read, error);
}

SettingsLinks SettingsLinks::Load() { return config::Load<SettingsLinks>(ResourcePath, Read, Defaults()); }

}  // namespace tavrin
