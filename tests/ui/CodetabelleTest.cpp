// SPDX-License-Identifier: GPL-3.0-or-later
// The code table window, driven through its controls.
#include "ui/lehre/Codetabelle.h"
#include "platform/cp1252.h"
#include "teaching/Csv.h"
#include "tests/ui/Bedienung.h"
#include "tests/ui/LehrCoder.h"

#include <QFile>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Drives the code table window: its figures, its sortable table, the CSV export and the marking of
// a character's row. A test sets coder, calls zeige() and then reads the table through the view's
// model, so the rows are those the user sees after sorting. The window asks for the coder through
// a callback and refills itself when shown, which is why tests may swap the coder while it is
// hidden. File dialogs and error messages end in desktop, where the test sets the answer and reads
// what was reported.
class CodetabelleTest : public ::testing::Test {
  protected:
    void SetUp() override { testAnwendung(); }

    // Also looks up the table, which the other helpers use without checking it, so this has to run
    // before them. tabelle belongs to the window and is valid only as long as fenster holds it.
    void zeige() {
        fenster = std::make_unique<FormCodetabelle>(&desktop, [this] { return coder.get(); });
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
        tabelle = fenster->findChild<QTableView*>("TabelleCodes");
        ASSERT_NE(tabelle, nullptr);
    }
    // Checks in passing that the field is read-only. A missing field is recorded as a failure and
    // gives an empty text, so the test can go on to its other figures.
    QString feld(const char* name) {
        auto* f = fenster->findChild<QLineEdit*>(QString::fromLatin1(name));
        EXPECT_NE(f, nullptr) << name;
        if (f == nullptr)
            return {};
        EXPECT_TRUE(f->isReadOnly()) << name;
        return f->text();
    }
    // A cell as the view shows it, and its tip.
    QString text(int z, int s, int rolle = Qt::DisplayRole) const {
        // Row and column are those of the view's model, so after a sort row 0 is the top row on
        // screen. With another role the same call reads the tip instead of the text.
        return tabelle->model()->index(z, s).data(rolle).toString();
    }
    int zeilen() const { return tabelle->model()->rowCount(); }
    QStringList spalte(int s) {
        QStringList texte;
        for (int z = 0; z < zeilen(); ++z)
            texte << text(z, s);
        return texte;
    }
    // Clicks the middle of the section, in the coordinates of the header's viewport. A real click
    // is used because it also moves the sort indicator, which some tests read to learn the
    // direction.
    void klickeKopf(int s) {
        QHeaderView* kopf = tabelle->horizontalHeader();
        const QPoint p(kopf->sectionViewportPosition(s) + kopf->sectionSize(s) / 2,
                       kopf->height() / 2);
        QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, p);
    }

    // Destroyed in reverse order, so the window disappears before the coder and the desktop it
    // uses. tabelle owns nothing.
    TTestDesktop desktop;
    std::unique_ptr<Tkomprimierung> coder;
    std::unique_ptr<FormCodetabelle> fenster;
    QTableView* tabelle = nullptr;
};

} // namespace

TEST_F(CodetabelleTest, figuresOfAbc) {
    coder = codiert({"abc"});
    zeige();
    EXPECT_EQ(fenster->windowTitle(), "Codetabelle");
    EXPECT_EQ(fenster->objectName(), "FormCodetabelle");
    // Three characters with p = 1/3 give H = log₂ 3 = 1.585. The words have 1, 2 and 2 bits, so L
    // = 5/3 = 1.667, the efficiency is 1.585 / 1.667 = 95.1 % and the redundancy 1.667 − 1.585 =
    // 0.082.
    EXPECT_EQ(feld("EditEntropie"), "1,585");
    EXPECT_EQ(feld("EditMittlereLaenge"), "1,667");
    EXPECT_EQ(feld("EditEffizienz"), "95,1 %");
    EXPECT_EQ(feld("EditRedundanz"), "0,082");
    EXPECT_EQ(feld("EditAnzahlZeichen"), "3");
    EXPECT_EQ(feld("EditVerschiedeneZeichen"), "3");
    // For 3 characters, 3 of them different: a fixed length needs ⌈log₂ 3⌉ = 2 bits each, so 6; 8
    // bits each make 24; the Huffman words need 1 + 2 + 2 = 5.
    EXPECT_EQ(feld("EditBitsFest"), "6");
    EXPECT_EQ(feld("EditBitsAscii"), "24");
    EXPECT_EQ(feld("EditBitsHuffman"), "5");
    EXPECT_EQ(feld("EditKomprimierungsgrad"), "200 %");
    EXPECT_FALSE(fenster->findChild<QLabel*>("LabelHinweis")->isVisible());
    EXPECT_TRUE(
        fenster->findChild<QLabel*>("LabelKomprimierungsgrad")->text().contains("Positionszeilen"));
}

