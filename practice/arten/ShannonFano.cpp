// SPDX-License-Identifier: GPL-3.0-or-later
// "Shannon-Fano und Huffman": for given counts, the bits of Fano's split
// code and of Huffman's, and which is shorter. Huffman's code is optimal,
// so it never loses; the task shows by how much Fano's top-down split can.
#include "platform/Zitat.h"
#include "practice/Art.h"
#include "practice/Blattbausteine.h"
#include "practice/Eingabe.h"
#include "practice/Loesung.h"
#include "practice/MoodleFrage.h"
#include "practice/TexteAufgabe.h"
#include "practice/TexteBlatt.h"
#include "practice/TexteMoodle.h"
#include "practice/arten/Gemeinsam.h"
#include "teaching/Codeverfahren.h"
#include "teaching/Zufall.h"

#include <algorithm>
#include <cassert>

namespace {

using P = TBefundVergleich::Pruefung;
using F = TBefundVergleich::Feld;
using Z = TBefundVergleich::Patzer;

// Grades and explains tasks that ask for the total bits of two prefix codes over the same counts
// and for the shorter of them. Grading, sample answer and solution sheet all take the totals from
// summen, so they agree on what is right. A random task first passes through fanoVerliert, which
// may replace its counts. Grading then reads both typed totals, compares them and looks at the
// choice last. The tree, code words and key figures stored in the task must belong to its counts,
// because they are used beside codes computed afresh from those counts.
struct TSummen {
    std::uint64_t fano = 0, huffman = 0;
    TKuerzer kuerzer = TKuerzer::Gleich;
};

// As Huffman's total is never the larger one, kuerzer ends as Huffman or Gleich, never as
// ShannonFano. For the counts 15, 7, 6, 6, 5 Fano's lengths 2, 2, 2, 3, 3 give 56 + 33 = 89 bits
// and Huffman's 1, 3, 3, 3, 3 give 15 + 72 = 87.
TSummen summen(const THaeufigkeiten& h) {
    TSummen s;
    s.fano = summeBits(h, shannonFanoCode(h).laenge);
    s.huffman = huffmanBits(h);
    // Huffman's code is optimal among prefix codes.
    assert(s.huffman <= s.fano);
    s.kuerzer = s.huffman < s.fano ? TKuerzer::Huffman : TKuerzer::Gleich;
    return s;
}

// Adds the lengths without weighting them by the counts, the slip patzerIn looks for: 2, 2, 2, 3,
// 3 give 12 where the total is 89.
std::uint64_t summeDerLaengen(const TLaengen& l) {
    std::uint64_t s = 0;
    for (const std::uint32_t x : l)
        s += x;
    return s;
}

// A total as typed: a whole number, "Bit" after it is fine.
std::optional<std::uint64_t> leseBitzahl(std::string_view eingabe) {
    std::string_view t = ohneRand(eingabe);
    for (const std::string_view einheit : {"Bits", "bits", "Bit", "bit"}) {
        // The text must be longer than the unit, so a bare "Bit" is not cut down to nothing. At
        // most one unit is removed.
        if (t.size() > einheit.size() && t.ends_with(einheit)) {
            t.remove_suffix(einheit.size());
            break;
        }
    }
    const auto zahlen = leseGanzzahlen(t);
    // Exactly one number is accepted. The sign is tested before the cast, which would turn −1 into
    // 2^64 − 1.
    if (!zahlen || zahlen->size() != 1 || zahlen->front() < 0)
        return std::nullopt;
    return static_cast<std::uint64_t>(zahlen->front());
}

// The enumerator's value serves as the field number. bewerteVergleich uses the same values as
// array indices, so ShannonFano has to stay 0 and Huffman 1.
std::vector<TMarke> feld(F f) {
    return {{TMarke::Ort::Antwortfeld, static_cast<int>(f), 1, {}}};
}

// What a wrong total is, when it is the total of another code the student
// may have taken for this one.
Z patzerIn(std::uint64_t wert, F f, const TAufgabe& a, const TSummen& s) {
    const THaeufigkeiten& h = a.haeufigkeit;
    const std::uint64_t n = a.kennwerte.anzahl;
    // The first match wins, so a value that fits several mistakes is named after the earliest
    // test. The caller passes only wrong totals, so a match here means that the two codes differ
    // in length.
    if (f == F::ShannonFano && wert == s.huffman)
        return Z::MitHuffman;
    if (f == F::Huffman && wert == s.fano)
        return Z::MitFano;
    if (f == F::ShannonFano && wert == summeBits(h, shannonCode(h).laenge))
        return Z::Shannon;
    if (wert == n * festeLaenge(verschiedeneZeichen(h)))
        return Z::FesteLaenge;
    // Eight bits for each character of the text: 39 characters give 312.
    if (wert == 8 * n)
        return Z::AchtBit;
    // The lengths are those of the code this field asks for. Huffman's come from the task's own
    // tree, not from a newly built one.
    const TLaengen laengen =
        f == F::ShannonFano ? shannonFanoCode(h).laenge : laengenImBaum(a.baum);
    if (wert == summeDerLaengen(laengen))
        return Z::SummeDerLaengen;
    return Z::Keiner;
}

// Reports one finding, the first that applies. Both totals must be readable before either is
// compared, and the choice counts only once both are right. The correct totals are entered at the
// start, so each finding carries them.
TBefund bewerteVergleich(const TAufgabe& a, const TAntwortVergleich& antwort) {
    const TSummen s = summen(a.haeufigkeit);
    TBefundVergleich f;
    f.fano = s.fano;
    f.huffman = s.huffman;
    f.kuerzer = s.kuerzer;

    std::uint64_t gegeben[2] = {};
    const std::string* felder[2] = {&antwort.fano, &antwort.huffman};
    for (const F welches : {F::ShannonFano, F::Huffman}) {
        const std::string& text = *felder[static_cast<int>(welches)];
        f.feld = welches;
        // Set before the tests, so that a finding about an unreadable field can show what was
        // typed.
        f.eingabe = platform::zitat(ohneRand(text));
        if (ohneRand(text).empty()) {
            f.pruefung = P::Fehlt;
            return befund(f, feld(welches));
        }
        const auto wert = leseBitzahl(text);
        if (!wert) {
            f.pruefung = P::Unlesbar;
            return befund(f, feld(welches));
        }
        gegeben[static_cast<int>(welches)] = *wert;
    }
    // After the loop this still holds the Huffman input, which would be misplaced in the findings
    // below.
    f.eingabe.clear();
    // With equal totals, two correct answers would also fit the swapped pattern, hence the first
    // condition. With 89 and 87 as the right totals, 87 and 89 typed are reported as swapped and
    // mark both fields.
    if (s.fano != s.huffman && gegeben[0] == s.huffman && gegeben[1] == s.fano) {
        f.pruefung = P::Vertauscht;
        return befund(f, {feld(F::ShannonFano).front(), feld(F::Huffman).front()});
    }
    for (const F welches : {F::ShannonFano, F::Huffman}) {
        const std::uint64_t wert = gegeben[static_cast<int>(welches)];
        const std::uint64_t richtig = welches == F::ShannonFano ? s.fano : s.huffman;
        if (wert != richtig) {
            f.pruefung = P::Falsch;
            f.feld = welches;
            f.gegeben = wert;
            f.richtig = richtig;
            f.patzer = patzerIn(wert, welches, a, s);
            return befund(f, feld(welches));
        }
    }
    f.feld = F::Wahl;
    // A missing choice is reported only here, after both totals have proved right.
    if (!antwort.kuerzer) {
        f.pruefung = P::Fehlt;
        return befund(f, feld(F::Wahl));
    }
    f.gewaehlt = *antwort.kuerzer;
    if (f.gewaehlt != s.kuerzer) {
        f.pruefung = P::FalscheWahl;
        return befund(f, feld(F::Wahl));
    }
    f.pruefung = P::Richtig;
    return befund(f);
}

// "19·2 + 17·2 + 15·2 = 102": the sum of a code's bits as it is added up
// by hand, the characters in the order given.
std::string rechnung(const THaeufigkeiten& h, const TLaengen& l,
                     const std::vector<unsigned char>& zeichen) {
    std::string t;
    std::uint64_t summe = 0;
    for (const unsigned char c : zeichen) {
        if (!t.empty())
            t += " + ";
        t += std::to_string(h[c]) + "·" + std::to_string(l[c]);
        summe += std::uint64_t{h[c]} * l[c];
    }
    return t + " = " + std::to_string(summe);
}

// Fano's splits as the code records them: every word prefix that two or
// more characters share was split once, its characters in count order;
// those whose word goes on with 0 are the upper part.
void fanoTeilungen(TBlattAbschnitt& s, const THaeufigkeiten& h, const TCode& fano,
                   const std::vector<unsigned char>& ordnung) {
    // A queue of prefixes still to be split, so the splits come out level by level, the upper part
    // before the lower. Lengths 2, 2, 2, 3, 3 with the words 00, 01, 10, 110, 111 visit "", "0",
    // "1" and "11".
    std::vector<std::string> offen{""};
    while (!offen.empty()) {
        const std::string praefix = offen.front();
        offen.erase(offen.begin());
        std::vector<unsigned char> oben, unten;
        std::uint64_t summeOben = 0, summeUnten = 0;
        for (const unsigned char c : ordnung) {
            const std::string& w = fano.wort[c];
            // Words no longer than the prefix are skipped first, which also drops empty words and
            // keeps the index w[praefix.size()] below in range.
            if (w.size() <= praefix.size() || w.compare(0, praefix.size(), praefix) != 0)
                continue;
            if (w[praefix.size()] == '0') {
                oben.push_back(c);
                summeOben += h[c];
            } else {
                unten.push_back(c);
                summeUnten += h[c];
            }
        }
        // Without characters on both sides there was no split to show, as when only one character
        // occurs.
        if (oben.empty() || unten.empty())
            continue;
        absatz(s,
               blattFanoTeilung(praefix, sichtbar(std::string(oben.begin(), oben.end())),
                                sichtbar(std::string(unten.begin(), unten.end())), summeOben,
                                summeUnten),
               true);
        // A part with a single character is finished. Only larger parts go back into the queue,
        // each with a longer prefix, so the loop ends.
        if (oben.size() > 1)
            offen.push_back(praefix + '0');
        if (unten.size() > 1)
            offen.push_back(praefix + '1');
    }
}

// Random counts of four or five characters almost never make Fano's split
// lose, so half of such tasks draw their counts again, for the same
// characters and the same tie mode, until it does. Four characters never
// let it lose: those tasks take a fifth, within the level's range.
void fanoVerliert(TAufgabe& a, TZufall& z) {
    // Counts that were not drawn at random stay untouched, and for them no random number is used
    // up here.
    if (a.kopf.quelle != TQuelle::Zufall || !z.mitWahrscheinlichkeit(1, 2))
        return;
    std::vector<unsigned char> zeichen = a.zeichen;
    // Works on a copy of the characters, so the task stays as it was if no draw fits. Fewer than
    // five characters are taken at this point, so free letters remain to pick from.
    if (zeichen.size() < 5 && maxZeichen(a.kopf.stufe) >= 5) {
        std::string frei;
        for (char c = 'a'; c <= 'z'; ++c)
            if (a.haeufigkeit[static_cast<unsigned char>(c)] == 0)
                frei += c;
        zeichen.push_back(static_cast<unsigned char>(frei[z.bis(frei.size())]));
    }
    // Remembered from the task's header, since the new counts must have ties exactly when the old
    // ones were meant to.
    const bool gleichstand = a.kopf.gleichstand == TGleichstand::MitGleichstaenden;
    // A bound on the draws; at five characters about one in 150 fits.
    for (int versuch = 0; versuch < 20000; ++versuch) {
        THaeufigkeiten h{};
        // The lowest count is 1, so no character drops out of the task.
        for (const unsigned char c : zeichen)
            h[c] = static_cast<std::uint32_t>(z.zwischen(1, 20));
        // At one fit in 150, 20000 draws bring about 133 on average, so running out of draws is
        // very unlikely.
        if (hatGleichstand(h) != gleichstand || summen(h).kuerzer != TKuerzer::Huffman)
            continue;
        // Everything derived from the counts is replaced together. A tree or a character total
        // left from the old counts would make patzerIn and the solution sheet contradict the new
        // totals.
        a.haeufigkeit = h;
        a.zeichen.clear();
        // Rebuilt in order of character code, which puts an added letter in its place.
        for (int c = 0; c < 256; ++c)
            if (h[static_cast<std::size_t>(c)] != 0)
                a.zeichen.push_back(static_cast<unsigned char>(c));
        a.baum = huffmanBaum(h);
        a.codes = codewoerter(a.baum);
        a.kennwerte = kennwerte(h, a.codes);
        return;
    }
}

class TArtShannonFano final : public TArt {
  public:
    TAufgabenArt art() const override { return TAufgabenArt::ShannonFano; }
    std::string_view kurzname() const override { return "shannonfano"; }
    TAntwortForm form() const override { return TAntwortForm::Vergleich; }

