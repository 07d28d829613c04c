// SPDX-License-Identifier: GPL-3.0-or-later
// bitwerk --vergleich DATEI [--max-laenge L]: the table it prints for texts
// worked by hand, its exit status for every kind of wrong call and file,
// and the real program started without a display.
#include "ui/lehre/vergleich/VergleichBefehl.h"

#include "platform/Dateistrom.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Checks the comparison command in two ways: the first three tests call vergleich::fuehreAus in
// process through lauf(), with string streams for its two outputs, and the last one starts the
// built program as a child process. Both ways end in an Ergebnis, so status, output and message
// are checked alike. Input texts are written by datei() into a temporary folder of the fixture,
// and GoogleTest builds a new fixture for each test, so no file carries over.
struct Ergebnis {
    // -1 means no status: starte() also returns it when the process did not exit normally.
    int status = -1;
    std::string ausgabe;
    std::string fehler;
};

class VergleichBefehl : public ::testing::Test {
  protected:
    std::string pfad(const char* name) const { return ordner.filePath(name).toStdString(); }
    // Hands back the full path, so that a call can stand right inside an argument list, as in the
    // table of cases below.
    std::string datei(const char* name, const std::string& inhalt) const {
        const std::string p = pfad(name);
        platform::schreibeDatei(p, inhalt);
        return p;
    }
    // The arguments begin with the first option; the program's name is not among them.
    static Ergebnis lauf(const std::vector<std::string>& argumente) {
        std::ostringstream aus, fehler;
        Ergebnis e;
        e.status = vergleich::fuehreAus(argumente, aus, fehler);
        e.ausgabe = aus.str();
        e.fehler = fehler.str();
        return e;
    }

    // Deletes the folder and its files when the fixture is destroyed, so paths from pfad() are
    // good for one test only.
    QTemporaryDir ordner;
};

// ABRAKADABRA, by hand (see also the help page): A 5, B 2, R 2, K 1, D 1.
// Huffman 23 bits in a tree of 9 nodes (16 + 72 bits); Shannon's lengths
// 2, 3, 3, 4, 4 give 30 bits, its counts 8 + 6 + 5 · (8 + 3) = 69 bits;
// Fano's split A | B | R | DK 23 bits; N · H = 22.4441.
TEST_F(VergleichBefehl, printsOneLinePerMethodWithTabs) {
    const std::string text = datei("abra.txt", "ABRAKADABRA\n");
    const Ergebnis e = lauf({"--vergleich", text});
    EXPECT_EQ(e.status, vergleich::kVerglichen) << e.fehler;
    EXPECT_EQ(e.fehler, "");
    std::vector<std::string> zeilen;
    std::istringstream strom(e.ausgabe);
    for (std::string zeile; std::getline(strom, zeile);)
        zeilen.push_back(zeile);
    // Stops the test on a wrong count, since the indexes up to 8 below would run past the end.
    ASSERT_EQ(zeilen.size(), 9u) << e.ausgabe;
    // The fields are name, total bits, bits per character with a decimal comma, and bits to store
    // the code. The final LF of the file is not counted: 11 characters of 8 bits give 88.
    EXPECT_EQ(zeilen[0], "8 Bit je Zeichen\t88\t8,0000\t0");
    // Five different characters need 3 bits each, so 11 · 3 = 33.
    EXPECT_EQ(zeilen[1], "feste Länge\t33\t3,0000\t256");
    EXPECT_EQ(zeilen[2], "Shannon\t30\t2,7273\t69");
    EXPECT_EQ(zeilen[3], "Shannon-Fano\t23\t2,0909\t88");
    EXPECT_EQ(zeilen[4], "Huffman\t23\t2,0909\t88");
    EXPECT_TRUE(zeilen[5].starts_with("Huffman, kanonisch\t23\t2,0909\t")) << zeilen[5];
    // Without --max-laenge the limit is DEFLATE's.
    EXPECT_TRUE(zeilen[6].starts_with("Huffman, höchstens 15 Bit\t23\t2,0909\t")) << zeilen[6];
    // Between ⌈N·H⌉ = 23 and 25 bits.
    EXPECT_TRUE(zeilen[7].starts_with("arithmetische Codierung\t2")) << zeilen[7];
    EXPECT_TRUE(zeilen[7].ends_with("\t69")) << zeilen[7];
    // 22.4441 / 11 gives 2.0404; the storage field is empty, but its tab is still printed.
    EXPECT_EQ(zeilen[8], "Entropie (Grenze)\t22,4441\t2,0404\t");
}

// Lines end at LF, CR LF and CR, as when the file is dropped on the input;
// line ends are no characters. Counts 1, 1, 2, 4, 8: the limit 3 costs 2
// bits against Huffman's 30.
TEST_F(VergleichBefehl, readsLinesAsCodierenAndTakesTheLimit) {
    const std::string text = datei("grenze.txt", "ab\r\ncc\rdddd\neeeeeeee\r\n");
    const TZeilen zeilen = vergleich::leseTextdatei(text);
    EXPECT_EQ(zeilen, (TZeilen{"ab", "cc", "dddd", "eeeeeeee"}));
    // An empty line between two others is kept, and a last line without a line end counts too.
    EXPECT_EQ(vergleich::leseTextdatei(datei("leer.txt", "a\n\nb")), (TZeilen{"a", "", "b"}));
    // The limit stands before the file here: the options may come in either order.
    const Ergebnis e = lauf({"--max-laenge", "3", "--vergleich", text});
    EXPECT_EQ(e.status, vergleich::kVerglichen) << e.fehler;
    // The leading line feed and the tab after the name keep the other Huffman rows from matching.
    EXPECT_NE(e.ausgabe.find("\nHuffman\t30\t"), std::string::npos) << e.ausgabe;
    // With at most 3 bits, e gets 1 bit and the other four get 3: 8 · 1 + (4 + 2 + 1 + 1) · 3 = 32
    // bits, over 16 characters 2 each.
    EXPECT_NE(e.ausgabe.find("\nHuffman, höchstens 3 Bit\t32\t2,0000\t"), std::string::npos)
        << e.ausgabe;
}

