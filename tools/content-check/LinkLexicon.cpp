/*
 * Keeps known word pairs in a set of joined keys for yes-or-no questions and in two maps that list
 * the partners each way. Add updates all three together, so a partner list never holds a word
 * twice.
 */
#include "tools/content-check/LinkLexicon.h"

namespace tavrin::content {
namespace {

// Lookup returns a reference, so a miss needs an empty list that outlives the call.
const std::vector<std::string> None;

const std::vector<std::string>& Lookup(const std::unordered_map<std::string, std::vector<std::string>>& map,
                                       const std::string& word) {
    auto it = map.find(word);
    return it == map.end() ? None : it->second;
}

}  // namespace

std::string LinkLexicon::Key(std::string_view first, std::string_view second) {
    std::string key(first);
    // Without a separator, AB + C and A + BC would share one key.
    key += '\n';
    key += second;
    return key;
}

bool LinkLexicon::Add(const std::string& first, const std::string& second) {
    if (first.empty() || second.empty() || !_pairs.insert(Key(first, second)).second) return false;
    _after[first].push_back(second);
    _before[second].push_back(first);
    return true;
}

bool LinkLexicon::Knows(std::string_view first, std::string_view second) const {
    return _pairs.contains(Key(first, second));
}

// A later Add for the same word can move the elements, so do not keep iterators across it.
const std::vector<std::string>& LinkLexicon::After(const std::string& word) const { return Lookup(_after, word); }

const std::vector<std::string>& LinkLexicon::Before(const std::string& word) const { return Lookup(_before, word); }

}  // namespace tavrin::content
