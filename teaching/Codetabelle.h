// The full code table of a coder and the figures that say how good its code
// is: entropy, mean code length, efficiency and redundancy, against a
// fixed-length code and 8-bit ASCII.
#pragma once

#include "coder/Huffman.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TCodeZeile {
    unsigned char zeichen = 0;
    std::uint64_t haeufigkeit = 0;
    // p = Häufigkeit / Anzahl Zeichen; 0 when counts are unknown.
    double relativ = 0;
    std::string codewort;
    // p · l, the row's share of the mean code length.
    double anteil = 0;
};

struct TKennzahlen {
    std::uint64_t anzahlZeichen = 0;
    int verschiedeneZeichen = 0;
    double entropie = 0;        // H = −Σ p·log₂ p, bits per character
    double mittlereLaenge = 0;  // L = Σ p·l
    double effizienz = 0;       // H / L in percent
    double redundanz = 0;       // L − H
    int bitsProZeichenFest = 0; // ⌈log₂ n⌉
    std::uint64_t bitsFest = 0;
    std::uint64_t bitsAscii = 0;
    std::uint64_t bitsHuffman = 0; // Σ Häufigkeit · l
    // As the program computes it; only after an encoding that went through.
    std::optional<std::int32_t> komprimierungsgrad;
};

struct TCodeTabelle {
    // Highest frequency first, among equal frequencies ascending code.
    std::vector<TCodeZeile> zeilen;
    // False for a tree read from a code file: it stores no counts, so rows
    // and codes come from its leaves and the figures that need counts are
    // not known.
    bool haeufigkeitenBekannt = false;
    TKennzahlen kennzahlen;
};

// Reads the coder's counts, code table and tree.
TCodeTabelle codeTabelle(const Tkomprimierung& coder);

// What the program's ratio counts, in one sentence.
extern const char* const kErklaerungKomprimierungsgrad;
// Why a loaded code file shows no counts.
extern const char* const kHinweisKeineHaeufigkeiten;
