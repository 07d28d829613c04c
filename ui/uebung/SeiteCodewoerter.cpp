// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/uebung/SeiteCodewoerter.h"

#include "teaching/Zeichen.h"
#include "ui/uebung/Tabellen.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

// Collects one code word per character in a table of two columns. Showing a task fills the first
// column with its characters and the second with empty cells to type in; the answer is then read
// back row by row as pairs of character and word. Marks colour whole rows.
TAntwortseiteCodewoerter::TAntwortseiteCodewoerter(QWidget* eltern) : TAntwortSeite(eltern) {
    TabelleAntwort = new QTableWidget(0, 2, this);
    TabelleAntwort->setObjectName(QStringLiteral("TabelleAntwort"));
    TabelleAntwort->setHorizontalHeaderLabels({tr("Zeichen"), tr("Codewort")});
    TabelleAntwort->verticalHeader()->hide();
    TabelleAntwort->horizontalHeader()->setStretchLastSection(true);
    // Tab leaves the table; the arrows move within it, and typing edits.
    TabelleAntwort->setTabKeyNavigation(false);
    TabelleAntwort->setEditTriggers(QAbstractItemView::AllEditTriggers);
    TabelleAntwort->setMinimumHeight(140);
    auto* etikett = new QLabel(tr("Code&wörter (Zelle wählen und tippen, Enter übernimmt):"), this);
    etikett->setBuddy(TabelleAntwort);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(etikett);
    spalte->addWidget(TabelleAntwort);
}

void TAntwortseiteCodewoerter::zeige(const TAufgabe& a) {
    TabelleAntwort->clearContents();
    TabelleAntwort->setRowCount(static_cast<int>(a.zeichen.size()));
    for (std::size_t i = 0; i < a.zeichen.size(); ++i) {
        // Taken as unsigned so that characters above 127 do not turn negative.
        const unsigned char c = a.zeichen[i];
        QTableWidgetItem* zelle = zeichenZelle(TabelleAntwort, c);
        // Leaving out the editable flag keeps the character fixed, although the table opens its
        // editor on every trigger.
        zelle->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        TabelleAntwort->setItem(static_cast<int>(i), 0, zelle);
        // Each row gets a cell here even though it is empty, because antwort() reads the item of
        // column 1 without a null check.
        TabelleAntwort->setItem(static_cast<int>(i), 1, codeZelle(TabelleAntwort, {}));
    }
    if (!a.zeichen.empty())
        TabelleAntwort->setCurrentCell(0, 1);
}

TAntwort TAntwortseiteCodewoerter::antwort() const {
    TAntwortCodes codes;
    for (int z = 0; z < TabelleAntwort->rowCount(); ++z) {
        const QString wort = TabelleAntwort->item(z, 1)->text();
        // A row left blank is not part of the answer. The trimmed text serves only for this test:
        // " 01" is handed on with its leading blank, while a cell of blanks alone is left out.
        if (!wort.trimmed().isEmpty())
            codes.woerter.emplace_back(zeichenDerZeile(TabelleAntwort, z), wort.toStdString());
    }
    return codes;
}

bool TAntwortseiteCodewoerter::markiere(const TMarke& m) {
    if (m.ort != TMarke::Ort::Tabellenzeile)
        return false;
    markiereZeile(TabelleAntwort, m.index, markenFarbe());
    return true;
}

void TAntwortseiteCodewoerter::entferneMarken() {
    entferneZeilenMarken(TabelleAntwort);
}

std::vector<QWidget*> TAntwortseiteCodewoerter::tabFolge() const {
    return {TabelleAntwort};
}
