// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its layout, the state table row by row, and the effect
// of each button on memos, buttons, the menu command and the ratio box,
// all reached by pressing the real controls.
#include "tests/ui/UiTestUmgebung.h"

#include "platform/Fehler.h"
#include "platform/cp1252.h"
#include "teaching/Codebaum.h"
#include "ui/Fehlerbericht.h"
#include "ui/Zustandsmeldungen.h"
#include "ui/desktop/EchterDesktop.h"
#include "ui/gemeinsam/AnzeigeMemo.h"
#include "ui/gemeinsam/EingabeMemo.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <tuple>

namespace {

const std::string kZweiZeichen =
    "Es müssen mindestens zwei verschiedene Zeichen im zu codierenden Text vorkommen";
const std::string kZeileZuLang = "Eine Eingabezeile enthält unzulässigerweise mehr als 255 Zeichen";
const std::string kZuVieleGruppen =
    "Eine Eingabezeile ergibt codiert eine Nullgruppe hinter Gruppe 255. Ihre Nummer passt nicht "
    "in die Positionszeile, deshalb kann die Zeile nicht gepackt werden.";

std::string dateiInhalt(const QString& name) {
    std::ifstream datei(QFile::encodeName(name).toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), {}};
}

void schreibeDatei(const QString& name, const std::string& inhalt) {
    std::ofstream datei(QFile::encodeName(name).toStdString(), std::ios::binary);
    datei << inhalt;
}

QString alsText(const TZeilen& zeilen) {
    QString text;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (i > 0)
            text += QLatin1Char('\n');
        text += QString::fromStdString(platform::cp1252ToUtf8(zeilen[i]));
    }
    return text;
}

// The state of everything that the state table names.
struct Zustand {
    bool decodierenSpeichern;
    bool tabelle;
    QString grad;
    TZeilen eingabe, binaer, ascii, decodiert;
    bool operator==(const Zustand&) const = default;
};

void PrintTo(const Zustand& z, std::ostream* aus) {
    const auto liste = [aus](const char* name, const TZeilen& zeilen) {
        *aus << ' ' << name << "={";
        for (const std::string_view zeile : zeilen)
            *aus << '"' << zeile.substr(0, 40) << (zeile.size() > 40 ? "…" : "") << "\" ";
        *aus << '}';
    };
    *aus << "decodieren/speichern=" << z.decodierenSpeichern << " tabelle=" << z.tabelle
         << " grad=\"" << z.grad.toStdString() << '"';
    liste("eingabe", z.eingabe);
    liste("binaer", z.binaer);
    liste("ascii", z.ascii);
    liste("decodiert", z.decodiert);
}

Zustand zustand(const TForm1& f) {
    EXPECT_EQ(f.BitBtnDecodieren->isEnabled(), f.BitBtnSpeichern->isEnabled());
    return {
        f.BitBtnDecodieren->isEnabled(), f.Hufigkeitstabelle->isEnabled(), f.EditGrad->text(),
        f.MemoEingabe->Lines().zeilen,   f.MemoBinaerCode->Lines(),        f.MemoASCIICode->Lines(),
        f.MemoDecodierung->Lines()};
}

// An input that ends in state 3, with the lines the coder leaves then.
struct ZuVieleGruppen {
    TZeilen text, binaer, ascii;
};

// One frequent character gets the code "1"; about 240 rare characters then
// need 9 bits each, so their line gives more than 255 groups. The line ends
// with the two codes that give the longest run of zeros, which puts a zero
// group beyond position 255.
ZuVieleGruppen zuVieleGruppen() {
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
    probe.codieren(TZeilen(text), b, a);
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
    ZuVieleGruppen ergebnis{TZeilen(text), {}, {}};
    pruefung.codieren(ergebnis.text, ergebnis.binaer, ergebnis.ascii);
    EXPECT_EQ(pruefung.fehler, Tkomprimierung::kZuVieleGruppen);
    return ergebnis;
}

} // namespace

TEST(Zustandsmeldungen, eachFailedStateHasItsMessageAndSuccessHasNone) {
    EXPECT_EQ(zustandsMeldung(Tkomprimierung::kOk), nullptr);
    EXPECT_EQ(zustandsMeldung(Tkomprimierung::kWenigerAlsZweiZeichen), kZweiZeichen);
    EXPECT_EQ(zustandsMeldung(Tkomprimierung::kZeileZuLang), kZeileZuLang);
    EXPECT_EQ(zustandsMeldung(Tkomprimierung::kZuVieleGruppen), kZuVieleGruppen);
}

