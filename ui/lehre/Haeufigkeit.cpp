// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/lehre/Haeufigkeit.h"
#include "ui/Zugang.h"

#include "coder/Huffman.h"
#include "ui/Bauteile.h"
#include "ui/Schrift.h"
#include "ui/gemeinsam/Bytezeichen.h"
#include "ui/gemeinsam/StringGrid.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>

#include <QSignalBlocker>
#include <QWindow>

#include <tuple>
#include <utility>

namespace {

void fuelleSpalte(TStringGrid& grid, int spalte, int code, const Tkomprimierung& coder) {
    // DEL has no glyph; its control picture shows the character instead.
    grid.setCells(spalte, 0,
                  code == 32 ? QStringLiteral("Leerzeichen")
                             : sichtbareForm(static_cast<unsigned char>(code)));
    grid.setCells(spalte, 1, QString::number(coder.haeufigkeit[static_cast<std::size_t>(code)]));
    grid.setCells(spalte, 2,
                  QString::fromStdString(coder.codierTabelle[static_cast<std::size_t>(code)]));
}

void kopfSpalte(TStringGrid& grid) {
    grid.setCells(0, 1, QStringLiteral("Häufigkeit"));
    grid.setCells(0, 2, QStringLiteral("Code"));
}

TStringGrid* neuesGrid(QWidget* eltern, const char* name, int spalten, QRect lage) {
    return neuesBauteil<TStringGrid>(eltern, name, lage, spalten, 3);
}

} // namespace

TForm2::TForm2(TCoderQuelle coder) : QWidget(nullptr, Qt::Window), coder_(std::move(coder)) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Häufigkeitstabelle"));
    setFont(fensterSchrift());
    StringGrid1 = neuesGrid(this, "StringGrid1", 34, {16, 24, 617, 120});
    BitBtnClose = neuerKnopf(this, "BitBtnClose", QStringLiteral("&Schließen"), {648, 24, 75, 25});
    BitBtnClose->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    StringGrid2 = neuesGrid(this, "StringGrid2", 33, {16, 168, 617, 120});
    StringGrid3 = neuesGrid(this, "StringGrid3", 32, {16, 320, 617, 120});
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
    // The first column of each grid holds code 32, 65 and 97.
    for (const auto& [grid, erster] :
         {std::pair{StringGrid1, 32}, std::pair{StringGrid2, 65}, std::pair{StringGrid3, 97}})
        connect(grid, &QTableWidget::itemSelectionChanged, this,
                [this, grid = grid, erster = erster] {
                    const QList<QTableWidgetItem*> zellen = grid->selectedItems();
                    if (!zellen.isEmpty())
                        emit zeichenGewaehlt(
                            static_cast<unsigned char>(erster + zellen.front()->column()));
                });
}

TForm2::~TForm2() = default;

void TForm2::markiereZeichen(std::optional<unsigned char> zeichen) {
    for (const auto& [grid, erster, letzter] :
         {std::tuple{StringGrid1, 32, 64}, std::tuple{StringGrid2, 65, 96},
          std::tuple{StringGrid3, 97, 127}}) {
        // A mark from elsewhere is no choice of the user's.
        const QSignalBlocker sperre(grid);
        grid->clearSelection();
        if (zeichen && *zeichen >= erster && *zeichen <= letzter) {
            grid->setCurrentCell(0, *zeichen - erster);
            grid->selectColumn(*zeichen - erster);
        }
    }
}

void TForm2::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TForm2::FormShow() {
    const Tkomprimierung& coder = *coder_();
    kopfSpalte(*StringGrid1);
    fuelleSpalte(*StringGrid1, 1, 32, coder);
    for (int code = 33; code <= 64; ++code)
        fuelleSpalte(*StringGrid1, code - 31, code, coder);
    kopfSpalte(*StringGrid2);
    for (int code = 65; code <= 96; ++code)
        fuelleSpalte(*StringGrid2, code - 64, code, coder);
    kopfSpalte(*StringGrid3);
    for (int code = 97; code <= 127; ++code)
        fuelleSpalte(*StringGrid3, code - 96, code, coder);
}

void TForm2::FormDeactivate() {
    close();
}

void TForm2::aktivesFensterGewechselt(QWindow* fenster) {
    if (isVisible() && fenster != nullptr && fenster != windowHandle())
        FormDeactivate();
}
