// How the windows show a byte of code page 1252, in one place: as text, as
// the input memo shows it, or visible, one glyph per byte, as the packed
// memo shows it; which bytes have no glyph and get a marked cell, and
// their names.
#pragma once

#include <QChar>
#include <QString>

#include <string_view>

enum class TZeichenArt {
    // Code page 1252 as it is: a tab stays a tab.
    Text,
    // Every byte one character: bytes without a glyph (1-31, 127 and the
    // five codes the code page leaves open) become control pictures or the
    // replacement character, never line breaks.
    Sichtbar,
};

QChar zeichenVon(unsigned char byte, TZeichenArt art);
// Appends the line, one character per byte.
void haengeAn(QString& ziel, std::string_view zeile, TZeichenArt art);
QString zeilenText(std::string_view zeile, TZeichenArt art);

// The visible form of a line as the packed memo copies it.
inline QString sichtbareZeile(std::string_view zeile) {
    return zeilenText(zeile, TZeichenArt::Sichtbar);
}

// Control bytes: 1 to 31, 127, and the codes the code page leaves open.
bool istSteuerByte(unsigned char byte);
// The packed memo draws these bytes as a marked cell: the control bytes
// with their code in two small hexadecimal digits, no-break space and soft
// hyphen with a mark of their own.
bool istMarkiertesByte(unsigned char byte);
// "09 Tabulator": the byte's code and German name; empty for other bytes.
QString byteName(unsigned char byte);
