// SPDX-License-Identifier: GPL-3.0-or-later
// Pasting, "Codieren" and "Decodieren" of 10 MB (40,000 lines of 255
// characters) in the main window, offscreen, pressed as a user presses
// them; the times of each round and the program's peak memory. Then a
// click at the end of a decoded line of 800,000 characters. With the
// argument "klick" only the click is measured.
#include "Speicherstand.h"
#include "tests/ui/TestDesktop.h"
#include "texte.h"
#include "ui/Programm.h"
#include "ui/desktop/Desktop.h"
#include "ui/gemeinsam/AnzeigeMemo.h"
#include "ui/gemeinsam/EingabeMemo.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using Uhr = std::chrono::steady_clock;

double millisekunden(Uhr::time_point seit) {
    return std::chrono::duration<double, std::milli>(Uhr::now() - seit).count();
}

QString alsText(const TZeilen& zeilen) {
    QString text;
    for (const std::string_view zeile : zeilen) {
        // The text holds only ASCII and umlauts, which code page 1252
        // shares with Latin-1.
        text += QString::fromLatin1(zeile.data(), static_cast<qsizetype>(zeile.size()));
        text += QLatin1Char('\n');
    }
    return text;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The windows talk to a recording desktop, so that no box can wait for a
// click in an offscreen run; what it recorded goes to the error output.
int meldeAufgezeichnetes(const TTestDesktop& desktop, int ergebnis) {
    for (const std::string& text : desktop.infos)
        std::fprintf(stderr, "Meldung: %s\n", text.c_str());
    for (const std::string& text : desktop.fehler)
        std::fprintf(stderr, "Fehler: %s\n", text.c_str());
    return ergebnis;
}

// A code file whose one packed line decodes to 800,000 characters: the
// tree of "ab" and 100,000 bytes 01010101, each eight characters.
void schreibeLangeCodedatei(const QString& name) {
    Tkomprimierung coder;
    TZeilen binaer, ascii;
    coder.codieren({"ab"}, binaer, ascii);
    const TZeilen lang = {std::string(100000, '\x55') + "0", ""};
    coder.speichern(lang, name.toStdString());
}

// "Laden" and "Decodieren" of that file, then clicks at the end of the
// decoded line, scrolled there; each click is timed until its repaint.
int klickAmZeilenende(TForm1& f, TTestDesktop& desktop) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("lang.hfm"));
    schreibeLangeCodedatei(datei);
    desktop.ladeAntwort = datei;
    QTest::mouseClick(f.BitBtnLaden, Qt::LeftButton);
    QTest::mouseClick(f.BitBtnDecodieren, Qt::LeftButton);
    QApplication::processEvents();
    if (f.MemoDecodierung->Lines().size() != 1 || f.MemoDecodierung->Lines()[0].size() != 800000) {
        std::fprintf(stderr, "Die decodierte Zeile hat nicht 800.000 Zeichen\n");
        return 1;
    }
    QScrollBar* waagerecht = f.MemoDecodierung->horizontalScrollBar();
    waagerecht->setValue(waagerecht->maximum());
    QApplication::processEvents();
    QWidget* flaeche = f.MemoDecodierung->viewport();
    const QPoint ende(flaeche->width() - 6, 8);
    std::vector<double> klicks;
    for (int i = 0; i < 5; ++i) {
        const auto start = Uhr::now();
        QTest::mouseClick(flaeche, Qt::LeftButton, Qt::NoModifier, ende);
        flaeche->repaint();
        QApplication::processEvents();
        klicks.push_back(millisekunden(start));
    }
    // The clicks must have reached the line's end, or nothing was measured.
    if (f.MemoDecodierung->cursorStelle() != std::pair<std::size_t, std::size_t>{0, 800000}) {
        std::fprintf(stderr, "Der Klick traf nicht das Ende der Zeile\n");
        return 1;
    }
    std::printf("Klick am Ende einer decodierten Zeile von 800.000 Zeichen: Median %.1f ms "
                "(Ziel <= 200), langsamster %.1f ms\n",
                median(klicks), *std::max_element(klicks.begin(), klicks.end()));
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    auto aufnahme = std::make_unique<TTestDesktop>();
    TTestDesktop& desktop = *aufnahme;
    TProgramm programm(std::move(aufnahme));
    TForm1& f = *programm.Form1;
    f.show();
    if (argc > 1 && std::string(argv[1]) == "klick")
        return meldeAufgezeichnetes(desktop, klickAmZeilenende(f, desktop));
    const TZeilen text = bench::fensterText();
    QApplication::clipboard()->setText(alsText(text));
    const long vorher = bench::statusKb("VmHWM:");

    std::vector<double> einfuegen, codieren, decodieren;
    for (int runde = 1; runde <= 5; ++runde) {
        f.MemoEingabe->clear();
        QApplication::processEvents();
        auto start = Uhr::now();
        f.MemoEingabe->setFocus();
        QTest::keyClick(f.MemoEingabe, Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();
        einfuegen.push_back(millisekunden(start));

        start = Uhr::now();
        QTest::mouseClick(f.BitBtnCodieren, Qt::LeftButton);
        QApplication::processEvents();
        codieren.push_back(millisekunden(start));

        start = Uhr::now();
        QTest::mouseClick(f.BitBtnDecodieren, Qt::LeftButton);
        QApplication::processEvents();
        decodieren.push_back(millisekunden(start));

        const bool gleich = f.MemoDecodierung->Lines() == text;
        std::printf("Runde %d: Einfügen %.0f ms, Codieren %.0f ms, Decodieren %.0f ms, "
                    "Grad %s, Rückweg %s\n",
                    runde, einfuegen.back(), codieren.back(), decodieren.back(),
                    f.EditGrad->text().toUtf8().constData(), gleich ? "gleich" : "VERSCHIEDEN");
        if (!gleich)
            return meldeAufgezeichnetes(desktop, 1);
    }
    // Where the time of "Codieren" goes: reading the input memo's lines.
    std::vector<double> lesen, roh;
    for (int i = 0; i < 5; ++i) {
        auto start = Uhr::now();
        const auto zeilen = f.MemoEingabe->Lines();
        lesen.push_back(millisekunden(start));
        start = Uhr::now();
        const QString text = f.MemoEingabe->document()->toRawText();
        roh.push_back(millisekunden(start));
    }
    std::printf("Text des Dokuments holen: %.0f ms\n", median(roh));
    std::printf("Median: Einfügen %.0f ms (Ziel <= 300), Codieren %.0f ms (Ziel <= 300), "
                "Decodieren %.0f ms (Ziel <= 150); davon Zeilen der Eingabe lesen %.0f ms\n",
                median(einfuegen), median(codieren), median(decodieren), median(lesen));
    std::printf("Spitzenspeicher des Programms %.0f MB (Ziel <= 200), vor dem ersten Einfügen "
                "%.0f MB\n",
                static_cast<double>(bench::statusKb("VmHWM:")) / 1024.0,
                static_cast<double>(vorher) / 1024.0);

    // Opening "Schritt für Schritt" after the last encoding: the window
    // takes the 40,000 lines then.
    const auto start = Uhr::now();
    f.Schritte->trigger();
    QApplication::processEvents();
    std::printf("Schritte öffnen nach 10 MB: %.0f ms; Spitzenspeicher danach %.0f MB\n",
                millisekunden(start), static_cast<double>(bench::statusKb("VmHWM:")) / 1024.0);
    return meldeAufgezeichnetes(desktop, klickAmZeilenende(f, desktop));
}