// Each figure's field and caption say its formula and what it means, as
// the help's table of figures does.
TEST_F(CodetabelleTest, everyFigureExplainsItsFormula) {
    coder = codiert({"abc"});
    zeige();
    // Pairs of field name and a part of its tip. Only this part has to occur, so the rest of the
    // explanation can be reworded freely.
    const std::pair<const char*, const char*> faelle[] = {
        {"EditAnzahlZeichen", "ohne die Zeilenwechsel"},
        {"EditVerschiedeneZeichen", "Blätter des Codebaums"},
        {"EditEntropie", "H = −Σ p · log₂ p: so viele Bit je Zeichen braucht jeder Code, der "
                         "jedes Zeichen einzeln codiert, im Mittel mindestens"},
        {"EditMittlereLaenge", "L = Σ p · l"},
        {"EditEffizienz", "H ÷ L · 100 %"},
        {"EditRedundanz", "0 ≤ L − H < 1"},
        {"EditBitsFest", "N · ⌈log₂ n⌉"},
        {"EditBitsAscii", "N · 8"},
        {"EditBitsHuffman", "N · L"},
        {"EditKomprimierungsgrad", "Anzahl der 8-Bit-Gruppen"},
    };
    for (const auto& [name, formel] : faelle) {
        auto* f = fenster->findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(f, nullptr) << name;
        EXPECT_TRUE(f->toolTip().contains(QString::fromUtf8(formel))) << f->toolTip().toStdString();
        // The caption shows the same.
        bool beschriftet = false;
        // A caption is found through its buddy, the field it belongs to, so it needs no name of
        // its own. One label with this buddy and the same tip is enough.
        for (const QLabel* l : fenster->findChildren<QLabel*>())
            beschriftet |= l->buddy() == f && l->toolTip() == f->toolTip();
        EXPECT_TRUE(beschriftet) << name;
    }
}

TEST_F(CodetabelleTest, rowsStartByFrequencyAndSortNumerically) {
    // Counts: e 5; tab, blank, ä 2 each; a, d 1 each (codes 9, 32, 97, 100, 101, 228).
    coder = codiert({platform::utf8ToCp1252("e\täe\tde ä"), "ea e"});
    zeige();
    ASSERT_EQ(zeilen(), 6);
    ASSERT_EQ(tabelle->model()->columnCount(), 7);
    QStringList titel;
    for (int s = 0; s < 7; ++s)
        titel << tabelle->model()->headerData(s, Qt::Horizontal).toString();
    EXPECT_EQ(titel, (QStringList{"Zeichen", "Zeichencode", "Häufigkeit", "relative Häufigkeit p",
                                  "Codewort", "Codewortlänge l", "Anteil p·l"}));
    // Counts go down, and equal counts are ordered by ascending code: tab 9, blank 32 and ä 228
    // with 2 each, then a 97 and d 100 with 1 each.
    EXPECT_EQ(spalte(0), (QStringList{"e", "␉", "␣", "ä", "a", "d"}));
    EXPECT_EQ(spalte(2), (QStringList{"5", "2", "2", "2", "1", "1"}));
    // Looks each word up by the code in the same row, which proves that the columns of a row
    // belong together.
    for (int z = 0; z < 6; ++z) {
        const int code = text(z, 1).toInt();
        EXPECT_EQ(text(z, 4).toStdString(), coder->codierTabelle[code]);
    }
    // "e" is 5 of the 13 characters in both lines: 5 / 13 = 0.3846.
    EXPECT_EQ(text(0, 3), "0,3846");

    // Code column: numbers as numbers (9 before 32 before 100), then back.
    klickeKopf(1);
    EXPECT_EQ(spalte(1), (QStringList{"9", "32", "97", "100", "101", "228"}));
    klickeKopf(1);
    EXPECT_EQ(spalte(1), (QStringList{"228", "101", "100", "97", "32", "9"}));
    // Frequency ascending: ties keep ascending codes.
    klickeKopf(2);
    klickeKopf(2);
    const Qt::SortOrder richtung = tabelle->horizontalHeader()->sortIndicatorOrder();
    // The direction after two clicks is read from the header instead of being assumed. In both
    // directions the ties 9, 32, 228 and 97, 100 stay ascending; merely reversing the rows would
    // turn them round too.
    EXPECT_EQ(spalte(1), richtung == Qt::AscendingOrder
                             ? (QStringList{"97", "100", "9", "32", "228", "101"})
                             : (QStringList{"101", "9", "32", "228", "97", "100"}));
}

