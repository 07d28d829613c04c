// SPDX-License-Identifier: GPL-3.0-or-later
// Windows that fit the screen at every scale: each window's content sits in
// a scroll area, so that a window smaller than its content still reaches
// every control, and no window is made larger than the screen's free area.
#pragma once

#include <QSize>
#include <QString>

class QAction;
class QMainWindow;
class QMenuBar;
class QWidget;

// Puts the window's content into a scroll area without a frame. A content
// laid out by a layout keeps it; one placed by hand keeps its places and
// asks for the window's size of the moment as its least size. Once per
// window, before it registers with the scale.
void machRollbar(QWidget* fenster);

// The largest size the window may take: the free area of its screen less
// its frame. Empty when there is no screen.
QSize groessteGroesse(const QWidget& fenster);
// The size bounded by groessteGroesse.
QSize eingepasst(const QWidget& fenster, QSize groesse);

// Moves the window, as far as needed, to lie on its screen's free area.
void legeAufSchirm(QWidget& fenster);

// A menu bar whose commands have short names beside their long ones: as
// long as the long names do not fit the window's width, the short ones
// show. The short name of a command is set with setzeKurzname.
void setzeKurzname(QAction* befehl, const QString& kurz);
void passeMenueEin(QMenuBar* leiste);
