// The figures as named lines, and the code table with its figures as CSV
// text for a German spreadsheet.
#pragma once

#include "teaching/Codetabelle.h"

#include <string>
#include <vector>

struct TKennzahl {
    // ASCII name of the field that shows it, without the "Edit" prefix.
    std::string schluessel;
    // German caption with its unit.
    std::string bezeichnung;
    // As the window shows it: "1,585", "95,1 %"; "–" when not known.
    std::string anzeige;
    // As a spreadsheet cell: a number with a decimal comma; empty when not
    // known.
    std::string csv;
};

std::vector<TKennzahl> kennzahlen(const TCodeTabelle& tabelle);

// Texts of one table row in column order, as the window shows them.
std::vector<std::string> zeilenTexte(const TCodeZeile& zeile, bool haeufigkeitenBekannt);
// The column captions.
const std::vector<std::string>& spaltenTitel();

// UTF-8 with a byte order mark (so that spreadsheets take it as UTF-8),
// ";" between fields, CRLF line ends; a header line, one line per row, an
// empty line, then one line per figure. Fields holding ';', '"' or a line
// break are quoted.
std::string csvText(const TCodeTabelle& tabelle);
