// SPDX-License-Identifier: GPL-3.0-or-later
// One selected character in every view: a click in any of them selects a
// character, and every other view marks it, each in its own way.
#include "tests/ui/UiTestUmgebung.h"

#include "ui/gemeinsam/AnzeigeMemo.h"
#include "ui/gemeinsam/Baumbild.h"
#include "ui/gemeinsam/EingabeMemo.h"
#include "ui/gemeinsam/Farben.h"
#include "ui/gemeinsam/StringGrid.h"
#include "ui/lehre/ZeichenAuswahl.h"

#include <QAction>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <algorithm>
#include <functional>

namespace {

// Two lines in which b, a and c repeat, and a blank.
const QString kText = QStringLiteral("abc abc\nbca ab");

class AuswahlTest : public FensterTest {
  protected:
    void SetUp() override {
        FensterTest::SetUp();
        codieren(kText);
        ASSERT_TRUE(druecke("BitBtnDecodieren"));
        ASSERT_TRUE(waehle("Codebaum"));
        ASSERT_TRUE(waehle("Codetabelle"));
        ASSERT_TRUE(waehle("Schritte"));
        // "Packen" shows the first input line.
        programm->Schritte->Seiten->setCurrentIndex(1);
        QApplication::processEvents();
    }

    const TcodierTabelle& codes() const { return f1->komprimierung->codierTabelle; }

