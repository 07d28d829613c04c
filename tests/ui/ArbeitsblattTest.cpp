// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet PDF: its text can be extracted, and task and solution
// pages carry the same codes; the command line writes it without a
// display and names every failure in German with a non-zero status.
#include "practice/Arbeitsblatt.h"
#include "practice/Art.h"
#include "tests/ui/Bedienung.h"
#include "tests/ui/Programmlauf.h"
#include "tests/ui/TestAnwendung.h"
#include "tests/ui/TestDesktop.h"
#include "ui/arbeitsblatt/BlattBefehl.h"
#include "ui/arbeitsblatt/Blattdruck.h"
#include "ui/arbeitsblatt/FormArbeitsblatt.h"
#include "ui/desktop/Einstellungen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>

namespace {

// Checks the worksheet PDF by four ways in: the library call, the command run in process through
// fuehreAus, the started program, and the dialog. Sheets are read back with the poppler tools, and
// the six-character task codes in their text are the main measure: the same codes in the same
// order among the tasks and in the key mean that both belong together. The fixture gives each test
// a folder of its own. The dialog fixture adds a test desktop that answers the save dialog and a
// printer that writes a PDF; those answers have to be set before a button is pressed.
std::string lies(const QString& pfad) {
    std::ifstream f(pfad.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// The stream is a temporary that is closed at the end of the statement, so the content is on file
// before the next line reads it or starts a program. An existing file is replaced, and binary mode
// keeps "\r\n" as given.
void schreibe(const QString& pfad, const std::string& inhalt) {
    std::ofstream(pfad.toStdString(), std::ios::binary) << inhalt;
}

// The text of pages von..bis (from 1; 0: to the end), as pdftotext gives it.
QString pdfText(const QString& pfad, int von = 1, int bis = 0) {
    QProcess p;
    QStringList args{QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-f"),
                     QString::number(von)};
    // Without "-l" pdftotext reads to the last page, which is what bis = 0 stands for;
    // pdfText(datei, 3, 3) gives page 3 alone.
    if (bis > 0)
        args << QStringLiteral("-l") << QString::number(bis);
    // The "-" in place of an output file sends the text to standard output, where it is picked up
    // below.
    args << pfad << QStringLiteral("-");
    p.start(QStringLiteral("pdftotext"), args);
    // A timeout or a non-zero status gives an empty text. An empty text also lacks any word, so a
    // test that expects a word to be absent needs a check beside it for something that is there.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Takes the number behind "Pages:" in pdfinfo's output and gives 0 when there is none, also when
// the tool did not run. A loop from 1 to that count then does nothing, so callers have to check
// for a lower bound or for content that was found.
int seitenZahl(const QString& pfad) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pfad});
    p.waitForFinished(30000);
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                       .match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// Gives the codes in the order in which they stand in the text and keeps repeats: a sheet of four
// tasks with its key yields eight entries, the first four equal to the last four. The pattern
// leaves out the digits 0 and 1.
QStringList codesIn(const QString& text) {
    QStringList codes;
    auto it = QRegularExpression(QStringLiteral("Aufgabencode ([A-Z2-9]{6})")).globalMatch(text);
    while (it.hasNext())
        codes << it.next().captured(1);
    return codes;
}

class Arbeitsblatt : public ::testing::Test {
  protected:
    void SetUp() override {
        testAnwendung();
        // GTEST_SKIP returns from SetUp and the test body is not run. Only pdftotext is looked
        // for; pdfinfo and pdftoppm are taken to come from the same package.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
        ASSERT_TRUE(ordner_.isValid());
    }
    // Only builds the path; neither the file nor a folder within the name is created, which the
    // tests with "fehlt/" rely on.
    QString pfad(const char* name) const { return ordner_.filePath(QString::fromUtf8(name)); }

    // Made anew for each test and removed with the fixture, so tests can use the same file names
    // without meeting each other's files.
    QTemporaryDir ordner_;
};

TEST_F(Arbeitsblatt, VierAufgabenMitLoesungenDerenCodesPassen) {
    TBlattWahl wahl;
    wahl.anzahl = 4;
    wahl.arten = {TAufgabenArt::BaumBauen, TAufgabenArt::Codieren, TAufgabenArt::Kennzahlen,
                  TAufgabenArt::Packen};
    const TArbeitsblatt blatt = erstelleArbeitsblatt(wahl, 2026);
    const QString datei = pfad("blatt.pdf");
    arbeitsblatt::schreibePdf(datei.toStdString(), blatt);
    // rfind with position 0 can match only at the very start, so this asks whether the content
    // begins with "%PDF-" without searching the rest.
    ASSERT_EQ(lies(datei).rfind("%PDF-", 0), 0u);

    // The solutions begin on a page of their own: find it.
    const int seiten = seitenZahl(datei);
    ASSERT_GE(seiten, 2);
    int loesungsSeite = 0;
    // Stops at the first page with the heading; 0 means not found. The check for more than 1 below
    // rejects both a missing key and a key on the first page, which would leave no task pages.
    // With the heading on page 3, pages 1 to 2 are the tasks and page 3 onwards is the key. The
    // word must therefore not occur on a task page.
    for (int s = 1; s <= seiten && !loesungsSeite; ++s)
        if (pdfText(datei, s, s).contains(QStringLiteral("Lösungen")))
            loesungsSeite = s;
    ASSERT_GT(loesungsSeite, 1);
    const QString aufgaben = pdfText(datei, 1, loesungsSeite - 1);
    const QString loesungen = pdfText(datei, loesungsSeite);

    // The codes of the sheet in memory are the reference, so both parts are compared with what was
    // asked for and not just with each other.
    QStringList erwartet;
    for (const TAufgabe& a : blatt.aufgaben)
        erwartet << QString::fromStdString(a.code);
    EXPECT_EQ(codesIn(aufgaben), erwartet);
    EXPECT_EQ(codesIn(loesungen), erwartet);

    // Readable text: the head, the statements, the solutions with a decimal comma.
    EXPECT_TRUE(aufgaben.contains(QStringLiteral("Arbeitsblatt: Huffman-Codierung")));
    EXPECT_TRUE(aufgaben.contains(QStringLiteral("Name:")));
    EXPECT_TRUE(aufgaben.contains(QStringLiteral("Datum:")));
    EXPECT_TRUE(aufgaben.contains(QStringLiteral("Aufgabe 4: Packen")));
    EXPECT_TRUE(loesungen.contains(QStringLiteral("Lösung zu Aufgabe 1: Baum bauen")));
    // The answers stand in the order of the tasks, and four tasks of four kinds take the kinds in
    // the order of wahl.arten, so index 2 is Kennzahlen. After a change of that order the index
    // must follow, or std::get throws for the wrong kind.
    const auto& kennzahlen = std::get<TAntwortKennzahlen>(blatt.antworten[2]);
    for (const std::string& feld : kennzahlen.felder)
        EXPECT_TRUE(loesungen.contains(QString::fromStdString(feld))) << feld;
    EXPECT_FALSE(aufgaben.contains(QString::fromStdString(kennzahlen.felder[0])))
        << "the task pages give no solution away";
}

// Every page in black, white and the greys of smoothed edges: no colour
// carries meaning on a sheet that is copied in black and white.
TEST_F(Arbeitsblatt, JedeSeiteSchwarzWeiss) {
    TBlattWahl wahl;
    wahl.anzahl = artenAnzahl();
    wahl.gleichstand = TGleichstand::MitGleichstaenden;
    const QString datei = pfad("alle.pdf");
    arbeitsblatt::schreibePdf(datei.toStdString(), erstelleArbeitsblatt(wahl, 42));
    QProcess p;
    // pdftoppm writes one image for each page, with names that begin with the given prefix. A low
    // resolution is enough, since only colour and darkness are measured and no text is read.
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("30"), datei, pfad("seite")});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0);
    const QStringList seiten =
        QDir(ordner_.path()).entryList({QStringLiteral("seite*.ppm")}, QDir::Files);
    // Compared with the page count of pdfinfo, so that a page without an image cannot slip past
    // the loop.
    ASSERT_EQ(seiten.size(), seitenZahl(datei));
    for (const QString& name : seiten) {
        const QImage bild(ordner_.filePath(name));
        ASSERT_FALSE(bild.isNull()) << name.toStdString();
        int bunt = 0, dunkel = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                const QRgb c = bild.pixel(x, y);
                const int hell = std::max({qRed(c), qGreen(c), qBlue(c)});
                // A grey has three equal channels, so the gap between the largest and the smallest
                // is its distance from grey. A pixel (200, 200, 200) gives 0; (200, 190, 185)
                // gives 15, is over 12 and counts as coloured. The comparison is made before the
                // addition, so each pixel adds 0 or 1.
                bunt += hell - std::min({qRed(c), qGreen(c), qBlue(c)}) > 12;
                // Dark means that even the brightest channel is below 128. An empty white page has
                // no such pixel, and without this count it would pass the colour check.
                dunkel += hell < 128;
            }
        EXPECT_EQ(bunt, 0) << name.toStdString();
        EXPECT_GT(dunkel, 0) << name.toStdString() << " is empty";
    }
}

