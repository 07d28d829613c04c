// SPDX-License-Identifier: GPL-3.0-or-later
// The code tree window, driven through its controls.
#include "ui/lehre/Codebaum.h"
#include "tests/ui/Bedienung.h"
#include "tests/ui/LehrCoder.h"

#include "platform/cp1252.h"

#include <QFile>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// Drives the code tree window against a coder that the test supplies. A test fills coder, calls
// zeige() to build and show the window, then presses buttons or clicks nodes and reads back the
// scene, the label, the layout or the saved file. The window fetches the coder through a callback,
// so a test can swap it while the window exists and then show or refresh the window. Dialogs go to
// desktop, whose answer a test sets beforehand and whose recorded errors it checks afterwards.
// Nodes are addressed by their position in lage().knoten throughout.
class CodebaumTest : public ::testing::Test {
  protected:
    void SetUp() override { testAnwendung(); }

    // Needs coder to be set first if the window is to show a tree. The callback captures this, not
    // the pointer, so it returns whatever coder holds when the window asks. The ASSERT ends only
    // this helper, not the calling test.
    void zeige() {
        fenster = std::make_unique<FormCodebaum>(&desktop, [this] { return coder.get(); });
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
    }
    // A wrong name or type is recorded as a failure, but the null pointer is still returned, and
    // callers dereference it at once. The names are the object names set in the window.
    template <typename T> T* finde(const char* name) {
        T* w = fenster->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Collects only the simple text items, so node shapes and edges are skipped. The scene hands
    // out its items in stacking order, which says nothing about the tree; sorting makes the result
    // comparable with an expected list that is sorted the same way.
    QStringList szenenTexte() {
        QStringList texte;
        for (QGraphicsItem* item : fenster->AnsichtBaum->scene()->items()) {
            if (auto* t = dynamic_cast<QGraphicsSimpleTextItem*>(item))
                texte << t->text();
        }
        texte.sort();
        return texte;
    }
    // Takes an index into lage().knoten. The view is centred on the node first, because a click
    // needs a point inside the viewport; the scene position is mapped to pixels only after that
    // scrolling, since scrolling changes the mapping.
    void klickeKnoten(std::size_t index) {
        QGraphicsView* ansicht = fenster->AnsichtBaum;
        ansicht->centerOn(fenster->knotenPosition(index));
        QTest::mouseClick(ansicht->viewport(), Qt::LeftButton, {},
                          ansicht->mapFromScene(fenster->knotenPosition(index)));
    }
    // Layout nodes and tree nodes are numbered separately: lage.knoten[i].index leads to the tree
    // node that holds the character, while the returned i is the layout position klickeKnoten()
    // expects. If several leaves carry the character, the first in layout order wins.
    std::size_t blattIndex(unsigned char zeichen) {
        const TBaumLage& lage = fenster->lage();
        for (std::size_t i = 0; i < lage.knoten.size(); ++i) {
            const TKnoten& k =
                fenster->baum().knoten[static_cast<std::size_t>(lage.knoten[i].index)];
            if (lage.knoten[i].blatt && k.zeichen == zeichen)
                return i;
        }
        // Records the failure without stopping the test, and 0 is then returned, which is the
        // root's position.
        ADD_FAILURE() << "no leaf " << int(zeichen);
        return 0;
    }

    // The order of these three matters: members are destroyed in reverse, so the window goes
    // first, while the coder and the desktop it points to still exist.
    TTestDesktop desktop;
    std::unique_ptr<Tkomprimierung> coder;
    std::unique_ptr<FormCodebaum> fenster;
};

} // namespace

TEST_F(CodebaumTest, drawsNodesFrequenciesAndEdgeBits) {
    coder = codiert({"ab c"});
    zeige();
    EXPECT_EQ(fenster->windowTitle(), "Codebaum");
    EXPECT_EQ(fenster->objectName(), "FormCodebaum");
    EXPECT_FALSE(fenster->isModal());
    // Counts a, b, c, blank 1 each: leaves with character and count, the
    // inner nodes 2, 2 and 4, and one "0" and one "1" under each inner node.
    QStringList erwartet{"␣", "a", "b", "c", "1", "1", "1", "1", "2",
                         "2", "4", "0", "0", "0", "1", "1", "1"};
    // Both sides are sorted, so only the number of each text counts. Here that is 4 characters, 4
    // leaf counts, 3 inner counts, 3 zeros and 3 ones, 17 texts in all.
    erwartet.sort();
    EXPECT_EQ(szenenTexte(), erwartet);
}

