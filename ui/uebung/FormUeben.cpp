// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/uebung/FormUeben.h"

#include "practice/Eingabe.h"
#include "practice/Loesung.h"
#include "teaching/Texte.h"
#include "teaching/Zeichen.h"
#include "ui/Bauteile.h"
#include "ui/Fehlerbericht.h"
#include "ui/arbeitsblatt/FormArbeitsblatt.h"
#include "ui/gemeinsam/Farben.h"
#include "ui/uebung/Ausarbeitung.h"

#include <QComboBox>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

template <class E> void fuelleAuswahl(QComboBox* auswahl, int anzahl) {
    for (int i = 0; i < anzahl; ++i)
        auswahl->addItem(qs(name(static_cast<E>(i))));
}

template <class E> E gewaehlt(const QComboBox* auswahl) {
    return static_cast<E>(auswahl->currentIndex());
}

// Nothing typed or chosen yet: such a check is no attempt and does not count.
bool keineAntwort(const TBefund& befund) {
    if (const auto* f = std::get_if<TBefundCodieren>(&befund.fakten))
        return f->pruefung == TBefundCodieren::Pruefung::Leer;
    if (const auto* f = std::get_if<TBefundDecodieren>(&befund.fakten))
        return f->pruefung == TBefundDecodieren::Pruefung::Leer;
    if (const auto* f = std::get_if<TBefundPraefix>(&befund.fakten))
        return f->pruefung == TBefundPraefix::Pruefung::KeineAntwort;
    if (const auto* f = std::get_if<TBefundFehlersuche>(&befund.fakten))
        return f->pruefung == TBefundFehlersuche::Pruefung::KeineAuswahl;
    return false;
}

void setzeAuswahl(QComboBox* auswahl, int index) {
    const QSignalBlocker sperre(auswahl);
    auswahl->setCurrentIndex(index);
}

} // namespace

FormUeben::FormUeben(TDesktop* desktop, std::function<std::vector<std::string>()> eingabe,
                     QWidget* parent)
    : QWidget(parent, Qt::Window), desktop_(desktop), eingabe_(std::move(eingabe)) {
    setObjectName(QStringLiteral("FormUeben"));
    setWindowTitle(tr("Üben"));
    erzeugeSteuerelemente();
    setzeTabReihenfolge();
    resize(1000, 760);
    neueAufgabe();
}

FormUeben::~FormUeben() = default;

