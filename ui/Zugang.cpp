// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Zugang.h"

#include "teaching/Codetabelle.h"
#include "ui/Main.h"
#include "ui/Programm.h"
#include "ui/gemeinsam/AnzeigeMemo.h"
#include "ui/gemeinsam/Baumbild.h"
#include "ui/gemeinsam/EingabeMemo.h"
#include "ui/gemeinsam/EingepassteAnsicht.h"
#include "ui/gemeinsam/StringGrid.h"
#include "ui/lehre/vergleich/Balkendiagramm.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>

#include <initializer_list>

namespace {

// The translation context of the texts below.
class Zugang {
    Q_DECLARE_TR_FUNCTIONS(Zugang)
};

void benenne(QWidget* bauteil, const QString& name, const QString& beschreibung = {}) {
    if (!bauteil)
        return;
    bauteil->setAccessibleName(name);
    if (!beschreibung.isEmpty())
        bauteil->setAccessibleDescription(beschreibung);
}

// A label names the control it stands for, as a screen reader expects; its
// "&" and its colon are not part of the name.
void benenneNachEtiketten(QWidget& fenster) {
    for (QLabel* etikett : fenster.findChildren<QLabel*>()) {
        QWidget* fuer = etikett->buddy();
        if (!fuer || !fuer->accessibleName().isEmpty())
            continue;
        QString name = etikett->text();
        name.remove(QLatin1Char('&'));
        if (name.endsWith(QLatin1Char(':')))
            name.chop(1);
        fuer->setAccessibleName(name.trimmed());
    }
}

// A grid takes the name of the label above it.
void benenneGrid(TStringGrid* grid, const QLabel* etikett) {
    benenne(
        grid, etikett->text(),
        Zugang::tr("Je Zeichen seine Häufigkeit und sein Code; die Pfeiltasten gehen von Zelle zu "
                   "Zelle, Tab zum nächsten Feld."));
}

void benenneHauptfenster(TForm1& f) {
    benenne(f.MemoEingabe, f.LabelEingabe->text(),
            Zugang::tr("Der Text, der codiert wird. Tab tippt einen Tabulator, Strg+Tab geht zum "
                       "nächsten Feld, Strg+Eingabe codiert."));
    benenne(f.MemoBinaerCode, f.LabelBinaer->text(),
            Zugang::tr("Die Bitfolge jeder Eingabezeile."));
    benenne(
        f.MemoASCIICode, f.LabelASCII->text(),
        Zugang::tr("Je Eingabezeile zwei Zeilen: die gepackten Bytes als Zeichen mit der Zahl der "
                   "Füllbits, dann die Stellen der Nullbytes."));
    benenne(f.MemoDecodierung, f.LabelDecodierung->text(),
            Zugang::tr("Der Text, den „Decodieren“ aus der ASCII-Codierung zurückgewinnt."));
    benenne(f.EditGrad, f.LabelGrad->text(),
            Zugang::tr("Der Komprimierungsgrad der letzten Codierung in Prozent."));
    benenne(f.MainMenu, Zugang::tr("Menü"));
}

void benenneHaeufigkeit(TForm2& f) {
    benenneGrid(f.StringGrid1, f.Label1);
    benenneGrid(f.StringGrid2, f.Label2);
    benenneGrid(f.StringGrid3, f.Label3);
}

void benenneInfo(TAboutBox& f) {
    benenne(f.ProgramIcon, Zugang::tr("Bild von Bitwerk"));
    benenne(f.ButtonWebseite, f.ButtonWebseite->text(),
            Zugang::tr("Öffnet die Webseite im Browser."));
    benenne(f.ButtonMail, f.ButtonMail->text(),
            Zugang::tr("Öffnet eine neue E-Mail an diese Adresse."));
}

void benenneCodebaum(FormCodebaum& f) {
    benenne(f.AnsichtBaum, Zugang::tr("Codebaum"));
    f.AnsichtBaum->setAccessibleDescription(baumAlsText(f.baum()));
    benenne(f.ButtonVergroessern, Zugang::tr("Vergrößern"));
    benenne(f.ButtonVerkleinern, Zugang::tr("Verkleinern"));
}

void benenneCodetabelle(FormCodetabelle& f) {
    benenne(f.TabelleCodes, Zugang::tr("Codetabelle"),
            Zugang::tr("Jedes Zeichen, das vorkam, mit seiner Häufigkeit und seinem Codewort."));
    benenneNachEtiketten(f);
}

void benenneVergleich(FormVergleich& f) {
    benenne(f.TabelleVerfahren, Zugang::tr("Verfahren"),
            Zugang::tr("Je Verfahren die Bits des ganzen Textes, die Bits je Zeichen, die "
                       "Effizienz und die Bits für den Code."));
    // The chart describes its bars itself.
    benenne(f.DiagrammBits, Zugang::tr("Balkendiagramm der Bits gesamt"));
    benenne(f.TabelleWoerter, Zugang::tr("Codewörter des gewählten Verfahrens"));
    benenne(f.BrowserKanonisch, Zugang::tr("Kanonischer Code"));
    benenne(f.BrowserArithmetisch, Zugang::tr("Arithmetische Codierung"));
    benenne(f.Seiten, Zugang::tr("Einzelheiten zum gewählten Verfahren"));
    benenneNachEtiketten(f);
}

// A step page: its buttons by what they do, and its picture described by
// the explanation of the step it shows, whenever that changes.
void benenneSchrittSeite(TSchrittSeite& seite) {
    benenne(seite.BtnErster, Zugang::tr("Erster Schritt"));
    benenne(seite.BtnZurueck, Zugang::tr("Schritt zurück"));
    benenne(seite.BtnVor, Zugang::tr("Schritt vor"));
    benenne(seite.BtnLetzter, Zugang::tr("Letzter Schritt"));
    benenne(seite.Tempo, Zugang::tr("Tempo"));
    for (QListWidget* liste : seite.findChildren<QListWidget*>())
        benenne(liste, Zugang::tr("Algorithmus"), Zugang::tr("Die aktuelle Zeile ist markiert."));
    QTextBrowser* erklaerung = nullptr;
    for (QTextBrowser* feld : seite.findChildren<QTextBrowser*>()) {
        if (feld->objectName().startsWith(QLatin1String("Erklaerung"))) {
            benenne(feld, Zugang::tr("Erklärung"));
            erklaerung = feld;
        }
    }
    benenne(seite.findChild<QTextBrowser*>(QStringLiteral("BildPacken")),
            Zugang::tr("Packen der Zeile"));
    benenne(seite.findChild<QTextBrowser*>(QStringLiteral("BitsDekodieren")),
            Zugang::tr("Bits des Zeilenpaars"));
    benenne(seite.findChild<QComboBox*>(QStringLiteral("AuswahlZeile")),
            Zugang::tr("Eingabezeile"));
    benenne(seite.findChild<QComboBox*>(QStringLiteral("AuswahlPaar")),
            Zugang::tr("Gepacktes Zeilenpaar"));
    for (TEingepassteAnsicht* bild : seite.findChildren<TEingepassteAnsicht*>()) {
        benenne(bild, Zugang::tr("Bild des Schritts"));
        if (!erklaerung)
            continue;
        const auto beschreibe = [bild, erklaerung] {
            bild->setAccessibleDescription(erklaerung->toPlainText());
        };
        QObject::connect(erklaerung, &QTextBrowser::textChanged, bild, beschreibe);
        beschreibe();
    }
}

void benenneSchritte(FormSchritte& f) {
    benenne(f.Seiten, f.windowTitle());
    for (TSchrittSeite* seite : f.findChildren<TSchrittSeite*>())
        benenneSchrittSeite(*seite);
}

void benenneUeben(QWidget& f) {
    benenne(f.findChild<QTableWidget*>(QStringLiteral("TabelleAufgabe")), Zugang::tr("Aufgabe"));
}

void benenneHilfe(THilfefenster& f) {
    benenne(f.ListInhalt, Zugang::tr("Inhalt"));
    benenne(f.BrowserSeite, Zugang::tr("Hilfeseite"));
}

// Escape closes a secondary window, as it does a dialog.
void schliesseMitEscape(QWidget& fenster) {
    auto* taste = new QShortcut(QKeySequence(Qt::Key_Escape), &fenster);
    taste->setObjectName(QStringLiteral("Schliessen"));
    taste->setContext(Qt::WindowShortcut);
    QObject::connect(taste, &QShortcut::activated, &fenster, &QWidget::close);
}

// Marks the first of these letters in the text as its Alt letter; a text
// that holds none of them, or has its Alt letter already, stays.
QString mitAltBuchstabe(QString text, QChar buchstabe) {
    if (text.contains(QLatin1Char('&')))
        return text;
    const auto stelle = text.indexOf(buchstabe, 0, Qt::CaseInsensitive);
    if (stelle >= 0)
        text.insert(stelle, QLatin1Char('&'));
    return text;
}

void gibAltBuchstabe(QAbstractButton* knopf, QChar buchstabe) {
    knopf->setText(mitAltBuchstabe(knopf->text(), buchstabe));
}

// The controls in the order Tab walks them; those the page lacks are left out.
void setzeTabFolge(std::initializer_list<QWidget*> folge) {
    QWidget* vorher = nullptr;
    for (QWidget* w : folge) {
        if (!w)
            continue;
        if (vorher)
            QWidget::setTabOrder(vorher, w);
        vorher = w;
    }
}

// Tab walks the tool bar from left to right, then the tree.
void richteCodebaumEin(FormCodebaum& f) {
    setzeTabFolge({f.ButtonVergroessern, f.ButtonVerkleinern, f.ButtonEinpassen,
                   f.ButtonBildSpeichern, f.AnsichtBaum});
    gibAltBuchstabe(f.ButtonEinpassen, QLatin1Char('E'));
    gibAltBuchstabe(f.ButtonBildSpeichern, QLatin1Char('S'));
}

// Tab walks a page from top to bottom: the choice of a line, what the step
// shows, then the buttons below. The pages are reached by Alt letters.
void richteSchritteEin(FormSchritte& f) {
    for (TSchrittSeite* seite : f.findChildren<TSchrittSeite*>()) {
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
}

// A key that does exactly what a click does, and only while the button can
// be clicked. The window's own shortcut, so it works from every control of
// the window, the memos included.
void gibTaste(TForm1& fenster, QPushButton* knopf, std::initializer_list<QKeySequence> tasten,
              const QString& tipp) {
    auto* kurz = new QShortcut(&fenster);
    kurz->setObjectName(knopf->objectName() + QStringLiteral("Taste"));
    kurz->setKeys(QList<QKeySequence>(tasten));
    kurz->setContext(Qt::WindowShortcut);
    QObject::connect(kurz, &QShortcut::activated, knopf, [knopf] {
        if (knopf->isEnabled() && knopf->isVisible())
            knopf->click();
    });
    knopf->setToolTip(tipp);
}

// The controls that can hold the focus, in the order Ctrl+Tab walks them:
// the memos from left to right, then the ratio.
QList<QWidget*> fokusFolge(const TForm1& f) {
    return {f.MemoEingabe, f.MemoBinaerCode, f.MemoASCIICode, f.MemoDecodierung, f.EditGrad};
}

void weiter(TForm1& f, bool vor) {
    const QList<QWidget*> folge = fokusFolge(f);
    const auto n = folge.size();
    qsizetype i = folge.indexOf(f.focusWidget());
    // Focus on no control of the list: the first step goes to either end.
    if (i < 0)
        i = vor ? n - 1 : 0;
    for (qsizetype schritt = 1; schritt <= n; ++schritt) {
        QWidget* ziel = folge[((i + (vor ? schritt : -schritt)) % n + n) % n];
        if (ziel->isVisible() && ziel->isEnabled()) {
            ziel->setFocus(vor ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

} // namespace

void richteTastaturEin(TForm1& f) {
    // No button of the window takes the focus, and Tab types a tab in the
    // input memo, so each button has a key. Ctrl+Z, X, C, V and A belong to
    // the memos; the three clear commands need Shift as well, so that no
    // slip of a finger clears a memo.
    gibTaste(f, f.BitBtnCodieren,
             {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)},
             TForm1::tr("Den Text codieren (Strg+Eingabe)"));
    gibTaste(f, f.BitBtnDecodieren,
             {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Return),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Enter)},
             TForm1::tr("Die ASCII-Codierung decodieren (Strg+Umschalt+Eingabe)"));
    gibTaste(f, f.BitBtnSpeichern, {QKeySequence(Qt::CTRL | Qt::Key_S)},
             TForm1::tr("Die Codierung in einer Codedatei speichern (Strg+S)"));
    gibTaste(f, f.BitBtnLaden, {QKeySequence(Qt::CTRL | Qt::Key_O)},
             TForm1::tr("Eine Codedatei laden (Strg+O)"));
    gibTaste(f, f.BitBtnMemoEingabeLoeschen, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)},
             TForm1::tr("Die Texteingabe löschen (Strg+Umschalt+E)"));
    gibTaste(f, f.BitBtnMemoCodeLoeschen, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K)},
             TForm1::tr("Die binäre und die ASCII-Codierung löschen (Strg+Umschalt+K)"));
    gibTaste(f, f.BitBtnMemoDecodierungLoeschen, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D)},
             TForm1::tr("Den decodierten Text löschen (Strg+Umschalt+D)"));

    // Ctrl+Tab leaves a memo, Ctrl+Shift+Tab goes back: no control of the
    // window is a tab stop, and Tab is a character of the input.
    auto* vor = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), &f);
    vor->setObjectName(QStringLiteral("FokusVor"));
    vor->setContext(Qt::WindowShortcut);
    QObject::connect(vor, &QShortcut::activated, &f, [&f] { weiter(f, true); });
    auto* zurueck = new QShortcut(&f);
    zurueck->setObjectName(QStringLiteral("FokusZurueck"));
    // X11 reports Shift+Tab as Backtab.
    zurueck->setKeys({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)});
    zurueck->setContext(Qt::WindowShortcut);
    QObject::connect(zurueck, &QShortcut::activated, &f, [&f] { weiter(f, false); });
}

