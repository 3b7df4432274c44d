#pragma once
#include <string>
#include <string_view>

#include "game/core/SaveData.h"

namespace tavrin {

enum class SaveParseStatus {
    Record,    // the text held a save object
    NoRecord,  // valid text without an object (empty, whitespace, null, a number, ...)
    Error,     // not JSON, or a value of the wrong kind; nothing of it is used
};

struct SaveParseResult {
    SaveParseStatus status = SaveParseStatus::NoRecord;
    SaveData record;    // defaults unless status is Record
    std::string error;  // set when status is Error
};

// Compact JSON, every field in declaration order, no byte-order mark (the file writer adds it).
std::string SerializeSave(const SaveData& data);

// Starts from a default record and overwrites what the text names; unknown keys are ignored.
// Accepts the text with or without a UTF-8 byte-order mark.
SaveParseResult ParseSave(std::string_view text);

}  // namespace tavrin
