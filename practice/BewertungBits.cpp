// SPDX-License-Identifier: GPL-3.0-or-later
// Graders for bit strings: encoding a text, decoding bits, packing a line.
#include "platform/cp1252.h"
#include "practice/Bewertung.h"
#include "practice/Eingabe.h"
#include "teaching/Schritte.h"

#include <algorithm>

namespace {

// The type of the facts passed in picks the alternative of TBefund's variant. The facts are
// copied, so a grader can hand over its half-filled f at any return.
TBefund befund(const auto& fakten, std::vector<TMarke> marken = {}) {
    TBefund b;
    b.fakten = fakten;
    b.marken = std::move(marken);
    return b;
}

// The character of the text whose word holds bit `bit` (from 0), and
// where that word begins; the last character for a bit past the end.
std::pair<std::size_t, std::size_t> zeichenBei(const TAufgabe& a, std::size_t bit) {
    // Adds up word lengths until the sum passes the bit. With words of 2, 1 and 3 bits, bit 3
    // belongs to character 2 (from 0), which begins at bit 3; bit 9 falls back to that same last
    // character.
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < a.text.size(); ++i) {
        const std::size_t laenge = a.codes[static_cast<unsigned char>(a.text[i])].size();
        if (bit < anfang + laenge || i + 1 == a.text.size())
            return {i, anfang};
        anfang += laenge;
    }
    // Reached only for an empty text, where no index is valid; a caller must not look up a
    // character with this result.
    return {0, 0};
}

// A character typed in the answer: its code page 1252 code, or -1 for
// one that the code page does not hold, and its UTF-8 form.
struct TGetippt {
    int zeichen;
    std::string utf8;
};

// The limit kMaxEingabe counts bytes of UTF-8, not characters, and is applied before decoding. The
// typed form is kept beside the code so that a verdict can quote a character that the code page
// lacks.
std::vector<TGetippt> getippteZeichen(std::string_view eingabe) {
    std::vector<TGetippt> z;
    for (const char32_t u : platform::utf8ToUnicode(eingabe.substr(0, kMaxEingabe))) {
        std::string utf8;
        platform::appendUtf8(utf8, u);
        // The blank as the program shows it.
        const int c = u == U'\u2423' ? ' ' : platform::unicodeToCp1252(u);
        z.push_back({c, utf8});
    }
    return z;
}

} // namespace

