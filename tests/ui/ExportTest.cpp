// SPDX-License-Identifier: GPL-3.0-or-later
// Every file that the windows write, through their buttons: a failing disk
// or a size limit leaves the old file whole and nothing else behind, and
// the message names the file, the cause and what was kept. A picture that
// cannot be read is refused before the disk is touched.
#include "tests/ui/Groessengrenze.h"
#include "tests/ui/UiTestUmgebung.h"

#include "teaching/Codetabelle.h"
#include "teaching/Csv.h"
#include "ui/gemeinsam/Bildexport.h"
#include "ui/lehre/Codebaum.h"
#include "ui/lehre/Codetabelle.h"

#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QImage>
#include <QTemporaryDir>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/resource.h>

namespace {

std::string inhalt(const QString& name) {
    std::ifstream datei(QFile::encodeName(name).toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), {}};
}

void schreibe(const QString& name, const std::string& bytes) {
    std::ofstream datei(QFile::encodeName(name).toStdString(), std::ios::binary);
    datei << bytes;
}

// A code file with this tree (preorder, code 1 for inner nodes) and no lines.
std::string codedatei(const std::string& baum) {
    std::string bytes;
    const auto le = [&bytes](std::uint32_t wert, int breite) {
        for (int i = 0; i < breite; ++i)
            bytes += static_cast<char>(wert >> (8 * i));
    };
    le(static_cast<std::uint32_t>(baum.size()), 2);
    bytes += baum;
    le(0, 4);
    return bytes;
}

// The damaged trees: 32,767 levels with a leaf "A" left of every inner
// node, and a chain of 65,534 inner nodes.
std::string tieferBaum() {
    std::string baum;
    for (int i = 0; i < 32767; ++i)
        baum += "\x01"
                "A";
    return baum + 'A';
}

struct TExport {
    const char* datei;
    const char* fenster; // the menu command that shows the window
    const char* knopf;
};

const TExport kExporte[] = {{"tabelle.csv", "Codetabelle", "ButtonCsvSpeichern"},
                            {"baum.png", "Codebaum", "ButtonBildSpeichern"},
                            {"baum.svg", "Codebaum", "ButtonBildSpeichern"},
                            {"baum.pdf", "Codebaum", "ButtonBildSpeichern"}};

class ExportTest : public FensterTest {
  protected:
    QWidget* fensterVon(const TExport& e) {
        if (QString::fromLatin1(e.fenster) == "Codetabelle")
            return programm->Codetabelle.get();
        return programm->Codebaum.get();
    }
    // Saves through the window's button to that name.
    ::testing::AssertionResult speichere(const TExport& e, const QString& name) {
        desktop->speicherAntwort = name;
        return druecke(fensterVon(e), e.knopf);
    }
    // The names in the folder, hidden ones too.
    static QStringList dateien(const QTemporaryDir& ordner) {
        return QDir(ordner.path())
            .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    void ladeCodedatei(const QTemporaryDir& ordner, const std::string& baum) {
        const QString name = ordner.filePath("beschaedigt.hfm");
        schreibe(name, codedatei(baum));
        desktop->ladeAntwort = name;
        ASSERT_TRUE(druecke("BitBtnLaden"));
    }
};

} // namespace

// No window writes a file past the safe path: no QSaveFile, and no file
// opened for writing; a buffer that a picture is drawn into is named so.
TEST(Schreibwege, noWindowWritesAFileItself) {
    namespace fs = std::filesystem;
    int gelesen = 0;
    for (const auto& eintrag : fs::recursive_directory_iterator(fs::path(BITWERK_QUELLEN) / "ui")) {
        const std::string endung = eintrag.path().extension().string();
        if (endung != ".cpp" && endung != ".h")
            continue;
        ++gelesen;
        std::ifstream datei(eintrag.path());
        std::string zeile;
        for (int nummer = 1; std::getline(datei, zeile); ++nummer) {
            const bool schreibt = zeile.find("WriteOnly") != std::string::npos ||
                                  zeile.find("ReadWrite") != std::string::npos ||
                                  zeile.find("::Append") != std::string::npos;
            EXPECT_EQ(zeile.find("QSaveFile"), std::string::npos)
                << eintrag.path() << ':' << nummer;
            EXPECT_FALSE(schreibt && zeile.find("puffer.open") == std::string::npos)
                << eintrag.path() << ':' << nummer << ": " << zeile;
        }
    }
    EXPECT_GT(gelesen, 20);
}