void FormUeben::erzeugeSteuerelemente() {
    const auto etikett = [this](const QString& text, QWidget* partner) {
        auto* label = new QLabel(text, this);
        label->setBuddy(partner);
        return label;
    };
    const auto auswahl = [this](const char* name) {
        auto* box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(name));
        return box;
    };
    AuswahlAufgabe = auswahl("AuswahlAufgabe");
    fuelleAuswahl<TAufgabenArt>(AuswahlAufgabe, kAufgabenArten);
    AuswahlStufe = auswahl("AuswahlStufe");
    fuelleAuswahl<TStufe>(AuswahlStufe, 3);
    AuswahlGleichstand = auswahl("AuswahlGleichstand");
    fuelleAuswahl<TGleichstand>(AuswahlGleichstand, 2);
    AuswahlQuelle = auswahl("AuswahlQuelle");
    fuelleAuswahl<TQuelle>(AuswahlQuelle, 3);
    BtnNeueAufgabe = neuerKnopf(this, "BtnNeueAufgabe", tr("Neue Aufgabe"),
                                tr("Eine neue Aufgabe dieser Art und Stufe ziehen (Alt+N)"));
    BtnNeueAufgabe->setShortcut(QKeySequence(tr("Alt+N")));

    EditAufgabencode = new QLineEdit(this);
    EditAufgabencode->setObjectName(QStringLiteral("EditAufgabencode"));
    EditAufgabencode->setToolTip(
        tr("Der Code aus sechs Zeichen bringt genau diese Aufgabe zurück: eintippen und Enter"));
    EditAufgabencode->setMaxLength(20);
    LabelCodeHinweis = new QLabel(this);
    LabelCodeHinweis->setObjectName(QStringLiteral("LabelCodeHinweis"));
    LabelCodeHinweis->setTextFormat(Qt::PlainText);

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

    LabelAufgabe = new QLabel(this);
    LabelAufgabe->setObjectName(QStringLiteral("LabelAufgabe"));
    LabelAufgabe->setWordWrap(true);
    LabelAufgabe->setTextFormat(Qt::PlainText);
    QFont fett = LabelAufgabe->font();
    fett.setBold(true);
    LabelAufgabe->setFont(fett);

    TabelleAufgabe = new QTableWidget(this);
    TabelleAufgabe->setObjectName(QStringLiteral("TabelleAufgabe"));
    TabelleAufgabe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TabelleAufgabe->setTabKeyNavigation(false);
    TabelleAufgabe->verticalHeader()->hide();
    TabelleAufgabe->setSelectionBehavior(QAbstractItemView::SelectRows);

    LabelGegeben = new QLabel(this);
    LabelGegeben->setObjectName(QStringLiteral("LabelGegeben"));
    // Rich text for the marks; every piece of the task is escaped.
    LabelGegeben->setTextFormat(Qt::RichText);
    LabelGegeben->setWordWrap(true);
    LabelGegeben->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setPointSizeF(font().pointSizeF() + 3);
    LabelGegeben->setFont(mono);

    szene_ = weisseSzene(this);
    AnsichtBild = new TUebenAnsicht(szene_, this);
    AnsichtBild->setObjectName(QStringLiteral("AnsichtBild"));
    AnsichtBild->setRenderHint(QPainter::Antialiasing);
    AnsichtBild->setFocusPolicy(Qt::NoFocus);
    AnsichtBild->platzGeklickt = [this](int platz) { platzGeklickt(platz); };

    auto* mitte = new QHBoxLayout;
    mitte->addWidget(TabelleAufgabe, 0);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(LabelGegeben);
    rechts->addWidget(AnsichtBild, 1);
    // Without a picture the given text stays at the top.
    rechts->addStretch(0);
    mitte->addLayout(rechts, 1);

    QWidget* antworten = erzeugeAntwortSeiten();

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
    LabelRueckmeldung->setFont(fett);
    TextLoesung = new QPlainTextEdit(this);
    TextLoesung->setObjectName(QStringLiteral("TextLoesung"));
    TextLoesung->setReadOnly(true);
    TextLoesung->setTabChangesFocus(true);
    TextLoesung->hide();

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(BtnPruefen);
    knoepfe->addWidget(BtnLoesung);
    knoepfe->addWidget(BtnArbeitsblatt);
    knoepfe->addStretch();
    knoepfe->addWidget(LabelBilanz);

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(kopf);
    spalte->addWidget(LabelAufgabe);
    spalte->addLayout(mitte, 3);
    spalte->addWidget(antworten);
    spalte->addLayout(knoepfe);
    spalte->addWidget(LabelRueckmeldung);
    spalte->addWidget(TextLoesung, 2);

    connect(BtnNeueAufgabe, &QPushButton::clicked, this, &FormUeben::neueAufgabe);
    // Enter in these two fields acts there and goes no further. The key
    // reaches the window within the same event, so a mark left by a signal
    // that came without a key is gone by the next event.
    const auto enterErledigt = [this] {
        enterErledigt_ = true;
        QTimer::singleShot(0, this, [this] { enterErledigt_ = false; });
    };
    connect(EditAufgabencode, &QLineEdit::returnPressed, this, [this, enterErledigt] {
        enterErledigt();
        codeEingegeben();
    });
    connect(EditVerbinden, &QLineEdit::returnPressed, this, [this, enterErledigt] {
        enterErledigt();
        verbindenEingegeben();
    });
    connect(BtnPruefen, &QPushButton::clicked, this, &FormUeben::pruefen);
    connect(BtnLoesung, &QPushButton::clicked, this, &FormUeben::zeigeLoesung);
    connect(BtnArbeitsblatt, &QPushButton::clicked, this, &FormUeben::oeffneArbeitsblatt);
    connect(BtnVerbinden, &QPushButton::clicked, this, &FormUeben::verbindenEingegeben);
    connect(BtnRueckgaengig, &QPushButton::clicked, this, &FormUeben::rueckgaengig);
}

