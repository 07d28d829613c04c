// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary lines are encoded. Every encoding that succeeds must decode
// back to its input, directly and through the code file.
#include "FuzzSupport.h"
#include "coder/Huffman.h"
#include "platform/Bytestrom.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const TZeilen eingabe = fuzz::splitAtZero(data, size);

    Tkomprimierung k;
    TZeilen binaer;
    TZeilen ascii;
    k.codieren(eingabe, binaer, ascii);
    if (k.fehler != Tkomprimierung::kOk) {
        if (k.fehler < 0 || k.fehler > 3)
            fuzz::fail("unknown state");
        return 0;
    }
    if (binaer.size() != eingabe.size() || ascii.size() != 2 * eingabe.size()) {
        fuzz::fail("line counts");
    }
    for (std::size_t i = 0; i < eingabe.size(); ++i) {
        std::string bits;
        for (char c : eingabe[i])
            bits += k.codierTabelle[static_cast<unsigned char>(c)];
        if (bits != binaer[i])
            fuzz::fail("bit string differs from the code table");
    }

    TZeilen direkt;
    k.decodieren(ascii, direkt);
    if (direkt != eingabe)
        fuzz::fail("decoding with the same tree");

    // A leaf for code 1 cannot be told from an inner node in the code file:
    // such a tree is refused before a byte is written, or comes back whole.
    platform::TSpeicherSenke datei;
    try {
        k.speichern(ascii, datei);
    } catch (const ECodeEinsNichtSpeicherbar&) {
        if (k.haeufigkeit[1] == 0)
            fuzz::fail("a tree without code 1 refused");
        if (!datei.bytes.empty())
            fuzz::fail("bytes written before the refusal");
        return 0;
    }
    Tkomprimierung geladen;
    TZeilen gelesen;
    platform::TSpeicherQuelle quelle(datei.bytes);
    geladen.laden(gelesen, quelle);
    if (gelesen != ascii)
        fuzz::fail("packed lines through the code file");
    TZeilen ueberDatei;
    geladen.decodieren(gelesen, ueberDatei);
    if (ueberDatei != eingabe)
        fuzz::fail("decoding through the code file");
    return 0;
}
