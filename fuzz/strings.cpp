// String tables and composite formatting: every entry comes out trimmed and writes back to a table that
// reads the same; a format that cannot be filled comes back unchanged, and a text with its braces
// doubled formats to itself.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "game/localization/CompositeFormat.h"
#include "game/localization/MiniCsv.h"

using namespace tavrin;

namespace {
const std::vector<std::string> Args = {"x", "{1}", ""};

std::string DoubledBraces(std::string_view text) {
    std::string out;
    for (char c : text) {
        out += c;
        if (c == '{' || c == '}') out += c;
    }
    return out;
}

void CheckEntry(const std::string& key, const std::string& text) {
    FUZZ_CHECK(!key.empty() && key.front() != '#' && key.find(',') == std::string::npos);
    FUZZ_CHECK(MiniCsv::Trim(key) == key && MiniCsv::Trim(text) == text);
    FUZZ_CHECK((key + text).find_first_of("\r\n") == std::string::npos);
}

void CheckFormat(const std::string& format) {
    for (size_t count = 0; count <= Args.size(); ++count) {
        const std::span<const std::string> args(Args.data(), count);
        if (!IsValidCompositeFormat(format, count)) FUZZ_CHECK(FormatComposite(format, args) == format);
    }
    const std::string escaped = DoubledBraces(format);
    FUZZ_CHECK(IsValidCompositeFormat(escaped, 0));
    FUZZ_CHECK(FormatComposite(escaped, {}) == format);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto table = MiniCsv::Deserialize(text);
    std::string written;
    for (const auto& [key, value] : table) {
        CheckEntry(key, value);
        written += key + "," + value + "\n";
    }
    FUZZ_CHECK(MiniCsv::Deserialize(written) == table);
    CheckFormat(std::string(text.substr(0, 512)));
    for (const auto& [key, value] : table) CheckFormat(value);
    return 0;
}
