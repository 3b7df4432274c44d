#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace tavrin {

// The addresses the settings screen opens, "Config/links.json": one support form for Romanian, one for every
// other language, and the privacy policy. Each must be a plain http(s) address.
struct SettingsLinks {
    static constexpr std::string_view ResourcePath = "Config/links";

    std::string supportFormAddressRomanian;
    std::string supportFormAddressDefault;
    std::string privacyPolicyAddress;

    bool operator==(const SettingsLinks&) const = default;

    static SettingsLinks Defaults();
    static std::optional<SettingsLinks> Parse(std::string_view json, std::string& error);
    static SettingsLinks Load();
};

}  // namespace tavrin