void FormUeben::setzeTabReihenfolge() {
    std::vector<QWidget*> reihe{AuswahlAufgabe, AuswahlStufe,     AuswahlGleichstand, AuswahlQuelle,
                                BtnNeueAufgabe, EditAufgabencode, TabelleAufgabe,     EditVerbinden,
                                BtnVerbinden,   BtnRueckgaengig,  TabelleAntwort,     EditBits,
                                EditText};
    reihe.insert(reihe.end(), EditKennzahl.begin(), EditKennzahl.end());
    reihe.insert(reihe.end(), {RadioPraefixfrei, RadioNichtPraefixfrei, EditZeuge, ListeElemente,
                               EditGruppen, EditFuellziffer, EditPositionen, BtnPruefen, BtnLoesung,
                               BtnArbeitsblatt, TextLoesung});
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
        // A line edit passes Enter on after it has acted on it.
        if (!std::exchange(enterErledigt_, false))
            pruefen();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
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
    mitFehlerbericht(*desktop_, this, [this] {
        const std::string code = EditAufgabencode->text().toStdString();
        if (ausCode(code).quelle == TQuelle::EigenerText)
            zeigeAufgabe(aufgabeAusCode(code, eingabe_()));
        else
            zeigeAufgabe(aufgabeAusCode(code));
    });
}

void FormUeben::zeigeAufgabe(TAufgabe aufgabe) {
    aufgabe_ = std::move(aufgabe);
    const TAufgabenKopf& k = aufgabe_.kopf;
    bau_ = k.art == TAufgabenArt::BaumBauen ? std::make_unique<TBaumBau>(aufgabe_.haeufigkeit)
                                            : nullptr;
    ersterPlatz_.reset();
    gezaehlt_ = false;

    EditAufgabencode->setText(qs(aufgabe_.code));
    LabelCodeHinweis->setText(
        k.quelle == TQuelle::EigenerText
            ? tr("Aufgabe aus Ihrem Text: der Code allein bringt sie nicht zurück, nur mit "
                 "demselben Text im Eingabefeld des Hauptfensters.")
            : QString());
    setzeAuswahl(AuswahlAufgabe, static_cast<int>(k.art));
    setzeAuswahl(AuswahlStufe, static_cast<int>(k.stufe));
    setzeAuswahl(AuswahlGleichstand, static_cast<int>(k.gleichstand));
    setzeAuswahl(AuswahlQuelle, static_cast<int>(k.quelle));
    LabelAufgabe->setText(qs(aufgabenstellung(k.art, aufgabe_.huffmanVerlangt, aufgabe_.stellen)));

    fuelleTabelleAufgabe();
    // What the task gives beside its counts, one piece per character or bit.
    const auto zeichenweise = [](const std::string& text) {
        std::vector<QString> teile;
        for (const char c : text)
            teile.push_back(qs(zeichen::sichtbar(static_cast<unsigned char>(c))));
        return teile;
    };
    const auto bitweise = [](const std::string& bits) {
        std::vector<QString> teile;
        for (const char b : bits)
            teile.push_back(QString(QLatin1Char(b)));
        return teile;
    };
    switch (k.art) {
    case TAufgabenArt::Codieren:
        gegebenTitel_ = tr("Text:");
        gegebenTeile_ = zeichenweise(aufgabe_.text);
        break;
    case TAufgabenArt::Decodieren:
        gegebenTitel_ = tr("Bitfolge:");
        gegebenTeile_ = bitweise(aufgabe_.bits);
        break;
    case TAufgabenArt::Packen:
        gegebenTitel_ = tr("Bits der Zeile:");
        gegebenTeile_ = bitweise(aufgabe_.bits);
        break;
    default:
        gegebenTitel_ = aufgabe_.wort.empty() ? QString() : tr("Gezählt aus:");
        gegebenTeile_ = zeichenweise(aufgabe_.wort);
    }
    zeigeGegeben();
    LabelGegeben->setVisible(!gegebenTeile_.empty());
    fuelleAntwort();
    zeichneBild();
    LabelRueckmeldung->clear();
    TextLoesung->clear();
    TextLoesung->hide();
    aktualisiereBilanz();
}