TEST_F(CodetabelleTest, csvSaveWritesTheModelsBytes) {
    // The text holds a semicolon, quotation marks and a tab, the characters that a CSV file has to
    // treat with care.
    coder = codiert({"Fischers; \"Fritz\"", "fischt\tfrische Fische"});
    zeige();
    QTemporaryDir ordner;
    desktop.speicherAntwort = ordner.filePath("tabelle.csv");
    ASSERT_TRUE(druecke(fenster.get(), "ButtonCsvSpeichern"));
    ASSERT_EQ(desktop.speicherDialoge.size(), 1u);
    EXPECT_EQ(desktop.speicherDialoge[0].endung, "csv");
    QFile datei(*desktop.speicherAntwort);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    // Compared byte for byte with what the model makes of the same coder, so the window may add or
    // convert nothing when it writes.
    EXPECT_EQ(datei.readAll().toStdString(), csvText(codeTabelle(*coder)));
    EXPECT_TRUE(desktop.fehler.empty());

    desktop.speicherAntwort = QStringLiteral("/nonexistent-folder/tabelle.csv");
    ASSERT_TRUE(druecke(fenster.get(), "ButtonCsvSpeichern"));
    ASSERT_EQ(desktop.fehler.size(), 1u);
    EXPECT_EQ(desktop.fehler[0],
              "Datei \"/nonexistent-folder/tabelle.csv\" kann nicht erstellt werden. Die Datei "
              "oder der Ordner ist nicht vorhanden.\n„tabelle.csv“ wurde nicht gespeichert; eine "
              "schon vorhandene Datei dieses Namens ist unverändert geblieben.");
}

TEST_F(CodetabelleTest, afterLoadingShowsCodesAndSaysCountsAreNotStored) {
    QTemporaryDir ordner;
    coder = geladen({"abc"}, ordner.filePath("abc.hfm").toStdString());
    zeige();
    EXPECT_EQ(spalte(0), (QStringList{"a", "b", "c"}));
    // A loaded tree has words but no counts. The cells must stay empty, since a 0 would claim that
    // the character did not occur.
    EXPECT_EQ(spalte(2), (QStringList{"", "", ""}));
    EXPECT_EQ(spalte(4), (QStringList{"0", "11", "10"}));
    EXPECT_EQ(spalte(5), (QStringList{"1", "2", "2"}));
    auto* hinweis = fenster->findChild<QLabel*>("LabelHinweis");
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_TRUE(hinweis->text().contains("Codedatei speichert keine Häufigkeiten"));
    // Entropy needs the frequencies, so a dash stands for it, while the number of different
    // characters can still be taken from the tree's leaves.
    EXPECT_EQ(feld("EditEntropie"), "–");
    EXPECT_EQ(feld("EditVerschiedeneZeichen"), "3");
}

TEST_F(CodetabelleTest, refilledAtEveryShow) {
    coder = codiert({"abc"});
    zeige();
    EXPECT_EQ(zeilen(), 3);
    fenster->hide();
    // Four characters with p = 1/4 each: H = 2 and all words have 2 bits, so L = 2. That makes the
    // redundancy exactly 0 and the efficiency 100 %, clearly different from the figures of "abc".
    coder = codiert({"aabbccdd"});
    fenster->show();
    EXPECT_EQ(zeilen(), 4);
    EXPECT_EQ(feld("EditRedundanz"), "0,000");
    EXPECT_EQ(feld("EditEffizienz"), "100,0 %");
}

