// SPDX-License-Identifier: GPL-3.0-or-later
// "Kennzahlen": counts and code words are given; the student computes the
// figures of the code.
#include "platform/Zitat.h"
#include "practice/Art.h"
#include "practice/Blattbausteine.h"
#include "practice/Eingabe.h"
#include "practice/Kennwerte.h"
#include "practice/Loesung.h"
#include "practice/MoodleFrage.h"
#include "practice/TexteBlatt.h"
#include "practice/TexteMoodle.h"
#include "practice/arten/Gemeinsam.h"

#include <algorithm>
#include <array>
#include <optional>
#include <cmath>

namespace {

// A figure is right when it is the exact value or the value its formula
// gives from the student's own figures that are right themselves (the
// efficiency from L and H rounded first, as schools teach), each to the
// decimals asked. The first wrong figure is the mistake; later figures that
// follow correctly from it are said to, and are no second mistake.
TBefund bewerteKennzahlen(const TAufgabe& a, const TAntwortKennzahlen& antwort) {
    using P = TBefundKennzahlen::Pruefung;
    using U = TBefundKennzahlen::Unplausibel;
    const TKennwerte& k = a.kennwerte;
    TBefundKennzahlen f;
    f.anzahl = k.anzahl;
    f.verschiedene = k.verschiedene;
    f.bitsJeZeichen = k.bitsJeZeichen;

    // The student's values; a figure counts as an input only once it is right.
    std::array<std::optional<double>, kKennzahlen> gegeben{};
    // Holds the student's own values that passed, as typed, so that later formulas can be fed with
    // them. The array gegeben also gets the figure under test, even when it is wrong.
    std::array<std::optional<double>, kKennzahlen> richtigeWerte{};
    const auto index = [](TKennwert kennzahl) { return static_cast<std::size_t>(kennzahl); };
    // Figures are judged in the order of the enum, and the first one that is not right returns. So
    // whenever a later figure is reached, the earlier entries of gegeben are all right ones.
    for (int i = 0; i < kKennzahlen; ++i) {
        const auto kennzahl = static_cast<TKennwert>(i);
        const std::string& feld = antwort.felder[index(kennzahl)];
        f.kennzahl = kennzahl;
        f.stellen = stellenFuer(kennzahl, a.stellen);
        f.eingabe = platform::zitat(ohneRand(feld));
        const std::vector<TMarke> marke{{TMarke::Ort::Kennzahl, i, 1, {}}};
        if (ohneRand(feld).empty()) {
            f.pruefung = P::Fehlt;
            return befund(f, marke);
        }
        const auto zahl = leseZahl(feld);
        if (!zahl) {
            f.pruefung = P::Unlesbar;
            return befund(f, marke);
        }
        const double v = zahl->wert;
        f.gegeben = v;
        gegeben[index(kennzahl)] = v;
        const double tol = toleranz(f.stellen);
        // An empty optional never fits, so a route that yields no value counts as no match.
        const auto passt = [&](std::optional<double> w) { return w && std::fabs(v - *w) <= tol; };
        // Two values are accepted. With L = 2.344 and H = 2.296 the exact efficiency is 97.95; a
        // student who rounded to 2.34 and 2.30 first gets 98.29, which the second test accepts.
        // That test is fed from richtigeWerte, so an earlier mistake cannot make a later figure
        // right.
        if (passt(k.wert(kennzahl)) || passt(ausEingaben(kennzahl, k, richtigeWerte))) {
            richtigeWerte[index(kennzahl)] = v;
            continue;
        }

        // Wrong: what slips give this value, from the exact figures or from
        // the student's own.
        std::vector<TPatzer> patzer;
        const double richtig = k.wert(kennzahl);
        // A slip is taken when its value fits the answer and lies outside the tolerance around the
        // right figure, since a slip that changes nothing explains nothing. The search keeps one
        // found by two routes from being listed twice.
        const auto nimm = [&](TPatzer p, std::optional<double> w) {
            if (passt(w) && std::fabs(*w - richtig) > tol &&
                std::find(patzer.begin(), patzer.end(), p) == patzer.end())
                patzer.push_back(p);
        };
        for (const TPatzer p : patzerFuer(kennzahl))
            nimm(p, mitPatzer(kennzahl, p, a.haeufigkeit, a.codes, a.stellen));
        const auto& lEigen = gegeben[index(TKennwert::MittlereLaenge)];
        const auto& hEigen = gegeben[index(TKennwert::Entropie)];
        // Works on the student's rounded L and H. With 2.34 and 2.30 the inverted fraction gives
        // 101.74, and the fraction left as a share gives 0.98. Each divisor is checked against
        // zero before its use.
        if (kennzahl == TKennwert::Effizienz && lEigen && hEigen && *hEigen > 0) {
            nimm(TPatzer::Kehrwert, 100 * *lEigen / *hEigen);
            if (*lEigen > 0)
                nimm(TPatzer::AlsAnteil, *hEigen / *lEigen);
        }
        // The difference taken the wrong way round: 2.30 - 2.34 gives -0.04. Named here, it does
        // not end up as a merely negative value further down.
        if (kennzahl == TKennwert::Redundanz && lEigen && hEigen)
            nimm(TPatzer::HMinusL, *hEigen - *lEigen);
        // Digits cut off instead of rounded: 2.346 at two decimals becomes trunc(234.6) / 100 =
        // 2.34, where rounding gives 2.35.
        if (const auto b = ausEingaben(kennzahl, k, gegeben)) {
            const double faktor = std::pow(10.0, f.stellen);
            nimm(TPatzer::Abgeschnitten, std::trunc(*b * faktor) / faktor);
        }

        // The later figures that follow from this one as the student has it.
        for (int j = i + 1; j < kKennzahlen; ++j) {
            const auto spaeter = static_cast<TKennwert>(j);
            const auto& e = eingabenVon(spaeter);
            if (std::find(e.begin(), e.end(), kennzahl) == e.end())
                continue;
            const auto w = leseZahl(antwort.felder[index(spaeter)]);
            if (!w)
                continue;
            // Starts from the figures found right and puts the wrong value in, to get what the
            // student reaches by going on from the mistake.
            std::array<std::optional<double>, kKennzahlen> mitFehler = richtigeWerte;
            mitFehler[index(kennzahl)] = v;
            // An input after this figure counts when the student has it right.
            for (const TKennwert eingabe : e) {
                // The wrong figure and the inputs judged before it are already set. An input later
                // in the enum has not been judged yet, so it is tested here against its exact
                // value; if that is wrong too, it stays empty.
                if (mitFehler[index(eingabe)])
                    continue;
                const auto z = leseZahl(antwort.felder[index(eingabe)]);
                if (z && std::fabs(z->wert - k.wert(eingabe)) <=
                             toleranz(stellenFuer(eingabe, a.stellen)))
                    mitFehler[index(eingabe)] = z->wert;
            }
            const auto folge = ausEingaben(spaeter, k, mitFehler);
            const auto richtigSpaeter = k.wert(spaeter);
            const double tolSpaeter = toleranz(stellenFuer(spaeter, a.stellen));
            // The second test leaves out a later figure that is right by its exact value, since it
            // does not carry the mistake on.
            if (folge && std::fabs(w->wert - *folge) <= tolSpaeter &&
                std::fabs(w->wert - richtigSpaeter) > tolSpaeter)
                f.folgen.push_back(spaeter);
        }

        // A named slip wins over the plausibility tests below. At most two are reported, in the
        // order they were collected.
        if (!patzer.empty()) {
            f.pruefung = P::Patzer;
            f.patzer = patzer[0];
            if (patzer.size() > 1)
                f.patzerB = patzer[1];
            return befund(f, marke);
        }
        // Set in advance for the chain below; its last branch replaces it with the plain verdict.
        // The sign is tested first, so a negative value is reported as such whatever the figure
        // is.
        f.pruefung = P::Unplausibel;
        const auto n = static_cast<double>(k.anzahl);
        if (v < 0) {
            f.unplausibel = U::Negativ;
        } else if (kennzahl == TKennwert::Entropie && v > k.mittlereLaenge + tol) {
            // No uniquely decodable code has a mean length below the entropy, so H cannot exceed
            // L.
            f.unplausibel = U::EntropieUeberLaenge;
            f.vergleich = k.mittlereLaenge;
        } else if (kennzahl == TKennwert::Entropie &&
                   v > std::log2(static_cast<double>(k.verschiedene)) + tol) {
            // Entropy is largest when all characters are equally frequent: 5 different ones allow
            // at most log2(5) = 2.32 bits.
            f.unplausibel = U::EntropieUeberMaximum;
            f.vergleich = std::log2(static_cast<double>(k.verschiedene));
        } else if (kennzahl == TKennwert::MittlereLaenge && v < 1 - tol) {
            f.unplausibel = U::LaengeUnterEins;
        } else if (kennzahl == TKennwert::Effizienz && v > 100 + tol) {
            f.unplausibel = U::UeberHundert;
        } else if (kennzahl == TKennwert::Redundanz && v >= 1) {
            // An optimal prefix code has L < H + 1, so its redundancy stays under one bit.
            f.unplausibel = U::RedundanzAbEins;
        } else if ((kennzahl == TKennwert::GesamtBits || kennzahl == TKennwert::BitsFest) &&
                   v < n) {
            // Each character takes at least one bit, so 20 characters cannot need fewer than 20
            // bits.
            f.unplausibel = U::BitsUnterAnzahl;
        } else {
            f.pruefung = P::Falsch;
        }
        return befund(f, marke);
    }
    f.pruefung = P::Richtig;
    return befund(f);
}

class TArtKennzahlen final : public TArt {
  public:
    TAufgabenArt art() const override { return TAufgabenArt::Kennzahlen; }
    std::string_view kurzname() const override { return "kennzahlen"; }
    TAntwortForm form() const override { return TAntwortForm::Kennzahlen; }

