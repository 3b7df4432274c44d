#pragma once
#include <cstddef>
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace tavrin {

// Outside text nests far less than this; deeper text is refused before a tree of it is built, because
// copying, printing or comparing such a tree recurses once per level and runs out of stack.
inline constexpr int MaxJsonDepth = 64;

namespace json_text_detail {

// A lexing pass that only counts open arrays and objects and stops at the first one too many.
template <class Json>
class DepthCheck {
public:
    explicit DepthCheck(int maxDepth) : _maxDepth(maxDepth) {}
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(typename Json::number_integer_t) { return true; }
    bool number_unsigned(typename Json::number_unsigned_t) { return true; }
    bool number_float(typename Json::number_float_t, const typename Json::string_t&) { return true; }
    bool string(typename Json::string_t&) { return true; }
    bool binary(typename Json::binary_t&) { return true; }
    bool key(typename Json::string_t&) { return true; }
    bool start_object(std::size_t) { return Open(); }
    bool start_array(std::size_t) { return Open(); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }
    bool TooDeep() const { return _tooDeep; }

private:
    bool Open() {
        _tooDeep = ++_depth > _maxDepth;
        return !_tooDeep;
    }
    bool Close() {
        --_depth;
        return true;
    }
    int _maxDepth;
    int _depth = 0;
    bool _tooDeep = false;
};

// The library prefixes its messages with a bracketed exception id; logs want the sentence only.
inline std::string PlainMessage(const char* what) {
    const std::string_view text(what);
    const size_t end = text.starts_with('[') ? text.find("] ") : std::string_view::npos;
    return std::string(end == std::string_view::npos ? text : text.substr(end + 2));
}

}  // namespace json_text_detail

// The JSON value of the text, or none with the reason in `error`: text that is not JSON or that nests
// arrays and objects deeper than `maxDepth`. Never throws.
template <class Json = nlohmann::json>
std::optional<Json> ParseJsonText(std::string_view text, std::string* error = nullptr, int maxDepth = MaxJsonDepth) {
    try {
        json_text_detail::DepthCheck<Json> depth(maxDepth);
        Json::sax_parse(text.begin(), text.end(), &depth);
        if (!depth.TooDeep()) return Json::parse(text.begin(), text.end());
        if (error) *error = "JSON nests deeper than " + std::to_string(maxDepth) + " levels";
    } catch (const std::exception& e) {
        if (error) *error = json_text_detail::PlainMessage(e.what());
    }
    return std::nullopt;
}

}  // namespace tavrin