TEST_F(ExportTest, theProgramSurvivesASizeLimit) {
    struct sigaction jetzt {};
    ASSERT_EQ(::sigaction(SIGXFSZ, nullptr, &jetzt), 0);
    EXPECT_EQ(jetzt.sa_handler, SIG_IGN);
}

// A limit at no byte, in the middle and at the last byte: the write fails
// there, and the old file stays as it was.
TEST_F(ExportTest, aSizeLimitKeepsTheOldFileWhole) {
    codieren(QStringLiteral("Fischers Fritz fischt frische Fische\nFrische Fische fischt Fritz"));
    ASSERT_TRUE(waehle("Codetabelle"));
    ASSERT_TRUE(waehle("Codebaum"));
    for (const TExport& e : kExporte) {
        SCOPED_TRACE(e.datei);
        desktop->fehler.clear();
        QTemporaryDir ordner;
        const QString name = ordner.filePath(QString::fromLatin1(e.datei));
        // Written freely first: its size is where the limits go.
        ASSERT_TRUE(speichere(e, name));
        ASSERT_TRUE(desktop->fehler.empty()) << desktop->fehler.front();
        const std::string ganz = inhalt(name);
        ASSERT_GT(ganz.size(), 100u);
        if (QString::fromLatin1(e.fenster) == "Codetabelle") {
            EXPECT_EQ(ganz, csvText(codeTabelle(*f1->komprimierung)));
        }
        const std::string alt = "die alte Datei, die bleiben muss";
        for (const std::size_t grenze : {std::size_t{0}, ganz.size() / 2, ganz.size() - 1}) {
            SCOPED_TRACE(grenze);
            schreibe(name, alt);
            desktop->fehler.clear();
            {
                const TGroessenGrenze begrenzt(grenze);
                ASSERT_TRUE(speichere(e, name));
            }
            EXPECT_EQ(inhalt(name), alt);
            EXPECT_EQ(dateien(ordner), QStringList{QString::fromLatin1(e.datei)});
            ASSERT_EQ(desktop->fehler.size(), 1u);
            EXPECT_EQ(desktop->fehler[0],
                      "Datei \"" + QFileInfo(name).absoluteFilePath().toStdString() +
                          "\" kann nicht erstellt werden. Die Datei ist größer, als das System "
                          "erlaubt.\n„" +
                          e.datei +
                          "“ wurde nicht gespeichert; eine schon vorhandene Datei dieses "
                          "Namens ist unverändert geblieben.");
        }
        // A new name under a limit leaves nothing behind.
        desktop->fehler.clear();
        const QString neu = ordner.filePath(QStringLiteral("neu_") + e.datei);
        {
            const TGroessenGrenze begrenzt(ganz.size() / 2);
            ASSERT_TRUE(speichere(e, neu));
        }
        EXPECT_EQ(desktop->fehler.size(), 1u);
        EXPECT_EQ(dateien(ordner), QStringList{QString::fromLatin1(e.datei)});
    }
}

// A full disk: a link to the device that takes no byte.
TEST_F(ExportTest, aFullDiskIsNamed) {
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full";
    codieren(QStringLiteral("abracadabra"));
    ASSERT_TRUE(waehle("Codetabelle"));
    ASSERT_TRUE(waehle("Codebaum"));
    QTemporaryDir ordner;
    for (const TExport& e : kExporte) {
        SCOPED_TRACE(e.datei);
        desktop->fehler.clear();
        const QString name = ordner.filePath(QString::fromLatin1(e.datei));
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), name));
        ASSERT_TRUE(speichere(e, name));
        ASSERT_EQ(desktop->fehler.size(), 1u);
        EXPECT_EQ(desktop->fehler[0],
                  "Datei \"" + name.toStdString() +
                      "\" kann nicht erstellt werden. Auf dem Datenträger ist nicht genügend "
                      "Speicherplatz vorhanden.\n„" +
                      e.datei +
                      "“ wurde nicht gespeichert; eine schon vorhandene Datei dieses Namens ist "
                      "unverändert geblieben.");
    }
}

