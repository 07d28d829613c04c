// SPDX-License-Identifier: GPL-3.0-or-later
// The code file (.hfm): the node count and preorder text of the tree, then
// the packed lines, each with its 32-bit length; little-endian, no
// signature. Written to and read from any byte stream, so that a file and
// memory take the same path.
#include "coder/Huffman.h"

#include "platform/Bytestrom.h"
#include "platform/Dateistrom.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

namespace {

// Bytes handed to the sink or taken from the source at a time.
constexpr std::size_t kStueck = 1 << 16;

// True when the preorder text reads back as the same tree. A leaf for code 1
// reads back as an inner node, which takes the nodes after it as its
// children; only as the last node of the text does it stay a leaf, since
// nothing follows to fill its places. Trees read from a code file always
// pass, so a loaded file can be saved again.
bool textGibtBaumZurueck(const TBinTreeNode* wurzel) {
    std::vector<const TBinTreeNode*> stapel;
    if (wurzel)
        stapel.push_back(wurzel);
    while (!stapel.empty()) {
        const TBinTreeNode* k = stapel.back();
        stapel.pop_back();
        if (k->getRight())
            stapel.push_back(k->getRight());
        if (k->getLeft())
            stapel.push_back(k->getLeft());
        const TbaumElement* element = baumElementVon(*k);
        const bool blatt = !k->getLeft() && !k->getRight();
        if (blatt && element && element->getZeichen() == TbaumElement::kInnererKnoten &&
            !stapel.empty())
            return false;
    }
    return true;
}

} // namespace

ECodeEinsNichtSpeicherbar::ECodeEinsNichtSpeicherbar()
    : platform::EPlatformError(
          "Der Codebaum enthält ein Blatt für das Zeichen mit dem Code 1. Die Codedatei kann es "
          "nicht von einem inneren Knoten unterscheiden; deshalb wurde nichts gespeichert.") {}

void Tkomprimierung::speichern(const TZeilen& ascii, platform::TByteSenke& senke) {
    // Checked before the first byte, so that a file being replaced stays whole.
    if (!textGibtBaumZurueck(baum->root.get()))
        throw ECodeEinsNichtSpeicherbar();
    platform::TByteSchreiber schreiber(senke, kStueck);
    const std::string text = baumZuText(baum->root.get());
    // A tree from erzeugeBaum has at most 511 nodes, one from a file at most
    // 65535, so the length fits the 16-bit field.
    assert(text.size() <= std::numeric_limits<std::uint16_t>::max());
    schreiber.littleEndian(static_cast<std::uint16_t>(text.size()));
    schreiber.write(text.data(), text.size());
    schreiber.littleEndian(static_cast<std::int32_t>(ascii.size()));
    for (const std::string_view zeile : ascii) {
        schreiber.littleEndian(static_cast<std::int32_t>(zeile.size()));
        schreiber.write(zeile.data(), zeile.size());
    }
    schreiber.flush();
}

void Tkomprimierung::laden(TZeilen& ascii, platform::TByteQuelle& quelle) {
    platform::TByteLeser leser(quelle, kStueck);
    const auto knoten = leser.littleEndian<std::uint16_t>();
    const std::string text = leser.text(knoten);
    // The tree is replaced once its text is read; lines read before an
    // error stay appended.
    baum = std::make_unique<TBinTree>();
    baum->root = textZuBaum(text);
    const auto zeilen = leser.littleEndian<std::int32_t>();
    // Each line takes at least its four length bytes, so a count that
    // the rest of the file cannot hold reserves no more than the file.
    const std::uint64_t rest = leser.bytesLeft();
    if (zeilen > 0 && rest != std::numeric_limits<std::uint64_t>::max())
        ascii.reserve(ascii.size() +
                          std::min<std::uint64_t>(static_cast<std::uint64_t>(zeilen), rest / 4),
                      ascii.zeichenAnzahl() + rest);
    for (std::int32_t i = 0; i < zeilen; ++i) {
        const auto laenge = leser.littleEndian<std::int32_t>();
        if (laenge <= 0) {
            ascii.push_back({});
        } else if (static_cast<std::uint64_t>(laenge) <= leser.bytesLeft() &&
                   leser.bytesLeft() != std::numeric_limits<std::uint64_t>::max()) {
            // The line is read straight into the list.
            const auto n = static_cast<std::size_t>(laenge);
            leser.read(ascii.neueZeile(n), n);
            ascii.fertig(n);
        } else {
            // Too long for the file (text fails then), or a source of
            // unknown size, where the line grows only as its bytes arrive.
            ascii.push_back(leser.text(static_cast<std::uint64_t>(laenge)));
        }
    }
}

void Tkomprimierung::speichern(const TZeilen& ascii, const std::string& dateiName) {
    // Refused before a new file is made, so nothing is written at all.
    if (!textGibtBaumZurueck(baum->root.get()))
        throw ECodeEinsNichtSpeicherbar();
    // The old file stays whole until the new one is written in full.
    platform::TReplacingFile datei(dateiName);
    speichern(ascii, datei.stream());
    datei.commit();
}

void Tkomprimierung::laden(TZeilen& ascii, const std::string& dateiName) {
    platform::TFileStream datei = platform::TFileStream::openRead(dateiName);
    laden(ascii, static_cast<platform::TByteQuelle&>(datei));
    datei.close();
}