    // The centre of a byte's cell in a display memo not scrolled.
    static QPoint zelle(const TAnzeigeMemo& memo, std::size_t zeile, std::size_t spalte) {
        const TMemoRaster& r = memo.raster();
        return {r.x(spalte, 0) + r.zeichenBreite / 2,
                TMemoRaster::kRand + static_cast<int>(zeile) * r.zeilenHoehe + r.zeilenHoehe / 2};
    }
    static void klicke(TAnzeigeMemo* memo, std::size_t zeile, std::size_t spalte) {
        QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, zelle(*memo, zeile, spalte));
    }
    // A click on the middle of character `position` of the input memo.
    void klickeEingabe(int position) {
        TEingabeMemo* memo = f1->MemoEingabe;
        QTextCursor cursor(memo->document());
        cursor.setPosition(position);
        const QRect links = memo->cursorRect(cursor);
        cursor.setPosition(position + 1);
        const QRect rechts = memo->cursorRect(cursor);
        QTest::mouseClick(memo->viewport(), Qt::LeftButton, {},
                          QPoint((links.left() + rechts.left()) / 2, links.center().y()));
    }
    void klickeZeileDerCodetabelle(unsigned char zeichen) {
        QTableView* tabelle = programm->Codetabelle->TabelleCodes;
        for (int zeile = 0; zeile < tabelle->model()->rowCount(); ++zeile) {
            const QModelIndex code = tabelle->model()->index(zeile, 1);
            if (code.data().toString() == QString::number(zeichen)) {
                tabelle->scrollTo(code);
                QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, {},
                                  tabelle->visualRect(code).center());
                return;
            }
        }
        ADD_FAILURE() << "no row for " << int(zeichen);
    }
    void klickeBlatt(unsigned char zeichen) {
        FormCodebaum& baum = *programm->Codebaum;
        const int blatt = blattVon(zeichen);
        ASSERT_GE(blatt, 0);
        QGraphicsView* ansicht = baum.AnsichtBaum;
        const QPointF ort = baum.knotenPosition(static_cast<std::size_t>(blatt));
        ansicht->centerOn(ort);
        QTest::mouseClick(ansicht->viewport(), Qt::LeftButton, {}, ansicht->mapFromScene(ort));
    }
    void klickeHaeufigkeit(unsigned char zeichen) {
        ASSERT_TRUE(waehle("Hufigkeitstabelle"));
        TForm2& f2 = *programm->Form2;
        ASSERT_TRUE(zeichen >= 97 && zeichen <= 127);
        TStringGrid* grid = f2.StringGrid3;
        const QModelIndex zelle = grid->model()->index(0, zeichen - 97);
        grid->scrollTo(zelle);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(zelle).center());
    }
    int blattVon(unsigned char zeichen) const {
        const FormCodebaum& baum = *programm->Codebaum;
        for (std::size_t i = 0; i < baum.lage().knoten.size(); ++i) {
            const TKnotenLage& k = baum.lage().knoten[i];
            if (k.blatt && baum.baum().knoten[static_cast<std::size_t>(k.index)].zeichen == zeichen)
                return static_cast<int>(i);
        }
        return -1;
    }

    // Each view marks exactly the character, as its own rule says.
    void pruefeAlleMarken(unsigned char c) {
        const std::string code = codes()[c];
        ASSERT_FALSE(code.empty());
        const TZeilen& eingabe = f1->codierteEingabe;

        // The line under the memos names the selection, also for a screen reader.
        const int anzahl = f1->komprimierung->haeufigkeit[c];
        const QString ansage = QStringLiteral("Zeichen „%1“, Codewort %2, %3-mal")
                                   .arg(QChar::fromLatin1(static_cast<char>(c)))
                                   .arg(QString::fromStdString(code))
                                   .arg(anzahl);
        EXPECT_EQ(f1->LabelAuswahl->text(), ansage);
        EXPECT_EQ(f1->LabelAuswahl->accessibleDescription(), ansage);

        // Input and decoded memos: every occurrence, one character each.
        std::vector<int> erwartetEingabe;
        int anfang = 0;
        for (std::size_t i = 0; i < eingabe.size(); ++i) {
            std::vector<TBereich> stellen;
            std::size_t bit = 0;
            std::vector<TBereich> woerter;
            for (std::size_t z = 0; z < eingabe[i].size(); ++z) {
                const auto zeichen = static_cast<unsigned char>(eingabe[i][z]);
                const std::size_t laenge = codes()[zeichen].size();
                if (zeichen == c) {
                    stellen.push_back({z, z + 1});
                    erwartetEingabe.push_back(anfang + static_cast<int>(z));
                    woerter.push_back({bit, bit + laenge});
                }
                bit += laenge;
            }
            anfang += static_cast<int>(eingabe[i].size()) + 1;
            EXPECT_EQ(f1->MemoDecodierung->markenIn(i), stellen) << "decoded line " << i;
            EXPECT_EQ(f1->MemoBinaerCode->markenIn(i), woerter) << "bit line " << i;

            // Packed memo: the bytes whose group holds a bit of a code word,
            // the zero groups in the positions line.
            std::string bits(f1->MemoBinaerCode->Lines()[i]);
            bits.resize((bits.size() + 7) / 8 * 8, '0');
            std::vector<TBereich> gepackt, positionen;
            std::size_t g = 0, p = 0;
            for (std::size_t gruppe = 0; gruppe * 8 < bits.size(); ++gruppe) {
                const bool null = bits.find('1', gruppe * 8) >= gruppe * 8 + 8;
                const bool haelt = std::any_of(woerter.begin(), woerter.end(), [&](TBereich w) {
                    return w.anfang < gruppe * 8 + 8 && w.ende > gruppe * 8;
                });
                std::size_t& index = null ? p : g;
                if (haelt)
                    (null ? positionen : gepackt).push_back({index, index + 1});
                ++index;
            }
            EXPECT_EQ(f1->MemoASCIICode->markenIn(2 * i), gepackt) << "packed line " << i;
            EXPECT_EQ(f1->MemoASCIICode->markenIn(2 * i + 1), positionen) << "positions " << i;
        }
        std::vector<int> markiert;
        for (const QTextEdit::ExtraSelection& marke : f1->MemoEingabe->marken()) {
            EXPECT_EQ(marke.cursor.selectionEnd() - marke.cursor.selectionStart(), 1);
            markiert.push_back(marke.cursor.selectionStart());
        }
        EXPECT_EQ(markiert, erwartetEingabe) << "input memo";

        // The code table: the one row of the character.
        QTableView* tabelle = programm->Codetabelle->TabelleCodes;
        const QModelIndexList zellen = tabelle->selectionModel()->selectedIndexes();
        ASSERT_FALSE(zellen.isEmpty());
        EXPECT_EQ(zellen.size(), tabelle->model()->columnCount()) << "one whole row";
        for (const QModelIndex& zelle : zellen)
            EXPECT_EQ(zelle.row(), zellen.front().row());
        EXPECT_EQ(tabelle->model()->index(zellen.front().row(), 1).data().toString(),
                  QString::number(c));

        // The frequency table: the character's column.
        TStringGrid* grid = c >= 97 ? programm->Form2->StringGrid3 : programm->Form2->StringGrid1;
        const int erster = c >= 97 ? 97 : 32;
        const QModelIndexList spalte = grid->selectionModel()->selectedIndexes();
        ASSERT_EQ(spalte.size(), grid->model()->rowCount());
        for (const QModelIndex& index : spalte)
            EXPECT_EQ(index.column(), c - erster);

        // The tree: the leaf framed, and thick coloured edges from the root
        // to it, as many as its code has bits.
        FormCodebaum& baum = *programm->Codebaum;
        EXPECT_EQ(baum.markiertesBlatt(), blattVon(c));
        int dickeKanten = 0;
        bool blattGerahmt = false;
        for (QGraphicsItem* item : baum.AnsichtBaum->scene()->items()) {
            if (auto* kante = dynamic_cast<QGraphicsLineItem*>(item))
                dickeKanten += kante->pen().color() == farben::kHervor && kante->pen().width() > 2;
            if (auto* form = dynamic_cast<QGraphicsPathItem*>(item))
                if (form->data(baumbild::kIndexSchluessel).toInt() == blattVon(c))
                    blattGerahmt =
                        form->pen().color() == farben::kHervor && form->pen().width() > 2;
        }
        EXPECT_EQ(dickeKanten, static_cast<int>(code.size()));
        EXPECT_TRUE(blattGerahmt);
        EXPECT_TRUE(baum.LabelCode->text().contains(QString::fromStdString(code)));

        // The page "Packen": the character and its code word under it,
        // tinted, wherever it stands in the first line.
        const QString seite =
            bauteil<QTextBrowser>(programm->Schritte.get(), "BildPacken")->toHtml();
        const auto vorkommen =
            std::count(eingabe[0].begin(), eingabe[0].end(), static_cast<char>(c));
        const QString zelle = QStringLiteral("bgcolor=\"%1\"").arg(farben::kAuswahlFlaeche.name());
        EXPECT_EQ(seite.count(zelle), 2 * vorkommen);
        EXPECT_EQ(seite.count(QStringLiteral("underline")), 2 * vorkommen);
    }
};

