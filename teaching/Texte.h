// Every sentence of the teaching layer, made from the facts its models
// hold: one function per kind of step, and the lines of the pseudocode.
// Each template is a literal passed through uebersetze, so that the UI can
// install a translator; without one the German source is the text. Texts
// are UTF-8; characters of the input show through zeichen::sichtbar.
#pragma once

#include "teaching/Befund.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

struct TAufbauSchritt;
struct TPackSchritt;
struct TDekodierSchritt;
struct TKnotenAngabe;
enum class PseudoAufbau;
enum class PseudoDekodieren;

// ----------------------------------------------------------- Übersetzung

// Gives the text to show for a source text of a context, in UTF-8. Both
// arguments are literals that live as long as the program, as Qt's
// translate expects them.
using TUebersetzer = std::string (*)(const char* kontext, const char* quelle);

// Installs the translator; nullptr gives the German source again. Set it
// once at start, before any text is made.
void setzeUebersetzer(TUebersetzer uebersetzer);

// The one way of a template to the user: the source is a German literal.
// Called like Qt's translate(context, source), so that lupdate gathers the
// templates with -tr-function-alias translate+=uebersetze.
std::string uebersetze(const char* kontext, const char* quelle);

// The template with %1 … %9 replaced by the values, in one pass: a value
// that itself holds "%2" stays as it is. A %n without a value stays too.
std::string fuelle(std::string_view muster, std::initializer_list<std::string_view> werte);

// The singular form for a count of 1, else the plural. Both come as
// literals through uebersetze, each with %1 for the count, which is filled:
// einzahlOderMehrzahl(n, uebersetze("Packen", "%1 Bit"),
//                     uebersetze("Packen", "%1 Bits"))
std::string einzahlOderMehrzahl(std::uint64_t anzahl, std::string_view einzahl,
                                std::string_view mehrzahl);

// ---------------------------------------------------------------- Knoten

// A node by its leaves and frequency: „ab“ (5).
std::string knotenName(const TKnotenAngabe& knoten);

// ---------------------------------------------------------------- Aufbau

std::string titel(const TAufbauSchritt& schritt);
std::string erklaerung(const TAufbauSchritt& schritt);
std::string pseudocode(PseudoAufbau zeile);
// Every line, in order.
std::vector<std::string> pseudocodeAufbau();

// ---------------------------------------------------------------- Packen

std::string titel(const TPackSchritt& schritt);
std::string erklaerung(const TPackSchritt& schritt);

// ------------------------------------------------------------- Dekodieren

std::string titel(const TDekodierSchritt& schritt);
std::string erklaerung(const TDekodierSchritt& schritt);
std::string pseudocode(PseudoDekodieren zeile);
// Every line, in order.
std::vector<std::string> pseudocodeDekodieren();

// ------------------------------------------------------------------ Üben

// The names in the window's choosers.
std::string name(TAufgabenArt art);
std::string name(TStufe stufe);
std::string name(TGleichstand gleichstand);
std::string name(TQuelle quelle);
std::string name(TKennwert kennzahl);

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

// A figure's formula and what it means, by the name of its field
// ("Entropie", "MittlereLaenge", …); empty for an unknown name.
std::string erlaeuterungKennzahl(std::string_view schluessel);

// What the program's ratio counts, in one sentence.
std::string erklaerungKomprimierungsgrad();
// Why a tree from a code file shows no counts.
std::string hinweisKeineHaeufigkeiten();
// A damaged tree: more leaves than characters, since some character stands
// on several leaves.
std::string hinweisDoppelteBlaetter(std::size_t blaetter, std::size_t zeichen);
// A long code word in a cell: its first and last bits and its length.
std::string codewortGekuerzt(std::string_view anfang, std::string_view ende, std::size_t laenge);
