#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tavrin::content {

// Pairs of words that form a compound or a set phrase, in the upper case the level files use, with the
// partners of each word both ways so rivals and partner lists need no scan.
class LinkLexicon {
public:
    // False when the pair was already known.
    bool Add(const std::string& first, const std::string& second);
    bool Knows(std::string_view first, std::string_view second) const;
    // Words that follow `word` in a known link, and words that come before it; empty when none.
    const std::vector<std::string>& After(const std::string& word) const;
    const std::vector<std::string>& Before(const std::string& word) const;
    size_t Size() const { return _pairs.size(); }

private:
    static std::string Key(std::string_view first, std::string_view second);
    std::unordered_set<std::string> _pairs;
    std::unordered_map<std::string, std::vector<std::string>> _after, _before;
};

}  // namespace tavrin::content
