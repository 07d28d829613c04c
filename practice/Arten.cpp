// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the kinds of task, and what most kinds do alike.
#include "practice/Art.h"

#include "practice/Loesung.h"
#include "practice/TexteAufgabe.h"
#include "practice/arten/Gemeinsam.h"
#include "teaching/Zeichen.h"

#include <cassert>

// The descriptors, one file each in practice/arten/.
const TArt& artBaumBauen();
const TArt& artCodewoerterAblesen();
const TArt& artCodetabelleAngeben();
const TArt& artCodieren();
const TArt& artDecodieren();
const TArt& artKennzahlen();
const TArt& artPraefixfrei();
const TArt& artFehlerFinden();
const TArt& artPacken();
const TArt& artKanonischerCode();
const TArt& artShannonFano();

// The position of a descriptor is its enum number, which artVon uses as an index and task codes
// store. A new kind therefore goes at the end; inserting one in the middle would give old codes
// another kind.
const std::vector<const TArt*>& alleArten() {
    // Filled on first use, in the order of TAufgabenArt.
    static const std::vector<const TArt*> arten = [] {
        std::vector<const TArt*> a{
            &artBaumBauen(),       &artCodewoerterAblesen(), &artCodetabelleAngeben(),
            &artCodieren(),        &artDecodieren(),         &artKennzahlen(),
            &artPraefixfrei(),     &artFehlerFinden(),       &artPacken(),
            &artKanonischerCode(), &artShannonFano(),
        };
        // The check runs once, while the static is initialised, and only where assert is active;
        // with NDEBUG a misplaced entry goes unnoticed here.
        for (std::size_t i = 0; i < a.size(); ++i)
            assert(static_cast<std::size_t>(a[i]->art()) == i && "the table follows the enum");
        return a;
    }();
    return arten;
}

// A number past the table makes at() throw std::out_of_range instead of reading beyond the end.
const TArt& artVon(TAufgabenArt art) {
    return *alleArten().at(static_cast<std::size_t>(art));
}

const TArt* artAusKurzname(std::string_view kurzname) {
    for (const TArt* a : alleArten()) {
        if (a->kurzname() == kurzname)
            return a;
    }
    return nullptr;
}

// ------------------------------------------------------------- defaults

void TArt::baue(TAufgabe&, TZufall&) const {}

// art() is virtual, so this one default finds the wording of whichever kind it is called on.
std::string TArt::stellung(const TAufgabe& a) const {
    return aufgabenstellung(art(), a.huffmanVerlangt, a.stellen);
}

// Goes through the virtual stellung, so a kind that overrides only that one gets its wording on
// paper too.
std::string TArt::blattStellung(const TAufgabe& a) const {
    return stellung(a);
}

TGegeben TArt::gegeben(const TAufgabe& a) const {
    // A task from the word list shows the word its counts come from.
    TGegeben g = gegebenerText(a.wort);
    if (!g.leer())
        g.titel = titelGezaehltAus();
    return g;
}

std::vector<TCodewort> TArt::gezeigterCode(const TAufgabe&) const {
    return {};
}

std::vector<std::uint32_t> TArt::gezeigteLaengen(const TAufgabe&) const {
    return {};
}

TAufgabenBild TArt::bild() const {
    return TAufgabenBild::Keins;
}

void TArt::ergaenzeLoesung(TLoesung&, const TAufgabe&) const {}

// The title is set even for an empty text, so callers test leer(), not titel. The cast keeps
// characters above 127 from turning negative where char is signed.
TGegeben gegebenerText(std::string_view text) {
    TGegeben g;
    g.titel = titelText();
    for (const char c : text)
        g.teile.push_back(zeichen::sichtbar(static_cast<unsigned char>(c)));
    return g;
}

// "011" becomes the three pieces "0", "1" and "1", so a mark can count bits as pieces.
TGegeben gegebeneBits(std::string_view bits) {
    TGegeben g;
    g.titel = titelBitfolge();
    g.bits = true;
    for (const char b : bits)
        g.teile.emplace_back(1, b);
    return g;
}
