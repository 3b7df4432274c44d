#pragma once
#include <string_view>
#include <vector>

namespace tavrin::content {

struct NumberedLine {
    int number = 0;  // 1-based, as an editor counts lines
    std::string_view text;
};

// The non-empty lines with their line numbers in the file. "\r\n" counts as one break, so the numbers
// match an editor's whichever line ends the file uses.
std::vector<NumberedLine> NonEmptyLines(std::string_view text);

}  // namespace tavrin::content
