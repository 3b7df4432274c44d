/*
 * Turns resource names into files on disk and reads them whole. A lookup checks the name, then
 * tries the overlay folder, the root folder and finally the fallback list, and the first regular
 * file found wins. The folders and the fallback list live in the current EngineContext, so results
 * follow whichever context is current at the call. Absent files come back as an empty optional
 * rather than an exception.
 */
#include "engine/core/Resources.h"

#include <cstdlib>
#include <fstream>

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"

namespace tavrin {
namespace fs = std::filesystem;
namespace {
// The ".." test looks at the whole string, not at path segments, so a name like "a..b" is refused
// as well.
bool SafeResourcePath(std::string_view path) {
    // Resource names come from code and designer data; they never climb out of the asset folder.
    return !path.empty() && path.find("..") == std::string_view::npos && path.front() != '/';
}

// Names in the list must match the relative path including its extension. An entry whose file does
// not exist is skipped, so a later entry with the same name can still serve.
std::optional<fs::path> Fallback(const std::string& relative) {
    for (const auto& [name, file] : EngineContext::Current().resourceFallbacks) {
        std::error_code ec;
        if (name != relative || !fs::is_regular_file(file, ec)) continue;
        Log::Warning(relative + " is missing from the assets folder; using " + file.string());
        return file;
    }
    return std::nullopt;
}
}  // namespace

void Resources::SetRoot(fs::path root) { EngineContext::Current().resourceRoot = std::move(root); }
const fs::path& Resources::Root() { return EngineContext::Current().resourceRoot; }
void Resources::SetOverlay(fs::path overlay) { EngineContext::Current().resourceOverlay = std::move(overlay); }
const fs::path& Resources::Overlay() { return EngineContext::Current().resourceOverlay; }

// Looks in the executable's own folder and up to three folders above it. For /opt/game/bin/app it
// tries /opt/game/bin/assets, then /opt/game/assets, and so on. If none exists, the result is the
// relative path "assets", which depends on the working directory.
fs::path Resources::FindRootNear(const fs::path& executable) {
    std::error_code ec;
    fs::path dir = fs::weakly_canonical(executable, ec).parent_path();
    for (int i = 0; i < 4 && !dir.empty(); ++i) {
        if (fs::is_directory(dir / "assets", ec)) return dir / "assets";
        // The filesystem root is its own parent, so without this test the loop would probe it
        // again.
        if (dir == dir.parent_path()) break;
        dir = dir.parent_path();
    }
    return "assets";
}

std::optional<fs::path> Resources::Locate(std::string_view path, std::string_view extension) {
    if (!SafeResourcePath(path)) return std::nullopt;
    // The extension is appended as text, because replacing it through the path class would cut a
    // dotted name such as "en.v2" down to "en".
    const fs::path relative = fs::path(std::string(path) + std::string(extension));
    std::error_code ec;
    const fs::path& overlay = Overlay();
    if (!overlay.empty() && fs::is_regular_file(overlay / relative, ec)) return overlay / relative;
    fs::path full = Root() / relative;
    if (fs::is_regular_file(full, ec)) return full;
    // The generic form uses forward slashes on every platform, so the fallback names can be
    // written one way.
    return Fallback(relative.generic_string());
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto full = Locate(path, ".txt");
    if (!full) return std::nullopt;
    auto bytes = ReadFileBytes(*full);
    // Drops a leading UTF-8 byte order mark, which would otherwise become part of the first line.
    if (bytes && bytes->size() >= 3 && bytes->compare(0, 3, "\xEF\xBB\xBF") == 0) bytes->erase(0, 3);
    return bytes;
}

// One read into a buffer of the file's size; whatever lies past that size (a file that grew, a special file
// that reports none) is read on in chunks.
std::optional<std::string> ReadFileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::error_code ec;
    const uintmax_t size = fs::file_size(path, ec);
    std::string bytes(ec ? 0 : static_cast<size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Cuts off the part of the buffer that was not filled when the file turned out shorter than
    // its reported size. Such a short read also puts the stream in a failed state, so the chunk
    // loop below is skipped.
    bytes.resize(static_cast<size_t>(in.gcount()));
    char chunk[4096];
    while (in && in.read(chunk, sizeof chunk).gcount() > 0) bytes.append(chunk, static_cast<size_t>(in.gcount()));
    if (in.bad()) return std::nullopt;
    return bytes;
}

fs::path ResolveDataFolder(const std::string& explicitFolder) {
    if (!explicitFolder.empty()) return explicitFolder;
    // A variable that is set but empty counts as unset and falls through to the next choice.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "tavrin";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share" / "tavrin";
    return fs::current_path() / "tavrin-data";
}

}  // namespace tavrin
