// SPDX-License-Identifier: GPL-3.0-or-later
// Lays a worksheet out on A4 pages: the same drawing for the PDF file and
// for the printer. Black on white; what sets things apart is shape and
// weight, never colour alone.
#pragma once

#include "practice/Arbeitsblatt.h"

#include <QByteArray>

#include <string>

class QPagedPaintDevice;

namespace arbeitsblatt {

// Draws every section onto the device's pages, starting a new page where
// one is full and before the solutions. The device is set up by the
// caller; its page layout decides the margins. Returns the number of pages.
int zeichne(QPagedPaintDevice& geraet, const TArbeitsblatt& blatt);

// The sheet as the bytes of a PDF file, A4 portrait, made in memory.
QByteArray pdf(const TArbeitsblatt& blatt);

// Writes the PDF through the program's one safe path: a failing write
// leaves an old file whole and raises an error that names the file and
// the cause.
void schreibePdf(const std::string& pfad, const TArbeitsblatt& blatt);

} // namespace arbeitsblatt
