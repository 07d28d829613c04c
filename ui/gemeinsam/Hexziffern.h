// SPDX-License-Identifier: GPL-3.0-or-later
// The packed memo's marked cells: a byte without a glyph drawn into its
// character cell, a control byte as its code in two small hexadecimal
// digits, the no-break space and the soft hyphen with a mark of their own.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>

#include <optional>

class QPainter;

// One hexadecimal digit of 3 x 5 dots with its top left corner there, in
// dots of that size, in the pen's colour.
void zeichneZiffer(QPainter& maler, int ziffer, QPoint ecke, int punkt);

// Draws the marked byte into its cell; grundlinie is the y of the text's
// baseline in that line. A selected cell gets the veil over it.
void zeichneMarkierteZelle(QPainter& maler, unsigned char byte, const QRect& zelle, int grundlinie,
                           std::optional<QColor> schleier);
