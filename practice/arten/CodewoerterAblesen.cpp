// SPDX-License-Identifier: GPL-3.0-or-later
// "Codewörter ablesen": the tree is given; the student reads off each
// character's word.
#include "practice/Art.h"
#include "practice/Blattbausteine.h"
#include "practice/Loesung.h"
#include "practice/MoodleFrage.h"
#include "practice/TexteBlatt.h"
#include "practice/TexteMoodle.h"

namespace {

class TArtAblesen final : public TArt {
  public:
    TAufgabenArt art() const override { return TAufgabenArt::CodewoerterAblesen; }
    std::string_view kurzname() const override { return "ablesen"; }
    TAntwortForm form() const override { return TAntwortForm::Codewoerter; }
    TAufgabenBild bild() const override { return TAufgabenBild::Baum; }

    TBefund bewerte(const TAufgabe& a, const TAntwort& antwort) const override {
        const auto* codes = std::get_if<TAntwortCodes>(&antwort);
        // Passes the whole task and not just the counts, since the words have to be those of the
        // tree shown. An answer of another kind is checked as an empty table.
        return pruefeAblesen(a, codes ? *codes : TAntwortCodes{});
    }

    // Pairs each character with its word, the same form a student's answer has, so that bewerte
    // and blattLoesung can take either.
    TAntwort musterAntwort(const TAufgabe&, const TLoesung& l) const override {
        TAntwortCodes c;
        for (const TCodewort& w : l.ausarbeitung.codes)
            c.woerter.emplace_back(w.zeichen, w.bits);
        return c;
    }

    void blattAufgabe(TBlattAbschnitt& s, const TAufgabe& a) const override {
        s.bausteine.emplace_back(TBlattBaum{a.baum, true});
        TBlattTabelle t;
        t.spalten = {spalteZeichen(), spalteCodewort()};
        // One row per character in the task's order, with the second cell left empty for the
        // student to write in.
        for (const unsigned char c : a.zeichen)
            t.zeilen.push_back({sichtbaresZeichen(c), {}});
        s.bausteine.emplace_back(std::move(t));
    }

    void blattLoesung(TBlattAbschnitt& s, const TAufgabe&, const TLoesung&,
                      const TAntwort& antwort) const override {
        // Prints the words of the answer it is given, not those of the solution. std::get throws
        // if that answer is of another kind.
        s.bausteine.emplace_back(codeTabelle(woerterAus(std::get<TAntwortCodes>(antwort))));
    }
    void moodleFrage(TMoodleFrage& f, const TAufgabe& a, const TLoesung&) const override {
        f.absatz(moodleAblesen());
        f.zeigeAufgabe();
        // The expected words come straight from the task's own code, looked up by the character's
        // byte, in the same order as the rows of the printed sheet.
        std::vector<TCodewort> woerter;
        for (const unsigned char c : a.zeichen)
            woerter.push_back({c, a.codes[c]});
        f.codewortTabelle(woerter);
    }
};

} // namespace

const TArt& artCodewoerterAblesen() {
    // The object holds no data of its own, so one instance serves every task of this kind.
    static const TArtAblesen art;
    return art;
}