TEST_F(CodebaumTest, treeFromCodeFileShowsOnlyCharacters) {
    QTemporaryDir ordner;
    coder = geladen({"abc"}, ordner.filePath("abc.hfm").toStdString());
    zeige();
    // Three leaves mean two inner nodes, hence two "0" and two "1" at the edges. A count drawn
    // anywhere would add a text and break the comparison.
    QStringList erwartet{"a", "b", "c", "0", "0", "1", "1"};
    erwartet.sort();
    EXPECT_EQ(szenenTexte(), erwartet);
    EXPECT_TRUE(finde<QLabel>("LabelCode")->text().contains("keine Häufigkeiten"));
}

TEST_F(CodebaumTest, rereadsTheCoderAtEveryShowAndWhenTold) {
    coder = codiert({"ab"});
    zeige();
    EXPECT_EQ(fenster->lage().blaetter, 2);
    // The assignment destroys the former coder, so the window has to be told before anything makes
    // it look at the tree again.
    coder = codiert({"abcd"});
    fenster->aktualisieren();
    EXPECT_EQ(fenster->lage().blaetter, 4);
    fenster->hide();
    // Swapped while the window is hidden and without a call to aktualisieren(): showing it again
    // must be enough to go from 4 to 8 leaves.
    coder = codiert({"abcdefgh"});
    fenster->show();
    EXPECT_EQ(fenster->lage().blaetter, 8);
    // A coder that has encoded and loaded nothing has no tree. The layout must become empty rather
    // than keep the 8 leaves, and there is no picture to save.
    coder = std::make_unique<Tkomprimierung>();
    fenster->aktualisieren();
    EXPECT_TRUE(fenster->lage().knoten.empty());
    EXPECT_FALSE(finde<QPushButton>("ButtonBildSpeichern")->isEnabled());
}

TEST_F(CodebaumTest, clickingALeafShowsItsCodeAndHighlightsItsPath) {
    coder = codiert({"abc"});
    zeige();
    // c has the code 10.
    const std::size_t c = blattIndex('c');
    klickeKnoten(c);
    EXPECT_EQ(finde<QLabel>("LabelCode")->text(),
              "Zeichen „c“ (Zeichencode 99): Codewort 10 (2 Bit)");
    // The path is root, inner node, c: exactly those shapes are highlighted.
    int hervorgehoben = 0;
    // Highlighted shapes are recognised by their pen width of 4. The comparison yields 0 or 1, so
    // the sum counts them.
    for (QGraphicsItem* item : fenster->AnsichtBaum->scene()->items()) {
        if (auto* form = dynamic_cast<QGraphicsPathItem*>(item))
            hervorgehoben += form->pen().width() == 4;
    }
    EXPECT_EQ(hervorgehoben, 3);
    klickeKnoten(blattIndex('a'));
    EXPECT_EQ(finde<QLabel>("LabelCode")->text(),
              "Zeichen „a“ (Zeichencode 97): Codewort 0 (1 Bit)");
    // Clicking an inner node changes nothing.
    klickeKnoten(0);
    // Position 0 is the root. The blank after the 0 is part of the check: it lets only the one-bit
    // word of "a" match, not a longer word that begins with 0.
    EXPECT_TRUE(finde<QLabel>("LabelCode")->text().contains("Codewort 0 "));
}

// The label names a character of the input as it is, never as markup.
TEST_F(CodebaumTest, theCodeLabelShowsTheCharacterAsItIs) {
    // "<" occurs twice, beside "b" and ">", and the text looks like a tag. A label that detected
    // rich text by itself could swallow it, so the format must be fixed to plain text.
    coder = codiert({"<b><"});
    zeige();
    auto* label = finde<QLabel>("LabelCode");
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    klickeKnoten(blattIndex('<'));
    EXPECT_TRUE(label->text().startsWith(QStringLiteral("Zeichen „<“ (Zeichencode 60)")))
        << label->text().toStdString();
}

