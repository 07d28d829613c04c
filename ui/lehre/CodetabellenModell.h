// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of the code table window as a model: a cell's text, font and
// tip are made when the view asks for them, so a damaged tree's 32,768
// rows cost what is on screen. Sorting by a column orders numbers as
// numbers and code words by length, then as bits; among equal keys the
// rows keep ascending character codes whichever way the column is sorted.
#pragma once

#include "teaching/Codetabelle.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QPointer>
#include <QString>

#include <array>
#include <vector>

class QWidget;

class TCodetabellenModell : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Spalte { kZeichen, kCode, kHaeufigkeit, kRelativ, kCodewort, kLaenge, kAnteil, kSpalten };

    // The cells' fonts follow the view's, so that a larger scale reaches
    // them as it reaches the view.
    explicit TCodetabellenModell(QWidget* ansicht, QObject* parent = nullptr);

    // Takes the table; the rows come in its order until a sort.
    void setzeTabelle(TCodeTabelle tabelle);
    const TCodeTabelle& tabelle() const { return tabelle_; }

    // The row that shows the character's first leaf, -1 when none does.
    int zeileVon(unsigned char zeichen) const;
    // The character the row shows.
    unsigned char zeichenIn(int zeile) const;

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void sort(int spalte, Qt::SortOrder richtung) override;

  private:
    const TCodeZeile& zeile(int z) const;
    QString text(const TCodeZeile& z, int spalte) const;
    QString tipp(const TCodeZeile& z) const;
    void pruefeSchriften() const;

    QPointer<QWidget> ansicht_;
    TCodeTabelle tabelle_;
    // The table's row shown in each row of the view.
    std::vector<int> folge_;
    QStringList titel_;
    std::array<QString, 256> zeichenTexte_;
    // Derived from the view's font when it changes.
    mutable QFont basis_;
    mutable QFont zeichenSchrift_;
    mutable QFont steuerSchrift_;
    mutable QFont codeSchrift_;
};