// Every error that ends a command reaches the user as a German sentence:
// the user's own errors with their text, a broken guard of the program with
// its developer's text in brackets behind a German one.
TEST(Fehlerbericht, everyErrorEndsTheCommandWithAGermanText) {
    testAnwendung();
    struct Fall {
        std::function<void()> rumpf;
        std::string anfang;
        std::string enthaelt;
    };
    const Fall faelle[] = {
        {[] { throw platform::EConvertError("x"); }, "'x' ist kein gültiger Integerwert", ""},
        {[] { throw std::logic_error("TZeilen: text lines and bit lines in one list"); },
         "Interner Fehler des Programms. Der Befehl wurde abgebrochen.",
         "(TZeilen: text lines and bit lines in one list)"},
        {[] { throw std::out_of_range("TZeilen::at"); }, "Interner Fehler des Programms.",
         "(TZeilen::at)"},
        {[] { throw std::bad_alloc(); },
         "Der Arbeitsspeicher reicht nicht. Der Befehl wurde abgebrochen.", ""},
        {[] { throw 3; }, "Unbekannter Fehler", ""},
    };
    for (const Fall& f : faelle) {
        TTestDesktop desktop;
        bool danach = false;
        mitFehlerbericht(desktop, nullptr, [&] {
            f.rumpf();
            danach = true;
        });
        EXPECT_FALSE(danach);
        ASSERT_EQ(desktop.fehler.size(), 1u) << f.anfang;
        EXPECT_EQ(desktop.fehler[0].rfind(f.anfang, 0), 0u) << desktop.fehler[0];
        EXPECT_NE(desktop.fehler[0].find(f.enthaelt), std::string::npos) << desktop.fehler[0];
    }
}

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
        // On the client area, which scrolls when the window is smaller.
        EXPECT_EQ(w->parentWidget()->objectName(), QStringLiteral("Flaeche"));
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
        EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }
    EXPECT_TRUE(f1->EditGrad->isReadOnly());

    // The commands directly in the bar, with their Alt letters; the
    // teaching windows' commands stand behind the frequency table's and
    // before "&Info", so that "&Beenden" comes last.
    const QList<QAction*> befehle = f1->MainMenu->actions();
    struct Befehl {
        const char* name;
        const char* text;
        bool anfangs;
    };
    const Befehl menue[] = {{"Hilfe", "&Hilfe", true},
                            {"Hufigkeitstabelle", "Häufigkeits&tabelle", false},
                            {"Codebaum", "&Codebaum", false},
                            {"Codetabelle", "Co&detabelle", false},
                            {"Vergleich", "&Verfahren vergleichen", false},
                            {"Schritte", "&Schritte", false},
                            {"Ueben", "Üb&en", true},
                            {"Arbeitsblatt", "A&rbeitsblatt …", true},
                            {"Ansicht", "&Ansicht", true},
                            {"Info", "&Info", true},
                            {"Beenden", "&Beenden", true}};
    ASSERT_EQ(befehle.size(), static_cast<qsizetype>(std::size(menue)));
    for (qsizetype i = 0; i < befehle.size(); ++i) {
        const Befehl& b = menue[i];
        EXPECT_EQ(befehle[i]->objectName(), b.name);
        EXPECT_EQ(befehle[i]->text(), QString::fromUtf8(b.text));
        // Only the scale is a menu of its own; the rest are commands.
        EXPECT_EQ(befehle[i]->menu() != nullptr, befehle[i]->objectName() == "Ansicht");
        EXPECT_EQ(befehle[i]->isEnabled(), b.anfangs) << b.name;
    }
    // Each Alt letter belongs to one command: on a shared letter Qt takes
    // turns, and Alt+B could end the program instead of showing the tree.
    QSet<QString> buchstaben;
    for (const QAction* befehl : befehle)
        buchstaben.insert(QKeySequence::mnemonic(befehl->text()).toString());
    EXPECT_EQ(buchstaben.size(), befehle.size());
    EXPECT_FALSE(buchstaben.contains(QString()));
    EXPECT_EQ(zustand(*f1), (Zustand{false, false, "", {}, {}, {}, {}}));
    EXPECT_NE(f1->komprimierung, nullptr);
    EXPECT_EQ(f1->focusWidget(), f1->MemoEingabe);
    EXPECT_EQ(echterDesktop()->hilfeDatei(), "Huffman.chm");
}

