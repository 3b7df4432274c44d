#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"

namespace tavrin::fuzz {

// The shared property of a configuration file's parser: whatever it accepts, written back as JSON by
// `write`, parses to the same records. One fuzz target per file of assets/Config calls this.
template <class Parse, class Write>
void CheckConfig(const uint8_t* data, size_t size, Parse parse, Write write) {
    const auto first = parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!first) return;
    const std::string written = write(*first);
    const auto second = parse(written);
    FUZZ_CHECK(second && *second == *first);
}

}  // namespace tavrin::fuzz
