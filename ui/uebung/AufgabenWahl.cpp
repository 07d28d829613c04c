// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/uebung/AufgabenWahl.h"

#include "practice/Art.h"
#include "practice/TexteAufgabe.h"
#include "ui/Bauteile.h"
#include "ui/desktop/Einstellungen.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Lets the user choose the next task and reports the wish through signals, after which the choices
// can be read from the getters. The combo box indices are cast straight to and from the enums, so
// the items must stand in the order of the enumerator values, counted from 0. zeige copies a
// task's choices into the boxes and then stores them, so a choice changed by hand is not stored
// until a task is shown. setEinstellungen restores what was stored; until it is given a store,
// nothing is kept.
QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// Sets a box without its signals, so quelleGewaehlt does not run halfway through a group of
// changes. Callers that may change the source call it themselves afterwards.
void setzeAuswahl(QComboBox* auswahl, int index) {
    const QSignalBlocker sperre(auswahl);
    auswahl->setCurrentIndex(index);
}

} // namespace

TAufgabenWahl::TAufgabenWahl(QWidget* eltern) : QWidget(eltern) {
    const auto auswahl = [this](const char* name) {
        auto* box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(name));
        return box;
    };
    AuswahlAufgabe = auswahl("AuswahlAufgabe");
    // art() casts the index back to TAufgabenArt, so alleArten() must list the kinds in the order
    // of their enum values.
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

    const auto etikett = [this](const QString& text, QWidget* partner) {
        auto* label = new QLabel(text, this);
        label->setBuddy(partner);
        return label;
    };
    auto* kopf = new QGridLayout(this);
    kopf->setContentsMargins(0, 0, 0, 0);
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
    // Column 9 is one past the last one used; it takes the spare width, so the controls stay
    // together on the left.
    kopf->setColumnStretch(9, 1);

    // A signal connected to a signal: the click is passed on as neueAufgabe, without its checked
    // argument.
    connect(BtnNeueAufgabe, &QPushButton::clicked, this, &TAufgabenWahl::neueAufgabe);
    connect(AuswahlQuelle, &QComboBox::currentIndexChanged, this, &TAufgabenWahl::quelleGewaehlt);
}

TAufgabenArt TAufgabenWahl::art() const {
    return static_cast<TAufgabenArt>(AuswahlAufgabe->currentIndex());
}

TStufe TAufgabenWahl::stufe() const {
    return static_cast<TStufe>(AuswahlStufe->currentIndex());
}

TGleichstand TAufgabenWahl::gleichstand() const {
    return static_cast<TGleichstand>(AuswahlGleichstand->currentIndex());
}

TQuelle TAufgabenWahl::quelle() const {
    return static_cast<TQuelle>(AuswahlQuelle->currentIndex());
}

QString TAufgabenWahl::code() const {
    return EditAufgabencode->text();
}

void TAufgabenWahl::setzeCode(const std::string& code) {
    EditAufgabencode->setText(qs(code));
}

void TAufgabenWahl::zeige(const TAufgabe& aufgabe) {
    const TAufgabenKopf& k = aufgabe.kopf;
    setzeCode(aufgabe.code);
    // The empty string matters as well: it removes the hint left by an earlier task from an own
    // text.
    LabelCodeHinweis->setText(
        k.quelle == TQuelle::EigenerText
            ? tr("Aufgabe aus Ihrem Text: der Code allein bringt sie nicht zurück, nur mit "
                 "demselben Text im Eingabefeld des Hauptfensters.")
            : QString());
    setzeAuswahl(AuswahlAufgabe, static_cast<int>(k.art));
    setzeAuswahl(AuswahlStufe, static_cast<int>(k.stufe));
    setzeAuswahl(AuswahlGleichstand, static_cast<int>(k.gleichstand));
    setzeAuswahl(AuswahlQuelle, static_cast<int>(k.quelle));
    // The source was set with signals blocked, so the tie box has to be enabled or disabled by
    // hand.
    quelleGewaehlt();
    merke();
}

void TAufgabenWahl::quelleGewaehlt() {
    // The tie mode of an own text is the text's own.
    AuswahlGleichstand->setEnabled(quelle() != TQuelle::EigenerText);
}

// Loading and storing both walk this list, so a box and its key cannot get out of step. A further
// box to be remembered needs just an entry here.
std::vector<TAufgabenWahl::TGemerkt> TAufgabenWahl::gemerkt() const {
    return {{AuswahlAufgabe, "Ueben/Art"},
            {AuswahlStufe, "Ueben/Stufe"},
            {AuswahlGleichstand, "Ueben/Gleichstand"},
            {AuswahlQuelle, "Ueben/Quelle"}};
}

void TAufgabenWahl::setEinstellungen(TEinstellungen* einstellungen) {
    einstellungen_ = einstellungen;
    if (!einstellungen_)
        return;
    for (const auto& [auswahl, schluessel] : gemerkt()) {
        bool zahl = false;
        const int i = einstellungen_->wert(QString::fromLatin1(schluessel)).toInt(&zahl);
        // A missing, non-numeric or out-of-range value leaves the box as it is. The level box has
        // three items, so a stored 2 is taken and a stored 3 is ignored.
        if (zahl && i >= 0 && i < auswahl->count())
            setzeAuswahl(auswahl, i);
    }
    // An own text needs the main window's input, which is empty at start.
    if (quelle() == TQuelle::EigenerText)
        setzeAuswahl(AuswahlQuelle, static_cast<int>(TQuelle::Zufall));
    // Needed even if nothing was restored, since the blocked changes above did not update the tie
    // box.
    quelleGewaehlt();
}

void TAufgabenWahl::merke() {
    // zeige calls this whether or not a store was set.
    if (!einstellungen_)
        return;
    for (const auto& [auswahl, schluessel] : gemerkt())
        einstellungen_->setWert(QString::fromLatin1(schluessel), auswahl->currentIndex());
}

std::vector<QWidget*> TAufgabenWahl::tabFolge() const {
    return {AuswahlAufgabe, AuswahlStufe,   AuswahlGleichstand,
            AuswahlQuelle,  BtnNeueAufgabe, EditAufgabencode};
}

// Sees the code field's events before the field does. Returning true consumes the key press, for
// Return as well as for Enter on the keypad; other events take their normal course.
bool TAufgabenWahl::eventFilter(QObject* objekt, QEvent* event) {
    if (objekt == EditAufgabencode && event->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(event)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            emit codeEingegeben();
            return true;
        }
    }
    return QWidget::eventFilter(objekt, event);
}