// Every row starts a fresh program and works it by real presses; the
// columns are those that the state table names. Each row stands alone: the
// code file is removed before it, so a row loads only a file it wrote.
TEST_F(FensterTest, stateTableRowByRow) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath("abc.hfm");
    const QString lang(256, QLatin1Char('x'));
    const ZuVieleGruppen drei = zuVieleGruppen();

    using Schritt = std::function<void()>;
    const auto tippen = [this](QString text) -> Schritt {
        return [this, text] { eingeben(text); };
    };
    const auto einfuegen = [this](QString text) -> Schritt {
        return [this, text] { ersetzeDurchEinfuegen(f1->MemoEingabe, text); };
    };
    const auto drueck = [this](const char* knopf) -> Schritt {
        return [this, knopf] { ASSERT_TRUE(druecke(knopf)); };
    };
    const auto speichernAls = [this](std::optional<QString> name) -> Schritt {
        return [this, name] {
            desktop->speicherAntwort = name;
            ASSERT_TRUE(druecke("BitBtnSpeichern"));
        };
    };
    const auto ladenVon = [this](std::optional<QString> name) -> Schritt {
        return [this, name] {
            desktop->ladeAntwort = name;
            ASSERT_TRUE(druecke("BitBtnLaden"));
        };
    };
    // The code file of a text, written by a coder of its own, so that the
    // window starts as it would with a file from elsewhere.
    const auto dateiVon = [datei](std::initializer_list<std::string_view> text) -> Schritt {
        const TZeilen zeilen(text);
        return [datei, zeilen] {
            TZeilen binaer, ascii;
            Tkomprimierung coder;
            coder.codieren(zeilen, binaer, ascii);
            coder.speichern(ascii, QFile::encodeName(datei).toStdString());
        };
    };
    const Schritt codieren = drueck("BitBtnCodieren");
    const Schritt decodieren = drueck("BitBtnDecodieren");
    // "abc" encoded and decoded: the state that most rows start from.
    const std::vector<Schritt> abc = {tippen("abc"), codieren, decodieren};
    const auto nach = [](std::vector<Schritt> vorher, std::initializer_list<Schritt> dann) {
        vorher.insert(vorher.end(), dann);
        return vorher;
    };

    // The last column: "&Codebaum" and "Co&detabelle", enabled exactly
    // while the coder holds a tree.
    struct Zeile {
        const char* name;
        std::vector<Schritt> schritte;
        Zustand erwartet;
        std::vector<std::string> infos;
        bool baum;
    };
    // A failed encoding empties the ratio box: the ratio belonged to the
    // coder that "Codieren" has just replaced. It leaves nothing whole to
    // decode or save, so it also disables "Decodieren" and "Speichern": in
    // states 2 and 3 the memos hold the lines before the one that failed.
    // A code file holds no counts: after "Laden" the frequency table is
    // disabled.
    const Zeile tabelle[] = {
        {"program start", {}, {false, false, "", {}, {}, {}, {}}, {}, false},
        {"Codieren, state 0",
         {tippen("abc"), codieren},
         {true, true, "200%", {"abc"}, {"01110"}, {"p3", ""}, {}},
         {},
         true},
        {"Codieren, state 1 at start",
         {tippen("aaaa"), codieren},
         {false, false, "", {"aaaa"}, {}, {}, {}},
         {kZweiZeichen},
         false},
        {"Codieren, state 1 after success",
         nach(abc, {tippen("aaaa"), codieren}),
         {false, false, "", {"aaaa"}, {}, {}, {"abc"}},
         {kZweiZeichen},
         false},
        // "ab" is coded as 0100 before the long line stops the encoding.
        {"Codieren, state 2",
         nach(abc, {tippen("ab\n" + lang + "\nba"), codieren}),
         {false, false, "", {"ab", lang.toStdString(), "ba"}, {"0100"}, {"@4", ""}, {"abc"}},
         {kZeileZuLang},
         true},
        {"Codieren, state 2 at start",
         {tippen("ab\n" + lang + "\nba"), codieren},
         {false, false, "", {"ab", lang.toStdString(), "ba"}, {"0100"}, {"@4", ""}, {}},
         {kZeileZuLang},
         true},
        {"Codieren, state 3",
         nach(abc, {einfuegen(alsText(drei.text)), codieren}),
         {false, false, "", drei.text, drei.binaer, drei.ascii, {"abc"}},
         {kZuVieleGruppen},
         true},
        {"Eingabe löschen",
         nach(abc, {drueck("BitBtnMemoEingabeLoeschen")}),
         {true, true, "", {}, {"01110"}, {"p3", ""}, {"abc"}},
         {},
         true},
        // The coder keeps its tree.
        {"Codierung löschen",
         nach(abc, {drueck("BitBtnMemoCodeLoeschen")}),
         {false, true, "", {"abc"}, {}, {}, {"abc"}},
         {},
         true},
        {"Codierung löschen at start",
         {drueck("BitBtnMemoCodeLoeschen")},
         {false, false, "", {}, {}, {}, {}},
         {},
         false},
        {"Decodieren replaces the decoded memo",
         nach(abc, {tippen("yx"), codieren, decodieren}),
         {true, true, "200%", {"yx"}, {"01"}, {"@6", ""}, {"yx"}},
         {},
         true},
        {"Decodierung löschen",
         nach(abc, {drueck("BitBtnMemoDecodierungLoeschen")}),
         {true, true, "200%", {"abc"}, {"01110"}, {"p3", ""}, {}},
         {},
         true},
        {"Speichern, confirmed",
         nach(abc, {speichernAls(datei), [&] { EXPECT_TRUE(QFile::exists(datei)); }}),
         {true, true, "200%", {"abc"}, {"01110"}, {"p3", ""}, {"abc"}},
         {},
         true},
        {"Speichern, cancelled",
         nach(abc, {speichernAls(std::nullopt)}),
         {true, true, "200%", {"abc"}, {"01110"}, {"p3", ""}, {"abc"}},
         {},
         true},
        // The file holds "abc"; "aab" was encoded last.
        {"Laden, confirmed",
         nach(abc, {speichernAls(datei), tippen("aab"), codieren, ladenVon(datei)}),
         {true, false, "", {"aab"}, {}, {"p3", ""}, {"abc"}},
         {},
         true},
        {"Laden, confirmed at start",
         {dateiVon({"abc"}), ladenVon(datei)},
         {true, false, "", {}, {}, {"p3", ""}, {}},
         {},
         true},
        {"Codieren, state 1 after Laden",
         {dateiVon({"abc"}), ladenVon(datei), tippen("aaaa"), codieren},
         {false, false, "", {"aaaa"}, {}, {}, {}},
         {kZweiZeichen},
         false},
        {"Laden, cancelled",
         nach(abc, {drueck("BitBtnMemoCodeLoeschen"), ladenVon(std::nullopt)}),
         {false, true, "", {"abc"}, {}, {}, {"abc"}},
         {},
         true},
        {"Laden, cancelled at start",
         {ladenVon(std::nullopt)},
         {false, false, "", {}, {}, {}, {}},
         {},
         false},
    };
    for (const Zeile& zeile : tabelle) {
        SCOPED_TRACE(zeile.name);
        QFile::remove(datei);
        neuesProgramm();
        for (const Schritt& schritt : zeile.schritte) {
            schritt();
            ASSERT_FALSE(HasFatalFailure());
        }
        EXPECT_EQ(zustand(*f1), zeile.erwartet);
        EXPECT_EQ(f1->Codebaum->isEnabled(), zeile.baum);
        EXPECT_EQ(f1->Codetabelle->isEnabled(), zeile.baum);
        EXPECT_EQ(f1->Vergleich->isEnabled(), zeile.baum);
        EXPECT_EQ(desktop->infos, zeile.infos);
        EXPECT_TRUE(desktop->fehler.empty());
    }
}

