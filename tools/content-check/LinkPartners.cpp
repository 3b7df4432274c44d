/*
 * Prints the words a lexicon links after a given word, then those it links before it, each list
 * sorted and counted.
 */
#include "tools/content-check/LinkPartners.h"

#include <algorithm>
#include <ostream>

#include "tools/content-check/LinkLists.h"

namespace tavrin::content {
namespace {

void PrintList(const std::string& label, std::vector<std::string> words, std::ostream& out) {
    std::sort(words.begin(), words.end());
    out << label << " (" << words.size() << "):";
    for (size_t i = 0; i < words.size(); ++i) out << (i == 0 ? " " : ", ") << words[i];
    out << "\n";
}

}  // namespace

void PrintPartners(const LinkLexicon& lexicon, const std::string& word, std::ostream& out) {
    std::string problem, upper = ToLevelCase(word, problem);
    // A word with no level form is looked up as it was typed; the reason in `problem` is not
    // printed.
    if (upper.empty()) upper = word;
    PrintList(upper + " +", lexicon.After(upper), out);
    PrintList("+ " + upper, lexicon.Before(upper), out);
}

}  // namespace tavrin::content
