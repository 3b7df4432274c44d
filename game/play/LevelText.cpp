#include "game/play/LevelText.h"

#include <bit>
#include <cstring>
#include <limits>

namespace tavrin {

std::vector<std::string> SplitLevelLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) lines.emplace_back(text.substr(start, end - start));
        // "\r\n" is one break; any other CR or LF ends the line by itself.
        size_t next = end + 1;
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') next = end + 2;
        start = next;
    }
    return lines;
}

std::vector<std::string> SplitLevelWords(std::string_view line) {
    std::vector<std::string> words;
    size_t start = 0;
    while (true) {
        size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            words.emplace_back(line.substr(start));
            return words;
        }
        words.emplace_back(line.substr(start, comma - start));
        start = comma + 1;
    }
}

LevelFile::LevelFile(std::string text) : _text(std::move(text)) {
    // Offsets are 32-bit: a file past 4 GiB is cut there.
    if (_text.size() >= std::numeric_limits<uint32_t>::max()) _text.resize(std::numeric_limits<uint32_t>::max() - 1);
    Split();
}

namespace {
constexpr uint64_t Low7 = 0x7F7F7F7F7F7F7F7FULL;
constexpr uint64_t EveryByte = 0x0101010101010101ULL;

// The high bit of each byte of x that is zero, without carries between bytes.
constexpr uint64_t ZeroBytes(uint64_t x) { return ~(((x & Low7) + Low7) | x | Low7); }

// The high bit of each byte of eight that is a comma, a CR or an LF.
uint64_t SeparatorBytes(const char* eight) {
    uint64_t x;
    std::memcpy(&x, eight, sizeof x);
    return ZeroBytes(x ^ (EveryByte * ',')) | ZeroBytes(x ^ (EveryByte * '\n')) | ZeroBytes(x ^ (EveryByte * '\r'));
}

bool IsSeparator(char c) { return c == ',' || c == '\n' || c == '\r'; }
}  // namespace

// Eight bytes are tested at once and only separators are visited. "\r\n" needs no pairing: the empty line
// between its two breaks vanishes like any other.
void LevelFile::Split() {
    const char* bytes = _text.data();
    const uint32_t size = static_cast<uint32_t>(_text.size());
    _words.reserve(size / 5);
    _firstWord.reserve(size / 32 + 1);
    uint32_t i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; i + 8 <= size; i += 8)
            for (uint64_t found = SeparatorBytes(bytes + i); found != 0; found &= found - 1)
                AtSeparator(i + static_cast<uint32_t>(std::countr_zero(found) / 8));
    }
    for (; i < size; ++i)
        if (IsSeparator(bytes[i])) AtSeparator(i);
    if (size > _lineStart) AddWord(size);
    _firstWord.push_back(static_cast<uint32_t>(_words.size()));
}

void LevelFile::AtSeparator(uint32_t at) {
    if (_text[at] == ',') {
        AddWord(at);
        _wordStart = at + 1;
        return;
    }
    if (at > _lineStart) AddWord(at);
    _lineStart = _wordStart = at + 1;
}

// The first word of a line opens its level.
void LevelFile::AddWord(uint32_t end) {
    if (_wordStart == _lineStart) _firstWord.push_back(static_cast<uint32_t>(_words.size()));
    _words.push_back({_wordStart, end});
}

std::string_view LevelFile::Level(size_t level) const {
    const Span first = _words[_firstWord[level]];
    const Span last = _words[_firstWord[level + 1] - 1];
    return View({first.begin, last.end});
}

std::vector<std::string> LevelFile::Words(size_t level) const {
    std::vector<std::string> words;
    words.reserve(WordCount(level));
    for (size_t w = 0; w < WordCount(level); ++w) words.emplace_back(Word(level, w));
    return words;
}

}  // namespace tavrin