    void baue(TAufgabe& a, TZufall&) const override { a.stellen = 2; }

    std::vector<TCodewort> gezeigterCode(const TAufgabe& a) const override {
        return codeDerAufgabe(a);
    }

    // An answer of another form makes get_if return null; a default answer is then graded in its
    // place instead of throwing.
    TBefund bewerte(const TAufgabe& a, const TAntwort& antwort) const override {
        const auto* k = std::get_if<TAntwortKennzahlen>(&antwort);
        return bewerteKennzahlen(a, k ? *k : TAntwortKennzahlen{});
    }

    // Formats the exact figures, not ones computed from a rounded L and H. The method blattLoesung
    // relies on this to tell the two routes apart.
    TAntwort musterAntwort(const TAufgabe& a, const TLoesung& l) const override {
        TAntwortKennzahlen k;
        for (int i = 0; i < kKennzahlen; ++i) {
            const auto kennzahl = static_cast<TKennwert>(i);
            k.felder[static_cast<std::size_t>(i)] =
                kennzahlText(kennzahl, l.kennwerte.wert(kennzahl), a.stellen);
        }
        return k;
    }

    void blattAufgabe(TBlattAbschnitt& s, const TAufgabe& a) const override {
        s.bausteine.emplace_back(haeufigkeitsTabelle(a, codeDerAufgabe(a)));
        for (int k = 0; k < kKennzahlen; ++k)
            s.bausteine.emplace_back(TBlattSchreibraum{kennzahlZeile(TKennwert(k)), 1});
    }

