// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet PDF: its text can be extracted, and task and solution
// pages carry the same codes; the command line writes it without a
// display and names every failure in German with a non-zero status.
#include "practice/Arbeitsblatt.h"
#include "practice/Art.h"
#include "tests/ui/Bedienung.h"
#include "tests/ui/TestAnwendung.h"
#include "tests/ui/TestDesktop.h"
#include "ui/arbeitsblatt/BlattBefehl.h"
#include "ui/arbeitsblatt/Blattdruck.h"
#include "ui/arbeitsblatt/FormArbeitsblatt.h"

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
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

std::string lies(const QString& pfad) {
    std::ifstream f(pfad.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

void schreibe(const QString& pfad, const std::string& inhalt) {
    std::ofstream(pfad.toStdString(), std::ios::binary) << inhalt;
}

// The text of pages von..bis (from 1; 0: to the end), as pdftotext gives it.
QString pdfText(const QString& pfad, int von = 1, int bis = 0) {
    QProcess p;
    QStringList args{QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-f"),
                     QString::number(von)};
    if (bis > 0)
        args << QStringLiteral("-l") << QString::number(bis);
    args << pfad << QStringLiteral("-");
    p.start(QStringLiteral("pdftotext"), args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

int seitenZahl(const QString& pfad) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pfad});
    p.waitForFinished(30000);
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                       .match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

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
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
        ASSERT_TRUE(ordner_.isValid());
    }
    QString pfad(const char* name) const { return ordner_.filePath(QString::fromUtf8(name)); }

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
    ASSERT_EQ(lies(datei).rfind("%PDF-", 0), 0u);

    // The solutions begin on a page of their own: find it.
    const int seiten = seitenZahl(datei);
    ASSERT_GE(seiten, 2);
    int loesungsSeite = 0;
    for (int s = 1; s <= seiten && !loesungsSeite; ++s)
        if (pdfText(datei, s, s).contains(QStringLiteral("Lösungen")))
            loesungsSeite = s;
    ASSERT_GT(loesungsSeite, 1);
    const QString aufgaben = pdfText(datei, 1, loesungsSeite - 1);
    const QString loesungen = pdfText(datei, loesungsSeite);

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
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("30"), datei, pfad("seite")});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0);
    const QStringList seiten =
        QDir(ordner_.path()).entryList({QStringLiteral("seite*.ppm")}, QDir::Files);
    ASSERT_EQ(seiten.size(), seitenZahl(datei));
    for (const QString& name : seiten) {
        const QImage bild(ordner_.filePath(name));
        ASSERT_FALSE(bild.isNull()) << name.toStdString();
        int bunt = 0, dunkel = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                const QRgb c = bild.pixel(x, y);
                const int hell = std::max({qRed(c), qGreen(c), qBlue(c)});
                bunt += hell - std::min({qRed(c), qGreen(c), qBlue(c)}) > 12;
                dunkel += hell < 128;
            }
        EXPECT_EQ(bunt, 0) << name.toStdString();
        EXPECT_GT(dunkel, 0) << name.toStdString() << " is empty";
    }
}

// ------------------------------------------------------------- in process

TEST_F(Arbeitsblatt, BefehlNenntFehlerMitStatus) {
    struct Fall {
        std::vector<std::string> argumente;
        int status;
        const char* meldung;
    };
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
        EXPECT_EQ(arbeitsblatt::fuehreAus(f.argumente, fehler, 1), f.status);
        EXPECT_NE(fehler.str().find(f.meldung), std::string::npos) << fehler.str();
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(fehltOrdner)));
}

// ------------------------------------------------------------- the program

// The real program, started as a teacher starts it from a shell.
struct Lauf {
    int status = -1;
    QString fehler;
    QString ausgabe;
};

Lauf starte(const QStringList& argumente, const QString& vorher = {}) {
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    // No display at all, and no platform chosen from outside.
    umgebung.remove(QStringLiteral("DISPLAY"));
    umgebung.remove(QStringLiteral("WAYLAND_DISPLAY"));
    umgebung.remove(QStringLiteral("QT_QPA_PLATFORM"));
    QProcess p;
    p.setProcessEnvironment(umgebung);
    QStringList befehl{QStringLiteral("-c"), vorher + QStringLiteral(" exec \"$0\" \"$@\""),
                       QStringLiteral(BITWERK_PROGRAMM)};
    p.start(QStringLiteral("/bin/sh"), befehl + argumente);
    if (!p.waitForFinished(60000))
        return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardError()),
            QString::fromUtf8(p.readAllStandardOutput())};
}

TEST_F(Arbeitsblatt, ProgrammSchreibtOhneBildschirm) {
    const QString datei = pfad("ohne Bildschirm.pdf");
    const Lauf lauf =
        starte({QStringLiteral("--arbeitsblatt"), datei, QStringLiteral("--aufgaben"),
                QStringLiteral("4"), QStringLiteral("--stufe"), QStringLiteral("leicht")});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    EXPECT_EQ(lies(datei).rfind("%PDF-", 0), 0u);
    const QStringList codes = codesIn(pdfText(datei));
    EXPECT_EQ(codes.size(), 8);
    EXPECT_EQ(codes.mid(0, 4), codes.mid(4, 4));
}