struct Quelle {
    const char* name;
    unsigned char zeichen;
    std::function<void()> klick;
};

TEST_F(AuswahlTest, aClickInAnyViewMarksTheCharacterInEveryView) {
    // Each click selects a character other than the one before it.
    const std::vector<Quelle> quellen = {
        // "abc abc": position 1 is the first b.
        {"input memo", 'b', [this] { klickeEingabe(1); }},
        {"decoded memo", 'c', [this] { klicke(f1->MemoDecodierung, 1, 1); }},
        {"code table row", 'a', [this] { klickeZeileDerCodetabelle('a'); }},
        {"tree leaf", 'b', [this] { klickeBlatt('b'); }},
        {"frequency table column", 'c', [this] { klickeHaeufigkeit('c'); }},
    };
    for (const Quelle& q : quellen) {
        SCOPED_TRACE(q.name);
        q.klick();
        QApplication::processEvents();
        ASSERT_EQ(f1->ZeichenAuswahl->zeichen(), q.zeichen);
        pruefeAlleMarken(q.zeichen);
    }
}

// The pages "Aufbau" and "Decodieren" tint and frame the leaf of the
// selected character, on the page in view and on one shown later.
TEST_F(AuswahlTest, stepPagesMarkTheLeafOfTheSelectedCharacter) {
    FormSchritte& schritte = *programm->Schritte;
    const auto getoent = [&](const char* bild) {
        int n = 0;
        for (QGraphicsItem* item : bauteil<QGraphicsView>(&schritte, bild)->scene()->items())
            if (auto* form = dynamic_cast<QGraphicsPathItem*>(item))
                n += form->brush().color() == farben::kAuswahlFlaeche &&
                     form->pen().style() == Qt::DashLine;
        return n;
    };
    schritte.Seiten->setCurrentIndex(0);
    QApplication::processEvents();
    EXPECT_EQ(getoent("BildAufbau"), 0);
    klickeEingabe(1);
    ASSERT_EQ(f1->ZeichenAuswahl->zeichen(), 'b');
    // The first step's work list holds each character as a leaf once.
    EXPECT_EQ(getoent("BildAufbau"), 1);
    // "Decodieren" was hidden at the click and draws the mark when shown.
    schritte.Seiten->setCurrentIndex(2);
    QApplication::processEvents();
    EXPECT_EQ(getoent("BildDekodieren"), 1);
    f1->ZeichenAuswahl->waehle(std::nullopt);
    EXPECT_EQ(getoent("BildDekodieren"), 0);
}