// ------------------------------------------------------------- in process

TEST_F(Arbeitsblatt, BefehlNenntFehlerMitStatus) {
    // The message is only a part of the expected text, so the wording around it may change without
    // touching the table.
    struct Fall {
        std::vector<std::string> argumente;
        int status;
        const char* meldung;
    };
    // The folder in this path is never made, so the file cannot be created. "/dev/full" in the
    // table covers the other kind of failure: there opening works and the writing fails with a
    // full disk. "ABCDEF" has the shape of a task code and must still be refused.
    const std::string fehltOrdner = pfad("fehlt/blatt.pdf").toStdString();
    const std::vector<Fall> faelle = {
        {{"--arbeitsblatt"}, arbeitsblatt::kFalscherAuftrag, "fehlt der Name der PDF-Datei"},
        {{"--arbeitsblatt", "x.pdf", "--stufe", "extrem"},
         arbeitsblatt::kFalscherAuftrag,
         "Die Stufe „extrem“ gibt es nicht"},
        {{"--arbeitsblatt", "x.pdf", "--art", "malen"},
         arbeitsblatt::kFalscherAuftrag,
         "Die Aufgabenart „malen“ gibt es nicht"},
        {{"--arbeitsblatt", "x.pdf", "--code", "ABCDEF"},
         arbeitsblatt::kFalscherAuftrag,
         "Aufgabencode"},
        {{"--arbeitsblatt", fehltOrdner}, arbeitsblatt::kNichtGeschrieben, "kann nicht"},
        {{"--arbeitsblatt", "/dev/full"},
         arbeitsblatt::kNichtGeschrieben,
         "nicht genügend Speicherplatz"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argumente.back());
        std::ostringstream fehler;
        // The last argument is the seed. It is fixed so that a run can be repeated, though these
        // cases end in an error whatever is drawn.
        EXPECT_EQ(arbeitsblatt::fuehreAus(f.argumente, fehler, 1), f.status);
        EXPECT_NE(fehler.str().find(f.meldung), std::string::npos) << fehler.str();
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(fehltOrdner)));
}

// ------------------------------------------------------------- the program

TEST_F(Arbeitsblatt, ProgrammSchreibtOhneBildschirm) {
    // The blank in the name also checks that the path reaches the program as one argument.
    const QString datei = pfad("ohne Bildschirm.pdf");
    const Lauf lauf =
        starte({QStringLiteral("--arbeitsblatt"), datei, QStringLiteral("--aufgaben"),
                QStringLiteral("4"), QStringLiteral("--stufe"), QStringLiteral("leicht")});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    EXPECT_EQ(lies(datei).rfind("%PDF-", 0), 0u);
    const QStringList codes = codesIn(pdfText(datei));
    // Four tasks and, as no place for the solutions is named, their key in the same file: eight
    // codes, of which the second four must repeat the first four.
    EXPECT_EQ(codes.size(), 8);
    EXPECT_EQ(codes.mid(0, 4), codes.mid(4, 4));
}

// "--help" lists every option of the command line, without a display.
TEST_F(Arbeitsblatt, HilfeNenntJedeOption) {
    const Lauf lauf = starte({QStringLiteral("--help")});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    EXPECT_TRUE(lauf.ausgabe.startsWith(QStringLiteral("Aufruf: bitwerk")))
        << lauf.ausgabe.toStdString();
    // Each name is looked for with two blanks in front and one behind, as it stands at the head of
    // its entry in the list. A mention inside another option's description or a longer word does
    // not count.
    for (const char* option :
         {"--help", "--skalierung", "--arbeitsblatt", "--aufgaben", "--art", "--stufe",
          "--gleichstand", "--code", "--loesungen", "--gruppen", "--haeufigkeiten", "--text"})
        EXPECT_TRUE(lauf.ausgabe.contains(QStringLiteral("  %1 ").arg(QLatin1String(option))))
            << option;
}

TEST_F(Arbeitsblatt, ProgrammMeldetFalscheArgumenteAufDeutsch) {
    const Lauf lauf = starte({QStringLiteral("--arbeitsblatt"), pfad("a.pdf"),
                              QStringLiteral("--aufgaben"), QStringLiteral("viele")});
    // The status and the message are those of the real program, so this also covers the way from
    // its arguments through to its exit code and error output.
    EXPECT_EQ(lauf.status, arbeitsblatt::kFalscherAuftrag);
    EXPECT_TRUE(lauf.fehler.contains(QStringLiteral("„viele“ ist keine Anzahl von Aufgaben")))
        << lauf.fehler.toStdString();
    EXPECT_FALSE(QFile::exists(pfad("a.pdf")));
}

// A write that fails half way (here at a file size limit) keeps the old
// sheet whole and says so.
TEST_F(Arbeitsblatt, FehlschlagLaesstAltesBlattGanz) {
    const QString datei = pfad("alt.pdf");
    const std::string alt = "%PDF-1.4 das alte Blatt";
    schreibe(datei, alt);
    // The shell line in front limits the size of a written file to 8 blocks and ignores the signal
    // that goes with it. Without the trap the program would be killed at the limit; with it the
    // write returns an error, which is the path under test. The sheet has to be larger than the
    // limit for this to work.
    const Lauf lauf = starte({QStringLiteral("--arbeitsblatt"), datei},
                             QStringLiteral("ulimit -f 8; trap '' XFSZ;"));
    EXPECT_EQ(lauf.status, arbeitsblatt::kNichtGeschrieben);
    EXPECT_TRUE(lauf.fehler.contains(QStringLiteral("alt.pdf"))) << lauf.fehler.toStdString();
    EXPECT_EQ(lies(datei), alt);
    // The folder may hold the old sheet alone: a half-written helper file left beside it would
    // show up here.
    EXPECT_EQ(QDir(ordner_.path()).entryList(QDir::Files), QStringList{QStringLiteral("alt.pdf")})
        << "nothing else is left behind";
}

// ------------------------------------------------------------- layout

