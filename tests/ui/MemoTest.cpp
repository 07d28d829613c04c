// SPDX-License-Identifier: GPL-3.0-or-later
// The memos: what the input memo hands to the coder, and how the display
// memos show code page 1252 lines.
#include "tests/ui/UiTestUmgebung.h"

#include "teaching/Zeichen.h"
#include "ui/gemeinsam/AnzeigeMemo.h"
#include "ui/gemeinsam/Bytezeichen.h"
#include "ui/gemeinsam/EingabeMemo.h"
#include "ui/gemeinsam/MemoRaster.h"

#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QImage>
#include <QMenu>
#include <QScrollBar>
#include <QString>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolTip>
#include <QWheelEvent>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <stdexcept>

// Sets each text and reads it back through Lines(). A line break ends a line rather than opening
// the next one, so "a\nb\n" is two lines, "\n" is one empty line and "" is no line at all.
TEST(EingabeMemo, linesAreTheLinesTheUserSees) {
    testAnwendung();
    TEingabeMemo memo(nullptr);
    struct Fall {
        QString text;
        TZeilen zeilen;
    };
    // CR LF must count as one break, while a lone CR and U+2028 each count as one too. The last
    // case expects code page 1252 bytes, one per character: the euro sign becomes 80, and the
    // no-break space must stay A0, although a plain toPlainText() would turn it into an ordinary
    // blank.
    const Fall faelle[] = {
        {"", {}},
        {"\n", {""}},
        {"abc", {"abc"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\rc", {"a", "b", "c"}},
        {"a\n\nb", {"a", "", "b"}},
        {QStringLiteral("a\u2028b"), {"a", "b"}},
        {QStringLiteral("äöüß€\u00a0x\tz"), {"\xe4\xf6\xfc\xdf\x80\xa0x\tz"}},
    };
    for (const Fall& fall : faelle) {
        memo.setPlainText(fall.text);
        const TEingabeMemo::Zeilen zeilen = memo.Lines();
        // An empty unzulaessig means that every character had a byte in the code page. It is
        // checked apart from the lines, because they alone would not tell whether a character was
        // refused.
        EXPECT_FALSE(zeilen.unzulaessig) << fall.text.toStdString();
        EXPECT_EQ(zeilen.zeilen, fall.zeilen) << fall.text.toStdString();
    }
}

TEST(EingabeMemo, reportsTheFirstCharacterOutsideTheCodePage) {
    testAnwendung();
    TEingabeMemo memo(nullptr);
    // The second case is a surrogate pair in the QString and has to be reported as one whole code
    // point, not as its first half. The third is a text of one NUL character, which is different
    // from an empty text.
    const std::pair<QString, char32_t> faelle[] = {
        {QStringLiteral("ab→c→"), U'→'}, {QStringLiteral("😀"), U'😀'}, {QString(QChar(0)), 0}};
    for (const auto& [text, zeichen] : faelle) {
        memo.setPlainText(text);
        // Comparing with a filled optional matters for NUL: the result must be an optional that
        // holds 0, and an empty one would fail the test.
        EXPECT_EQ(memo.Lines().unzulaessig, std::optional<char32_t>(zeichen));
    }
}

// Pasting puts the clipboard's text in place of the selection, or at the
// cursor, with its line breaks as lines, and one undo takes it back whole.
TEST(EingabeMemo, pastingReplacesTheSelectionAsOneUndoStep) {
    testAnwendung();
    TEingabeMemo memo(nullptr);
    memo.setPlainText(QStringLiteral("abc\ndef"));
    QTextCursor cursor = memo.textCursor();
    // Positions count the line break as one character: a is 0, the break 3 and f 6. Going from 1
    // to 6 therefore leaves "a" before the selection and "f" behind it.
    cursor.setPosition(1);
    cursor.setPosition(6, QTextCursor::KeepAnchor); // "bc\nde"
    memo.setTextCursor(cursor);
    // Three kinds of break in one text: CR LF, a paragraph separator and a final LF. The final one
    // pushes the remaining "f" onto a line of its own, so the result has four lines instead of
    // ending in "Zf".
    QApplication::clipboard()->setText(QStringLiteral("X\r\nY\u2029Z\n"));
    QTest::keySequence(&memo, QKeySequence::Paste);
    EXPECT_EQ(memo.Lines().zeilen, (TZeilen{"aX", "Y", "Z", "f"}));
    // The cursor stands behind what was pasted.
    EXPECT_EQ(memo.textCursor().block().text(), QStringLiteral("f"));
    // Position 0 in the block "f" is directly behind the pasted final break. A cursor left at the
    // end of "Z" would be one line too high.
    EXPECT_EQ(memo.textCursor().positionInBlock(), 0);
    // A single undo must bring back the removed "bc\nde" as well as take out the pasted lines. If
    // removal and insertion were two steps, the text here would be "af".
    QTest::keySequence(&memo, QKeySequence::Undo);
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("abc\ndef"));
    QTest::keySequence(&memo, QKeySequence::Redo);
    EXPECT_EQ(memo.Lines().zeilen, (TZeilen{"aX", "Y", "Z", "f"}));
    // A read-only memo takes nothing.
    memo.setReadOnly(true);
    // With everything selected, a paste that got through would replace the whole text, so a
    // failure could not be overlooked.
    memo.selectAll();
    QTest::keySequence(&memo, QKeySequence::Paste);
    EXPECT_EQ(memo.Lines().zeilen, (TZeilen{"aX", "Y", "Z", "f"}));
}

TEST(EingabeMemo, setLinesRoundTripsEveryPrintableByte) {
    testAnwendung();
    TEingabeMemo memo(nullptr);
    std::string zeile;
    // NUL is left out because Lines() reports it as inadmissible, LF and CR because they would
    // split the line. The 253 bytes that remain include the five codes that Windows-1252 leaves
    // open and the no-break space, and each must come back as the same byte.
    for (int code = 1; code < 256; ++code)
        if (code != '\n' && code != '\r')
            zeile.push_back(static_cast<char>(code));
    // The empty line in the middle and the unterminated last line check that setLines() puts
    // breaks only between lines, without adding or losing one.
    memo.setLines({zeile, "", "x"});
    EXPECT_EQ(memo.Lines().zeilen, (TZeilen{zeile, "", "x"}));
}

// The packed memo copies every byte in the visible form that the tree, the
// tables and the steps show; only a blank stays a blank, as the memo shows it.
TEST(AnzeigeMemo, everyByteIsCopiedInItsVisibleForm) {
    const std::pair<std::string, QString> faelle[] = {
        {"\t\n\r", QStringLiteral("␉␊␍")},
        {"\x01\x1f\x7f", QStringLiteral("␁␟␡")},
        {"\x80\xe4\xff", QStringLiteral("€äÿ")},
        {"\x81\x8d\x8f\x90\x9d", QStringLiteral("⟨81⟩⟨8D⟩⟨8F⟩⟨90⟩⟨9D⟩")},
        {"\xa0\xad", QStringLiteral("⍽‐")},
        {"p 3", "p 3"},
    };
    for (const auto& [bytes, sichtbar] : faelle)
        EXPECT_EQ(sichtbareZeile(bytes), sichtbar);
    // The two functions that make a byte visible are compared over the whole range, so a change to
    // one alone fails here. This loop also covers byte 0, which the table above cannot hold
    // because its literals end at NUL.
    for (int code = 0; code < 256; ++code) {
        const auto byte = static_cast<unsigned char>(code);
        // A blank is skipped because the memo keeps it as it is, so the two forms need not agree
        // there.
        if (byte != ' ') {
            EXPECT_EQ(sichtbareForm(byte).toStdString(), zeichen::sichtbar(byte)) << code;
        }
    }
}

TEST(AnzeigeMemo, showsItsLinesAndKeepsThemExactly) {
    testAnwendung();
    TAnzeigeMemo memo(TAnzeigeMemo::Art::Gepackt, nullptr);
    std::string alle;
    for (int code = 1; code < 256; ++code)
        alle.push_back(static_cast<char>(code));
    *memo.bearbeiten() = {alle, "", "\n\r"};
    // The first and third lines contain the bytes LF and CR themselves. Getting exactly three
    // parts shows that such a byte appears as a picture and only the end of a line gives a real
    // break.
    const QStringList sichtbar = memo.toPlainText().split(QLatin1Char('\n'));
    EXPECT_EQ(sichtbar.size(), 3);
    // Each byte in its visible form: one character, the five open codes four.
    EXPECT_EQ(sichtbar.first(), sichtbareZeile(alle));
    // Counted in characters: 250 bytes take one each and the five open codes take four, such as
    // ⟨81⟩, which makes 270.
    EXPECT_EQ(sichtbar.first().size(), 255 + 5 * 3);
    // The memo has to keep the raw bytes beside what it shows, since they could not be read back
    // from the pictures without a reverse table.
    EXPECT_EQ(memo.Lines(), (TZeilen{alle, "", "\n\r"}));
    memo.Clear();
    EXPECT_TRUE(memo.Lines().empty());
    EXPECT_TRUE(memo.toPlainText().isEmpty());
}

TEST(AnzeigeMemo, anEditShowsItsLinesAlsoWhenItEndsWithAnError) {
    testAnwendung();
    TAnzeigeMemo memo(nullptr);
    {
        // bearbeiten() returns a handle to the lines, and the display follows only when the handle
        // is destroyed. Inside this block the text is therefore still empty. Where other tests
        // write *memo.bearbeiten() = ..., the handle is a temporary and the lines are shown at the
        // end of that statement.
        const auto zeilen = memo.bearbeiten();
        zeilen->push_back("a");
        EXPECT_TRUE(memo.toPlainText().isEmpty());
    }
    EXPECT_EQ(memo.toPlainText(), "a");
    try {
        // A second edit continues from the lines already there, so "b" is added behind "a". The
        // exception destroys the handle while the stack unwinds, before the catch block runs, and
        // that must show the lines collected so far.
        const auto zeilen = memo.bearbeiten();
        zeilen->push_back("b");
        throw std::runtime_error("Stream-Lesefehler");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(memo.toPlainText(), "a\nb");
    EXPECT_EQ(memo.Lines(), (TZeilen{"a", "b"}));
}

namespace {

// Where a place between two bytes lies in a memo without tabs: the left
// edge of the byte's cell, in the middle of its line.
QPoint ort(const TAnzeigeMemo& memo, int zeile, int byte) {
    // The extra pixel puts the point just inside the byte's cell, where the nearest gap is the one
    // before the byte. With cells 8 pixels wide, byte 2 lies at kRand + 17. Scrolling is not taken
    // into account, so the point is right only while the memo stands at its top left.
    const QFontMetrics masse(memo.font());
    return {TAnzeigeMemo::kRand + byte * masse.horizontalAdvance(QLatin1Char('0')) + 1,
            TAnzeigeMemo::kRand + zeile * masse.lineSpacing() + masse.lineSpacing() / 2};
}

// One step of a user: a click (with Shift or not), a drag, or a key.
struct Schritt {
    enum Art { Klick, ShiftKlick, Ziehen, Taste } art;
    // The mouse steps use zeile and byte, and bisByte is only read for a drag, which stays within
    // one line. A key step ignores all three and uses taste and mit instead.
    int zeile = 0, byte = 0, bisByte = 0;
    Qt::Key taste = Qt::Key_unknown;
    Qt::KeyboardModifiers mit = Qt::NoModifier;
};

Schritt klick(int zeile, int byte) {
    return {Schritt::Klick, zeile, byte};
}
Schritt shiftKlick(int zeile, int byte) {
    return {Schritt::ShiftKlick, zeile, byte};
}
Schritt ziehe(int zeile, int von, int bis) {
    return {Schritt::Ziehen, zeile, von, bis};
}
// Shift is the default because most key steps extend a selection. A key without Shift has to pass
// Qt::NoModifier explicitly.
Schritt taste(Qt::Key t, Qt::KeyboardModifiers mit = Qt::ShiftModifier) {
    return {Schritt::Taste, 0, 0, 0, t, mit};
}

void fuehreAus(TAnzeigeMemo& memo, const Schritt& s) {
    // Mouse events go to the viewport, which is the widget that receives them in a scroll area and
    // whose coordinates ort() yields. Keys go to the memo itself.
    QWidget* flaeche = memo.viewport();
    switch (s.art) {
    case Schritt::Klick:
        QTest::mouseClick(flaeche, Qt::LeftButton, {}, ort(memo, s.zeile, s.byte));
        break;
    case Schritt::ShiftKlick:
        QTest::mouseClick(flaeche, Qt::LeftButton, Qt::ShiftModifier, ort(memo, s.zeile, s.byte));
        break;
    case Schritt::Ziehen: {
        QTest::mousePress(flaeche, Qt::LeftButton, {}, ort(memo, s.zeile, s.byte));
        // Built by hand so that it says the left button is held: no button caused the move, hence
        // NoButton, but LeftButton is down during it. sendEvent() delivers it at once, so the memo
        // has handled it before the release follows.
        QMouseEvent ziehen(QEvent::MouseMove, ort(memo, s.zeile, s.bisByte),
                           flaeche->mapToGlobal(ort(memo, s.zeile, s.bisByte)), Qt::NoButton,
                           Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(flaeche, &ziehen);
        QTest::mouseRelease(flaeche, Qt::LeftButton, {}, ort(memo, s.zeile, s.bisByte));
        break;
    }
    case Schritt::Taste:
        QTest::keyClick(&memo, s.taste, s.mit);
        break;
    }
}

} // namespace

TEST(AnzeigeMemo, selectsWithMouseAndKeysAndCopiesWhatIsSelected) {
    testAnwendung();
    struct Fall {
        const char* name;
        std::vector<Schritt> schritte;
        QString gewaehlt;
    };
    // The places refer to the lines "abcdef", "ghij" and "klm". For Shift+Left the click lands
    // between g and h; the first key takes "g", and the second crosses the start of the line and
    // takes the break, giving "\ng". Shift+Down goes from byte 1 of the first line to byte 1 of
    // the second, giving "bcdef\ng".
    const Fall faelle[] = {
        {"Shift+Rechts zweimal", {klick(0, 0), taste(Qt::Key_Right), taste(Qt::Key_Right)}, "ab"},
        {"Shift+Links über den Zeilenanfang",
         {klick(1, 1), taste(Qt::Key_Left), taste(Qt::Key_Left)},
         "\ng"},
        {"Shift+Runter", {klick(0, 1), taste(Qt::Key_Down)}, "bcdef\ng"},
        {"Shift+Hoch", {klick(2, 2), taste(Qt::Key_Up)}, "ij\nkl"},
        {"Shift+Klick", {klick(0, 2), shiftKlick(2, 1)}, "cdef\nghij\nk"},
        {"Shift+Klick rückwärts", {klick(1, 3), shiftKlick(0, 4)}, "ef\nghi"},
        {"Ziehen mit der Maus", {ziehe(1, 1, 3)}, "hi"},
        {"Strg+A", {klick(1, 1), taste(Qt::Key_A, Qt::ControlModifier)}, "abcdef\nghij\nklm"},
        {"Shift+Ende", {klick(1, 0), taste(Qt::Key_End)}, "ghij"},
        {"Strg+Shift+Ende",
         {klick(1, 2), taste(Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier)},
         "ij\nklm"},
        {"ein Klick hebt die Auswahl auf",
         {taste(Qt::Key_A, Qt::ControlModifier), klick(0, 3)},
         ""},
        {"Pfeil ohne Shift hebt die Auswahl auf",
         {klick(0, 0), taste(Qt::Key_Right), taste(Qt::Key_Right, Qt::NoModifier)},
         ""},
    };
    for (const Fall& fall : faelle) {
        // Each case gets a new memo, so neither selection nor cursor carries over from the one
        // before. The two cases that start with a key rely on this.
        TAnzeigeMemo memo(nullptr);
        memo.resize(300, 200);
        memo.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
        *memo.bearbeiten() = {"abcdef", "ghij", "klm"};
        // A known text goes on the clipboard first. Where nothing is selected, Ctrl+C must leave
        // it there and not replace it with an empty text.
        QApplication::clipboard()->setText(QStringLiteral("vorher"));
        for (const Schritt& s : fall.schritte)
            fuehreAus(memo, s);
        EXPECT_EQ(memo.selectedText(), fall.gewaehlt) << fall.name;
        QTest::keyClick(&memo, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(),
                  fall.gewaehlt.isEmpty() ? QStringLiteral("vorher") : fall.gewaehlt)
            << fall.name;
    }
}

TEST(AnzeigeMemo, contextMenuCopiesAndSelectsAllInGerman) {
    testAnwendung();
    TAnzeigeMemo memo(TAnzeigeMemo::Art::Gepackt, nullptr);
    *memo.bearbeiten() = {"ab\x09", "c"};
    std::unique_ptr<QMenu> menue = memo.createStandardContextMenu();
    QStringList texte;
    // Separators are skipped and the mnemonic marks removed, so the test fixes the wording and
    // order of the entries but not their shortcut letters.
    for (const QAction* aktion : menue->actions())
        if (!aktion->isSeparator())
            texte << aktion->text().remove(QLatin1Char('&'));
    EXPECT_EQ(texte, (QStringList{"Kopieren", "Alles markieren"}));
    // The actions are found by object name, which has to stay the same even if the visible text
    // changes. "AllesMarkieren" is such a name; the entry itself reads "Alles markieren".
    auto* kopieren = menue->findChild<QAction*>(QStringLiteral("Kopieren"));
    auto* alles = menue->findChild<QAction*>(QStringLiteral("AllesMarkieren"));
    ASSERT_TRUE(kopieren && alles);
    EXPECT_FALSE(kopieren->isEnabled()); // nothing selected yet
    alles->trigger();
    // The assignment deletes the first menu together with its actions, so both pointers become
    // invalid and kopieren has to be looked up again. The new menu must reflect the selection that
    // was just made.
    menue = memo.createStandardContextMenu();
    kopieren = menue->findChild<QAction*>(QStringLiteral("Kopieren"));
    ASSERT_TRUE(kopieren->isEnabled());
    kopieren->trigger();
    // The packed memo copies what it shows: a control byte as its picture.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("ab␉\nc"));
}

TEST(AnzeigeMemo, longLinesDoNotWrapButScroll) {
    testAnwendung();
    TAnzeigeMemo memo(nullptr);
    memo.resize(200, 100);
    memo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
    *memo.bearbeiten() = {std::string(1000, 'x')};
    EXPECT_EQ(memo.toPlainText().count(QLatin1Char('\n')), 0);
    // The scroll range is the width of the text less the visible part. For a line of 1000 cells,
    // the bound of 900 leaves 100 cells for a memo that is only 200 pixels wide.
    EXPECT_GT(memo.horizontalScrollBar()->maximum(),
              900 * memo.fontMetrics().horizontalAdvance('x'));
    // Keys move the view along with the cursor.
    QTest::keyClick(&memo, Qt::Key_End);
    EXPECT_EQ(memo.horizontalScrollBar()->value(), memo.horizontalScrollBar()->maximum());
}

TEST(AnzeigeMemo, wheelAndScrollBarsShowLaterLines) {
    testAnwendung();
    TAnzeigeMemo memo(nullptr);
    memo.resize(200, 100);
    memo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
    TZeilen viele;
    for (int i = 0; i < 1000; ++i)
        viele.push_back(std::to_string(i));
    *memo.bearbeiten() = viele;
    QScrollBar* balken = memo.verticalScrollBar();
    // The bar counts rows, not pixels: of 1000 lines, fewer than 50 fit into a memo 100 pixels
    // high.
    EXPECT_GT(balken->maximum(), 950);
    const QPoint mitte = memo.viewport()->rect().center();
    // An angle delta of -120 is one notch of a usual wheel, turned towards the user, which moves
    // the view down.
    QWheelEvent rad(mitte, memo.viewport()->mapToGlobal(mitte), {}, {0, -120}, Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(memo.viewport(), &rad);
    EXPECT_GT(balken->value(), 0);
    balken->setValue(500);
    const auto oben = memo.byteBei(QPoint(TAnzeigeMemo::kRand + 1, TAnzeigeMemo::kRand + 1));
    ASSERT_TRUE(oben);
    EXPECT_EQ(oben->first, 500u);
}

// The marks above capitals in the first line are not cut off at the top:
// it shows as much ink as the same line further down.
TEST(AnzeigeMemo, firstLineShowsWhole) {
    testAnwendung();
    // Draws the given lines in a new memo and counts the dark pixels of the picture. Both calls
    // use the same size, so their counts can be compared directly.
    const auto tinte = [](const TZeilen& zeilen) {
        TAnzeigeMemo memo(nullptr);
        memo.resize(200, 120);
        memo.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&memo));
        *memo.bearbeiten() = zeilen;
        const QImage bild = memo.viewport()->grab().toImage();
        int dunkel = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                dunkel += qGray(bild.pixel(x, y)) < 128;
        return dunkel;
    };
    const int oben = tinte({"\xdc\xc4\xd6"}); // "ÜÄÖ"
    // Without this check, two empty pictures would also be equal and the comparison below would
    // pass.
    EXPECT_GT(oben, 0);
    EXPECT_EQ(oben, tinte({"", "\xdc\xc4\xd6"}));
}

TEST(AnzeigeMemo, packedMemoDrawsEveryByteInOneCellAndMarksTheInvisibleOnes) {
    testAnwendung();
    TAnzeigeMemo memo(TAnzeigeMemo::Art::Gepackt, nullptr);
    const QFontMetrics masse(memo.font());
    const int breite = masse.horizontalAdvance(QLatin1Char('0'));
    // Wide enough for all 255 cells and the margins, so nothing is scrolled and cell i starts at
    // kRand + i * breite in the picture.
    memo.resize(256 * breite + 60, 120);
    memo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
    std::string alle;
    for (int code = 1; code < 256; ++code)
        alle.push_back(static_cast<char>(code));
    *memo.bearbeiten() = {alle};
    EXPECT_EQ(memo.toPlainText(), sichtbareZeile(alle));
    const QImage bild = memo.viewport()->grab().toImage();
    int markiert = 0;
    for (int i = 0; i < 255; ++i) {
        const auto byte = static_cast<unsigned char>(alle[static_cast<std::size_t>(i)]);
        // The top row of each cell: tinted exactly where a byte is marked,
        // so no byte takes more or less than one cell.
        const QColor farbe =
            bild.pixelColor(TAnzeigeMemo::kRand + i * breite + breite / 2, TAnzeigeMemo::kRand);
        const bool getoent = farbe == QColor(255, 214, 150) || farbe == QColor(200, 225, 255);
        // This ties the drawing to istMarkiertesByte() but would not notice if the function itself
        // were wrong. The fixed total of 39 after the loop covers that.
        EXPECT_EQ(getoent, istMarkiertesByte(byte)) << "Byte " << int(byte);
        markiert += getoent;
    }
    EXPECT_EQ(markiert, 31 + 1 + 5 + 2); // 1-31, 127, the open codes, A0 and AD
}

TEST(AnzeigeMemo, tooltipNamesTheByteUnderTheMouse) {
    testAnwendung();
    // The names are UTF-8 literals with umlauts, hence fromUtf8() below. An ordinary character
    // such as 'a' has no name, and its result is empty.
    const std::pair<unsigned char, const char*> namen[] = {
        {0x09, "09 Tabulator (HT)"},
        {0x0A, "0A Zeilenvorschub (LF)"},
        {0x0D, "0D Wagenrücklauf (CR)"},
        {0x02, "02 Textanfang (STX)"},
        {0x7F, "7F Löschen (DEL)"},
        {0x81, "81 in Windows-1252 nicht belegt"},
        {0xA0, "A0 Geschütztes Leerzeichen"},
        {0xAD, "AD Bedingter Trennstrich"},
        {'a', ""}};
    for (const auto& [byte, name] : namen)
        EXPECT_EQ(byteName(byte), QString::fromUtf8(name)) << int(byte);

    TAnzeigeMemo memo(TAnzeigeMemo::Art::Gepackt, nullptr);
    memo.resize(300, 100);
    memo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
    *memo.bearbeiten() = {"a\x09\x0d"};
    for (const auto& [byte, erwartet] : {std::pair{1, QStringLiteral("09 Tabulator (HT)")},
                                         {2, QStringLiteral("0D Wagenrücklauf (CR)")}}) {
        // ort() assumes one cell per byte. That holds here although the line has a tab, because
        // the packed kind draws a tab as a single cell.
        const QPoint punkt = ort(memo, 0, byte) + QPoint(1, 0);
        QHelpEvent hilfe(QEvent::ToolTip, punkt, memo.viewport()->mapToGlobal(punkt));
        QApplication::sendEvent(memo.viewport(), &hilfe);
        // The tooltip text is global to the application, so the second round also shows that a new
        // byte replaces the text of the one before.
        EXPECT_EQ(QToolTip::text(), erwartet);
    }
}

TEST(AnzeigeMemo, decodedTabReachesAsFarAsInTheInputMemo) {
    testAnwendung();
    TEingabeMemo eingabe(nullptr);
    eingabe.setLines({"\tx"});
    eingabe.resize(300, 100);
    eingabe.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&eingabe));
    // The width of the tab is measured as the distance between the cursor before it and the cursor
    // behind it. cursorRect() gives whole pixels while the font's advance may be fractional, hence
    // the tolerance of one pixel.
    QTextCursor cursor(eingabe.document());
    const int vorTab = eingabe.cursorRect(cursor).left();
    cursor.movePosition(QTextCursor::Right);
    const int nachTab = eingabe.cursorRect(cursor).left();

    TAnzeigeMemo decodiert(nullptr);
    decodiert.resize(300, 100);
    decodiert.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&decodiert));
    *decodiert.bearbeiten() = {"\tx"};
    const int breite = QFontMetrics(decodiert.font()).horizontalAdvance(QLatin1Char('0'));
    // Both show a tab as eight columns of their own font.
    EXPECT_NEAR(nachTab - vorTab, 8 * QFontMetricsF(eingabe.font()).horizontalAdvance('0'), 1);
    // The x stands in column 8, the tab fills the columns before it.
    const QPoint rand(TAnzeigeMemo::kRand, TAnzeigeMemo::kRand);
    // One pixel into column 8 is byte 1, the x. Column 3 below lies inside the tab and must give
    // byte 0, although nothing is drawn there.
    EXPECT_EQ(decodiert.byteBei(rand + QPoint(8 * breite + 1, 2)),
              (std::pair<std::size_t, std::size_t>{0, 1}));
    EXPECT_EQ(decodiert.byteBei(rand + QPoint(3 * breite, 2)),
              (std::pair<std::size_t, std::size_t>{0, 0}));
    // In this kind the tab stays a tab in the text, while the packed kind would give its picture.
    EXPECT_EQ(decodiert.toPlainText(), QStringLiteral("\tx"));
}

