// SPDX-License-Identifier: GPL-3.0-or-later
// "Decodieren": the tree and a bit string are given; the student writes
// the text, and the bits may end inside a word.
#include "platform/cp1252.h"
#include "practice/Art.h"
#include "practice/Blattbausteine.h"
#include "practice/Eingabe.h"
#include "practice/Loesung.h"
#include "practice/MoodleFrage.h"
#include "practice/TexteAufgabe.h"
#include "practice/TexteBlatt.h"
#include "practice/TexteMoodle.h"
#include "practice/arten/Gemeinsam.h"
#include "teaching/Zufall.h"

namespace {

// A character typed in the answer: its code page 1252 code, or -1 for
// one that the code page does not hold, and its UTF-8 form.
struct TGetippt {
    // Compared with the codes 0 to 255 of the expected text, so -1 matches none of them and counts
    // as a wrong character.
    int zeichen;
    std::string utf8;
};

// Cuts the input to its first kMaxEingabe bytes before decoding, which bounds the work for a long
// paste. The limit counts bytes, so a text with many multi-byte characters reaches it sooner.
std::vector<TGetippt> getippteZeichen(std::string_view eingabe) {
    std::vector<TGetippt> z;
    for (const char32_t u : platform::utf8ToUnicode(eingabe.substr(0, kMaxEingabe))) {
        std::string utf8;
        platform::appendUtf8(utf8, u);
        // The blank as the program shows it.
        const int c = u == U'\u2423' ? ' ' : platform::unicodeToCp1252(u);
        // The UTF-8 form is kept beside the code so that a verdict can quote a character even when
        // its code is -1.
        z.push_back({c, utf8});
    }
    return z;
}

// Checks in a fixed order: nothing typed, the first wrong character, too short, too long. A wrong
// character therefore wins over a wrong length, and the two length checks can rely on all compared
// characters being right.
TBefund bewerteText(const TAufgabe& a, const TAntwortText& antwort) {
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
    // Counted from 0 here and turned into numbers from 1 for the marks. Words of 2, 3 and 1 bits
    // begin at 0, 2 and 5, so the third word is marked from bit 6.
    std::size_t bit = 0;
    for (const char c : a.text) {
        anfang.push_back(bit);
        bit += a.codes[static_cast<unsigned char>(c)].size();
    }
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
        // The start exists because fewer characters were typed than the text has. The tail is part
        // of a.bits and counts as left over: with words of 2, 3 and 1 bits and a tail of 3, one
        // typed character leaves 9 - 2 = 7 bits.
        f.bitsUebrig = a.bits.size() - anfang[getippt.size()];
        return befund(f, {{TMarke::Ort::Bits,
                           static_cast<int>(anfang[getippt.size()]) + 1,
                           static_cast<int>(f.bitsUebrig),
                           {}}});
    }
    if (getippt.size() > a.text.size()) {
        f.zeichenNr = static_cast<int>(a.text.size());
        // Without a tail the extra characters have no bits behind them; with one, the student has
        // read the unfinished word as a character, and the marks show its bits and where its path
        // stops in the tree.
        if (a.rest.empty()) {
            f.pruefung = P::ZuLang;
            return befund(f);
        }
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

// A character of the text as the student types it in Moodle: blanks as
// "␣", which the grader reads as a blank.
std::string getippt(unsigned char c) {
    if (c == ' ')
        return "␣";
    return platform::cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(&c), 1));
}

class TArtDecodieren final : public TArt {
  public:
    TAufgabenArt art() const override { return TAufgabenArt::Decodieren; }
    std::string_view kurzname() const override { return "decodieren"; }
    TAntwortForm form() const override { return TAntwortForm::Text; }
    TAufgabenBild bild() const override { return TAufgabenBild::Baum; }

    void baue(TAufgabe& a, TZufall& z) const override {
        a.bits = codiere(a.codes, a.text);
        // Sometimes a tail that ends inside a word: the path of an inner
        // node below the root.
        std::vector<int> innen;
        for (std::size_t i = 1; i < a.baum.knoten.size(); ++i) {
            if (!a.baum.knoten[i].blatt())
                innen.push_back(static_cast<int>(i));
        }
        // Without an inner node below the root no random number is drawn for the tail, and a.rest
        // stays as it was.
        if (!innen.empty() && z.mitWahrscheinlichkeit(1, 3)) {
            a.rest = pfad(a.baum, innen[static_cast<std::size_t>(z.bis(innen.size()))]);
            // The tail must stand in both fields: bewerteText finds its first bit by taking the
            // length of a.rest from that of a.bits.
            a.bits += a.rest;
        }
    }

    TGegeben gegeben(const TAufgabe& a) const override { return gegebeneBits(a.bits); }

    TBefund bewerte(const TAufgabe& a, const TAntwort& antwort) const override {
        const auto* text = std::get_if<TAntwortText>(&antwort);
        // An answer of another form is judged like an empty one.
        return bewerteText(a, text ? *text : TAntwortText{});
    }

    TAntwort musterAntwort(const TAufgabe& a, const TLoesung&) const override {
        // Only the text: the bits of a tail add no character to the right answer.
        return TAntwortText{platform::cp1252ToUtf8(a.text)};
    }

    void blattAufgabe(TBlattAbschnitt& s, const TAufgabe& a) const override {
        s.bausteine.emplace_back(TBlattBaum{a.baum, false});
        absatz(s, blattBitfolge(a.bits), true);
        s.bausteine.emplace_back(TBlattSchreibraum{spalteZeichen(), 2});
    }

    void blattLoesung(TBlattAbschnitt& s, const TAufgabe& a, const TLoesung& l,
                      const TAntwort&) const override {
        absatz(s, blattText(sichtbar(a.text)), true);
        TBlattTabelle t;
        t.spalten = {spalteBits(), spalteZeichen()};
        for (const TZerlegungsSchritt& z : l.zerlegung)
            t.zeilen.push_back({z.bits, sichtbaresZeichen(z.zeichen)});
        s.bausteine.emplace_back(std::move(t));
        if (!l.rest.empty())
            absatz(s, blattRest(l.rest), true);
    }
    void moodleFrage(TMoodleFrage& f, const TAufgabe& a, const TLoesung&) const override {
        f.absatz(stellung(a));
        std::string mitZeichen;
        for (const char c : a.text)
            mitZeichen += getippt(static_cast<unsigned char>(c));
        // A text with inner blanks is accepted in two spellings, for "AB C" both "AB␣C" and "AB
        // C". If a blank stands at either end, only the spelling with the visible sign is
        // accepted.
        std::vector<std::string> antworten{mitZeichen};
        if (a.text.find(' ') != std::string::npos) {
            f.absatz(moodleLeerzeichen());
            // Moodle drops blanks at the ends of what is typed.
            if (a.text.front() != ' ' && a.text.back() != ' ')
                antworten.push_back(platform::cp1252ToUtf8(a.text));
        }
        f.zeigeAufgabe();
        f.feldZeile(titelText(), moodleTextFeld(antworten));
    }
};

} // namespace

const TArt& artDecodieren() {
    static const TArtDecodieren art;
    return art;
}
