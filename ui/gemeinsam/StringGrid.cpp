// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gemeinsam/StringGrid.h"

#include <QHeaderView>

#include <utility>

// Keeps a grid of texts whose row 0 and column 0 are headers, and shows it through Qt's table
// view, which counts the body cells alone. So data and headerData add 1 to Qt's indexes before
// they ask Cells, and setCells takes 1 off for its signals. Cells asks the source if there is one,
// else the stored texts, which lie row by row in one vector. Both counts are raised to at least 1,
// so the corner cell exists and the counts given to Qt do not go below 0.
TStringGridModell::TStringGridModell(int colCount, int rowCount, QObject* parent)
    : QAbstractTableModel(parent), spalten_(std::max(1, colCount)), zeilen_(std::max(1, rowCount)),
      texte_(static_cast<std::size_t>(spalten_) * static_cast<std::size_t>(zeilen_)) {}

// A place outside the grid gives an empty text, and the source is called only with places inside
// it.
QString TStringGridModell::Cells(int col, int row) const {
    if (col < 0 || row < 0 || col >= spalten_ || row >= zeilen_)
        return {};
    if (quelle_)
        return quelle_(col, row);
    return texte_[static_cast<std::size_t>(row) * static_cast<std::size_t>(spalten_) +
                  static_cast<std::size_t>(col)];
}

void TStringGridModell::setCells(int col, int row, const QString& text) {
    if (col < 0 || row < 0 || col >= spalten_ || row >= zeilen_)
        return;
    // Stored even while a source supplies the texts, but then without a signal, as the cell shown
    // does not change. With 4 columns, column 2 of row 1 is element 1 * 4 + 2 = 6.
    texte_[static_cast<std::size_t>(row) * static_cast<std::size_t>(spalten_) +
           static_cast<std::size_t>(col)] = text;
    if (quelle_)
        return;
    // The corner belongs to neither header in Qt's model, so there is no section to report.
    if (col == 0 && row == 0)
        return;
    // Qt's sections start behind the header: column 3 of row 0 is horizontal section 2.
    if (row == 0)
        emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
    else if (col == 0)
        emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
    else
        emit dataChanged(index(row - 1, col - 1), index(row - 1, col - 1), {Qt::DisplayRole});
}

// An empty function takes the source away again, and the texts stored by setCells show.
void TStringGridModell::setzeQuelle(TQuelle quelle) {
    quelle_ = std::move(quelle);
    quelleGeaendert();
}

void TStringGridModell::quelleGeaendert() {
    // Texts only: the selection and the current cell stay.
    emit headerDataChanged(Qt::Horizontal, 0, spalten_ - 2);
    emit headerDataChanged(Qt::Vertical, 0, zeilen_ - 2);
    // With 5 columns the body has columns 0 to 3, hence the 2 taken off. A grid of headers alone
    // has no body cell that an index could name.
    if (spalten_ > 1 && zeilen_ > 1)
        emit dataChanged(index(0, 0), index(zeilen_ - 2, spalten_ - 2), {Qt::DisplayRole});
}

// A table's cells have no children, so a valid parent must give 0; columnCount does the same.
int TStringGridModell::rowCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : zeilen_ - 1;
}

int TStringGridModell::columnCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : spalten_ - 1;
}

QVariant TStringGridModell::data(const QModelIndex& index, int rolle) const {
    if (!index.isValid() || rolle != Qt::DisplayRole)
        return {};
    return Cells(index.column() + 1, index.row() + 1);
}

QVariant TStringGridModell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const {
    // The base class answers the other roles, so the headers keep Qt's defaults for them.
    if (rolle != Qt::DisplayRole)
        return QAbstractTableModel::headerData(abschnitt, richtung, rolle);
    return richtung == Qt::Horizontal ? Cells(abschnitt + 1, 0) : Cells(0, abschnitt + 1);
}

Qt::ItemFlags TStringGridModell::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

// The grid is the model's parent and so deletes it; setModel alone would not take ownership.
TStringGrid::TStringGrid(int colCount, int rowCount, QWidget* parent)
    : QTableView(parent), modell_(new TStringGridModell(colCount, rowCount, this)) {
    setModel(modell_);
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
    // Header and body use the same measures, 64 wide and 24 high, so the fixed cells line up with
    // the others as one even grid.
    horizontalHeader()->setDefaultSectionSize(64);
    horizontalHeader()->setFixedHeight(24);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(24);
    verticalHeader()->setFixedWidth(64);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->setHighlightSections(false);
    setCornerButtonEnabled(false);
}
