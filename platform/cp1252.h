// SPDX-License-Identifier: GPL-3.0-or-later
// Windows code page 1252, the 8-bit character set of all text in the
// program, to and from Unicode. The five codes that the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control points of
// the same number, so every byte has exactly one code point and back.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The code point of one code page 1252 byte.
char32_t cp1252ToUnicode(unsigned char byte);

// The byte for a code point, or -1 when code page 1252 cannot hold it.
int unicodeToCp1252(char32_t codePoint);

// Code page 1252 text to UTF-8.
std::string cp1252ToUtf8(std::string_view text);

// UTF-8 to code page 1252. Code points that the code page cannot hold, and
// malformed UTF-8 sequences, become the replacement byte.
std::string utf8ToCp1252(std::string_view utf8, char replacement = '?');

// Decodes UTF-8 into code points; malformed sequences give U+FFFD.
std::u32string utf8ToUnicode(std::string_view utf8);

// Appends the UTF-8 form of one code point.
void appendUtf8(std::string& out, char32_t codePoint);

} // namespace platform