void FormUeben::fuelleTabelleAufgabe() {
    const TAufgabe& a = aufgabe_;
    // The kinds that give a code show its words beside the counts.
    std::vector<std::pair<unsigned char, std::string>> woerter;
    if (a.kopf.art == TAufgabenArt::Codieren) {
        for (const unsigned char c : a.zeichen)
            woerter.emplace_back(c, a.codes[c]);
    } else if (a.kopf.art == TAufgabenArt::Praefixfrei) {
        for (const TCodewort& w : a.praefixCode)
            woerter.emplace_back(w.zeichen, w.bits);
    } else {
        for (const unsigned char c : a.zeichen)
            woerter.emplace_back(c, std::string());
    }
    const bool mitCode =
        a.kopf.art == TAufgabenArt::Codieren || a.kopf.art == TAufgabenArt::Praefixfrei;
    QStringList spalten{tr("Zeichen"), tr("Häufigkeit")};
    if (mitCode)
        spalten << tr("Codewort");
    TabelleAufgabe->clear();
    TabelleAufgabe->setColumnCount(static_cast<int>(spalten.size()));
    TabelleAufgabe->setHorizontalHeaderLabels(spalten);
    TabelleAufgabe->setRowCount(static_cast<int>(woerter.size()));
    QFont zeichenSchrift = TabelleAufgabe->font();
    zeichenSchrift.setPointSizeF(zeichenSchrift.pointSizeF() + 2);
    // FreeSans has the control pictures that DejaVu Sans lacks.
    zeichenSchrift.setFamilies(
        {zeichenSchrift.family(), QStringLiteral("FreeSans"), QStringLiteral("FreeSerif")});
    QFont codeSchrift(QStringLiteral("DejaVu Sans Mono"));
    codeSchrift.setPointSizeF(TabelleAufgabe->font().pointSizeF());
    for (std::size_t i = 0; i < woerter.size(); ++i) {
        const auto [c, wort] = woerter[i];
        const int zeile = static_cast<int>(i);
        auto* zeichenZelle = new QTableWidgetItem(qs(zeichen::sichtbar(c)));
        QFont schrift = zeichenSchrift;
        schrift.setBold(c >= 32 && c != 127);
        zeichenZelle->setFont(schrift);
        zeichenZelle->setTextAlignment(Qt::AlignCenter);
        zeichenZelle->setData(Qt::UserRole, int{c});
        zeichenZelle->setToolTip(qs(zeichen::byteName(c)));
        TabelleAufgabe->setItem(zeile, 0, zeichenZelle);
        auto* zahl = new QTableWidgetItem(QString::number(a.haeufigkeit[c]));
        zahl->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        TabelleAufgabe->setItem(zeile, 1, zahl);
        if (mitCode) {
            auto* code = new QTableWidgetItem(qs(wort));
            code->setFont(codeSchrift);
            TabelleAufgabe->setItem(zeile, 2, code);
        }
    }
    TabelleAufgabe->resizeColumnsToContents();
    int breite = TabelleAufgabe->frameWidth() * 2 + 24;
    for (int s = 0; s < TabelleAufgabe->columnCount(); ++s)
        breite += TabelleAufgabe->columnWidth(s);
    TabelleAufgabe->setFixedWidth(breite);
}

void FormUeben::zeichneBild() {
    const TAufgabe& a = aufgabe_;
    entferneMarken();
    bool bild = true;
    switch (a.kopf.art) {
    case TAufgabenArt::BaumBauen:
        if (!bau_->fertig()) {
            bild_.zeichneListe(szene_, *bau_);
            if (ersterPlatz_)
                bild_.markierePlatz(*ersterPlatz_, farben::kHervor);
            break;
        } else {
            // The verdict lives here: its facts are read below.
            const TBefund stand = bau_->stand(a.baum);
            const auto& f = std::get<TBefundVerbinden>(stand.fakten);
            std::vector<TCodebaum> baeume{bau_->baum()};
            std::vector<QString> titel{tr("Ihr Baum: %1 Bit").arg(f.bits)};
            if (!f.wieProgramm) {
                baeume.push_back(a.baum);
                titel.push_back(tr("Baum des Programms: %1 Bit").arg(f.bitsProgramm));
            }
            bild_.zeichneBaeume(szene_, baeume, titel);
        }
        break;
    case TAufgabenArt::CodewoerterAblesen:
    case TAufgabenArt::Decodieren:
        bild_.zeichneBaeume(szene_, {a.baum}, {});
        break;
    case TAufgabenArt::FehlerFinden:
        bild_.zeichneBaeume(szene_, {a.ausarbeitung.baum}, {tr("Baum der Lösung")});
        break;
    default:
        bild_.leeren(szene_);
        bild = false;
    }
    AnsichtBild->setVisible(bild);
    if (bild)
        AnsichtBild->einpassen(szene_->sceneRect());
}

