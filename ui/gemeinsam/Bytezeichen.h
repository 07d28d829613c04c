// SPDX-License-Identifier: GPL-3.0-or-later
// How the windows show a byte of code page 1252: as text, as the input memo
// shows it, or in its visible form, the one of teaching/Zeichen that the
// tree, the tables and the steps show, as the packed memo copies it. Which
// bytes the packed memo draws as a marked cell, and their names, come from
// there too.
#pragma once

#include <QChar>
#include <QString>

#include <string_view>

enum class TZeichenArt {
    // Code page 1252 as it is: a tab stays a tab; one character per byte.
    Text,
    // Every byte in its visible form: control pictures, "⟨8D⟩" for the
    // codes the code page leaves open, marks for the no-break space and the
    // soft hyphen; never a line break. A blank stays a blank, as the packed
    // memo shows it.
    Sichtbar,
};

// The code page's character of the byte.
QChar textZeichen(unsigned char byte);
// The byte's visible form, as every view shows a character: "␉", "⟨8D⟩".
QString sichtbareForm(unsigned char byte);

// Appends the line, byte by byte.
void haengeAn(QString& ziel, std::string_view zeile, TZeichenArt art);
QString zeilenText(std::string_view zeile, TZeichenArt art);

// The visible form of a line as the packed memo copies it.
inline QString sichtbareZeile(std::string_view zeile) {
    return zeilenText(zeile, TZeichenArt::Sichtbar);
}

// Control bytes: 1 to 31, 127, and the codes the code page leaves open; the
// packed memo draws them as a cell with their code in two small hexadecimal
// digits.
bool istSteuerByte(unsigned char byte);
// The packed memo draws these bytes as a marked cell: the control bytes,
// and no-break space and soft hyphen with a mark of their own.
bool istMarkiertesByte(unsigned char byte);
// "09 Tabulator (HT)": the byte's code and German name; empty for other
// bytes.
QString byteName(unsigned char byte);
