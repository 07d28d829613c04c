// SPDX-License-Identifier: GPL-3.0-or-later
// The methods side by side on the counts of one text: how many bits each
// gives the text, how close that is to the entropy, and how many bits the
// receiver needs to know the code. The model of the window "Verfahren
// vergleichen" and of the command line's --vergleich.
#pragma once

#include "platform/Zeilen.h"
#include "teaching/Arithmetisch.h"
#include "teaching/Codebaum.h"
#include "teaching/Codetabelle.h"
#include "teaching/Codeverfahren.h"
#include "teaching/Kanonisch.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Tkomprimierung;

enum class TVerfahren {
    AchtBit,
    FesteLaenge,
    Shannon,
    ShannonFano,
    Huffman,
    HuffmanKanonisch,
    HuffmanBegrenzt,
    Arithmetisch,
    Entropie,
};

// The rows, in the order of the table.
inline constexpr std::array<TVerfahren, 9> kAlleVerfahren = {
    TVerfahren::AchtBit,         TVerfahren::FesteLaenge,  TVerfahren::Shannon,
    TVerfahren::ShannonFano,     TVerfahren::Huffman,      TVerfahren::HuffmanKanonisch,
    TVerfahren::HuffmanBegrenzt, TVerfahren::Arithmetisch, TVerfahren::Entropie};

// What the receiver is given to know the code, and its size in bits.
enum class TSpeicherform {
    // 8 bits per character: the code page is the code; 0 bits.
    Keine,
    // The code of fixed length: one bit for each of the 256 characters,
    // whether it occurs; the words are the ranks. 256 bits.
    Zeichenmenge,
    // Shannon's code and arithmetic coding follow from the counts: 8 bits
    // for the number of characters less one, 6 bits for the width b of the
    // largest count, then for each character 8 bits of its code and b bits
    // of its count.
    Haeufigkeiten,
    // The tree as the .hfm file holds it: 16 bits of node count and 8 bits
    // for every node (Huffman, and Fano's tree, which has 2n − 1 nodes).
    HfmBaum,
    // The lengths as a DEFLATE header stores them (kanonisch::TDeflateForm);
    // not possible for a length above 15.
    DeflateLaengen,
    // The entropy is a bound, not a code.
    KeinCode,
};

struct TVerfahrensZeile {
    TVerfahren verfahren = TVerfahren::AchtBit;
    // The bits of the whole text: a whole number but for the entropy, N·H.
    // Nothing when the counts, or for arithmetic coding the text, are not
    // known.
    std::optional<double> bits;
    std::optional<double> bitsJeZeichen;
    // H ÷ L in percent, L being the bits per character.
    std::optional<double> effizienz;
    TSpeicherform speicherform = TSpeicherform::Keine;
    // Nothing when not known, or when the form cannot hold the code.
    std::optional<std::uint64_t> speicherBits;
    // A word for every character with one, by character code; a word of a
    // damaged tree longer than 64 bits in the short form of the code table.
    // No words at all for arithmetic coding and the entropy.
    bool hatWoerter = false;
    std::array<std::string, 256> woerter{};
    TLaengen laengen{};
    // The rows that real formats store as lengths: the canonical code's
    // steps, when the lengths make one, and the DEFLATE form, when it can
    // hold them.
    std::optional<kanonisch::TSchritte> kanonisch;
    std::optional<kanonisch::TDeflateForm> deflate;
};

struct TVergleich {
    // False for a tree from a code file: it holds no counts, so only what
    // follows from the tree is known.
    bool haeufigkeitenBekannt = false;
    THaeufigkeiten haeufigkeit{};
    std::uint64_t anzahl = 0;
    int verschiedene = 0;
    // H in bits per character.
    double entropie = 0;
    // The bounds of the length limit L: ⌈log₂ n⌉ and the longest word of
    // the coder's tree; and the limit taken.
    std::uint32_t kuerzesteGrenze = 0;
    std::uint32_t laengsteGrenze = 0;
    std::uint32_t grenze = 0;
    // The coder's tree has a character on several leaves (a damaged file).
    bool doppelteBlaetter = false;
    // The rows, one per entry of kAlleVerfahren, in its order.
    std::vector<TVerfahrensZeile> zeilen;
    // Arithmetic coding of the text, when it is known.
    std::optional<arithmetisch::TCodierung> arithmetisch;

    const TVerfahrensZeile& zeile(TVerfahren verfahren) const;
};

// A text of at most this many characters shows its interval narrowing.
inline constexpr std::uint64_t kSchritteBis = 20;

// DEFLATE's limit, taken when the window opens where it lies in the bounds.
inline constexpr std::uint32_t kGrenzeVorgabe = 15;

// The comparison for a code tree, with the counts it was built from when
// they are known, and the text they were counted in when it is at hand.
// Without a limit, the limit is kGrenzeVorgabe, brought into the bounds.
// Precondition: the counts, when given, are those of the text and of the
// tree.
TVergleich vergleiche(const std::optional<THaeufigkeiten>& haeufigkeit, const TCodebaum& baum,
                      const TZeilen* text, std::optional<std::uint32_t> grenze = std::nullopt);

// The coder's tree, its counts when the tree was built from them, and the
// lines that were encoded.
TVergleich vergleiche(const Tkomprimierung& coder, const TZeilen& text,
                      std::optional<std::uint32_t> grenze = std::nullopt);

// Computes the row "Huffman, höchstens L Bit" again for another limit, which
// is brought into the bounds; the other rows stay.
void setzeGrenze(TVergleich& vergleich, std::uint32_t grenze);

// The bits of the form Haeufigkeiten for these counts.
std::uint64_t bitsHaeufigkeitsliste(const THaeufigkeiten& haeufigkeit);
// The bits of the .hfm tree of that many nodes.
std::uint64_t bitsHfmBaum(std::uint64_t knoten);
// −log₂(h / N): the bits a character is worth.
double informationsgehalt(std::uint64_t h, std::uint64_t anzahl);
