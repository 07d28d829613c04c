// SPDX-License-Identifier: GPL-3.0-or-later
// Answers to practice tasks as a student might type them, and task codes:
// every reader and grader must take any bytes without crashing, and every
// verdict must have a sentence.
#include "practice/Art.h"
#include "practice/Aufgabe.h"
#include "practice/Bewertung.h"
#include "practice/Eingabe.h"
#include "practice/TexteBefund.h"
#include "teaching/Texte.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One task of each kind, with ties, so that every grader has its work.
const std::vector<TAufgabe>& aufgaben() {
    // The list is built once, on the first call, and each later input reuses it, so a task costs
    // nothing per run. make_seeds passes the same arguments, 1000 + art included; change them in
    // both places, or the seed answers no longer belong to these tasks.
    static const std::vector<TAufgabe> a = [] {
        std::vector<TAufgabe> v;
        for (int art = 0; art < artenAnzahl(); ++art)
            v.push_back(erzeugeAufgabe({static_cast<TAufgabenArt>(art), TStufe::Mittel,
                                        TGleichstand::MitGleichstaenden, TQuelle::Zufall,
                                        static_cast<std::uint16_t>(1000 + art)}));
        return v;
    }();
    return a;
}

// Turns the split fields into the answer form that belongs to the task's kind. A field that the
// input lacks reads as an empty string through feld, so short inputs reach the graders too.
TAntwort antwort(const TAufgabe& a, const std::vector<std::string>& f) {
    const auto feld = [&](std::size_t i) { return i < f.size() ? f[i] : std::string(); };
    switch (a.kopf.art) {
    case TAufgabenArt::BaumBauen: {
        TAntwortBaum b;
        for (const std::string& s : f) {
            if (const auto v = leseVerbindung(s))
                b.verbindungen.push_back(*v);
        }
        return b;
    }
    case TAufgabenArt::CodewoerterAblesen:
    case TAufgabenArt::CodetabelleAngeben:
    case TAufgabenArt::KanonischerCode: {
        TAntwortCodes c;
        // The characters are used in turn: with three characters the fourth field goes to the
        // first one again, so one character can get two words. The modulo needs a.zeichen not to
        // be empty.
        for (std::size_t i = 0; i < f.size(); ++i)
            c.woerter.emplace_back(a.zeichen[i % a.zeichen.size()], f[i]);
        return c;
    }
    case TAufgabenArt::Codieren:
        return TAntwortBits{feld(0)};
    case TAufgabenArt::Decodieren:
        return TAntwortText{feld(0)};
    case TAufgabenArt::Kennzahlen: {
        TAntwortKennzahlen k;
        for (std::size_t i = 0; i < k.felder.size(); ++i)
            k.felder[i] = feld(i);
        return k;
    }
    case TAufgabenArt::Praefixfrei: {
        const std::string wahl = feld(0);
        TAntwortPraefix p;
        // The lowest bit decides: '1' (49) gives true, '0' (48) false. An empty field leaves the
        // choice as constructed.
        if (!wahl.empty())
            p.praefixfrei = (wahl[0] & 1) != 0;
        p.zeuge = feld(1);
        return p;
    }
    case TAufgabenArt::FehlerFinden: {
        const std::vector<TElement> e = a.ausarbeitung.elemente();
        const std::string wahl = feld(0);
        TAntwortFehler antwort;
        // The first byte is an index into the elements; one at or past the end leaves auswahl as
        // constructed.
        if (!wahl.empty() && static_cast<unsigned char>(wahl[0]) < e.size())
            antwort.auswahl = e[static_cast<unsigned char>(wahl[0])];
        return antwort;
    }
    case TAufgabenArt::Packen:
        return TAntwortPacken{feld(0), feld(1), feld(2)};
    case TAufgabenArt::ShannonFano: {
        TAntwortVergleich v{feld(0), feld(1), std::nullopt};
        // 48 is divisible by 3, so '0', '1' and '2' give 0, 1 and 2, and any other byte still
        // lands on one of these values.
        if (const std::string wahl = feld(2); !wahl.empty())
            v.kuerzer = static_cast<TKuerzer>(static_cast<unsigned char>(wahl[0]) % 3);
        return v;
    }
    }
    return TAntwortBaum{};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view ganz(reinterpret_cast<const char*>(data), size);
    (void)leseZahl(ganz);
    (void)leseBits(ganz);
    (void)leseGanzzahlen(ganz);
    (void)leseVerbindung(ganz);
    // Only EUebung counts as a proper refusal of a code; another exception would leave the target
    // and end the run.
    try {
        (void)ausCode(ganz);
    } catch (const EUebung&) {
    }
    if (size == 0)
        return 0;

    const TAufgabe& a = aufgaben()[data[0] % aufgaben().size()];
    std::vector<std::string> felder;
    std::string feld;
    for (std::size_t i = 1; i < size; ++i) {
        if (data[i] == 0) {
            felder.push_back(feld);
            feld.clear();
        } else {
            feld.push_back(static_cast<char>(data[i]));
        }
    }
    // The last field has no zero byte behind it, so it is added here. There is thus at least one
    // field, if only an empty one.
    felder.push_back(feld);
    const TBefund b = bewerte(a, antwort(a, felder));
    const std::string satz = text(b);
    if (satz.empty() || (satz.rfind("Richtig", 0) == 0) != b.richtig())
        std::abort();
    return 0;
}