// Where bytes stand, worked out by hand with cells 8 pixels wide and rows
// 16 high: a place is the nearest gap between two cells, a byte the cell
// that holds x. A tab in the text kind reaches to the next multiple of 8
// columns (64 pixels); in the packed kind it is one cell.
TEST(MemoRaster, mapsXToPlacesAndBytesByHand) {
    struct Fall {
        const char* name;
        std::string zeile;
        bool tabs;
        std::int64_t x;
        std::size_t stelle;
        std::optional<std::size_t> byte;
    };
    // A cell turns to the next place at its middle: in the first cell, 0 to 7, x 3 gives place 0
    // and x 4 gives place 1. In "ab\tc" the tab starts at column 2 and fills pixels 16 to 63, so
    // its middle is 40 and x 20 is still place 2. In "1234567\t9" it is only one column wide, 56
    // to 63, with its middle at 60.
    const Fall faelle[] = {
        {"left of the text", "abc", true, -1, 0, std::nullopt},
        {"first cell, left half", "abc", true, 3, 0, 0},
        {"first cell, right half", "abc", true, 4, 1, 0},
        {"last cell, right edge", "abc", true, 23, 3, 2},
        {"right of the text", "abc", true, 24, 3, std::nullopt},
        {"far right", "abc", true, 1000, 3, std::nullopt},
        {"empty line", "", true, 5, 0, std::nullopt},
        {"a tab fills columns 0 to 7", "\tx", true, 31, 0, 0},
        {"the tab's right half", "\tx", true, 32, 1, 0},
        {"behind the tab", "\tx", true, 64, 1, 1},
        {"the x's right half", "\tx", true, 68, 2, 1},
        {"behind the line with a tab", "\tx", true, 72, 2, std::nullopt},
        {"a packed tab is one cell", "\tx", false, 8, 1, 1},
        {"a tab after two bytes", "ab\tc", true, 20, 2, 2},
        {"the byte behind that tab", "ab\tc", true, 64, 3, 3},
        {"a tab in the last column before a stop", "1234567\t9", true, 60, 8, 7},
        {"the byte behind it", "1234567\t9", true, 64, 8, 8},
        {"a tab behind x changes nothing before it", "abc\t", true, 10, 1, 1},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const TMemoRaster raster{8, 16, fall.tabs};
        EXPECT_EQ(raster.stelleBei(fall.zeile, fall.x), fall.stelle);
        EXPECT_EQ(raster.byteBei(fall.zeile, fall.x), fall.byte);
    }
    const TMemoRaster text{8, 16, true};
    // The column in front of byte 2, counted from the start: the tab reaches 8 and the x adds one.
    // In the next line a and b give 2, the tab 8, c 9 and the second tab 16.
    EXPECT_EQ(text.spalte("\tx", 2), 9u);
    EXPECT_EQ(text.spalte("ab\tc\t", 5), 16u);
    // Places beyond the line take one column each.
    EXPECT_EQ(text.spalte("\tx", 4), 11u);
    EXPECT_EQ(text.naechsteSpalte(13, '\t'), 16u);
    // A tab that starts on a stop goes a full eight columns further, so it never has zero width.
    EXPECT_EQ(text.naechsteSpalte(16, '\t'), 24u);
    EXPECT_EQ((TMemoRaster{8, 16, false}).naechsteSpalte(13, '\t'), 14u);
}

