// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gemeinsam/StringGrid.h"

#include <QHeaderView>

TStringGrid::TStringGrid(int colCount, int rowCount, QWidget* parent)
    : QTableWidget(rowCount - 1, colCount - 1, parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    setFocusPolicy(Qt::StrongFocus);
    // Tab leaves the grid for the next control; the arrow keys walk the cells.
    setTabKeyNavigation(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultSectionSize(64);
    horizontalHeader()->setFixedHeight(24);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(24);
    verticalHeader()->setFixedWidth(64);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->setHighlightSections(false);
    setCornerButtonEnabled(false);
    for (int col = 0; col < columnCount(); ++col) {
        setHorizontalHeaderItem(col, new QTableWidgetItem(QString()));
        for (int row = 0; row < this->rowCount(); ++row) {
            auto* zelle = new QTableWidgetItem(QString());
            zelle->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            setItem(row, col, zelle);
        }
    }
    for (int row = 0; row < this->rowCount(); ++row)
        setVerticalHeaderItem(row, new QTableWidgetItem(QString()));
}

QString TStringGrid::Cells(int col, int row) const {
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount())
        return {};
    if (col == 0 && row == 0)
        return ecke_;
    if (row == 0)
        return horizontalHeaderItem(col - 1)->text();
    if (col == 0)
        return verticalHeaderItem(row - 1)->text();
    return item(row - 1, col - 1)->text();
}

void TStringGrid::setCells(int col, int row, const QString& text) {
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount())
        return;
    if (col == 0 && row == 0)
        ecke_ = text;
    else if (row == 0)
        horizontalHeaderItem(col - 1)->setText(text);
    else if (col == 0)
        verticalHeaderItem(row - 1)->setText(text);
    else
        item(row - 1, col - 1)->setText(text);
}
