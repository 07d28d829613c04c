// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes are loaded as a code file, from memory, and the loaded lines
// are decoded with the loaded tree.
#include "coder/Huffman.h"
#include "platform/Bytestrom.h"
#include "platform/Fehler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::TSpeicherQuelle datei(data, size);
    Tkomprimierung k;
    TZeilen ascii;
    TZeilen ausgabe;
    try {
        k.laden(ascii, datei);
    } catch (const platform::EPlatformError&) {
        // a short file: decode what was loaded before the error
    }
    try {
        k.decodieren(ascii, ausgabe);
    } catch (const platform::EPlatformError&) {
    }
    return 0;
}
