// The main window: its layout, the state table row by row, and the effect
// of each handler on memos, buttons, the menu command and the ratio box.
#include "tests/ui/UiTestUmgebung.h"

#include "ui/Memo.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <fstream>
#include <iterator>
#include <tuple>

namespace {

std::string dateiInhalt(const QString& name) {
    std::ifstream datei(QFile::encodeName(name).toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), {}};
}

void schreibeDatei(const QString& name, const std::string& inhalt) {
    std::ofstream datei(QFile::encodeName(name).toStdString(), std::ios::binary);
    datei << inhalt;
}

// The state of everything that the state table names.
struct Zustand {
    bool decodierenSpeichern;
    bool tabelle;
    QString grad;
    TZeilen binaer, ascii, decodiert;
    bool operator==(const Zustand&) const = default;
};

Zustand zustand(const TForm1& f) {
    EXPECT_EQ(f.BitBtnDecodieren->isEnabled(), f.BitBtnSpeichern->isEnabled());
    return {f.BitBtnDecodieren->isEnabled(),
            f.Hufigkeitstabelle->isEnabled(),
            f.EditGrad->text(),
            f.MemoBinaerCode->Lines(),
            f.MemoASCIICode->Lines(),
            f.MemoDecodierung->Lines()};
}

} // namespace

TEST_F(FensterTest, startHasCaptionControlsAndMenuAsLaidOut) {
    EXPECT_EQ(f1->windowTitle(), "Huffman-Algorithmus");
    EXPECT_EQ(f1->pos(), QPoint(140, 107));
    struct Lage {
        const char* name;
        QRect rect;
        const char* text;
    };
    const Lage lagen[] = {
        {"MemoEingabe", {16, 56, 200, 241}, nullptr},
        {"MemoBinaerCode", {224, 56, 200, 241}, nullptr},
        {"MemoASCIICode", {432, 56, 200, 241}, nullptr},
        {"MemoDecodierung", {640, 56, 200, 241}, nullptr},
        {"BitBtnMemoEingabeLoeschen", {16, 304, 105, 25}, "Eingabe löschen"},
        {"BitBtnCodieren", {16, 336, 105, 25}, "Codieren"},
        {"BitBtnMemoCodeLoeschen", {384, 304, 105, 25}, "Codierung löschen"},
        {"BitBtnDecodieren", {384, 336, 105, 25}, "Decodieren"},
        {"BitBtnMemoDecodierungLoeschen", {640, 304, 121, 25}, "Decodierung löschen"},
        {"BitBtnSpeichern", {512, 304, 75, 25}, "Speichern"},
        {"BitBtnLaden", {512, 336, 75, 25}, "Laden"},
        {"EditGrad", {160, 336, 121, 21}, nullptr},
    };
    for (const Lage& lage : lagen) {
        SCOPED_TRACE(lage.name);
        auto* w = f1->findChild<QWidget*>(QString::fromLatin1(lage.name));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), lage.rect);
        EXPECT_EQ(w->parentWidget(), f1->centralWidget());
        // No control is a tab stop.
        EXPECT_FALSE(w->focusPolicy() & Qt::TabFocus);
        if (auto* knopf = qobject_cast<QPushButton*>(w)) {
            EXPECT_EQ(knopf->text(), QString::fromUtf8(lage.text));
            EXPECT_TRUE(knopf->icon().isNull());
            EXPECT_FALSE(knopf->isDefault() || knopf->autoDefault());
            // The caption fits its button.
            EXPECT_LE(knopf->fontMetrics().horizontalAdvance(knopf->text()) + 8, lage.rect.width());
        }
    }
    const std::pair<const char*, const char*> etiketten[] = {
        {"LabelEingabe", "Texteingabe"},
        {"LabelBinaer", "Binäre Codierung"},
        {"LabelASCII", "ASCII-Codierung"},
        {"LabelDecodierung", "Decodierter Text"},
        {"LabelGrad", "Komprimierungsgrad"}};
    for (const auto& [name, text] : etiketten) {
        auto* etikett = f1->findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(etikett, nullptr) << name;
        EXPECT_EQ(etikett->text(), QString::fromUtf8(text));
        EXPECT_LE(etikett->fontMetrics().horizontalAdvance(etikett->text()), etikett->width())
            << name;
    }
    EXPECT_FALSE(f1->MemoEingabe->isReadOnly());
    for (TAnzeigeMemo* memo : {f1->MemoBinaerCode, f1->MemoASCIICode, f1->MemoDecodierung}) {
        EXPECT_TRUE(memo->isReadOnly());
        EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
        EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }
    EXPECT_TRUE(f1->EditGrad->isReadOnly());

    // Four commands directly in the bar, with their Alt letters.
    const QList<QAction*> befehle = f1->MainMenu->actions();
    ASSERT_EQ(befehle.size(), 4);
    const std::pair<const char*, const char*> menue[] = {
        {"Hilfe", "&Hilfe"},
        {"Hufigkeitstabelle", "Häufigkeits&tabelle"},
        {"Info", "&Info"},
        {"Beenden", "&Beenden"}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(befehle[i]->objectName(), menue[i].first);
        EXPECT_EQ(befehle[i]->text(), QString::fromUtf8(menue[i].second));
        EXPECT_EQ(befehle[i]->menu(), nullptr);
        EXPECT_EQ(befehle[i]->isEnabled(), i != 1);
    }
    EXPECT_EQ(zustand(*f1), (Zustand{false, false, "", {}, {}, {}}));
    EXPECT_NE(f1->komprimierung, nullptr);
    EXPECT_EQ(qApp->property("HelpFile").toString(), "Huffman.chm");
}

