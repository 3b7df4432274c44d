/*
 * Fetches the raw text of a JSON config and words the warning for a fallback to built-in values;
 * LoadConfig combines the two with a parser.
 */
#include "game/progression/ConfigFile.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace tavrin {

void WarnConfigFallback(std::string_view resourcePath, std::string_view message, std::string_view what) {
    Log::Warning(std::string(resourcePath) + ".json: " + std::string(message) + "; using the built-in " +
                 std::string(what) + ".");
}

std::optional<std::string> LoadConfigText(std::string_view resourcePath, std::string_view what) {
    const auto path = Resources::Locate(resourcePath, ".json");
    std::optional<std::string> text = path ? ReadFileBytes(*path) : std::nullopt;
    // The path is kept so the warning can tell a missing file from an unreadable one.
    if (!text) WarnConfigFallback(resourcePath, path ? "the file cannot be read" : "the file is missing", what);
    return text;
}

}  // namespace tavrin
