// The command line and --now dates: arguments (the input cut at NUL bytes) parse or give an error
// message; an accepted date lies between years 1 and 9999 and survives a text round trip.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/CommandLine.h"
#include "engine/core/UtcClock.h"
#include "fuzz/FuzzCheck.h"

using namespace tavrin;

namespace {
// Text that does not parse is fine; the checks apply only to accepted dates.
void CheckDate(std::string_view text) {
    const auto ticks = UtcClock::ParseIso(text);
    if (!ticks) return;
    FUZZ_CHECK(*ticks >= 0 && *ticks <= UtcClock::MaxTicks);
    const std::string iso = UtcClock::IsoText(*ticks);
    // Compares optionals, so a failed second parse also breaks the property. That makes the
    // dereference on the next check valid.
    FUZZ_CHECK(UtcClock::ParseIso(iso) == ticks);
    FUZZ_CHECK(UtcClock::IsoText(*UtcClock::ParseIso(iso)) == iso);
    FUZZ_CHECK(iso.starts_with(UtcClock::DateText(*ticks)));
}

// Splits at each NUL and keeps empty pieces, so n NULs give n + 1 arguments: "a", NUL, "b", NUL
// becomes "a", "b" and "". Empty input gives one empty argument.
std::vector<std::string> Arguments(std::string_view text) {
    std::vector<std::string> args;
    size_t start = 0;
    for (size_t end; (end = text.find('\0', start)) != std::string_view::npos; start = end + 1)
        args.emplace_back(text.substr(start, end - start));
    args.emplace_back(text.substr(start));
    return args;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The uncut input is tried as a date too, so the date parser also sees text with embedded
    // NULs.
    CheckDate(text);
    const std::vector<std::string> args = Arguments(text);
    for (const std::string& arg : args) CheckDate(arg);
    const auto parsed = ParseCommandLine(args);
    if (const auto* error = std::get_if<CommandLineError>(&parsed)) {
        // Rejecting the arguments is a valid outcome, but only with a message to show.
        FUZZ_CHECK(!error->message.empty());
        return 0;
    }
    const auto& options = std::get<CommandLineOptions>(parsed);
    // Both options are optional, so their ranges are checked only when present.
    if (options.now) FUZZ_CHECK(*options.now >= 0 && *options.now <= UtcClock::MaxTicks);
    if (options.frames) FUZZ_CHECK(*options.frames >= 0);
    return 0;
}