// Joins the words of the text into the expected bits and compares in a fixed order: unreadable,
// empty, right, all swapped, surplus at the end, then the word with the first differing bit. The
// later checks rely on the earlier ones having returned.
TBefund bewerte(const TAufgabe& a, const TAntwortBits& antwort) {
    using P = TBefundCodieren::Pruefung;
    TBefundCodieren f;
    std::string erwartet;
    for (const char c : a.text)
        erwartet += a.codes[static_cast<unsigned char>(c)];
    f.bitsErwartet = erwartet.size();
    const TBitEingabe e = leseBits(antwort.eingabe);
    if (e.fehlerPosition != 0) {
        f.pruefung = P::KeinBit;
        f.position = e.fehlerPosition;
        f.falsch = e.falsch;
        return befund(f);
    }
    const std::string& bits = e.bits;
    f.bitsGetippt = bits.size();
    if (bits.empty()) {
        f.pruefung = P::Leer;
        return befund(f);
    }
    if (bits == erwartet) {
        f.pruefung = P::Richtig;
        return befund(f);
    }
    // The lengths must be compared first, because this form of std::equal reads as many bits from
    // erwartet as bits has. 1001 typed for 0110 ends here.
    if (bits.size() == erwartet.size() && std::equal(bits.begin(), bits.end(), erwartet.begin(),
                                                     [](char x, char y) { return x != y; })) {
        f.pruefung = P::Vertauscht;
        return befund(f);
    }
    const auto [ungleich, ende] =
        std::mismatch(erwartet.begin(), erwartet.end(), bits.begin(), bits.end());
    (void)ende;
    // The index (from 0) of the first difference. mismatch stops at the shorter string, so d
    // equals erwartet.size() when the input merely goes on, and bits.size() when it merely breaks
    // off.
    const auto d = static_cast<std::size_t>(ungleich - erwartet.begin());
    if (d == erwartet.size()) {
        // All expected bits came, and then more.
        f.pruefung = P::ZuLang;
        return befund(
            f,
            {{TMarke::Ort::Bits, static_cast<int>(d) + 1, static_cast<int>(bits.size() - d), {}}});
    }
    // Here d lies inside the expected bits, so the text is not empty and the character found
    // really holds the differing bit.
    const auto [i, anfang] = zeichenBei(a, d);
    const unsigned char c = static_cast<unsigned char>(a.text[i]);
    f.zeichenNr = static_cast<int>(i) + 1;
    f.zeichen = c;
    f.erwartet = a.codes[c];
    // substr stops at the end of the input, so a word broken off midway yields fewer bits than
    // f.erwartet has.
    f.getippt = anfang < bits.size() ? bits.substr(anfang, f.erwartet.size()) : std::string();
    f.bitNr = static_cast<int>(d) + 1;
    // k must be an index inside s, otherwise the second substr throws. That is why the surplus
    // case below tests d < bits.size() first.
    const auto ohneBitBei = [](const std::string& s, std::size_t k) {
        return s.substr(0, k) + s.substr(k + 1);
    };
    // Removing bit d is enough to find one lost bit: for 01101 typed as 0101, d is 2, and 01101
    // without that bit is 0101. Within a run of equal bits it does not matter which one was lost.
    // This comes before ZuKurz, so an input lacking just its last bit counts as BitFehlt.
    if (bits.size() + 1 == erwartet.size() && ohneBitBei(erwartet, d) == bits)
        f.pruefung = P::BitFehlt;
    else if (bits.size() == erwartet.size() + 1 && d < bits.size() &&
             ohneBitBei(bits, d) == erwartet)
        f.pruefung = P::BitZuViel;
    else if (d == bits.size())
        f.pruefung = P::ZuKurz;
    else
        f.pruefung = P::FalschesCodewort;
    return befund(f, {{TMarke::Ort::Textzeichen, f.zeichenNr, 1, {}},
                      {TMarke::Ort::Bits,
                       static_cast<int>(anfang) + 1,
                       static_cast<int>(f.erwartet.size()),
                       {}}});
}

