// SPDX-License-Identifier: GPL-3.0-or-later
// A string grid with one fixed header row and one fixed header column.
// Cells are addressed as (column, row) with the headers at column 0 and
// row 0; the headers stay in place while the user scrolls.
#pragma once

#include <QTableWidget>

class TStringGrid : public QTableWidget {
    Q_OBJECT
  public:
    // colCount and rowCount include the header column and row.
    TStringGrid(int colCount, int rowCount, QWidget* parent);

    int ColCount() const { return columnCount() + 1; }
    int RowCount() const { return rowCount() + 1; }
    QString Cells(int col, int row) const;
    void setCells(int col, int row, const QString& text);

  private:
    QString ecke_;
};