TEST_F(CodebaumTest, zoomButtonsWheelAndFit) {
    TZeilen text;
    std::string zeile;
    // Codes 33 to 254 once each give 222 leaves, and so 221 inner nodes: a tree wide enough for
    // zooming and fitting to matter.
    for (int c = 33; c < 255; ++c)
        zeile += static_cast<char>(c);
    coder = codiert({zeile});
    zeige();
    EXPECT_EQ(finde<QPushButton>("ButtonVerkleinern")->text(), "−");

    const double start = fenster->zoom();
    ASSERT_TRUE(druecke(fenster.get(), "ButtonVergroessern"));
    EXPECT_NEAR(fenster->zoom(), start * 1.25, 1e-9);
    // One step up and two down leave 1.25 / 1.25² = 1 / 1.25 of the starting zoom, which also
    // shows that both buttons use the same factor.
    ASSERT_TRUE(druecke(fenster.get(), "ButtonVerkleinern"));
    ASSERT_TRUE(druecke(fenster.get(), "ButtonVerkleinern"));
    EXPECT_NEAR(fenster->zoom(), start / 1.25, 1e-9);

    QWidget* viewport = fenster->AnsichtBaum->viewport();
    const QPointF mitte = QRectF(viewport->rect()).center();
    // The same wheel turn is sent twice, with and without Ctrl. An angle of 120 is one notch of a
    // usual mouse wheel; with Ctrl it zooms by 1.25, without it the zoom must stay as it is.
    for (const auto& [tasten, erwartet] :
         {std::pair{Qt::ControlModifier, 1.25}, std::pair{Qt::NoModifier, 1.0}}) {
        const double vorher = fenster->zoom();
        QWheelEvent rad(mitte, viewport->mapToGlobal(mitte), QPoint(), QPoint(0, 120), Qt::NoButton,
                        tasten, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &rad);
        EXPECT_NEAR(fenster->zoom(), vorher * erwartet, 1e-9);
    }

    // Five steps enlarge about threefold (1.25⁵ ≈ 3.05), so that the fit has something to undo.
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(druecke(fenster.get(), "ButtonVergroessern"));
    ASSERT_TRUE(druecke(fenster.get(), "ButtonEinpassen"));
    // The viewport is mapped back into scene coordinates and widened by 1 on each side, because
    // whole pixels do not meet the scene's edges exactly.
    const QRectF sichtbar =
        fenster->AnsichtBaum->mapToScene(viewport->rect()).boundingRect().adjusted(-1, -1, 1, 1);
    EXPECT_TRUE(sichtbar.contains(fenster->AnsichtBaum->sceneRect()));
}

