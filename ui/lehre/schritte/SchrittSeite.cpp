// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/lehre/schritte/SchrittSeite.h"

#include "ui/Zugang.h"
#include "ui/gemeinsam/EingepassteAnsicht.h"

#include "ui/Bauteile.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSlider>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Steps through a list whose contents only the derived page knows. One pointer, zeiger_, holds the
// position; the buttons and the timer move it, and anzeigen then brings the controls in line and
// hands the index to the page's zeige. A page stores its new data first and calls setAnzahl
// afterwards, because that shows the first step at once. The selected character takes a path of
// its own: it is stored here, and zeige is called again for the same step, so zeige must be
// repeatable.
constexpr int kTempoStandard = 3; // steps per second

} // namespace

TSchrittSeite::TSchrittSeite(QWidget* parent) : QWidget(parent) {
    inhalt_ = new QVBoxLayout;
    const auto knopf = [this](const char* name, const QString& text, const QString& tipp) {
        QPushButton* b = neuerKnopf(this, name, text, tipp);
        b->setMinimumWidth(56);
        return b;
    };
    BtnErster = knopf("BtnErster", QStringLiteral("|<"), tr("Zum ersten Schritt"));
    BtnZurueck = knopf("BtnZurueck", QStringLiteral("<"), tr("Einen Schritt zurück"));
    BtnVor = knopf("BtnVor", QStringLiteral(">"), tr("Einen Schritt vor"));
    BtnLetzter = knopf("BtnLetzter", QStringLiteral(">|"), tr("Zum letzten Schritt"));
    BtnAbspielen = knopf("BtnAbspielen", tr("Abspielen"), tr("Die Schritte nacheinander zeigen"));
    BtnAbspielen->setMinimumWidth(110);
    Tempo = new QSlider(Qt::Horizontal, this);
    Tempo->setObjectName(QStringLiteral("Tempo"));
    Tempo->setRange(1, 10);
    Tempo->setValue(kTempoStandard);
    Tempo->setToolTip(tr("Schritte je Sekunde beim Abspielen"));
    Tempo->setMaximumWidth(160);
    auto* tempoText = new QLabel(tr("Tempo:"), this);
    LabelSchritt = new QLabel(this);
    LabelSchritt->setObjectName(QStringLiteral("LabelSchritt"));
    Zeitgeber = new QTimer(this);
    Zeitgeber->setObjectName(QStringLiteral("Zeitgeber"));

    auto* leiste = new QHBoxLayout;
    for (QPushButton* b : {BtnErster, BtnZurueck, BtnVor, BtnLetzter})
        leiste->addWidget(b);
    leiste->addSpacing(16);
    leiste->addWidget(BtnAbspielen);
    leiste->addWidget(tempoText);
    leiste->addWidget(Tempo);
    leiste->addStretch();
    leiste->addWidget(LabelSchritt);
    auto* spalte = new QVBoxLayout(this);
    // The content area is still empty here; the derived constructor fills it through inhalt(). It
    // takes the spare height, and the button row keeps its own.
    spalte->addLayout(inhalt_, 1);
    spalte->addLayout(leiste);

    connect(BtnErster, &QPushButton::clicked, this, [this] { gehe(&TSchrittZeiger::erster); });
    connect(BtnZurueck, &QPushButton::clicked, this, [this] { gehe(&TSchrittZeiger::zurueck); });
    connect(BtnVor, &QPushButton::clicked, this, [this] { gehe(&TSchrittZeiger::vor); });
    connect(BtnLetzter, &QPushButton::clicked, this, [this] { gehe(&TSchrittZeiger::letzter); });
    connect(BtnAbspielen, &QPushButton::clicked, this, &TSchrittSeite::abspielenOderAnhalten);
    connect(Tempo, &QSlider::valueChanged, this, &TSchrittSeite::setzeTakt);
    connect(Zeitgeber, &QTimer::timeout, this, &TSchrittSeite::takt);
    // The slider got its value before it was connected, so the first interval has to be set by a
    // direct call.
    setzeTakt();
    // A virtual call from this constructor cannot reach the page's zeige, so the pointer must hold
    // no steps here; anzeigen then leaves zeige out.
    anzeigen();
}

// Stops playback first, so that the timer does not run on into the new list. With a count of zero,
// zeige is not called.
void TSchrittSeite::setAnzahl(std::size_t anzahl) {
    anhalten();
    zeiger_ = TSchrittZeiger(anzahl);
    anzeigen();
}

bool TSchrittSeite::spieltAb() const {
    return Zeitgeber->isActive();
}

void TSchrittSeite::anhalten() {
    Zeitgeber->stop();
    BtnAbspielen->setText(tr("Abspielen"));
}

// Takes the move as a pointer to a member function, so the four buttons share one path. Stepping
// by hand ends playback.
void TSchrittSeite::gehe(void (TSchrittZeiger::*schritt)()) {
    anhalten();
    (zeiger_.*schritt)();
    anzeigen();
}

