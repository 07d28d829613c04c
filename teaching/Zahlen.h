// Texts for the teaching windows: German numbers with a decimal comma and
// the visible form of a character.
#pragma once

#include <string>

// A number with a decimal comma and the given count of decimals, such as
// "1,585". A value that rounds to zero never shows a minus sign.
std::string dezimal(double wert, int stellen);
// Bits: three decimals, "1,585".
inline std::string bitZahl(double wert) {
    return dezimal(wert, 3);
}
// Percent: one decimal, a blank and the sign, "95,1 %".
inline std::string prozent(double wert) {
    return dezimal(wert, 1) + " %";
}

// A code page 1252 character as UTF-8 that can be seen on screen and paper;
// the one table of teaching/Zeichen.
std::string sichtbaresZeichen(unsigned char byte);