TEST_F(VergleichBefehl, exitStatusNamesWhatWentWrong) {
    // A readable file with three different characters, so that in the cases using it only the
    // options are at fault. A limit of 1 bit allows just two words, one too few.
    const std::string gut = datei("gut.txt", "abc\n");
    struct Fall {
        const char* name;
        std::vector<std::string> argumente;
        int status;
        const char* inMeldung;
    };
    // The files are written while this table is built, before the first run. The text with the
    // null character needs its explicit length of 7, or the string would end at that character.
    const Fall faelle[] = {
        {"no file", {"--vergleich"}, vergleich::kFalscherAufruf, "fehlt der Name"},
        {"option instead of file",
         {"--vergleich", "--max-laenge", "3"},
         vergleich::kFalscherAufruf,
         "fehlt der Name"},
        {"limit without value",
         {"--vergleich", gut, "--max-laenge"},
         vergleich::kFalscherAufruf,
         "Nach --max-laenge fehlt ein Wert"},
        {"limit not a number",
         {"--vergleich", gut, "--max-laenge", "drei"},
         vergleich::kFalscherAufruf,
         "„drei“ ist keine Länge"},
        {"limit 0",
         {"--vergleich", gut, "--max-laenge", "0"},
         vergleich::kFalscherAufruf,
         "„0“ ist keine Länge"},
        {"limit 65",
         {"--vergleich", gut, "--max-laenge", "65"},
         vergleich::kFalscherAufruf,
         "„65“ ist keine Länge"},
        {"limit too small for 3 characters",
         {"--vergleich", gut, "--max-laenge", "1"},
         vergleich::kFalscherAufruf,
         "höchstens 2 Zeichen, der Text hat 3 verschiedene"},
        {"unknown option",
         {"--vergleich", gut, "--stufe", "leicht"},
         vergleich::kFalscherAufruf,
         "Die Option „--stufe“"},
        {"missing file",
         {"--vergleich", pfad("fehlt.txt")},
         vergleich::kNichtLesbar,
         "kann nicht geöffnet werden"},
        {"a folder",
         {"--vergleich", ordner.path().toStdString()},
         vergleich::kNichtLesbar,
         "Ordner"},
        {"one character",
         {"--vergleich", datei("eins.txt", "aaaa\naa\n")},
         vergleich::kNichtLesbar,
         "mindestens zwei verschiedene Zeichen"},
        {"empty",
         {"--vergleich", datei("leer.txt", "")},
         vergleich::kNichtLesbar,
         "mindestens zwei verschiedene Zeichen"},
        {"null character",
         {"--vergleich", datei("null.txt", std::string("ab\nc\0d\n", 7))},
         vergleich::kNichtLesbar,
         "Zeile 2 der Datei enthält das Nullzeichen"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Ergebnis e = lauf(f.argumente);
        EXPECT_EQ(e.status, f.status);
        // A failed call prints no part of a table, only the message.
        EXPECT_EQ(e.ausgabe, "");
        EXPECT_TRUE(e.fehler.starts_with("bitwerk: ")) << e.fehler;
        EXPECT_NE(e.fehler.find(f.inMeldung), std::string::npos) << e.fehler;
        EXPECT_TRUE(e.fehler.ends_with("\n"));
    }
}

// The real program: no display is needed, the table goes to standard
// output and the message to standard error.
TEST_F(VergleichBefehl, theProgramComparesWithoutADisplay) {
    const std::string text = datei("abra.txt", "ABRAKADABRA");
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.remove(QStringLiteral("DISPLAY"));
    umgebung.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Removed as well, so that a platform chosen for the test run itself cannot hide that the
    // program needs a display.
    umgebung.remove(QStringLiteral("QT_QPA_PLATFORM"));
    const auto starte = [&](const QStringList& argumente) {
        QProcess p;
        p.setProcessEnvironment(umgebung);
        p.start(QStringLiteral(BITWERK_PROGRAMM), argumente);
        EXPECT_TRUE(p.waitForFinished(60000));
        // The exit code means something only after a normal exit; a crash becomes -1 and fails the
        // comparison with 0 or 2.
        return Ergebnis{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                        p.readAllStandardOutput().toStdString(),
                        p.readAllStandardError().toStdString()};
    };
    const Ergebnis gut = starte({QStringLiteral("--vergleich"), QString::fromStdString(text)});
    EXPECT_EQ(gut.status, 0) << gut.fehler;
    EXPECT_TRUE(gut.ausgabe.starts_with("8 Bit je Zeichen\t88\t8,0000\t0\n")) << gut.ausgabe;
    const Ergebnis falsch = starte({QStringLiteral("--vergleich"), QString::fromStdString(text),
                                    QStringLiteral("--max-laenge"), QStringLiteral("x")});
    // The plain number pins what a shell sees; the tests above compare with the named constants
    // and would not notice a changed value.
    EXPECT_EQ(falsch.status, 2);
    EXPECT_NE(falsch.fehler.find("„x“ ist keine Länge"), std::string::npos) << falsch.fehler;
    const Ergebnis hilfe = starte({QStringLiteral("--help")});
    EXPECT_NE(hilfe.ausgabe.find("--vergleich DATEI"), std::string::npos);
    EXPECT_NE(hilfe.ausgabe.find("--max-laenge L"), std::string::npos);
}

} // namespace
