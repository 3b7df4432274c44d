#pragma once
#include <cstdint>
#include <string>

namespace tavrin {

// A feature and the 0-based level index from which it is open.
struct FeatureUnlock {
    std::string featureId;
    int32_t unlockLevel = 0;
    bool operator==(const FeatureUnlock&) const = default;
};

}  // namespace tavrin
