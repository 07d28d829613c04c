// SPDX-License-Identifier: GPL-3.0-or-later
// What a reader cannot see: controls, invisible marks and characters that
// combine with the one before them. A text shown to a student holds none.
#pragma once

#include "platform/cp1252.h"

#include <optional>
#include <string_view>

// Controls, format marks and the spaces that look like nothing or like a
// blank, except the blank itself.
inline bool unsichtbar(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xA0 || c == 0xAD || c == 0x034F ||
           c == 0x061C || c == 0x115F || c == 0x1160 || c == 0x1680 ||
           (c >= 0x17B4 && c <= 0x17B5) || (c >= 0x180B && c <= 0x180E) ||
           (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) ||
           (c >= 0x205F && c <= 0x206F) || c == 0x3000 || c == 0x3164 ||
           (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || c == 0xFFA0 ||
           (c >= 0xFFF0 && c <= 0xFFFD) || (c >= 0xE0000 && c <= 0xE0FFF);
}

// Marks that are drawn onto the character before them.
inline bool kombinierend(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x0483 && c <= 0x0489) ||
           (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

// The first code point of the UTF-8 text that cannot be seen, or cannot be
// seen on its own; malformed UTF-8 shows as U+FFFD and counts as one.
inline std::optional<char32_t> erstesUnsichtbares(std::string_view utf8, bool blankErlaubt) {
    for (const char32_t c : platform::utf8ToUnicode(utf8)) {
        if (c == U' ' && blankErlaubt)
            continue;
        if (c == U' ' || unsichtbar(c) || kombinierend(c))
            return c;
    }
    return std::nullopt;
}
