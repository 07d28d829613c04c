// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Schritt für Schritt": the construction of the code tree, the
// packing of a line and the decoding of a pair of packed lines, each a list
// of steps recorded from the coder, to step through forward and back or to
// play at a chosen speed. Each page is a file of its own; the window holds
// what they share.
#pragma once

#include "coder/Huffman.h"
#include "teaching/Schritte.h"
#include "ui/lehre/schritte/SeiteAufbau.h"
#include "ui/lehre/schritte/SeiteDekodieren.h"
#include "ui/lehre/schritte/SeitePacken.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QTabWidget;

class FormSchritte : public QWidget {
    Q_OBJECT
  public:
    explicit FormSchritte(QWidget* parent = nullptr);
    ~FormSchritte() override;

    // Takes what an encoding that went through left: its counts, codes and
    // tree, and the lines it encoded. The window keeps copies, so a later
    // "Laden" changes nothing here.
    void uebernehmen(const Tkomprimierung& coder, const TZeilen& eingabe);
    // The selected character: its leaf on "Aufbau" and "Decodieren", its
    // code words on "Packen".
    void markiereZeichen(std::optional<unsigned char> zeichen);

    QTabWidget* Seiten = nullptr;
    TSeiteAufbau* SeiteAufbau = nullptr;
    TSeitePacken* SeitePacken = nullptr;
    TSeiteDekodieren* SeiteDekodieren = nullptr;
    // The choices of the pages "Packen" and "Decodieren".
    QComboBox* AuswahlZeile = nullptr;
    QComboBox* AuswahlPaar = nullptr;

    const TAufbau& aufbau() const { return SeiteAufbau->aufbau(); }
    const TPacken& packen() const { return SeitePacken->packen(); }
    const TDekodierung& dekodierung() const { return SeiteDekodieren->dekodierung(); }

  private:
    void richteZugangEin();
    // The encoding's lines and codes, which the pages read.
    TZeilen eingabe_;
    TcodierTabelle codes_;
};
