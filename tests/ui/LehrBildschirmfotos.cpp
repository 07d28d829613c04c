// SPDX-License-Identifier: GPL-3.0-or-later
// Encodes a German paragraph and saves pictures of the code tree and the
// code table windows for the documentation; with a code file, the windows
// show its tree instead (to look at a damaged one).
// Usage: ui_lehr_bildschirmfotos ZIELORDNER [CODEDATEI]
#include "coder/Huffman.h"
#include "platform/cp1252.h"
#include "tests/ui/TestDesktop.h"
#include "ui/desktop/Desktop.h"
#include "ui/lehre/Codebaum.h"
#include "ui/lehre/Codetabelle.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsView>
#include <QLabel>
#include <QTest>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QDir ziel(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    Tkomprimierung coder;
    TZeilen eingabe;
    for (const char* zeile :
         {"Übermäßig große Bäume?\tNein: Häufige Zeichen", "erhalten kurze Codes, seltene lange."})
        eingabe.push_back(platform::utf8ToCp1252(zeile));
    TZeilen binaer, ascii;
    if (argc > 2)
        coder.laden(ascii, argv[2]);
    else
        coder.codieren(eingabe, binaer, ascii);
    TTestDesktop desktop;
    auto liefere = [&coder] { return &coder; };

    FormCodebaum baum(&desktop, liefere);
    baum.resize(1280, 720);
    baum.show();
    if (!QTest::qWaitForWindowExposed(&baum))
        return 1;
    // Show a highlighted path, as a student would after a click.
    const TBaumLage& lage = baum.lage();
    for (std::size_t i = 0; i < lage.knoten.size(); ++i) {
        const TKnoten& k = baum.baum().knoten[static_cast<std::size_t>(lage.knoten[i].index)];
        if (lage.knoten[i].blatt && k.zeichen == 0xE4) {
            QGraphicsView* v = baum.AnsichtBaum;
            QTest::mouseClick(v->viewport(), Qt::LeftButton, {},
                              v->mapFromScene(baum.knotenPosition(i)));
        }
    }
    QTest::qWait(200);
    baum.grab().save(ziel.filePath(QStringLiteral("codebaum.png")));

    FormCodetabelle tabelle(&desktop, liefere);
    tabelle.resize(900, 860);
    tabelle.show();
    if (!QTest::qWaitForWindowExposed(&tabelle))
        return 1;
    QTest::qWait(200);
    tabelle.grab().save(ziel.filePath(QStringLiteral("codetabelle.png")));
    return 0;
}
