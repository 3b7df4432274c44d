/*
 * Helpers that give tests a private folder and whole-file reading and writing in binary mode, so
 * line ends and marks survive unchanged.
 */
#include "tests/support/TestSupport.h"

#include <fstream>
#include <random>
#include <sstream>

namespace tavrin::test {

TempDir::TempDir() {
    std::random_device rd;
    _path = std::filesystem::temp_directory_path() / ("tavrin-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(_path);
}

TempDir::~TempDir() {
    std::error_code ec;
    // A test may have taken rights away from the folder, which would stop the removal. The error
    // code keeps the destructor from throwing.
    std::filesystem::permissions(_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(_path, ec);
}

std::string ReadFile(const std::filesystem::path& path) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::filesystem::path AssetsDir() { return TAVRIN_ASSETS_DIR; }

}  // namespace tavrin::test
