/*
 * Looks level words up in a Hunspell dictionary and loads a list of extra words a level may use.
 * The dictionary is asked in lower case, so words are lowered on the way in, while the allow list
 * stores and compares them exactly as written.
 */
#include "tools/content-check/WordDictionary.h"

#include <hunspell/hunspell.hxx>

#include "game/localization/MiniCsv.h"
#include "game/play/LetterFold.h"
#include "tools/content-check/LetterClass.h"
#include "tools/content-check/NumberedLines.h"

namespace tavrin::content {
namespace {

// The Romanian pairs lie either 32 or 1 apart, so each capital is mapped by itself.
char16_t LowerLetter(char16_t c) {
    if (c >= u'A' && c <= u'Z') return char16_t(c + 32);
    switch (c) {
        case u'\u00C2': return u'\u00E2';
        case u'\u00CE': return u'\u00EE';
        case u'\u0102': return u'\u0103';
        case u'\u0218': return u'\u0219';
        case u'\u021A': return u'\u021B';
        default: return c;
    }
}

// The same word with ş and ţ (cedilla) in place of ș and ț (comma below); empty when it has neither.
std::u16string CedillaForm(std::u16string word) {
    bool changed = false;
    // Both letters change together: a word with ș and ț is asked with two cedillas, never with a
    // mix.
    for (char16_t& c : word) {
        if (c == u'\u0219') c = u'\u015F', changed = true;
        if (c == u'\u021B') c = u'\u0163', changed = true;
    }
    return changed ? word : std::u16string();
}

}  // namespace

std::u16string ToDictionaryCase(std::u16string_view upperWord) {
    std::u16string lower(upperWord);
    for (char16_t& c : lower) c = LowerLetter(c);
    return lower;
}

std::unique_ptr<HunspellDictionary> HunspellDictionary::Open(const std::filesystem::path& folder,
                                                             const std::string& name) {
    std::error_code ec;
    auto aff = folder / (name + ".aff"), dic = folder / (name + ".dic");
    // Hunspell's constructor does not report a missing file, so both are checked first. With `ec`
    // a failed lookup counts as absent instead of throwing.
    if (!std::filesystem::is_regular_file(aff, ec) || !std::filesystem::is_regular_file(dic, ec)) return nullptr;
    auto speller = std::make_unique<Hunspell>(aff.c_str(), dic.c_str());
    // The constructor is private, which rules out make_unique here.
    return std::unique_ptr<HunspellDictionary>(new HunspellDictionary(std::move(speller), name));
}

HunspellDictionary::HunspellDictionary(std::unique_ptr<Hunspell> speller, std::string name)
    : _speller(std::move(speller)), _name(std::move(name)) {}

// Defined here because the header only declares Hunspell, and unique_ptr needs the full type to
// delete it.
HunspellDictionary::~HunspellDictionary() = default;

bool HunspellDictionary::Knows(std::string_view upperWord) {
    std::u16string lower = ToDictionaryCase(Utf8ToUtf16(upperWord));
    if (_speller->spell(Utf16ToUtf8(lower))) return true;
    std::u16string cedilla = CedillaForm(lower);
    return !cedilla.empty() && _speller->spell(Utf16ToUtf8(cedilla));
}

std::vector<Finding> AllowList::Load(const std::string& file, std::string_view text, std::string_view entry) {
    std::vector<Finding> findings;
    for (const NumberedLine& line : NonEmptyLines(text)) {
        std::string_view word = MiniCsv::Trim(line.text);
        if (word.empty() || word.front() == '#') continue;
        if (HasLowerCase(Utf8ToUtf16(word))) {
            findings.push_back({file, line.number, std::string(entry) + " \"" + std::string(word) + "\" must be upper case"});
            continue;
        }
        // Repeated words merge silently in the set.
        _words.insert(std::string(word));
    }
    return findings;
}

}  // namespace tavrin::content