// The codes of a sheet with every kind once, at this level, drawn from a seed.
// One task of each of the first `arten` kinds of the table (all by default).
std::string codesJeArt(TStufe stufe, std::uint64_t saat, int arten = artenAnzahl()) {
    // Fills the list of kinds from the table in its order and asks for as many tasks as there are
    // kinds, so each kind comes once. The result is one string with commas, ready for "--code".
    // The count must not exceed artenAnzahl(), since it is used as an index into the table.
    TBlattWahl wahl;
    wahl.anzahl = arten;
    wahl.arten.clear();
    for (int i = 0; i < arten; ++i)
        wahl.arten.push_back(alleArten()[static_cast<std::size_t>(i)]->art());
    wahl.stufe = stufe;
    std::string codes;
    // The sheet is a temporary. Looping over its member directly keeps the whole sheet alive until
    // the loop ends.
    for (const TAufgabe& a : erstelleArbeitsblatt(wahl, saat).aufgaben)
        codes += (codes.empty() ? "" : ",") + a.code;
    return codes;
}

// Every page of the tasks has a line for name and date and at least one
// task; every page of the key at least one solution: no page holds only a
// head or a heading.
void pruefeSeiten(const QString& datei, const char* jedeSeite) {
    // With a page count of 0 this loop checks nothing, which is why the callers test for at least
    // one page first.
    const int seiten = seitenZahl(datei);
    for (int s = 1; s <= seiten; ++s) {
        SCOPED_TRACE(s);
        const QString text = pdfText(datei, s, s);
        EXPECT_TRUE(text.contains(QString::fromUtf8(jedeSeite))) << text.toStdString();
        EXPECT_FALSE(codesIn(text).isEmpty()) << "a page without a task: " << text.toStdString();
        // The number is the one within the file, so a key in a file of its own starts again at
        // "Seite 1".
        EXPECT_TRUE(text.contains(QStringLiteral("Seite %1").arg(s)));
    }
}

// Nine tasks, one of each kind, at "mittel": at most five pages of tasks
// and three of solutions, measured on sheets from task codes.
TEST_F(Arbeitsblatt, NeunArtenPassenAufFuenfUndDreiSeiten) {
    // The size of a task depends on what is drawn, so the limits are tried with several seeds. The
    // same two files are written over in each round.
    for (const std::uint64_t saat : {1u, 2u, 3u, 2026u}) {
        SCOPED_TRACE(saat);
        // The nine kinds the page goal was set for.
        const std::string codes = codesJeArt(TStufe::Mittel, saat, 9);
        const QString datei = pfad("neun.pdf");
        std::ostringstream fehler;
        // The tasks are settled by the codes here, not by the seed 1 at the end: the same codes
        // bring back the same tasks, as the test with own counts shows with seed 99.
        ASSERT_EQ(arbeitsblatt::fuehreAus({"--arbeitsblatt", datei.toStdString(), "--code", codes,
                                           "--loesungen", "getrennt"},
                                          fehler, 1),
                  arbeitsblatt::kGeschrieben)
            << fehler.str();
        // The name of the key is made from that of the sheet, with "-loesungen" set before the
        // ending: "neun.pdf" gives "neun-loesungen.pdf".
        const QString schluessel = pfad("neun-loesungen.pdf");
        const int aufgabenSeiten = seitenZahl(datei);
        const int loesungsSeiten = seitenZahl(schluessel);
        // Printed so that the log shows how near a sheet comes to the limits, also when the test
        // passes.
        std::cout << "[ Seiten ] neun Arten, Saat " << saat << ": " << aufgabenSeiten
                  << " Aufgabenseiten, " << loesungsSeiten << " Lösungsseiten\n";
        EXPECT_GE(aufgabenSeiten, 1);
        EXPECT_LE(aufgabenSeiten, 5);
        EXPECT_GE(loesungsSeiten, 1);
        EXPECT_LE(loesungsSeiten, 3);
        pruefeSeiten(datei, "Name:");
        pruefeSeiten(schluessel, "Lösung zu Aufgabe");
        // Tasks and key must both follow the order in which the codes were given.
        const QStringList erwartet = QString::fromStdString(codes).split(QLatin1Char(','));
        EXPECT_EQ(codesIn(pdfText(datei)), erwartet);
        EXPECT_EQ(codesIn(pdfText(schluessel)), erwartet);
    }
}

// 30 tasks of "Kennzahlen": at most 15 pages of tasks.
TEST_F(Arbeitsblatt, DreissigKennzahlenAufHoechstensFuenfzehnSeiten) {
    TBlattWahl wahl;
    wahl.anzahl = 30;
    wahl.arten = {TAufgabenArt::Kennzahlen};
    std::string codes;
    for (const TAufgabe& a : erstelleArbeitsblatt(wahl, 30).aufgaben)
        codes += (codes.empty() ? "" : ",") + a.code;
    const QString datei = pfad("kennzahlen.pdf");
    std::ostringstream fehler;
    ASSERT_EQ(arbeitsblatt::fuehreAus(
                  {"--arbeitsblatt", datei.toStdString(), "--code", codes, "--loesungen", "keine"},
                  fehler, 1),
              arbeitsblatt::kGeschrieben)
        << fehler.str();
    const int seiten = seitenZahl(datei);
    std::cout << "[ Seiten ] 30 Kennzahlen: " << seiten << " Aufgabenseiten\n";
    // At least two pages, so that the page check below also meets a page that follows a break.
    EXPECT_GE(seiten, 2);
    EXPECT_LE(seiten, 15);
    pruefeSeiten(datei, "Datum:");
    const QString text = pdfText(datei);
    EXPECT_EQ(codesIn(text).size(), 30);
    // The check for 30 codes just above shows that the text was really read; without it an empty
    // text would pass here.
    EXPECT_FALSE(text.contains(QStringLiteral("Lösung"))) << "no key with --loesungen keine";
}

// The largest tasks, with the largest trees, still never break over a page.
TEST_F(Arbeitsblatt, SchwereAufgabenBrechenNieUm) {
    const QString datei = pfad("schwer.pdf");
    std::ostringstream fehler;
    // Only the tasks are written. With a key in the file, "Lösung zu Aufgabe 1:" would also match
    // the pattern for titles below, and each title would be counted twice.
    ASSERT_EQ(arbeitsblatt::fuehreAus({"--arbeitsblatt", datei.toStdString(), "--code",
                                       codesJeArt(TStufe::Schwer, 7), "--loesungen", "keine"},
                                      fehler, 1),
              arbeitsblatt::kGeschrieben)
        << fehler.str();
    // A task never breaks: on every page, each task whose title stands
    // there has its last line there too.
    const struct {
        // titel is put into a regular expression as it stands, hence the escaped question mark.
        // letzteZeile is plain text and is escaped where it is used, so its brackets need nothing
        // here.
        const char* titel;
        const char* letzteZeile;
    } arten[] = {{"Kennzahlen", "Bits bei fester Länge:"},
                 {"Packen", "Nummern der Nullgruppen:"},
                 {"Präfixfrei\\?", "Präfixfrei (ja/nein), und wenn nicht, warum:"},
                 {"Codieren", "Bits"}};
    const int seiten = seitenZahl(datei);
    int titel = 0;
    // Adds up the titles over the pages, for the check behind the loop.
    std::map<std::string, qsizetype> gefunden;
    for (int s = 1; s <= seiten; ++s) {
        SCOPED_TRACE(s);
        const QString text = pdfText(datei, s, s);
        // Counts the titles of any kind, also of those that are not in the table above, for the
        // total at the end.
        titel += static_cast<int>(text.count(QRegularExpression(QStringLiteral("Aufgabe \\d+:"))));
        for (const auto& art : arten) {
            // The pattern starts at "Aufgabe" and its number, so "Codieren" is not found in
            // "Decodieren"; the white space behind it keeps out a longer title that begins the
            // same way.
            const auto aufgaben = text.count(QRegularExpression(QStringLiteral("Aufgabe \\d+: ") +
                                                                QString::fromUtf8(art.titel) +
                                                                QStringLiteral("\\s")));
            // The text must fill its line, apart from white space behind it. So "Bits" alone
            // counts as the last line of "Codieren", while "Bits bei fester Länge:" does not.
            const auto zeilen = text.count(
                QRegularExpression(QStringLiteral("(^|\\n)") +
                                   QRegularExpression::escape(QString::fromUtf8(art.letzteZeile)) +
                                   QStringLiteral("\\s*(\\n|$)")));
            // A task torn over pages 2 and 3 would give one title and no last line on page 2, and
            // the reverse on page 3, so both pages would fail.
            EXPECT_EQ(aufgaben, zeilen) << art.titel << ": " << text.toStdString();
            gefunden[art.titel] += aufgaben;
        }
    }
    // Without this, a title that was reworded would give 0 = 0 on every page and the check above
    // would pass without having looked at anything.
    for (const auto& art : arten)
        EXPECT_EQ(gefunden[art.titel], 1) << art.titel << " stands once on the sheet";
    EXPECT_EQ(titel, artenAnzahl()) << "each title once, on the task pages";
}

