// SPDX-License-Identifier: GPL-3.0-or-later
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

// ----------------------------------------------------------- Arbeitsblatt
// The sentences of a worksheet and of its command line.

// What can be wrong with a worksheet order.
enum class TBlattFehler {
    KeineDatei,     // no file named after --arbeitsblatt
    OptionOhneWert, // detail: the option
    UnbekannteOption,
    KeineZahl,       // detail: the value of --aufgaben
    AnzahlBereich,   // detail: the value of --aufgaben
    UnbekannteArt,   // detail: the kind as typed
    UnbekannteStufe, // detail: the level as typed
    KeinGleichstand, // detail: the tie mode as typed
    KeineArt,        // no kind chosen
    Schreiben,       // detail: the file, detail2: the cause
};

// The message for an error; detail and detail2 as above.
std::string text(TBlattFehler fehler, std::string_view detail = {}, std::string_view detail2 = {});

// The head of the task pages.
std::string blattTitel();
std::string blattName();
std::string blattDatum();
std::string blattEinstellungen(TStufe stufe, TGleichstand gleichstand);
std::string blattCodeHinweis();

// A task's title, its code, and its pieces.
std::string blattAufgabeTitel(int nummer, TAufgabenArt art);
std::string blattCode(std::string_view code);
std::string blattText(std::string_view text);
std::string blattBitfolge(std::string_view bits);
std::string blattBaumPlatz();
// "Fehler finden" on paper, where the wrong element is circled.
std::string blattFehlerFinden();
std::string blattPraefixAntwort();
std::string blattPackenGruppen();
std::string blattPackenFuellziffer();
std::string blattPackenNullgruppen();
std::string blattVerbindungen();
std::string blattProbetext();
std::string blattKennzahlen();

// The captions of a table's columns.
std::string spalteZeichen();
std::string spalteHaeufigkeit();
std::string spalteCodewort();
std::string spalteBits();

// A figure's caption with its unit, for a line to fill in or the solution.
std::string kennzahlZeile(TKennwert kennzahl);

// The solution pages.
std::string blattLoesungenTitel();
std::string blattLoesungTitel(int nummer, TAufgabenArt art);
// One merge: "2 + 3 = 5".
std::string blattVerbindung(int nummer, std::uint64_t a, std::uint64_t b, std::uint64_t summe);
std::string blattGesamtBits(std::uint64_t bits);
// For a task with ties: other trees with the same total bits are right too.
std::string blattGleichstandHinweis(std::uint64_t bits);
std::string blattPraefixfrei();
std::string blattNichtPraefixfrei(unsigned char a, std::string_view wortA, unsigned char b,
                                  std::string_view wortB);
std::string blattZweiLesarten(std::string_view bits, std::string_view lesartA,
                              std::string_view lesartB);
std::string blattRest(std::string_view rest);
std::string blattKeineNullgruppen();

// The options of the command line, one line each, for --help.
std::vector<std::string> blattHilfe();

// The foot of a page: "Seite 3".
std::string blattSeite(int seite);
