/*
 * Formats findings for printing and sorts them by file and line.
 */
#include "tools/content-check/Finding.h"

#include <algorithm>
#include <unordered_map>

namespace tavrin::content {

std::string ToText(const Finding& finding) {
    return finding.file + ":" + std::to_string(finding.line) + ": " + finding.message;
}

void SortFindings(std::vector<Finding>& findings) {
    std::unordered_map<std::string, size_t> fileOrder;
    // The size is read before the insertion, so new files get ranks 0, 1, 2 and a repeated file
    // keeps its first. Ranks must be complete before sorting moves the findings.
    for (const Finding& f : findings) fileOrder.try_emplace(f.file, fileOrder.size());
    std::stable_sort(findings.begin(), findings.end(), [&](const Finding& a, const Finding& b) {
        size_t fa = fileOrder[a.file], fb = fileOrder[b.file];
        return fa != fb ? fa < fb : a.line < b.line;
    });
}

}  // namespace tavrin::content
