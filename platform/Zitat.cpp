// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Zitat.h"

#include "platform/cp1252.h"

#include <cstdio>

namespace platform {
namespace {

// Marks that change the direction or the visibility of text around them.
bool istFormatzeichen(char32_t u) {
    // Zero-width and direction marks, embeddings and overrides, invisible operators, the Arabic
    // letter mark, the byte order mark and the soft hyphen.
    return (u >= 0x200B && u <= 0x200F) || (u >= 0x202A && u <= 0x202E) ||
           (u >= 0x2060 && u <= 0x206F) || u == 0x061C || u == 0xFEFF || u == 0x00AD;
}

void haengeSichtbarAn(std::string& aus, char32_t u) {
    if (u < 0x20) {
        // A tab, 0x09, becomes U+2409.
        appendUtf8(aus, 0x2400 + u); // the control pictures ␀ … ␟
    } else if (u == 0x7F) {
        // Delete needs its own case, since its picture does not follow the offset above.
        appendUtf8(aus, 0x2421); // ␡
    } else if ((u >= 0x80 && u <= 0x9F) || istFormatzeichen(u)) {
        // Room for "U+", up to eight hex digits and the closing zero, 11 bytes in all.
        char name[16];
        std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(u));
        aus += "⟨";
        aus += name;
        aus += "⟩";
    } else {
        appendUtf8(aus, u);
    }
}

// Maps one character to one, without regard to language or context; what no range covers comes
// back unchanged.
char32_t klein(char32_t u) {
    if (u >= U'A' && u <= U'Z')
        return u + 0x20;
    // The multiplication sign 0xD7 sits among the capitals; adding 0x20 would turn it into the
    // division sign.
    if (u >= 0xC0 && u <= 0xDE && u != 0xD7)
        return u + 0x20;
    if (u >= 0x100 && u <= 0x137 && u % 2 == 0)
        return u + 1;
    // Here the capitals are the odd numbers: 0x139 goes to 0x13A. From 0x14A on they are even
    // again.
    if (u >= 0x139 && u <= 0x148 && u % 2 == 1)
        return u + 1;
    if (u >= 0x14A && u <= 0x177 && u % 2 == 0)
        return u + 1;
    if (u == 0x178)
        return 0xFF;
    if (u >= 0x179 && u <= 0x17E && u % 2 == 1)
        return u + 1;
    if (u >= 0x391 && u <= 0x3AB && u != 0x3A2)
        return u + 0x20;
    if (u >= 0x410 && u <= 0x42F)
        return u + 0x20;
    // These capitals lie before the main Cyrillic block but their small letters behind it: 0x401
    // goes to 0x451.
    if (u >= 0x400 && u <= 0x40F)
        return u + 0x50;
    if (u == 0x1E9E)
        return 0xDF; // ẞ → ß
    return u;
}

} // namespace

std::size_t zeichenZahl(std::string_view utf8) {
    // Counts code points, so a letter and a combining accent count as two.
    return utf8ToUnicode(utf8).size();
}

std::string zitat(std::string_view utf8, std::size_t maxZeichen) {
    // A character takes at most four bytes: no more is decoded than can show.
    const std::u32string u = utf8ToUnicode(utf8.substr(0, (maxZeichen + 1) * 4));
    std::string aus;
    for (std::size_t i = 0; i < u.size() && i < maxZeichen; ++i)
        haengeSichtbarAn(aus, u[i]);
    // One character beyond the limit is enough to show that text was cut. With a limit of 3,
    // "abcde" gives "abc…", the ellipsis coming on top of the limit.
    if (u.size() > maxZeichen)
        aus += "…";
    return aus;
}

std::string kleinbuchstaben(std::string_view utf8) {
    std::string aus;
    // The length can differ a little: ẞ takes three bytes, ß two.
    aus.reserve(utf8.size());
    for (const char32_t u : utf8ToUnicode(utf8))
        appendUtf8(aus, klein(u));
    return aus;
}

} // namespace platform
