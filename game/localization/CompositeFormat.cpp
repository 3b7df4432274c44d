/*
 * Fills numbered placeholders in a text and tells whether a text can be filled. TryFormat copies
 * the text byte by byte and hands each single opening brace to a PlaceholderReader, which parses
 * through the closing brace and reports where copying resumes. A parse failure travels up as an
 * empty optional, which FormatComposite turns into the unchanged format and IsValidCompositeFormat
 * into false, so both follow the same grammar.
 */
#include "game/localization/CompositeFormat.h"

#include <optional>
#include <vector>

namespace tavrin {
namespace {

constexpr int MaxAlignment = 1000;

struct Placeholder {
    size_t index = 0;
    // Positive pads on the left, negative on the right, zero not at all.
    int alignment = 0;
};

class PlaceholderReader {
public:
    PlaceholderReader(std::string_view text, size_t pos) : _text(text), _pos(pos) {}
    size_t Position() const { return _pos; }

    // Reads "index[,alignment][:format]}" after the opening brace.
    std::optional<Placeholder> Read(size_t argCount) {
        Placeholder p;
        // The limit keeps the index inside the arguments, so TryFormat can use it unchecked: with
        // two arguments "{2}" fails here, and with none even "{0}" does.
        auto index = Number(argCount);
        if (!index) return std::nullopt;
        p.index = *index;
        SkipSpaces();
        if (Accept(',')) {
            SkipSpaces();
            bool left = Accept('-');
            // The limit is exclusive, so the extra one lets a width of exactly 1000 through.
            auto width = Number(MaxAlignment + 1);
            if (!width) return std::nullopt;
            p.alignment = left ? -int(*width) : int(*width);
            SkipSpaces();
        }
        if (Accept(':') && !SkipFormatText()) return std::nullopt;
        if (!Accept('}')) return std::nullopt;
        return p;
    }

private:
    // Digits of a value below the limit; longer digit runs fail before they can overflow.
    std::optional<size_t> Number(size_t limit) {
        size_t start = _pos, value = 0;
        while (_pos < _text.size() && _text[_pos] >= '0' && _text[_pos] <= '9') {
            value = value * 10 + size_t(_text[_pos++] - '0');
            if (value >= limit) return std::nullopt;
        }
        // At least one digit is required, which rejects "{}" and "{0,}".
        if (_pos == start) return std::nullopt;
        return value;
    }
    bool SkipFormatText() {
        // Stops at the closing brace without consuming it; when the text ends first, the
        // Accept('}') in Read fails instead.
        while (_pos < _text.size() && _text[_pos] != '}') {
            if (_text[_pos] == '{') return false;
            ++_pos;
        }
        return true;
    }
    void SkipSpaces() {
        while (_pos < _text.size() && _text[_pos] == ' ') ++_pos;
    }
    bool Accept(char c) {
        if (_pos >= _text.size() || _text[_pos] != c) return false;
        ++_pos;
        return true;
    }

    std::string_view _text;
    size_t _pos;
};

// Width in UTF-16 code units, the unit every text length in the game counts.
size_t Utf16Length(std::string_view utf8) {
    size_t units = 0;
    for (char c : utf8) {
        auto b = static_cast<unsigned char>(c);
        // Continuation bytes add nothing, and a lead byte from 0xF0 up starts a character that
        // needs a surrogate pair: "é" is two bytes but one unit, an emoji of four bytes is two
        // units.
        if ((b & 0xC0) != 0x80) units += b >= 0xF0 ? 2 : 1;
    }
    return units;
}

void AppendAligned(std::string& out, const std::string& value, int alignment) {
    size_t width = size_t(alignment < 0 ? -alignment : alignment), length = Utf16Length(value);
    // The comparison keeps the unsigned subtraction from wrapping: width 5 pads "abc" by 2 and
    // leaves "abcdef" whole.
    size_t pad = width > length ? width - length : 0;
    if (alignment > 0) out.append(pad, ' ');
    out += value;
    if (alignment < 0) out.append(pad, ' ');
}

std::optional<std::string> TryFormat(std::string_view format, std::span<const std::string> args) {
    std::string out;
    out.reserve(format.size() + 16);
    size_t pos = 0;
    while (pos < format.size()) {
        char c = format[pos];
        bool doubled = pos + 1 < format.size() && format[pos + 1] == c;
        // Pairs are tested before single braces, so "{{0}}" comes out as "{0}" and is not read as
        // a placeholder.
        if ((c == '{' || c == '}') && doubled) {
            out.push_back(c);
            pos += 2;
        } else if (c == '}') {
            return std::nullopt;
        } else if (c == '{') {
            PlaceholderReader reader(format, pos + 1);
            auto p = reader.Read(args.size());
            if (!p) return std::nullopt;
            AppendAligned(out, args[p->index], p->alignment);
            pos = reader.Position();
        } else {
            out.push_back(c);
            ++pos;
        }
    }
    return out;
}

}  // namespace

std::string FormatComposite(std::string_view format, std::span<const std::string> args) {
    auto formatted = TryFormat(format, args);
    return formatted ? std::move(*formatted) : std::string(format);
}

bool IsValidCompositeFormat(std::string_view format, size_t argCount) {
    // Blank arguments are enough, because only their number decides whether parsing succeeds.
    std::vector<std::string> blanks(argCount);
    return TryFormat(format, blanks).has_value();
}

}  // namespace tavrin
