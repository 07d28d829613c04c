// SPDX-License-Identifier: GPL-3.0-or-later
// Texts for the teaching windows: German numbers with a decimal comma and
// the visible form of a character.
#pragma once

#include <cstdint>
#include <string>

// A number with a decimal comma and the given count of decimals, such as
// "1,585", rounded half away from zero ("0,5625" to three decimals gives
// "0,563"). A value that rounds to zero never shows a minus sign.
std::string dezimal(double wert, int stellen);
// Bits: three decimals, "1,585".
inline std::string bitZahl(double wert) {
    return dezimal(wert, 3);
}
// Percent: one decimal, a blank and the sign, "95,1 %".
inline std::string prozent(double wert) {
    return dezimal(wert, 1) + " %";
}

// A count with its thousands set apart by a narrow space from five digits
// on, as German texts write them: "9999", "32 767".
std::string gruppiert(std::uint64_t zahl);

// A code page 1252 character as UTF-8 that can be seen on screen and paper;
// the one table of teaching/Zeichen.
std::string sichtbaresZeichen(unsigned char byte);