// A damaged code file: 10,050 levels with a leaf left of every inner node,
// the leaves "A", "B", "C" in turn. Its words run to 10,050 bits.
TEST_F(CodetabelleTest, aDamagedTreeSortsLongWordsSaysItIsDamagedAndTipsTheWholeWord) {
    constexpr int kEbenen = 10050;
    std::string baum;
    // Each round adds an inner node and its left leaf, and the last "A" closes the lowest right
    // branch. The letters repeat, so the same character has thousands of different words.
    for (int i = 0; i < kEbenen; ++i) {
        baum += '\x01';
        baum += static_cast<char>('A' + i % 3);
    }
    baum += 'A';
    std::string bytes;
    // The length in two bytes, low one first: 2 · 10050 + 1 = 20101 is 0x4E85, written as 85 4E.
    // It still fits into 16 bits.
    bytes += static_cast<char>(baum.size() & 0xFF);
    bytes += static_cast<char>(baum.size() >> 8);
    bytes += baum + std::string(4, '\0');
    QTemporaryDir ordner;
    const QString datei = ordner.filePath("tief.hfm");
    {
        // Leaving the block closes the file, so all of it is on disk when the coder loads it.
        QFile aus(datei);
        ASSERT_TRUE(aus.open(QIODevice::WriteOnly));
        aus.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    coder = std::make_unique<Tkomprimierung>();
    TZeilen ascii;
    coder->laden(ascii, QFile::encodeName(datei).toStdString());
    zeige();
    // One row per leaf, not per character: 10050 left leaves and the last right one.
    ASSERT_EQ(zeilen(), kEbenen + 1);

    // The figures count each character once, and a note says why.
    EXPECT_EQ(feld("EditVerschiedeneZeichen"), "3");
    auto* hinweis = fenster->findChild<QLabel*>("LabelHinweis");
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_TRUE(hinweis->text().contains("Der Codebaum ist beschädigt"))
        << hinweis->text().toStdString();
    EXPECT_EQ(hinweis->textFormat(), Qt::PlainText);

    // By code word: by length, then as bits; past 9,999 bits too.
    klickeKopf(4);
    // The first click may sort either way, so the direction is read here and all rows below are
    // derived from it.
    const bool auf = tabelle->horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder;
    // Lengths show in groups of three digits.
    const auto zahl = [](QString text) {
        // Takes out the narrow and the ordinary no-break space and the plain blank, whichever
        // groups the digits. Without this toInt() would return 0 for a length such as "10 050".
        return text.remove(QChar(0x202F)).remove(QChar(0xA0)).remove(' ').toInt();
    };
    const QStringList laengen = spalte(5);
    for (int z = 1; z < laengen.size(); ++z) {
        const int vorher = zahl(laengen[z - 1]);
        const int jetzt = zahl(laengen[z]);
        ASSERT_TRUE(auf ? vorher <= jetzt : vorher >= jetzt)
            << z << ": " << vorher << ", " << jetzt;
    }
    // The two longest words: 1…10 before 1…11 going up.
    const int letzte = auf ? zeilen() - 1 : 0;
    const int vorletzte = auf ? letzte - 1 : 1;
    EXPECT_EQ(zahl(text(letzte, 5)), kEbenen);
    EXPECT_EQ(zahl(text(vorletzte, 5)), kEbenen);
    const QString kurz0 = text(vorletzte, 4);
    const QString kurz1 = text(letzte, 4);
    EXPECT_TRUE(kurz0.contains(QStringLiteral("…")) && kurz0.contains("Bit"))
        << kurz0.toStdString();
    // The two words differ only in their last bit, so this holds only if the shortened form keeps
    // the end of the word.
    EXPECT_LT(kurz0, kurz1);

    // The tip holds the whole word; a short word needs none.
    const std::string ganz = std::string(kEbenen - 1, '1') + '0';
    // The tip breaks the long word into lines; without the breaks it must be the complete word,
    // 10049 ones and the final zero.
    EXPECT_EQ(text(vorletzte, 4, Qt::ToolTipRole).remove('\n').toStdString(), ganz);
    const int ersteZeile = auf ? 0 : zeilen() - 1;
    EXPECT_EQ(text(ersteZeile, 4), "0");
    EXPECT_TRUE(text(ersteZeile, 4, Qt::ToolTipRole).isEmpty());
}

// Other windows mark a character's row, also across a refill, without it
// counting as a choice; a row the user chooses names its character.
TEST_F(CodetabelleTest, aMarkSelectsTheCharactersRowAndAChosenRowNamesItsCharacter) {
    coder = codiert({"aaaabbc"});
    zeige();
    // Collects each character the window reports as chosen. It has to stay empty until the real
    // click near the end.
    std::vector<unsigned char> gewaehlt;
    QObject::connect(fenster.get(), &FormCodetabelle::zeichenGewaehlt,
                     [&gewaehlt](unsigned char c) { gewaehlt.push_back(c); });
    // Names the character of the selected row, or a dash if no row or more than one is selected,
    // so that a left-over selection shows up as a failure too.
    const auto markierteZeile = [this]() -> QString {
        const QModelIndexList zeilen = tabelle->selectionModel()->selectedRows();
        return zeilen.size() == 1 ? text(zeilen[0].row(), 0) : QStringLiteral("–");
    };
    for (const unsigned char c : {'c', 'a', 'b'}) {
        fenster->markiereZeichen(c);
        EXPECT_EQ(markierteZeile(), QString(QChar(c)));
    }
    // Sorted otherwise, the character keeps its row; filled anew as well.
    klickeKopf(1);
    fenster->markiereZeichen('c');
    EXPECT_EQ(markierteZeile(), "c");
    // Showing the window again refills the table, which would normally lose the selection; the
    // window has to find the row of "c" anew.
    fenster->hide();
    fenster->show();
    EXPECT_EQ(markierteZeile(), "c");
    // None, or a character that did not occur, marks nothing.
    fenster->markiereZeichen(std::nullopt);
    EXPECT_TRUE(tabelle->selectionModel()->selectedRows().isEmpty());
    // "z" is not in the text. The mark must then be cleared or stay cleared, not fall on some
    // other row.
    fenster->markiereZeichen('z');
    EXPECT_TRUE(tabelle->selectionModel()->selectedRows().isEmpty());
    // None of the marks, the sorting or the refill may have been reported as a choice; otherwise
    // windows that mark each other's characters could answer back and forth.
    EXPECT_TRUE(gewaehlt.empty());

    // A click on a row names its character.
    const int zeile = text(0, 0) == "a" ? 1 : 0;
    const QRect zelle = tabelle->visualRect(tabelle->model()->index(zeile, 2));
    QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, {}, zelle.center());
    ASSERT_EQ(gewaehlt.size(), 1u);
    EXPECT_EQ(QString(QChar(gewaehlt[0])), text(zeile, 0));
}

