// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/lehre/schritte/FormSchritte.h"

#include "ui/Zugang.h"
#include "ui/lehre/schritte/SchrittBausteine.h"

#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <QStringList>
#include <QTabWidget>
#include <QVBoxLayout>

FormSchritte::FormSchritte(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("FormSchritte"));
    setWindowTitle(tr("Schritt für Schritt"));
    QFont schrift = font();
    schrift.setPointSizeF(schritte::kSchriftPunkte - 2);
    setFont(schrift);
    Seiten = new QTabWidget(this);
    Seiten->setObjectName(QStringLiteral("Seiten"));
    SeiteAufbau = new TSeiteAufbau(Seiten);
    SeitePacken = new TSeitePacken(Seiten);
    SeiteDekodieren = new TSeiteDekodieren(Seiten);
    Seiten->addTab(SeiteAufbau, tr("Aufbau"));
    Seiten->addTab(SeitePacken, tr("Packen"));
    Seiten->addTab(SeiteDekodieren, tr("Decodieren"));
    AuswahlZeile = SeitePacken->AuswahlZeile;
    AuswahlPaar = SeiteDekodieren->AuswahlPaar;
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Seiten);
    resize(1280, 800);
    richteZugangEin();
}

// Tab walks a page from top to bottom: the choice of a line, what the step
// shows, then the buttons below. The pages are reached by Alt letters.
void FormSchritte::richteZugangEin() {
    FormSchritte& f = *this;
    benenne(Seiten, windowTitle());
    for (TSchrittSeite* seite : f.findChildren<TSchrittSeite*>()) {
        seite->richteZugangEin();
        const auto kind = [seite](const char* anfang) -> QWidget* {
            for (QWidget* w : seite->findChildren<QWidget*>())
                if (w->objectName().startsWith(QLatin1String(anfang)) &&
                    w->focusPolicy() & Qt::TabFocus)
                    return w;
            return nullptr;
        };
        setzeTabFolge({kind("Auswahl"), kind("Bits"), kind("Bild"), kind("Erklaerung"),
                       seite->BtnErster, seite->BtnZurueck, seite->BtnVor, seite->BtnLetzter,
                       seite->BtnAbspielen, seite->Tempo});
    }
    const char buchstaben[] = {'A', 'P', 'D'};
    for (int i = 0; i < f.Seiten->count() && i < 3; ++i)
        f.Seiten->setTabText(i, mitAltBuchstabe(f.Seiten->tabText(i), QLatin1Char(buchstaben[i])));
    schliesseMitEscape(*this);
}

FormSchritte::~FormSchritte() = default;

void FormSchritte::markiereZeichen(std::optional<unsigned char> zeichen) {
    for (TSchrittSeite* seite : findChildren<TSchrittSeite*>())
        seite->markiereZeichen(zeichen);
}

void FormSchritte::uebernehmen(const Tkomprimierung& coder, const TZeilen& eingabe) {
    eingabe_ = eingabe;
    codes_ = coder.codierTabelle;
    SeiteAufbau->setze(aufbauSchritte(coder.haeufigkeit));
    // Only lines the encoding took: all of them after one that went
    // through. All entries go in one step: one at a time, each costs an
    // update of the choice's model, which adds up over 40,000 lines.
    QStringList zeilen;
    QStringList paare;
    zeilen.reserve(static_cast<qsizetype>(eingabe_.size()));
    paare.reserve(static_cast<qsizetype>(eingabe_.size()));
    for (std::size_t i = 0; i < eingabe_.size(); ++i) {
        zeilen.push_back(tr("Zeile %1: %2").arg(i + 1).arg(schritte::auswahlText(eingabe_[i])));
        paare.push_back(tr("Paar zu %1").arg(zeilen.back()));
    }
    SeitePacken->setze(&eingabe_, &codes_, zeilen);
    SeiteDekodieren->setze(&eingabe_, &codes_, coder, paare);
}
