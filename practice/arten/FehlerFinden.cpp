// SPDX-License-Identifier: GPL-3.0-or-later
// "Fehler finden": a worked solution with exactly one planted error; the
// student selects the wrong element.
#include "practice/Art.h"
#include "practice/Baumbau.h"
#include "practice/Blattbausteine.h"
#include "practice/Kennwerte.h"
#include "practice/Loesung.h"
#include "practice/MoodleFrage.h"
#include "practice/TexteBefund.h"
#include "practice/TexteBlatt.h"
#include "practice/TexteMoodle.h"
#include "practice/arten/Gemeinsam.h"
#include "teaching/Zufall.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cmath>
#include <cstdint>

// The meaning of index depends on the kind: merges and sample words count from 1, figures from 0,
// and a code word carries its character code. The order matters too, since bewerteFehler marks an
// element by its position in this list and the quiz offers the choices in it.
std::vector<TElement> TAusarbeitung::elemente() const {
    std::vector<TElement> e;
    for (std::size_t i = 0; i < verbindungen.size(); ++i)
        e.push_back({TElementArt::Verbindung, static_cast<int>(i) + 1});
    for (const TCodewort& c : codes)
        e.push_back({TElementArt::Codewort, c.zeichen});
    for (std::size_t i = 0; i < probeText.size(); ++i)
        e.push_back({TElementArt::Bitfolge, static_cast<int>(i) + 1});
    for (int k = 0; k < kKennzahlen; ++k)
        e.push_back({TElementArt::Kennzahl, k});
    return e;
}

