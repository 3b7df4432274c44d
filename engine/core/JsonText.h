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

// How deep arrays and objects nest, counted over the bytes outside strings; stops counting once past
// `maxDepth`. Text that is not JSON gets a figure too, and the parse then refuses it.
inline bool NestsDeeperThan(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// The library prefixes its messages with a bracketed exception id; logs want the sentence only.
inline std::string PlainMessage(const char* what) {
    const std::string_view text(what);
    const size_t end = text.starts_with('[') ? text.find("] ") : std::string_view::npos;
    return std::string(end == std::string_view::npos ? text : text.substr(end + 2));
}

}  // namespace json_text_detail

// The JSON value of the text, or none with the reason in `error`: text that is not JSON or that nests
// arrays and objects deeper than `maxDepth`. Never throws. The depth is counted before any tree is built.
template <class Json = nlohmann::json>
std::optional<Json> ParseJsonText(std::string_view text, std::string* error = nullptr, int maxDepth = MaxJsonDepth) {
    if (json_text_detail::NestsDeeperThan(text, maxDepth)) {
        if (error) *error = "JSON nests deeper than " + std::to_string(maxDepth) + " levels";
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        if (error) *error = json_text_detail::PlainMessage(e.what());
    }
    return std::nullopt;
}

}  // namespace tavrin