// Compares character by character, so the first wrong character outranks a wrong length. Only when
// the common part agrees do too few or too many characters decide.
TBefund bewerte(const TAufgabe& a, const TAntwortText& antwort) {
    using P = TBefundDecodieren::Pruefung;
    TBefundDecodieren f;
    f.rest = a.rest;
    const std::vector<TGetippt> getippt = getippteZeichen(antwort.eingabe);
    if (getippt.empty()) {
        f.pruefung = P::Leer;
        return befund(f);
    }
    // The walk of the decoder, word by word: where each one begins.
    std::vector<std::size_t> anfang;
    std::size_t bit = 0;
    for (const char c : a.text) {
        anfang.push_back(bit);
        bit += a.codes[static_cast<unsigned char>(c)].size();
    }
    // Covers only the length both have. A typed character outside the code page has the code -1,
    // which equals no c and so is always wrong.
    for (std::size_t i = 0; i < getippt.size() && i < a.text.size(); ++i) {
        const auto c = static_cast<unsigned char>(a.text[i]);
        if (getippt[i].zeichen == c)
            continue;
        f.pruefung = P::FalschesZeichen;
        f.zeichenNr = static_cast<int>(i) + 1;
        f.erwartet = c;
        f.getippt = getippt[i].utf8;
        f.codewort = a.codes[c];
        f.bitNr = static_cast<int>(anfang[i]) + 1;
        return befund(f, {{TMarke::Ort::Textzeichen, f.zeichenNr, 1, {}},
                          {TMarke::Ort::Bits, f.bitNr, static_cast<int>(f.codewort.size()), {}},
                          {TMarke::Ort::Baumpfad, 0, 1, f.codewort}});
    }
    if (getippt.size() < a.text.size()) {
        f.pruefung = P::ZuKurz;
        f.zeichenNr = static_cast<int>(getippt.size());
        // The count includes the incomplete tail. With words beginning at bits 0, 2 and 3 and 8
        // bits in all, two typed characters leave 8 - 3 = 5 bits, marked from bit 4.
        f.bitsUebrig = a.bits.size() - anfang[getippt.size()];
        return befund(f, {{TMarke::Ort::Bits,
                           static_cast<int>(anfang[getippt.size()]) + 1,
                           static_cast<int>(f.bitsUebrig),
                           {}}});
    }
    if (getippt.size() > a.text.size()) {
        f.zeichenNr = static_cast<int>(a.text.size());
        if (a.rest.empty()) {
            f.pruefung = P::ZuLang;
            return befund(f);
        }
        // The tail is the last a.rest.size() bits of a.bits; the same bits serve as the path in
        // the tree.
        f.pruefung = P::RestGelesen;
        return befund(f, {{TMarke::Ort::Bits,
                           static_cast<int>(a.bits.size() - a.rest.size()) + 1,
                           static_cast<int>(a.rest.size()),
                           {}},
                          {TMarke::Ort::Baumpfad, 0, 1, a.rest}});
    }
    f.pruefung = P::Richtig;
    return befund(f);
}

