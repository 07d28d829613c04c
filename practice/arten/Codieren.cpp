// SPDX-License-Identifier: GPL-3.0-or-later
// "Codieren": a text and its code are given; the student writes the bits.
#include "platform/Zitat.h"
#include "practice/Art.h"
#include "practice/Blattbausteine.h"
#include "practice/Eingabe.h"
#include "practice/Loesung.h"
#include "practice/MoodleFrage.h"
#include "practice/TexteBlatt.h"
#include "practice/TexteMoodle.h"
#include "practice/arten/Gemeinsam.h"

#include <algorithm>
#include <optional>

namespace {

// The character of the text whose word holds bit `bit` (from 0), and
// where that word begins; the last character for a bit past the end.
std::pair<std::size_t, std::size_t> zeichenBei(const TAufgabe& a, std::size_t bit) {
    // Adds up word lengths until the bit falls inside a word. With a = 0, b = 10 and the text
    // "ab", bit 2 is past the word of a (0 to 1) and inside that of b, which gives character 1 and
    // start 1.
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < a.text.size(); ++i) {
        const std::size_t laenge = a.codes[static_cast<unsigned char>(a.text[i])].size();
        if (bit < anfang + laenge || i + 1 == a.text.size())
            return {i, anfang};
        anfang += laenge;
    }
    // Reached for an empty text only; there is no character 0 then, so a caller must not use the
    // index.
    return {0, 0};
}

// Where the student wrote one group of bits per character, the groups show
// where the bits go wrong: the first group that is not its character's
// word names that character, whatever a dropped bit does to the bits after.
std::optional<TBefund> nachGruppen(const TAufgabe& a, const TBitEingabe& e, TBefundCodieren f) {
    using P = TBefundCodieren::Pruefung;
    // Groups are trusted as one per character only if their number matches the text. A text of one
    // character is left out, as a single group says nothing about grouping.
    if (e.gruppen.size() != a.text.size() || a.text.size() < 2)
        return std::nullopt;
    // Typed and expected starts move by the same amount while the groups match. The typed one
    // places the mark, the expected one gives the bit's number. Both add up bits alone, so the
    // gaps between groups are not counted.
    std::size_t anfangGetippt = 0, anfangErwartet = 0;
    for (std::size_t i = 0; i < e.gruppen.size(); ++i) {
        const auto c = static_cast<unsigned char>(a.text[i]);
        const std::string& wort = a.codes[c];
        const std::string& gruppe = e.gruppen[i];
        if (gruppe == wort) {
            anfangGetippt += gruppe.size();
            anfangErwartet += wort.size();
            continue;
        }
        f.zeichenNr = static_cast<int>(i) + 1;
        f.zeichen = c;
        f.erwartet = wort;
        f.getippt = platform::zitat(gruppe);
        // The first bit of the word that differs. The form of mismatch with both ends stops at the
        // shorter string: for the word "10" and the group "100" it gives 2, the place just behind
        // the word.
        const auto d = static_cast<std::size_t>(
            std::mismatch(wort.begin(), wort.end(), gruppe.begin(), gruppe.end()).first -
            wort.begin());
        f.bitNr = static_cast<int>(anfangErwartet + d) + 1;
        // Tries every single bit of the longer string, so it finds the slip wherever it sits:
        // "110" without its first or its second bit is "10". The length test comes first and rules
        // out everything else.
        const auto ohneEinBit = [](const std::string& lang, const std::string& kurz) {
            if (lang.size() != kurz.size() + 1)
                return false;
            for (std::size_t k = 0; k < lang.size(); ++k)
                if (lang.substr(0, k) + lang.substr(k + 1) == kurz)
                    return true;
            return false;
        };
        if (ohneEinBit(wort, gruppe))
            f.pruefung = P::BitFehlt;
        else if (ohneEinBit(gruppe, wort))
            f.pruefung = P::BitZuViel;
        else
            f.pruefung = P::FalschesCodewort;
        return befund(f, {{TMarke::Ort::Textzeichen, f.zeichenNr, 1, {}},
                          {TMarke::Ort::Bits,
                           static_cast<int>(anfangGetippt) + 1,
                           static_cast<int>(gruppe.size()),
                           {}}});
    }
    return std::nullopt;
}