// "--help" lists every option of the command line, without a display.
TEST_F(Arbeitsblatt, HilfeNenntJedeOption) {
    const Lauf lauf = starte({QStringLiteral("--help")});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    EXPECT_TRUE(lauf.ausgabe.startsWith(QStringLiteral("Aufruf: bitwerk")))
        << lauf.ausgabe.toStdString();
    for (const char* option : {"--help", "--skalierung", "--arbeitsblatt", "--aufgaben", "--art",
                               "--stufe", "--gleichstand", "--code"})
        EXPECT_TRUE(lauf.ausgabe.contains(QStringLiteral("  %1 ").arg(QLatin1String(option))))
            << option;
}

TEST_F(Arbeitsblatt, ProgrammMeldetFalscheArgumenteAufDeutsch) {
    const Lauf lauf = starte({QStringLiteral("--arbeitsblatt"), pfad("a.pdf"),
                              QStringLiteral("--aufgaben"), QStringLiteral("viele")});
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
    const Lauf lauf = starte({QStringLiteral("--arbeitsblatt"), datei},
                             QStringLiteral("ulimit -f 8; trap '' XFSZ;"));
    EXPECT_EQ(lauf.status, arbeitsblatt::kNichtGeschrieben);
    EXPECT_TRUE(lauf.fehler.contains(QStringLiteral("alt.pdf"))) << lauf.fehler.toStdString();
    EXPECT_EQ(lies(datei), alt);
    EXPECT_EQ(QDir(ordner_.path()).entryList(QDir::Files), QStringList{QStringLiteral("alt.pdf")})
        << "nothing else is left behind";
}

// ------------------------------------------------------------- the dialog

class ArbeitsblattDialog : public Arbeitsblatt {
  protected:
    void SetUp() override {
        Arbeitsblatt::SetUp();
        if (IsSkipped())
            return;
        dialog = std::make_unique<FormArbeitsblatt>(&desktop);
        // The print dialog answers with a printer that writes a PDF file.
        dialog->setzeDruckerWahl([this](QWidget*) {
            ++druckDialoge;
            if (!druckenGewaehlt)
                return std::unique_ptr<QPrinter>();
            auto drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
            drucker->setOutputFormat(QPrinter::PdfFormat);
            drucker->setOutputFileName(pfad("gedruckt.pdf"));
            drucker->setPageSize(QPageSize(QPageSize::A4));
            return drucker;
        });
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }
    template <class T> T* teil(const char* name) {
        auto* t = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(t, nullptr) << name;
        return t;
    }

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
    ASSERT_EQ(gespeichert.size(), 6);
    EXPECT_EQ(gespeichert.mid(0, 3), gespeichert.mid(3, 3));
    EXPECT_TRUE(teil<QLabel>("LabelStatus")->text().contains(QStringLiteral("blatt.pdf")));

    ASSERT_TRUE(druecke(dialog.get(), "BtnDrucken"));
    EXPECT_EQ(druckDialoge, 1);
    EXPECT_EQ(codesIn(pdfText(pfad("gedruckt.pdf"))), gespeichert)
        << "the print shows the sheet just saved";
    EXPECT_TRUE(teil<QLabel>("LabelStatus")->text().startsWith(QStringLiteral("Gedruckt")));

    // Cancelled dialogs change nothing.
    druckenGewaehlt = false;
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
    EXPECT_FALSE(teil<QLabel>("LabelStatus")->text().startsWith(QStringLiteral("Gespeichert")));
}

TEST_F(ArbeitsblattDialog, OhneArtKeinBlatt) {
    for (int i = 0; i < artenAnzahl(); ++i)
        dialog->ArtWahl[i]->setChecked(false);
    EXPECT_FALSE(teil<QPushButton>("BtnErstellen")->isEnabled());
    EXPECT_FALSE(teil<QPushButton>("BtnDrucken")->isEnabled());
    EXPECT_EQ(teil<QLabel>("LabelStatus")->text(),
              QStringLiteral("Bitte mindestens eine Aufgabenart wählen."));
    ASSERT_TRUE(druecke(dialog.get(), "ArtPacken"));
    EXPECT_TRUE(teil<QPushButton>("BtnErstellen")->isEnabled());
}

TEST_F(ArbeitsblattDialog, GetippteCodesUndIhreFehler) {
    const TArbeitsblatt vorlage = erstelleArbeitsblatt(TBlattWahl{}, 8);
    const QString codes =
        QString::fromStdString(vorlage.aufgaben[1].code + ", " + vorlage.aufgaben[0].code);
    ersetze(teil<QLineEdit>("EditCodes"), codes);
    EXPECT_FALSE(teil<QSpinBox>("AnzahlAufgaben")->isEnabled());
    desktop.speicherAntwort = pfad("codes.pdf");
    ASSERT_TRUE(druecke(dialog.get(), "BtnErstellen"));
    const QStringList erwartet{QString::fromStdString(vorlage.aufgaben[1].code),
                               QString::fromStdString(vorlage.aufgaben[0].code)};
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
    dialog->setzeWahl(w);
    const TBlattWahl gelesen = dialog->wahl();
    EXPECT_EQ(gelesen.arten, w.arten);
    EXPECT_EQ(gelesen.anzahl, 7);
    EXPECT_EQ(gelesen.stufe, TStufe::Leicht);
    EXPECT_EQ(gelesen.gleichstand, TGleichstand::MitGleichstaenden);
    EXPECT_TRUE(gelesen.codes.empty());
}

} // namespace
