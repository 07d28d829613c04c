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
#include "ui/uebung/Loesungsansicht.h"
#include "ui/uebung/SeiteVerbinden.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <utility>

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

template <class E> E gewaehlt(const QComboBox* auswahl) {
    return static_cast<E>(auswahl->currentIndex());
}

void setzeAuswahl(QComboBox* auswahl, int index) {
    const QSignalBlocker sperre(auswahl);
    auswahl->setCurrentIndex(index);
}

bool istEnter(QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int taste = static_cast<QKeyEvent*>(event)->key();
    return taste == Qt::Key_Return || taste == Qt::Key_Enter;
}

constexpr TAntwortForm kFormen[] = {
    TAntwortForm::Verbinden, TAntwortForm::Codewoerter, TAntwortForm::Bits,
    TAntwortForm::Text,      TAntwortForm::Kennzahlen,  TAntwortForm::Praefix,
    TAntwortForm::Auswahl,   TAntwortForm::Packen,
};

} // namespace

FormUeben::FormUeben(TDesktop* desktop, std::function<std::vector<std::string>()> eingabe,
                     QWidget* parent)
    : QWidget(parent, Qt::Window), desktop_(desktop), eingabe_(std::move(eingabe)) {
    setObjectName(QStringLiteral("FormUeben"));
    setWindowTitle(tr("Üben"));
    erzeugeKopf();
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

void FormUeben::erzeugeKopf() {
    const auto auswahl = [this](const char* name) {
        auto* box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(name));
        return box;
    };
    AuswahlAufgabe = auswahl("AuswahlAufgabe");
    for (const TArt* art : alleArten())
        AuswahlAufgabe->addItem(qs(name(art->art())));
    AuswahlStufe = auswahl("AuswahlStufe");
    for (const TStufe s : {TStufe::Leicht, TStufe::Mittel, TStufe::Schwer})
        AuswahlStufe->addItem(qs(name(s)));
    AuswahlGleichstand = auswahl("AuswahlGleichstand");
    for (const TGleichstand g : {TGleichstand::Eindeutig, TGleichstand::MitGleichstaenden})
        AuswahlGleichstand->addItem(qs(name(g)));
    AuswahlGleichstand->setToolTip(
        tr("„Baumform eindeutig“: Gleiche Häufigkeiten können vorkommen, aber jeder Huffman-Baum "
           "hat dieselbe Form. „mit Gleichständen“: Bei einer Verbindung sind mehrere Wahlen "
           "möglich, die verschiedene Bäume ergeben."));
    AuswahlQuelle = auswahl("AuswahlQuelle");
    for (const TQuelle q : {TQuelle::Zufall, TQuelle::Wortliste, TQuelle::EigenerText})
        AuswahlQuelle->addItem(qs(name(q)));
    BtnNeueAufgabe = neuerKnopf(this, "BtnNeueAufgabe", tr("Neue Aufgabe"),
                                tr("Eine neue Aufgabe dieser Art und Stufe ziehen (Alt+N)"));
    BtnNeueAufgabe->setShortcut(QKeySequence(tr("Alt+N")));

    EditAufgabencode = new QLineEdit(this);
    EditAufgabencode->setObjectName(QStringLiteral("EditAufgabencode"));
    EditAufgabencode->setToolTip(
        tr("Der Code aus sechs Zeichen bringt genau diese Aufgabe zurück: eintippen und Enter"));
    EditAufgabencode->setMaxLength(20);
    // Enter loads the code here and goes no further: it must not reach the
    // window, where it would check the task.
    EditAufgabencode->installEventFilter(this);
    LabelCodeHinweis = new QLabel(this);
    LabelCodeHinweis->setObjectName(QStringLiteral("LabelCodeHinweis"));
    LabelCodeHinweis->setTextFormat(Qt::PlainText);
}

void FormUeben::erzeugeAntwortSeiten() {
    SeitenAntwort = new QStackedWidget(this);
    SeitenAntwort->setObjectName(QStringLiteral("SeitenAntwort"));
    for (const TAntwortForm form : kFormen) {
        TAntwortSeite* seite = neueAntwortSeite(form, SeitenAntwort);
        SeitenAntwort->addWidget(seite);
        seiten_[form] = seite;
    }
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
    LabelBilanz = new QLabel(this);
    LabelBilanz->setObjectName(QStringLiteral("LabelBilanz"));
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
    TextLoesung->setTabChangesFocus(true);
    TextLoesung->setAccessibleName(tr("Lösung"));
    TextLoesung->hide();
}