// A viewport point on the text: the margin of 4 pixels taken off, the
// scrolling added; above the first row shown the rows count below it.
TEST(MemoRaster, viewportPointsOnTheText) {
    const TMemoRaster raster{8, 16, true};
    struct Fall {
        QPoint punkt;
        // The two scroll values have different units: links is in pixels and erste in rows, as the
        // two scroll bars count them.
        int links;
        std::size_t erste;
        std::int64_t x, zeile;
    };
    // Rows are rounded down, also below zero. From (0, -13) the margin leaves y = -17, which is
    // two rows above the first one shown, so row 30 becomes 28; rounding towards zero would give
    // 29. In the same case x is 0 - 4 + 16 = 12.
    const Fall faelle[] = {
        {{4, 4}, 0, 0, 0, 0},       {{3, 3}, 0, 0, -1, -1},     {{12, 20}, 0, 0, 8, 1},
        {{12, 19}, 0, 0, 8, 0},     {{4, 4}, 800, 30, 800, 30}, {{0, -12}, 16, 30, 12, 29},
        {{0, -13}, 16, 30, 12, 28},
    };
    for (const Fall& f : faelle) {
        const auto p = raster.textPunkt(f.punkt, f.links, f.erste);
        EXPECT_EQ(p.x, f.x) << f.punkt.x() << "," << f.punkt.y();
        EXPECT_EQ(p.zeile, f.zeile) << f.punkt.x() << "," << f.punkt.y();
    }
}

