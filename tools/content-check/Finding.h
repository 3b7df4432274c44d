#pragma once
#include <string>
#include <vector>

namespace tavrin::content {

// One problem in a content file, printed as "file:line: message" like a compiler diagnostic.
struct Finding {
    std::string file;
    int line = 0;
    std::string message;
    bool operator==(const Finding&) const = default;
};

std::string ToText(const Finding& finding);
// Groups by file in the order files first appear, then orders by line; findings of one line keep the order
// they were found in.
void SortFindings(std::vector<Finding>& findings);

}  // namespace tavrin::content
