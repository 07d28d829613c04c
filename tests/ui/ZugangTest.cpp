// SPDX-License-Identifier: GPL-3.0-or-later
// Every window without a mouse and with a screen reader: the main window's
// keys for its seven buttons and Ctrl+Tab out of the memos; a name for every
// control of every window, and a text for each picture.
#include "tests/ui/UiTestUmgebung.h"

#include "ui/gemeinsam/AnzeigeMemo.h"
#include "ui/gemeinsam/EingabeMemo.h"
#include "ui/gemeinsam/EingepassteAnsicht.h"
#include "ui/lehre/Codebaum.h"
#include "ui/lehre/schritte/FormSchritte.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAction>
#include <QMap>
#include <QMenuBar>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Taste {
    const char* knopf;
    Qt::Key taste;
    Qt::KeyboardModifiers mit;
    // How the button's tooltip names the key.
    const char* imTipp;
};

const Taste kTasten[] = {
    {"BitBtnCodieren", Qt::Key_Return, Qt::ControlModifier, "Strg+Eingabe"},
    {"BitBtnDecodieren", Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier,
     "Strg+Umschalt+Eingabe"},
    {"BitBtnSpeichern", Qt::Key_S, Qt::ControlModifier, "Strg+S"},
    {"BitBtnLaden", Qt::Key_O, Qt::ControlModifier, "Strg+O"},
    {"BitBtnMemoEingabeLoeschen", Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier,
     "Strg+Umschalt+E"},
    {"BitBtnMemoCodeLoeschen", Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier,
     "Strg+Umschalt+K"},
    {"BitBtnMemoDecodierungLoeschen", Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier,
     "Strg+Umschalt+D"},
};

class ZugangTest : public FensterTest {
  protected:
    void SetUp() override {
        FensterTest::SetUp();
        f1->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f1));
    }
    // A key as the user presses it: it goes to the control with the focus.
    void drueckeTaste(Qt::Key taste, Qt::KeyboardModifiers mit) {
        QWidget* ziel = f1->focusWidget() ? f1->focusWidget() : f1;
        QTest::keyClick(ziel, taste, mit);
    }
    void drueckeTaste(const char* knopf) {
        for (const Taste& t : kTasten)
            if (std::string_view(t.knopf) == knopf)
                return drueckeTaste(t.taste, t.mit);
        FAIL() << "no key for " << knopf;
    }
    QPushButton* knopf(const char* name) {
        return f1->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // Opens the window of that objectName, after an encoding of "aab",
    // as the user does.
    QWidget* oeffne(const QString& name) {
        if (name == "Form1")
            return f1;
        if (name == "FormHilfe") {
            programm->Hilfefenster->zeige();
            return programm->Hilfefenster.get();
        }
        const std::pair<const char*, const char*> befehle[] = {
            {"Form2", "Hufigkeitstabelle"}, {"AboutBox", "Info"},
            {"FormCodebaum", "Codebaum"},   {"FormCodetabelle", "Codetabelle"},
            {"FormVergleich", "Vergleich"}, {"FormSchritte", "Schritte"},
            {"FormUeben", "Ueben"},
        };
        for (auto [fenster, befehl] : befehle)
            if (name == fenster) {
                EXPECT_TRUE(waehle(befehl));
            }
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name)
                return w;
        return nullptr;
    }
};

const char* const kFenster[] = {"Form1",        "Form2",           "AboutBox",
                                "FormCodebaum", "FormCodetabelle", "FormVergleich",
                                "FormSchritte", "FormHilfe",       "FormUeben"};

