// SPDX-License-Identifier: GPL-3.0-or-later
// An optional listener to the coder's construction and decoding, for the
// step-by-step view. The coder holds a plain pointer, null by default, and
// asks it only outside its inner loops; decoding with a listener walks the
// tree bit by bit, which gives the same lines as the tables.
#pragma once

#include "library/treeclss.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class TSchrittBeobachter {
  public:
    // The work list in its order, first node first.
    using Liste = std::vector<const TBinTreeNode*>;

    virtual ~TSchrittBeobachter() = default;

    // Construction. A leaf went into the work list at index platz.
    virtual void blattEingefuegt(const TBinTreeNode& /*blatt*/, std::size_t /*platz*/,
                                 const Liste& /*liste*/) {}
    // The two first nodes were taken and merged into neu (their copies are
    // its children), which went in at index platz.
    virtual void knotenVerbunden(const TBinTreeNode& /*neu*/, std::size_t /*platz*/,
                                 const Liste& /*liste*/) {}
    // The tree is finished; null when the list was empty.
    virtual void baumFertig(const TBinTreeNode* /*wurzel*/) {}

    // Decoding of one pair: the packed line without its pad digit.
    virtual void paarBegonnen(std::string_view /*daten*/, std::string_view /*positionen*/,
                              unsigned /*pad*/) {}
    // The bytes with the zero groups back in place (bitZahlVoll bits), of
    // which bitZahl remain once the pad is gone.
    virtual void gruppenHergestellt(const unsigned char* /*bytes*/, std::size_t /*bitZahlVoll*/,
                                    std::size_t /*bitZahl*/) {}
    // The walk took bit number pos and reached knoten; null when the bit
    // selected a missing child.
    virtual void bitGegangen(std::size_t /*pos*/, bool /*eins*/, const TBinTreeNode* /*knoten*/) {}
    // The walk ended a code at knoten (null: a missing child); the text
    // so far, with the character of the leaf when it had one.
    virtual void codeBeendet(const TBinTreeNode* /*knoten*/, const std::string& /*text*/) {}
    // The pair's line is decoded.
    virtual void zeileDekodiert(std::string_view /*text*/) {}
};