namespace {

// The decimals of the figures in bits.
constexpr int kStellen = 3;

const std::string& wortVon(int z, const std::vector<TCodewort>& code) {
    for (const TCodewort& c : code) {
        if (c.zeichen == z)
            return c.bits;
    }
    // The function returns a reference, so the empty word for a character that is not found must
    // outlive the call.
    static const std::string leer;
    return leer;
}

// A construction that may go wrong once: at merge `schritt` (from 0) either
// the shown sum is off by `delta`, or a node that is not minimal is taken.
struct TEingriff {
    // Steps count from 0, so -1 meets none of them and the construction stays right.
    int schritt = -1;
    std::int64_t delta = 0;
    bool nichtMinimal = false;
};

// Builds the tree by repeatedly joining two entries of liste, which holds indices into knoten
// sorted by rising weight. Indices stay valid when knoten grows, where pointers might not. At
// least one character needs a count, because the root is read from the front of the list.
void baueAusarbeitung(const THaeufigkeiten& h, const TEingriff& eingriff, TAusarbeitung& a) {
    std::vector<TBauKnoten> knoten;
    std::vector<int> liste;
    const auto einfuegen = [&](int neu) {
        // A new node goes before the first one that is at least as heavy, so it comes ahead of its
        // equals: a new 3 in 1, 3, 3, 5 gets place 2.
        const auto platz = std::find_if(liste.begin(), liste.end(), [&](int k) {
            return knoten[static_cast<std::size_t>(k)].h >= knoten[static_cast<std::size_t>(neu)].h;
        });
        // Taken before the insertion, which makes the iterator invalid.
        const auto nr = static_cast<int>(platz - liste.begin()) + 1;
        liste.insert(platz, neu);
        return nr;
    };
    for (int c = 0; c < 256; ++c) {
        if (h[static_cast<std::size_t>(c)] == 0)
            continue;
        knoten.push_back({h[static_cast<std::size_t>(c)], c, -1, -1});
        einfuegen(static_cast<int>(knoten.size()) - 1);
    }
    for (int schritt = 0; liste.size() > 1; ++schritt) {
        int platzB = 2;
        if (schritt == eingriff.schritt && eingriff.nichtMinimal) {
            // The first node heavier than the second smallest.
            const std::uint64_t w2 = knoten[static_cast<std::size_t>(liste[1])].h;
            // The loop has no bound of its own; the caller must name a step at which a node
            // heavier than the second smallest exists. With weights 2, 3, 3, 7 it passes both
            // threes and stops at place 4, so 2 is joined with 7.
            while (
                knoten[static_cast<std::size_t>(liste[static_cast<std::size_t>(platzB - 1)])].h <=
                w2)
                ++platzB;
        }
        TBauKnoten neu;
        neu.links = liste[0];
        neu.rechts = liste[static_cast<std::size_t>(platzB - 1)];
        TVerbindung v;
        v.platzA = 1;
        v.platzB = platzB;
        v.gewichtA = knoten[static_cast<std::size_t>(neu.links)].h;
        v.gewichtB = knoten[static_cast<std::size_t>(neu.rechts)].h;
        neu.h = v.gewichtA + v.gewichtB;
        // The wrong sum becomes the weight of the node, so it also decides its place and enters
        // the later merges: 3 + 4 shown as 8 goes on as 8. The later steps thus agree with what is
        // shown, and only this one is wrong. The sum is signed for the moment because delta may be
        // negative.
        if (schritt == eingriff.schritt)
            neu.h = static_cast<std::uint64_t>(static_cast<std::int64_t>(neu.h) + eingriff.delta);
        v.summe = neu.h;
        // The later entry goes first; erasing the front before it would shift its place by one.
        liste.erase(liste.begin() + (platzB - 1));
        liste.erase(liste.begin());
        knoten.push_back(neu);
        v.neuerPlatz = einfuegen(static_cast<int>(knoten.size()) - 1);
        a.verbindungen.push_back(v);
    }
    a.baum = codebaumAus(knoten, liste.front());
}

// Derives code words, sample bits and figures from the one tree that was built. An error planted
// in a merge is therefore carried through consistently and does not show up as a second
// contradiction further down.
TAusarbeitung ausarbeitung(const THaeufigkeiten& h, const std::string& probe,
                           const TEingriff& eingriff = {}) {
    TAusarbeitung a;
    baueAusarbeitung(h, eingriff, a);
    const TcodierTabelle codes = codewoerter(a.baum);
    for (const unsigned char c : tabellenOrdnung(h))
        a.codes.push_back({c, codes[c]});
    a.probeText = probe;
    for (const char c : probe)
        a.probeBits.push_back(codes[static_cast<unsigned char>(c)]);
    // As printed, so that the figures agree with each other: the redundancy
    // is L − H of the printed L and H, and no second error seems to show.
    a.kennzahlen = gedruckteKennzahlen(kennwerte(h, codes), kStellen);
    return a;
}

// Whether a planted figure could be right at first sight: within the
// bounds that hold for every code of these counts.
bool plausibel(TKennwert kennzahl, double wert, const TAusarbeitung& aus, const THaeufigkeiten& h) {
    std::size_t kuerzestes = SIZE_MAX, laengstes = 0;
    std::uint64_t n = 0;
    int verschiedene = 0;
    // Gathers the shortest and longest word and the total count, from which the bounds of the mean
    // length and the total bits follow.
    for (const TCodewort& w : aus.codes) {
        kuerzestes = std::min(kuerzestes, w.bits.size());
        laengstes = std::max(laengstes, w.bits.size());
        n += h[w.zeichen];
        ++verschiedene;
    }
    const auto gedruckt = [&](TKennwert k) { return aus.kennzahlen[static_cast<std::size_t>(k)]; };
    const auto anzahl = static_cast<double>(n);
    switch (kennzahl) {
    // A Huffman code has H ≤ L < H + 1.
    case TKennwert::Entropie:
        // The entropy of m characters is at most log2(m), so 2 bits for four of them. The other
        // two bounds are the Huffman bounds solved for H, with the printed mean length as L.
        return wert > 0 && wert <= std::log2(static_cast<double>(verschiedene)) &&
               wert <= gedruckt(TKennwert::MittlereLaenge) &&
               wert > gedruckt(TKennwert::MittlereLaenge) - 1;
    case TKennwert::MittlereLaenge:
        return wert >= static_cast<double>(kuerzestes) && wert <= static_cast<double>(laengstes) &&
               wert >= gedruckt(TKennwert::Entropie) && wert < gedruckt(TKennwert::Entropie) + 1;
    case TKennwert::Effizienz: {
        // Hides the parameter h, the counts, within this case. Efficiency is 100 · H / L, and L <
        // H + 1 gives the lower bound: with H = 2 the value must lie above 66.7.
        const double h = gedruckt(TKennwert::Entropie);
        return wert <= 100 && wert > 100 * h / (h + 1);
    }
    case TKennwert::Redundanz:
        // The redundancy is L − H, so the bounds of a Huffman code leave it from 0 to below 1.
        return wert >= 0 && wert < 1;
    case TKennwert::GesamtBits:
        // Ten characters with words of 1 to 3 bits need between 10 and 30 bits.
        return wert >= anzahl * static_cast<double>(kuerzestes) &&
               wert <= anzahl * static_cast<double>(laengstes);
    case TKennwert::BitsFest:
        // A fixed length for single-byte characters lies between 1 and 8 bits each.
        return wert >= anzahl && wert <= 8 * anzahl;
    }
    return false;
}

// Plants one error of the catalogue, starting with the drawn kind and
// going on to the next where the drawn one cannot occur here.
void pflanzeFehler(TAufgabe& a, TZufall& z) {
    const THaeufigkeiten& h = a.haeufigkeit;
    // The reference for all kinds. The two merge errors rebuild the solution with a changed step,
    // while the other three copy this one and alter a single entry, so that everything else in it
    // stays right. At least two different characters are needed, or there is no merge to choose.
    const TAusarbeitung richtig = ausarbeitung(h, a.text);
    const int erste = z.zwischen(0, 4);
    // Visits each kind once, wrapping round: a drawn 3 tries 3, 4, 0, 1, 2. A "continue" inside
    // the switch moves on to the next kind. The wrong sum has no such exit, so the loop returns at
    // the latest when its turn comes.
    for (int versuch = 0; versuch < 5; ++versuch) {
        const auto art = static_cast<TFehlerArt>((erste + versuch) % 5);
        TFehler f;
        f.art = art;
        switch (art) {
        case TFehlerArt::FalscheSumme: {
            const int schritt = z.zwischen(0, static_cast<int>(richtig.verbindungen.size()) - 1);
            const TVerbindung& v = richtig.verbindungen[static_cast<std::size_t>(schritt)];
            const std::int64_t delta = z.mitWahrscheinlichkeit(1, 2) ? 1 : -1;
            a.ausarbeitung = ausarbeitung(h, a.text, {schritt, delta, false});
            f.element = {TElementArt::Verbindung, schritt + 1};
            // Both constructions are the same up to this step, so the weights of the right one are
            // also those shown beside the wrong sum.
            f.summeRichtig = v.gewichtA + v.gewichtB;
            a.fehler = f;
            return;
        }
        case TFehlerArt::NichtMinimal: {
            // Steps where a node heavier than the second smallest waits.
            std::vector<int> moeglich;
            // Replays the right construction to see which weights wait at each step. Only steps
            // that pass this test may go to baueAusarbeitung, whose search for a heavier node
            // relies on it: 1, 2, 5 qualifies, 1, 2, 2 does not.
            TBaumBau bau(h);
            for (int schritt = 0; !bau.fertig(); ++schritt) {
                const auto& l = bau.liste();
                const auto gewicht = [&](std::size_t p) {
                    return bau.knoten()[static_cast<std::size_t>(l[p])].h;
                };
                if (l.size() >= 3 && gewicht(l.size() - 1) > gewicht(1))
                    moeglich.push_back(schritt);
                bau.verbinde(1, 2);
            }
            if (moeglich.empty())
                continue;
            const int schritt = moeglich[static_cast<std::size_t>(z.bis(moeglich.size()))];
            a.ausarbeitung = ausarbeitung(h, a.text, {schritt, 0, true});
            const TVerbindung& v = a.ausarbeitung.verbindungen[static_cast<std::size_t>(schritt)];
            f.element = {TElementArt::Verbindung, schritt + 1};
            f.gewicht = v.gewichtB;
            // The two weights that the right construction joins at this step, for the explanation
            // to set against the heavier one taken.
            f.kleinere = {richtig.verbindungen[static_cast<std::size_t>(schritt)].gewichtA,
                          richtig.verbindungen[static_cast<std::size_t>(schritt)].gewichtB};
            a.fehler = f;
            return;
        }
        case TFehlerArt::NichtPraefixfrei: {
            // Only a word of two or more bits has a shorter, non-empty beginning to hand to
            // another character.
            std::vector<std::size_t> lang;
            for (std::size_t i = 0; i < richtig.codes.size(); ++i) {
                if (richtig.codes[i].bits.size() >= 2)
                    lang.push_back(i);
            }
            if (lang.empty())
                continue;
            const std::size_t x = lang[static_cast<std::size_t>(z.bis(lang.size()))];
            // Prefer a row whose character the sample text does not use, so
            // that the sample's bits do not point at the row a second time.
            std::vector<std::size_t> andere, ungenutzt;
            for (std::size_t i = 0; i < richtig.codes.size(); ++i) {
                if (i == x)
                    continue;
                andere.push_back(i);
                if (a.text.find(static_cast<char>(richtig.codes[i].zeichen)) == std::string::npos)
                    ungenutzt.push_back(i);
            }
            const std::vector<std::size_t>& wahl = ungenutzt.empty() ? andere : ungenutzt;
            const std::size_t y = wahl[static_cast<std::size_t>(z.bis(wahl.size()))];
            const std::string& wortX = richtig.codes[x].bits;
            const auto laenge =
                static_cast<std::size_t>(z.zwischen(1, static_cast<int>(wortX.size()) - 1));
            a.ausarbeitung = richtig;
            f.wortRichtig = richtig.codes[y].bits;
            // Row y gets a proper beginning of the word of x: from 101 either 1 or 10. As the
            // right code is prefix-free, no other character has that beginning as its word, so the
            // row really changes. Tree, sample bits and figures keep to the right code.
            a.ausarbeitung.codes[y].bits = wortX.substr(0, laenge);
            f.element = {TElementArt::Codewort, richtig.codes[y].zeichen};
            f.zeichenB = richtig.codes[x].zeichen;
            a.fehler = f;
            return;
        }
        case TFehlerArt::BitFehlt: {
            std::vector<std::size_t> lang;
            for (std::size_t i = 0; i < richtig.probeBits.size(); ++i) {
                // One-bit words are left out, since removing their bit would leave nothing to
                // show.
                if (richtig.probeBits[i].size() >= 2)
                    lang.push_back(i);
            }
            if (lang.empty())
                continue;
            const std::size_t i = lang[static_cast<std::size_t>(z.bis(lang.size()))];
            a.ausarbeitung = richtig;
            std::string& bits = a.ausarbeitung.probeBits[i];
            // Saved before the bit is erased through the reference. Any position may go, so 110
            // becomes 10 or 11, and being shorter the result is never the right word.
            f.wortRichtig = bits;
            bits.erase(static_cast<std::size_t>(z.bis(bits.size())), 1);
            f.element = {TElementArt::Bitfolge, static_cast<int>(i) + 1};
            a.fehler = f;
            return;
        }
        case TFehlerArt::FalscheKennzahl: {
            const auto kennzahl = static_cast<TKennwert>(z.zwischen(0, kKennzahlen - 1));
            const int stellen = stellenFuer(kennzahl, a.stellen);
            const double wahr = richtig.kennzahlen[static_cast<std::size_t>(kennzahl)];
            // Only slips whose value could pass at first sight: an entropy
            // below zero or an efficiency above 100 % gives itself away.
            std::vector<std::pair<TPatzer, double>> kandidaten;
            for (const TPatzer p : patzerFuer(kennzahl)) {
                if (p == TPatzer::Abgeschnitten)
                    continue;
                // A slip may have no value or not a finite one here. The rest are compared as
                // rounded for display, because a slip that prints the same digits as the right
                // value would be no visible error.
                const auto w = mitPatzer(kennzahl, p, h, a.codes, a.stellen);
                if (w && std::isfinite(*w) && gerundet(*w, stellen) != gerundet(wahr, stellen) &&
                    plausibel(kennzahl, gerundet(*w, stellen), richtig, h))
                    kandidaten.emplace_back(p, gerundet(*w, stellen));
            }
            double falsch = 0;
            if (kandidaten.empty()) {
                // One unit off, to the side that stays plausible; where no
                // side does (all words of one length fix L and the total),
                // the figure cannot hold an error that hides.
                const double einheit = std::pow(10.0, -stellen);
                const double vorzeichen = z.mitWahrscheinlichkeit(1, 2) ? 1 : -1;
                falsch = gerundet(wahr + vorzeichen * einheit, stellen);
                if (!plausibel(kennzahl, falsch, richtig, h))
                    falsch = gerundet(wahr - vorzeichen * einheit, stellen);
                if (!plausibel(kennzahl, falsch, richtig, h))
                    continue;
            }
            // Written only once a wrong value is certain, so that giving up on this kind leaves
            // the task untouched.
            a.ausarbeitung = richtig;
            f.element = {TElementArt::Kennzahl, static_cast<int>(kennzahl)};
            f.wertRichtig = wahr;
            double& wert = a.ausarbeitung.kennzahlen[static_cast<std::size_t>(kennzahl)];
            if (kandidaten.empty()) {
                wert = falsch;
            } else {
                const auto& k = kandidaten[static_cast<std::size_t>(z.bis(kandidaten.size()))];
                // Set only for a value that comes from a slip; a figure moved by one unit keeps
                // the default, which bewerteFehler passes on to the explanation.
                f.patzer = k.first;
                wert = k.second;
            }
            a.fehler = f;
            return;
        }
        }
    }
    assert(false && "a wrong sum is always possible");
}

// Judges the chosen element and, if it is the planted one, collects the facts that explain the
// error. The same function supplies the explanation of the solution, called with the right element
// as the answer.
TBefund bewerteFehler(const TAufgabe& a, const TAntwortFehler& antwort) {
    using P = TBefundFehlersuche::Pruefung;
    TBefundFehlersuche f;
    if (!antwort.auswahl) {
        f.pruefung = P::KeineAuswahl;
        return befund(f);
    }
    const std::vector<TElement> elemente = a.ausarbeitung.elemente();
    const auto stelle = std::find(elemente.begin(), elemente.end(), *antwort.auswahl);
    std::vector<TMarke> marken;
    // The mark holds the position in elemente(), from 0, and not the element's own index. A choice
    // that is not in the list gets no mark and is judged below as a wrong one.
    if (stelle != elemente.end())
        marken.push_back(
            {TMarke::Ort::Element, static_cast<int>(stelle - elemente.begin()), 1, {}});
    if (*antwort.auswahl != a.fehler.element) {
        // Says that the chosen element is correct as shown, which means that the student has not
        // found the error.
        f.pruefung = P::Stimmt;
        return befund(f, marken);
    }
    const TFehler& e = a.fehler;
    const TAusarbeitung& aus = a.ausarbeitung;
    f.pruefung = P::Richtig;
    f.art = e.art;
    f.elementArt = e.element.art;
    f.nummer = e.element.index;
    switch (e.art) {
    case TFehlerArt::FalscheSumme:
    case TFehlerArt::NichtMinimal: {
        // Both merge errors share this branch. The facts that belong to the other kind were never
        // set by pflanzeFehler and keep their defaults.
        const TVerbindung& v = aus.verbindungen[static_cast<std::size_t>(e.element.index - 1)];
        f.gewichtA = v.gewichtA;
        f.gewichtB = v.gewichtB;
        f.summe = v.summe;
        f.summeRichtig = e.summeRichtig;
        f.gewicht = e.gewicht;
        f.kleinere = e.kleinere;
        break;
    }
    case TFehlerArt::NichtPraefixfrei:
        f.zeichen = e.element.index;
        f.zeichenB = e.zeichenB;
        // Read from the altered table, so this is the planted word, while wortRichtig holds the
        // one it replaced. It is the beginning of wortB.
        f.wort = wortVon(f.zeichen, aus.codes);
        f.wortB = wortVon(f.zeichenB, aus.codes);
        f.wortRichtig = e.wortRichtig;
        break;
    case TFehlerArt::BitFehlt:
        f.zeichen =
            static_cast<unsigned char>(aus.probeText[static_cast<std::size_t>(f.nummer - 1)]);
        f.wort = aus.probeBits[static_cast<std::size_t>(f.nummer - 1)];
        f.wortRichtig = e.wortRichtig;
        break;
    case TFehlerArt::FalscheKennzahl:
        // Figures count from 0, so unlike merges and sample words the index is used without
        // subtracting 1.
        f.kennzahl = static_cast<TKennwert>(e.element.index);
        f.wert = aus.kennzahlen[static_cast<std::size_t>(e.element.index)];
        f.wertRichtig = e.wertRichtig;
        f.stellen = stellenFuer(f.kennzahl, a.stellen);
        f.patzer = e.patzer;
        break;
    }
    return befund(f, marken);
}

// Returns a copy, unlike the overload for int above. An unsigned char argument selects this one.
std::string wortVon(unsigned char zeichen, const std::vector<TCodewort>& code) {
    for (const TCodewort& w : code)
        if (w.zeichen == zeichen)
            return w.bits;
    return {};
}

// An element of the worked solution as a choice of the quiz.
std::string elementText(const TAufgabe& a, const TElement& e) {
    const TAusarbeitung& aus = a.ausarbeitung;
    // Merges and sample words count from 1 and are read at i - 1. An index of 0 would wrap to a
    // huge number, on which at() throws.
    const auto i = static_cast<std::size_t>(e.index);
    switch (e.art) {
    case TElementArt::Verbindung: {
        const TVerbindung& v = aus.verbindungen.at(i - 1);
        return blattVerbindung(e.index, v.gewichtA, v.gewichtB, v.summe);
    }
    case TElementArt::Codewort: {
        const auto c = static_cast<unsigned char>(e.index);
        return moodleCodewort(c, wortVon(c, aus.codes));
    }
    case TElementArt::Bitfolge:
        return moodleProbeBits(e.index, static_cast<unsigned char>(aus.probeText.at(i - 1)),
                               aus.probeBits.at(i - 1));
    case TElementArt::Kennzahl: {
        const auto k = static_cast<TKennwert>(e.index);
        return kennzahlZeile(k) + " " + kennzahlText(k, aus.kennzahlen.at(i), a.stellen);
    }
    }
    return {};
}

class TArtFehlerFinden final : public TArt {
  public:
    TAufgabenArt art() const override { return TAufgabenArt::FehlerFinden; }
    std::string_view kurzname() const override { return "fehler"; }
    TAntwortForm form() const override { return TAntwortForm::Auswahl; }
    TAufgabenBild bild() const override { return TAufgabenBild::BaumDerLoesung; }