QPointF FormUeben::wurzelPosition(int platz) const {
    return bild_.bilder.at(static_cast<std::size_t>(platz - 1)).formen.front()->pos();
}

// ------------------------------------------------------------- checking

void FormUeben::pruefen() {
    // An unfinished tree is not an answer yet: it does not count.
    if (aufgabe_.kopf.art == TAufgabenArt::BaumBauen)
        zeigeBefund(bau_->stand(aufgabe_.baum), bau_->fertig());
    else {
        const TBefund befund = bewerte(aufgabe_, antwort());
        zeigeBefund(befund, !keineAntwort(befund));
    }
}

void FormUeben::zeigeBefund(const TBefund& befund, bool zaehlen) {
    entferneMarken();
    LabelRueckmeldung->setText(qs(text(befund)));
    markiere(befund);
    // A task counts once, with its first check.
    if (zaehlen && !gezaehlt_) {
        bilanz_.zaehle(aufgabe_.kopf.art, befund.richtig());
        gezaehlt_ = true;
        aktualisiereBilanz();
    }
}

void FormUeben::zeigeLoesung() {
    // A solution looked at before the first check counts as not solved.
    if (!gezaehlt_) {
        bilanz_.zaehle(aufgabe_.kopf.art, false);
        gezaehlt_ = true;
        aktualisiereBilanz();
    }
    TextLoesung->setPlainText(loesungsText(aufgabe_, loesung(aufgabe_)));
    TextLoesung->show();
}

void FormUeben::aktualisiereBilanz() {
    LabelBilanz->setText(qs(bilanz_.text(aufgabe_.kopf.art)));
}

// ------------------------------------------------------------- Baum bauen

void FormUeben::verbindenEingegeben() {
    if (!bau_)
        return;
    const std::string eingabe = EditVerbinden->text().toStdString();
    if (const auto plaetze = leseVerbindung(eingabe)) {
        verbinde(plaetze->first, plaetze->second);
        EditVerbinden->clear();
        return;
    }
    TBefundVerbinden f;
    f.pruefung = TBefundVerbinden::Pruefung::Unlesbar;
    f.eingabe = eingabe;
    zeigeBefund(TBefund{f, {}}, false);
}

void FormUeben::platzGeklickt(int platz) {
    if (!bau_ || bau_->fertig())
        return;
    if (!ersterPlatz_) {
        ersterPlatz_ = platz;
        zeichneBild();
        LabelRueckmeldung->setText(
            tr("Knoten %1 gewählt: jetzt den zweiten anklicken.").arg(platz));
        return;
    }
    const int erster = *ersterPlatz_;
    ersterPlatz_.reset();
    if (erster == platz) {
        zeichneBild();
        LabelRueckmeldung->setText(tr("Auswahl aufgehoben."));
        return;
    }
    verbinde(erster, platz);
}

void FormUeben::verbinde(int platzA, int platzB) {
    const TBefund befund = bau_->verbinde(platzA, platzB);
    ersterPlatz_.reset();
    zeichneBild();
    // The last merge finishes the tree, and says so as "Prüfen" would.
    if (befund.richtig() && bau_->fertig())
        zeigeBefund(bau_->stand(aufgabe_.baum), true);
    else
        zeigeBefund(befund, false);
    BtnRueckgaengig->setEnabled(bau_->schritte() > 0);
}

void FormUeben::rueckgaengig() {
    if (!bau_ || !bau_->rueckgaengig())
        return;
    ersterPlatz_.reset();
    zeichneBild();
    LabelRueckmeldung->setText(tr("Die letzte Verbindung ist zurückgenommen."));
    BtnRueckgaengig->setEnabled(bau_->schritte() > 0);
}

void FormUeben::oeffneArbeitsblatt() {
    if (!arbeitsblatt_) {
        arbeitsblatt_ = new FormArbeitsblatt(desktop_, this);
        TBlattWahl wahl = arbeitsblatt_->wahl();
        wahl.stufe = gewaehlt<TStufe>(AuswahlStufe);
        wahl.gleichstand = gewaehlt<TGleichstand>(AuswahlGleichstand);
        arbeitsblatt_->setzeWahl(wahl);
    }
    arbeitsblatt_->show();
    arbeitsblatt_->raise();
    arbeitsblatt_->activateWindow();
}
