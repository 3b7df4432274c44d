// Runs a fuzz target over saved inputs without libFuzzer, so every build replays the seeds and the
// regression inputs with the ordinary compiler.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// Defined by the fuzz target this main is linked with.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fs = std::filesystem;

// A directory is searched recursively and a file stands for itself; a path that is neither gives
// an empty list.
static std::vector<fs::path> InputsUnder(const fs::path& path) {
    std::vector<fs::path> files;
    if (fs::is_directory(path)) {
        for (const auto& entry : fs::recursive_directory_iterator(path))
            if (entry.is_regular_file()) files.push_back(entry.path());
    } else if (fs::is_regular_file(path)) {
        files.push_back(path);
    }
    // Directory iteration order is unspecified; sorting makes replays run in the same order.
    std::sort(files.begin(), files.end());
    return files;
}

int main(int argc, char** argv) {
    size_t count = 0;
    for (int i = 1; i < argc; ++i) {
        for (const fs::path& file : InputsUnder(argv[i])) {
            std::ifstream in(file, std::ios::binary);
            const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            // Printed before the run, so if a property aborts the process, the last replay line
            // names the input responsible.
            std::fprintf(stderr, "replay %s\n", file.c_str());
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
            ++count;
        }
    }
    std::printf("%zu inputs replayed\n", count);
    // Replaying nothing is a failure, so a mistyped or empty seed path cannot pass unnoticed.
    return count == 0 ? 1 : 0;
}
