// SPDX-License-Identifier: GPL-3.0-or-later
// A kind of task as one unit: one descriptor holds everything the engine,
// the worksheet and the window need of it, and one table lists them all.
// A new kind is a new descriptor (practice/arten/), a line in the table,
// its texts, and, where no answer form fits, a form and its page in the
// window. Lists of kinds in code and tests come from the table.
#pragma once

#include "practice/Aufgabe.h"
#include "practice/Bewertung.h"
#include "practice/Blattabschnitt.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TMoodleFrage;
class TZufall;
struct TLoesung;

// How a student answers; the window has one page per form.
enum class TAntwortForm {
    Verbinden,   // merges in the work list: TAntwortBaum
    Codewoerter, // a word per character: TAntwortCodes
    Bits,        // a bit string: TAntwortBits
    Text,        // a text: TAntwortText
    Kennzahlen,  // the six figures: TAntwortKennzahlen
    Praefix,     // yes or no and a witness: TAntwortPraefix
    Auswahl,     // one element of a worked solution: TAntwortFehler
    Packen,      // groups, pad digit, zero groups: TAntwortPacken
    Vergleich,   // two totals and which is shorter: TAntwortVergleich
};

// What a task gives beside its counts, as the window and the sheet show
// it: the text to encode, the bits to decode or pack, or the word the
// counts come from. Empty when there is nothing.
struct TGegeben {
    std::string titel;              // "Text:", "Bitfolge:", "Gezählt aus:"
    std::vector<std::string> teile; // one visible piece per character or bit
    bool bits = false;              // pieces are bits (marks count them)
    bool leer() const { return teile.empty(); }
};

// The picture a task shows.
enum class TAufgabenBild {
    Keins,
    Arbeitsliste,   // the work list of "Baum bauen", to click
    Baum,           // the program's tree for the counts
    BaumDerLoesung, // the tree of the worked solution that holds the error
};

class TArt {
  public:
    virtual ~TArt() = default;

    virtual TAufgabenArt art() const = 0;
    // The name on the command line and in file names: "baum".
    virtual std::string_view kurzname() const = 0;
    virtual TAntwortForm form() const = 0;

    // --------------------------------------------------------- making
    // The kind's own part of a task, once its counts, tree and text are
    // set. Draws from z in a fixed order: changing it changes old codes.
    virtual void baue(TAufgabe& aufgabe, TZufall& z) const;

    // ---------------------------------------------------------- showing
    // What the student is asked to do, in the window and on paper.
    virtual std::string stellung(const TAufgabe& aufgabe) const;
    virtual std::string blattStellung(const TAufgabe& aufgabe) const;
    // What the task gives beside its counts.
    virtual TGegeben gegeben(const TAufgabe& aufgabe) const;
    // The code words the task table shows beside the counts, in the order
    // of its rows; empty when the table has no code word column.
    virtual std::vector<TCodewort> gezeigterCode(const TAufgabe& aufgabe) const;
    // The code word lengths the task table shows in a column beside the
    // counts, in the order of its rows; empty when it has no such column.
    virtual std::vector<std::uint32_t> gezeigteLaengen(const TAufgabe& aufgabe) const;
    virtual TAufgabenBild bild() const;

    // --------------------------------------------------------- grading
    // The verdict on an answer; an answer of another form is no answer.
    virtual TBefund bewerte(const TAufgabe& aufgabe, const TAntwort& antwort) const = 0;

    // ------------------------------------------------------- solutions
    // Adds what only this kind's solution holds.
    virtual void ergaenzeLoesung(TLoesung& loesung, const TAufgabe& aufgabe) const;
    // The answer the solution gives, as a student would type it; its
    // grader calls it right.
    virtual TAntwort musterAntwort(const TAufgabe& aufgabe, const TLoesung& loesung) const = 0;

    // ------------------------------------------------------- worksheet
    // The pieces of the task on paper, after its statement.
    virtual void blattAufgabe(TBlattAbschnitt& abschnitt, const TAufgabe& aufgabe) const = 0;
    // The pieces of its worked solution, on paper and in the window.
    virtual void blattLoesung(TBlattAbschnitt& abschnitt, const TAufgabe& aufgabe,
                              const TLoesung& loesung, const TAntwort& antwort) const = 0;

    // ------------------------------------------------------------ quiz
    // Its question in a Moodle quiz: what is asked and the fields that
    // take the answer, each taking every answer the grader calls right.
    // Where right answers differ in a way no field can check, it asks
    // what they share.
    virtual void moodleFrage(TMoodleFrage& frage, const TAufgabe& aufgabe,
                             const TLoesung& loesung) const = 0;
};

// Every kind, in the order of TAufgabenArt, whose numbers task codes hold.
const std::vector<const TArt*>& alleArten();
// How many kinds there are.
inline int artenAnzahl() {
    return static_cast<int>(alleArten().size());
}
// The descriptor of a kind.
const TArt& artVon(TAufgabenArt art);
// The kind of a command-line name, case as typed; nullptr if none.
const TArt* artAusKurzname(std::string_view kurzname);
