// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the comparison: the names the methods go by, and the lines
// of the command line's table for a text worked by hand.
#include "teaching/TexteVergleich.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TexteVergleich, methodsGoByTheirNames) {
    const char* const namen[] = {"8 Bit je Zeichen",
                                 "feste Länge",
                                 "Shannon",
                                 "Shannon-Fano",
                                 "Huffman",
                                 "Huffman, kanonisch",
                                 "Huffman, höchstens 12 Bit",
                                 "arithmetische Codierung",
                                 "Entropie (Grenze)"};
    ASSERT_EQ(std::size(namen), kAlleVerfahren.size());
    for (std::size_t i = 0; i < kAlleVerfahren.size(); ++i) {
        EXPECT_EQ(verfahrensName(kAlleVerfahren[i], 12), namen[i]);
        EXPECT_FALSE(verfahrensErklaerung(kAlleVerfahren[i]).empty());
    }
    EXPECT_EQ(vergleichSpalten().size(), vergleichSpaltenErklaerung().size());
}

// "ABRAKADABRA" by hand: A 5, B 2, R 2, K 1, D 1 (N = 11, n = 5).
// Huffman 23 bits (2,0909 per character) in a tree of 9 nodes, 88 bits;
// Shannon 5 · 2 + 4 · 3 + 2 · 4 = 30, its counts 8 + 6 + 5 · (8 + 3) = 69
// bits; N · H = 11 · log₂ 11 − 5 · log₂ 5 − 4
// = 22,4441; fixed length 3 · 11 = 33.
TEST(TexteVergleich, tableLinesOfAWorkedExample) {
    const TZeilen text{"ABRAKADABRA"};
    THaeufigkeiten h{};
    for (const char c : text[0])
        ++h[static_cast<unsigned char>(c)];
    const TVergleich v = vergleiche(h, huffmanBaum(h), &text);
    EXPECT_EQ(tabellenZeile(v.zeile(TVerfahren::AchtBit), v.grenze),
              "8 Bit je Zeichen\t88\t8,0000\t0");
    EXPECT_EQ(tabellenZeile(v.zeile(TVerfahren::FesteLaenge), v.grenze),
              "feste Länge\t33\t3,0000\t256");
    EXPECT_EQ(tabellenZeile(v.zeile(TVerfahren::Shannon), v.grenze), "Shannon\t30\t2,7273\t69");
    EXPECT_EQ(tabellenZeile(v.zeile(TVerfahren::Huffman), v.grenze), "Huffman\t23\t2,0909\t88");
    EXPECT_EQ(tabellenZeile(v.zeile(TVerfahren::Entropie), v.grenze),
              "Entropie (Grenze)\t22,4441\t2,0404\t");
    // The limit lies between 3 and the longest word, 4: DEFLATE's 15 gives 4.
    EXPECT_TRUE(tabellenZeile(v.zeile(TVerfahren::HuffmanBegrenzt), v.grenze)
                    .starts_with("Huffman, höchstens 4 Bit\t23\t2,0909\t"));
}

TEST(TexteVergleich, messagesNameWhatWasWrong) {
    EXPECT_NE(text(TVergleichFehler::UnbekannteOption, "--xyz").find("--xyz"), std::string::npos);
    EXPECT_NE(text(TVergleichFehler::KeineGrenze, "zwei").find("zwei"), std::string::npos);
    const std::string klein = text(TVergleichFehler::GrenzeZuKlein, "2", "4", "5");
    EXPECT_NE(klein.find("--max-laenge 2"), std::string::npos);
    EXPECT_NE(klein.find("höchstens 4 Zeichen"), std::string::npos);
    EXPECT_NE(klein.find("5 verschiedene"), std::string::npos);
    const std::string datei = text(TVergleichFehler::NichtLesbar, "a.txt", "Datei fehlt");
    EXPECT_NE(datei.find("„a.txt“"), std::string::npos);
    EXPECT_NE(datei.find("Datei fehlt"), std::string::npos);
    EXPECT_EQ(vergleichHilfe().size(), 2u);
}

} // namespace
