/*
 * Checks how neighbouring words of a chain link up and whether another word would fit a row as
 * well as its answer. CheckLinks reads all chains first, because the checker must know every
 * answer of the file before it judges the first last-word rival. Check then runs once per chain in
 * file order and sets the line that its reports carry, while link uses and word triples build up
 * across chains. Finish comes last, since the share of vetted links is only known then.
 */
#include "tools/content-check/LinkChecks.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "game/play/LetterFold.h"
#include "game/play/LevelText.h"
#include "tools/content-check/LetterClass.h"
#include "tools/content-check/NumberedLines.h"

namespace tavrin::content {
namespace {

constexpr int MaxLinkUses = 2;

std::u16string Folded(std::string_view word) {
    std::u16string units = Utf8ToUtf16(word);
    for (char16_t& c : units) c = FoldLetter(c);
    return units;
}

// A rival the player could type on that row: same folded first letter, another word, keyboard letters.
bool IsRival(const std::u16string& answer, const std::string& candidate) {
    // A candidate that folds to the answer is typed with the same keys, so it is no rival. The
    // size test comes first, so folded[0] exists when it is compared.
    std::u16string folded = Folded(candidate);
    if (folded.size() < 2 || folded.size() > 15 || folded == answer || folded[0] != answer[0]) return false;
    return std::all_of(folded.begin(), folded.end(), IsKeyboardLetter);
}

// Cuts by UTF-16 unit because a cut after one byte would split a letter such as Ș.
std::string FirstLetterHint(const std::string& answer) {
    std::u16string units = Utf8ToUtf16(answer);
    return Utf16ToUtf8(std::u16string_view(units).substr(0, 1)) + "?";
}

// One rival gives "A and B both fit", two give "A, B and C all fit".
std::string RivalMessage(const std::string& row, const std::string& answer, const std::set<std::string>& rivals) {
    std::string names = answer;
    size_t i = 0;
    for (const std::string& r : rivals) names += (++i == rivals.size() ? " and " : ", ") + r;
    return row + ": " + names + (rivals.size() == 1 ? " both fit" : " all fit");
}

std::string Listed(const std::set<std::string>& words) {
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "" : ", ") + w;
    return out;
}

std::string Joined(const std::vector<int>& lines) {
    std::string out;
    for (int line : lines) out += (out.empty() ? "" : ", ") + std::to_string(line);
    return out;
}

class LinkChecker {
public:
    LinkChecker(const std::string& file, const LinkSources& sources, const std::vector<Chain>& chains)
        : _file(file), _sources(sources) {
        // Opening words are left out, as the player does not answer with them.
        for (const Chain& chain : chains)
            for (size_t i = 1; i < chain.words.size(); ++i) _answers.insert(Folded(chain.words[i]));
    }

    void Check(const Chain& chain) {
        _line = chain.line;
        const auto& w = chain.words;
        for (size_t i = 0; i < w.size(); ++i) CheckWord(i, w[i]);
        for (size_t i = 0; i + 1 < w.size(); ++i) CheckLink(w[i], w[i + 1]);
        for (size_t i = 0; i + 2 < w.size(); ++i) CheckShared(w[i] + " " + w[i + 1] + " " + w[i + 2]);
        for (size_t i = 1; i + 1 < w.size(); ++i) CheckMiddleRivals(w[i - 1], w[i], w[i + 1]);
        if (w.size() >= 2) CheckLastRivals(w[w.size() - 2], w.back());
    }

    LinkReport Finish() {
        size_t distinct = _uses.size();
        // _uses has one entry per distinct link. At a share of 0.15 and 50 links the bound is 7.5,
        // so 7 vetted links pass and 8 are reported. A file without links gives 0 > 0 and no
        // finding.
        if (_vettedUsed > _sources.maxVettedShare * double(distinct))
            _report.findings.push_back({_sources.vettedFile, 1,
                                        std::to_string(_vettedUsed) + " of the " + std::to_string(distinct) +
                                            " links are known only from this file; at most " +
                                            std::to_string(int(_sources.maxVettedShare * 100 + 0.5)) + " % may be"});
        // Moves the report out, so nothing may be checked after this.
        return std::move(_report);
    }

private:
    void Report(std::string message) { _report.findings.push_back({_file, _line, std::move(message)}); }

