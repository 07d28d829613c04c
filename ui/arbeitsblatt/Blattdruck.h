// SPDX-License-Identifier: GPL-3.0-or-later
// Lays worksheets out on A4 pages: the same drawing for the PDF file and
// for the printer. Black on white; what sets things apart is shape and
// weight, never colour alone.
//
// Tasks flow down the page and never break over a page, unless one is
// taller than a page; pieces that are narrow enough stand side by side.
// The head of a sheet and the heading of its key always share their page
// with the first task or solution, and every task page after the first
// has a line for name and date.
#pragma once

#include "practice/Arbeitsblatt.h"

#include <QByteArray>

#include <string>
#include <vector>

class QPagedPaintDevice;

class QGraphicsScene;

namespace arbeitsblatt {

// Black on white, for paper and for the quiz's pictures: leaves are cards
// and inner nodes ovals, so the drawing needs no colour to tell them apart.
void schwarzWeiss(QGraphicsScene& szene);

// Which pages of the sheets to draw: the tasks of every group, then the
// key of every group; or only one of the two.
enum class TTeil { Alles, Aufgaben, Loesungen };

// Draws the sheets onto the device's pages. The device is set up by the
// caller; its page layout decides the margins. Each group and each key
// starts on a new page and counts its pages from 1. Returns the number of
// pages. The progress hears of every task or solution set and of every
// page begun; when it says stop, EAbgebrochen ends the drawing.
int zeichne(QPagedPaintDevice& geraet, const std::vector<TArbeitsblatt>& blaetter,
            TTeil teil = TTeil::Alles, const TFortschritt& fortschritt = {});
int zeichne(QPagedPaintDevice& geraet, const TArbeitsblatt& blatt);

// The sheets as the bytes of a PDF file, A4 portrait, made in memory.
QByteArray pdf(const std::vector<TArbeitsblatt>& blaetter, TTeil teil = TTeil::Alles,
               const TFortschritt& fortschritt = {});
QByteArray pdf(const TArbeitsblatt& blatt);

// The files of a choice of the key, with their bytes: one file, or the
// tasks and the key beside them (see loesungsDatei).
struct TPdfDatei {
    std::string pfad;
    QByteArray daten;
};
// The progress counts over all files.
std::vector<TPdfDatei> pdfDateien(const std::string& pfad,
                                  const std::vector<TArbeitsblatt>& blaetter,
                                  TLoesungsAblage ablage, const TFortschritt& fortschritt = {});

// Writes the PDF through the program's one safe path: a failing write
// leaves an old file whole and raises an error that names the file and
// the cause.
void schreibePdf(const std::string& pfad, const TArbeitsblatt& blatt);
// Writes the files of the choice through the same path, all or none: the
// tasks never go out with an old key beside them. Returns their paths.
std::vector<std::string> schreibePdf(const std::string& pfad,
                                     const std::vector<TArbeitsblatt>& blaetter,
                                     TLoesungsAblage ablage);

} // namespace arbeitsblatt