// A bit belongs to the character whose code word holds it; a packed byte
// selects the first character whose bits it holds.
TEST_F(AuswahlTest, aBitAndAByteSelectTheirCharacter) {
    const std::string_view zeile = f1->codierteEingabe[0];
    std::size_t bit = 0;
    for (std::size_t z = 0; z < zeile.size(); ++z) {
        const auto c = static_cast<unsigned char>(zeile[z]);
        // The last bit of each code word.
        bit += codes()[c].size();
        SCOPED_TRACE(z);
        klicke(f1->MemoBinaerCode, 0, bit - 1);
        EXPECT_EQ(f1->ZeichenAuswahl->zeichen(), c);
    }
    pruefeAlleMarken(static_cast<unsigned char>(zeile.back()));
    // Byte 0 of the packed line begins with the code word of the line's
    // first character.
    f1->ZeichenAuswahl->waehle(std::nullopt);
    klicke(f1->MemoASCIICode, 0, 0);
    EXPECT_EQ(f1->ZeichenAuswahl->zeichen(), static_cast<unsigned char>(zeile.front()));
    pruefeAlleMarken(static_cast<unsigned char>(zeile.front()));
    // The pad digit holds no character: the selection stays.
    klicke(f1->MemoASCIICode, 0, f1->MemoASCIICode->Lines().laenge(0) - 1);
    EXPECT_EQ(f1->ZeichenAuswahl->zeichen(), static_cast<unsigned char>(zeile.front()));
}

// Without the encoding's lines ("Codierung löschen", and "Laden", whose
// packed lines are the file's) nothing maps the code memos to the input,
// so nothing stale is marked there; the texts still mark the character.
TEST_F(AuswahlTest, clearingTheCodeForgetsTheMapping) {
    klickeEingabe(0);
    ASSERT_EQ(f1->ZeichenAuswahl->zeichen(), 'a');
    EXPECT_FALSE(f1->MemoBinaerCode->markenIn(0).empty());
    ASSERT_TRUE(druecke("BitBtnMemoCodeLoeschen"));
    EXPECT_FALSE(f1->ZeichenAuswahl->hatCodierung());
    // The input and the decoded text still show the character.
    EXPECT_FALSE(f1->MemoDecodierung->markenIn(0).empty());
    EXPECT_FALSE(f1->MemoEingabe->marken().isEmpty());
    // A new encoding maps again and keeps the selection.
    ASSERT_TRUE(druecke("BitBtnCodieren"));
    EXPECT_EQ(f1->ZeichenAuswahl->zeichen(), 'a');
    pruefeAlleMarken('a');

    // A code file's packed lines belong to no input line.
    QTemporaryDir ordner;
    desktop->speicherAntwort = ordner.filePath(QStringLiteral("text.hfm"));
    ASSERT_TRUE(druecke("BitBtnSpeichern"));
    desktop->ladeAntwort = desktop->speicherAntwort;
    ASSERT_TRUE(druecke("BitBtnLaden"));
    ASSERT_GT(f1->MemoASCIICode->Lines().size(), 0u);
    EXPECT_FALSE(f1->ZeichenAuswahl->hatCodierung());
    for (std::size_t zeile = 0; zeile < f1->MemoASCIICode->Lines().size(); ++zeile)
        EXPECT_TRUE(f1->MemoASCIICode->markenIn(zeile).empty()) << zeile;
    EXPECT_FALSE(f1->MemoDecodierung->markenIn(0).empty());
    EXPECT_EQ(programm->Codebaum->markiertesBlatt(), blattVon('a'));
}

} // namespace