// The deep tree is 2 million by 3 million scene pixels; the chain is 144
// wide and 6 million high. Neither is drawn, and nothing blames the file.
TEST_F(ExportTest, anUnreadablePictureIsRefusedBeforeTheDiskIsTouched) {
    struct Fall {
        const char* name;
        std::string baum;
    };
    const Fall faelle[] = {{"tief", tieferBaum()}, {"Kette", std::string(65535, '\x01')}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QTemporaryDir ordner;
        ladeCodedatei(ordner, f.baum);
        desktop->fehler.clear();
        ASSERT_TRUE(waehle("Codebaum"));
        for (const char* datei : {"baum.png", "baum.svg", "baum.pdf"}) {
            SCOPED_TRACE(datei);
            desktop->fehler.clear();
            const QString name = ordner.filePath(QString::fromLatin1(datei));
            ASSERT_TRUE(speichere(kExporte[1], name));
            ASSERT_EQ(desktop->fehler.size(), 1u);
            const std::string& text = desktop->fehler[0];
            EXPECT_NE(text.find("zu groß für ein lesbares Bild"), std::string::npos) << text;
            EXPECT_NE(text.find("Es wurde keine Datei geschrieben."), std::string::npos) << text;
            EXPECT_EQ(text.find("Datei „"), std::string::npos) << text;
            EXPECT_FALSE(QFile::exists(name));
        }
        programm->Codebaum->hide();
    }
}

// "Speichern" of a code file on a full disk: the message says which file
// was not saved.
TEST_F(ExportTest, speichernOnAFullDiskNamesTheFile) {
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full";
    codieren(QStringLiteral("abracadabra"));
    QTemporaryDir ordner;
    const QString name = ordner.filePath(QStringLiteral("voll.hfm"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), name));
    desktop->speicherAntwort = name;
    ASSERT_TRUE(druecke("BitBtnSpeichern"));
    ASSERT_EQ(desktop->fehler.size(), 1u);
    EXPECT_NE(desktop->fehler[0].find("\n„voll.hfm“ wurde nicht gespeichert; eine schon "
                                      "vorhandene Datei dieses Namens ist unverändert geblieben."),
              std::string::npos)
        << desktop->fehler[0];
}

// A PNG keeps to its pixel count as well as its longer side; a picture that
// would shrink below a quarter is refused in every format.
TEST(Bildexport, aPngKeepsToItsPixelCountAndAnUnreadablePictureIsRefused) {
    testAnwendung();
    struct Fall {
        QSizeF szene;
        QSize png; // empty: refused
    };
    const Fall faelle[] = {
        {{300, 200}, {600, 400}},     // twice the scene
        {{12000, 400}, {16000, 533}}, // the longer side
        {{6000, 6000}, {4000, 4000}}, // the pixel count: 16 million
        {{70000, 70000}, {}},         // a sixteenth: unreadable
        {{144, 6291400}, {}},         // a chain 65,534 levels deep
        {{0, 0}, {}},                 // nothing to draw
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(
            QStringLiteral("%1 x %2").arg(f.szene.width()).arg(f.szene.height()).toStdString());
        QGraphicsScene szene;
        szene.addRect(QRectF(QPointF(0, 0), f.szene), QPen(Qt::black));
        const QRectF quelle(QPointF(0, 0), f.szene);
        if (f.png.isEmpty()) {
            for (const TBildformat format : {TBildformat::Png, TBildformat::Svg, TBildformat::Pdf})
                EXPECT_THROW(bildDaten(szene, quelle, format, QStringLiteral("t")),
                             EBildNichtErzeugt);
            continue;
        }
        const QByteArray png = bildDaten(szene, quelle, TBildformat::Png, QStringLiteral("t"));
        QImage bild;
        ASSERT_TRUE(bild.loadFromData(png, "PNG"));
        EXPECT_NEAR(bild.width(), f.png.width(), 1);
        EXPECT_NEAR(bild.height(), f.png.height(), 1);
        EXPECT_LE(double(bild.width()) * bild.height(), kHoechstePixel);
    }
}
