#pragma once
#include <string>
#include <string_view>

namespace tavrin {

// Writes bytes to tmpPath, flushes them to the disk, renames tmpPath over path in one step and flushes the
// folder, so a crash at any point leaves either the old file or the new one. On failure returns false and
// describes the failed step in error.
bool WriteFileAtomic(const std::string& path, const std::string& tmpPath, std::string_view bytes, std::string& error);

}  // namespace tavrin