// ------------------------------------------------------------- key and groups

TEST_F(Arbeitsblatt, GetrennterSchluesselUndKeiner) {
    const std::string codes = codesJeArt(TStufe::Leicht, 4);
    const QString datei = pfad("blatt.pdf");
    std::ostringstream fehler;
    ASSERT_EQ(arbeitsblatt::fuehreAus({"--arbeitsblatt", datei.toStdString(), "--code", codes,
                                       "--loesungen", "getrennt"},
                                      fehler, 1),
              arbeitsblatt::kGeschrieben);
    const QString aufgaben = pdfText(datei);
    const QString schluessel = pdfText(pfad("blatt-loesungen.pdf"));
    EXPECT_FALSE(aufgaben.contains(QStringLiteral("Lösungen")));
    EXPECT_FALSE(aufgaben.contains(QStringLiteral("Lösung zu Aufgabe")));
    EXPECT_TRUE(aufgaben.contains(QStringLiteral("Name:")));
    // The key has a head of its own and no line for a name, so it cannot be mistaken for a sheet
    // to hand out.
    EXPECT_TRUE(schluessel.startsWith(QStringLiteral("Lösungen")));
    EXPECT_FALSE(schluessel.contains(QStringLiteral("Name:")));
    EXPECT_EQ(codesIn(aufgaben), codesIn(schluessel));

    // "keine": the tasks alone; a key beside it stays as it was.
    const QString nurAufgaben = pfad("nur.pdf");
    ASSERT_EQ(arbeitsblatt::fuehreAus({"--arbeitsblatt", nurAufgaben.toStdString(), "--code", codes,
                                       "--loesungen", "keine"},
                                      fehler, 1),
              arbeitsblatt::kGeschrieben);
    // The same codes must give the same task pages, whether or not a key is written beside them,
    // so the whole text is compared.
    EXPECT_EQ(pdfText(nurAufgaben), aufgaben);
    EXPECT_FALSE(QFile::exists(pfad("nur-loesungen.pdf")));
}

TEST_F(Arbeitsblatt, GruppenMitEigenemSchluessel) {
    const QString datei = pfad("gruppen.pdf");
    std::ostringstream fehler;
    // Three groups of four tasks make twelve tasks, which the set at the end must find all
    // different.
    ASSERT_EQ(arbeitsblatt::fuehreAus({"--arbeitsblatt", datei.toStdString(), "--gruppen", "3",
                                       "--aufgaben", "4", "--loesungen", "getrennt"},
                                      fehler, 7),
              arbeitsblatt::kGeschrieben)
        << fehler.str();
    const QString aufgaben = pdfText(datei);
    const QString schluessel = pdfText(pfad("gruppen-loesungen.pdf"));
    QStringList alle;
    for (const char* g : {"A", "B", "C"}) {
        SCOPED_TRACE(g);
        const QString gruppe = QString::fromLatin1(g);
        const QString kopf = QStringLiteral("Arbeitsblatt: Huffman-Codierung – Gruppe ") + gruppe;
        const QString loesungen = QStringLiteral("Lösungen – Gruppe ") + gruppe;
        // The text of the group's tasks: from its head to the next group's;
        // the foot of each page names its own group.
        const QString naechste = QString(QChar(gruppe[0].unicode() + 1));
        // The head of the group marks where its part begins. It contains the dash and the letter,
        // so group A's head does not match that of group B.
        const qsizetype von = aufgaben.indexOf(kopf);
        ASSERT_GE(von, 0);
        const qsizetype bis = aufgaben.indexOf(
            QStringLiteral("Arbeitsblatt: Huffman-Codierung – Gruppe ") + naechste);
        // For "C" the next letter is "D", which is not on the sheet: indexOf gives -1, and mid
        // with a length of -1 takes the rest of the text. The same rule cuts the key below.
        const QStringList codes = codesIn(aufgaben.mid(von, bis < 0 ? -1 : bis - von));
        ASSERT_GE(codes.size(), 4) << "its four tasks";
        const qsizetype lVon = schluessel.indexOf(loesungen);
        ASSERT_GE(lVon, 0);
        const qsizetype lBis = schluessel.indexOf(QStringLiteral("Lösungen – Gruppe ") + naechste);
        const QStringList schluesselCodes =
            codesIn(schluessel.mid(lVon, lBis < 0 ? -1 : lBis - lVon));
        // Only the first four codes of the tasks' part are compared, while the key's part must
        // hold exactly these four in this order.
        EXPECT_EQ(schluesselCodes, codes.mid(0, 4)) << "each group has its own key";
        alle += codes.mid(0, 4);
    }
    // Had two groups shared a task, its code would fall away here and fewer than twelve would be
    // left.
    alle.removeDuplicates();
    EXPECT_EQ(alle.size(), 12) << "no task in two groups";
}

// ------------------------------------------------------------- own data

