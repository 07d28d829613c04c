// SPDX-License-Identifier: GPL-3.0-or-later
// "Packen": the bits of a line are given; the student packs them as the
// coder does: groups of 8 with pad bits, the pad digit and the zero groups.
#include "platform/Zitat.h"
#include "practice/Art.h"
#include "practice/Blattbausteine.h"
#include "practice/Eingabe.h"
#include "practice/Loesung.h"
#include "practice/MoodleFrage.h"
#include "practice/TexteBlatt.h"
#include "practice/TexteMoodle.h"
#include "practice/arten/Gemeinsam.h"
#include "teaching/Schritte.h"

#include <algorithm>

namespace {

// Grades the three fields in turn, groups, pad digit and zero groups, and returns at the first
// thing that is not right. The expected values come from packSchritte, so no packing rules are
// repeated here. All steps write into the same f, where feld names the field read last.
TBefund bewertePacken(const TAufgabe& a, const TAntwortPacken& antwort) {
    using P = TBefundPacken::Pruefung;
    using F = TBefundPacken::Feld;
    using Z = TBefundPacken::Patzer;
    // The coder's own packer decides.
    const TPacken p = packSchritte(a.codes, a.text);
    std::vector<int> positionen;
    // The positions are stored as characters; without the cast a position such as 200 would turn
    // negative where char is signed.
    for (const char c : p.positionen)
        positionen.push_back(static_cast<unsigned char>(c));

    TBefundPacken f;
    f.bitZahl = p.bits.size();
    f.pad = p.pad;
    f.positionen = positionen;
    // Reads one field as whole numbers and notes in f which field it is. An empty result can mean
    // a blank field or an unreadable one, so the caller has to look at fehler before using the
    // numbers.
    const auto zahlen = [&](const std::string& eingabe, F feld,
                            std::optional<TBefund>& fehler) -> std::vector<std::int64_t> {
        const auto z = leseGanzzahlen(eingabe);
        f.feld = feld;
        if (!z) {
            f.pruefung = P::Unlesbar;
            f.eingabe = platform::zitat(ohneRand(eingabe));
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
    // The range is tested before the count, so a 300 is reported as no byte even when groups are
    // missing too.
    for (const std::int64_t g : gruppen) {
        if (g < 0 || g > 255) {
            f.pruefung = P::KeinByte;
            f.gegeben = g;
            return befund(f);
        }
    }
    // The loop below uses one index for both lists, so their lengths have to agree first.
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
        // The group's value read from right to left, where the first bit gets weight 1: 10110000
        // is 176 and gives 1 + 4 + 8 = 13. For 10100000 with 5 pad bits, both this and 160 >> 5
        // give 5.
        int rueckwaerts = 0;
        for (std::size_t k = 0; k < 8; ++k)
            rueckwaerts |= (g.bits[k] == '1') << k;
        // The forgotten pad bits first: where the real bits of the last group
        // read the same backwards (1, 11, 101 …), both slips give its value,
        // and it is the pad bits that were forgotten.
        if (g.padBits > 0 && gruppen[i] == (g.wert >> g.padBits))
            f.patzer = Z::OhneFuellbits;
        else if (gruppen[i] == rueckwaerts)
            f.patzer = Z::Rueckwaerts;
        return befund(f, {{TMarke::Ort::Gruppe, f.gruppe, 1, {}}});
    }

    const std::vector<std::int64_t> pad = zahlen(antwort.fuellziffer, F::Fuellziffer, fehler);
    if (fehler)
        return *fehler;
    // Exactly one number is wanted: none is a missing answer, while several, such as 3 4, are
    // reported as unreadable.
    if (pad.size() != 1) {
        f.pruefung = pad.empty() ? P::Fehlt : P::Unlesbar;
        f.eingabe = platform::zitat(ohneRand(antwort.fuellziffer));
        return befund(f);
    }
    if (pad[0] != static_cast<std::int64_t>(p.pad)) {
        f.pruefung = P::Fuellziffer;
        f.erwartet = p.pad;
        f.gegeben = pad[0];
        // The student counted the bits in use instead of the pad bits. 13 bits fill two groups
        // with 3 pad bits, and the last group holds 8 - 3 = 5 real ones.
        if (pad[0] == 8 - static_cast<std::int64_t>(p.pad))
            f.patzer = Z::BitsInLetzterGruppe;
        return befund(f, {{TMarke::Ort::Gruppe, static_cast<int>(p.gruppen.size()), 1, {}}});
    }

    std::vector<std::int64_t> gegeben = zahlen(antwort.positionen, F::Positionen, fehler);
    if (fehler)
        return *fehler;
    // Sorting makes the order of the answer irrelevant, but a number given twice still fails. A
    // blank field is no special case here: it is right when there are no zero groups.
    std::sort(gegeben.begin(), gegeben.end());
    const bool gleich = std::equal(gegeben.begin(), gegeben.end(), positionen.begin(),
                                   positionen.end(), [](std::int64_t x, int y) { return x == y; });
    if (!gleich) {
        f.pruefung = P::Positionen;
        // The typed numbers are 64 bits wide; clamping before the cast keeps a huge one from
        // turning into some unrelated int.
        for (const std::int64_t g : gegeben)
            f.positionenGegeben.push_back(
                static_cast<int>(std::clamp<std::int64_t>(g, -999999, 999999)));
        // Positions count from 1. Where 3 5 is right, an answer of 2 4 is one too low throughout,
        // which points to counting from 0.
        if (!positionen.empty() &&
            std::equal(gegeben.begin(), gegeben.end(), positionen.begin(), positionen.end(),
                       [](std::int64_t x, int y) { return x + 1 == y; }))
            f.patzer = Z::AbNull;
        std::vector<TMarke> marken;
        for (const int q : positionen)
            marken.push_back({TMarke::Ort::Gruppe, q, 1, {}});
        return befund(f, marken);
    }
    f.pruefung = P::Richtig;
    f.erwartet = static_cast<std::int64_t>(p.gruppen.size());
    return befund(f);
}

class TArtPacken final : public TArt {
  public:
    TAufgabenArt art() const override { return TAufgabenArt::Packen; }
    std::string_view kurzname() const override { return "packen"; }
    TAntwortForm form() const override { return TAntwortForm::Packen; }

    // Needs the codes and the text in the task already, as the bits are derived from both.
    void baue(TAufgabe& a, TZufall&) const override { a.bits = codiere(a.codes, a.text); }

    TGegeben gegeben(const TAufgabe& a) const override { return gegebeneBits(a.bits); }

    TBefund bewerte(const TAufgabe& a, const TAntwort& antwort) const override {
        const auto* packen = std::get_if<TAntwortPacken>(&antwort);
        return bewertePacken(a, packen ? *packen : TAntwortPacken{});
    }

    // Runs the same packer as the grader, so that solution and verdict agree. The zero groups are
    // appended, so the list in l has to be empty on entry. Both musterAntwort and moodleFrage take
    // their numbers from l and need this to have run.
    void ergaenzeLoesung(TLoesung& l, const TAufgabe& a) const override {
        const TPacken p = packSchritte(a.codes, a.text);
        l.gruppen = p.gruppen;
        l.pad = p.pad;
        for (const char c : p.positionen)
            l.nullgruppen.push_back(static_cast<unsigned char>(c));
    }

    // Writes the numbers with single blanks between them. Without zero groups the last field stays
    // empty, which bewertePacken takes as right.
    TAntwort musterAntwort(const TAufgabe&, const TLoesung& l) const override {
        TAntwortPacken p;
        for (const TPackGruppe& g : l.gruppen) {
            if (!p.gruppen.empty())
                p.gruppen += ' ';
            p.gruppen += std::to_string(g.wert);
        }
        p.fuellziffer = std::to_string(l.pad);
        for (const int q : l.nullgruppen) {
            if (!p.positionen.empty())
                p.positionen += ' ';
            p.positionen += std::to_string(q);
        }
        return p;
    }

    void blattAufgabe(TBlattAbschnitt& s, const TAufgabe& a) const override {
        absatz(s, blattBitfolge(a.bits), true);
        s.bausteine.emplace_back(TBlattSchreibraum{blattPackenGruppen(), 2});
        s.bausteine.emplace_back(TBlattSchreibraum{blattPackenFuellziffer(), 1});
        s.bausteine.emplace_back(TBlattSchreibraum{blattPackenNullgruppen(), 1});
    }

    void blattLoesung(TBlattAbschnitt& s, const TAufgabe&, const TLoesung&,
                      const TAntwort& antwort) const override {
        const TAntwortPacken& p = std::get<TAntwortPacken>(antwort);
        absatz(s, blattPackenGruppen() + " " + p.gruppen, true);
        absatz(s, blattPackenFuellziffer() + " " + p.fuellziffer, true);
        // An empty field would look like a forgotten answer on paper, so the absence is put in
        // words.
        absatz(s,
               blattPackenNullgruppen() + " " +
                   (p.positionen.empty() ? blattKeineNullgruppen() : p.positionen),
               true);
    }
    void moodleFrage(TMoodleFrage& f, const TAufgabe& a, const TLoesung& l) const override {
        f.absatz(stellung(a));
        f.zeigeAufgabe();
        f.absatz(blattPackenGruppen());
        for (const TPackGruppe& g : l.gruppen)
            f.feldZeile(moodleGruppe(static_cast<int>(g.nummer)),
                        moodleGanzzahlFeld(static_cast<std::uint64_t>(g.wert)));
        f.feldZeile(blattPackenFuellziffer(), moodleGanzzahlFeld(l.pad));
        std::vector<std::string> antworten;
        if (l.nullgruppen.empty()) {
            antworten.push_back(blattKeineNullgruppen());
        } else {
            // The same list is offered with each separator: 3 and 7 become "3 7", "3,7" and "3,
            // 7". With a single position all three texts are equal, and the search keeps one.
            for (const std::string_view trenner : {" ", ",", ", "}) {
                std::string liste;
                for (const int n : l.nullgruppen)
                    liste += (liste.empty() ? "" : std::string(trenner)) + std::to_string(n);
                if (std::find(antworten.begin(), antworten.end(), liste) == antworten.end())
                    antworten.push_back(liste);
            }
        }
        f.feldZeile(moodleNullgruppen(), moodleTextFeld(antworten, false));
    }
};

} // namespace

// One shared object serves all callers; it is created on the first call.
const TArt& artPacken() {
    static const TArtPacken art;
    return art;
}