TEST_F(FensterTest, codierenStateZeroShowsEncodingRatioAndEnablesCommands) {
    f1->MemoDecodierung->Lines() = zeilen({"alt"});
    f1->EditGrad->setFocus();
    codieren("abc");
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(zustand(*f1), (Zustand{true, true, "200%", zeilen({"01110"}), zeilen({"p3", ""}),
                                     zeilen({"alt"})}));
    EXPECT_EQ(f1->focusWidget(), f1->MemoEingabe);
    EXPECT_EQ(f1->MemoASCIICode->toPlainText(), "p3\n");

    codieren("tttttttte");
    EXPECT_EQ(f1->EditGrad->text(), "56%");
    EXPECT_EQ(f1->MemoASCIICode->Lines(), (TZeilen{"\xff"
                                                   "7",
                                                   "\x02"}));
}

TEST_F(FensterTest, codierenReplacesCoderEveryTime) {
    codieren("abc");
    const Tkomprimierung* erster = f1->komprimierung.get();
    const auto haeufigkeitA = erster->haeufigkeit['a'];
    codieren("aab");
    EXPECT_EQ(haeufigkeitA, 1u);
    EXPECT_EQ(f1->komprimierung->haeufigkeit['a'], 2u);
    EXPECT_EQ(f1->komprimierung->haeufigkeit['c'], 0u);
}

TEST_F(FensterTest, codierenStateOneLeavesButtonsAndRatioAsBefore) {
    for (bool vorherCodiert : {false, true}) {
        SCOPED_TRACE(vorherCodiert);
        meldungen.clear();
        if (vorherCodiert)
            codieren("abc");
        const Zustand vorher = zustand(*f1);
        for (const char* text : {"", "aaaa\naa", "\n\n"}) {
            meldungen.clear();
            codieren(QString::fromLatin1(text));
            ASSERT_EQ(meldungen, std::vector<std::string>{kMeldungZweiZeichen}) << text;
            Zustand erwartet = vorher;
            erwartet.tabelle = false;
            erwartet.binaer.clear();
            erwartet.ascii.clear();
            EXPECT_EQ(zustand(*f1), erwartet) << text;
            EXPECT_EQ(f1->focusWidget(), f1->MemoEingabe);
        }
        // Decoding now finds no packed lines.
        f1->BitBtnDecodierenClick();
        EXPECT_TRUE(f1->MemoDecodierung->Lines().empty());
    }
}