void FormUeben::ordneAn() {
    const auto etikett = [this](const QString& text, QWidget* partner) {
        auto* label = new QLabel(text, this);
        label->setBuddy(partner);
        return label;
    };
    auto* kopf = new QGridLayout;
    kopf->addWidget(etikett(tr("&Aufgabe:"), AuswahlAufgabe), 0, 0);
    kopf->addWidget(AuswahlAufgabe, 0, 1);
    kopf->addWidget(etikett(tr("&Stufe:"), AuswahlStufe), 0, 2);
    kopf->addWidget(AuswahlStufe, 0, 3);
    kopf->addWidget(etikett(tr("&Gleichstand:"), AuswahlGleichstand), 0, 4);
    kopf->addWidget(AuswahlGleichstand, 0, 5);
    kopf->addWidget(etikett(tr("&Quelle:"), AuswahlQuelle), 0, 6);
    kopf->addWidget(AuswahlQuelle, 0, 7);
    kopf->addWidget(BtnNeueAufgabe, 0, 8);
    kopf->addWidget(etikett(tr("&Code:"), EditAufgabencode), 1, 0);
    kopf->addWidget(EditAufgabencode, 1, 1);
    kopf->addWidget(LabelCodeHinweis, 1, 2, 1, 7);
    kopf->setColumnStretch(9, 1);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(BtnPruefen);
    knoepfe->addWidget(BtnLoesung);
    knoepfe->addWidget(BtnArbeitsblatt);
    knoepfe->addStretch();
    knoepfe->addWidget(LabelBilanz);

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(kopf);
    spalte->addWidget(ansicht_, 3);
    spalte->addWidget(SeitenAntwort);
    spalte->addLayout(knoepfe);
    spalte->addWidget(LabelRueckmeldung);
    spalte->addWidget(TextLoesung, 2);
}

void FormUeben::verbindeSignale() {
    connect(BtnNeueAufgabe, &QPushButton::clicked, this, &FormUeben::neueAufgabe);
    connect(AuswahlQuelle, &QComboBox::currentIndexChanged, this, &FormUeben::quelleGewaehlt);
    connect(BtnPruefen, &QPushButton::clicked, this, &FormUeben::pruefen);
    connect(BtnLoesung, &QPushButton::clicked, this, &FormUeben::zeigeLoesung);
    connect(BtnArbeitsblatt, &QPushButton::clicked, this, &FormUeben::oeffneArbeitsblatt);
    connect(seiteVerbinden_, &TAntwortseiteVerbinden::verbinden, this,
            &FormUeben::verbindenEingegeben);
    connect(seiteVerbinden_, &TAntwortseiteVerbinden::rueckgaengig, this, &FormUeben::rueckgaengig);
    connect(ansicht_, &TAufgabenAnsicht::platzGeklickt, this, &FormUeben::platzGeklickt);
}

void FormUeben::setzeTabReihenfolge() {
    std::vector<QWidget*> reihe{AuswahlAufgabe, AuswahlStufe,   AuswahlGleichstand,
                                AuswahlQuelle,  BtnNeueAufgabe, EditAufgabencode};
    for (QWidget* w : ansicht_->tabFolge())
        reihe.push_back(w);
    for (const TAntwortForm form : kFormen)
        for (QWidget* w : seiten_.at(form)->tabFolge())
            reihe.push_back(w);
    reihe.insert(reihe.end(), {BtnPruefen, BtnLoesung, BtnArbeitsblatt, TextLoesung});
    for (std::size_t i = 1; i < reihe.size(); ++i)
        setTabOrder(reihe[i - 1], reihe[i]);
}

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

bool FormUeben::eventFilter(QObject* objekt, QEvent* event) {
    if (objekt == EditAufgabencode && istEnter(event)) {
        codeEingegeben();
        return true;
    }
    return QWidget::eventFilter(objekt, event);
}

QPointF FormUeben::wurzelPosition(int platz) const {
    return ansicht_->wurzelPosition(platz);
}

// ------------------------------------------------------------- the task

void FormUeben::neueAufgabe() {
    mitFehlerbericht(*desktop_, this, [this] {
        const auto art = gewaehlt<TAufgabenArt>(AuswahlAufgabe);
        const auto stufe = gewaehlt<TStufe>(AuswahlStufe);
        const auto quelle = gewaehlt<TQuelle>(AuswahlQuelle);
        if (quelle == TQuelle::EigenerText) {
            zeigeAufgabe(aufgabeAusText(art, stufe, eingabe_()));
            return;
        }
        const TAufgabenKopf kopf = neuerKopf(art, stufe, gewaehlt<TGleichstand>(AuswahlGleichstand),
                                             quelle, QRandomGenerator::global()->generate64());
        zeigeAufgabe(erzeugeAufgabe(kopf));
    });
}

