// SPDX-License-Identifier: GPL-3.0-or-later
// The answer pages made of fields: bits, a text, the six figures, yes or
// no with a witness, the three fields of packing, and two totals with the
// shorter code.
#pragma once

#include "practice/Eingabe.h"
#include "ui/uebung/AntwortSeite.h"

#include <array>

class QLineEdit;
class QRadioButton;

// A field for an answer, of the length the readers take at most.
QLineEdit* neuesAntwortFeld(QWidget* eltern, const QString& name);

class TAntwortseiteBits : public TAntwortSeite {
    Q_OBJECT
  public:
    explicit TAntwortseiteBits(QWidget* eltern);
    void zeige(const TAufgabe& aufgabe) override;
    TAntwort antwort() const override;
    // Bits: selects the typed bits from this bit on; blanks between bits
    // do not count.
    bool markiere(const TMarke& marke) override;
    std::vector<QWidget*> tabFolge() const override;

  private:
    QLineEdit* EditBits;
};

class TAntwortseiteText : public TAntwortSeite {
    Q_OBJECT
  public:
    explicit TAntwortseiteText(QWidget* eltern);
    void zeige(const TAufgabe& aufgabe) override;
    TAntwort antwort() const override;
    std::vector<QWidget*> tabFolge() const override;

  private:
    QLineEdit* EditText;
};

class TAntwortseiteKennzahlen : public TAntwortSeite {
    Q_OBJECT
  public:
    explicit TAntwortseiteKennzahlen(QWidget* eltern);
    void zeige(const TAufgabe& aufgabe) override;
    TAntwort antwort() const override;
    bool markiere(const TMarke& marke) override;
    void entferneMarken() override;
    std::vector<QWidget*> tabFolge() const override;

  private:
    std::array<QLineEdit*, kKennzahlen> felder_{};
};

class TAntwortseitePraefix : public TAntwortSeite {
    Q_OBJECT
  public:
    explicit TAntwortseitePraefix(QWidget* eltern);
    void zeige(const TAufgabe& aufgabe) override;
    TAntwort antwort() const override;
    std::vector<QWidget*> tabFolge() const override;

  private:
    QRadioButton* RadioPraefixfrei;
    QRadioButton* RadioNichtPraefixfrei;
    QLineEdit* EditZeuge;
};

class TAntwortseitePacken : public TAntwortSeite {
    Q_OBJECT
  public:
    explicit TAntwortseitePacken(QWidget* eltern);
    void zeige(const TAufgabe& aufgabe) override;
    TAntwort antwort() const override;
    std::vector<QWidget*> tabFolge() const override;

  private:
    QLineEdit* EditGruppen;
    QLineEdit* EditFuellziffer;
    QLineEdit* EditPositionen;
};

class TAntwortseiteVergleich : public TAntwortSeite {
    Q_OBJECT
  public:
    explicit TAntwortseiteVergleich(QWidget* eltern);
    void zeige(const TAufgabe& aufgabe) override;
    TAntwort antwort() const override;
    // A field, or the choice, by its place in the answer (Antwortfeld).
    bool markiere(const TMarke& marke) override;
    void entferneMarken() override;
    std::vector<QWidget*> tabFolge() const override;

  private:
    QLineEdit* EditFano;
    QLineEdit* EditHuffman;
    QRadioButton* RadioFanoKuerzer;
    QRadioButton* RadioHuffmanKuerzer;
    QRadioButton* RadioGleichLang;
    QWidget* wahl_;
};
