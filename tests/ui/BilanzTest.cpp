// SPDX-License-Identifier: GPL-3.0-or-later
// The practice window's tally and choices last from one run to the next,
// are reset only when the student says yes, and are handed in as CSV.
#include "tests/ui/Groessengrenze.h"
#include "tests/ui/UiTestUmgebung.h"

#include "practice/Loesung.h"
#include "ui/uebung/FormUeben.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Opens the practice window for each test, with the settings file in a folder of the test's own.
// The folder outlives neuesProgramm(), so a second program meets what the first one stored.
class BilanzTest : public FensterTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        // Set before the base class's SetUp() runs, so that whatever it starts already finds this
        // path.
        einstellungsDatei = ordner.filePath(QStringLiteral("Bitwerk.conf"));
        FensterTest::SetUp();
        oeffne();
    }
    // Fetches u from the current program; call it again after neuesProgramm(), since u belongs to
    // the program it was taken from.
    void oeffne() {
        ASSERT_TRUE(waehle("Ueben"));
        u = programm->Ueben.get();
    }
    void ladeCode(const std::string& code) {
        // The newline becomes the Return key, which submits the code.
        ersetze(bauteil<QLineEdit>(u, "EditAufgabencode"), QString::fromStdString(code) + "\n");
    }
    // Loads the task and answers it right or wrong.
    void loese(const std::string& code, bool richtig) {
        ladeCode(code);
        // Makes sure the task was really loaded, so that the answer below is not given to another
        // one.
        ASSERT_EQ(u->aufgabe().code, code);
        if (richtig) {
            // std::get throws for any other kind of answer, so loese(code, true) works only with
            // codes of the kind Kennzahlen.
            const TAntwortKennzahlen a = std::get<TAntwortKennzahlen>(musterAntwort(u->aufgabe()));
            // The order must match a.felder, because both are read at the same index, and felder
            // may hold no more than these six.
            static const char* const kNamen[] = {"EditMittlereLaenge", "EditEntropie",
                                                 "EditEffizienz",      "EditRedundanz",
                                                 "EditGesamtBits",     "EditBitsFest"};
            for (std::size_t i = 0; i < a.felder.size(); ++i)
                ersetze(bauteil<QLineEdit>(u, kNamen[i]), QString::fromStdString(a.felder[i]));
        }
        // For a wrong answer no field is filled in before this press.
        ASSERT_TRUE(druecke(u, "BtnPruefen"));
    }
    // Reads the tally as the student sees it; u->bilanz() gives the single results behind it.
    QString bilanz() const { return bauteil<QLabel>(u, "LabelBilanz")->text(); }

    QTemporaryDir ordner;
    FormUeben* u = nullptr;
};

// Both codes are of the kind loese() can answer, but differ in level, so a test can tell which was
// loaded last.
const std::string kCodeA = aufgabenCode(neuerKopf(TAufgabenArt::Kennzahlen, TStufe::Leicht,
                                                  TGleichstand::Eindeutig, TQuelle::Zufall, 1));
const std::string kCodeB = aufgabenCode(neuerKopf(TAufgabenArt::Kennzahlen, TStufe::Mittel,
                                                  TGleichstand::Eindeutig, TQuelle::Zufall, 2));

} // namespace

TEST_F(BilanzTest, tallyNameAndChoicesSurviveARestart) {
    loese(kCodeA, true);
    loese(kCodeB, false);
    ASSERT_EQ(bilanz(), "Richtig: 1 von 2");
    ersetze(bauteil<QLineEdit>(u, "EditName"), QStringLiteral("Anna\n"));

    neuesProgramm();
    oeffne();
    EXPECT_EQ(bauteil<QComboBox>(u, "AuswahlAufgabe")->currentIndex(),
              static_cast<int>(TAufgabenArt::Kennzahlen));
    // kCodeA was Leicht and kCodeB Mittel; the level of the task loaded last is the one that
    // returns.
    EXPECT_EQ(bauteil<QComboBox>(u, "AuswahlStufe")->currentIndex(),
              static_cast<int>(TStufe::Mittel));
    // The choice must also take effect: the task set on opening is of that kind, not just the box.
    EXPECT_EQ(u->aufgabe().kopf.art, TAufgabenArt::Kennzahlen);
    EXPECT_EQ(bilanz(), "Richtig: 1 von 2");
    EXPECT_EQ(bauteil<QLineEdit>(u, "EditName")->text(), "Anna");
    ASSERT_EQ(u->bilanz().ergebnisse().size(), 2u);
    EXPECT_EQ(u->bilanz().ergebnisse()[0].code, kCodeA);
    EXPECT_EQ(u->bilanz().ergebnisse()[1].code, kCodeB);
}

