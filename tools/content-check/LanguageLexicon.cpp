/*
 * Builds the lexicon that one language's link checks run on, in two stages. The required source
 * comes first: WordNet plus the en_US word list for "en", an expressions file for any other
 * language; if it is missing, the caller gets null and a line on err. The vetted and unfit lists
 * come second and may be absent. That order matters, because a vetted pair is compared with the
 * links already loaded and is reported when they have it.
 */
#include "tools/content-check/LanguageLexicon.h"

#include <ostream>

#include "engine/core/Resources.h"
#include "tools/content-check/EnglishLexicon.h"

namespace tavrin::content {
namespace {
namespace fs = std::filesystem;

// English links from outside the dictionaries stay a small share; Romanian has no outside lexicon to lean on.
constexpr double MaxEnglishVettedShare = 0.15;

// A byte order mark is cut off, or it would become part of the first line's text.
std::optional<std::string> ReadList(const fs::path& path) {
    auto text = ReadFileBytes(path);
    if (text && text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
    return text;
}

bool LoadEnglish(const LexiconFolders& folders, LanguageLexicon& lexicon, std::ostream& err) {
    if (!LoadWordNetLinks(folders.wordnet, lexicon.links)) {
        err << "WordNet index files not found in " << folders.wordnet.string() << " (tools/setup.sh installs them)\n";
        return false;
    }
    auto dic = ReadFileBytes(folders.dictionary / "en_US.dic");
    if (!dic) {
        err << "en_US.dic not found in " << folders.dictionary.string() << "\n";
        return false;
    }
    AddClosedCompounds(*dic, lexicon.links);
    // A missing count file is no error; senseCounts then stays empty.
    if (auto counts = ReadFileBytes(folders.wordnet / "cntlist.rev")) lexicon.senseCounts = ParseSenseCounts(*counts);
    // Other languages keep the default of 1.0, a share that vetted links cannot exceed.
    lexicon.maxVettedShare = MaxEnglishVettedShare;
    return true;
}

bool LoadExpressionsFile(const std::string& lang, const LexiconFolders& folders, LanguageLexicon& lexicon,
                         std::ostream& err) {
    fs::path path = folders.lists / (lang + "-expressions.txt");
    auto text = ReadList(path);
    if (!text) {
        err << "cannot read " << path.string() << "\n";
        return false;
    }
    auto found = AddExpressions(path.string(), *text, lexicon.links);
    lexicon.listFindings.insert(lexicon.listFindings.end(), found.begin(), found.end());
    return true;
}

void LoadOptionalLists(const std::string& lang, const LexiconFolders& folders, LanguageLexicon& lexicon) {
    fs::path vetted = folders.lists / (lang + "-vetted.txt"), unfit = folders.lists / (lang + "-unfit.txt");
    // CheckLinks reports too large a vetted share against this path, not against the level file.
    lexicon.vettedFile = vetted.string();
    std::vector<Finding> found;
    // Load also adds each accepted pair to lexicon.links.
    if (auto text = ReadList(vetted)) found = lexicon.vetted.Load(vetted.string(), *text, lexicon.links);
    if (auto text = ReadList(unfit)) {
        auto more = lexicon.unfit.Load(unfit.string(), *text, "unfit word");
        found.insert(found.end(), more.begin(), more.end());
    }
    lexicon.listFindings.insert(lexicon.listFindings.end(), found.begin(), found.end());
}

}  // namespace

std::unique_ptr<LanguageLexicon> LoadLanguageLexicon(const std::string& lang, const LexiconFolders& folders,
                                                     std::ostream& err) {
    auto lexicon = std::make_unique<LanguageLexicon>();
    bool loaded = lang == "en" ? LoadEnglish(folders, *lexicon, err) : LoadExpressionsFile(lang, folders, *lexicon, err);
    if (!loaded) return nullptr;
    LoadOptionalLists(lang, folders, *lexicon);
    return lexicon;
}

}  // namespace tavrin::content
