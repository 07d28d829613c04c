// SPDX-License-Identifier: GPL-3.0-or-later
// Tasks as a Moodle quiz in Moodle's XML format: one question per task,
// named by its task code, in one category per kind. Figures become
// numerical fields with the tolerance the grader allows, tables and bit
// strings cloze fields, "Präfixfrei?" and "Fehler finden" multiple choice.
// Where a task has several right answers that no field can check
// together, the question asks what all of them share. The feedback shows
// the worked solution. Pure text; the pictures come from a painter in ui/.
#pragma once

#include "practice/Arbeitsblatt.h"
#include "practice/Aufgabe.h"
#include "practice/Blattabschnitt.h"

#include <string>
#include <string_view>
#include <vector>

// A picture as the bytes of a PNG file, and the size it is shown at in
// CSS pixels, which may be less than its own for screens of high density.
struct TMoodleBild {
    std::string png;
    int breite = 0, hoehe = 0;
};

// Paints the tables and trees a question shows.
class TMoodleMaler {
  public:
    virtual ~TMoodleMaler() = default;
    virtual TMoodleBild bild(const TBlattTabelle& tabelle) const = 0;
    virtual TMoodleBild bild(const TBlattBaum& baum) const = 0;
};

// The quiz of these tasks: the bytes of a UTF-8 XML file.
std::string moodleXml(const std::vector<TAufgabe>& aufgaben, const TMoodleMaler& maler);

// The category of a kind's questions: "$course$/Bitwerk/Baum bauen".
std::string moodleKategorie(TAufgabenArt art);

// ------------------------------------------------------------- the rules

// The grade fractions Moodle offers, in percent, as its export writes
// them: "100", "90", "83.33333" … "5", "0".
const std::vector<std::string>& moodleBruchteile();
// A fraction of that list for a share in percent; throws std::logic_error
// for any other.
std::string bruchteil(double prozent);
// HTML in a CDATA section; a "]]>" inside is split over two sections.
std::string cdata(std::string_view html);
// An answer of a cloze field as Moodle reads it back: } and # with a
// backslash, ~ and \ as character references (Moodle's parser ends an
// answer at ~ and keeps a backslash before it), HTML's own characters
// as entities, and a short answer's * as the literal star.
std::string clozeAntwort(std::string_view text);
// A number as Moodle's XML and cloze fields write it: a point, no
// exponent, no trailing zeros.
std::string moodleZahl(double wert);
std::string base64(std::string_view bytes);

// ------------------------------------------------------------- command line

// Whether the arguments (without the program's name) ask for a quiz.
bool verlangtMoodle(const std::vector<std::string>& argumente);
// Reads --moodle DATEI.xml and the options of a worksheet. Throws EUebung
// with a German text.
TBlattAuftrag leseMoodleAuftrag(const std::vector<std::string>& argumente);
