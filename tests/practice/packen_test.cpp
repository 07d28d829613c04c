// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hilfen.h"

#include <gtest/gtest.h>

namespace {

using P = TBefundPacken::Pruefung;

struct Fall {
    const char* fehler;
    TAntwortPacken antwort;
    P pruefung;
    std::string satz;
};

} // namespace

// tttttttte: bits 111111110, padded 11111111 00000000: groups 255 and 0,
// pad digit 7, zero group 2; abc: 01110 padded to 01110000 = 112, pad 3.
TEST(Packen, checksAgainstTheCodersOwnPacker) {
    const TAufgabe neun = aufgabeZu(TAufgabenArt::Packen, "tttttttte");
    const std::vector<Fall> faelle9 = {
        {"packs it",
         {"255 0", "7", "2"},
         P::Richtig,
         "Richtig: 2 Gruppen, Füllziffer 7, Nullgruppen: 2."},
        {"separates with commas", {"255, 0", " 7 ", "2"}, P::Richtig, "Richtig"},
        {"forgets the zero group",
         {"255", "7", "2"},
         P::GruppenAnzahl,
         "Es sind 2 Gruppen zu 8 Bit, nicht 1: 9 Bit und 7 Füllbits."},
        {"counts the bits of the last group instead of the pad",
         {"255 0", "1", "2"},
         P::Fuellziffer,
         "Die Füllziffer ist 7, nicht 1. 1 ist die Anzahl der Bits in der letzten Gruppe"},
        {"counts groups from 0",
         {"255 0", "7", "1"},
         P::Positionen,
         "Die Nullgruppen sind 2, nicht 1. Die Gruppen werden ab 1 gezählt."},
        {"leaves the zero groups out",
         {"255 0", "7", ""},
         P::Positionen,
         "Die Nullgruppen sind 2, nicht keine."},
        {"types a value that is no byte",
         {"256 0", "7", "2"},
         P::KeinByte,
         "Gruppen: 256 passt nicht in eine Gruppe zu 8 Bit"},
        {"types a word",
         {"255 null", "7", "2"},
         P::Unlesbar,
         "Gruppen: „255 null“ ist keine Zahl."},
        {"leaves the pad digit out",
         {"255 0", "", "2"},
         P::Fehlt,
         "Füllziffer: Hier fehlt noch die Eingabe."},
    };
    for (const Fall& f : faelle9) {
        SCOPED_TRACE(f.fehler);
        const TBefund b = bewerte(neun, f.antwort);
        EXPECT_EQ(fakten<TBefundPacken>(b).pruefung, f.pruefung) << text(b);
        EXPECT_NE(text(b).find(f.satz), std::string::npos) << text(b);
        EXPECT_EQ(text(b).rfind("Richtig", 0) == 0, b.richtig()) << text(b);
    }

    const TAufgabe abc = aufgabeZu(TAufgabenArt::Packen, "abc");
    const std::vector<Fall> faelle3 = {
        {"packs it",
         {"112", "3", ""},
         P::Richtig,
         "Richtig: 1 Gruppe, Füllziffer 3, Nullgruppen: keine."},
        // The real bits 01110 read the same backwards: forgetting the pad
        // bits and reading from the right both give 14, and it is the pad
        // bits that were forgotten.
        {"forgets the pad bits of bits that read the same backwards",
         {"14", "3", ""},
         P::FalscheGruppe,
         "Gruppe 1 (01110000) hat den Wert 112, nicht 14. 14 ist der Wert ohne die Füllbits"},
        {"names a zero group that is none",
         {"112", "3", "1"},
         P::Positionen,
         "Es gibt keine Nullgruppe."},
    };
    for (const Fall& f : faelle3) {
        SCOPED_TRACE(f.fehler);
        const TBefund b = bewerte(abc, f.antwort);
        EXPECT_EQ(fakten<TBefundPacken>(b).pruefung, f.pruefung) << text(b);
        EXPECT_NE(text(b).find(f.satz), std::string::npos) << text(b);
    }

    // "aab": b 0, a 1, so the line is 110 and its group 11000000 (192).
    // From the right it reads 3; without its pad bits it is 6.
    const TAufgabe aab = aufgabeZu(TAufgabenArt::Packen, "aab");
    const std::vector<Fall> faelleAab = {
        {"reads the group from the right",
         {"3", "5", ""},
         P::FalscheGruppe,
         "Gruppe 1 (11000000) hat den Wert 192, nicht 3. 3 ergibt sich von rechts gelesen"},
        {"forgets the pad bits",
         {"6", "5", ""},
         P::FalscheGruppe,
         "Gruppe 1 (11000000) hat den Wert 192, nicht 6. 6 ist der Wert ohne die Füllbits"},
    };
    for (const Fall& f : faelleAab) {
        SCOPED_TRACE(f.fehler);
        const TBefund b = bewerte(aab, f.antwort);
        EXPECT_EQ(fakten<TBefundPacken>(b).pruefung, f.pruefung) << text(b);
        EXPECT_NE(text(b).find(f.satz), std::string::npos) << text(b);
    }
}

// A value without the pad bits: the bits of the last group read alone.
TEST(Packen, namesTheValueWithoutPadBits) {
    // aab: b 0, a 1: bits 110, padded 11000000 = 192; without pad 110 = 6.
    const TBefund b = bewerte(aufgabeZu(TAufgabenArt::Packen, "aab"), TAntwortPacken{"6", "5", ""});
    EXPECT_EQ(fakten<TBefundPacken>(b).patzer, TBefundPacken::Patzer::OhneFuellbits) << text(b);
    EXPECT_NE(text(b).find("6 ist der Wert ohne die Füllbits"), std::string::npos) << text(b);
}