bool istBedienbar(QAccessible::Role rolle) {
    switch (rolle) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

QString wer(QAccessibleInterface* i) {
    const QObject* o = i->object();
    return QStringLiteral("%1 (role 0x%2)")
        .arg(o ? o->objectName() + "/" + o->metaObject()->className() : QStringLiteral("?"))
        .arg(static_cast<int>(i->role()), 0, 16);
}

// Every visible control that takes the focus or can be worked, without a
// name. Scroll bars belong to their scroll area, and the items of lists,
// tables and choices are named by their texts.
void namenlose(QAccessibleInterface* i, QStringList& ohne) {
    if (!i || !i->isValid() || i->state().invisible)
        return;
    const QAccessible::Role rolle = i->role();
    if (rolle == QAccessible::ScrollBar)
        return;
    // A scroll area's viewport is the area's own surface.
    if (auto* w = qobject_cast<QWidget*>(i->object()))
        if (auto* bereich = qobject_cast<QAbstractScrollArea*>(w->parentWidget());
            bereich && bereich->viewport() == w)
            return;
    // A label's name is its text, which is what a reader reads; an empty
    // one has nothing to say yet.
    if (rolle == QAccessible::StaticText)
        return;
    if ((i->state().focusable || istBedienbar(rolle)) &&
        i->text(QAccessible::Name).trimmed().isEmpty())
        ohne << wer(i);
    if (rolle == QAccessible::List || rolle == QAccessible::Table || rolle == QAccessible::Tree ||
        rolle == QAccessible::ComboBox)
        return;
    for (int k = 0; k < i->childCount(); ++k)
        namenlose(i->child(k), ohne);
}

QString beschreibung(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
}

} // namespace

// Each key does what a click does: the memos, the ratio and the dialogs
// asked for change as they do for the click, and the focus goes back to
// the input memo.
TEST_F(ZugangTest, eachButtonsKeyDoesWhatItsClickDoes) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath("ab.hfm");
    eingeben("abracadabra");

    drueckeTaste("BitBtnCodieren");
    EXPECT_FALSE(f1->MemoBinaerCode->Lines().empty());
    EXPECT_TRUE(f1->EditGrad->text().endsWith('%'));
    EXPECT_TRUE(f1->BitBtnDecodieren->isEnabled());
    EXPECT_EQ(f1->focusWidget(), f1->MemoEingabe);

    drueckeTaste("BitBtnDecodieren");
    EXPECT_EQ(f1->MemoDecodierung->Lines(), zeilen({"abracadabra"}));

    desktop->speicherAntwort = datei;
    drueckeTaste("BitBtnSpeichern");
    EXPECT_EQ(desktop->speicherDialoge.size(), 1u);
    EXPECT_TRUE(QFile::exists(datei));

    drueckeTaste("BitBtnMemoCodeLoeschen");
    EXPECT_TRUE(f1->MemoBinaerCode->Lines().empty());
    EXPECT_TRUE(f1->MemoASCIICode->Lines().empty());
    EXPECT_FALSE(f1->BitBtnDecodieren->isEnabled());

    desktop->ladeAntwort = datei;
    drueckeTaste("BitBtnLaden");
    EXPECT_EQ(desktop->ladeDialoge.size(), 1u);
    EXPECT_EQ(f1->MemoASCIICode->Lines().size(), 2u);
    EXPECT_TRUE(f1->BitBtnDecodieren->isEnabled());

    drueckeTaste("BitBtnMemoDecodierungLoeschen");
    EXPECT_TRUE(f1->MemoDecodierung->Lines().empty());

    drueckeTaste("BitBtnMemoEingabeLoeschen");
    EXPECT_TRUE(f1->MemoEingabe->Lines().zeilen.empty());
    EXPECT_TRUE(f1->EditGrad->text().isEmpty());
    EXPECT_EQ(f1->focusWidget(), f1->MemoEingabe);
    EXPECT_TRUE(desktop->infos.empty());
}

// The key of a disabled button does nothing, as a click cannot.
TEST_F(ZugangTest, keyOfADisabledButtonDoesNothing) {
    codieren("abc");
    ASSERT_TRUE(druecke("BitBtnMemoCodeLoeschen"));
    ASSERT_FALSE(f1->BitBtnDecodieren->isEnabled());
    ASSERT_FALSE(f1->BitBtnSpeichern->isEnabled());
    desktop->speicherAntwort = QStringLiteral("/nirgends/x.hfm");
    drueckeTaste("BitBtnDecodieren");
    drueckeTaste("BitBtnSpeichern");
    EXPECT_TRUE(f1->MemoDecodierung->Lines().empty());
    EXPECT_TRUE(desktop->speicherDialoge.empty());
    EXPECT_TRUE(desktop->fehler.empty());
}