    void blattLoesung(TBlattAbschnitt& s, const TAufgabe& a, const TLoesung&,
                      const TAntwort& antwort) const override {
        const TAntwortKennzahlen& k = std::get<TAntwortKennzahlen>(antwort);
        for (int i = 0; i < kKennzahlen; ++i)
            absatz(s, kennzahlZeile(TKennwert(i)) + " " + k.felder[static_cast<std::size_t>(i)]);
        // The other route that counts, where it gives other figures.
        const auto gedruckt = gedruckteKennzahlen(a.kennwerte, a.stellen);
        const auto e = static_cast<std::size_t>(TKennwert::Effizienz);
        const auto r = static_cast<std::size_t>(TKennwert::Redundanz);
        const std::string effizienz = kennzahlText(TKennwert::Effizienz, gedruckt[e], a.stellen);
        const std::string redundanz = kennzahlText(TKennwert::Redundanz, gedruckt[r], a.stellen);
        // Compared as printed text, so the second route is mentioned just when the reader would
        // see a difference, such as 97.95 against 98.29.
        if (effizienz != k.felder[e] || redundanz != k.felder[r])
            absatz(s, blattKennzahlenWege(effizienz, redundanz));
    }
    void moodleFrage(TMoodleFrage& f, const TAufgabe& a, const TLoesung&) const override {
        f.absatz(stellung(a));
        f.absatz(moodleKennzahlen());
        f.zeigeAufgabe();
        // Efficiency and redundancy count from the exact L and H and from
        // the printed ones, as the grader counts them.
        std::array<std::optional<double>, kKennzahlen> gedruckt{};
        const auto gd = gedruckteKennzahlen(a.kennwerte, a.stellen);
        for (const TKennwert k : {TKennwert::MittlereLaenge, TKennwert::Entropie})
            gedruckt[static_cast<std::size_t>(k)] = gd[static_cast<std::size_t>(k)];
        for (int i = 0; i < kKennzahlen; ++i) {
            const auto k = static_cast<TKennwert>(i);
            const double tol = moodleToleranz(stellenFuer(k, a.stellen));
            std::vector<TMoodleZahl> werte{{a.kennwerte.wert(k), tol}};
            // The margin of 1e-12 drops a second answer that differs from the first by no more
            // than floating-point noise.
            if (const auto anders = ausEingaben(k, a.kennwerte, gedruckt);
                anders && std::fabs(*anders - werte[0].wert) > 1e-12)
                werte.push_back({*anders, tol});
            f.feldZeile(kennzahlZeile(k), moodleZahlFeld(werte));
        }
    }
};

} // namespace

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference. The object has no state of its own.
const TArt& artKennzahlen() {
    static const TArtKennzahlen art;
    return art;
}
