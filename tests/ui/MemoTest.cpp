// The memos: what the input memo hands to the coder, and how the display
// memos show code page 1252 lines.
#include "tests/ui/UiTestUmgebung.h"

#include "ui/Memo.h"

#include <QString>
#include <QTextBlock>

#include <stdexcept>

TEST(EingabeMemo, linesAreTheLinesTheUserSees) {
    testAnwendung();
    TEingabeMemo memo(nullptr);
    struct Fall {
        QString text;
        TZeilen zeilen;
    };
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
        EXPECT_FALSE(zeilen.unzulaessig) << fall.text.toStdString();
        EXPECT_EQ(zeilen.zeilen, fall.zeilen) << fall.text.toStdString();
    }
}

TEST(EingabeMemo, reportsTheFirstCharacterOutsideTheCodePage) {
    testAnwendung();
    TEingabeMemo memo(nullptr);
    const std::pair<QString, char32_t> faelle[] = {
        {QStringLiteral("ab→c→"), U'→'}, {QStringLiteral("😀"), U'😀'}, {QString(QChar(0)), 0}};
    for (const auto& [text, zeichen] : faelle) {
        memo.setPlainText(text);
        EXPECT_EQ(memo.Lines().unzulaessig, std::optional<char32_t>(zeichen));
    }
}

TEST(EingabeMemo, setLinesRoundTripsEveryPrintableByte) {
    testAnwendung();
    TEingabeMemo memo(nullptr);
    std::string zeile;
    for (int code = 1; code < 256; ++code)
        if (code != '\n' && code != '\r')
            zeile.push_back(static_cast<char>(code));
    memo.setLines({zeile, "", "x"});
    EXPECT_EQ(memo.Lines().zeilen, (TZeilen{zeile, "", "x"}));
}

TEST(AnzeigeMemo, everyByteIsOneVisibleCharacter) {
    const std::pair<std::string, QString> faelle[] = {
        {"\t\n\r", QStringLiteral("␉␊␍")},
        {"\x01\x1f\x7f", QStringLiteral("␁␟␡")},
        {"\x80\xe4\xff", QStringLiteral("€äÿ")},
        {"\x81\x8d\x8f\x90\x9d", QString(5, QChar(0xFFFD))},
        {"p3", "p3"},
    };
    for (const auto& [bytes, sichtbar] : faelle)
        EXPECT_EQ(sichtbareZeile(bytes), sichtbar);
}

TEST(AnzeigeMemo, showsItsLinesAndKeepsThemExactly) {
    testAnwendung();
    TAnzeigeMemo memo(nullptr);
    std::string alle;
    for (int code = 1; code < 256; ++code)
        alle.push_back(static_cast<char>(code));
    *memo.bearbeiten() = {alle, "", "\n\r"};
    EXPECT_EQ(memo.document()->blockCount(), 3);
    EXPECT_EQ(memo.document()->firstBlock().text().size(), 255);
    EXPECT_EQ(memo.Lines(), (TZeilen{alle, "", "\n\r"}));
    memo.Clear();
    EXPECT_TRUE(memo.Lines().empty());
    EXPECT_TRUE(memo.toPlainText().isEmpty());
}

TEST(AnzeigeMemo, anEditShowsItsLinesAlsoWhenItEndsWithAnError) {
    testAnwendung();
    TAnzeigeMemo memo(nullptr);
    {
        const auto zeilen = memo.bearbeiten();
        zeilen->push_back("a");
        EXPECT_TRUE(memo.toPlainText().isEmpty());
    }
    EXPECT_EQ(memo.toPlainText(), "a");
    try {
        const auto zeilen = memo.bearbeiten();
        zeilen->push_back("b");
        throw std::runtime_error("Stream-Lesefehler");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(memo.toPlainText(), "a\nb");
    EXPECT_EQ(memo.Lines(), (TZeilen{"a", "b"}));
}
