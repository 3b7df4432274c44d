#include "game/play/LevelText.h"

namespace tavrin {

std::vector<std::string> SplitLevelLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) lines.emplace_back(text.substr(start, end - start));
        // "\r\n" is one break; any other CR or LF ends the line by itself.
        size_t next = end + 1;
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') next = end + 2;
        start = next;
    }
    return lines;
}

std::vector<std::string> SplitLevelWords(std::string_view line) {
    std::vector<std::string> words;
    size_t start = 0;
    while (true) {
        size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            words.emplace_back(line.substr(start));
            return words;
        }
        words.emplace_back(line.substr(start, comma - start));
        start = comma + 1;
    }
}

}  // namespace tavrin