TEST_F(BilanzTest, resetAsksFirstAndLasts) {
    loese(kCodeA, true);
    desktop->frageAntwort = false;
    ASSERT_TRUE(druecke(u, "BtnBilanzZuruecksetzen"));
    // The question was asked once, and the answer no leaves the tally as it was.
    EXPECT_EQ(desktop->fragen.size(), 1u);
    EXPECT_EQ(bilanz(), "Richtig: 1 von 1");

    desktop->frageAntwort = true;
    ASSERT_TRUE(druecke(u, "BtnBilanzZuruecksetzen"));
    EXPECT_EQ(bilanz(), "Richtig: 0 von 0");
    // With an empty tally there is nothing to save or reset, so both buttons are off.
    EXPECT_FALSE(bauteil<QWidget>(u, "BtnBilanzSpeichern")->isEnabled());
    EXPECT_FALSE(bauteil<QWidget>(u, "BtnBilanzZuruecksetzen")->isEnabled());
    // A restart shows that the reset itself was stored and the old results do not come back.
    neuesProgramm();
    oeffne();
    EXPECT_EQ(bilanz(), "Richtig: 0 von 0");
}

TEST_F(BilanzTest, savedCsvNamesTheStudentAndEachTaskAndAFailedSaveKeepsTheOldFile) {
    loese(kCodeA, true);
    loese(kCodeB, false);
    // No Return here, unlike in the restart test: the name must reach the CSV even when it is only
    // typed.
    ersetze(bauteil<QLineEdit>(u, "EditName"), QStringLiteral("Anna"));
    const QString datei = ordner.filePath(QStringLiteral("bilanz.csv"));
    desktop->speicherAntwort = datei;
    ASSERT_TRUE(druecke(u, "BtnBilanzSpeichern"));
    ASSERT_TRUE(desktop->fehler.empty());
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> zeilen = f.readAll().split('\n');
    ASSERT_EQ(zeilen.size(), 4); // header, two tasks, the end of the last line
    // The file begins with the UTF-8 byte order mark. Its lines end in CR LF, and splitting at LF
    // leaves the "\r" that the checks below expect.
    EXPECT_TRUE(zeilen[0].startsWith("\xEF\xBB\xBFName;Zeit;Aufgabenart;Aufgabencode;"));
    EXPECT_TRUE(zeilen[1].startsWith("Anna;")) << zeilen[1].toStdString();
    EXPECT_TRUE(zeilen[1].contains(QByteArray::fromStdString(kCodeA)));
    EXPECT_TRUE(zeilen[1].endsWith(";ja\r"));
    EXPECT_TRUE(zeilen[2].endsWith(";nein\r"));
    // f is opened again after the failed save, and QFile refuses to open a file that is still
    // open.
    f.close();

    // The disk takes only a few bytes: the old file stays whole.
    loese(kCodeA, true);
    {
        // The block keeps the limit to this one save; it is over before the file is read back.
        const TGroessenGrenze begrenzt(10);
        ASSERT_TRUE(druecke(u, "BtnBilanzSpeichern"));
    }
    EXPECT_EQ(desktop->fehler.size(), 1u);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Three line ends are the header and the first two tasks. A completed save would have four,
    // and one cut off after 10 bytes none, since the header alone is longer.
    EXPECT_EQ(f.readAll().count('\n'), 3);
}
