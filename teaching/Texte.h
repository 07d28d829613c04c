// The sentences the program shows, in one place. Every template goes
// through uebersetze, so that a translation can replace it; the numbers
// and names are filled in afterwards. Texts are UTF-8.
#pragma once

#include "teaching/Befund.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// The template for this context, in the program's language. Both arguments
// are literals at every call, so that a tool can collect them.
std::string uebersetze(const char* kontext, const char* text);

// Replaces %1 … %9 by the values, in order.
std::string fuelle(std::string_view muster, std::initializer_list<std::string_view> werte);

// The singular template for n == 1, else the plural one, translated, with
// %n replaced by n.
std::string nachAnzahl(const char* kontext, std::uint64_t n, const char* einzahl,
                       const char* mehrzahl);

// ------------------------------------------------------------------ Üben

// The names in the window's choosers.
std::string name(TAufgabenArt art);
std::string name(TStufe stufe);
std::string name(TGleichstand gleichstand);
std::string name(TQuelle quelle);
std::string name(TKennzahl kennzahl);

// What the student is asked to do.
std::string aufgabenstellung(TAufgabenArt art, bool huffmanVerlangt, int stellen);

// A task code as shown: "K7QX2M", or "K7QX2M (eigener Text)".
std::string codeBeschriftung(std::string_view code, bool eigenerText);

// The sentence of a verdict; it begins with "Richtig" exactly when the
// answer is right.
std::string text(const TBefund& befund);

// The message of an error about tasks; detail is the code as typed.
std::string text(TUebungsFehler fehler, std::string_view detail = {});

// The tally of one kind: "Richtig: 3 von 4".
std::string bilanzText(unsigned richtig, unsigned versuche);

// How a slip came about, for sentences and solutions: "mit ln statt log₂".
std::string text(TPatzer patzer);