TEST_F(FensterTest, codierenStateTwoKeepsLinesBeforeTheLongLine) {
    codieren("abc");
    const QString lang(256, QLatin1Char('x'));
    codieren("ab\n" + lang + "\nba");
    ASSERT_EQ(meldungen, std::vector<std::string>{kMeldungZeileZuLang});
    // The line before the long one stays encoded as the coder left it.
    Tkomprimierung probe;
    TZeilen binaer, ascii;
    probe.codieren({"ab", lang.toStdString(), "ba"}, binaer, ascii);
    ASSERT_EQ(binaer, zeilen({"0100"}));
    EXPECT_EQ(zustand(*f1), (Zustand{true, false, "200%", binaer, ascii, {}}));

    // 255 characters are fine.
    meldungen.clear();
    codieren("ab\n" + QString(255, QLatin1Char('x')));
    EXPECT_TRUE(meldungen.empty());
    EXPECT_TRUE(f1->Hufigkeitstabelle->isEnabled());
}

TEST_F(FensterTest, codierenStateThreeIsReportedLikeTheOtherStates) {
    // One frequent character gets the code "1"; about 240 rare characters
    // then need 9 bits each, so their line gives more than 255 groups. The
    // line ends with the two codes that give the longest run of zeros,
    // which puts a zero group beyond position 255.
    std::vector<std::string> text(240, std::string(250, 'x'));
    std::string selten;
    for (int code = 1; code < 256; ++code) {
        const bool ausgelassen = code == '\n' || code == '\r' || code == 'x' || code == 0x81 ||
                                 code == 0x8D || code == 0x8F || code == 0x90 || code == 0x9D ||
                                 code == 0xA0;
        if (!ausgelassen)
            selten.push_back(static_cast<char>(code));
    }
    text.push_back(selten);
    Tkomprimierung probe;
    TZeilen b, a;
    probe.codieren(text, b, a);
    const auto& codes = probe.codierTabelle;
    const auto nullenAmEnde = [&](unsigned char c) {
        const std::string& s = codes[c];
        return s.size() - s.find_last_not_of('0') - 1;
    };
    const auto nullenAmAnfang = [&](unsigned char c) {
        const std::string& s = codes[c];
        const auto p = s.find('1');
        return p == std::string::npos ? s.size() : p;
    };
    std::string zeile = selten;
    auto letzter = std::max_element(zeile.begin(), zeile.end(), [&](char l, char r) {
        return nullenAmAnfang(static_cast<unsigned char>(l)) <
               nullenAmAnfang(static_cast<unsigned char>(r));
    });
    std::iter_swap(letzter, zeile.end() - 1);
    auto vorletzter = std::max_element(zeile.begin(), zeile.end() - 1, [&](char l, char r) {
        return nullenAmEnde(static_cast<unsigned char>(l)) <
               nullenAmEnde(static_cast<unsigned char>(r));
    });
    std::iter_swap(vorletzter, zeile.end() - 2);
    text.back() = zeile;
    Tkomprimierung pruefung;
    b.clear();
    a.clear();
    pruefung.codieren(text, b, a);
    ASSERT_EQ(pruefung.fehler, Tkomprimierung::kZuVieleGruppen);

    codieren("abc");
    f1->MemoEingabe->setLines(text);
    f1->BitBtnCodierenClick();
    EXPECT_EQ(meldungen, std::vector<std::string>{kMeldungZuVieleGruppen});
    EXPECT_FALSE(f1->Hufigkeitstabelle->isEnabled());
    EXPECT_EQ(f1->EditGrad->text(), "200%");
    EXPECT_TRUE(f1->BitBtnDecodieren->isEnabled());
    EXPECT_EQ(f1->MemoBinaerCode->Lines(), b);
    EXPECT_EQ(f1->MemoASCIICode->Lines(), a);
}

TEST_F(FensterTest, characterOutsideCodePageIsNamedAndNothingIsEncoded) {
    codieren("abc");
    const Tkomprimierung* vorher = f1->komprimierung.get();
    const Zustand zustandVorher = zustand(*f1);
    const std::tuple<QString, QString, const char*> faelle[] = {
        {QStringLiteral("a→b"), QStringLiteral("„→“"), "U+2192"},
        {QStringLiteral("ab😀"), QStringLiteral("„😀“"), "U+1F600"}};
    for (const auto& [text, zeichen, nummer] : faelle) {
        meldungen.clear();
        codieren(text);
        ASSERT_EQ(meldungen.size(), 1u);
        const QString meldung = QString::fromStdString(meldungen[0]);
        EXPECT_TRUE(meldung.contains(zeichen)) << meldungen[0];
        EXPECT_TRUE(meldung.contains(QString::fromLatin1(nummer))) << meldungen[0];
        EXPECT_EQ(f1->komprimierung.get(), vorher);
        EXPECT_EQ(zustand(*f1), zustandVorher);
        EXPECT_EQ(f1->focusWidget(), f1->MemoEingabe);
    }
}