// The direct mapping agrees with walking the line cell by cell, for lines
// with tabs anywhere, in both kinds, at every x over the line and beyond.
TEST(MemoRaster, directMappingAgreesWithAWalkOverEveryCell) {
    // The plain rule: walk every byte, its cell from its column to the next.
    const auto gelaufen = [](const TMemoRaster& r, std::string_view zeile, std::int64_t x) {
        // The length of the line means "no place found yet" and is also the right answer when x
        // lies behind every middle.
        std::size_t stelle = zeile.size();
        std::optional<std::size_t> byte;
        std::size_t s = 0;
        for (std::size_t b = 0; b < zeile.size(); ++b) {
            const std::size_t n = r.naechsteSpalte(s, zeile[b]);
            const std::int64_t links = static_cast<std::int64_t>(s) * r.zeichenBreite;
            const std::int64_t rechts = static_cast<std::int64_t>(n) * r.zeichenBreite;
            // Only the first cell whose middle lies right of x sets the place. The division drops
            // the remainder: a cell 7 wide at 0 has its middle at 3, so x 3 already belongs to
            // place 1, and the direct mapping must round the same way.
            if (stelle == zeile.size() && x < (links + rechts) / 2)
                stelle = b;
            if (!byte && x >= links && x < rechts)
                byte = b;
            s = n;
        }
        return std::pair{x < 0 ? std::size_t{0} : stelle, x < 0 ? std::nullopt : byte};
    };
    const std::string zeilen[] = {"",           "x",         "abcdefgh",      "\t",
                                  "\t\t",       "a\tb",      "1234567\t8",    "12345678\tx\ty",
                                  "ab\t\t\tcd", "\tEnde\t.", "\x01\x02\t\x7f"};
    int verglichen = 0;
    for (const bool tabs : {false, true}) {
        // Width 1 has no left half at all, 7 has no exact middle and 8 has one, so a difference in
        // rounding shows up.
        for (const int breite : {1, 7, 8}) {
            const TMemoRaster raster{breite, 16, tabs};
            for (const std::string& zeile : zeilen) {
                // Two places beyond the line take one column each, so x runs two cells past the
                // end, where the place stays at the end and there is no byte.
                const std::int64_t ende = raster.textX(raster.spalte(zeile, zeile.size() + 2));
                for (std::int64_t x = -2; x <= ende; ++x) {
                    SCOPED_TRACE(::testing::Message() << "tabs " << tabs << ", breite " << breite
                                                      << ", zeile \"" << zeile << "\", x " << x);
                    const auto [stelle, byte] = gelaufen(raster, zeile, x);
                    EXPECT_EQ(raster.stelleBei(zeile, x), stelle);
                    EXPECT_EQ(raster.byteBei(zeile, x), byte);
                    ++verglichen;
                }
            }
        }
    }
    // Makes sure that the loops really compared something; with an empty range the test would
    // otherwise pass.
    EXPECT_GT(verglichen, 2000);
}