TEST_F(CodebaumTest, savesPngSvgAndPdf) {
    coder = codiert({platform::utf8ToCp1252("Größere Übungen für Bäcker")});
    zeige();
    QTemporaryDir ordner;
    struct Fall {
        const char* name;
        QByteArray anfang;
    };
    // The kind of file is judged by its first bytes, not by its name. The last case has no
    // extension and must come out as a PNG.
    const Fall faelle[] = {{"baum.png", "\x89PNG\r\n\x1a\n"},
                           {"baum.svg", "<?xml"},
                           {"baum.pdf", "%PDF-"},
                           {"ohne_endung", "\x89PNG"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        desktop.speicherAntwort = ordner.filePath(QString::fromLatin1(f.name));
        ASSERT_TRUE(druecke(fenster.get(), "ButtonBildSpeichern"));
        // Rebuilds the path the window is expected to write: a name without a dot gets ".png"
        // appended, so "ohne_endung" is read back as "ohne_endung.png".
        QString pfad = *desktop.speicherAntwort;
        if (!pfad.contains('.'))
            pfad += ".png";
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        const QByteArray inhalt = datei.readAll();
        EXPECT_TRUE(inhalt.startsWith(f.anfang)) << inhalt.left(16).toStdString();
        if (QString::fromLatin1(f.name).endsWith(".svg")) {
            EXPECT_TRUE(inhalt.contains("<svg"));
        }
        // "/Type /Page" is also the beginning of "/Type /Pages", the node that groups the pages.
        // With one of each the counts are 2 and 1, and the difference is the number of real pages.
        if (QString::fromLatin1(f.name).endsWith(".pdf")) {
            // One page.
            EXPECT_EQ(inhalt.count("/Type /Page") - inhalt.count("/Type /Pages"), 1);
        }
    }
    EXPECT_TRUE(desktop.fehler.empty());
    ASSERT_FALSE(desktop.speicherDialoge.empty());
    EXPECT_EQ(desktop.speicherDialoge[0].endung, "png");
}

TEST_F(CodebaumTest, writeErrorAndCancelReachTheUser) {
    coder = codiert({"abc"});
    zeige();
    desktop.speicherAntwort = QStringLiteral("/nonexistent-folder/baum.png");
    ASSERT_TRUE(druecke(fenster.get(), "ButtonBildSpeichern"));
    ASSERT_EQ(desktop.fehler.size(), 1u);
    EXPECT_EQ(desktop.fehler[0],
              "Datei \"/nonexistent-folder/baum.png\" kann nicht erstellt werden. Die Datei oder "
              "der Ordner ist nicht vorhanden.\n„baum.png“ wurde nicht gespeichert; eine schon "
              "vorhandene Datei dieses Namens ist unverändert geblieben.");
    // An empty answer stands for a cancelled dialog. The error count must stay at 1: cancelling is
    // not reported as a failure.
    desktop.speicherAntwort.reset();
    ASSERT_TRUE(druecke(fenster.get(), "ButtonBildSpeichern"));
    EXPECT_EQ(desktop.fehler.size(), 1u);
}

// A damaged tree of 1,500 levels, a leaf "A" left of every inner node: one
// item draws it, what is in sight only, and its leaves still answer clicks.
TEST_F(CodebaumTest, aLargeDamagedTreeIsOneItemWhoseLeavesAnswerClicks) {
    std::string baum;
    // The byte 1 starts an inner node and "A" is its left leaf; the next round's bytes form the
    // right subtree. The literal is split because "\x01A" would be read as the single character
    // 0x1A.
    for (int i = 0; i < 1500; ++i)
        baum += "\x01"
                "A";
    baum += 'A';
    std::string bytes;
    // The tree's length goes first, low byte before high byte: 2 · 1500 + 1 = 3001 is 0x0BB9,
    // written as B9 0B.
    bytes += static_cast<char>(baum.size() & 0xFF);
    bytes += static_cast<char>(baum.size() >> 8);
    bytes += baum + std::string(4, '\0');
    QTemporaryDir ordner;
    const QString datei = ordner.filePath("tief.hfm");
    {
        // The inner block closes the file, and thereby flushes it, before the coder opens it by
        // name.
        QFile aus(datei);
        ASSERT_TRUE(aus.open(QIODevice::WriteOnly));
        aus.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    coder = std::make_unique<Tkomprimierung>();
    TZeilen ascii;
    coder->laden(ascii, QFile::encodeName(datei).toStdString());
    zeige();
    // One node per byte of the tree: 1500 inner nodes and 1501 leaves.
    ASSERT_EQ(fenster->lage().knoten.size(), 3001u);
    EXPECT_EQ(fenster->AnsichtBaum->scene()->items().size(), 1);

    // The leaf on level 3 has the word 110.
    std::size_t blatt = 0;
    // A left leaf on level n has n − 1 ones and then a zero, and level 3 holds just one leaf.
    // Position 0 is the root, so 0 can serve as "not found".
    for (std::size_t i = 0; i < fenster->lage().knoten.size(); ++i) {
        if (fenster->lage().knoten[i].blatt && fenster->lage().knoten[i].tiefe == 3)
            blatt = i;
    }
    ASSERT_NE(blatt, 0u);
    // Twenty steps of 1.25 come to a factor of about 87 at most, so that single nodes of the 1500
    // levels become large enough to hit.
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(druecke(fenster.get(), "ButtonVergroessern"));
    klickeKnoten(blatt);
    EXPECT_EQ(finde<QLabel>("LabelCode")->text(),
              "Zeichen „A“ (Zeichencode 65): Codewort 110 (3 Bit)");

    // The deepest leaf's word shows shortened, so that the window keeps its width.
    const int breite = fenster->width();
    // The last layout position is the right leaf on the lowest level, whose word is 1500 ones. The
    // label keeps the first 24 and the last 8 bits and gives the full length.
    klickeKnoten(fenster->lage().knoten.size() - 1);
    EXPECT_EQ(finde<QLabel>("LabelCode")->text(),
              QStringLiteral("Zeichen „A“ (Zeichencode 65): Codewort %1…%2 (1500 Bit)")
                  .arg(QString(24, '1'), QString(8, '1')));
    EXPECT_EQ(fenster->width(), breite);
    // Goes back to the leaf near the root, so that the picture taken next has its highlighted path
    // in view.
    klickeKnoten(blatt);

    // What is in sight is drawn: the path in its colour among the tree's.
    const QImage bild = fenster->AnsichtBaum->viewport()->grab().toImage();
    int farbig = 0;
    // Looks at every second pixel of every second row, a quarter of the picture, which is plenty
    // to tell a drawn tree from a blank white view.
    for (int y = 0; y < bild.height(); y += 2) {
        for (int x = 0; x < bild.width(); x += 2)
            farbig += bild.pixelColor(x, y) != QColor(Qt::white);
    }
    EXPECT_GT(farbig, 100);
}
