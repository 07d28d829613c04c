// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the tasks: the names in the window's choosers, what a task
// asks, and how a task code is shown.
#pragma once

#include "practice/Aufgabe.h"
#include "practice/Befund.h"

#include <string>
#include <string_view>

// The names in the window's choosers.
std::string name(TAufgabenArt art);
std::string name(TStufe stufe);
std::string name(TGleichstand gleichstand);
std::string name(TQuelle quelle);
std::string name(TKennwert kennzahl);
std::string name(TKuerzer kuerzer);

// What the student is asked to do.
std::string aufgabenstellung(TAufgabenArt art, bool huffmanVerlangt, int stellen);

// A task code as shown: "K7QX2M", or "K7QX2M (eigener Text)".
std::string codeBeschriftung(std::string_view code, bool eigenerText);

// The captions of what a task gives beside its counts.
std::string titelText();
std::string titelBitfolge();
std::string titelGezaehltAus();

// One element of a worked solution, as the list of "Fehler finden" shows
// it, in the words of the sheet: "Verbindung 2: 3 + 4 = 7", "Codewort „a“:
// 01", "Probetext, 3. Zeichen („b“): 10" or "Entropie: 1,920".
std::string elementText(const TAusarbeitung& ausarbeitung, const TElement& element, int stellen);
