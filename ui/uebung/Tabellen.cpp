// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/uebung/Tabellen.h"

#include "teaching/Zeichen.h"

#include <QTableWidget>

// Makes table cells and finds rows again by the byte stored in them. The first cell of a row keeps
// its byte under Qt::UserRole, since the shown text can differ from it. zeichenDerZeile reads that
// number back, and markiereZeile compares it to find its row. A caller must therefore put a
// zeichenZelle into column 0 of a row before asking for its character.
QTableWidgetItem* zeichenZelle(const QTableWidget* tabelle, unsigned char c) {
    QFont schrift = tabelle->font();
    schrift.setPointSizeF(schrift.pointSizeF() + 2);
    // FreeSans has the control pictures that DejaVu Sans lacks.
    schrift.setFamilies(
        {schrift.family(), QStringLiteral("FreeSans"), QStringLiteral("FreeSerif")});
    // Control bytes and 127 stay in normal weight: 65 is bold, 10 is not.
    schrift.setBold(c >= 32 && c != 127);
    auto* zelle = new QTableWidgetItem(QString::fromStdString(zeichen::sichtbar(c)));
    zelle->setFont(schrift);
    zelle->setTextAlignment(Qt::AlignCenter);
    zelle->setData(Qt::UserRole, int{c});
    zelle->setToolTip(QString::fromStdString(zeichen::byteName(c)));
    return zelle;
}

QTableWidgetItem* codeZelle(const QTableWidget* tabelle, const std::string& wort) {
    QFont schrift(QStringLiteral("DejaVu Sans Mono"));
    schrift.setPointSizeF(tabelle->font().pointSizeF());
    auto* zelle = new QTableWidgetItem(QString::fromStdString(wort));
    zelle->setFont(schrift);
    return zelle;
}

unsigned char zeichenDerZeile(const QTableWidget* tabelle, int zeile) {
    return static_cast<unsigned char>(tabelle->item(zeile, 0)->data(Qt::UserRole).toInt());
}

// Rows without a match are skipped, and a character not in the table changes nothing.
void markiereZeile(QTableWidget* tabelle, int zeichen, const QColor& farbe) {
    for (int z = 0; z < tabelle->rowCount(); ++z) {
        if (zeichenDerZeile(tabelle, z) != zeichen)
            continue;
        for (int s = 0; s < tabelle->columnCount(); ++s)
            if (QTableWidgetItem* zelle = tabelle->item(z, s))
                zelle->setBackground(farbe);
        tabelle->scrollToItem(tabelle->item(z, 0));
    }
}

// An empty brush gives the cell back the table's own background.
void entferneZeilenMarken(QTableWidget* tabelle) {
    for (int z = 0; z < tabelle->rowCount(); ++z)
        for (int s = 0; s < tabelle->columnCount(); ++s)
            if (QTableWidgetItem* zelle = tabelle->item(z, s))
                zelle->setBackground(QBrush());
}
