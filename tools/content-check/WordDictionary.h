#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "tools/content-check/Finding.h"

class Hunspell;

namespace tavrin::content {

// Answers whether a level word (upper case UTF-8, as the level file writes it) is a word of the language.
class WordDictionary {
public:
    virtual ~WordDictionary() = default;
    virtual bool Knows(std::string_view upperWord) = 0;
    virtual std::string Name() const = 0;
};

// A Hunspell dictionary, asked in lower case. Dictionaries that spell Ș and Ț with a cedilla internally
// are asked that form too.
class HunspellDictionary final : public WordDictionary {
public:
    // None when the .aff or .dic file of that name is not in the folder.
    static std::unique_ptr<HunspellDictionary> Open(const std::filesystem::path& folder, const std::string& name);
    ~HunspellDictionary() override;
    bool Knows(std::string_view upperWord) override;
    std::string Name() const override { return _name; }

private:
    HunspellDictionary(std::unique_ptr<Hunspell> speller, std::string name);
    std::unique_ptr<Hunspell> _speller;
    std::string _name;
};

// Words the dictionary lacks but a level may use: one upper-case word a line, "#" comments.
class AllowList {
public:
    // Entries that could never match a level word are reported against the list's own file.
    std::vector<Finding> Load(const std::string& file, std::string_view text, std::string_view entry = "allowed word");
    bool Contains(std::string_view word) const { return _words.contains(std::string(word)); }
    size_t Size() const { return _words.size(); }

private:
    std::unordered_set<std::string> _words;
};

// Lower case of the keyboard letters and the Romanian capitals; other characters are kept.
std::u16string ToDictionaryCase(std::u16string_view upperWord);

}  // namespace tavrin::content