TEST_F(Arbeitsblatt, EigeneHaeufigkeitenUndEigenerText) {
    const QString datei = pfad("eigen.pdf");
    std::ostringstream fehler;
    ASSERT_EQ(arbeitsblatt::fuehreAus({"--arbeitsblatt", datei.toStdString(), "--haeufigkeiten",
                                       "e:9, n:6, r:4, s:3, t:2, x:1", "--art",
                                       "baum,decodieren,praefixfrei"},
                                      fehler, 1),
              arbeitsblatt::kGeschrieben)
        << fehler.str();
    const QString text = pdfText(datei);
    EXPECT_TRUE(text.contains(QStringLiteral(
        "Die Aufgaben stammen aus diesen Häufigkeiten: e:9, n:6, r:4, s:3, t:2, x:1")))
        << text.toStdString();
    const QStringList codes = codesIn(text);
    ASSERT_EQ(codes.size(), 6) << "three tasks and their solutions";
    // The codes on the sheet bring the tasks back with the same counts.
    const QString wieder = pfad("wieder.pdf");
    // The counts are given in the reverse order and the seed is another one, yet the six codes
    // must come out as before: neither the order of the counts nor the seed has a say once codes
    // are given.
    ASSERT_EQ(arbeitsblatt::fuehreAus({"--arbeitsblatt", wieder.toStdString(), "--code",
                                       codes.mid(0, 3).join(QLatin1Char(',')).toStdString(),
                                       "--haeufigkeiten", "x:1,t:2,s:3,r:4,n:6,e:9"},
                                      fehler, 99),
              arbeitsblatt::kGeschrieben)
        << fehler.str();
    EXPECT_EQ(codesIn(pdfText(wieder)), codes);
    std::ostringstream ohne;
    EXPECT_EQ(
        arbeitsblatt::fuehreAus(
            {"--arbeitsblatt", wieder.toStdString(), "--code", codes[0].toStdString()}, ohne, 1),
        arbeitsblatt::kFalscherAuftrag);
    // A code from own counts does not carry the counts, so alone it is refused, and the message
    // has to name the option that is missing.
    EXPECT_NE(ohne.str().find("mit --haeufigkeiten angeben"), std::string::npos) << ohne.str();

    const QString textDatei = pfad("zauber.txt");
    // The last letter is "ä" in UTF-8, two bytes that must be counted as one character. The a's
    // come to 7: five in "abrakadabra" and two in "simsalabim".
    schreibe(textDatei, "abrakadabra\r\nsimsalabim, \xC3\xA4\n");
    const QString ausText = pfad("text.pdf");
    ASSERT_EQ(arbeitsblatt::fuehreAus({"--arbeitsblatt", ausText.toStdString(), "--text",
                                       textDatei.toStdString(), "--art", "codieren,kennzahlen"},
                                      fehler, 1),
              arbeitsblatt::kGeschrieben)
        << fehler.str();
    const QString gelesen = pdfText(ausText);
    EXPECT_TRUE(gelesen.contains(QStringLiteral("aus dem Text „zauber.txt“")))
        << gelesen.toStdString();
    EXPECT_TRUE(gelesen.contains(QStringLiteral("a:7"))) << gelesen.toStdString();
    EXPECT_TRUE(gelesen.contains(QStringLiteral("ä:1"))) << gelesen.toStdString();
}

TEST_F(Arbeitsblatt, JedeOptionNenntIhrenFehler) {
    struct Fall {
        std::vector<std::string> argumente;
        const char* meldung;
    };
    const std::string datei = pfad("x.pdf").toStdString();
    const std::string nullText = pfad("null.txt").toStdString();
    // The length 3 is needed: without it the string would end at the zero byte, and the file would
    // hold just "a".
    schreibe(QString::fromStdString(nullText), std::string("a\0b", 3));
    // Each entry holds only what follows "--arbeitsblatt" and the file. The last case uses the
    // text with the zero byte again, but the message must name the clash of the two options, not
    // the content of the file.
    const std::vector<Fall> faelle = {
        {{"--loesungen", "beides"}, "„beides“ ist keine Ablage für die Lösungen"},
        {{"--gruppen", "9"}, "1 bis 4 Gruppen"},
        {{"--haeufigkeiten", "a=3"}, "„a=3“ ist keine Häufigkeit"},
        {{"--haeufigkeiten", "a:1"}, "mindestens zwei verschiedene Zeichen"},
        {{"--text", nullText}, "das Nullzeichen"},
        {{"--text", pfad("fehlt.txt").toStdString()}, "konnte nicht gelesen werden"},
        {{"--haeufigkeiten", "a:1,b:2", "--text", nullText}, "gehen nicht zusammen"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argumente.back());
        std::vector<std::string> argumente{"--arbeitsblatt", datei};
        argumente.insert(argumente.end(), f.argumente.begin(), f.argumente.end());
        std::ostringstream fehler;
        EXPECT_EQ(arbeitsblatt::fuehreAus(argumente, fehler, 1), arbeitsblatt::kFalscherAuftrag);
        EXPECT_NE(fehler.str().find(f.meldung), std::string::npos) << fehler.str();
        // A refused order must not leave an empty or half-made file behind.
        EXPECT_FALSE(QFile::exists(QString::fromStdString(datei)));
    }
}

// Tasks and key are written both or neither: a failed write keeps the old
// pair together.
TEST_F(Arbeitsblatt, FehlschlagLaesstAltesPaarGanz) {
    const QString datei = pfad("paar.pdf");
    const QString schluessel = pfad("paar-loesungen.pdf");
    const std::string alt = "%PDF-1.4 die alten Aufgaben";
    const std::string altSchluessel = "%PDF-1.4 der alte Schlüssel";
    schreibe(datei, alt);
    schreibe(schluessel, altSchluessel);
    // The same size limit as in the test with one file. Here the old key must also survive, since
    // new tasks beside an old key would not fit together.
    const Lauf lauf = starte({QStringLiteral("--arbeitsblatt"), datei,
                              QStringLiteral("--loesungen"), QStringLiteral("getrennt")},
                             QStringLiteral("ulimit -f 8; trap '' XFSZ;"));
    EXPECT_EQ(lauf.status, arbeitsblatt::kNichtGeschrieben);
    EXPECT_TRUE(lauf.fehler.contains(QStringLiteral("paar"))) << lauf.fehler.toStdString();
    EXPECT_EQ(lies(datei), alt);
    EXPECT_EQ(lies(schluessel), altSchluessel);
    // Two files and no more: helper files of either write must be gone after the failure.
    EXPECT_EQ(QDir(ordner_.path()).entryList(QDir::Files).size(), 2) << "nothing else is left";

    // In full, both are replaced.
    const Lauf gut = starte({QStringLiteral("--arbeitsblatt"), datei, QStringLiteral("--loesungen"),
                             QStringLiteral("getrennt")});
    // The same order without the limit shows that the old files were kept because of the failure,
    // and not because existing files are never replaced.
    EXPECT_EQ(gut.status, 0) << gut.fehler.toStdString();
    EXPECT_EQ(lies(datei).rfind("%PDF-", 0), 0u);
    EXPECT_NE(lies(datei), alt);
    EXPECT_NE(lies(schluessel), altSchluessel);
}

// ------------------------------------------------------------- the dialog

