// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/Eingabe.h"

#include <cmath>

namespace {

// Turns typed text into bits, a number or a list of whole numbers. leseBits, leseZahl and
// leseGanzzahlen cut the text to kMaxEingabe bytes and then scan it, sharing the helpers for
// blanks and no-break spaces. leseBits reports the first wrong character along with the bits
// before it, while the number readers return nothing on a fault.
bool istLeer(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The no-break space and the narrow no-break space that some keyboards
// and pasted texts put between digits.
std::size_t geschuetztesLeerzeichen(std::string_view s, std::size_t i) {
    // Returns the number of bytes to skip, 0 if there is no such space. Near the end substr gives
    // a shorter piece, which simply does not match; i itself must not lie beyond the end.
    if (s.substr(i, 2) == "\xC2\xA0")
        return 2;
    if (s.substr(i, 3) == "\xE2\x80\xAF")
        return 3;
    return 0;
}

// The bytes of the UTF-8 character at i (1 for a stray byte).
std::size_t utf8Laenge(std::string_view s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The high bits of the first byte give the length: 0xC3 shifted right by 5 is 6, so two bytes.
    // The checks below fall back to 1 when the sequence is cut off or a following byte is not of
    // the form 10xxxxxx.
    std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
    if (i + n > s.size())
        n = 1;
    for (std::size_t k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
            return 1;
    }
    return n;
}

std::optional<double> leseDezimal(std::string_view s) {
    // [-+] digits [(,|.) digits], at most 30 digits, so that the value
    // stays exact enough and the loop short.
    if (s.empty() || s.size() > 32)
        return std::nullopt;
    std::size_t i = 0;
    bool negativ = false;
    if (s[i] == '-' || s[i] == '+') {
        negativ = s[i] == '-';
        ++i;
    }
    double wert = 0;
    // Counts the digits on both sides of the separator, so "5," and ",5" are accepted while a lone
    // "-" or "," is not.
    int ziffern = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++ziffern)
        wert = wert * 10 + (s[i] - '0');
    if (i < s.size() && (s[i] == ',' || s[i] == '.')) {
        ++i;
        double stelle = 0.1;
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++ziffern) {
            wert += (s[i] - '0') * stelle;
            stelle /= 10;
        }
    }
    // Anything left over rejects the whole text, such as the comma in "1.000,5".
    if (i != s.size() || ziffern == 0)
        return std::nullopt;
    return negativ ? -wert : wert;
}

} // namespace

std::string_view ohneRand(std::string_view s) {
    while (!s.empty() && istLeer(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && istLeer(s.back()))
        s.remove_suffix(1);
    return s;
}

TBitEingabe leseBits(std::string_view eingabe) {
    TBitEingabe e;
    const std::string_view s = eingabe.substr(0, kMaxEingabe);
    // Counts characters, not bytes: a no-break space takes two or three bytes but one position.
    int zeichen = 0;
    // A group is opened by its first bit, not by a blank, so leading or repeated blanks make no
    // empty groups: " 01  1" gives "01" and "1".
    bool neueGruppe = true;
    for (std::size_t i = 0; i < s.size();) {
        ++zeichen;
        if (const std::size_t n = geschuetztesLeerzeichen(s, i)) {
            i += n;
            neueGruppe = true;
            continue;
        }
        const char c = s[i];
        if (c == '0' || c == '1') {
            e.bits += c;
            if (neueGruppe)
                e.gruppen.emplace_back();
            e.gruppen.back() += c;
            neueGruppe = false;
        } else if (istLeer(c)) {
            neueGruppe = true;
        } else {
            e.fehlerPosition = zeichen;
            e.falsch = std::string(s.substr(i, utf8Laenge(s, i)));
            return e;
        }
        ++i;
    }
    return e;
}

std::optional<TZahlEingabe> leseZahl(std::string_view eingabe) {
    std::string_view s = ohneRand(eingabe.substr(0, kMaxEingabe));
    TZahlEingabe z;
    if (!s.empty() && s.back() == '%') {
        // The value stays as typed: "95,1 %" gives 95.1 with prozent set, not 0.951.
        z.prozent = true;
        s = ohneRand(s.substr(0, s.size() - 1));
        // "95,1 %" may hold a no-break space before the sign.
        if (s.size() >= 2 && s.substr(s.size() - 2) == "\xC2\xA0")
            s = ohneRand(s.substr(0, s.size() - 2));
    }
    // Splits at the first slash only. In "1/2/3" the second one ends up in the denominator, where
    // leseDezimal rejects it.
    const std::size_t bruch = s.find('/');
    if (bruch != std::string_view::npos) {
        const auto zaehler = leseDezimal(ohneRand(s.substr(0, bruch)));
        const auto nenner = leseDezimal(ohneRand(s.substr(bruch + 1)));
        if (!zaehler || !nenner || *nenner == 0)
            return std::nullopt;
        z.wert = *zaehler / *nenner;
    } else {
        const auto wert = leseDezimal(s);
        if (!wert)
            return std::nullopt;
        z.wert = *wert;
    }
    if (!std::isfinite(z.wert))
        return std::nullopt;
    return z;
}

std::optional<std::vector<std::int64_t>> leseGanzzahlen(std::string_view eingabe) {
    const std::string_view s = eingabe.substr(0, kMaxEingabe);
    std::vector<std::int64_t> zahlen;
    std::size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        // Separators are skipped in any number, so "1,,2" gives two numbers.
        if (istLeer(c) || c == ',' || c == ';') {
            ++i;
            continue;
        }
        if (const std::size_t n = geschuetztesLeerzeichen(s, i)) {
            i += n;
            continue;
        }
        bool negativ = false;
        if (c == '-' || c == '+') {
            negativ = c == '-';
            ++i;
        }
        std::int64_t wert = 0;
        int ziffern = 0;
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
            // Nine digits are more than any place, group or position.
            if (++ziffern > 9)
                return std::nullopt;
            wert = wert * 10 + (s[i] - '0');
        }
        if (ziffern == 0)
            return std::nullopt;
        // A number must end at a separator or at the end of the text; "12a", "1.5" and "3-4" give
        // nothing.
        if (i < s.size() && !istLeer(s[i]) && s[i] != ',' && s[i] != ';' &&
            geschuetztesLeerzeichen(s, i) == 0)
            return std::nullopt;
        zahlen.push_back(negativ ? -wert : wert);
    }
    return zahlen;
}

std::optional<std::pair<int, int>> leseVerbindung(std::string_view eingabe) {
    const auto zahlen = leseGanzzahlen(eingabe);
    if (!zahlen || zahlen->size() != 2)
        return std::nullopt;
    // leseGanzzahlen allows at most nine digits, so both values fit a 32-bit int.
    return std::pair<int, int>(static_cast<int>((*zahlen)[0]), static_cast<int>((*zahlen)[1]));
}
