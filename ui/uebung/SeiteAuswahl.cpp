// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/uebung/SeiteAuswahl.h"

#include "practice/TexteAufgabe.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

// Lets the student pick one element of a worked solution from a list. Showing a task fills the
// list and elemente_ in the same order, so the row number leads from the selection back to the
// element, and a mark's index leads to the row to colour.
TAntwortseiteAuswahl::TAntwortseiteAuswahl(QWidget* eltern) : TAntwortSeite(eltern) {
    ListeElemente = new QListWidget(this);
    ListeElemente->setObjectName(QStringLiteral("ListeElemente"));
    ListeElemente->setMinimumHeight(140);
    auto* etikett = new QLabel(tr("Ele&mente der Lösung (das falsche wählen):"), this);
    etikett->setBuddy(ListeElemente);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(etikett);
    spalte->addWidget(ListeElemente);
}

void TAntwortseiteAuswahl::zeige(const TAufgabe& a) {
    ListeElemente->clear();
    elemente_ = a.ausarbeitung.elemente();
    for (const TElement& e : elemente_)
        ListeElemente->addItem(QString::fromStdString(elementText(a.ausarbeitung, e, a.stellen)));
}

TAntwort TAntwortseiteAuswahl::antwort() const {
    TAntwortFehler f;
    const int zeile = ListeElemente->currentRow();
    // The current row is -1 when there is none, and a row can be current without being selected;
    // in both cases the choice is left as constructed.
    if (zeile >= 0 && static_cast<std::size_t>(zeile) < elemente_.size() &&
        ListeElemente->currentItem()->isSelected())
        f.auswahl = elemente_[static_cast<std::size_t>(zeile)];
    return f;
}

bool TAntwortseiteAuswahl::markiere(const TMarke& m) {
    if (m.ort != TMarke::Ort::Element)
        return false;
    // item() gives null for an index outside the list. The mark still counts as taken, so the
    // window does not pass it to the picture.
    if (QListWidgetItem* e = ListeElemente->item(m.index))
        e->setBackground(markenFarbe());
    return true;
}

void TAntwortseiteAuswahl::entferneMarken() {
    for (int i = 0; i < ListeElemente->count(); ++i)
        ListeElemente->item(i)->setBackground(QBrush());
}

std::vector<QWidget*> TAntwortseiteAuswahl::tabFolge() const {
    return {ListeElemente};
}