class ArbeitsblattDialog : public Arbeitsblatt {
  protected:
    void SetUp() override {
        Arbeitsblatt::SetUp();
        // A skip in the base only returns from the base's SetUp. Without this check the dialog
        // would still be built and shown.
        if (IsSkipped())
            return;
        dialog = std::make_unique<FormArbeitsblatt>(&desktop);
        // The print dialog answers with a printer that writes a PDF file.
        dialog->setzeDruckerWahl([this](QWidget*) {
            ++druckDialoge;
            // An empty pointer stands for a print dialog that was cancelled; tests choose this
            // with druckenGewaehlt.
            if (!druckenGewaehlt)
                return std::unique_ptr<QPrinter>();
            auto drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
            drucker->setOutputFormat(QPrinter::PdfFormat);
            // Each print goes to the same file and replaces the one before, so a test has to read
            // it before it prints again.
            drucker->setOutputFileName(pfad("gedruckt.pdf"));
            drucker->setPageSize(QPageSize(QPageSize::A4));
            return drucker;
        });
        dialog->show();
        // Some tests ask whether parts are visible, which holds only once the window itself is
        // shown.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }
    // Finds a part by object name and type together. A miss is recorded as a failure but does not
    // stop the test, and the callers use the pointer at once, so name and type must be those of
    // the dialog.
    template <class T> T* teil(const char* name) {
        auto* t = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(t, nullptr) << name;
        return t;
    }

    // Declared before the dialog, which keeps a pointer to it: members are destroyed in reverse
    // order, so the desktop outlives the dialog.
    TTestDesktop desktop;
    std::unique_ptr<FormArbeitsblatt> dialog;
    int druckDialoge = 0;
    bool druckenGewaehlt = true;
};

TEST_F(ArbeitsblattDialog, ErstelltUndDrucktDasselbeBlatt) {
    // Only two kinds, three tasks, level "schwer".
    for (const char* art :
         {"ArtAblesen", "ArtCodetabelle", "ArtCodieren", "ArtDecodieren", "ArtKennzahlen",
          "ArtPraefixfrei", "ArtFehler", "ArtKanonisch", "ArtShannonfano"})
        ASSERT_TRUE(druecke(dialog.get(), art));
    ersetze(teil<QSpinBox>("AnzahlAufgaben"), QStringLiteral("3"));
    teil<QComboBox>("AuswahlStufe")->setCurrentIndex(2);
    const TBlattWahl wahl = dialog->wahl();
    // Pressing a kind switches it off here, as the dialog starts with the kinds ticked. The nine
    // above leave these two out of eleven; a kind added to the table has to be added to that list
    // as well.
    EXPECT_EQ(wahl.arten,
              (std::vector<TAufgabenArt>{TAufgabenArt::BaumBauen, TAufgabenArt::Packen}));
    EXPECT_EQ(wahl.anzahl, 3);
    EXPECT_EQ(wahl.stufe, TStufe::Schwer);

    desktop.speicherAntwort = pfad("blatt.pdf");
    ASSERT_TRUE(druecke(dialog.get(), "BtnErstellen"));
    ASSERT_EQ(desktop.speicherDialoge.size(), 1u);
    EXPECT_EQ(desktop.speicherDialoge[0].endung, QStringLiteral("pdf"));
    EXPECT_TRUE(desktop.fehler.empty());
    const QStringList gespeichert = codesIn(pdfText(pfad("blatt.pdf")));
    // Three tasks and their three solutions, which by default stand in the same file.
    ASSERT_EQ(gespeichert.size(), 6);
    EXPECT_EQ(gespeichert.mid(0, 3), gespeichert.mid(3, 3));
    EXPECT_TRUE(teil<QLabel>("LabelStatus")->text().contains(QStringLiteral("blatt.pdf")));

    ASSERT_TRUE(druecke(dialog.get(), "BtnDrucken"));
    EXPECT_EQ(druckDialoge, 1);
    // Nothing was changed between saving and printing, so the print must carry the same codes.
    // Tasks drawn anew for the print would give others, and the printed sheet would not match the
    // saved key.
    EXPECT_EQ(codesIn(pdfText(pfad("gedruckt.pdf"))), gespeichert)
        << "the print shows the sheet just saved";
    EXPECT_TRUE(teil<QLabel>("LabelStatus")->text().startsWith(QStringLiteral("Gedruckt")));

    // Cancelled dialogs change nothing.
    druckenGewaehlt = false;
    // Without an answer the save dialog counts as cancelled. Neither this nor the cancelled print
    // may be reported as an error.
    desktop.speicherAntwort.reset();
    ASSERT_TRUE(druecke(dialog.get(), "BtnErstellen"));
    ASSERT_TRUE(druecke(dialog.get(), "BtnDrucken"));
    EXPECT_TRUE(desktop.fehler.empty());
}

TEST_F(ArbeitsblattDialog, EinMisslungenesSpeichernNenntDateiUndUrsache) {
    // A folder that does not exist: the message names the cause and the file.
    desktop.speicherAntwort = pfad("fehlt/blatt.pdf");
    ASSERT_TRUE(druecke(dialog.get(), "BtnErstellen"));
    ASSERT_EQ(desktop.fehler.size(), 1u);
    EXPECT_NE(desktop.fehler[0].find("„blatt.pdf“ wurde nicht gespeichert"), std::string::npos)
        << desktop.fehler[0];
    EXPECT_FALSE(QFileInfo::exists(pfad("fehlt/blatt.pdf")));
    // After a failure the status line must not claim that the sheet was saved.
    EXPECT_FALSE(teil<QLabel>("LabelStatus")->text().startsWith(QStringLiteral("Gespeichert")));
}

// "Abbrechen" in the progress, while the tasks are made or the pages set:
// nothing is written and an old file stays whole. Without it the file is
// written, and the progress has gone.
TEST_F(ArbeitsblattDialog, AbbrechenSchreibtNichtsUndLaesstDieAlteDateiGanz) {
    // A fixed number of tasks, because it is part of the progress text by which the step is
    // recognised: "Aufgabe 0 von 30".
    ersetze(teil<QSpinBox>("AnzahlAufgaben"), QStringLiteral("30"));
    struct Fall {
        const char* knopf;
        const char* datei;
        // The step of the progress at which "Abbrechen" is pressed.
        const char* schritt;
        // Tells whether the save dialog has been answered by the time of this step. The tasks are
        // made before a file is asked for and the pages are set after it, so stopping at the tasks
        // expects no dialog and stopping at the pages expects one.
        bool dateiGefragt;
    };
    const Fall faelle[] = {
        {"BtnErstellen", "blatt.pdf", "Aufgabe 0 von 30", false},
        {"BtnErstellen", "blatt.pdf", "Seiten: 0 von", true},
        {"BtnMoodle", "quiz.xml", "Aufgabe 0 von 30", false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.knopf) + " " + fall.schritt);
        // New choices, so that the tasks are made anew.
        teil<QComboBox>("AuswahlStufe")
            ->setCurrentIndex((teil<QComboBox>("AuswahlStufe")->currentIndex() + 1) % 3);
        const QString datei = pfad(fall.datei);
        // An old file stands at the target in each case, so the test sees both a file that was
        // changed and one that was wrongly removed.
        schreibe(datei, "alte Datei");
        desktop.speicherAntwort = datei;
        desktop.speicherDialoge.clear();
        int gedrueckt = 0;
        QTimer wache;
        // The button press below does not return until the work has ended, so the progress must be
        // watched from within. A timer of 0 ms fires whenever events are handled during that work,
        // and gedrueckt lets it press only once.
        QObject::connect(&wache, &QTimer::timeout, [&] {
            for (QProgressDialog* d : dialog->findChildren<QProgressDialog*>())
                if (d->isVisible() && gedrueckt == 0 &&
                    d->labelText().contains(QString::fromUtf8(fall.schritt))) {
                    ++gedrueckt;
                    EXPECT_EQ(d->windowTitle(),
                              std::string(fall.knopf) == "BtnMoodle"
                                  ? QStringLiteral("Moodle-Export wird erstellt …")
                                  : QStringLiteral("Arbeitsblatt wird erstellt …"));
                    EXPECT_TRUE(druecke(d, "BtnAbbrechen"));
                }
        });
        wache.start(0);
        ASSERT_TRUE(druecke(dialog.get(), fall.knopf));
        // Stopped before the checks, so that the timer has no part in the second run, which must
        // go through to the end.
        wache.stop();
        EXPECT_EQ(gedrueckt, 1);
        EXPECT_EQ(lies(datei), "alte Datei");
        EXPECT_EQ(desktop.speicherDialoge.size(), fall.dateiGefragt ? 1u : 0u);
        EXPECT_TRUE(desktop.fehler.empty());
        EXPECT_EQ(teil<QLabel>("LabelStatus")->text(),
                  QStringLiteral("Abgebrochen; es wurde keine Datei geschrieben."));
        // A progress dialog may still exist as a child of the dialog at this point; what counts is
        // that none is visible.
        for (QProgressDialog* d : dialog->findChildren<QProgressDialog*>())
            EXPECT_FALSE(d->isVisible());

        // Pressed again and left to run, the file is written.
        ASSERT_TRUE(druecke(dialog.get(), fall.knopf));
        // The second press also shows that an abort leaves the dialog usable and that the old file
        // can be replaced.
        EXPECT_NE(lies(datei), "alte Datei");
        EXPECT_TRUE(teil<QLabel>("LabelStatus")->text().startsWith(QStringLiteral("Gespeichert")));
    }
}