// The keys work from whichever memo has the focus, and Ctrl+Return in the
// input memo types no line break.
TEST_F(ZugangTest, keysWorkFromEveryMemoAndTypeNothing) {
    eingeben("aab");
    drueckeTaste("BitBtnCodieren");
    ASSERT_EQ(f1->MemoEingabe->Lines().zeilen, zeilen({"aab"}));
    for (QWidget* memo :
         {static_cast<QWidget*>(f1->MemoEingabe), static_cast<QWidget*>(f1->MemoBinaerCode),
          static_cast<QWidget*>(f1->MemoASCIICode)}) {
        ASSERT_TRUE(druecke("BitBtnMemoDecodierungLoeschen"));
        klickeIn(memo);
        ASSERT_EQ(f1->focusWidget(), memo);
        drueckeTaste("BitBtnDecodieren");
        EXPECT_EQ(f1->MemoDecodierung->Lines(), zeilen({"aab"}))
            << memo->objectName().toStdString();
    }
    // Neither Ctrl+Return nor Ctrl+Shift+Return typed a line break.
    EXPECT_EQ(f1->MemoEingabe->toPlainText(), "aab");
}

// Every tooltip names its button's key, so the user finds it there.
TEST_F(ZugangTest, eachTooltipNamesTheKey) {
    for (const Taste& t : kTasten) {
        SCOPED_TRACE(t.knopf);
        QPushButton* b = knopf(t.knopf);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->toolTip().endsWith(QStringLiteral("(%1)").arg(QString::fromUtf8(t.imTipp))))
            << b->toolTip().toStdString();
        // The buttons still take no focus.
        EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
    }
}

