/*
 * Formats a balance on the stack and hands the label a view of the digits.
 */
#include "game/economy/BalanceLabel.h"

#include <charconv>
#include <string_view>

#include "engine/ui/Text.h"

namespace tavrin {

void ShowBalance(Text* label, int32_t balance, bool plusWhenEmpty) {
    if (!label) return;
    if (plusWhenEmpty && balance <= 0) {
        label->SetText("+");
        return;
    }
    // The longest int32_t, -2147483648, needs 11 characters; to_chars adds no terminator, so the
    // length comes from result.ptr.
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, balance);
    label->SetText(std::string_view(digits, static_cast<size_t>(result.ptr - digits)));
}

}  // namespace tavrin