TEST_F(FensterTest, clearButtonsTouchOnlyWhatTheyName) {
    codieren("abc");
    f1->BitBtnDecodierenClick();
    Zustand erwartet = zustand(*f1);

    f1->EditGrad->setFocus();
    f1->BitBtnMemoEingabeLoeschenClick();
    EXPECT_TRUE(f1->MemoEingabe->toPlainText().isEmpty());
    erwartet.grad.clear();
    EXPECT_EQ(zustand(*f1), erwartet);
    EXPECT_EQ(f1->focusWidget(), f1->MemoEingabe);

    codieren("abc");
    f1->BitBtnMemoCodeLoeschenClick();
    erwartet = {false, true, "", {}, {}, zeilen({"abc"})};
    EXPECT_EQ(zustand(*f1), erwartet);
    EXPECT_TRUE(f1->MemoBinaerCode->toPlainText().isEmpty());
    EXPECT_EQ(f1->MemoEingabe->toPlainText(), "abc");

    f1->BitBtnMemoDecodierungLoeschenClick();
    erwartet.decodiert.clear();
    EXPECT_EQ(zustand(*f1), erwartet);
    EXPECT_TRUE(f1->MemoDecodierung->toPlainText().isEmpty());
    EXPECT_EQ(f1->focusWidget(), f1->MemoEingabe);
}

TEST_F(FensterTest, decodierenRestoresTheInputAndCodierenKeepsOldDecoding) {
    const QString text = QStringLiteral("Grüße aus Köln\n\n\tTabulator und € Zeichen");
    codieren(text);
    f1->BitBtnDecodierenClick();
    EXPECT_EQ(f1->MemoDecodierung->Lines(), f1->MemoEingabe->Lines().zeilen);
    EXPECT_EQ(f1->MemoDecodierung->toPlainText(),
              QStringLiteral("Grüße aus Köln\n\n␉Tabulator und € Zeichen"));

    codieren("abc");
    EXPECT_EQ(f1->MemoDecodierung->Lines().size(), 3u);
    EXPECT_TRUE(fehler.empty());
}

TEST_F(FensterTest, speichernAndLadenGoThroughTheDialogs) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath("abc.hfm");
    codieren("abc");

    // Cancelled dialogs change nothing.
    const Zustand vorher = zustand(*f1);
    f1->BitBtnSpeichernClick();
    f1->BitBtnLadenClick();
    EXPECT_EQ(speicherDialog->aufrufe, 1);
    EXPECT_EQ(ladeDialog->aufrufe, 1);
    EXPECT_EQ(zustand(*f1), vorher);
    EXPECT_FALSE(QFile::exists(datei));

    speicherAntwort = datei;
    f1->EditGrad->setFocus();
    f1->BitBtnSpeichernClick();
    EXPECT_EQ(f1->focusWidget(), f1->MemoEingabe);
    EXPECT_EQ(dateiInhalt(datei), std::string("\x05\x00\x01\x61\x01\x63\x62\x02\x00\x00\x00"
                                              "\x02\x00\x00\x00\x70\x33\x00\x00\x00\x00",
                                              21));
    EXPECT_EQ(zustand(*f1), vorher);

    // Load into a window that has never encoded: the table stays disabled.
    programm = std::make_unique<TProgramm>();
    f1 = programm->Form1.get();
    f1->setOpenDialog(std::make_unique<TTestDialog>(&ladeAntwort));
    f1->MemoDecodierung->Lines() = zeilen({"bleibt"});
    eingeben("Eingabe bleibt");
    ladeAntwort = datei;
    f1->BitBtnLadenClick();
    EXPECT_EQ(zustand(*f1), (Zustand{true, false, "", {}, zeilen({"p3", ""}), zeilen({"bleibt"})}));
    EXPECT_EQ(f1->MemoEingabe->toPlainText(), "Eingabe bleibt");
    f1->BitBtnDecodierenClick();
    EXPECT_EQ(f1->MemoDecodierung->Lines(), zeilen({"abc"}));
    EXPECT_TRUE(fehler.empty());
}

