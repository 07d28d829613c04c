// SPDX-License-Identifier: GPL-3.0-or-later
// The Huffman coder: counting, the code tree with its fixed tie-breaks, the
// code table, encoding of lines into bit strings and packed lines, the
// compression ratio, decoding, and the code file (.hfm).
//
// Text is 8-bit code page 1252; a line list is a TZeilen.
#pragma once

#include "coder/Beobachter.h"
#include "coder/Packer.h"
#include "library/baseClss.h"
#include "library/listClss.h"
#include "library/treeclss.h"
#include "platform/Bytestrom.h"
#include "platform/Fehler.h"
#include "platform/Zeilen.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The element of every node of a Huffman tree.
class TbaumElement : public TBase {
    DECLARE_BITWERK_CLASS(TbaumElement)
  public:
    // The character of every inner node. The code file marks inner nodes
    // with it, so a leaf for it cannot be told from one there.
    static constexpr unsigned char kInnererKnoten = 1;

    TbaumElement() = default;
    TbaumElement(unsigned char zeichen, std::uint32_t haeufigKeit)
        : zeichen_(zeichen), haeufigKeit_(haeufigKeit) {}
    unsigned char getZeichen() const { return zeichen_; }
    std::uint32_t getHaeufigKeit() const { return haeufigKeit_; }
    std::unique_ptr<TBase> copy() override;

    // The frequency of a node's element; 0 for a node without a
    // TbaumElement, which the coder treats as damaged.
    static std::uint32_t haeufigkeitVon(const TBinTreeNode& knoten);

  private:
    unsigned char zeichen_ = 0;
    std::uint32_t haeufigKeit_ = 0; // 32 bits: a 16-bit count wraps after 65535
};

// A tree node that orders itself by the frequency of its element.
class ThuffmanTreeNode : public TBinTreeNode {
    DECLARE_BITWERK_CLASS(ThuffmanTreeNode)
  public:
    using TBinTreeNode::TBinTreeNode;
    // -1, 0 or 1 by frequency; 2 when either node is no tree node or holds
    // no TbaumElement.
    int compare(TBase& other) override;

  protected:
    unsigned ownOperations() const override { return ownOperationsOf<ThuffmanTreeNode>(); }
};

// The node's element when it is a TbaumElement, else nullptr: the coder
// treats such a node as damaged input.
const TbaumElement* baumElementVon(const TBinTreeNode& knoten);

// The code file marks inner nodes with the byte 1, so a leaf for the
// character with code 1 would be read back as an inner node, and the tree
// and its lines would be lost. speichern refuses such a tree with this error.
class ECodeEinsNichtSpeicherbar : public platform::EPlatformError {
  public:
    ECodeEinsNichtSpeicherbar();
};

class Tkomprimierung {
  public:
    // Result states of codieren.
    static constexpr std::int32_t kOk = 0;
    static constexpr std::int32_t kWenigerAlsZweiZeichen = 1;
    static constexpr std::int32_t kZeileZuLang = 2;
    static constexpr std::int32_t kZuVieleGruppen = 3;

    Tkomprimierung();
    ~Tkomprimierung();
    Tkomprimierung(const Tkomprimierung&) = delete;
    Tkomprimierung& operator=(const Tkomprimierung&) = delete;

    // Starts from a clean state: fehler, the counts, the code table, the
    // tree and both counters are reset first, so that a second codieren on
    // one coder gives exactly what a fresh coder gives. (zaehleHaeufigkeiten
    // alone adds to the counts.)
    void codieren(const TZeilen& eingabe, TZeilen& binaer, TZeilen& ascii);
    std::int32_t getKomprimierungsgrad() const;
    // A listener, when given, is told of every pair, bit and code; the
    // coder does not keep it.
    void decodieren(const TZeilen& ascii, TZeilen& ausgabe,
                    TSchrittBeobachter* beobachter = nullptr);
    // The code file. The old file stays whole until the new one is
    // written in full. laden appends the lines to ascii. speichern fails
    // with ECodeEinsNichtSpeicherbar, writing nothing, for a tree that the
    // file would give back changed.
    void speichern(const TZeilen& ascii, const std::string& dateiName);
    void laden(TZeilen& ascii, const std::string& dateiName);
    // The same on a byte stream, a file's or memory.
    void speichern(const TZeilen& ascii, platform::TByteSenke& senke);
    void laden(TZeilen& ascii, platform::TByteQuelle& quelle);

    // The steps, public so that tests can check each one. A listener, when
    // given, is told of every leaf and every merge.
    void zaehleHaeufigkeiten(const TZeilen& eingabe);
    bool zweiZeichenVorhanden() const;
    void erzeugeListe(TSchrittBeobachter* beobachter = nullptr);
    void erzeugeBaum(TSchrittBeobachter* beobachter = nullptr);
    void erzeugeCodierTabelle();
    static int binaerZuZahl(const std::string& bits);
    static std::string zahlZuBinaer(int wert);
    // Fails with EInvalidProperty for a node without a TbaumElement.
    static std::string baumZuText(const TBinTreeNode* knoten);
    static std::unique_ptr<TBinTreeNode> textZuBaum(const std::string& text);

    // The bit-string lines alone, from the present code table, for
    // measuring that part of codieren; lines past 255 characters included.
    void erzeugeBitZeilen(const TZeilen& eingabe, TZeilen& binaer) const;

    std::int32_t fehler = 0;
    std::array<std::uint32_t, 256> haeufigkeit{};
    TcodierTabelle codierTabelle;
    std::unique_ptr<TSortListe> liste;
    std::unique_ptr<TBinTree> baum;
    std::int32_t zeichenAnzahl = 0;
    std::int32_t byteAnzahl = 0;

  private:
    // Back to the state after construction.
    void beginneNeu();
    // The work list's nodes in order; the cursor stays where it was.
    TSchrittBeobachter::Liste listenKnoten() const;
};