TEST_F(ArbeitsblattDialog, OhneArtKeinBlatt) {
    // The boxes stand in one array with an entry for each kind of the table, so a new kind is
    // covered without a change here.
    for (int i = 0; i < artenAnzahl(); ++i)
        dialog->ArtWahl[i]->setChecked(false);
    EXPECT_FALSE(teil<QPushButton>("BtnErstellen")->isEnabled());
    EXPECT_FALSE(teil<QPushButton>("BtnDrucken")->isEnabled());
    EXPECT_EQ(teil<QLabel>("LabelStatus")->text(),
              QStringLiteral("Bitte mindestens eine Aufgabenart wählen."));
    // One kind is enough to bring the buttons back; the status line had named just this condition.
    ASSERT_TRUE(druecke(dialog.get(), "ArtPacken"));
    EXPECT_TRUE(teil<QPushButton>("BtnErstellen")->isEnabled());
}

TEST_F(ArbeitsblattDialog, GetippteCodesUndIhreFehler) {
    const TArbeitsblatt vorlage = erstelleArbeitsblatt(TBlattWahl{}, 8);
    // Taken in swapped order and with a blank behind the comma, so the sheet has to follow the
    // typed order and the reader has to pass over the blank.
    const QString codes =
        QString::fromStdString(vorlage.aufgaben[1].code + ", " + vorlage.aufgaben[0].code);
    ersetze(teil<QLineEdit>("EditCodes"), codes);
    // Typed codes settle how many tasks there are, so the field for the number is switched off.
    EXPECT_FALSE(teil<QSpinBox>("AnzahlAufgaben")->isEnabled());
    desktop.speicherAntwort = pfad("codes.pdf");
    ASSERT_TRUE(druecke(dialog.get(), "BtnErstellen"));
    const QStringList erwartet{QString::fromStdString(vorlage.aufgaben[1].code),
                               QString::fromStdString(vorlage.aufgaben[0].code)};
    // The expected list stands twice: once for the tasks and once for the key behind them.
    EXPECT_EQ(codesIn(pdfText(pfad("codes.pdf"))), erwartet + erwartet);

    // A code that does not exist is named, and nothing is written.
    ersetze(teil<QLineEdit>("EditCodes"), QStringLiteral("ABC"));
    desktop.speicherAntwort = pfad("falsch.pdf");
    ASSERT_TRUE(druecke(dialog.get(), "BtnErstellen"));
    ASSERT_EQ(desktop.fehler.size(), 1u);
    EXPECT_NE(desktop.fehler[0].find("„ABC“ ist kein Aufgabencode"), std::string::npos)
        << desktop.fehler[0];
    EXPECT_FALSE(QFile::exists(pfad("falsch.pdf")));
}

TEST_F(ArbeitsblattDialog, WahlLaesstSichSetzen) {
    TBlattWahl w;
    w.arten = {TAufgabenArt::Kennzahlen};
    w.anzahl = 7;
    w.stufe = TStufe::Leicht;
    w.gleichstand = TGleichstand::MitGleichstaenden;
    // Sets a choice and reads it back through the controls. Each value goes through its own box or
    // field, so a value that the dialog fails to show would come back changed.
    dialog->setzeWahl(w);
    const TBlattWahl gelesen = dialog->wahl();
    EXPECT_EQ(gelesen.arten, w.arten);
    EXPECT_EQ(gelesen.anzahl, 7);
    EXPECT_EQ(gelesen.stufe, TStufe::Leicht);
    EXPECT_EQ(gelesen.gleichstand, TGleichstand::MitGleichstaenden);
    EXPECT_TRUE(gelesen.codes.empty());
}