TEST_F(FensterTest, codierenStateZeroShowsEncodingRatioAndEnablesCommands) {
    codieren("alt");
    ASSERT_TRUE(druecke("BitBtnDecodieren"));
    eingeben("abc");
    klickeIn(f1->EditGrad);
    ASSERT_EQ(f1->focusWidget(), f1->EditGrad);
    ASSERT_TRUE(druecke("BitBtnCodieren"));
    EXPECT_TRUE(desktop->infos.empty());
    EXPECT_EQ(zustand(*f1), (Zustand{true, true, "200%", zeilen({"abc"}), zeilen({"01110"}),
                                     zeilen({"p3", ""}), zeilen({"alt"})}));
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

TEST_F(FensterTest, codierenStateOneEmptiesRatioAndDisablesDecodingAndSaving) {
    for (bool vorherCodiert : {false, true}) {
        SCOPED_TRACE(vorherCodiert);
        neuesProgramm();
        if (vorherCodiert)
            codieren("abc");
        const Zustand vorher = zustand(*f1);
        const std::pair<const char*, TZeilen> faelle[] = {
            {"", {}}, {"aaaa\naa", {"aaaa", "aa"}}, {"\n\n", {"", ""}}};
        for (const auto& [text, eingabe] : faelle) {
            desktop->infos.clear();
            eingeben(QString::fromLatin1(text));
            klickeIn(f1->EditGrad);
            ASSERT_TRUE(druecke("BitBtnCodieren"));
            ASSERT_EQ(desktop->infos, std::vector<std::string>{kZweiZeichen}) << text;
            Zustand erwartet = vorher;
            erwartet.decodierenSpeichern = false;
            erwartet.tabelle = false;
            erwartet.grad.clear();
            erwartet.eingabe = eingabe;
            erwartet.binaer.clear();
            erwartet.ascii.clear();
            EXPECT_EQ(zustand(*f1), erwartet) << text;
            EXPECT_FALSE(f1->Codebaum->isEnabled());
            EXPECT_FALSE(f1->Codetabelle->isEnabled());
            EXPECT_EQ(f1->focusWidget(), f1->MemoEingabe);
        }
        // Nothing is left to save over a good file.
        EXPECT_FALSE(druecke("BitBtnSpeichern"));
        EXPECT_TRUE(desktop->speicherDialoge.empty());
        EXPECT_TRUE(f1->MemoDecodierung->Lines().empty());
    }
}

TEST_F(FensterTest, codierenStateTwoKeepsLinesBeforeTheLongLine) {
    codieren("abc");
    const QString lang(256, QLatin1Char('x'));
    codieren("ab\n" + lang + "\nba");
    ASSERT_EQ(desktop->infos, std::vector<std::string>{kZeileZuLang});
    // The line before the long one stays encoded as the coder left it.
    Tkomprimierung probe;
    TZeilen binaer, ascii;
    probe.codieren({"ab", lang.toStdString(), "ba"}, binaer, ascii);
    ASSERT_EQ(binaer, zeilen({"0100"}));
    EXPECT_EQ(zustand(*f1),
              (Zustand{false, false, "", {"ab", lang.toStdString(), "ba"}, binaer, ascii, {}}));
    // The first line alone is no code of the text: it is neither saved nor
    // decoded as if it were.
    EXPECT_FALSE(druecke("BitBtnSpeichern"));
    EXPECT_FALSE(druecke("BitBtnDecodieren"));
    EXPECT_TRUE(desktop->speicherDialoge.empty());

    // 255 characters are fine.
    desktop->infos.clear();
    codieren("ab\n" + QString(255, QLatin1Char('x')));
    EXPECT_TRUE(desktop->infos.empty());
    EXPECT_TRUE(f1->Hufigkeitstabelle->isEnabled());
}

TEST_F(FensterTest, codierenStateThreeIsReportedLikeTheOtherStates) {
    const ZuVieleGruppen drei = zuVieleGruppen();
    codieren("abc");
    ersetzeDurchEinfuegen(f1->MemoEingabe, alsText(drei.text));
    ASSERT_EQ(f1->MemoEingabe->Lines().zeilen, drei.text);
    ASSERT_TRUE(druecke("BitBtnCodieren"));
    EXPECT_EQ(desktop->infos, std::vector<std::string>{kZuVieleGruppen});
    EXPECT_FALSE(f1->Hufigkeitstabelle->isEnabled());
    EXPECT_EQ(f1->EditGrad->text(), "");
    EXPECT_FALSE(f1->BitBtnDecodieren->isEnabled());
    EXPECT_FALSE(druecke("BitBtnSpeichern"));
    EXPECT_TRUE(desktop->speicherDialoge.empty());
    EXPECT_EQ(f1->MemoBinaerCode->Lines(), drei.binaer);
    EXPECT_EQ(f1->MemoASCIICode->Lines(), drei.ascii);
}

TEST_F(FensterTest, characterOutsideCodePageIsNamedAndNothingIsEncoded) {
    codieren("abc");
    const Tkomprimierung* vorher = f1->komprimierung.get();
    const Zustand zustandVorher = zustand(*f1);
    const std::tuple<QString, QString, const char*> faelle[] = {
        {QStringLiteral("a→b"), QStringLiteral("„→“"), "U+2192"},
        {QStringLiteral("ab😀"), QStringLiteral("„😀“"), "U+1F600"}};
    for (const auto& [text, zeichen, nummer] : faelle) {
        desktop->infos.clear();
        eingeben(text);
        ASSERT_EQ(f1->MemoEingabe->toPlainText(), text);
        klickeIn(f1->EditGrad);
        ASSERT_TRUE(druecke("BitBtnCodieren"));
        ASSERT_EQ(desktop->infos.size(), 1u);
        const QString meldung = QString::fromStdString(desktop->infos[0]);
        EXPECT_TRUE(meldung.contains(zeichen)) << desktop->infos[0];
        EXPECT_TRUE(meldung.contains(QString::fromLatin1(nummer))) << desktop->infos[0];
        EXPECT_EQ(f1->komprimierung.get(), vorher);
        Zustand erwartet = zustandVorher;
        erwartet.eingabe = f1->MemoEingabe->Lines().zeilen;
        EXPECT_EQ(zustand(*f1), erwartet);
        EXPECT_EQ(f1->focusWidget(), f1->MemoEingabe);
    }
}

// The state-2 message keeps its text; the input memo shows which line it means.
TEST_F(FensterTest, codierenStateTwoPutsTheCursorAtTheFirstLineTooLong) {
    const QString lang(256, QLatin1Char('x'));
    QStringList vorher;
    for (int i = 0; i < 40; ++i)
        vorher << QStringLiteral("ab %1").arg(i);
    const QString viele = vorher.join(QLatin1Char('\n'));
    struct Fall {
        const char* name;
        QString text;
        std::size_t zeile;
    };
    const Fall faelle[] = {
        {"first line", lang + "\nab", 0},
        {"after many lines, before another long one",
         viele + "\n" + lang + "y\n" + viele + "\n" + lang + "\nende", 40},
        // A line separator inside a paragraph ends a line too.
        {"after a line separator", QStringLiteral("ab") + QChar(QChar::LineSeparator) + lang, 1},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        desktop->infos.clear();
        ersetzeDurchEinfuegen(f1->MemoEingabe, fall.text);
        ASSERT_TRUE(druecke("BitBtnCodieren"));
        EXPECT_EQ(desktop->infos, std::vector<std::string>{kZeileZuLang});
        const TZeilen eingabe = f1->MemoEingabe->Lines().zeilen;
        ASSERT_GT(eingabe.size(), fall.zeile);
        ASSERT_GT(eingabe[fall.zeile].size(), 255u);
        // The cursor stands at the start of that line ...
        const QTextCursor cursor = f1->MemoEingabe->textCursor();
        EXPECT_FALSE(cursor.hasSelection());
        std::size_t anfang = 0;
        for (std::size_t i = 0; i < fall.zeile; ++i)
            anfang += QString::fromStdString(platform::cp1252ToUtf8(eingabe[i])).size() + 1;
        EXPECT_EQ(cursor.position(), static_cast<int>(anfang));
        // ... and the memo shows it.
        const QRect sichtbar = f1->MemoEingabe->viewport()->rect();
        EXPECT_TRUE(sichtbar.contains(f1->MemoEingabe->cursorRect().center()));
        EXPECT_EQ(f1->MemoEingabe->horizontalScrollBar()->value(), 0);
        EXPECT_EQ(f1->focusWidget(), f1->MemoEingabe);
    }
}

// Text copied from a PDF may hold a letter and a combining mark; the code
// page holds the composed letter.
TEST_F(FensterTest, combiningMarksAreComposedBeforeTheCodePageTest) {
    const QString zerlegt = QStringLiteral("Ba\u0308r, U\u0308ber, Cafe\u0301");
    const QString zusammen = QStringLiteral("Bär, Über, Café");
    ersetzeDurchEinfuegen(f1->MemoEingabe, zerlegt);
    ASSERT_NE(f1->MemoEingabe->toPlainText(), zusammen);
    ASSERT_TRUE(druecke("BitBtnCodieren"));
    EXPECT_TRUE(desktop->infos.empty()) << desktop->infos[0];
    Tkomprimierung probe;
    TZeilen binaer, ascii;
    const TZeilen text = {platform::utf8ToCp1252(zusammen.toStdString())};
    probe.codieren(text, binaer, ascii);
    EXPECT_EQ(f1->MemoBinaerCode->Lines(), binaer);
    EXPECT_EQ(f1->MemoASCIICode->Lines(), ascii);
    // The memo holds what was encoded, so the decoding equals it.
    EXPECT_EQ(f1->MemoEingabe->toPlainText(), zusammen);
    EXPECT_EQ(f1->MemoEingabe->Lines().zeilen, text);
    ASSERT_TRUE(druecke("BitBtnDecodieren"));
    EXPECT_EQ(f1->MemoDecodierung->Lines(), text);
    // One undo step gives back the text as it was pasted.
    QTest::keyClick(f1->MemoEingabe, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f1->MemoEingabe->toPlainText(), zerlegt);

    // A mark that composes with nothing the code page holds is still refused.
    desktop->infos.clear();
    ersetzeDurchEinfuegen(f1->MemoEingabe, QStringLiteral("z\u0308ab"));
    ASSERT_TRUE(druecke("BitBtnCodieren"));
    ASSERT_EQ(desktop->infos.size(), 1u);
    EXPECT_NE(desktop->infos[0].find("U+0308"), std::string::npos) << desktop->infos[0];
    EXPECT_EQ(f1->MemoBinaerCode->Lines(), binaer);
}

// "Codieren" composes only a text with a character outside the code page.
// That is sound only while composition changes no text of the code page's
// characters: every ordered pair of them is looked at.
TEST(Zusammensetzung, changesNoTextOfCodePageCharacters) {
    QString paare;
    for (int a = 1; a < 256; ++a)
        for (int b = 1; b < 256; ++b)
            for (const int byte : {a, b})
                paare += QChar(static_cast<char16_t>(
                    platform::cp1252ToUnicode(static_cast<unsigned char>(byte))));
    EXPECT_EQ(paare.normalized(QString::NormalizationForm_C), paare);
}

// Code page 1252 has a code 0, but no line of the program can hold it.
TEST_F(FensterTest, codeZeroIsRefusedWithItsRealReason) {
    codieren("abc");
    const Zustand vorher = zustand(*f1);
    eingeben("ab");
    QInputMethodEvent eingabe;
    eingabe.setCommitString(QString(QChar(0)));
    QCoreApplication::sendEvent(f1->MemoEingabe, &eingabe);
    ASSERT_EQ(f1->MemoEingabe->toPlainText().size(), 3);
    ASSERT_TRUE(druecke("BitBtnCodieren"));
    ASSERT_EQ(desktop->infos.size(), 1u);
    const std::string& meldung = desktop->infos[0];
    EXPECT_NE(meldung.find("U+0000"), std::string::npos) << meldung;
    EXPECT_NE(meldung.find("Zeichencode 0"), std::string::npos) << meldung;
    EXPECT_NE(meldung.find("Textzeile"), std::string::npos) << meldung;
    EXPECT_EQ(meldung.find("Windows-1252 nicht vor"), std::string::npos) << meldung;
    Zustand erwartet = vorher;
    erwartet.eingabe = f1->MemoEingabe->Lines().zeilen;
    EXPECT_EQ(zustand(*f1), erwartet);
}

// The code file marks inner nodes with code 1; a leaf for code 1 is refused
// like any file error, and the file on disk stays as it was.
TEST_F(FensterTest, speichernRefusesALeafForCodeOneAndWritesNothing) {
    QTemporaryDir ordner;
    const QString alt = ordner.filePath("alt.hfm");
    schreibeDatei(alt, "gute alte Datei");
    const QString neu = ordner.filePath("neu.hfm");
    ersetzeDurchEinfuegen(f1->MemoEingabe, QStringLiteral("ab\n\u0001\u0001\nba"));
    ASSERT_EQ(f1->MemoEingabe->Lines().zeilen, (TZeilen{"ab", "\x01\x01", "ba"}));
    ASSERT_TRUE(druecke("BitBtnCodieren"));
    ASSERT_TRUE(desktop->infos.empty());
    const Zustand vorher = zustand(*f1);
    for (const QString& ziel : {alt, neu}) {
        SCOPED_TRACE(ziel.toStdString());
        desktop->fehler.clear();
        desktop->speicherAntwort = ziel;
        ASSERT_TRUE(druecke("BitBtnSpeichern"));
        ASSERT_EQ(desktop->fehler.size(), 1u);
        EXPECT_EQ(desktop->fehler[0], std::string(ECodeEinsNichtSpeicherbar().what()) + "\n„" +
                                          QFileInfo(ziel).fileName().toStdString() +
                                          "“ wurde nicht gespeichert; eine schon vorhandene "
                                          "Datei dieses Namens ist unverändert geblieben.");
        EXPECT_EQ(zustand(*f1), vorher);
    }
    EXPECT_EQ(dateiInhalt(alt), "gute alte Datei");
    EXPECT_FALSE(QFile::exists(neu));
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{"alt.hfm"});
}

