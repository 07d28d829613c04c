// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/lehre/Haeufigkeit.h"
#include "ui/Zugang.h"

#include "coder/Huffman.h"
#include "ui/Bauteile.h"
#include "ui/Schrift.h"
#include "ui/gemeinsam/Bytezeichen.h"
#include "ui/gemeinsam/StringGrid.h"

#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QStyle>

#include <QWindow>
#include <tuple>
#include <utility>

namespace {

TStringGrid* neuesGrid(QWidget* eltern, const char* name, int spalten, QRect lage) {
    return neuesBauteil<TStringGrid>(eltern, name, lage, spalten, 3);
}

} // namespace

// The grid's cells as of the last show: the header column, and for the
// character of each column its visible form, its count and its code.
QString TForm2::zelle(int ersterCode, int spalte, int zeile) const {
    if (!stand_)
        return {};
    if (spalte == 0)
        return zeile == 1   ? QStringLiteral("Häufigkeit")
               : zeile == 2 ? QStringLiteral("Code")
                            : QString();
    const int code = ersterCode + spalte - 1;
    const auto c = static_cast<std::size_t>(code);
    switch (zeile) {
    case 0:
        // DEL has no glyph; its control picture shows the character instead.
        return code == 32 ? QStringLiteral("Leerzeichen")
                          : sichtbareForm(static_cast<unsigned char>(code));
    case 1:
        return QString::number(stand_->haeufigkeit[c]);
    default:
        return QString::fromStdString(stand_->codes[c]);
    }
}

TForm2::TForm2(TCoderQuelle coder) : QWidget(nullptr, Qt::Window), coder_(std::move(coder)) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Häufigkeitstabelle"));
    setFont(fensterSchrift());
    StringGrid1 = neuesGrid(this, "StringGrid1", 34, {16, 24, 617, 120});
    BitBtnClose = neuerKnopf(this, "BitBtnClose", QStringLiteral("&Schließen"), {648, 24, 75, 25});
    BitBtnClose->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    StringGrid2 = neuesGrid(this, "StringGrid2", 33, {16, 168, 617, 120});
    StringGrid3 = neuesGrid(this, "StringGrid3", 32, {16, 320, 617, 120});
    for (const auto& [grid, erster] :
         {std::pair{StringGrid1, 32}, std::pair{StringGrid2, 65}, std::pair{StringGrid3, 97}}) {
        const int ersterCode = erster;
        grid->modell()->setzeQuelle(
            [this, ersterCode](int spalte, int zeile) { return zelle(ersterCode, spalte, zeile); });
        TStringGrid* dieses = grid;
        connect(grid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this, dieses, ersterCode] {
                    if (markiertVonAussen_)
                        return;
                    const QModelIndexList zellen = dieses->selectionModel()->selectedIndexes();
                    if (!zellen.isEmpty())
                        emit zeichenGewaehlt(
                            static_cast<unsigned char>(ersterCode + zellen.front().column()));
                });
    }
    Label1 = neuesEtikett(this, "Label1", QStringLiteral("ASCII-Zeichen von 32 bis 64"),
                          {16, 8, 300, 13});
    Label2 = neuesEtikett(this, "Label2", QStringLiteral("ASCII-Zeichen von 65 bis 96"),
                          {16, 152, 300, 13});
    Label3 = neuesEtikett(this, "Label3", QStringLiteral("ASCII-Zeichen von 97 bis 127"),
                          {16, 304, 300, 13});
    setTabOrder(StringGrid1, BitBtnClose);
    setTabOrder(BitBtnClose, StringGrid2);
    setTabOrder(StringGrid2, StringGrid3);

    // A close button closes the window that holds it.
    connect(BitBtnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &TForm2::aktivesFensterGewechselt);
    move(192, 107);
    resize(753, 452);
    // A grid takes the name of the label above it.
    for (const auto& [grid, etikett] :
         {std::pair{StringGrid1, Label1}, std::pair{StringGrid2, Label2},
          std::pair{StringGrid3, Label3}})
        benenne(grid, etikett->text(),
                tr("Je Zeichen seine Häufigkeit und sein Code; die Pfeiltasten gehen von Zelle zu "
                   "Zelle, Tab zum nächsten Feld."));
    schliesseMitEscape(*this);
}

TForm2::~TForm2() {
    // The grids outlive this part of the window and still paint while
    // QWidget's destructor hides them: they no longer ask it for texts.
    for (TStringGrid* grid : {StringGrid1, StringGrid2, StringGrid3})
        grid->modell()->setzeQuelle({});
}

void TForm2::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TForm2::FormShow() {
    // Every cell but the corner is rewritten at every show, from the coder
    // of this moment; the texts are made when the grids paint them.
    const Tkomprimierung& coder = *coder_();
    auto stand = std::make_unique<TStand>();
    stand->haeufigkeit = coder.haeufigkeit;
    for (std::size_t c = 32; c <= 127; ++c)
        stand->codes[c] = coder.codierTabelle[c];
    stand_ = std::move(stand);
    for (TStringGrid* grid : {StringGrid1, StringGrid2, StringGrid3})
        grid->modell()->quelleGeaendert();
}

void TForm2::markiereZeichen(std::optional<unsigned char> zeichen) {
    // A mark from elsewhere is no choice of the user's.
    const QScopedValueRollback markiert(markiertVonAussen_, true);
    for (const auto& [grid, erster, letzter] :
         {std::tuple{StringGrid1, 32, 64}, std::tuple{StringGrid2, 65, 96},
          std::tuple{StringGrid3, 97, 127}}) {
        grid->clearSelection();
        if (zeichen && *zeichen >= erster && *zeichen <= letzter) {
            const int spalte = *zeichen - erster;
            grid->setCurrentIndex(grid->model()->index(0, spalte));
            grid->selectColumn(spalte);
            grid->scrollTo(grid->model()->index(0, spalte));
        }
    }
}

void TForm2::FormDeactivate() {
    close();
}

void TForm2::aktivesFensterGewechselt(QWindow* fenster) {
    if (isVisible() && fenster != nullptr && fenster != windowHandle())
        FormDeactivate();
}