    void baue(TAufgabe& a, TZufall& z) const override {
        // Must come before pflanzeFehler, which rounds and compares the figures to this number of
        // decimals.
        a.stellen = kStellen;
        pflanzeFehler(a, z);
    }

    TBefund bewerte(const TAufgabe& a, const TAntwort& antwort) const override {
        const auto* f = std::get_if<TAntwortFehler>(&antwort);
        // An answer of another form counts as no choice made.
        return bewerteFehler(a, f ? *f : TAntwortFehler{});
    }

    void ergaenzeLoesung(TLoesung& l, const TAufgabe& a) const override {
        l.fehler = a.fehler;
        // Needs the planted error to be in place in the task. The verdict on the right choice
        // holds all the facts of the error, and blattLoesung prints its text from them.
        l.erklaerung = bewerteFehler(a, TAntwortFehler{a.fehler.element});
    }

    TAntwort musterAntwort(const TAufgabe& a, const TLoesung&) const override {
        return TAntwortFehler{a.fehler.element};
    }

    std::string blattStellung(const TAufgabe&) const override { return blattFehlerFinden(); }

    void blattAufgabe(TBlattAbschnitt& s, const TAufgabe& a) const override {
        // Everything printed comes from the altered solution, in the order merges, code words,
        // sample, figures that elemente() follows as well.
        const TAusarbeitung& aus = a.ausarbeitung;
        absatz(s, blattVerbindungen());
        for (std::string& z : verbindungsZeilen(aus.verbindungen))
            absatz(s, std::move(z), true);
        s.bausteine.emplace_back(TBlattBaum{aus.baum, true});
        s.bausteine.emplace_back(codeTabelle(aus.codes));
        absatz(s, blattProbetext());
        TBlattTabelle probe;
        probe.spalten = {spalteZeichen(), spalteBits()};
        for (std::size_t i = 0; i < aus.probeText.size(); ++i)
            probe.zeilen.push_back({sichtbaresZeichen(static_cast<unsigned char>(aus.probeText[i])),
                                    aus.probeBits[i]});
        s.bausteine.emplace_back(std::move(probe));
        absatz(s, blattKennzahlen());
        for (int k = 0; k < kKennzahlen; ++k)
            absatz(s, kennzahlZeile(TKennwert(k)) + " " +
                          kennzahlText(TKennwert(k), aus.kennzahlen[static_cast<std::size_t>(k)],
                                       a.stellen));
    }

    void blattLoesung(TBlattAbschnitt& s, const TAufgabe&, const TLoesung& l,
                      const TAntwort&) const override {
        if (l.erklaerung)
            absatz(s, fehlerErklaerung(std::get<TBefundFehlersuche>(l.erklaerung->fakten)));
    }
    void moodleFrage(TMoodleFrage& f, const TAufgabe& a, const TLoesung&) const override {
        f.absatz(stellung(a));
        f.zeigeAufgabe();
        // The elements in the order of the solution, which reads as one.
        f.ungemischt();
        // Exactly one choice equals the planted element, as kind and index together name an
        // element only once.
        for (const TElement& e : a.ausarbeitung.elemente())
            f.wahl(elementText(a, e), e == a.fehler.element);
    }
};

} // namespace

const TArt& artFehlerFinden() {
    static const TArtFehlerFinden art;
    return art;
}