void TSchrittSeite::abspielenOderAnhalten() {
    if (spieltAb()) {
        anhalten();
        return;
    }
    if (zeiger_.anzahl() < 2)
        return;
    // Played to the end, it starts again from the first step.
    if (zeiger_.amEnde()) {
        zeiger_.erster();
        anzeigen();
    }
    BtnAbspielen->setText(QStringLiteral("Anhalten"));
    // The first move comes one interval later, so the current step stays visible for that long.
    Zeitgeber->start();
}

// Checks for the end right after the move, so playback stops on arrival and not one tick later:
// five steps played from the first take four ticks.
void TSchrittSeite::takt() {
    zeiger_.vor();
    anzeigen();
    if (zeiger_.amEnde())
        anhalten();
}

void TSchrittSeite::setzeTakt() {
    // Whole milliseconds: 3 steps per second give 333, 10 give 100. The slider's range starts at
    // 1, which keeps the divisor from being zero. A change during playback applies to the running
    // timer.
    Zeitgeber->setInterval(1000 / Tempo->value());
}

// Every move of zeiger_ has to be followed by this call, or buttons, label and picture show
// different steps. The index counts from 0 and the label from 1: index 4 of 12 reads "Schritt 5
// von 12".
void TSchrittSeite::anzeigen() {
    BtnErster->setEnabled(!zeiger_.amAnfang());
    BtnZurueck->setEnabled(!zeiger_.amAnfang());
    BtnVor->setEnabled(!zeiger_.amEnde());
    BtnLetzter->setEnabled(!zeiger_.amEnde());
    BtnAbspielen->setEnabled(zeiger_.anzahl() > 1);
    LabelSchritt->setText(
        zeiger_.anzahl() == 0
            ? QString()
            : tr("Schritt %1 von %2").arg(zeiger_.index() + 1).arg(zeiger_.anzahl()));
    if (zeiger_.anzahl() > 0)
        zeige(zeiger_.index());
}

// Its buttons by what they do, and its picture described by the
// explanation of the step it shows, whenever that changes.
void TSchrittSeite::richteZugangEin() {
    TSchrittSeite& seite = *this;
    benenne(seite.BtnErster, tr("Erster Schritt"));
    benenne(seite.BtnZurueck, tr("Schritt zurück"));
    benenne(seite.BtnVor, tr("Schritt vor"));
    benenne(seite.BtnLetzter, tr("Letzter Schritt"));
    benenne(seite.Tempo, tr("Tempo"));
    for (QListWidget* liste : seite.findChildren<QListWidget*>())
        benenne(liste, tr("Algorithmus"), tr("Die aktuelle Zeile ist markiert."));
    QTextBrowser* erklaerung = nullptr;
    for (QTextBrowser* feld : seite.findChildren<QTextBrowser*>()) {
        // The field is found by the start of its object name, as in "ErklaerungAufbau". Under
        // another name it would get no label, and the picture no description.
        if (feld->objectName().startsWith(QLatin1String("Erklaerung"))) {
            benenne(feld, tr("Erklärung"));
            erklaerung = feld;
        }
    }
    // findChild gives null on a page without such a widget, so benenne has to accept null here and
    // in the calls below.
    benenne(seite.findChild<QTextBrowser*>(QStringLiteral("BildPacken")), tr("Packen der Zeile"));
    benenne(seite.findChild<QTextBrowser*>(QStringLiteral("BitsDekodieren")),
            tr("Bits des Zeilenpaars"));
    benenne(seite.findChild<QComboBox*>(QStringLiteral("AuswahlZeile")), tr("Eingabezeile"));
    benenne(seite.findChild<QComboBox*>(QStringLiteral("AuswahlPaar")), tr("Gepacktes Zeilenpaar"));
    for (TEingepassteAnsicht* bild : seite.findChildren<TEingepassteAnsicht*>()) {
        benenne(bild, tr("Bild des Schritts"));
        if (!erklaerung)
            continue;
        const auto beschreibe = [bild, erklaerung] {
            bild->setAccessibleDescription(erklaerung->toPlainText());
        };
        QObject::connect(erklaerung, &QTextBrowser::textChanged, bild, beschreibe);
        // textChanged fires only at the next change, so the text already there is copied once by
        // hand.
        beschreibe();
    }
}

void TSchrittSeite::markiereZeichen(std::optional<unsigned char> zeichen) {
    if (zeichen == markiert_)
        return;
    // Has to be stored before zeige runs, because the pages read it back through
    // markiertesZeichen(). A page in a tab that is not open counts as hidden and is left to
    // showEvent.
    markiert_ = zeichen;
    markeOffen_ = !isVisible();
    if (!markeOffen_ && anzahl() > 0)
        zeige(index());
}

void TSchrittSeite::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (markeOffen_ && anzahl() > 0)
        zeige(index());
    // Cleared even when there are no steps: a list that arrives later is drawn with the stored
    // mark anyway.
    markeOffen_ = false;
}