// The checks run from the plainest to the vaguest: unreadable input, nothing typed, right, all
// bits swapped, wrong by groups, and last by the first differing bit. Each returns at once, so a
// later check may rely on the earlier ones having failed.
TBefund bewerteBits(const TAufgabe& a, const TAntwortBits& antwort) {
    using P = TBefundCodieren::Pruefung;
    TBefundCodieren f;
    std::string erwartet;
    for (const char c : a.text)
        erwartet += a.codes[static_cast<unsigned char>(c)];
    f.bitsErwartet = erwartet.size();
    const TBitEingabe e = leseBits(antwort.eingabe);
    // Zero stands for no error, so real positions start at 1. This goes before the test for empty
    // bits, so that an input of wrong signs is not reported as no input.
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
    // Every bit is the opposite of the expected one, as 101 for 010: left and right were mixed up
    // throughout. The lengths are compared first because std::equal reads as many expected bits as
    // were typed.
    if (bits.size() == erwartet.size() && std::equal(bits.begin(), bits.end(), erwartet.begin(),
                                                     [](char x, char y) { return x != y; })) {
        f.pruefung = P::Vertauscht;
        return befund(f);
    }
    // Works on a copy of f, so when the groups give no result the search below goes on with the
    // facts unchanged.
    if (auto b = nachGruppen(a, e, f))
        return *b;
    const auto [ungleich, ende] =
        std::mismatch(erwartet.begin(), erwartet.end(), bits.begin(), bits.end());
    (void)ende;
    const auto d = static_cast<std::size_t>(ungleich - erwartet.begin());
    // The mark covers the surplus alone. If 010 is expected and 01011 typed, d is 3 and the mark
    // starts at bit 4 with length 2.
    if (d == erwartet.size()) {
        // All expected bits came, and then more.
        f.pruefung = P::ZuLang;
        return befund(
            f,
            {{TMarke::Ort::Bits, static_cast<int>(d) + 1, static_cast<int>(bits.size() - d), {}}});
    }
    // From here on d lies inside the expected bits, so a character of the text can be named for
    // it.
    const auto [i, anfang] = zeichenBei(a, d);
    const unsigned char c = static_cast<unsigned char>(a.text[i]);
    f.zeichenNr = static_cast<int>(i) + 1;
    f.zeichen = c;
    f.erwartet = a.codes[c];
    // Cuts as many typed bits as the word has; fewer come back where the input ends early, and
    // none where it ends just before this word.
    f.getippt = anfang < bits.size() ? bits.substr(anfang, f.erwartet.size()) : std::string();
    f.bitNr = static_cast<int>(d) + 1;
    const auto ohneBitBei = [](const std::string& s, std::size_t k) {
        return s.substr(0, k) + s.substr(k + 1);
    };
    // Dropping the bit at the first difference is enough, as bits of one run are alike: 0110 typed
    // as 010 differs at index 2, and without that bit the two agree. It goes before the test for
    // too short, so a single missing last bit is reported as missing.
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

class TArtCodieren final : public TArt {
  public:
    TAufgabenArt art() const override { return TAufgabenArt::Codieren; }
    std::string_view kurzname() const override { return "codieren"; }
    TAntwortForm form() const override { return TAntwortForm::Bits; }

    TGegeben gegeben(const TAufgabe& a) const override { return gegebenerText(a.text); }
    std::vector<TCodewort> gezeigterCode(const TAufgabe& a) const override {
        return codeDerAufgabe(a);
    }

    TBefund bewerte(const TAufgabe& a, const TAntwort& antwort) const override {
        const auto* bits = std::get_if<TAntwortBits>(&antwort);
        // An answer of another kind is judged as an empty input.
        return bewerteBits(a, bits ? *bits : TAntwortBits{});
    }

    TAntwort musterAntwort(const TAufgabe&, const TLoesung& l) const override {
        return TAntwortBits{l.bits};
    }

    void blattAufgabe(TBlattAbschnitt& s, const TAufgabe& a) const override {
        absatz(s, blattText(sichtbar(a.text)), true);
        s.bausteine.emplace_back(codeTabelle(codeDerAufgabe(a)));
        s.bausteine.emplace_back(TBlattSchreibraum{spalteBits(), 3});
    }

    void blattLoesung(TBlattAbschnitt& s, const TAufgabe&, const TLoesung& l,
                      const TAntwort& antwort) const override {
        // Prints the answer's own string; std::get throws if the answer is not one of bits.
        absatz(s, std::get<TAntwortBits>(antwort).eingabe, true);
        TBlattTabelle t;
        t.spalten = {spalteZeichen(), spalteBits()};
        for (const TZerlegungsSchritt& z : l.zerlegung)
            t.zeilen.push_back({sichtbaresZeichen(z.zeichen), z.bits});
        s.bausteine.emplace_back(std::move(t));
    }
    void moodleFrage(TMoodleFrage& f, const TAufgabe&, const TLoesung& l) const override {
        f.absatz(moodleCodieren());
        f.zeigeAufgabe();
        // The solution's string of bits is the one accepted answer, which is why moodleCodieren
        // asks for bits without blanks.
        f.feldZeile(spalteBits() + ":", moodleTextFeld({l.bits}));
    }
};

} // namespace

const TArt& artCodieren() {
    static const TArtCodieren art;
    return art;
}
