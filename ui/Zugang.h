// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for reaching every control without a mouse and with a screen
// reader. Each window names its own controls, sets its own tab order and
// closes on Escape with these; none of them knows another window.
#pragma once

#include <QString>

#include <initializer_list>

class QAbstractButton;
class QWidget;

// An accessible name, and a description where one is given.
void benenne(QWidget* bauteil, const QString& name, const QString& beschreibung = {});

// A label names the control it stands for, as a screen reader expects; its
// "&" and its colon are not part of the name. Controls named already keep
// their names.
void benenneNachEtiketten(QWidget& fenster);

// Escape closes a secondary window, as it does a dialog.
void schliesseMitEscape(QWidget& fenster);

// Marks the first of these letters in the text as its Alt letter; a text
// that holds none of them, or has its Alt letter already, stays.
QString mitAltBuchstabe(QString text, QChar buchstabe);
void gibAltBuchstabe(QAbstractButton* knopf, QChar buchstabe);

// The controls in the order Tab walks them; those left out as nullptr are
// skipped.
void setzeTabFolge(std::initializer_list<QWidget*> folge);