    void baue(TAufgabe& a, TZufall& z) const override { fanoVerliert(a, z); }

    TBefund bewerte(const TAufgabe& a, const TAntwort& antwort) const override {
        // An answer of another form is graded like an empty one and ends as a missing first field.
        const auto* v = std::get_if<TAntwortVergleich>(&antwort);
        return bewerteVergleich(a, v ? *v : TAntwortVergleich{});
    }

    TAntwort musterAntwort(const TAufgabe& a, const TLoesung&) const override {
        const TSummen s = summen(a.haeufigkeit);
        return TAntwortVergleich{std::to_string(s.fano), std::to_string(s.huffman), s.kuerzer};
    }

    void blattAufgabe(TBlattAbschnitt& s, const TAufgabe& a) const override {
        s.bausteine.emplace_back(haeufigkeitsTabelle(a, false));
        s.bausteine.emplace_back(TBlattSchreibraum{blattFanoBits(), 1});
        s.bausteine.emplace_back(TBlattSchreibraum{blattHuffmanBits(), 1});
        s.bausteine.emplace_back(TBlattSchreibraum{blattKuerzer(), 1});
    }

    void blattLoesung(TBlattAbschnitt& s, const TAufgabe& a, const TLoesung& l,
                      const TAntwort&) const override {
        const THaeufigkeiten& h = a.haeufigkeit;
        const TCode fano = shannonFanoCode(h);
        // Taken from the task's tree, so the sum below matches the tree printed on the sheet.
        const TLaengen huffman = laengenImBaum(a.baum);
        // Fano's order: highest count first, equal counts by character code.
        const std::vector<unsigned char> ordnung = tabellenOrdnung(h);

        absatz(s, blattFanoTeilungen());
        fanoTeilungen(s, h, fano, ordnung);
        absatz(s, blattVerbindungen());
        for (std::string& z : verbindungsZeilen(l.ausarbeitung.verbindungen))
            absatz(s, std::move(z), true);
        s.bausteine.emplace_back(TBlattBaum{a.baum, true});

        TBlattTabelle t;
        t.spalten = {spalteZeichen(), spalteHaeufigkeit(), spalteShannonFano(), spalteHuffman()};
        for (const unsigned char c : ordnung)
            t.zeilen.push_back(
                {sichtbaresZeichen(c), std::to_string(h[c]), fano.wort[c], a.codes[c]});
        s.bausteine.emplace_back(std::move(t));

        // Both sums use the table's order, so their terms can be followed row by row.
        absatz(s, blattFanoSumme(rechnung(h, fano.laenge, ordnung)), true);
        absatz(s, blattHuffmanSumme(rechnung(h, huffman, ordnung)), true);
        absatz(s, blattVergleichErgebnis(summen(h).fano, summen(h).huffman));
    }
    void moodleFrage(TMoodleFrage& f, const TAufgabe& a, const TLoesung& l) const override {
        f.absatz(stellung(a));
        f.zeigeAufgabe();
        // The solution key is the sample answer, turned back into numbers. Its totals were written
        // by std::to_string, so std::stoull can read them.
        const auto m = std::get<TAntwortVergleich>(musterAntwort(a, l));
        f.feldZeile(blattFanoBits(), moodleGanzzahlFeld(std::stoull(m.fano)));
        f.feldZeile(blattHuffmanBits(), moodleGanzzahlFeld(std::stoull(m.huffman)));
        std::vector<std::pair<std::string, bool>> wahl;
        // All three choices are offered, though ShannonFano is never the right one. Exactly one is
        // marked as correct.
        for (const TKuerzer k : {TKuerzer::ShannonFano, TKuerzer::Huffman, TKuerzer::Gleich})
            wahl.emplace_back(name(k), k == m.kuerzer);
        f.feldZeile(blattKuerzer(), moodleAuswahlFeld(wahl));
    }
};

} // namespace

// The one object is created on the first call and lives until the program ends, so the reference
// may be kept. It has no state of its own.
const TArt& artShannonFano() {
    static const TArtShannonFano art;
    return art;
}