// "&Codebaum" and "Co&detabelle" show their windows, which follow every
// "Codieren" and "Laden" while they are open.
TEST_F(FensterTest, teachingWindowsOpenByTheirCommandsAndFollowTheCoder) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath("abc.hfm");
    FormCodebaum& baum = *programm->Codebaum;
    FormCodetabelle& tabelle = *programm->Codetabelle;
    EXPECT_FALSE(baum.isVisible());
    EXPECT_FALSE(tabelle.isVisible());
    EXPECT_FALSE(waehle("Codebaum"));

    // Their Alt letters reach them too.
    codieren("ab");
    for (auto [taste, fenster] : {std::pair<Qt::Key, QWidget*>{Qt::Key_C, &baum},
                                  std::pair<Qt::Key, QWidget*>{Qt::Key_D, &tabelle}}) {
        f1->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f1));
        QTest::keyClick(f1, taste, Qt::AltModifier);
        EXPECT_TRUE(fenster->isVisible()) << fenster->objectName().toStdString();
        fenster->close();
    }

    codieren("abc");
    desktop->speicherAntwort = datei;
    ASSERT_TRUE(druecke("BitBtnSpeichern"));
    codieren("abcdd");
    ASSERT_TRUE(waehle("Codebaum"));
    ASSERT_TRUE(waehle("Codetabelle"));
    ASSERT_TRUE(baum.isVisible());
    ASSERT_TRUE(tabelle.isVisible());
    EXPECT_EQ(baum.objectName(), "FormCodebaum");
    EXPECT_EQ(tabelle.objectName(), "FormCodetabelle");
    // Four leaves and three inner nodes; one row per character.
    EXPECT_EQ(baum.lage().knoten.size(), 7u);
    EXPECT_EQ(tabelle.TabelleCodes->model()->rowCount(), 4);

    codieren("abcdefgh");
    EXPECT_EQ(baum.lage().knoten.size(), 15u);
    EXPECT_EQ(tabelle.TabelleCodes->model()->rowCount(), 8);

    desktop->ladeAntwort = datei;
    ASSERT_TRUE(druecke("BitBtnLaden"));
    EXPECT_EQ(baum.lage().knoten.size(), 5u);
    // The window draws its own copy of the coder's tree, as values.
    EXPECT_EQ(baum.baum(), codebaumVon(f1->komprimierung->baum->root.get()));

    // State 1: the new coder has no tree.
    codieren("aaaa");
    EXPECT_TRUE(baum.lage().knoten.empty());
    EXPECT_EQ(tabelle.TabelleCodes->model()->rowCount(), 0);
    EXPECT_FALSE(f1->Codebaum->isEnabled());
    EXPECT_FALSE(f1->Codetabelle->isEnabled());

    // Closed windows are read again when they are shown.
    baum.close();
    tabelle.close();
    codieren("xy");
    ASSERT_TRUE(waehle("Codebaum"));
    ASSERT_TRUE(waehle("Codetabelle"));
    EXPECT_EQ(baum.lage().knoten.size(), 3u);
    EXPECT_EQ(tabelle.TabelleCodes->model()->rowCount(), 2);
    EXPECT_TRUE(desktop->fehler.empty());
}

