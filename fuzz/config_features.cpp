// assets/Config/features.json: accepted files hold records of a string id and a level from 0 up, and
// survive a write and a read.
#include <nlohmann/json.hpp>

#include "fuzz/ConfigFuzz.h"
#include "game/play/FeatureUnlockConfig.h"

using namespace tavrin;

namespace {
std::string Write(const std::vector<FeatureUnlock>& features) {
    nlohmann::json array = nlohmann::json::array();
    for (const FeatureUnlock& f : features) {
        FUZZ_CHECK(f.unlockLevel >= 0);
        array.push_back({{"featureId", f.featureId}, {"unlockLevel", f.unlockLevel}});
    }
    return array.dump();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::CheckConfig(data, size, FeatureUnlockConfig::Parse, Write);
    return 0;
}
