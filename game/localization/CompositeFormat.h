#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace tavrin {

// Composite formatting of localised texts: "{0}", "{1}", ... take the arguments, "{{" and "}}" are literal
// braces. "{0,5}" / "{0,-5}" pad to a width (right / left aligned, widths up to 1000); a ":format" part
// is accepted and ignored, since the arguments arrive as text. A placeholder beyond the arguments or a
// malformed brace is a content error of the table: the format comes back unchanged rather than throwing.
std::string FormatComposite(std::string_view format, std::span<const std::string> args);

// True when the format would be filled rather than returned unchanged with that many arguments.
bool IsValidCompositeFormat(std::string_view format, size_t argCount);

}  // namespace tavrin
