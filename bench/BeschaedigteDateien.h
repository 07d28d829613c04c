// SPDX-License-Identifier: GPL-3.0-or-later
// The damaged code files that weigh most on the Codebaum and Codetabelle,
// for the benchmarks of the models and of the windows: a tree 32,767 levels
// deep with a leaf on the left of every inner node, a chain 65,534 deep, a
// balanced tree of 256 leaves and a full tree of 32,768 leaves, each with
// packed lines up to 1 MB in all.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

struct TBeschaedigt {
    const char* name;
    std::string baum; // preorder text, code 1 for inner nodes
};

// The full tree of the given depth whose leaves take the characters in turn.
inline void vollerBaum(std::string& text, int tiefe, int& naechstes, const std::string& zeichen) {
    if (tiefe == 0) {
        text += zeichen[static_cast<std::size_t>(naechstes++) % zeichen.size()];
        return;
    }
    text += '\x01';
    vollerBaum(text, tiefe - 1, naechstes, zeichen);
    vollerBaum(text, tiefe - 1, naechstes, zeichen);
}

// With the balanced tree of 256 leaves or without it.
inline std::vector<TBeschaedigt> beschaedigteBaeume(bool mitBreitem) {
    std::string tief;
    for (int i = 0; i < 32767; ++i)
        tief += "\x01"
                "A";
    tief += 'A';
    // Code 1 marks inner nodes, so a file's leaves hold the 255 others; the
    // 256th leaf repeats code 0.
    std::string alle;
    for (int c = 0; c < 256; ++c) {
        if (c != 1)
            alle += static_cast<char>(c);
    }
    alle += '\0';
    std::string breit, voll;
    int n = 0;
    vollerBaum(breit, 8, n, alle);
    n = 0;
    vollerBaum(voll, 15, n, alle.substr(0, 255));
    std::vector<TBeschaedigt> faelle{{"tief (32 767 Ebenen)", tief},
                                     {"Kette (65 534 Ebenen)", std::string(65535, '\x01')}};
    if (mitBreitem)
        faelle.push_back({"breit (256 Blätter, ausgeglichen)", breit});
    faelle.push_back({"voll (32 768 Blätter, 15 Ebenen)", voll});
    return faelle;
}

// A code file of the tree and as many packed lines, every other one empty
// and the others 250 bytes long.
inline std::string codedatei(const std::string& baum, std::uint32_t zeilen) {
    std::string bytes;
    auto le = [&bytes](std::uint32_t wert, int breite) {
        for (int i = 0; i < breite; ++i)
            bytes += static_cast<char>(wert >> (8 * i));
    };
    le(static_cast<std::uint32_t>(baum.size()), 2);
    bytes += baum;
    le(zeilen, 4);
    const std::string zeile(250, 'p');
    for (std::uint32_t i = 0; i < zeilen; ++i) {
        le(static_cast<std::uint32_t>(zeile.size() * (i % 2)), 4);
        if (i % 2)
            bytes += zeile;
    }
    return bytes;
}

} // namespace bench
