// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/uebung/SeiteVerbinden.h"

#include "ui/Bauteile.h"
#include "ui/uebung/SeitenFelder.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Takes the two numbers of a merge and passes them on as typed. Enter in the field and the button
// both end in eingegeben(), which sends the text out as a signal; undo is sent out in the same
// way. The page keeps no merges, so its owner has to tell it when to empty the field and whether
// undo is possible.
TAntwortseiteVerbinden::TAntwortseiteVerbinden(QWidget* eltern) : TAntwortSeite(eltern) {
    EditVerbinden = neuesAntwortFeld(this, QStringLiteral("EditVerbinden"));
    EditVerbinden->setToolTip(tr("Zwei Nummern aus der Liste, z. B. „1 2“ oder „1,2“, und Enter"));
    // Enter merges here and goes no further: it must not reach the
    // window, where it would check the task.
    EditVerbinden->installEventFilter(this);
    BtnVerbinden = neuerKnopf(this, "BtnVerbinden", tr("Verbinden"),
                              tr("Die beiden Knoten verbinden (Enter)"));
    BtnRueckgaengig = neuerKnopf(this, "BtnRueckgaengig", tr("&Rückgängig"),
                                 tr("Die letzte Verbindung zurücknehmen"));
    auto* etikett = new QLabel(tr("&Verbinden (zwei Nummern, oder zwei Wurzeln anklicken):"), this);
    etikett->setBuddy(EditVerbinden);
    auto* zeile = new QHBoxLayout(this);
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->addWidget(etikett);
    zeile->addWidget(EditVerbinden, 1);
    zeile->addWidget(BtnVerbinden);
    zeile->addWidget(BtnRueckgaengig);
    connect(BtnVerbinden, &QPushButton::clicked, this, &TAntwortseiteVerbinden::eingegeben);
    connect(BtnRueckgaengig, &QPushButton::clicked, this, &TAntwortseiteVerbinden::rueckgaengig);
}

void TAntwortseiteVerbinden::zeige(const TAufgabe&) {
    EditVerbinden->clear();
    // A task just shown has no merge to take back; setzeRueckgaengig switches the button on later.
    BtnRueckgaengig->setEnabled(false);
}

TAntwort TAntwortseiteVerbinden::antwort() const {
    // Lets the window ask this page for an answer like the others; the value carries nothing from
    // the field.
    return TAntwortBaum{};
}

std::vector<QWidget*> TAntwortseiteVerbinden::tabFolge() const {
    return {EditVerbinden, BtnVerbinden, BtnRueckgaengig};
}

void TAntwortseiteVerbinden::setzeRueckgaengig(bool moeglich) {
    BtnRueckgaengig->setEnabled(moeglich);
}

// Sees the field's events before the field does. Returning true ends the event there, for the main
// Enter key and the one on the keypad alike; everything else takes its normal way.
bool TAntwortseiteVerbinden::eventFilter(QObject* objekt, QEvent* event) {
    if (objekt == EditVerbinden && event->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(event)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            eingegeben();
            return true;
        }
    }
    return TAntwortSeite::eventFilter(objekt, event);
}

// The field is not emptied here, because only the receiver knows whether the text could be read.
void TAntwortseiteVerbinden::eingegeben() {
    emit verbinden(EditVerbinden->text());
}

void TAntwortseiteVerbinden::leereEingabe() {
    EditVerbinden->clear();
}
