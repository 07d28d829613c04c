// SPDX-License-Identifier: GPL-3.0-or-later
// The figures as named lines, and the code table with its figures as CSV
// text for a German spreadsheet.
#pragma once

#include "platform/Bytestrom.h"
#include "teaching/Codetabelle.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

struct TKennzahl {
    // ASCII name of the field that shows it, without the "Edit" prefix.
    std::string schluessel;
    // German caption with its unit.
    std::string bezeichnung;
    // Its formula and what it means, for a tooltip.
    std::string erlaeuterung;
    // As the window shows it: "1,585", "95,1 %"; "–" when not known.
    std::string anzeige;
    // As a spreadsheet cell: a number with a decimal comma; empty when not
    // known.
    std::string csv;
};

std::vector<TKennzahl> kennzahlen(const TCodeTabelle& tabelle);

// Texts of one table row in column order, as the window shows them; a long
// code word in its short form.
std::vector<std::string> zeilenTexte(const TCodeZeile& zeile, bool haeufigkeitenBekannt);
// The column captions.
std::vector<std::string> spaltenTitel();

// UTF-8 with a byte order mark (so that spreadsheets take it as UTF-8),
// ";" between fields, CRLF line ends; a header line, one line per row, an
// empty line, then one line per figure, and the notes. Fields holding ';',
// '"' or a line break are quoted.
//
// What a spreadsheet must not turn into something else: a code word is
// written as a text formula, ="0110", since 0110 would become the number
// 110; a word longer than the 255 characters a formula's text may hold is
// joined from pieces, ="…"&"…". A text cell that a spreadsheet would read
// as a formula (it starts with = + - @, a tab or a carriage return) is
// written the same way, ="=", so that it shows as itself and never runs.
std::string csvText(const TCodeTabelle& tabelle);
// The same bytes, piece by piece, for a table whose code words are too many
// to hold as one text (a damaged tree's words may be 65,534 bits each).
void schreibeCsv(const TCodeTabelle& tabelle, platform::TByteSenke& senke);

// The pieces of any spreadsheet-safe CSV text of the program.
// The byte order mark that makes spreadsheets read UTF-8.
inline constexpr std::string_view kCsvBom = "\xEF\xBB\xBF";
// A field of text; alsText for a text a spreadsheet must keep as it is,
// such as a task code that looks like a number ("2E5": 200000), which is
// written as a text formula ="2E5".
struct TCsvFeld {
    TCsvFeld(std::string_view t, bool a = false) : text(t), alsText(a) {}
    TCsvFeld(const std::string& t, bool a = false) : text(t), alsText(a) {}
    TCsvFeld(const char* t, bool a = false) : text(t), alsText(a) {}
    std::string_view text;
    bool alsText;
};
// One line of fields, ";" between them and CRLF at its end; a field that a
// spreadsheet would read as a formula is written as a text formula too.
std::string csvZeile(std::initializer_list<TCsvFeld> felder);
