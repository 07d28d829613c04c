// SPDX-License-Identifier: GPL-3.0-or-later
// Step by step: the construction of the code tree, the packing of a line
// and the decoding of a pair of packed lines, recorded from the coder
// itself as lists of snapshots. Each step holds facts: its kind, its line of
// the pseudocode, and the numbers, characters and nodes that say what
// happened; teaching/Texte turns them into sentences. Characters of the
// input are code page 1252.
#pragma once

#include "coder/Huffman.h"
#include "teaching/Codebaum.h"

#include <array>
#include <cstddef>
#include <cstdint>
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

// A node as a sentence names it: the characters of the leaves below it,
// left to right (a leaf's own), and its frequency.
struct TKnotenAngabe {
    std::string zeichen; // one byte per leaf that holds a character
    std::uint32_t h = 0;
    friend bool operator==(const TKnotenAngabe&, const TKnotenAngabe&) = default;
};

// The node with this index as a sentence names it; an empty angabe for an
// index outside the tree.
TKnotenAngabe knotenAngabe(const TCodebaum& baum, int index);

// ---------------------------------------------------------------- Aufbau

// The lines of the construction's pseudocode, in order.
enum class PseudoAufbau {
    FuerJedesZeichen,     // each character that occurs, ascending by code:
    BlattEinfuegen,       //   its leaf before the first node not rarer
    SolangeMehrereKnoten, // while the list holds more than one node:
    ErsteBeidenNehmen,    //   take the two first nodes
    KnotenBilden,         //   a new node over them, the frequencies added
    KnotenEinfuegen,      //   the new node before the first node not rarer
    WurzelFertig,         // the one node left is the root
};
inline constexpr std::size_t kPseudoAufbauZeilen = 7;

// Two neighbours of equal frequency in the leaf list: the higher code
// stands first.
struct TGleichHaeufig {
    unsigned char vorn = 0;
    unsigned char dahinter = 0;
    friend bool operator==(const TGleichHaeufig&, const TGleichHaeufig&) = default;
};

struct TAufbauSchritt {
    enum class Art { Blattliste, Verbinden, Fertig };
    // Where a merged node goes: it is the only node left, it goes before the
    // first node that is not rarer, or behind all others.
    enum class Einordnung { EinzigerKnoten, VorNichtSelteneren, AmEnde };

    Art art = Art::Blattliste;
    PseudoAufbau zeile = PseudoAufbau::BlattEinfuegen;
    // The work list after the step, each subtree a tree of its own; at the
    // end the finished tree alone.
    std::vector<TCodebaum> arbeitsliste;
    // Verbinden: the new node's index in the work list, whose children are
    // the two nodes taken; -1 otherwise.
    int neu = -1;

    // Blattliste: the first two neighbours of equal frequency, if any.
    std::optional<TGleichHaeufig> gleichstand;

    // Verbinden: the merge's number from 1, the nodes taken and the new one.
    std::size_t nummer = 0;
    TKnotenAngabe links;
    TKnotenAngabe rechts;
    TKnotenAngabe neuerKnoten;
    Einordnung einordnung = Einordnung::EinzigerKnoten;
    // VorNichtSelteneren: the node now behind the new one, and whether it
    // is as frequent, so that the new node went before an older one.
    TKnotenAngabe naechster;
    bool naechsterGleichHaeufig = false;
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

// ---------------------------------------------------------------- Packen

struct TPackGruppe {
    std::size_t nummer = 0; // from 1
    std::string bits;       // the eight bits
    int wert = 0;
    unsigned padBits = 0; // pad zeros at the end of this group
};

struct TPackSchritt {
    enum class Art { Bitfolge, Auffuellen, Gruppe, Ergebnis };
    // What becomes of a group: a character of the packed line, a position
    // in the positions line, or a zero group whose number no position holds.
    enum class Ziel { GepackteZeile, Positionszeile, KeinePosition };

    Art art = Art::Bitfolge;
    std::size_t gruppe = 0; // Gruppe: index into gruppen