    // Words whose first two letters fold alike are refused by the plain level checks already.
    void CheckWord(size_t, const std::string& word) {
        if (_sources.unfit && _sources.unfit->Contains(word))
            Report("\"" + word + "\" is on the list of words not fit for the game");
    }

    void CheckLink(const std::string& first, const std::string& second) {
        std::string link = first + " " + second;
        auto& lines = _uses[link];
        // An empty list marks the first use of the link, so a vetted link counts once however
        // often it appears.
        if (lines.empty() && _sources.vetted && _sources.vetted->Contains(first, second)) ++_vettedUsed;
        // An unknown link is reported at its first use only; later uses still count towards the
        // limit below.
        if (!_sources.lexicon->Knows(first, second) && lines.empty()) Report("unknown link " + link);
        if (int(lines.size()) >= MaxLinkUses)
            Report("link " + link + " is used more than twice (also lines " + Joined(lines) + ")");
        // Must stay last: the tests above read the list as the earlier uses, so the third use is
        // the first to be reported and names the other two lines.
        lines.push_back(_line);
    }

    void CheckShared(const std::string& triple) {
        auto [it, added] = _triples.try_emplace(triple, _line);
        // Two chains that share four words in a row share two triples; the set of line pairs lets
        // only the first be reported. A triple that returns within its own line is skipped.
        if (added || it->second == _line || !_sharedPairs.insert({it->second, _line}).second) return;
        Report(triple + " also stands on line " + std::to_string(it->second));
    }

    void CheckMiddleRivals(const std::string& before, const std::string& answer, const std::string& after) {
        std::u16string folded = Folded(answer);
        std::set<std::string> rivals;
        // The rival must link to both neighbours, so the word after the row rules out most loose
        // matches. The sorted set keeps the order of names the same from run to run.
        for (const std::string& c : _sources.lexicon->After(before))
            if (IsRival(folded, c) && _sources.lexicon->Knows(c, after)) rivals.insert(c);
        if (!rivals.empty()) Report(RivalMessage(before + " " + FirstLetterHint(answer) + " " + after, answer, rivals));
    }

    void CheckLastRivals(const std::string& before, const std::string& answer) {
        std::u16string folded = Folded(answer);
        std::set<std::string> answered, others;
        // A last row has no following word to rule rivals out, so they are split by use. One that
        // is an answer anywhere in this file becomes a finding, and the rest are only warnings.
        for (const std::string& c : _sources.lexicon->After(before))
            if (IsRival(folded, c)) (_answers.contains(Folded(c)) ? answered : others).insert(c);
        std::string row = before + " " + FirstLetterHint(answer);
        if (!answered.empty()) Report(RivalMessage(row, answer, answered) + ", and this file also answers with " + Listed(answered));
        if (!others.empty()) _report.warnings.push_back({_file, _line, RivalMessage(row, answer, others)});
    }

    const std::string& _file;
    const LinkSources& _sources;
    int _line = 0;
    size_t _vettedUsed = 0;
    std::unordered_set<std::u16string> _answers;
    std::unordered_map<std::string, std::vector<int>> _uses;
    std::unordered_map<std::string, int> _triples;
    std::set<std::pair<int, int>> _sharedPairs;
    LinkReport _report;
};

}  // namespace

std::vector<Chain> ReadChains(std::string_view text) {
    std::vector<Chain> chains;
    for (const NumberedLine& line : NonEmptyLines(text)) chains.push_back({line.number, SplitLevelWords(line.text)});
    return chains;
}

LinkReport CheckLinks(const std::string& file, std::string_view text, const LinkSources& sources) {
    std::vector<Chain> chains = ReadChains(text);
    LinkChecker checker(file, sources, chains);
    for (const Chain& chain : chains) checker.Check(chain);
    return checker.Finish();
}

}  // namespace tavrin::content