// "bitwerk DATEI.hfm" loads the file as a confirmed "Laden" does.
TEST_F(FensterTest, aCodeFileNamedAtTheStartIsLoaded) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath("abc.hfm");
    codieren("abc");
    desktop->speicherAntwort = datei;
    ASSERT_TRUE(druecke("BitBtnSpeichern"));

    neuesProgramm();
    programm->oeffneArgumente({});
    EXPECT_EQ(zustand(*f1), (Zustand{false, false, "", {}, {}, {}, {}}));
    programm->oeffneArgumente({datei});
    EXPECT_TRUE(desktop->ladeDialoge.empty());
    EXPECT_TRUE(desktop->fehler.empty());
    EXPECT_EQ(zustand(*f1), (Zustand{true, false, "", {}, {}, zeilen({"p3", ""}), {}}));
    EXPECT_TRUE(f1->Codebaum->isEnabled());
    EXPECT_EQ(f1->focusWidget(), f1->MemoEingabe);
    ASSERT_TRUE(druecke("BitBtnDecodieren"));
    EXPECT_EQ(f1->MemoDecodierung->Lines(), zeilen({"abc"}));

    // Errors are reported as "Laden" reports them.
    neuesProgramm();
    const QString fehlt = ordner.filePath("fehlt.hfm");
    programm->oeffneArgumente({fehlt});
    ASSERT_EQ(desktop->fehler.size(), 1u);
    EXPECT_EQ(desktop->fehler[0].rfind("Datei " + fehlt.toStdString() + " kann nicht geöffnet", 0),
              0u)
        << desktop->fehler[0];
    EXPECT_NE(desktop->fehler[0].find("\n„fehlt.hfm“ wurde nicht geladen; der bisherige "
                                      "Codebaum bleibt, die Codefelder sind leer."),
              std::string::npos)
        << desktop->fehler[0];
    EXPECT_EQ(zustand(*f1), (Zustand{false, false, "", {}, {}, {}, {}}));
    EXPECT_FALSE(f1->Codebaum->isEnabled());
}

