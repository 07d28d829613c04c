// SPDX-License-Identifier: GPL-3.0-or-later
// "Kennzahlen": counts and code words are given; the student computes the
// figures of the code.
#include "practice/Art.h"
#include "practice/Blattbausteine.h"
#include "practice/Eingabe.h"
#include "practice/Kennwerte.h"
#include "practice/Loesung.h"
#include "practice/TexteBlatt.h"
#include "practice/arten/Gemeinsam.h"

#include <cmath>

namespace {

TBefund bewerteKennzahlen(const TAufgabe& a, const TAntwortKennzahlen& antwort) {
    using P = TBefundKennzahlen::Pruefung;
    using U = TBefundKennzahlen::Unplausibel;
    const TKennwerte& k = a.kennwerte;
    TBefundKennzahlen f;
    f.anzahl = k.anzahl;
    f.verschiedene = k.verschiedene;
    f.bitsJeZeichen = k.bitsJeZeichen;
    for (int i = 0; i < kKennzahlen; ++i) {
        const auto kennzahl = static_cast<TKennwert>(i);
        const std::string& feld = antwort.felder[static_cast<std::size_t>(i)];
        f.kennzahl = kennzahl;
        f.stellen = stellenFuer(kennzahl, a.stellen);
        f.eingabe = std::string(ohneRand(feld).substr(0, 40));
        const std::vector<TMarke> marke{{TMarke::Ort::Kennzahl, i, 1, {}}};
        if (f.eingabe.empty()) {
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
        const double richtig = k.wert(kennzahl);
        const double tol = toleranz(f.stellen);
        if (std::fabs(v - richtig) <= tol)
            continue;
        for (const TPatzer p : patzerFuer(kennzahl)) {
            const auto w = mitPatzer(kennzahl, p, a.haeufigkeit, a.codes, a.stellen);
            if (w && std::fabs(v - *w) <= tol && std::fabs(*w - richtig) > tol) {
                f.pruefung = P::Patzer;
                f.patzer = p;
                return befund(f, marke);
            }
        }
        f.pruefung = P::Unplausibel;
        const auto n = static_cast<double>(k.anzahl);
        if (v < 0) {
            f.unplausibel = U::Negativ;
        } else if (kennzahl == TKennwert::Entropie && v > k.mittlereLaenge + tol) {
            f.unplausibel = U::EntropieUeberLaenge;
            f.vergleich = k.mittlereLaenge;
        } else if (kennzahl == TKennwert::Entropie &&
                   v > std::log2(static_cast<double>(k.verschiedene)) + tol) {
            f.unplausibel = U::EntropieUeberMaximum;
            f.vergleich = std::log2(static_cast<double>(k.verschiedene));
        } else if (kennzahl == TKennwert::MittlereLaenge && v < 1 - tol) {
            f.unplausibel = U::LaengeUnterEins;
        } else if (kennzahl == TKennwert::Effizienz && v > 100 + tol) {
            f.unplausibel = U::UeberHundert;
        } else if (kennzahl == TKennwert::Redundanz && v >= 1) {
            f.unplausibel = U::RedundanzAbEins;
        } else if ((kennzahl == TKennwert::GesamtBits || kennzahl == TKennwert::BitsFest) &&
                   v < n) {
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

    TBefund bewerte(const TAufgabe& a, const TAntwort& antwort) const override {
        const auto* k = std::get_if<TAntwortKennzahlen>(&antwort);
        return bewerteKennzahlen(a, k ? *k : TAntwortKennzahlen{});
    }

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

    void blattLoesung(TBlattAbschnitt& s, const TAufgabe&, const TLoesung&,
                      const TAntwort& antwort) const override {
        const TAntwortKennzahlen& k = std::get<TAntwortKennzahlen>(antwort);
        for (int i = 0; i < kKennzahlen; ++i)
            absatz(s, kennzahlZeile(TKennwert(i)) + " " + k.felder[static_cast<std::size_t>(i)]);
    }
};

} // namespace

const TArt& artKennzahlen() {
    static const TArtKennzahlen art;
    return art;
}
