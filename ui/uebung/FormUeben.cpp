// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/uebung/FormUeben.h"

#include "practice/Loesung.h"
#include "practice/TexteAufgabe.h"
#include "practice/TexteBefund.h"
#include "ui/Bauteile.h"
#include "ui/Fehlerbericht.h"
#include "ui/arbeitsblatt/FormArbeitsblatt.h"
#include "ui/uebung/AntwortSeite.h"
#include "ui/uebung/AufgabenAnsicht.h"
#include "ui/uebung/AufgabenWahl.h"
#include "ui/uebung/BilanzLeiste.h"
#include "ui/uebung/Loesungsansicht.h"
#include "ui/uebung/SeiteVerbinden.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <utility>

namespace {

// Drives the practice window around one exercise at a time. A task comes from the chosen settings,
// from the main window's text or from a typed code; zeigeAufgabe puts it into uebung_ and
// refreshes choice, picture, answer page and tally. The page is looked up by the answer form of
// the task's kind, so checking and marking go through whichever page fits. Merges of the tree task
// reach uebung_ one at a time, typed or clicked, and both ways end in the same redraw and verdict.
// Checking, solving and merging read uebung_, so a task has to be set before they run.
QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

// The widgets have to exist before they are laid out, connected and put into tab order. The first
// task comes last because showing it writes to the choice, the picture, the pages, the verdict and
// the tally.
FormUeben::FormUeben(TDesktop* desktop, std::function<std::vector<std::string>()> eingabe,
                     QWidget* parent)
    : QWidget(parent, Qt::Window), desktop_(desktop), eingabe_(std::move(eingabe)) {
    setObjectName(QStringLiteral("FormUeben"));
    setWindowTitle(tr("Üben"));
    wahl_ = new TAufgabenWahl(this);
    ansicht_ = new TAufgabenAnsicht(this);
    erzeugeAntwortSeiten();
    erzeugeKnoepfe();
    ordneAn();
    verbindeSignale();
    setzeTabReihenfolge();
    resize(1000, 760);
    neueAufgabe();
}

FormUeben::~FormUeben() = default;

void FormUeben::erzeugeAntwortSeiten() {
    SeitenAntwort = new QStackedWidget(this);
    SeitenAntwort->setObjectName(QStringLiteral("SeitenAntwort"));
    // One page for each form that a kind of the table answers in.
    for (const TArt* art : alleArten()) {
        const TAntwortForm form = art->form();
        // Kinds that share an answer form share one page, so a form met again is skipped.
        if (seiten_.count(form))
            continue;
        TAntwortSeite* seite = neueAntwortSeite(form, SeitenAntwort);
        SeitenAntwort->addWidget(seite);
        seiten_[form] = seite;
    }
    // The cast rests on neueAntwortSeite making this class for the form Verbinden; at() throws if
    // no kind in the table uses that form.
    seiteVerbinden_ = static_cast<TAntwortseiteVerbinden*>(seiten_.at(TAntwortForm::Verbinden));
}

void FormUeben::erzeugeKnoepfe() {
    BtnPruefen = neuerKnopf(this, "BtnPruefen", tr("Prüfen"), tr("Die Antwort prüfen (Enter)"));
    BtnLoesung = neuerKnopf(this, "BtnLoesung", tr("Lösung zeigen"),
                            tr("Die ganze Lösung dieser Aufgabe zeigen (Alt+L)"));
    BtnLoesung->setShortcut(QKeySequence(tr("Alt+L")));
    BtnArbeitsblatt =
        neuerKnopf(this, "BtnArbeitsblatt", tr("Arbeitsblatt …"),
                   tr("Ein Arbeitsblatt mit Lösungen als PDF erstellen oder drucken"));
    bilanzLeiste_ = new TBilanzLeiste(desktop_, this);
    LabelRueckmeldung = new QLabel(this);
    LabelRueckmeldung->setObjectName(QStringLiteral("LabelRueckmeldung"));
    // It quotes what the student typed, which is never read as markup.
    LabelRueckmeldung->setTextFormat(Qt::PlainText);
    LabelRueckmeldung->setWordWrap(true);
    LabelRueckmeldung->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long word in a verdict wraps or is cut; it never widens the window.
    LabelRueckmeldung->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    LabelRueckmeldung->setMinimumWidth(1);
    QFont fett = LabelRueckmeldung->font();
    fett.setBold(true);
    LabelRueckmeldung->setFont(fett);
    LabelRueckmeldung->setAccessibleName(tr("Rückmeldung"));
    TextLoesung = new QTextBrowser(this);
    TextLoesung->setObjectName(QStringLiteral("TextLoesung"));
    TextLoesung->setOpenLinks(false);
    // Tab moves on to the next control instead of being kept by the text view.
    TextLoesung->setTabChangesFocus(true);
    TextLoesung->setAccessibleName(tr("Lösung"));
    TextLoesung->hide();
}

void FormUeben::ordneAn() {
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(BtnPruefen);
    knoepfe->addWidget(BtnLoesung);
    knoepfe->addWidget(BtnArbeitsblatt);
    knoepfe->addStretch();
    knoepfe->addWidget(bilanzLeiste_);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(wahl_);
    // Picture and solution share spare height about 3 to 2 while the solution is shown; hidden, it
    // takes no room.
    spalte->addWidget(ansicht_, 3);
    spalte->addWidget(SeitenAntwort);
    spalte->addLayout(knoepfe);
    spalte->addWidget(LabelRueckmeldung);
    spalte->addWidget(TextLoesung, 2);
}

void FormUeben::verbindeSignale() {
    connect(wahl_, &TAufgabenWahl::neueAufgabe, this, &FormUeben::neueAufgabe);
    connect(wahl_, &TAufgabenWahl::codeEingegeben, this, &FormUeben::codeEingegeben);
    connect(BtnPruefen, &QPushButton::clicked, this, &FormUeben::pruefen);
    connect(BtnLoesung, &QPushButton::clicked, this, &FormUeben::zeigeLoesung);
    connect(BtnArbeitsblatt, &QPushButton::clicked, this, &FormUeben::oeffneArbeitsblatt);
    connect(seiteVerbinden_, &TAntwortseiteVerbinden::verbinden, this,
            &FormUeben::verbindenEingegeben);
    connect(seiteVerbinden_, &TAntwortseiteVerbinden::rueckgaengig, this, &FormUeben::rueckgaengig);
    connect(ansicht_, &TAufgabenAnsicht::platzGeklickt, this, &FormUeben::platzGeklickt);
}

// Builds one list from top to bottom and links each control to the next. Pages not on show are
// included, since the order is set just once; Tab skips their hidden fields.
void FormUeben::setzeTabReihenfolge() {
    std::vector<QWidget*> reihe = wahl_->tabFolge();
    for (QWidget* w : ansicht_->tabFolge())
        reihe.push_back(w);
    for (const auto& [form, seite] : seiten_)
        for (QWidget* w : seite->tabFolge())
            reihe.push_back(w);
    // The name field is private to the tally bar, so it is found by its objectName; renaming it
    // there would put a null pointer into the chain.
    reihe.insert(reihe.end(),
                 {BtnPruefen, BtnLoesung, BtnArbeitsblatt,
                  bilanzLeiste_->findChild<QWidget*>(QStringLiteral("EditName")), TextLoesung});
    for (std::size_t i = 1; i < reihe.size(); ++i)
        setTabOrder(reihe[i - 1], reihe[i]);
}

// Gets the keys that the focused control did not use up. The merge field filters Enter out before
// it can arrive here and check the task.
void FormUeben::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        pruefen();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

QPointF FormUeben::wurzelPosition(int platz) const {
    return ansicht_->wurzelPosition(platz);
}

// ------------------------------------------------------------- the task

void FormUeben::neueAufgabe() {
    // The task is built completely before zeigeAufgabe touches anything, so if making it throws,
    // the former one stays in uebung_.
    mitFehlerbericht(*desktop_, this, [this] {
        const TAufgabenArt art = wahl_->art();
        const TStufe stufe = wahl_->stufe();
        const TQuelle quelle = wahl_->quelle();
        if (quelle == TQuelle::EigenerText) {
            zeigeAufgabe(aufgabeAusText(art, stufe, eingabe_()));
            return;
        }
        // A fresh 64-bit random number goes into the head, and the task is then made from the head
        // alone.
        const TAufgabenKopf kopf = neuerKopf(art, stufe, wahl_->gleichstand(), quelle,
                                             QRandomGenerator::global()->generate64());
        zeigeAufgabe(erzeugeAufgabe(kopf));
    });
}

void FormUeben::codeEingegeben() {
    const bool geladen = mitFehlerbericht(*desktop_, this, [this] {
        const std::string code = wahl_->code().toStdString();
        // The code is read here just to learn its source: a task from the user's own text also
        // needs the current input lines, the others are rebuilt from the code alone.
        if (ausCode(code).quelle == TQuelle::EigenerText)
            zeigeAufgabe(aufgabeAusCode(code, eingabe_()));
        else
            zeigeAufgabe(aufgabeAusCode(code));
    });
    // A refused code changes nothing: the field shows the task's own code.
    if (!geladen && uebung_)
        wahl_->setzeCode(uebung_->aufgabe().code);
}

void FormUeben::zeigeAufgabe(TAufgabe aufgabe) {
    uebung_ = std::make_unique<TUebung>(std::move(aufgabe));
    // The parameter has been moved from, so the task is read through uebung_ from here on.
    const TAufgabe& a = uebung_->aufgabe();
    // A place clicked in the previous task must not pair up with the first click in this one.
    ersterPlatz_.reset();

    wahl_->zeige(a);

    ansicht_->zeige(a, uebung_->bau());
    SeitenAntwort->setCurrentWidget(seite());
    // Only the page on show takes room; the picture gets the rest.
    for (int i = 0; i < SeitenAntwort->count(); ++i) {
        // The stack takes its size hint from its largest page, and a page with the Ignored policy
        // counts as zero there. Without this, a hidden list or table would hold space that a
        // one-line answer field does not need.
        const bool sichtbar = i == SeitenAntwort->currentIndex();
        SeitenAntwort->widget(i)->setSizePolicy(
            sichtbar ? QSizePolicy::Preferred : QSizePolicy::Ignored,
            sichtbar ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    }
    SeitenAntwort->adjustSize();
    seite()->zeige(a);
    LabelRueckmeldung->clear();
    TextLoesung->clear();
    TextLoesung->hide();
    aktualisiereBilanz();
}

// Finds the page by the answer form of the current task's kind. It needs a task in uebung_, and
// at() throws for a form that got no page.
TAntwortSeite* FormUeben::seite() const {
    return seiten_.at(artVon(uebung_->aufgabe().kopf.art).form());
}

// ------------------------------------------------------------- checking

const TBilanz& FormUeben::bilanz() const {
    return bilanzLeiste_->bilanz();
}

void FormUeben::setEinstellungen(TEinstellungen* einstellungen) {
    // Kept for the worksheet dialog, which is made later and is handed the settings then.
    einstellungen_ = einstellungen;
    bilanzLeiste_->setEinstellungen(einstellungen);
    wahl_->setEinstellungen(einstellungen);
    // Comes after the choices have been given the settings, so that the new task is made from the
    // choices as they stand now.
    neueAufgabe();
}

// The exercise is handed the tally itself and may count the attempt, so the tally line is
// refreshed afterwards.
void FormUeben::pruefen() {
    zeigeBefund(uebung_->pruefe(seite()->antwort(), bilanzLeiste_->bilanz()));
    aktualisiereBilanz();
}

// Clears the marks of the previous verdict first. The answer page is offered each mark, and the
// picture gets those the page turns down.
void FormUeben::zeigeBefund(const TBefund& befund) {
    entferneMarken();
    LabelRueckmeldung->setText(qs(text(befund)));
    for (const TMarke& m : befund.marken)
        if (!seite()->markiere(m))
            ansicht_->markiere(m);
}

void FormUeben::entferneMarken() {
    ansicht_->entferneMarken();
    seite()->entferneMarken();
}

void FormUeben::zeigeLoesung() {
    uebung_->loesungGezeigt(bilanzLeiste_->bilanz());
    aktualisiereBilanz();
    const TAufgabe& a = uebung_->aufgabe();
    TextLoesung->setHtml(loesungsHtml(loesungsAbschnitt(a, musterAntwort(a))));
    TextLoesung->show();
    // The HTML only says that the tree is in the picture, so for this form it has to be drawn
    // there as well.
    if (artVon(a.kopf.art).form() == TAntwortForm::Verbinden)
        ansicht_->zeigeLoesungsBaum(uebung_->bau());
}

void FormUeben::aktualisiereBilanz() {
    bilanzLeiste_->aktualisiere(uebung_->aufgabe().kopf.art);
}

// ------------------------------------------------------------- Baum bauen

void FormUeben::verbindenEingegeben(const QString& eingabe) {
    const TBefund befund = uebung_->nimmVerbindung(eingabe.toStdString(), bilanzLeiste_->bilanz());
    const auto& f = std::get<TBefundVerbinden>(befund.fakten);
    // Unreadable input stays in the field to be corrected; any other result empties it.
    if (f.pruefung != TBefundVerbinden::Pruefung::Unlesbar)
        seiteVerbinden_->leereEingabe();
    ersterPlatz_.reset();
    // The picture is redrawn before the verdict is shown, so that the marks go onto the new
    // drawing.
    nachVerbindung();
    zeigeBefund(befund);
}

// Two clicks make a merge: the first waits in ersterPlatz_, the second completes it. Clicking 2
// and then 5 ends in verbinde(2, 5), while clicking 2 twice drops the choice. Clicks do nothing
// when the task has no work list or its tree is finished.
void FormUeben::platzGeklickt(int platz) {
    const TBaumBau* bau = uebung_->bau();
    if (!bau || bau->fertig())
        return;
    if (!ersterPlatz_) {
        ersterPlatz_ = platz;
        ansicht_->zeichneBild(bau, ersterPlatz_);
        LabelRueckmeldung->setText(
            tr("Knoten %1 gewählt: jetzt den zweiten anklicken.").arg(platz));
        return;
    }
    const int erster = *ersterPlatz_;
    ersterPlatz_.reset();
    if (erster == platz) {
        ansicht_->zeichneBild(bau);
        LabelRueckmeldung->setText(tr("Auswahl aufgehoben."));
        return;
    }
    verbinde(erster, platz);
}

void FormUeben::verbinde(int platzA, int platzB) {
    const TBefund befund = uebung_->nimmVerbindung(platzA, platzB, bilanzLeiste_->bilanz());
    nachVerbindung();
    zeigeBefund(befund);
}

// Brings picture, undo button and tally in line with the work list after a merge attempt, accepted
// or not. It needs a task with a work list, because bau() is dereferenced.
void FormUeben::nachVerbindung() {
    ansicht_->zeichneBild(uebung_->bau());
    seiteVerbinden_->setzeRueckgaengig(uebung_->bau()->schritte() > 0);
    aktualisiereBilanz();
}

void FormUeben::rueckgaengig() {
    if (!uebung_->nimmZurueck())
        return;
    // A first click is dropped, since the place it refers to may hold another subtree once the
    // merge is undone.
    ersterPlatz_.reset();
    ansicht_->zeichneBild(uebung_->bau());
    LabelRueckmeldung->setText(tr("Die letzte Verbindung ist zurückgenommen."));
    seiteVerbinden_->setzeRueckgaengig(uebung_->bau()->schritte() > 0);
}

void FormUeben::oeffneArbeitsblatt() {
    // Level and tie mode are copied in only when the dialog is first made; later openings keep
    // what was set there. Its choices are read back first so that only these two fields change.
    if (!arbeitsblatt_) {
        arbeitsblatt_ = new FormArbeitsblatt(desktop_, this);
        arbeitsblatt_->setzeEingabe(eingabe_);
        arbeitsblatt_->merkeIn(einstellungen_);
        TBlattWahl wahl = arbeitsblatt_->wahl();
        wahl.stufe = wahl_->stufe();
        wahl.gleichstand = wahl_->gleichstand();
        arbeitsblatt_->setzeWahl(wahl);
    }
    zeigeVorn(arbeitsblatt_);
}