QString baumAlsText(const TCodebaum& baum) {
    if (baum.leer())
        return Zugang::tr("Kein Codebaum vorhanden.");
    // A damaged tree may hold thousands of leaves; a reader stops long before.
    constexpr std::size_t kHoechstens = 300;
    const bool haeufigkeiten = baum.knoten.front().h != 0;
    const TCodeTabelle tabelle = codeTabelle(std::nullopt, baum);
    QString text = Zugang::tr("Codebaum mit %n Blättern. Codewörter:", nullptr,
                              static_cast<int>(tabelle.zeilen.size()));
    for (std::size_t i = 0; i < tabelle.zeilen.size() && i < kHoechstens; ++i) {
        const TCodeZeile& zeile = tabelle.zeilen[i];
        if (zeile.codewort.blatt < 0)
            continue;
        const TKnoten& blatt = baum.knoten[static_cast<std::size_t>(zeile.codewort.blatt)];
        text += (text.endsWith(QLatin1Char(':')) ? QStringLiteral(" ") : QStringLiteral("; ")) +
                QStringLiteral("„%1“ %2").arg(baumbild::zeichenText(blatt),
                                              QString::fromStdString(zeile.codewort.zelle));
        if (haeufigkeiten)
            text += Zugang::tr(", %n-mal", nullptr, static_cast<int>(blatt.h));
    }
    if (tabelle.zeilen.size() > kHoechstens)
        text += Zugang::tr("; und %n weitere", nullptr,
                           static_cast<int>(tabelle.zeilen.size() - kHoechstens));
    return text + QLatin1Char('.');
}