TEST_F(FensterTest, ladenOfTruncatedFileReportsErrorAndKeepsState) {
    QTemporaryDir ordner;
    // The file ends inside the tree: the old tree stays.
    const QString imBaum = ordner.filePath("baum.hfm");
    schreibeDatei(imBaum, std::string("\x05\x00\x01\x61", 4));
    // The file ends inside the second line: the first one stays appended.
    const QString inZeile = ordner.filePath("zeile.hfm");
    schreibeDatei(inZeile, std::string("\x05\x00\x01\x61\x01\x63\x62\x02\x00\x00\x00"
                                       "\x02\x00\x00\x00\x70\x33\x05\x00\x00\x00\x41",
                                       22));
    for (bool vorherCodiert : {false, true}) {
        for (const QString& datei : {imBaum, inZeile}) {
            SCOPED_TRACE(datei.toStdString() + (vorherCodiert ? " codiert" : " frisch"));
            programm = std::make_unique<TProgramm>();
            f1 = programm->Form1.get();
            f1->setOpenDialog(std::make_unique<TTestDialog>(&ladeAntwort));
            if (vorherCodiert)
                codieren("abc");
            const Zustand vorher = zustand(*f1);
            fehler.clear();
            ladeAntwort = datei;
            f1->EditGrad->setFocus();
            f1->BitBtnLadenClick();
            EXPECT_EQ(fehler, std::vector<std::string>{"Stream-Lesefehler"});
            Zustand erwartet = vorher;
            erwartet.grad.clear();
            erwartet.binaer.clear();
            erwartet.ascii = datei == inZeile ? zeilen({"p3"}) : TZeilen{};
            EXPECT_EQ(zustand(*f1), erwartet);
            EXPECT_EQ(f1->MemoASCIICode->toPlainText(), datei == inZeile ? "p3" : "");
            // The command stopped: the focus was not moved.
            EXPECT_EQ(f1->focusWidget(), f1->EditGrad);
        }
    }
}

TEST_F(FensterTest, failingSpeichernAndDecodierenAreReported) {
    QTemporaryDir ordner;
    codieren("abc");
    speicherAntwort = ordner.filePath("fehlt/abc.hfm");
    f1->BitBtnSpeichernClick();
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_EQ(fehler[0].rfind("Datei \"", 0), 0u) << fehler[0];

    // A pad character that is no digit stops decoding after the good pairs.
    const QString datei = ordner.filePath("kaputt.hfm");
    schreibeDatei(datei, std::string("\x05\x00\x01\x61\x01\x63\x62\x04\x00\x00\x00"
                                     "\x02\x00\x00\x00\x70\x33\x00\x00\x00\x00"
                                     "\x02\x00\x00\x00\x70\x78\x00\x00\x00\x00",
                                     31));
    ladeAntwort = datei;
    f1->BitBtnLadenClick();
    fehler.clear();
    f1->BitBtnDecodierenClick();
    EXPECT_EQ(fehler, std::vector<std::string>{"'x' ist kein gültiger Integerwert"});
    EXPECT_EQ(f1->MemoDecodierung->Lines(), zeilen({"abc"}));
    EXPECT_EQ(f1->MemoDecodierung->toPlainText(), "abc");
}

TEST_F(FensterTest, packedControlBytesShowAsSymbolsAndKeepTheirLines) {
    // "tttttttte" packs to the bytes 255 and "7", the zero group to code 2.
    codieren("tttttttte");
    EXPECT_EQ(f1->MemoASCIICode->toPlainText(), QStringLiteral("ÿ7\n␂"));
    EXPECT_EQ(f1->MemoASCIICode->document()->blockCount(), 2);
}

TEST_F(FensterTest, beendenEndsTheMessageLoopWithOtherWindowsOpen) {
    f1->show();
    f1->InfoClick();
    codieren("abc");
    f1->HufigkeitstabelleClick();
    QTimer::singleShot(0, f1, [this] { f1->Beenden->trigger(); });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QApplication::exec(), 0);
}
