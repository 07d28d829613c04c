// SPDX-License-Identifier: GPL-3.0-or-later
// One selected character in every view at 10 MB (40,000 lines of 255
// characters), offscreen: the main window with the code tree, the code
// table and the step window open, each memo scrolled to the middle. Each
// click in a memo or a table row is timed until every view has marked the
// new character and the memos have painted. Goal: under 50 ms a click.
#include "bench/texte.h"
#include "tests/ui/TestDesktop.h"
#include "ui/Programm.h"
#include "ui/gemeinsam/AnzeigeMemo.h"
#include "ui/gemeinsam/EingabeMemo.h"
#include "ui/lehre/ZeichenAuswahl.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using Uhr = std::chrono::steady_clock;

// The steady clock can't jump when the system time is set, and the double keeps fractions of a
// millisecond.
double millisekunden(Uhr::time_point seit) {
    return std::chrono::duration<double, std::milli>(Uhr::now() - seit).count();
}

// Sorts its own copy, so the caller's order stays. The list must not be empty. An even count gives
// the upper of the two middle values: of 20 times, index 10, the eleventh smallest.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void mitte(QAbstractScrollArea* memo) {
    QScrollBar* senkrecht = memo->verticalScrollBar();
    senkrecht->setValue(senkrecht->maximum() / 2);
}

// A point on byte `byte` of the first line in view.
QPoint aufByte(const TAnzeigeMemo& memo, std::size_t byte) {
    const TMemoRaster& r = memo.raster();
    // Half a character right and half a line down puts the click inside the cell, not on its edge.
    return {r.x(byte, memo.horizontalScrollBar()->value()) + r.zeichenBreite / 2,
            TMemoRaster::kRand + r.zeilenHoehe / 2};
}

} // namespace

int main(int argc, char* argv[]) {
    // Must come before QApplication, which picks its platform plugin when it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    auto aufnahme = std::make_unique<TTestDesktop>();
    TProgramm programm(std::move(aufnahme));
    TForm1& f = *programm.Form1;
    f.show();
    if (!QTest::qWaitForWindowExposed(&f))
        return 1;
    const TZeilen text = bench::fensterText();
    f.MemoEingabe->setLines(text);
    // Encoding comes first, as decoding works on its result.
    QTest::mouseClick(f.BitBtnCodieren, Qt::LeftButton);
    QTest::mouseClick(f.BitBtnDecodieren, Qt::LeftButton);
    f.Codebaum->trigger();
    f.Codetabelle->trigger();
    f.Schritte->trigger();
    QApplication::processEvents();
    // Compares the line counts, not the contents, so that a failed run ends here and is not timed.
    if (f.MemoDecodierung->Lines().size() != text.size()) {
        std::fprintf(stderr, "Der Text wurde nicht codiert und decodiert\n");
        return 1;
    }
    for (QAbstractScrollArea* memo : std::initializer_list<QAbstractScrollArea*>{
             f.MemoEingabe, f.MemoBinaerCode, f.MemoASCIICode, f.MemoDecodierung})
        mitte(memo);
    // Handles what the scrolling queued now, so that the first timed click doesn't pay for it.
    QApplication::processEvents();

    // Everything a click makes visible: the memos painted at once.
    const auto gemalt = [&f] {
        // Handles queued events first, then repaint() paints at once; update() would leave the
        // painting until after the clock is read.
        QApplication::processEvents();
        for (QAbstractScrollArea* memo : std::initializer_list<QAbstractScrollArea*>{
                 f.MemoEingabe, f.MemoBinaerCode, f.MemoASCIICode, f.MemoDecodierung})
            memo->viewport()->repaint();
    };
    QTableView* tabelle = programm.Codetabelle->TabelleCodes;
    // The label for the report and the click itself, which takes the round, 0 to 19, to pick the
    // byte or row.
    struct TKlick {
        const char* wo;
        std::function<void(int)> klick;
    };
    const std::vector<TKlick> klicks = {
        {"Bit im Memo „Binäre Codierung“",
         [&](int i) {
             QTest::mouseClick(f.MemoBinaerCode->viewport(), Qt::LeftButton, {},
                               aufByte(*f.MemoBinaerCode, static_cast<std::size_t>(i)));
         }},
        {"Byte im Memo „ASCII-Codierung“",
         [&](int i) {
             QTest::mouseClick(f.MemoASCIICode->viewport(), Qt::LeftButton, {},
                               aufByte(*f.MemoASCIICode, static_cast<std::size_t>(i)));
         }},
        {"Zeichen im Memo „Decodierter Text“",
         [&](int i) {
             QTest::mouseClick(f.MemoDecodierung->viewport(), Qt::LeftButton, {},
                               aufByte(*f.MemoDecodierung, static_cast<std::size_t>(i)));
         }},
        {"Zeile der Codetabelle",
         [&](int i) {
             // The remainder keeps the row valid when the table has fewer than 20 rows: with 12
             // rows, round 15 clicks row 3. The model needs at least one row.
             const QModelIndex zelle = tabelle->model()->index(i % tabelle->model()->rowCount(), 0);
             QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, {},
                               tabelle->visualRect(zelle).center());
         }},
    };
    bool gut = true;
    for (const TKlick& k : klicks) {
        std::vector<double> zeiten;
        int wechsel = 0;
        for (int i = 0; i < 20; ++i) {
            // Read before the clock starts and compared after the time is stored, so that this
            // check is not in the measurement.
            const auto vorher = f.ZeichenAuswahl->zeichen();
            const auto start = Uhr::now();
            k.klick(i);
            gemalt();
            zeiten.push_back(millisekunden(start));
            wechsel += f.ZeichenAuswahl->zeichen() != vorher;
        }
        const double m = median(zeiten);
        std::printf("Klick auf %s: Median %.1f ms, langsamster %.1f ms (Ziel < 50), %d von 20 "
                    "Klicks wählten ein anderes Zeichen\n",
                    k.wo, m, *std::max_element(zeiten.begin(), zeiten.end()), wechsel);
        // The median decides, so a single slow click doesn't fail the run. Without a change of
        // character the clicks may have hit nothing, and their times would prove nothing. After a
        // failure the loop goes on, so the remaining results are still printed.
        gut = gut && m < 50 && wechsel > 0;
    }
    return gut ? 0 : 1;
}
