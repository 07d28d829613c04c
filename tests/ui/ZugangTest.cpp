// Every window without a mouse: the main window's keys for its seven
// buttons and Ctrl+Tab out of the memos.
#include "tests/ui/UiTestUmgebung.h"

#include "ui/gemeinsam/AnzeigeMemo.h"
#include "ui/gemeinsam/EingabeMemo.h"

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
};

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
         {static_cast<QWidget*>(f1->MemoBinaerCode), static_cast<QWidget*>(f1->MemoASCIICode)}) {
        ASSERT_TRUE(druecke("BitBtnMemoDecodierungLoeschen"));
        klickeIn(memo);
        ASSERT_EQ(f1->focusWidget(), memo);
        drueckeTaste("BitBtnDecodieren");
        EXPECT_EQ(f1->MemoDecodierung->Lines(), zeilen({"aab"}))
            << memo->objectName().toStdString();
    }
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
