// SPDX-License-Identifier: GPL-3.0-or-later
// "Baum bauen": the student merges two nodes of the work list at a time
// until one tree is left.
#include "practice/Art.h"
#include "practice/Baumbau.h"
#include "practice/Blattbausteine.h"
#include "practice/Loesung.h"
#include "practice/MoodleFrage.h"
#include "practice/TexteBlatt.h"
#include "practice/TexteMoodle.h"

namespace {

// Replays the merges on a fresh work list. Their order matters, as each merge is applied to the
// list the earlier ones left behind. The first refused merge ends the check with its own verdict;
// with no merges at all the untouched list is judged.
TBefund bewerteBaum(const TAufgabe& a, const TAntwortBaum& antwort) {
    TBaumBau bau(a.haeufigkeit);
    for (const auto& [x, y] : antwort.verbindungen) {
        TBefund b = bau.verbinde(x, y);
        if (!b.richtig())
            return b;
    }
    return bau.stand(a.baum);
}

class TArtBaumBauen final : public TArt {
  public:
    TAufgabenArt art() const override { return TAufgabenArt::BaumBauen; }
    std::string_view kurzname() const override { return "baum"; }
    TAntwortForm form() const override { return TAntwortForm::Verbinden; }
    TAufgabenBild bild() const override { return TAufgabenBild::Arbeitsliste; }

    TBefund bewerte(const TAufgabe& a, const TAntwort& antwort) const override {
        const auto* baum = std::get_if<TAntwortBaum>(&antwort);
        // An answer of another kind is judged as one without merges, not as an error.
        return bewerteBaum(a, baum ? *baum : TAntwortBaum{});
    }

    // Hands over the worked solution's place pairs in their order, the form that bewerteBaum
    // replays.
    TAntwort musterAntwort(const TAufgabe&, const TLoesung& l) const override {
        TAntwortBaum b;
        for (const TVerbindung& v : l.ausarbeitung.verbindungen)
            b.verbindungen.emplace_back(v.platzA, v.platzB);
        return b;
    }

    void blattAufgabe(TBlattAbschnitt& s, const TAufgabe& a) const override {
        s.bausteine.emplace_back(haeufigkeitsTabelle(a, false));
        s.bausteine.emplace_back(
            TBlattBaumPlatz{static_cast<int>(a.zeichen.size()), blattBaumPlatz()});
    }

    void blattLoesung(TBlattAbschnitt& s, const TAufgabe& a, const TLoesung& l,
                      const TAntwort&) const override {
        baumTeil(s, a, l, codeDerAufgabe(a));
        absatz(s, blattSeitenHinweis());
        // The note on other right trees is added only where equal counts make them possible; it
        // names the total of bits, which they share.
        if (hatGleichstand(a.haeufigkeit))
            absatz(s, blattGleichstandHinweis(l.kennwerte.gesamtBits));
    }
    void moodleFrage(TMoodleFrage& f, const TAufgabe&, const TLoesung& l) const override {
        // Ties let the merges differ, never their sums.
        f.absatz(moodleBaumBauen());
        f.zeigeAufgabe();
        // Numbers the fields from 1 in the order of the merges, each expecting that merge's sum.
        // The counts 1, 1, 2 need two fields, 2 and 4.
        int nummer = 0;
        for (const TVerbindung& v : l.ausarbeitung.verbindungen)
            f.feldZeile(moodleVerbindung(++nummer), moodleGanzzahlFeld(v.summe));
        // For 1, 1, 2 this is 6 bits: one bit for each 2 of the frequent character and two for
        // each of the others.
        f.feldZeile(moodleBaumBits(), moodleGanzzahlFeld(l.kennwerte.gesamtBits));
    }
};

} // namespace

const TArt& artBaumBauen() {
    static const TArtBaumBauen art;
    return art;
}
