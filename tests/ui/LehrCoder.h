// SPDX-License-Identifier: GPL-3.0-or-later
// What the teaching windows' tests share: a coder with a text encoded, or
// with the tree of a code file.
#pragma once

#include "coder/Huffman.h"
#include "tests/TestCoder.h"
#include "tests/ui/TestAnwendung.h"
#include "tests/ui/TestDesktop.h"

#include <memory>
#include <optional>
#include <vector>

// A coder that has read the code file of text: its tree has no counts.
inline std::unique_ptr<Tkomprimierung> geladen(const TZeilen& text, const std::string& datei) {
    {
        auto schreiber = std::make_unique<Tkomprimierung>();
        TZeilen binaer, ascii;
        schreiber->codieren(text, binaer, ascii);
        schreiber->speichern(ascii, datei);
    }
    auto coder = std::make_unique<Tkomprimierung>();
    TZeilen ascii;
    coder->laden(ascii, datei);
    return coder;
}
