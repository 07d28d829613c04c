// SPDX-License-Identifier: GPL-3.0-or-later
// Saves pictures of the window "Verfahren vergleichen" for the
// documentation: a German sentence with Huffman's row selected, the
// canonical steps of the RFC 1951 example, and the interval of
// ABRAKADABRA. With a number of seconds, the last window stays open that
// long, to be looked at on the display; with a height, the windows are
// that high, to see whole pages.
// Usage: ui_vergleich_bildschirmfotos ZIELORDNER [SEKUNDEN [HOEHE]]
#include "coder/Huffman.h"
#include "platform/cp1252.h"
#include "ui/lehre/vergleich/FormVergleich.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <algorithm>

namespace {

struct TBild {
    const char* datei;
    std::vector<const char*> zeilen;
    TVerfahren zeile;
    int seite;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QDir ziel(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    const int sekunden = argc > 2 ? std::atoi(argv[2]) : 0;
    const int hoehe = argc > 3 ? std::atoi(argv[3]) : 0;
    const TBild bilder[] = {
        {"vergleich.png",
         {"Übermäßig große Bäume?\tNein: Häufige Zeichen", "erhalten kurze Codes, seltene lange."},
         TVerfahren::ShannonFano,
         0},
        {"vergleich_kanonisch.png", {"AAABBBCCCDDDEEEFFFFFFGH"}, TVerfahren::HuffmanKanonisch, 1},
        {"vergleich_arithmetisch.png", {"ABRAKADABRA"}, TVerfahren::Arithmetisch, 2},
    };
    for (const TBild& bild : bilder) {
        TZeilen eingabe;
        for (const char* zeile : bild.zeilen)
            eingabe.push_back(platform::utf8ToCp1252(zeile));
        Tkomprimierung coder;
        TZeilen binaer, ascii;
        coder.codieren(eingabe, binaer, ascii);
        FormVergleich fenster([&] { return FormVergleich::TQuelle{&coder, &eingabe}; });
        if (hoehe > 0)
            fenster.resize(fenster.width(), hoehe);
        fenster.show();
        if (!QTest::qWaitForWindowExposed(&fenster))
            return 1;
        const auto zeile = std::find(kAlleVerfahren.begin(), kAlleVerfahren.end(), bild.zeile) -
                           kAlleVerfahren.begin();
        fenster.TabelleVerfahren->selectRow(static_cast<int>(zeile));
        fenster.Seiten->setCurrentIndex(bild.seite);
        QTest::qWait(200);
        fenster.grab().save(ziel.filePath(QString::fromLatin1(bild.datei)));
        if (sekunden > 0 && &bild == &bilder[std::size(bilder) - 1])
            QTest::qWait(sekunden * 1000);
    }
    return 0;
}
