#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

// One level per non-empty line; "\r\n", "\n" and a lone "\r" each end a line.
std::vector<std::string> SplitLevelLines(std::string_view text);

// Words are exactly the text between commas: nothing trimmed, empty entries kept, so "A," gives "A" and "".
std::vector<std::string> SplitLevelWords(std::string_view line);

// A level file held as one buffer, split into levels and words in one pass over its bytes under the rules
// above. Levels and words are views into the buffer; nothing is allocated per level or per word.
class LevelFile {
public:
    LevelFile() = default;
    explicit LevelFile(std::string text);

    size_t LevelCount() const { return _firstWord.empty() ? 0 : _firstWord.size() - 1; }
    // The whole line of a level, without its break.
    std::string_view Level(size_t level) const;
    size_t WordCount(size_t level) const { return _firstWord[level + 1] - _firstWord[level]; }
    std::string_view Word(size_t level, size_t word) const { return View(_words[_firstWord[level] + word]); }
    // Copies of one level's words, for the play screen.
    std::vector<std::string> Words(size_t level) const;

private:
    struct Span {
        uint32_t begin;
        uint32_t end;
    };
    std::string_view View(Span span) const { return {_text.data() + span.begin, size_t{span.end - span.begin}}; }
    void Split();
    void AtSeparator(uint32_t at);
    void AddWord(uint32_t end);

    std::string _text;
    std::vector<Span> _words;
    std::vector<uint32_t> _firstWord;  // per level the index of its first word, then the word count
    uint32_t _lineStart = 0;           // split state
    uint32_t _wordStart = 0;
};

}  // namespace tavrin
