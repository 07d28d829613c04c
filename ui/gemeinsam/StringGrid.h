// SPDX-License-Identifier: GPL-3.0-or-later
// A string grid with one fixed header row and one fixed header column.
// Cells are addressed as (column, row) with the headers at column 0 and
// row 0; the headers stay in place while the user scrolls. The texts come
// from a model and are made only when the grid paints or reads them: either
// those given by setCells, or those of a source that says each cell's text.
#pragma once

#include <QAbstractTableModel>
#include <QTableView>

#include <functional>
#include <vector>

class TStringGridModell : public QAbstractTableModel {
    Q_OBJECT
  public:
    // A cell's text by column and row, headers included.
    using TQuelle = std::function<QString(int col, int row)>;

    TStringGridModell(int colCount, int rowCount, QObject* parent);

    int ColCount() const { return spalten_; }
    int RowCount() const { return zeilen_; }
    QString Cells(int col, int row) const;
    void setCells(int col, int row, const QString& text);
    // From now on the source says every cell's text; the grid repaints.
    void setzeQuelle(TQuelle quelle);
    // The source's texts changed: the grid asks again.
    void quelleGeaendert();

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    int spalten_;
    int zeilen_;
    TQuelle quelle_;
    std::vector<QString> texte_;
};

class TStringGrid : public QTableView {
    Q_OBJECT
  public:
    // colCount and rowCount include the header column and row.
    TStringGrid(int colCount, int rowCount, QWidget* parent);

    int ColCount() const { return modell_->ColCount(); }
    int RowCount() const { return modell_->RowCount(); }
    QString Cells(int col, int row) const { return modell_->Cells(col, row); }
    void setCells(int col, int row, const QString& text) { modell_->setCells(col, row, text); }
    TStringGridModell* modell() const { return modell_; }
    // The current cell below the headers, -1 when there is none.
    int currentColumn() const { return currentIndex().column(); }
    int currentRow() const { return currentIndex().row(); }

  private:
    TStringGridModell* modell_;
};
