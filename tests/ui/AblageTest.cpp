// SPDX-License-Identifier: GPL-3.0-or-later
// Files dropped on the main window: a code file loads as "Laden" loads it,
// a text file goes into "Texteingabe" as pasted text does.
#include "platform/cp1252.h"
#include "tests/ui/UiTestUmgebung.h"
#include "ui/gemeinsam/AnzeigeMemo.h"
#include "ui/gemeinsam/Dateiablage.h"
#include "ui/gemeinsam/EingabeMemo.h"

#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

#include <sys/stat.h>
#include <thread>

namespace {

class AblageTest : public FensterTest {
  protected:
    QString datei(const char* name, const QByteArray& inhalt) {
        const QString pfad = ordner.filePath(QString::fromLatin1(name));
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return pfad;
    }

    // Drags the files over the control and drops them at the point, as the
    // desktop's file manager does; gives whether the drop was taken.
    static bool lasseFallen(QWidget* ziel, const QStringList& dateien, QPoint punkt = {5, 5}) {
        QMimeData daten;
        QList<QUrl> adressen;
        for (const QString& d : dateien)
            adressen.push_back(QUrl::fromLocalFile(d));
        daten.setUrls(adressen);
        // File managers add the addresses as text as well.
        daten.setText(adressen.constFirst().toString());
        QDragEnterEvent hinein(punkt, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(ziel, &hinein);
        if (!hinein.isAccepted())
            return false;
        QDropEvent fallen(QPointF(punkt), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(ziel, &fallen);
        return fallen.isAccepted();
    }

    // A code file of the text, saved as "Speichern" saves it.
    QString codedatei(const QString& text) {
        codieren(text);
        const QString pfad = ordner.filePath(QStringLiteral("text.hfm"));
        desktop->speicherAntwort = pfad;
        EXPECT_TRUE(druecke("BitBtnSpeichern"));
        return pfad;
    }

    QWidget* eingabeFlaeche() const { return f1->MemoEingabe->viewport(); }

    QTemporaryDir ordner;
};

} // namespace

TEST_F(AblageTest, aCodeFileLoadsWhereverItIsDropped) {
    const QString pfad = codedatei(QStringLiteral("Abrakadabra\nSimsalabim"));
    const TZeilen gepackt = f1->MemoASCIICode->Lines();
    for (QWidget* ziel : {static_cast<QWidget*>(f1->MemoASCIICode->viewport()), eingabeFlaeche(),
                          static_cast<QWidget*>(f1->BitBtnCodieren), f1->centralWidget()}) {
        SCOPED_TRACE(ziel->objectName().toStdString());
        ASSERT_TRUE(druecke("BitBtnMemoCodeLoeschen"));
        ASSERT_TRUE(f1->MemoASCIICode->Lines().empty());
        ASSERT_FALSE(f1->BitBtnDecodieren->isEnabled());
        EXPECT_TRUE(lasseFallen(ziel, {pfad}));
        EXPECT_EQ(f1->MemoASCIICode->Lines(), gepackt);
        EXPECT_TRUE(f1->BitBtnDecodieren->isEnabled());
        // The input is not touched, as "Laden" leaves it.
        EXPECT_EQ(f1->MemoEingabe->toPlainText(), QStringLiteral("Abrakadabra\nSimsalabim"));
    }
    ASSERT_TRUE(druecke("BitBtnDecodieren"));
    EXPECT_EQ(f1->MemoDecodierung->Lines(), zeilen({"Abrakadabra", "Simsalabim"}));
    EXPECT_TRUE(desktop->fehler.empty());
}

TEST_F(AblageTest, aDamagedCodeFileIsReportedAsLadenReportsIt) {
    const QString kaputt = datei("kaputt.hfm", QByteArray("\x05\x00\x00\x00xy", 6));
    desktop->ladeAntwort = kaputt;
    ASSERT_TRUE(druecke("BitBtnLaden"));
    ASSERT_EQ(desktop->fehler.size(), 1u);
    const std::string meldung = desktop->fehler.front();
    EXPECT_TRUE(lasseFallen(f1->centralWidget(), {kaputt}));
    ASSERT_EQ(desktop->fehler.size(), 2u);
    EXPECT_EQ(desktop->fehler.back(), meldung);
}

TEST_F(AblageTest, aTextFileGoesIntoTheInputAsPastedTextDoes) {
    // Code page 1252 with Windows line ends: "Größe" and "Äpfel – 5 €".
    const QString pfad = datei("text.txt", QByteArray("Gr\xF6\xDF"
                                                      "e\r\n\xC4pfel \x96 5 \x80\r\n"));
    eingeben(QStringLiteral("vorher"));
    QTextCursor cursor = f1->MemoEingabe->textCursor();
    cursor.movePosition(QTextCursor::End);
    f1->MemoEingabe->setTextCursor(cursor);
    // Dropped behind the text's only line.
    const QRect zeile = f1->MemoEingabe->cursorRect(cursor);
    EXPECT_TRUE(lasseFallen(eingabeFlaeche(), {pfad}, zeile.center() + QPoint(40, 0)));
    EXPECT_EQ(f1->MemoEingabe->toPlainText(), QStringLiteral("vorherGröße\nÄpfel – 5 €\n"));
    // One step of the undo history, as a paste.
    f1->MemoEingabe->undo();
    EXPECT_EQ(f1->MemoEingabe->toPlainText(), QStringLiteral("vorher"));
    f1->MemoEingabe->redo();
    ASSERT_TRUE(druecke("BitBtnCodieren"));
    EXPECT_TRUE(desktop->infos.empty());
    EXPECT_FALSE(f1->EditGrad->text().isEmpty());
}

TEST_F(AblageTest, aByteTheLinesCannotHoldMeetsThePasteCheck) {
    // Code 0 is in the code page, but no line of the coder holds it.
    const QString pfad = datei("null.txt", QByteArray("ab\0cd", 5));
    EXPECT_TRUE(lasseFallen(eingabeFlaeche(), {pfad}));
    ASSERT_TRUE(druecke("BitBtnCodieren"));
    // The same message as for pasted text with that character.
    std::vector<std::string> gesehen = desktop->infos;
    ASSERT_EQ(gesehen.size(), 1u);
    ersetzeDurchEinfuegen(f1->MemoEingabe, QString::fromUtf16(u"ab\u0000cd", 5));
    ASSERT_TRUE(druecke("BitBtnCodieren"));
    ASSERT_EQ(desktop->infos.size(), 2u);
    EXPECT_EQ(desktop->infos[1], gesehen[0]);
    EXPECT_NE(gesehen[0].find("kann nicht codiert werden"), std::string::npos);
}

TEST_F(AblageTest, aFileThatCannotBeReadIsReportedAndNothingGoesIn) {
    eingeben(QStringLiteral("bleibt"));
    const QString fehlt = ordner.filePath(QStringLiteral("fehlt.txt"));
    const QString da = datei("da.txt", "da");
    EXPECT_TRUE(lasseFallen(eingabeFlaeche(), {da, fehlt}));
    EXPECT_EQ(f1->MemoEingabe->toPlainText(), QStringLiteral("bleibt"));
    ASSERT_EQ(desktop->fehler.size(), 1u);
}

// A file over the limit is refused by its size, before a byte is read: the
// sparse file of 100 MB holds no data at all.
TEST_F(AblageTest, aTextFileOver64MbIsRefusedAndNothingGoesIn) {
    eingeben(QStringLiteral("bleibt"));
    struct Fall {
        qint64 groesse;
        const char* meldung;
    };
    const Fall faelle[] = {
        {qint64{100} * 1024 * 1024,
         "Die Datei „groß.txt“ ist mit 100 MB zu groß; Bitwerk liest Texte bis 64 MB."},
        {kMaxTextBytes + 1,
         "Die Datei „groß.txt“ ist mit 65 MB zu groß; Bitwerk liest Texte bis 64 MB."},
    };
    const QString pfad = ordner.filePath(QStringLiteral("groß.txt"));
    for (const Fall& fall : faelle) {
        {
            QFile f(pfad);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_TRUE(f.resize(fall.groesse));
        }
        desktop->fehler.clear();
        EXPECT_TRUE(lasseFallen(eingabeFlaeche(), {pfad}));
        EXPECT_EQ(f1->MemoEingabe->toPlainText(), QStringLiteral("bleibt"));
        ASSERT_EQ(desktop->fehler.size(), 1u);
        EXPECT_EQ(desktop->fehler[0], fall.meldung);
    }
    // Up to the limit itself a file goes in.
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_TRUE(f.resize(kMaxTextBytes));
    }
    EXPECT_EQ(textAusDatei(pfad).size(), kMaxTextBytes);
}

// Every byte of the code page comes in as its own character and goes back
// to the same byte; CR goes in as a line end, as the memo keeps them.
TEST_F(AblageTest, aFileOfAll256BytesComesInExactly) {
    QByteArray alle;
    for (int b = 0; b < 256; ++b)
        alle += static_cast<char>(b);
    const QString pfad = datei("alle.txt", alle);
    const QString text = textAusDatei(pfad);
    ASSERT_EQ(text.size(), 256);
    for (int b = 0; b < 256; ++b) {
        const int zurueck = platform::unicodeToCp1252(text[b].unicode());
        EXPECT_EQ(zurueck, b == '\r' ? '\n' : b) << b;
    }
    // Dropped, the memo gives the same bytes back as its lines. Code 0 is
    // left out: no line of the coder holds it.
    EXPECT_TRUE(lasseFallen(eingabeFlaeche(), {datei("ohne_null.txt", alle.mid(1))}));
    const TEingabeMemo::Zeilen eingabe = f1->MemoEingabe->Lines();
    EXPECT_FALSE(eingabe.unzulaessig.has_value());
    std::string bisLf, rest;
    for (int b = 1; b < 10; ++b)
        bisLf += static_cast<char>(b);
    for (int b = 14; b < 256; ++b)
        rest += static_cast<char>(b);
    TZeilen erwartet;
    for (const std::string& zeile : {bisLf, std::string("\x0b\x0c"), rest})
        erwartet.push_back(zeile);
    EXPECT_EQ(eingabe.zeilen, erwartet);
    EXPECT_TRUE(desktop->fehler.empty());
}

TEST_F(AblageTest, aTextFileOutsideTheInputIsNotTaken) {
    const QString pfad = datei("text.txt", "abc");
    EXPECT_FALSE(lasseFallen(f1->MemoASCIICode->viewport(), {pfad}));
    EXPECT_FALSE(lasseFallen(f1->centralWidget(), {pfad}));
    EXPECT_TRUE(f1->MemoEingabe->toPlainText().isEmpty());
}

TEST(Dateiablage, textFilesAreReadAsCodePage1252WithTheirLineEnds) {
    QTemporaryDir ordner;
    struct Fall {
        QByteArray inhalt;
        QString text;
    };
    const Fall faelle[] = {
        {"", QString()},
        {"a\nb", QStringLiteral("a\nb")},
        {"a\r\nb\r\n", QStringLiteral("a\nb\n")},
        {"a\rb\r\r\nc", QStringLiteral("a\nb\n\nc")},
        {"\xE4\x80\x81\x9F", QString::fromUtf16(u"ä€\u0081Ÿ")},
    };
    for (const Fall& fall : faelle) {
        const QString pfad = ordner.filePath(QStringLiteral("t.txt"));
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(fall.inhalt);
        f.close();
        EXPECT_EQ(textAusDatei(pfad), fall.text) << fall.inhalt.toHex().toStdString();
    }
    // A file of no known size, such as a pipe, is read to its end.
    const QString rohr = ordner.filePath(QStringLiteral("rohr"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(rohr).constData(), 0600), 0);
    std::string inhalt;
    for (int i = 0; i < 20000; ++i)
        inhalt += "Zeile\r\n";
    std::thread schreiber([&rohr, &inhalt] {
        QFile f(rohr);
        if (f.open(QIODevice::WriteOnly))
            f.write(inhalt.data(), static_cast<qint64>(inhalt.size()));
    });
    const QString gelesen = textAusDatei(rohr);
    schreiber.join();
    EXPECT_EQ(gelesen, QStringLiteral("Zeile\n").repeated(20000));
    EXPECT_TRUE(istCodedatei(QStringLiteral("/a/B.HFM")));
    EXPECT_FALSE(istCodedatei(QStringLiteral("/a/b.hfm.txt")));
}
