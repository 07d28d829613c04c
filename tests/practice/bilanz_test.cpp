// SPDX-License-Identifier: GPL-3.0-or-later
// The tally's record: kept as text from one run to the next, read back
// whole, a damaged record read as far as it is whole, and handed in as a
// CSV that a spreadsheet neither runs nor turns into numbers.
#include "practice/Bilanz.h"

#include <gtest/gtest.h>

namespace {

std::string festeUhr() {
    return "2026-12-18 09:30";
}

TBilanz beispiel() {
    TBilanz b;
    b.uhr = &festeUhr;
    b.zaehle(TAufgabenArt::Codieren, true, "L2VAX6");
    b.zaehle(TAufgabenArt::Codieren, false, "2E5QQQ");
    b.zaehle(TAufgabenArt::Kennzahlen, true, "6SDYAP");
    return b;
}

TEST(Bilanz, tallyIsPerKindAndTheRecordSurvivesItsText) {
    const TBilanz b = beispiel();
    EXPECT_EQ(b.text(TAufgabenArt::Codieren), "Richtig: 1 von 2");
    EXPECT_EQ(b.text(TAufgabenArt::Kennzahlen), "Richtig: 1 von 1");
    EXPECT_EQ(b.text(TAufgabenArt::Packen), "Richtig: 0 von 0");
    EXPECT_EQ(b.alsText(), "codieren\tL2VAX6\t2026-12-18 09:30\t1\n"
                           "codieren\t2E5QQQ\t2026-12-18 09:30\t0\n"
                           "kennzahlen\t6SDYAP\t2026-12-18 09:30\t1\n");
    EXPECT_EQ(TBilanz::ausText(b.alsText()).ergebnisse(), b.ergebnisse());

    TBilanz leer = beispiel();
    leer.zuruecksetzen();
    EXPECT_EQ(leer.text(TAufgabenArt::Codieren), "Richtig: 0 von 0");
    EXPECT_EQ(leer.alsText(), "");
}

// A record damaged by hand or by a crash loses only its bad lines.
TEST(Bilanz, aDamagedRecordKeepsItsWholeLines) {
    const std::string gut = "codieren\tL2VAX6\t2026-12-18 09:30\t1\n";
    const std::string kaputt[] = {
        "codieren\tL2VAX6\t2026-12-18 09:30\n",           // a field short
        "codieren\tL2VAX6\t2026-12-18 09:30\t1\tx\n",     // a field too many
        "zaubern\tL2VAX6\t2026-12-18 09:30\t1\n",         // no such kind
        "codieren\tL2VAX6\t2026-12-18 09:30\tja\n",       // not 0 or 1
        "codieren\t" + std::string(65, 'A') + "\tz\t1\n", // too long
        "\n",
        "\xff\xfe garbage\n",
    };
    for (const std::string& k : kaputt) {
        const TBilanz b = TBilanz::ausText(k + gut + k);
        ASSERT_EQ(b.ergebnisse().size(), 1u) << k;
        EXPECT_EQ(b.ergebnisse()[0].code, "L2VAX6");
        EXPECT_TRUE(b.ergebnisse()[0].richtig);
    }
    // The last line needs no line break.
    EXPECT_EQ(TBilanz::ausText(gut.substr(0, gut.size() - 1)).ergebnisse().size(), 1u);

    // A field that would break the record is never written.
    TBilanz b;
    b.zaehle(TAufgabenArt::Codieren, true, "AB\tC");
    b.zaehle(TAufgabenArt::Codieren, true, "AB\nC");
    EXPECT_EQ(b.alsText(), "");
}

TEST(Bilanz, csvHasOneLinePerTaskAndIsSafeInASpreadsheet) {
    const std::string csv = bilanzCsv(beispiel(), "=HYPERLINK(\"x\");Anna");
    const std::string bom = "\xEF\xBB\xBF";
    ASSERT_EQ(csv.substr(0, 3), bom);
    const std::string name = "\"=\"\"=HYPERLINK(\"\"\"\"x\"\"\"\");Anna\"\"\"";
    EXPECT_EQ(csv.substr(3),
              "Name;Zeit;Aufgabenart;Aufgabencode;Erste Prüfung richtig\r\n" + name +
                  ";\"=\"\"2026-12-18 09:30\"\"\";Codieren;\"=\"\"L2VAX6\"\"\";ja\r\n" + name +
                  ";\"=\"\"2026-12-18 09:30\"\"\";Codieren;\"=\"\"2E5QQQ\"\"\";nein\r\n" + name +
                  ";\"=\"\"2026-12-18 09:30\"\"\";Kennzahlen;\"=\"\"6SDYAP\"\"\";ja\r\n");
    // A plain name stays as typed.
    EXPECT_NE(bilanzCsv(beispiel(), "Anna Schmidt").find("\r\nAnna Schmidt;"), std::string::npos);
}

} // namespace