// Tab types a tab in the input memo; Ctrl+Tab leaves it and walks the
// memos and the ratio, Ctrl+Shift+Tab walks back.
TEST_F(ZugangTest, ctrlTabLeavesTheInputMemo) {
    klickeIn(f1->MemoEingabe);
    QTest::keyClick(f1->MemoEingabe, Qt::Key_Tab);
    EXPECT_EQ(f1->MemoEingabe->toPlainText(), "\t");
    ASSERT_EQ(f1->focusWidget(), f1->MemoEingabe);

    const QWidget* reihe[] = {f1->MemoBinaerCode, f1->MemoASCIICode, f1->MemoDecodierung,
                              f1->EditGrad, f1->MemoEingabe};
    for (const QWidget* naechstes : reihe) {
        drueckeTaste(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(f1->focusWidget(), naechstes) << naechstes->objectName().toStdString();
    }
    drueckeTaste(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(f1->focusWidget(), f1->EditGrad);
    drueckeTaste(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(f1->focusWidget(), f1->MemoDecodierung);
    // Nothing was typed on the way.
    EXPECT_EQ(f1->MemoEingabe->toPlainText(), "\t");
}

// A screen reader finds a name for every control of every window.
TEST_F(ZugangTest, everyControlOfEveryWindowHasAName) {
    codieren("aab");
    for (const char* name : kFenster) {
        SCOPED_TRACE(name);
        QWidget* fenster = oeffne(QString::fromLatin1(name));
        ASSERT_NE(fenster, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster));
        // Each page of a window with pages, the hidden ones too.
        auto* seiten = fenster->findChild<QTabWidget*>();
        for (int seite = 0; seite < (seiten ? seiten->count() : 1); ++seite) {
            if (seiten)
                seiten->setCurrentIndex(seite);
            QStringList ohne;
            namenlose(QAccessible::queryAccessibleInterface(fenster), ohne);
            EXPECT_TRUE(ohne.isEmpty()) << seite << ": " << ohne.join(", ").toStdString();
        }
        if (fenster != f1)
            fenster->close();
    }
}

// The memos take the names of their captions.
TEST_F(ZugangTest, memosAreNamedByTheirCaptions) {
    const std::pair<QWidget*, const char*> memos[] = {
        {f1->MemoEingabe, "Texteingabe"},       {f1->MemoBinaerCode, "Binäre Codierung"},
        {f1->MemoASCIICode, "ASCII-Codierung"}, {f1->MemoDecodierung, "Decodierter Text"},
        {f1->EditGrad, "Komprimierungsgrad"},
    };
    for (auto [memo, name] : memos)
        EXPECT_EQ(QAccessible::queryAccessibleInterface(memo)->text(QAccessible::Name),
                  QString::fromUtf8(name));
}

// The tree picture reads as its code table, and follows the next encoding.
TEST_F(ZugangTest, treePictureIsDescribedByItsCodes) {
    codieren("aab");
    ASSERT_TRUE(waehle("Codebaum"));
    QWidget* bild = programm->Codebaum->AnsichtBaum;
    const QString vorher = beschreibung(bild);
    EXPECT_TRUE(vorher.contains(QStringLiteral("„a“ 1, 2-mal"))) << vorher.toStdString();
    EXPECT_TRUE(vorher.contains(QStringLiteral("„b“ 0, 1-mal"))) << vorher.toStdString();
    codieren("xyzz");
    const QString nachher = beschreibung(bild);
    EXPECT_TRUE(nachher.contains(QStringLiteral("„z“"))) << nachher.toStdString();
    EXPECT_FALSE(nachher.contains(QStringLiteral("„a“"))) << nachher.toStdString();
}

// A step's picture reads as the step's explanation, which changes with
// every step.
TEST_F(ZugangTest, stepPictureIsDescribedByTheCurrentExplanation) {
    codieren("aab");
    ASSERT_TRUE(waehle("Schritte"));
    FormSchritte& schritte = *programm->Schritte;
    for (const char* seite : {"Aufbau", "Dekodieren"}) {
        SCOPED_TRACE(seite);
        auto* bild = schritte.findChild<QWidget*>(QStringLiteral("Bild%1").arg(seite));
        auto* erklaerung =
            schritte.findChild<QTextBrowser*>(QStringLiteral("Erklaerung%1").arg(seite));
        auto* vor = bild->parentWidget();
        while (vor && !vor->inherits("TSchrittSeite"))
            vor = vor->parentWidget();
        ASSERT_NE(vor, nullptr);
        schritte.Seiten->setCurrentWidget(vor);
        const QString erste = beschreibung(bild);
        EXPECT_FALSE(erste.isEmpty());
        EXPECT_EQ(erste, erklaerung->toPlainText());
        ASSERT_TRUE(druecke(vor, "BtnVor"));
        EXPECT_EQ(beschreibung(bild), erklaerung->toPlainText());
        EXPECT_NE(beschreibung(bild), erste);
    }
}

namespace {

// Whether Tab can reach the control now.
bool erreichbar(const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() &&
           !w->focusProxy();
}

QStringList namen(const QSet<QWidget*>& menge) {
    QStringList ergebnis;
    for (const QWidget* w : menge)
        ergebnis << w->objectName() + "/" + w->metaObject()->className();
    return ergebnis;
}

} // namespace

// Tab, starting at the window's first control, reaches every control that
// takes the focus; in the main window, where no control is a tab stop,
// Ctrl+Tab does.
TEST_F(ZugangTest, tabReachesEveryControlOfEveryWindow) {
    codieren("aab");
    for (const char* name : kFenster) {
        SCOPED_TRACE(name);
        QWidget* fenster = oeffne(QString::fromLatin1(name));
        ASSERT_NE(fenster, nullptr);
        fenster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
        auto* seiten = fenster->findChild<QTabWidget*>();
        for (int seite = 0; seite < (seiten ? seiten->count() : 1); ++seite) {
            if (seiten)
                seiten->setCurrentIndex(seite);
            QSet<QWidget*> offen;
            if (fenster == f1) {
                for (QWidget* w : {static_cast<QWidget*>(f1->MemoEingabe),
                                   static_cast<QWidget*>(f1->MemoBinaerCode),
                                   static_cast<QWidget*>(f1->MemoASCIICode),
                                   static_cast<QWidget*>(f1->MemoDecodierung),
                                   static_cast<QWidget*>(f1->EditGrad)})
                    offen.insert(w);
                klickeIn(f1->MemoEingabe);
            } else {
                for (QWidget* w : fenster->findChildren<QWidget*>())
                    if (erreichbar(w))
                        offen.insert(w);
                QWidget* erstes = fenster->nextInFocusChain();
                while (erstes != fenster && !erreichbar(erstes))
                    erstes = erstes->nextInFocusChain();
                erstes->setFocus(Qt::TabFocusReason);
            }
            ASSERT_FALSE(offen.isEmpty());
            // A page with links takes a Tab for each of them.
            for (int druck = 0; druck < 500 && !offen.isEmpty(); ++druck) {
                QWidget* fokus = QApplication::focusWidget();
                ASSERT_NE(fokus, nullptr);
                ASSERT_EQ(fokus->window(), fenster) << "Tab left the window";
                offen.remove(fokus);
                QTest::keyClick(fokus, Qt::Key_Tab,
                                fenster == f1 ? Qt::ControlModifier : Qt::NoModifier);
            }
            EXPECT_TRUE(offen.isEmpty()) << seite << ": " << namen(offen).join(", ").toStdString();
        }
        if (fenster != f1)
            fenster->close();
    }
}

// Escape closes each secondary window, wherever its focus is; the main
// window stays.
TEST_F(ZugangTest, escapeClosesEachSecondaryWindow) {
    codieren("aab");
    for (const char* name : kFenster) {
        SCOPED_TRACE(name);
        QWidget* fenster = oeffne(QString::fromLatin1(name));
        ASSERT_NE(fenster, nullptr);
        fenster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
        QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : fenster;
        QTest::keyClick(ziel, Qt::Key_Escape);
        EXPECT_EQ(fenster->isVisible(), fenster == f1);
    }
}

// Within a window no two commands share an Alt letter: the menu bar's,
// the buttons' and the pages'.
TEST_F(ZugangTest, altLettersDoNotClashWithinAWindow) {
    codieren("aab");
    for (const char* name : kFenster) {
        SCOPED_TRACE(name);
        QWidget* fenster = oeffne(QString::fromLatin1(name));
        ASSERT_NE(fenster, nullptr);
        QStringList texte;
        for (QMenuBar* leiste : fenster->findChildren<QMenuBar*>())
            for (QAction* befehl : leiste->actions())
                texte << befehl->text();
        for (QAbstractButton* knopf : fenster->findChildren<QAbstractButton*>())
            texte << knopf->text();
        for (QTabBar* leiste : fenster->findChildren<QTabBar*>())
            for (int i = 0; i < leiste->count(); ++i)
                texte << leiste->tabText(i);
        QMap<QKeySequence, QString> vergeben;
        for (const QString& text : texte) {
            const QKeySequence taste = QKeySequence::mnemonic(text);
            if (taste.isEmpty())
                continue;
            EXPECT_FALSE(vergeben.contains(taste))
                << text.toStdString() << " and " << vergeben.value(taste).toStdString();
            vergeben.insert(taste, text);
        }
        if (fenster != f1)
            fenster->close();
    }
}

// Tab follows what the eye reads: the tree window's tool bar from left to
// right before the tree; a step page from the choice at the top to the
// buttons at the bottom.
TEST_F(ZugangTest, tabFollowsTheReadingOrder) {
    codieren("aab");
    struct Folge {
        const char* fenster;
        const char* seite;
        std::vector<const char*> namen;
    };
    const Folge folgen[] = {
        {"FormCodebaum",
         nullptr,
         {"ButtonVergroessern", "ButtonVerkleinern", "ButtonEinpassen", "ButtonBildSpeichern",
          "AnsichtBaum"}},
        {"FormSchritte",
         "SeiteDekodieren",
         {"AuswahlPaar", "BitsDekodieren", "BildDekodieren", "ErklaerungDekodieren", "BtnErster",
          "BtnZurueck", "BtnVor", "BtnLetzter", "BtnAbspielen", "Tempo"}},
    };
    for (const Folge& folge : folgen) {
        SCOPED_TRACE(folge.fenster);
        QWidget* fenster = oeffne(QString::fromLatin1(folge.fenster));
        ASSERT_NE(fenster, nullptr);
        if (folge.seite)
            fenster->findChild<QTabWidget*>()->setCurrentWidget(
                fenster->findChild<QWidget*>(QString::fromLatin1(folge.seite)));
        // Only the controls of the list, in the order Tab reaches them.
        QStringList erwartet, gefunden;
        for (const char* name : folge.namen)
            erwartet << QString::fromLatin1(name);
        QWidget* w = fenster->findChild<QWidget*>(erwartet.front());
        ASSERT_NE(w, nullptr);
        for (int i = 0; i < 200 && gefunden.size() < erwartet.size(); ++i) {
            if (erwartet.contains(w->objectName()) && !gefunden.contains(w->objectName()) &&
                (w->focusPolicy() & Qt::TabFocus))
                gefunden << w->objectName();
            w = w->nextInFocusChain();
        }
        EXPECT_EQ(gefunden.join(' ').toStdString(), erwartet.join(' ').toStdString());
        fenster->close();
    }
}

// The help's section "Tastatur" names every key that a tooltip names.
TEST_F(ZugangTest, helpNamesEveryKey) {
    QFile datei(QStringLiteral(":/hilfe/bedienung.html"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QString seite = QString::fromUtf8(datei.readAll());
    const auto anfang = seite.indexOf(QStringLiteral("<h2 id=\"tastatur\">Tastatur</h2>"));
    ASSERT_GE(anfang, 0);
    const QString abschnitt =
        seite.mid(anfang, seite.indexOf(QStringLiteral("<h2"), anfang + 1) - anfang);
    for (const Taste& t : kTasten) {
        SCOPED_TRACE(t.knopf);
        const QString zeile = QStringLiteral("<td>%1</td>").arg(QString::fromUtf8(t.imTipp));
        EXPECT_TRUE(abschnitt.contains(zeile));
    }
    EXPECT_TRUE(abschnitt.contains(QStringLiteral("Strg+Tab")));
}

// Without a mouse, the arrow keys choose the leaves of the code tree from
// left to right, as a click does.
TEST_F(ZugangTest, arrowKeysChooseTheLeavesOfTheCodeTree) {
    codieren("abc");
    ASSERT_TRUE(waehle("Codebaum"));
    FormCodebaum& baum = *programm->Codebaum;
    baum.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&baum));
    baum.AnsichtBaum->setFocus(Qt::TabFocusReason);
    const std::pair<Qt::Key, const char*> schritte[] = {
        {Qt::Key_Right, "Zeichen „a“ (Zeichencode 97): Codewort 0 (1 Bit)"},
        {Qt::Key_Right, "Zeichen „c“ (Zeichencode 99): Codewort 10 (2 Bit)"},
        {Qt::Key_Right, "Zeichen „b“ (Zeichencode 98): Codewort 11 (2 Bit)"},
        // The rightmost leaf stays chosen.
        {Qt::Key_Right, "Zeichen „b“ (Zeichencode 98): Codewort 11 (2 Bit)"},
        {Qt::Key_Left, "Zeichen „c“ (Zeichencode 99): Codewort 10 (2 Bit)"},
    };
    for (auto [taste, text] : schritte) {
        QTest::keyClick(baum.AnsichtBaum, taste);
        EXPECT_EQ(baum.LabelCode->text(), QString::fromUtf8(text));
    }
    // A new tree starts again from the outermost leaf.
    codieren("xxy");
    QTest::keyClick(baum.AnsichtBaum, Qt::Key_Left);
    EXPECT_TRUE(baum.LabelCode->text().startsWith(QStringLiteral("Zeichen „x“")))
        << baum.LabelCode->text().toStdString();
}

// Every control that can take the focus has a name where the focus lands:
// a picture's surface and a spin box's text field too, which a screen
// reader reads on their own.
TEST_F(ZugangTest, everyPlaceTheFocusCanLandHasAName) {
    codieren("aab");
    for (const char* name : kFenster)
        ASSERT_NE(oeffne(QString::fromLatin1(name)), nullptr) << name;
    ASSERT_TRUE(waehle("Arbeitsblatt"));
    QCoreApplication::processEvents();
    QStringList ohne;
    for (QWidget* w : QApplication::allWidgets()) {
        if (!w->isVisible() || w->focusPolicy() == Qt::NoFocus)
            continue;
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        if (i && i->text(QAccessible::Name).trimmed().isEmpty())
            ohne << w->window()->objectName() + QLatin1Char('/') +
                        (w->objectName().isEmpty() ? w->parentWidget()->objectName() + "/…"
                                                   : w->objectName());
    }
    EXPECT_TRUE(ohne.isEmpty()) << ohne.join(QStringLiteral(", ")).toStdString();
}