void richteZugangEin(TProgramm& programm) {
    richteTastaturEin(*programm.Form1);
    benenneHauptfenster(*programm.Form1);
    benenneHaeufigkeit(*programm.Form2);
    benenneInfo(*programm.AboutBox);
    benenneCodebaum(*programm.Codebaum);
    benenneCodetabelle(*programm.Codetabelle);
    benenneSchritte(*programm.Schritte);
    benenneVergleich(*programm.Vergleich);
    benenneHilfe(*programm.Hilfefenster);
    benenneUeben(*programm.Ueben);

    richteCodebaumEin(*programm.Codebaum);
    gibAltBuchstabe(programm.Codetabelle->ButtonCsvSpeichern, QLatin1Char('C'));
    // Tab leaves the table, as it leaves the frequency grids; the arrow keys
    // walk its cells. Otherwise Tab never reaches the figures below it.
    programm.Codetabelle->TabelleCodes->setTabKeyNavigation(false);
    richteSchritteEin(*programm.Schritte);
    gibAltBuchstabe(programm.Hilfefenster->ButtonZurueck, QLatin1Char('Z'));
    gibAltBuchstabe(programm.Hilfefenster->ButtonVor, QLatin1Char('V'));
    // The About box is a dialog, which closes on Escape by itself.
    for (QWidget* fenster : std::initializer_list<QWidget*>{
             programm.Form2.get(), programm.Codebaum.get(), programm.Codetabelle.get(),
             programm.Vergleich.get(), programm.Schritte.get(), programm.Hilfefenster.get()})
        schliesseMitEscape(*fenster);
}