TEST_F(FensterTest, clearButtonsTouchOnlyWhatTheyName) {
    codieren("abc");
    ASSERT_TRUE(druecke("BitBtnDecodieren"));
    Zustand erwartet = zustand(*f1);

    klickeIn(f1->EditGrad);
    ASSERT_TRUE(druecke("BitBtnMemoEingabeLoeschen"));
    EXPECT_TRUE(f1->MemoEingabe->toPlainText().isEmpty());
    erwartet.grad.clear();
    erwartet.eingabe.clear();
    EXPECT_EQ(zustand(*f1), erwartet);
    EXPECT_EQ(f1->focusWidget(), f1->MemoEingabe);

    codieren("abc");
    ASSERT_TRUE(druecke("BitBtnMemoCodeLoeschen"));
    erwartet = {false, true, "", zeilen({"abc"}), {}, {}, zeilen({"abc"})};
    EXPECT_EQ(zustand(*f1), erwartet);
    EXPECT_TRUE(f1->MemoBinaerCode->toPlainText().isEmpty());
    EXPECT_EQ(f1->MemoEingabe->toPlainText(), "abc");

    klickeIn(f1->EditGrad);
    ASSERT_TRUE(druecke("BitBtnMemoDecodierungLoeschen"));
    erwartet.decodiert.clear();
    EXPECT_EQ(zustand(*f1), erwartet);
    EXPECT_TRUE(f1->MemoDecodierung->toPlainText().isEmpty());
    EXPECT_EQ(f1->focusWidget(), f1->MemoEingabe);
}

TEST_F(FensterTest, decodierenRestoresTheInputAndCodierenKeepsOldDecoding) {
    const QString text = QStringLiteral("Grüße aus Köln\n\n\tTabulator und € Zeichen");
    codieren(text);
    ASSERT_EQ(f1->MemoEingabe->toPlainText(), text);
    ASSERT_TRUE(druecke("BitBtnDecodieren"));
    EXPECT_EQ(f1->MemoDecodierung->Lines(), f1->MemoEingabe->Lines().zeilen);
    EXPECT_EQ(f1->MemoDecodierung->toPlainText(),
              QStringLiteral("Grüße aus Köln\n\n\tTabulator und € Zeichen"));

    codieren("abc");
    EXPECT_EQ(f1->MemoDecodierung->Lines().size(), 3u);
    EXPECT_TRUE(desktop->fehler.empty());
}