// The cells' fonts follow the table's, so that a larger scale reaches
// them: the characters 2 points larger and bold but for control pictures,
// the code words in a fixed font of the table's size.
TEST_F(CodetabelleTest, cellFontsFollowTheTablesFont) {
    coder = codiert({"a\tb"});
    zeige();
    // Asks the model for the font of a cell, because it is the model that sets the fonts here and
    // not the view.
    const auto schrift = [this](int z, int s) {
        return tabelle->model()->index(z, s).data(Qt::FontRole).value<QFont>();
    };
    // Two sizes are tried so that a fixed cell font cannot pass: at 10 points the characters have
    // 12, at 20 points 22, and the code words 10 and 20.
    for (const double punkte : {10.0, 20.0}) {
        QFont f = tabelle->font();
        f.setPointSizeF(punkte);
        tabelle->setFont(f);
        for (int z = 0; z < zeilen(); ++z) {
            SCOPED_TRACE(text(z, 0).toStdString());
            EXPECT_DOUBLE_EQ(schrift(z, 0).pointSizeF(), punkte + 2);
            EXPECT_EQ(schrift(z, 0).bold(), text(z, 0) != QStringLiteral("␉"));
            EXPECT_DOUBLE_EQ(schrift(z, 4).pointSizeF(), punkte);
            EXPECT_TRUE(QFontInfo(schrift(z, 4)).fixedPitch());
        }
    }
}
