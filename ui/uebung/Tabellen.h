// SPDX-License-Identifier: GPL-3.0-or-later
// The cells of the practice window's tables, made alike in the task table
// and the answer table: a character large and visible with its code in the
// cell's data, a code word in a fixed-width font; and a row marked by its
// character.
#pragma once

#include <QColor>

#include <string>

class QTableWidget;
class QTableWidgetItem;

QTableWidgetItem* zeichenZelle(const QTableWidget* tabelle, unsigned char zeichen);
QTableWidgetItem* codeZelle(const QTableWidget* tabelle, const std::string& wort);
// The character of a row, as its first cell holds it.
unsigned char zeichenDerZeile(const QTableWidget* tabelle, int zeile);
// Colours the row of this character and scrolls to it.
void markiereZeile(QTableWidget* tabelle, int zeichen, const QColor& farbe);
void entferneZeilenMarken(QTableWidget* tabelle);
