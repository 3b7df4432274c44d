/*
 * Splits a text into its non-empty lines without copying, so the views stay valid only as long as
 * the caller's text.
 */
#include "tools/content-check/NumberedLines.h"

namespace tavrin::content {

std::vector<NumberedLine> NonEmptyLines(std::string_view text) {
    std::vector<NumberedLine> lines;
    size_t start = 0;
    int number = 1;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) lines.push_back({number, text.substr(start, end - start)});
        bool crlf = end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n';
        start = end + (crlf ? 2 : 1);
        ++number;
    }
    return lines;
}

}  // namespace tavrin::content