// A line of ten million characters answers a click at its end, with and
// without a tab before it: the cursor goes behind the last byte, and the
// byte under the point is the last one.
TEST(AnzeigeMemo, aClickAtTheEndOfALineOfTenMillionCharacters) {
    testAnwendung();
    for (const bool mitTab : {false, true}) {
        SCOPED_TRACE(mitTab ? "with a tab" : "without a tab");
        TAnzeigeMemo memo(nullptr);
        memo.resize(300, 100);
        memo.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
        // With the tab at index 1 the line still has ten million bytes but 10,000,006 columns,
        // because the tab fills columns 1 to 7. Places and columns then differ for all bytes
        // behind it.
        std::string zeile(10'000'000, 'x');
        if (mitTab)
            zeile[1] = '\t';
        *memo.bearbeiten() = {"kurz", zeile};
        const TMemoRaster& raster = memo.raster();
        QScrollBar* waagerecht = memo.horizontalScrollBar();
        waagerecht->setValue(waagerecht->maximum());
        // raster.x() turns a column into a viewport position, with the margin and scrolling
        // included. The two checks below make sure that the end of the line is visible, since a
        // click outside the viewport would prove nothing.
        const int ende = raster.x(raster.spalte(zeile, zeile.size()), waagerecht->value());
        ASSERT_GT(ende, TAnzeigeMemo::kRand);
        ASSERT_LT(ende, memo.viewport()->width());
        const int mitteZeile2 = TAnzeigeMemo::kRand + raster.zeilenHoehe * 3 / 2;
        // One pixel before the end is in the right half of the last cell, so the cursor goes
        // behind the last byte while the byte under the point is still the last one. One pixel
        // behind the end there is no byte.
        QTest::mouseClick(memo.viewport(), Qt::LeftButton, {}, QPoint(ende - 1, mitteZeile2));
        EXPECT_EQ(memo.cursorStelle(), (std::pair<std::size_t, std::size_t>{1, zeile.size()}));
        EXPECT_EQ(memo.byteBei(QPoint(ende - 1, mitteZeile2)),
                  (std::pair<std::size_t, std::size_t>{1, zeile.size() - 1}));
        EXPECT_EQ(memo.byteBei(QPoint(ende + 1, mitteZeile2)), std::nullopt);
        // Shift+Home selects the whole line back to its start.
        QTest::keyClick(&memo, Qt::Key_Home, Qt::ShiftModifier);
        // The size also shows that the selection stops at the start of this line and does not take
        // the break after "kurz".
        EXPECT_EQ(memo.selectedText().size(), static_cast<qsizetype>(zeile.size()));
    }
}
