#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

// One level per non-empty line; "\r\n", "\n" and a lone "\r" each end a line.
std::vector<std::string> SplitLevelLines(std::string_view text);

// Words are exactly the text between commas: nothing trimmed, empty entries kept, so "A," gives "A" and "".
std::vector<std::string> SplitLevelWords(std::string_view line);

}  // namespace tavrin
