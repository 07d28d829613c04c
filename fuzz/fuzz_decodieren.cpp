// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary packed lines decoded with a tree rebuilt from an arbitrary
// preorder text. Input: one length byte, that many bytes of preorder text,
// then the packed lines separated by the byte 0.
#include "FuzzSupport.h"
#include "coder/Huffman.h"
#include "platform/Fehler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    std::size_t textLength = data[0];
    if (textLength > size - 1)
        textLength = size - 1;
    const std::string preorder(reinterpret_cast<const char*>(data + 1), textLength);
    const TZeilen ascii = fuzz::splitAtZero(data + 1 + textLength, size - 1 - textLength);

    Tkomprimierung k;
    k.baum->root = Tkomprimierung::textZuBaum(preorder);
    TZeilen ausgabe;
    try {
        k.decodieren(ascii, ausgabe);
    } catch (const platform::EPlatformError&) {
    }
    return 0;
}
