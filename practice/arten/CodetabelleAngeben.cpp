// SPDX-License-Identifier: GPL-3.0-or-later
// "Codetabelle angeben": for given counts, a code that is prefix-free,
// complete and optimal, and where asked one that Huffman's method gives.
#include "practice/Art.h"
#include "practice/Blattbausteine.h"
#include "practice/Loesung.h"
#include "practice/MoodleFrage.h"
#include "practice/TexteBlatt.h"
#include "practice/TexteMoodle.h"
#include "teaching/Zufall.h"

namespace {

class TArtCodetabelle final : public TArt {
  public:
    TAufgabenArt art() const override { return TAufgabenArt::CodetabelleAngeben; }
    std::string_view kurzname() const override { return "codetabelle"; }
    TAntwortForm form() const override { return TAntwortForm::Codewoerter; }

    void baue(TAufgabe& a, TZufall& z) const override {
        // Draws whether Huffman's method is required. The flag then steers the check, the notes on
        // the sheet and the wording of the Moodle question, so all three must read it from the
        // task.
        a.huffmanVerlangt = z.mitWahrscheinlichkeit(1, 2);
    }

    TBefund bewerte(const TAufgabe& a, const TAntwort& antwort) const override {
        const auto* codes = std::get_if<TAntwortCodes>(&antwort);
        // An answer of another kind is checked as an empty table. The check gets the counts and
        // not a model code, because more than one code can be right.
        return pruefeCode(a.haeufigkeit, codes ? *codes : TAntwortCodes{}, a.huffmanVerlangt);
    }

    TAntwort musterAntwort(const TAufgabe&, const TLoesung& l) const override {
        TAntwortCodes c;
        for (const TCodewort& w : l.ausarbeitung.codes)
            c.woerter.emplace_back(w.zeichen, w.bits);
        return c;
    }

    void blattAufgabe(TBlattAbschnitt& s, const TAufgabe& a) const override {
        s.bausteine.emplace_back(haeufigkeitsTabelle(a, true));
        s.bausteine.emplace_back(
            TBlattBaumPlatz{static_cast<int>(a.zeichen.size()), blattBaumPlatz()});
    }

    void blattLoesung(TBlattAbschnitt& s, const TAufgabe& a, const TLoesung& l,
                      const TAntwort& antwort) const override {
        // The tree comes from the worked solution, the words from the answer passed in. std::get
        // throws if that answer holds another kind, so unlike bewerte this needs a TAntwortCodes.
        baumTeil(s, a, l, woerterAus(std::get<TAntwortCodes>(antwort)));
        absatz(s, blattSeitenHinweis());
        // Ties are mentioned only where a Huffman code is asked for; the note on optimal codes
        // below is added in both cases.
        if (a.huffmanVerlangt && hatGleichstand(a.haeufigkeit))
            absatz(s, blattGleichstandHinweis(l.kennwerte.gesamtBits));
        absatz(s, blattOptimalHinweis(l.kennwerte.gesamtBits, a.huffmanVerlangt));
    }
    void moodleFrage(TMoodleFrage& f, const TAufgabe& a, const TLoesung& l) const override {
        // Many codes are right; their total of bits is one.
        f.absatz(moodleCodetabelle(a.huffmanVerlangt));
        f.zeigeAufgabe();
        // Asks for the total because a single number can be graded whatever code the student
        // found. The counts 2, 1, 1 need word lengths 1, 2, 2, so 2 + 2 + 2 = 6 bits.
        f.zahl(static_cast<double>(l.kennwerte.gesamtBits), 0);
    }
};

} // namespace

const TArt& artCodetabelleAngeben() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const TArtCodetabelle art;
    return art;
}
