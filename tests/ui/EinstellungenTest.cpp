// SPDX-License-Identifier: GPL-3.0-or-later
// The remembered settings: what one run leaves, the next one finds; a
// damaged file or a place off every screen is ignored.
#include "ui/desktop/Einstellungen.h"
#include "tests/ui/UiTestUmgebung.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

class EinstellungenTest : public FensterTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        einstellungsDatei = ordner.filePath(QStringLiteral("Bitwerk.conf"));
        FensterTest::SetUp();
    }

    bool stufeGewaehlt(int prozent) const {
        const auto* aktion = f1->findChild<QAction*>(QStringLiteral("Skalierung%1").arg(prozent));
        return aktion && aktion->isChecked();
    }

    QTemporaryDir ordner;
};

} // namespace

TEST_F(EinstellungenTest, testsNeverTouchTheUsersSettings) {
    // The usual place, as the real program finds it, lies in the test's folder.
    EXPECT_FALSE(
        TEinstellungen::benutzerDatei().startsWith(QDir::homePath() + QStringLiteral("/.config")));
}

TEST_F(EinstellungenTest, settingsSurviveARestart) {
    // The offscreen screen is small: the window is made to fit it, yet wide
    // enough for every command of its menu bar, so that "Ansicht" opens.
    const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
    const int breite = std::max(500, f1->MainMenu->sizeHint().width() + 20);
    ASSERT_LE(breite + 20, schirm.width());
    const QRect lage(schirm.left() + 20, schirm.top() + 30, breite, 300);
    f1->setGeometry(lage);
    ASSERT_TRUE(waehleImMenue(f1, "Ansicht", "Skalierung100"));
    programm->Einstellungen->setOrdner(ordner.path());
    programm->Einstellungen->setWert(QStringLiteral("Ueben/Art"), 3);

    neuesProgramm();
    EXPECT_EQ(f1->geometry(), lage);
    EXPECT_EQ(programm->Einstellungen->ordner(), ordner.path());
    EXPECT_EQ(programm->Einstellungen->wert(QStringLiteral("Ueben/Art")).toInt(), 3);

    ASSERT_TRUE(waehleImMenue(f1, "Ansicht", "Skalierung250"));
    neuesProgramm();
    EXPECT_EQ(programm->Skalierung->prozent(), 250);
    EXPECT_TRUE(stufeGewaehlt(250));
    EXPECT_FALSE(stufeGewaehlt(100));
    // The windows came up at that scale, from their size as built.
    EXPECT_DOUBLE_EQ(f1->font().pointSizeF(), TForm1(desktop).font().pointSizeF() * 2.5);
}

TEST_F(EinstellungenTest, aPlaceOffEveryScreenIsIgnored) {
    const QPoint anfang = f1->pos();
    f1->setGeometry(20000, 20000, 500, 300);
    neuesProgramm();
    EXPECT_EQ(f1->pos(), anfang);
}

TEST_F(EinstellungenTest, aDamagedFileIsIgnored) {
    programm.reset();
    struct Fall {
        const char* name;
        QByteArray inhalt;
    };
    QByteArray zufall;
    for (int i = 0; i < 4096; ++i)
        zufall.append(static_cast<char>((i * 7919 + 13) % 256));
    const Fall faelle[] = {
        {"garbage", zufall},
        {"broken values",
         QByteArray("[Ansicht]\nSkalierung=175\n[Fenster]\nForm1\\Lage=@Rect(1 2)\n"
                    "Form1\\Skalierung=zwei\n[Dateien]\nOrdner=/gibt/es/nicht\n")},
        {"wrong types", QByteArray("[Ansicht]\nSkalierung=@Rect(0 0 10 10)\n[Fenster]\n"
                                   "Form1\\Lage=200\n")},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        programm.reset();
        QFile datei(einstellungsDatei);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(fall.inhalt);
        datei.close();

        neuesProgramm();
        EXPECT_EQ(programm->Skalierung->prozent(), 100);
        EXPECT_TRUE(stufeGewaehlt(100));
        EXPECT_EQ(f1->pos(), QPoint(140, 107));
        EXPECT_TRUE(programm->Einstellungen->ordner().isEmpty());
        // The program works, and what it remembers from now on holds.
        codieren("abc");
        EXPECT_EQ(f1->EditGrad->text().isEmpty(), false);
        ASSERT_TRUE(waehleImMenue(f1, "Ansicht", "Skalierung150"));
        neuesProgramm();
        EXPECT_EQ(programm->Skalierung->prozent(), 150);
    }
}

TEST(Einstellungen, withoutAFileNothingIsRemembered) {
    testAnwendung();
    TEinstellungen keine{QString()};
    keine.setSkalierung(200);
    keine.setWert(QStringLiteral("Ueben/Stufe"), 3);
    EXPECT_EQ(keine.skalierung(), std::nullopt);
    EXPECT_FALSE(keine.wert(QStringLiteral("Ueben/Stufe")).isValid());
}
