// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with 10 MB, offscreen, pressed as a user presses it: a
// text of 10 MB with every character the input can hold (codes 1 to 255
// without line feed and carriage return, 253 in all) is encoded, then the
// frequency table and the Codetabelle are opened from the menu; each is
// timed until its events are done and it is painted. Then a text file of
// 10 MB is dropped on "Texteingabe", timed until it stands there.
// With the argument "tief", only the Codetabelle of the damaged code file
// 32,767 levels deep: "Laden", then the window from the menu, its time and
// the peak memory above the program's base (the main window shown), in a
// process of its own so that the peak is its own.
#include "BeschaedigteDateien.h"
#include "Speicherstand.h"
#include "tests/ui/TestDesktop.h"
#include "ui/Main.h"
#include "ui/Programm.h"
#include "ui/gemeinsam/Bytezeichen.h"
#include "ui/gemeinsam/Dateiablage.h"
#include "ui/gemeinsam/EingabeMemo.h"
#include "ui/lehre/Codetabelle.h"
#include "ui/lehre/Haeufigkeit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Uhr = std::chrono::steady_clock;

double millisekunden(Uhr::time_point seit) {
    return std::chrono::duration<double, std::milli>(Uhr::now() - seit).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// 40,000 lines of 255 characters; every code from 1 to 255 but LF and CR,
// each with its own count, so that the tree is deep and every code differs.
QString text10MB() {
    std::vector<unsigned char> zeichen;
    for (int c = 1; c < 256; ++c)
        if (c != '\n' && c != '\r')
            for (int n = 0; n <= c / 16; ++n)
                zeichen.push_back(static_cast<unsigned char>(c));
    QString text;
    text.reserve(40000 * 256);
    std::uint64_t zustand = 0x9E3779B97F4A7C15u;
    for (int zeile = 0; zeile < 40000; ++zeile) {
        for (int i = 0; i < 255; ++i) {
            // xorshift64: the same text in every run and library.
            zustand ^= zustand << 13;
            zustand ^= zustand >> 7;
            zustand ^= zustand << 17;
            text += textZeichen(zeichen[zustand % zeichen.size()]);
        }
        text += QLatin1Char('\n');
    }
    return text;
}

// Drops the file on the control, as the desktop's file manager does.
bool lasseFallen(QWidget* ziel, const QString& datei) {
    QMimeData daten;
    daten.setUrls({QUrl::fromLocalFile(datei)});
    const QPoint punkt(5, 5);
    QDragEnterEvent hinein(punkt, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(ziel, &hinein);
    if (!hinein.isAccepted())
        return false;
    QDropEvent fallen(QPointF(punkt), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(ziel, &fallen);
    return fallen.isAccepted();
}

int melde(const TTestDesktop& desktop, int ergebnis) {
    for (const std::string& text : desktop.infos)
        std::fprintf(stderr, "Meldung: %s\n", text.c_str());
    for (const std::string& text : desktop.fehler)
        std::fprintf(stderr, "Fehler: %s\n", text.c_str());
    return ergebnis;
}

int tieferBaum(TProgramm& programm, TTestDesktop& desktop) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("tief.hfm"));
    {
        std::ofstream aus(datei.toStdString(), std::ios::binary);
        aus << bench::codedatei(bench::beschaedigteBaeume(false).front().baum, 7000);
    }
    QApplication::processEvents();
    const long basis = bench::statusKb("VmHWM:");
    desktop.ladeAntwort = datei;
    QTest::mouseClick(programm.Form1->BitBtnLaden, Qt::LeftButton);
    QApplication::processEvents();
    const long geladen = bench::statusKb("VmHWM:");
    const auto start = Uhr::now();
    programm.Form1->Codetabelle->trigger();
    if (!QTest::qWaitForWindowExposed(programm.Codetabelle.get()))
        return melde(desktop, 1);
    programm.Codetabelle->repaint();
    QApplication::processEvents();
    const double ms = millisekunden(start);
    const long spitze = bench::statusKb("VmHWM:");
    std::printf("Codetabelle der Codedatei mit 32 767 Ebenen: %.1f ms (Ziel <= 300), Spitze über "
                "der Basis %.1f MiB (Ziel <= 30 MB), davon Laden %.1f MiB; %d Zeilen\n",
                ms, static_cast<double>(spitze - basis) / 1024,
                static_cast<double>(geladen - basis) / 1024,
                programm.Codetabelle->TabelleCodes->model()->rowCount());
    return melde(desktop, 0);
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    auto aufnahme = std::make_unique<TTestDesktop>();
    TTestDesktop& desktop = *aufnahme;
    TProgramm programm(std::move(aufnahme));
    TForm1& f = *programm.Form1;
    f.show();
    if (!QTest::qWaitForWindowExposed(&f))
        return 1;
    if (argc > 1 && std::string(argv[1]) == "tief")
        return tieferBaum(programm, desktop);

    QApplication::clipboard()->setText(text10MB());
    f.MemoEingabe->setFocus();
    QTest::keyClick(f.MemoEingabe, Qt::Key_V, Qt::ControlModifier);
    QTest::mouseClick(f.BitBtnCodieren, Qt::LeftButton);
    QApplication::processEvents();
    if (!f.Hufigkeitstabelle->isEnabled() || !f.Codetabelle->isEnabled()) {
        std::fprintf(stderr, "Codieren ging nicht durch\n");
        return melde(desktop, 1);
    }
    std::vector<double> haeufigkeit, codetabelle;
    for (int runde = 0; runde < 7; ++runde) {
        auto start = Uhr::now();
        f.Hufigkeitstabelle->trigger();
        if (!QTest::qWaitForWindowExposed(programm.Form2.get()))
            return melde(desktop, 1);
        programm.Form2->repaint();
        QApplication::processEvents();
        haeufigkeit.push_back(millisekunden(start));
        programm.Form2->close();

        start = Uhr::now();
        f.Codetabelle->trigger();
        if (!QTest::qWaitForWindowExposed(programm.Codetabelle.get()))
            return melde(desktop, 1);
        programm.Codetabelle->repaint();
        QApplication::processEvents();
        codetabelle.push_back(millisekunden(start));
        programm.Codetabelle->close();
        QApplication::processEvents();
    }
    std::printf("10 MB, 253 verschiedene Zeichen: Häufigkeitstabelle zeigen Median %.1f ms, "
                "Codetabelle zeigen Median %.1f ms, beide %.1f ms (Ziel <= 50)\n",
                median(haeufigkeit), median(codetabelle),
                median(haeufigkeit) + median(codetabelle));

    // A text file of 10 MB: German-like letters, Windows line ends.
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("text.txt"));
    {
        const std::string zeichen = "eeeeeeennnnniiiiisssssrrrrraaaaattttdddhhhuuullcgmobwfkz"
                                    "EENDSA    \xe4\xf6\xfc\xdf.,\x80\x96";
        std::string bytes;
        bytes.reserve(40000 * 257);
        std::uint64_t zustand = 0x2545F4914F6CDD1Du;
        for (int zeile = 0; zeile < 40000; ++zeile) {
            for (int i = 0; i < 255; ++i) {
                zustand ^= zustand << 13;
                zustand ^= zustand >> 7;
                zustand ^= zustand << 17;
                bytes += zeichen[zustand % zeichen.size()];
            }
            bytes += "\r\n";
        }
        QFile aus(datei);
        if (!aus.open(QIODevice::WriteOnly) ||
            aus.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
                static_cast<qint64>(bytes.size()))
            return 1;
    }
    std::vector<double> ablegen;
    for (int runde = 0; runde < 5; ++runde) {
        f.MemoEingabe->clear();
        QApplication::processEvents();
        const auto start = Uhr::now();
        if (!lasseFallen(f.MemoEingabe->viewport(), datei))
            return melde(desktop, 1);
        QApplication::processEvents();
        ablegen.push_back(millisekunden(start));
        if (f.MemoEingabe->document()->blockCount() != 40001) {
            std::fprintf(stderr, "Die Datei kam nicht ganz an: %d Zeilen\n",
                         f.MemoEingabe->document()->blockCount());
            return melde(desktop, 1);
        }
    }
    // Of that, reading the file into text.
    std::vector<double> lesen;
    for (int runde = 0; runde < 5; ++runde) {
        const auto start = Uhr::now();
        const QString text = textAusDatei(datei);
        lesen.push_back(millisekunden(start));
        if (text.size() != 40000 * 256)
            return melde(desktop, 1);
    }
    // The same text pasted, as the drop should be as fast.
    QApplication::clipboard()->setText(f.MemoEingabe->toPlainText());
    std::vector<double> einfuegen;
    for (int runde = 0; runde < 5; ++runde) {
        f.MemoEingabe->clear();
        QApplication::processEvents();
        const auto start = Uhr::now();
        f.MemoEingabe->setFocus();
        QTest::keyClick(f.MemoEingabe, Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();
        einfuegen.push_back(millisekunden(start));
    }
    std::printf("Textdatei von 10 MB auf Texteingabe ablegen: Median %.0f ms, davon Datei lesen "
                "%.0f ms; derselbe Text eingefügt: Median %.0f ms (je 5 Runden)\n",
                median(ablegen), median(lesen), median(einfuegen));
    std::printf("Spitzenspeicher des Programms %.0f MB\n",
                static_cast<double>(bench::statusKb("VmHWM:")) / 1024.0);
    return melde(desktop, 0);
}
