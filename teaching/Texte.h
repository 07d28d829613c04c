// Every sentence and caption that the teaching models give the windows, in
// one place. Each template is a literal passed through uebersetze with its
// context, so that a translator can find it; numbers and characters fill
// its places %1, %2, … German is the output unless the UI installs a
// translator.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// ------------------------------------------------------------ translation

// Gives the translation of a template in its context, or nullptr to keep
// the German source.
using TUebersetzer = const char* (*)(const char* kontext, const char* text);
void setzeUebersetzer(TUebersetzer uebersetzer);
// The template in the installed language; the German source by default.
std::string uebersetze(const char* kontext, const char* text);
// Puts the values into the places %1, %2, … of a template, in order.
std::string fuelle(std::string_view vorlage, std::initializer_list<std::string_view> werte);

// ------------------------------------------------------------ Codetabelle

// The captions of the table's columns, left to right.
std::vector<std::string> codetabelleSpalten();

// The captions of the figures, with their units.
std::string bezeichnungAnzahlZeichen();
std::string bezeichnungVerschiedeneZeichen();
std::string bezeichnungEntropie();
std::string bezeichnungMittlereLaenge();
std::string bezeichnungEffizienz();
std::string bezeichnungRedundanz();
std::string bezeichnungBitsFest(int bitsProZeichen);
std::string bezeichnungBitsAscii();
std::string bezeichnungBitsHuffman();
std::string bezeichnungKomprimierungsgrad();

// What the program's ratio counts, in one sentence.
std::string erklaerungKomprimierungsgrad();
// Why a tree from a code file shows no counts.
std::string hinweisKeineHaeufigkeiten();
// A damaged tree: more leaves than characters, since some character stands
// on several leaves.
std::string hinweisDoppelteBlaetter(std::size_t blaetter, std::size_t zeichen);
// A long code word in a cell: its first and last bits and its length.
std::string codewortGekuerzt(std::string_view anfang, std::string_view ende, std::size_t laenge);
