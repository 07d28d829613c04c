// Step by step: the construction of the code tree, the packing of a line
// and the decoding of a pair of packed lines, recorded from the coder
// itself as lists of snapshots, with German explanations and pseudocode.
// Texts are UTF-8; characters of the input are code page 1252.
#pragma once

#include "coder/Huffman.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where a window stands in a list of steps.
class TSchrittZeiger {
  public:
    explicit TSchrittZeiger(std::size_t anzahl = 0) : anzahl_(anzahl) {}
    std::size_t index() const { return index_; }
    std::size_t anzahl() const { return anzahl_; }
    bool amAnfang() const { return index_ == 0; }
    bool amEnde() const { return anzahl_ == 0 || index_ + 1 == anzahl_; }
    void erster() { index_ = 0; }
    void letzter() { index_ = anzahl_ == 0 ? 0 : anzahl_ - 1; }
    void zurueck() {
        if (!amAnfang())
            --index_;
    }
    void vor() {
        if (!amEnde())
            ++index_;
    }

  private:
    std::size_t anzahl_ = 0;
    std::size_t index_ = 0;
};

// A node described for a sentence: „a“ (3) for a leaf, „ab“ (5) for an
// inner node with the characters of its leaves from left to right.
std::string knotenName(const TBinTreeNode& knoten);
// The characters of the leaves below the node, visible, left to right.
std::string blattZeichen(const TBinTreeNode& knoten);

// ---------------------------------------------------------------- Aufbau

struct TAufbauSchritt {
    enum class Art { Blattliste, Verbinden, Fertig };
    Art art = Art::Blattliste;
    // The work list after the step, each subtree a copy of its own; at the
    // end the finished tree alone.
    std::vector<std::shared_ptr<const TBinTreeNode>> liste;
    // Verbinden: the new node's index in liste, whose children are the two
    // nodes taken; -1 otherwise.
    int neu = -1;
    int pseudocodeZeile = 0;
    std::string titel;
    std::string erklaerung;
};

struct TCodeEintrag {
    unsigned char zeichen = 0;
    std::uint32_t haeufigkeit = 0;
    std::string code;
};

struct TAufbau {
    std::vector<TAufbauSchritt> schritte;
    // Ascending by character code.
    std::vector<TCodeEintrag> codes;
};

// Runs the coder's construction on these counts and records every step:
// the leaf list, each merge, the finished tree. n different characters
// give n + 1 steps.
TAufbau aufbauSchritte(const std::array<std::uint32_t, 256>& haeufigkeit);

extern const std::vector<std::string> kPseudocodeAufbau;

// ---------------------------------------------------------------- Packen

struct TPackGruppe {
    std::size_t nummer = 0; // from 1
    std::string bits;       // the eight bits
    int wert = 0;
    unsigned padBits = 0; // pad zeros at the end of this group
};

struct TPackSchritt {
    enum class Art { Bitfolge, Auffuellen, Gruppe, Ergebnis };
    Art art = Art::Bitfolge;
    std::size_t gruppe = 0; // Gruppe: index into gruppen
    std::string titel;
    std::string erklaerung;
};

struct TPacken {
    std::string zeile;
    std::vector<std::string> codes; // per character of the line
    std::string bits;               // without pad
    unsigned pad = 0;
    std::vector<TPackGruppe> gruppen;
    // As codieren writes them; empty when a zero group lies beyond 255.
    std::string gepackt;
    std::string positionen;
    bool zuVieleGruppen = false;
    std::vector<TPackSchritt> schritte;
};

// Packs the line with the coder's own packer and this code table.
TPacken packSchritte(const TcodierTabelle& tabelle, std::string_view zeile);

// A group value as text: "01110000", "112", "70", and its character.
std::string hexZahl(int wert);

// ------------------------------------------------------------- Dekodieren

struct TDekodierSchritt {
    enum class Art { Pad, Erweitern, Nullgruppen, PadEntfernen, Bit, Zeichen, Fertig, Fehler };
    Art art = Art::Pad;
    int pseudocodeZeile = 0;
    std::size_t bitPos = 0; // bits of the walk taken so far
    std::string pfad;       // the current path from the root
    bool fehlendesKind = false;
    std::size_t ausgabeLaenge = 0; // characters of ausgabe decoded so far
    std::string titel;
    std::string erklaerung;
};

struct TDekodierung {
    std::string gepackt;
    std::string positionen;
    unsigned pad = 0;
    std::string bitsErweitert;         // eight bits per packed character
    std::string bitsMitNullgruppen;    // the zero groups back in place
    std::size_t bitZahl = 0;           // bits left once the pad is gone
    std::string ausgabe;               // the decoded line
    std::optional<std::string> fehler; // decodieren's error text
    std::vector<TDekodierSchritt> schritte;
};

// Decodes the pair with the coder's decodieren and records its steps; the
// coder's listener is restored afterwards.
TDekodierung dekodierSchritte(Tkomprimierung& coder, std::string_view gepackt,
                              std::string_view positionen);

extern const std::vector<std::string> kPseudocodeDekodieren;