TEST_F(FensterTest, speichernAndLadenGoThroughTheDialogs) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath("abc.hfm");
    codieren("abc");

    // Cancelled dialogs change nothing.
    const Zustand vorher = zustand(*f1);
    ASSERT_TRUE(druecke("BitBtnSpeichern"));
    ASSERT_TRUE(druecke("BitBtnLaden"));
    ASSERT_EQ(desktop->speicherDialoge.size(), 1u);
    ASSERT_EQ(desktop->ladeDialoge.size(), 1u);
    // The save filter has a blank before the parenthesis, the open filter none.
    EXPECT_EQ(desktop->speicherDialoge[0].filter, "Huffman (*.hfm)");
    EXPECT_EQ(desktop->speicherDialoge[0].endung, "hfm");
    EXPECT_EQ(desktop->ladeDialoge[0].filter, "Huffman(*.hfm)");
    EXPECT_EQ(desktop->ladeDialoge[0].endung, "hfm");
    EXPECT_EQ(zustand(*f1), vorher);
    EXPECT_FALSE(QFile::exists(datei));

    desktop->speicherAntwort = datei;
    klickeIn(f1->EditGrad);
    ASSERT_TRUE(druecke("BitBtnSpeichern"));
    EXPECT_EQ(f1->focusWidget(), f1->MemoEingabe);
    EXPECT_EQ(dateiInhalt(datei), std::string("\x05\x00\x01\x61\x01\x63\x62\x02\x00\x00\x00"
                                              "\x02\x00\x00\x00\x70\x33\x00\x00\x00\x00",
                                              21));
    EXPECT_EQ(zustand(*f1), vorher);
    EXPECT_TRUE(desktop->fehler.empty());

    // Load into a window that has never encoded: the table stays disabled,
    // and the input and decoded texts stay.
    neuesProgramm();
    desktop->ladeAntwort = datei;
    ASSERT_TRUE(druecke("BitBtnLaden"));
    ASSERT_TRUE(druecke("BitBtnDecodieren"));
    ASSERT_EQ(f1->MemoDecodierung->Lines(), zeilen({"abc"}));
    eingeben("Eingabe bleibt");
    ASSERT_TRUE(druecke("BitBtnLaden"));
    EXPECT_EQ(
        zustand(*f1),
        (Zustand{
            true, false, "", zeilen({"Eingabe bleibt"}), {}, zeilen({"p3", ""}), zeilen({"abc"})}));
    EXPECT_EQ(f1->MemoEingabe->toPlainText(), "Eingabe bleibt");
    ASSERT_TRUE(druecke("BitBtnMemoDecodierungLoeschen"));
    ASSERT_TRUE(druecke("BitBtnDecodieren"));
    EXPECT_EQ(f1->MemoDecodierung->Lines(), zeilen({"abc"}));
    EXPECT_TRUE(desktop->fehler.empty());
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
            neuesProgramm();
            if (vorherCodiert)
                codieren("abc");
            const Zustand vorher = zustand(*f1);
            desktop->ladeAntwort = datei;
            klickeIn(f1->EditGrad);
            ASSERT_TRUE(druecke("BitBtnLaden"));
            // The second line says what the user now sees.
            const std::string zweite =
                datei == inZeile
                    ? "„zeile.hfm“ ist unvollständig oder beschädigt; der Codebaum der Datei und "
                      "die bis dahin gelesenen Zeilen (1) werden angezeigt."
                    : "„baum.hfm“ ist unvollständig oder beschädigt; der bisherige Codebaum "
                      "bleibt, die Codefelder sind leer.";
            EXPECT_EQ(desktop->fehler, std::vector<std::string>{"Stream-Lesefehler\n" + zweite});
            Zustand erwartet = vorher;
            // The tree may be the file's now, which holds no counts.
            erwartet.tabelle = false;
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
    desktop->speicherAntwort = ordner.filePath("fehlt/abc.hfm");
    ASSERT_TRUE(druecke("BitBtnSpeichern"));
    ASSERT_EQ(desktop->fehler.size(), 1u);
    EXPECT_EQ(desktop->fehler[0].rfind("Datei \"", 0), 0u) << desktop->fehler[0];
    EXPECT_NE(desktop->fehler[0].find("\n„abc.hfm“ wurde nicht gespeichert"), std::string::npos)
        << desktop->fehler[0];

    // A pad character that is no digit stops decoding after the good pairs.
    const QString datei = ordner.filePath("kaputt.hfm");
    schreibeDatei(datei, std::string("\x05\x00\x01\x61\x01\x63\x62\x04\x00\x00\x00"
                                     "\x02\x00\x00\x00\x70\x33\x00\x00\x00\x00"
                                     "\x02\x00\x00\x00\x70\x78\x00\x00\x00\x00",
                                     31));
    desktop->ladeAntwort = datei;
    ASSERT_TRUE(druecke("BitBtnLaden"));
    desktop->fehler.clear();
    ASSERT_TRUE(druecke("BitBtnDecodieren"));
    EXPECT_EQ(desktop->fehler,
              std::vector<std::string>{"'x' ist kein gültiger Integerwert\nZeile 3 des "
                                       "ASCII-Codes endet nicht mit einer Füllziffer 0 bis 9; die "
                                       "Decodierung zeigt die Textzeilen davor (1)."});
    EXPECT_EQ(f1->MemoDecodierung->Lines(), zeilen({"abc"}));
    EXPECT_EQ(f1->MemoDecodierung->toPlainText(), "abc");
}

// The desktop's message boxes show their text as it is: a file named
// "<b>x</b>.hfm" is not read as markup, and the second line stays a line.
TEST(EchterDesktopMeldung, showsItsTextAsPlainText) {
    testAnwendung();
    const std::unique_ptr<TDesktop> echt = echterDesktop();
    const QString text = QStringLiteral("Datei <b>x</b>.hfm fehlt.\nZweite Zeile");
    for (const bool fehler : {false, true}) {
        SCOPED_TRACE(fehler ? "Fehler" : "Info");
        std::optional<Qt::TextFormat> format;
        QString gezeigt;
        QTimer::singleShot(0, qApp, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            format = box->textFormat();
            gezeigt = box->text();
            box->accept();
        });
        if (fehler)
            echt->zeigeFehler(nullptr, text);
        else
            echt->zeigeInfo(nullptr, text);
        ASSERT_TRUE(format.has_value());
        EXPECT_EQ(*format, Qt::PlainText);
        EXPECT_EQ(gezeigt, text);
    }
}

TEST_F(FensterTest, packedControlBytesShowAsSymbolsAndKeepTheirLines) {
    // "tttttttte" packs to the bytes 255 and "7", the zero group to code 2.
    codieren("tttttttte");
    EXPECT_EQ(f1->MemoASCIICode->toPlainText(), QStringLiteral("ÿ7\n␂"));
    EXPECT_EQ(f1->MemoASCIICode->toPlainText().count(QLatin1Char('\n')), 1);
}

TEST_F(FensterTest, beendenEndsTheMessageLoopWithOtherWindowsOpen) {
    ASSERT_TRUE(waehle("Info"));
    codieren("abc");
    ASSERT_TRUE(waehle("Hufigkeitstabelle"));
    ASSERT_TRUE(programm->AboutBox->isVisible());
    ASSERT_TRUE(programm->Form2->isVisible());
    QTimer::singleShot(0, f1, [this] { EXPECT_TRUE(waehle("Beenden")); });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QApplication::exec(), 0);
}
