#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tavrin {

// Designer data by resource path: LoadText("Levels/en") reads <root>/Levels/en.txt.
class Resources {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();
    // A folder whose files take the place of the root's files of the same name (fixture content for
    // scenario scripts); empty for none.
    static void SetOverlay(std::filesystem::path overlay);
    static const std::filesystem::path& Overlay();
    // The asset folder next to the executable, else the nearest "assets" folder above it.
    static std::filesystem::path FindRootNear(const std::filesystem::path& executable);

    static std::optional<std::string> LoadText(std::string_view path);
    // Full path of a resource file with the given extension (".png", ".wav"): the overlay's, the root's, else
    // a fallback file of the context (with a warning); none when absent.
    static std::optional<std::filesystem::path> Locate(std::string_view path, std::string_view extension);
};

// The persistent data folder: an explicit folder, else $XDG_DATA_HOME/tavrin, else ~/.local/share/tavrin.
std::filesystem::path ResolveDataFolder(const std::string& explicitFolder);

// Read a whole file as bytes; none when it cannot be opened.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

}  // namespace tavrin
