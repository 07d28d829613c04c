// SPDX-License-Identifier: GPL-3.0-or-later
// The visible form of every byte, one table for every view: the memos, the
// tree, the tables, the steps and the worksheets. No byte of code page 1252
// shows as nothing, as an invisible mark or as a control. Forms are UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace zeichen {

// The byte as it can be seen on screen and paper:
// - the codes 0 to 31 and 127 as their control pictures, "␀" … "␟" and "␡";
// - the blank as "␣";
// - the five codes that code page 1252 leaves open (81, 8D, 8F, 90, 9D) as
//   their number in angle brackets, "⟨8D⟩";
// - the no-break space as "⍽" and the soft hyphen as "‐", as the packed
//   memo marks them;
// - every other byte as its character.
const std::string& sichtbar(unsigned char byte);

// Every byte of the text in its visible form.
std::string sichtbarerText(std::string_view text);

// Whether code page 1252 leaves the code open: 81, 8D, 8F, 90 and 9D.
bool codeFrei(unsigned char byte);

// The bytes that the packed memo draws in a marked cell, since their
// character cannot be seen: the control codes 1 to 31 and 127, the open
// codes, the no-break space and the soft hyphen. Code 0 never stands in a
// packed line.
bool istMarkiertesByte(unsigned char byte);

// The code in two hexadecimal digits and the German name, "09 Tabulator",
// of a byte whose character says nothing by itself: the control codes 0 to
// 31 and 127, the open codes, the no-break space and the soft hyphen. Empty
// for every other byte.
std::string byteName(unsigned char byte);

} // namespace zeichen