    // Bitfolge: the line's characters and the bits their code words give;
    // Auffuellen too, with the pad.
    std::size_t zeichenAnzahl = 0;
    std::size_t bitAnzahl = 0;
    unsigned pad = 0; // Auffuellen, Ergebnis

    // Gruppe: its number from 1, of how many, its bits, value and place.
    std::size_t nummer = 0;
    std::size_t gruppenAnzahl = 0;
    std::string bits;
    int wert = 0;
    Ziel ziel = Ziel::GepackteZeile;

    // Ergebnis: the packed characters before the pad digit and the zero
    // groups in the positions line, or that a zero group lies beyond 255.
    std::size_t gepackteZeichen = 0;
    std::size_t nullgruppen = 0;
    bool zuVieleGruppen = false;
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

// A group value as two hexadecimal digits: 112 gives "70".
std::string hexZahl(int wert);

// ------------------------------------------------------------- Dekodieren

// The lines of the decoding's pseudocode, in order.
enum class PseudoDekodieren {
    FuellzifferAbtrennen, // the pad digit is the last character; cut it off
    BitsBilden,           // 8 bits for every packed character
    NullgruppenEinsetzen, // 8 zeros back for every position
    FuellbitsStreichen,   // the last pad bits go
    SolangeBitsUebrig,    // while bits remain:
    AnDieWurzel,          //   start at the root
    BisZumBlatt,          //   to a leaf: 0 left, 1 right
    ZeichenAusgeben,      //   the leaf's character to the output
    ZeileFertig,          // the output is the decoded line
};
inline constexpr std::size_t kPseudoDekodierenZeilen = 9;

// A position of the positions line: its code is the group's number, whose
// eight zeros go back from this bit on (counted from 1).
struct TNullgruppe {
    unsigned code = 0;
    std::size_t abBit = 0;
    friend bool operator==(const TNullgruppe&, const TNullgruppe&) = default;
};

struct TDekodierSchritt {
    enum class Art { Pad, Erweitern, Nullgruppen, PadEntfernen, Bit, Zeichen, Fertig, Fehler };
    // Why the line is done: it was empty, there is no tree, the root is a
    // leaf and reads no bit, or all bits are read.
    enum class Ende { LeereZeile, KeinBaum, WurzelIstBlatt, AlleBitsGelesen };

    Art art = Art::Pad;
    PseudoDekodieren zeile = PseudoDekodieren::FuellzifferAbtrennen;
    std::size_t bitPos = 0; // bits of the walk taken so far
    std::string pfad;       // the current path from the root
    bool fehlendesKind = false;
    std::size_t ausgabeLaenge = 0; // characters of ausgabe decoded so far

    // Pad, PadEntfernen: the pad digit.
    unsigned pad = 0;
    // Erweitern: the packed characters without the pad digit.
    std::size_t gepackteZeichen = 0;
    // Nullgruppen: the positions in their order.
    std::vector<TNullgruppe> nullgruppen;
    // PadEntfernen, Bit, Zeichen: the bits the walk reads. PadEntfernen:
    // the pad bits removed, or none since the bits are fewer than the pad.
    std::size_t bitZahl = 0;
    std::size_t entfernt = 0;
    bool kuerzerAlsPad = false;
    // Bit, Zeichen: the bit read and the node it led to (its index in the
    // tree; -1 for a missing child), which is a leaf when it has no left
    // child; Zeichen: the leaf's character, none when it holds none.
    bool eins = false;
    int knoten = -1;
    TKnotenAngabe ziel;
    bool zielIstBlatt = false;
    std::optional<unsigned char> zeichen;
    // Fertig.
    Ende ende = Ende::AlleBitsGelesen;
    // Fehler: decodieren's error text.
    std::string meldung;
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

// Decodes the pair with this tree as decodieren does, on a coder of its
// own, and records its steps. A node without a left child is a leaf, as
// for decodieren.
TDekodierung dekodierSchritte(const TCodebaum& baum, std::string_view gepackt,
                              std::string_view positionen);
