// The save reader: whatever it accepts writes back to text that reads as the same record and then
// writes the same bytes again; whatever it refuses leaves only defaults.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "game/core/SaveJson.h"

using namespace tavrin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const SaveParseResult first = ParseSave({reinterpret_cast<const char*>(data), size});
    if (first.status != SaveParseStatus::Record) {
        FUZZ_CHECK(first.record == SaveData{});
        FUZZ_CHECK((first.status == SaveParseStatus::Error) == !first.error.empty());
        return 0;
    }
    const std::string written = SerializeSave(first.record);
    const SaveParseResult second = ParseSave(written);
    FUZZ_CHECK(second.status == SaveParseStatus::Record);
    FUZZ_CHECK(second.record == first.record);
    FUZZ_CHECK(SerializeSave(second.record) == written);
    return 0;
}