// Types into a cell of the table as a teacher does: the editor opens, takes
// the keys, and Return puts the text in.
void tippeInZelle(QTableWidget* tabelle, int zeile, int spalte, const QString& text) {
    tabelle->setCurrentCell(zeile, spalte);
    tabelle->edit(tabelle->model()->index(zeile, spalte));
    // Closed editors may linger hidden until the event loop removes them.
    QLineEdit* editor = nullptr;
    // Takes the visible editor among those found. The assertion after the loop leaves only this
    // helper, not the test that called it.
    for (QLineEdit* e : tabelle->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            editor = e;
    ASSERT_NE(editor, nullptr);
    // Selects what is in the cell so that the keys replace it: typing "x" over "1" gives "x" and
    // not an "x" beside the old count.
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The view takes the text from the editor once the key is handled.
    QCoreApplication::processEvents();
}

TEST_F(ArbeitsblattDialog, SchluesselDanebenUndGruppen) {
    // In this list entry 1 puts the key into a file of its own and entry 2, used further down,
    // leaves it out.
    teil<QComboBox>("AuswahlLoesungen")->setCurrentIndex(1);
    ersetze(teil<QSpinBox>("AnzahlGruppen"), QStringLiteral("2"));
    ersetze(teil<QSpinBox>("AnzahlAufgaben"), QStringLiteral("3"));
    const TBlattWahl wahl = dialog->wahl();
    EXPECT_EQ(wahl.loesungen, TLoesungsAblage::Getrennt);
    EXPECT_EQ(wahl.gruppen, 2);
    desktop.speicherAntwort = pfad("gruppen.pdf");
    ASSERT_TRUE(druecke(dialog.get(), "BtnErstellen"));
    EXPECT_TRUE(desktop.fehler.empty());
    const QString aufgaben = pdfText(pfad("gruppen.pdf"));
    const QString schluessel = pdfText(pfad("gruppen-loesungen.pdf"));
    EXPECT_TRUE(aufgaben.contains(QStringLiteral("Huffman-Codierung – Gruppe A")));
    EXPECT_TRUE(aufgaben.contains(QStringLiteral("Huffman-Codierung – Gruppe B")));
    EXPECT_FALSE(aufgaben.contains(QStringLiteral("Lösung")));
    EXPECT_TRUE(schluessel.contains(QStringLiteral("Lösungen – Gruppe A")));
    EXPECT_TRUE(schluessel.contains(QStringLiteral("Lösungen – Gruppe B")));
    // Two groups of three tasks. The key must give the six codes in the order of the sheet, first
    // group A and then group B.
    EXPECT_EQ(codesIn(aufgaben).size(), 6);
    EXPECT_EQ(codesIn(schluessel), codesIn(aufgaben));
    const QString status = teil<QLabel>("LabelStatus")->text();
    EXPECT_TRUE(status.contains(QStringLiteral("gruppen.pdf")));
    EXPECT_TRUE(status.contains(QStringLiteral("gruppen-loesungen.pdf"))) << status.toStdString();

    // "keine": the print holds the tasks alone.
    teil<QComboBox>("AuswahlLoesungen")->setCurrentIndex(2);
    // The printed text must lack any "Lösung", and the count of six shows that the tasks
    // themselves were printed.
    ASSERT_TRUE(druecke(dialog.get(), "BtnDrucken"));
    const QString gedruckt = pdfText(pfad("gedruckt.pdf"));
    EXPECT_FALSE(gedruckt.contains(QStringLiteral("Lösung")));
    EXPECT_EQ(codesIn(gedruckt).size(), 6);
}

TEST_F(ArbeitsblattDialog, EigeneHaeufigkeitenInDerTabelle) {
    auto* tabelle = teil<QTableWidget>("TabelleHaeufigkeiten");
    EXPECT_FALSE(tabelle->isVisible()) << "only for own counts";
    teil<QComboBox>("AuswahlDaten")->setCurrentIndex(1);
    EXPECT_TRUE(tabelle->isVisible());
    // With own counts the fields for groups and for ties are switched off; they are open to change
    // only for tasks from drawn counts.
    EXPECT_FALSE(teil<QSpinBox>("AnzahlGruppen")->isEnabled());
    EXPECT_FALSE(teil<QComboBox>("AuswahlGleichstand")->isEnabled());
    const std::pair<const char*, const char*> zeilen[] = {
        {"a", "5"}, {"b", "3"}, {" ", "2"}, {"c", "1"}};
    for (int i = 0; i < 4; ++i) {
        tippeInZelle(tabelle, i, 0, QString::fromUtf8(zeilen[i].first));
        tippeInZelle(tabelle, i, 1, QString::fromUtf8(zeilen[i].second));
    }
    ASSERT_TRUE(dialog->wahl().haeufigkeiten);
    // The third row was typed as a blank, which must be kept as a character of its own and not
    // trimmed away to an empty cell.
    EXPECT_EQ((*dialog->wahl().haeufigkeiten)[' '], 2u)
        << haeufigkeitsAngabe(*dialog->wahl().haeufigkeiten);
    desktop.speicherAntwort = pfad("eigen.pdf");
    ASSERT_TRUE(druecke(dialog.get(), "BtnErstellen"));
    EXPECT_TRUE(desktop.fehler.empty());
    const QString text = pdfText(pfad("eigen.pdf"));
    // The sheet shows the blank as "␣" and lists the characters by their code, not in the order
    // typed: a, b, blank, c comes out as ␣, a, b, c.
    EXPECT_TRUE(text.contains(
        QStringLiteral("Die Aufgaben stammen aus diesen Häufigkeiten: ␣:2, a:5, b:3, c:1")))
        << text.toStdString();

    // A count that is not one is named, and nothing is written.
    tippeInZelle(tabelle, 3, 1, QStringLiteral("x"));
    desktop.speicherAntwort = pfad("falsch.pdf");
    ASSERT_TRUE(druecke(dialog.get(), "BtnErstellen"));
    // The table still holds three good rows, but one bad count is enough to stop the sheet. The
    // message quotes the row as "c:x" so that it can be found.
    ASSERT_EQ(desktop.fehler.size(), 1u);
    EXPECT_NE(desktop.fehler[0].find("Die Anzahl in „c:x“"), std::string::npos)
        << desktop.fehler[0];
    EXPECT_FALSE(QFile::exists(pfad("falsch.pdf")));
}

TEST_F(ArbeitsblattDialog, AusMeinemText) {
    auto* daten = teil<QComboBox>("AuswahlDaten");
    // The combo box has no call that tells whether an entry is enabled, so its item model is
    // asked.
    const auto* modell = qobject_cast<const QStandardItemModel*>(daten->model());
    ASSERT_NE(modell, nullptr);
    EXPECT_FALSE(modell->item(2)->isEnabled()) << "no main window, no text";
    // The dialog gets a function and not the text itself. Setting it opens the entry for the own
    // text, which is closed until then.
    dialog->setzeEingabe([] { return std::vector<std::string>{"abrakadabra"}; });
    EXPECT_TRUE(modell->item(2)->isEnabled());
    daten->setCurrentIndex(2);
    desktop.speicherAntwort = pfad("text.pdf");
    ASSERT_TRUE(druecke(dialog.get(), "BtnErstellen"));
    EXPECT_TRUE(desktop.fehler.empty());
    const QString text = pdfText(pfad("text.pdf"));
    // Only the counts are printed, by which "abrakadabra" can be checked: five a, two b, one d,
    // one k and two r make its 11 letters.
    EXPECT_TRUE(text.contains(QStringLiteral("Die Aufgaben stammen aus einem eigenen Text mit "
                                             "diesen Häufigkeiten: a:5, b:2, d:1, k:1, r:2")))
        << text.toStdString();
    // The input that cannot serve says why.
    dialog->setzeEingabe([]() -> std::vector<std::string> { throw EUebung("kein Text"); });
    desktop.speicherAntwort = pfad("ohne.pdf");
    ASSERT_TRUE(druecke(dialog.get(), "BtnErstellen"));
    // The exception of the input function must end up as one message of the desktop and must not
    // leave the button's handler.
    ASSERT_EQ(desktop.fehler.size(), 1u);
    EXPECT_NE(desktop.fehler[0].find("kein Text"), std::string::npos);
    EXPECT_FALSE(QFile::exists(pfad("ohne.pdf")));
}

TEST_F(ArbeitsblattDialog, MerktSichDieLetzteWahl) {
    // The settings lie in the test's own folder, so a run neither reads nor changes those of the
    // user.
    TEinstellungen einstellungen(pfad("bitwerk.ini"));
    dialog->merkeIn(&einstellungen);
    for (const char* art :
         {"ArtAblesen", "ArtCodetabelle", "ArtCodieren", "ArtDecodieren", "ArtKennzahlen",
          "ArtPraefixfrei", "ArtFehler", "ArtKanonisch", "ArtShannonfano"})
        ASSERT_TRUE(druecke(dialog.get(), art));
    ersetze(teil<QSpinBox>("AnzahlAufgaben"), QStringLiteral("12"));
    teil<QComboBox>("AuswahlStufe")->setCurrentIndex(2);
    teil<QComboBox>("AuswahlGleichstand")->setCurrentIndex(1);
    teil<QComboBox>("AuswahlLoesungen")->setCurrentIndex(1);
    ersetze(teil<QSpinBox>("AnzahlGruppen"), QStringLiteral("3"));
    const TBlattWahl vorher = dialog->wahl();

    // The first dialog is still open and was not confirmed, so the second can know the choice only
    // if each change was stored when it was made.
    FormArbeitsblatt wieder(&desktop);
    wieder.merkeIn(&einstellungen);
    const TBlattWahl nachher = wieder.wahl();
    EXPECT_EQ(nachher.arten,
              (std::vector<TAufgabenArt>{TAufgabenArt::BaumBauen, TAufgabenArt::Packen}));
    EXPECT_EQ(nachher.anzahl, 12);
    EXPECT_EQ(nachher.stufe, TStufe::Schwer);
    EXPECT_EQ(nachher.gleichstand, TGleichstand::MitGleichstaenden);
    EXPECT_EQ(nachher.loesungen, TLoesungsAblage::Getrennt);
    EXPECT_EQ(nachher.gruppen, 3);
    EXPECT_EQ(nachher.arten, vorher.arten);

    // A value that makes no sense is passed over.
    einstellungen.setWert(QStringLiteral("Arbeitsblatt/Gruppen"), 9);
    einstellungen.setWert(QStringLiteral("Arbeitsblatt/Stufe"), QStringLiteral("sehr"));
    einstellungen.setWert(QStringLiteral("Arbeitsblatt/Arten"), QStringLiteral("malen"));
    FormArbeitsblatt unsinn(&desktop);
    unsinn.merkeIn(&einstellungen);
    // The order allows 1 to 4 groups, so 9 is dropped in favour of 1. The unknown level falls back
    // to "mittel" and the unknown kind to the full list of kinds.
    EXPECT_EQ(unsinn.wahl().gruppen, 1);
    EXPECT_EQ(unsinn.wahl().stufe, TStufe::Mittel);
    EXPECT_EQ(unsinn.wahl().arten.size(), static_cast<std::size_t>(artenAnzahl()));
    // The stored number is valid and must survive: each value is judged by itself, and one bad
    // entry does not throw away the rest.
    EXPECT_EQ(unsinn.wahl().anzahl, 12);
}

} // namespace