void FormUeben::codeEingegeben() {
    const bool geladen = mitFehlerbericht(*desktop_, this, [this] {
        const std::string code = EditAufgabencode->text().toStdString();
        if (ausCode(code).quelle == TQuelle::EigenerText)
            zeigeAufgabe(aufgabeAusCode(code, eingabe_()));
        else
            zeigeAufgabe(aufgabeAusCode(code));
    });
    // A refused code changes nothing: the field shows the task's own code.
    if (!geladen && uebung_)
        EditAufgabencode->setText(qs(uebung_->aufgabe().code));
}

void FormUeben::zeigeAufgabe(TAufgabe aufgabe) {
    uebung_ = std::make_unique<TUebung>(std::move(aufgabe));
    const TAufgabe& a = uebung_->aufgabe();
    const TAufgabenKopf& k = a.kopf;
    ersterPlatz_.reset();

    EditAufgabencode->setText(qs(a.code));
    LabelCodeHinweis->setText(
        k.quelle == TQuelle::EigenerText
            ? tr("Aufgabe aus Ihrem Text: der Code allein bringt sie nicht zurück, nur mit "
                 "demselben Text im Eingabefeld des Hauptfensters.")
            : QString());
    setzeAuswahl(AuswahlAufgabe, static_cast<int>(k.art));
    setzeAuswahl(AuswahlStufe, static_cast<int>(k.stufe));
    setzeAuswahl(AuswahlGleichstand, static_cast<int>(k.gleichstand));
    setzeAuswahl(AuswahlQuelle, static_cast<int>(k.quelle));
    quelleGewaehlt();

    ansicht_->zeige(a, uebung_->bau());
    SeitenAntwort->setCurrentWidget(seite());
    // Only the page on show takes room; the picture gets the rest.
    for (int i = 0; i < SeitenAntwort->count(); ++i) {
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

TAntwortSeite* FormUeben::seite() const {
    return seiten_.at(artVon(uebung_->aufgabe().kopf.art).form());
}

void FormUeben::quelleGewaehlt() {
    // The tie mode of an own text is the text's own.
    AuswahlGleichstand->setEnabled(gewaehlt<TQuelle>(AuswahlQuelle) != TQuelle::EigenerText);
}

// ------------------------------------------------------------- checking

void FormUeben::pruefen() {
    zeigeBefund(uebung_->pruefe(seite()->antwort(), bilanz_));
    aktualisiereBilanz();
}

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
    uebung_->loesungGezeigt(bilanz_);
    aktualisiereBilanz();
    const TAufgabe& a = uebung_->aufgabe();
    TextLoesung->setHtml(loesungsHtml(loesungsAbschnitt(a, musterAntwort(a))));
    TextLoesung->show();
    if (artVon(a.kopf.art).form() == TAntwortForm::Verbinden)
        ansicht_->zeigeLoesungsBaum(uebung_->bau());
}

void FormUeben::aktualisiereBilanz() {
    LabelBilanz->setText(qs(bilanz_.text(uebung_->aufgabe().kopf.art)));
}

// ------------------------------------------------------------- Baum bauen

void FormUeben::verbindenEingegeben(const QString& eingabe) {
    const TBefund befund = uebung_->nimmVerbindung(eingabe.toStdString(), bilanz_);
    const auto& f = std::get<TBefundVerbinden>(befund.fakten);
    if (f.pruefung != TBefundVerbinden::Pruefung::Unlesbar)
        seiteVerbinden_->leereEingabe();
    ersterPlatz_.reset();
    nachVerbindung();
    zeigeBefund(befund);
}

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
    const TBefund befund = uebung_->nimmVerbindung(platzA, platzB, bilanz_);
    nachVerbindung();
    zeigeBefund(befund);
}

void FormUeben::nachVerbindung() {
    ansicht_->zeichneBild(uebung_->bau());
    seiteVerbinden_->setzeRueckgaengig(uebung_->bau()->schritte() > 0);
    aktualisiereBilanz();
}

void FormUeben::rueckgaengig() {
    if (!uebung_->nimmZurueck())
        return;
    ersterPlatz_.reset();
    ansicht_->zeichneBild(uebung_->bau());
    LabelRueckmeldung->setText(tr("Die letzte Verbindung ist zurückgenommen."));
    seiteVerbinden_->setzeRueckgaengig(uebung_->bau()->schritte() > 0);
}

void FormUeben::oeffneArbeitsblatt() {
    if (!arbeitsblatt_) {
        arbeitsblatt_ = new FormArbeitsblatt(desktop_, this);
        arbeitsblatt_->setzeEingabe(eingabe_);
        arbeitsblatt_->merkeIn(einstellungen_);
        TBlattWahl wahl = arbeitsblatt_->wahl();
        wahl.stufe = gewaehlt<TStufe>(AuswahlStufe);
        wahl.gleichstand = gewaehlt<TGleichstand>(AuswahlGleichstand);
        arbeitsblatt_->setzeWahl(wahl);
    }
    zeigeVorn(arbeitsblatt_);
}