// Checks the three fields in order: groups, pad digit, positions. The first failure ends the
// grading, so a later field is judged only when the earlier ones are right.
TBefund bewerte(const TAufgabe& a, const TAntwortPacken& antwort) {
    using P = TBefundPacken::Pruefung;
    using F = TBefundPacken::Feld;
    using Z = TBefundPacken::Patzer;
    // The coder's own packer decides.
    const TPacken p = packSchritte(a.codes, a.text);
    std::vector<int> positionen;
    // The positions are stored as characters; without the cast, one above 127 would turn negative
    // where char is signed.
    for (const char c : p.positionen)
        positionen.push_back(static_cast<unsigned char>(c));

    TBefundPacken f;
    f.bitZahl = p.bits.size();
    f.pad = p.pad;
    f.positionen = positionen;
    // Reads one field and notes it in the shared f, so the verdicts that follow name it too. An
    // unreadable field sets fehler and returns an empty list, hence callers must test fehler
    // before they look at the list.
    const auto zahlen = [&](const std::string& eingabe, F feld,
                            std::optional<TBefund>& fehler) -> std::vector<std::int64_t> {
        const auto z = leseGanzzahlen(eingabe);
        f.feld = feld;
        if (!z) {
            f.pruefung = P::Unlesbar;
            f.eingabe = std::string(ohneRand(eingabe).substr(0, 40));
            fehler = befund(f);
            return {};
        }
        return *z;
    };

    std::optional<TBefund> fehler;
    const std::vector<std::int64_t> gruppen = zahlen(antwort.gruppen, F::Gruppen, fehler);
    if (fehler)
        return *fehler;
    if (gruppen.empty()) {
        f.pruefung = P::Fehlt;
        return befund(f);
    }
    // The range comes before the number of groups: a 300 in a list of the wrong length is reported
    // as KeinByte.
    for (const std::int64_t g : gruppen) {
        if (g < 0 || g > 255) {
            f.pruefung = P::KeinByte;
            f.gegeben = g;
            return befund(f);
        }
    }
    if (gruppen.size() != p.gruppen.size()) {
        f.pruefung = P::GruppenAnzahl;
        f.erwartet = static_cast<std::int64_t>(p.gruppen.size());
        f.gegeben = static_cast<std::int64_t>(gruppen.size());
        return befund(f);
    }
    for (std::size_t i = 0; i < gruppen.size(); ++i) {
        const TPackGruppe& g = p.gruppen[i];
        if (gruppen[i] == g.wert)
            continue;
        f.pruefung = P::FalscheGruppe;
        f.gruppe = static_cast<int>(g.nummer);
        f.bits = g.bits;
        f.erwartet = g.wert;
        f.gegeben = gruppen[i];
        // Reads the group with its first bit as the lowest: 10110000 gives 1 + 4 + 8 = 13. g.bits
        // must hold at least eight characters.
        int rueckwaerts = 0;
        for (std::size_t k = 0; k < 8; ++k)
            rueckwaerts |= (g.bits[k] == '1') << k;
        // If both slips give the typed value, Rueckwaerts wins. Without pad bits: 10110000 is 176,
        // and with three of them 176 >> 3 = 22.
        if (gruppen[i] == rueckwaerts)
            f.patzer = Z::Rueckwaerts;
        else if (g.padBits > 0 && gruppen[i] == (g.wert >> g.padBits))
            f.patzer = Z::OhneFuellbits;
        return befund(f, {{TMarke::Ort::Gruppe, f.gruppe, 1, {}}});
    }

    const std::vector<std::int64_t> pad = zahlen(antwort.fuellziffer, F::Fuellziffer, fehler);
    if (fehler)
        return *fehler;
    // Exactly one number is accepted; several count as unreadable even though each could be read.
    if (pad.size() != 1) {
        f.pruefung = pad.empty() ? P::Fehlt : P::Unlesbar;
        f.eingabe = std::string(ohneRand(antwort.fuellziffer).substr(0, 40));
        return befund(f);
    }
    if (pad[0] != static_cast<std::int64_t>(p.pad)) {
        f.pruefung = P::Fuellziffer;
        f.erwartet = p.pad;
        f.gegeben = pad[0];
        // With a pad of 3 the last group holds 5 bits of text, so a typed 5 names this slip.
        if (pad[0] == 8 - static_cast<std::int64_t>(p.pad))
            f.patzer = Z::BitsInLetzterGruppe;
        return befund(f, {{TMarke::Ort::Gruppe, static_cast<int>(p.gruppen.size()), 1, {}}});
    }

    std::vector<std::int64_t> gegeben = zahlen(antwort.positionen, F::Positionen, fehler);
    if (fehler)
        return *fehler;
    // The typed order does not matter, but a repeated number does: 2 2 5 is not 2 5. The
    // comparison needs p.positionen in ascending order. An empty list gets no check of its own, as
    // it is right when there are no positions.
    std::sort(gegeben.begin(), gegeben.end());
    const bool gleich = std::equal(gegeben.begin(), gegeben.end(), positionen.begin(),
                                   positionen.end(), [](std::int64_t x, int y) { return x == y; });
    if (!gleich) {
        f.pruefung = P::Positionen;
        // Limits each value before the cast, since a typed 64-bit number need not fit an int.
        for (const std::int64_t g : gegeben)
            f.positionenGegeben.push_back(
                static_cast<int>(std::clamp<std::int64_t>(g, -999999, 999999)));
        // Counting from 0 makes every position one too small: 1 4 instead of 2 5.
        if (!positionen.empty() &&
            std::equal(gegeben.begin(), gegeben.end(), positionen.begin(), positionen.end(),
                       [](std::int64_t x, int y) { return x + 1 == y; }))
            f.patzer = Z::AbNull;
        std::vector<TMarke> marken;
        // Marks the right groups, not the ones typed.
        for (const int q : positionen)
            marken.push_back({TMarke::Ort::Gruppe, q, 1, {}});
        return befund(f, marken);
    }
    f.pruefung = P::Richtig;
    f.erwartet = static_cast<std::int64_t>(p.gruppen.size());
    return befund(f);
}
