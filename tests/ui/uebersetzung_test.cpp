// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts appear in German once the program has loaded them.
#include "ui/desktop/Uebersetzung.h"

#include "practice/TexteAufgabe.h"
#include "teaching/Schritte.h"
#include "teaching/Texte.h"
#include "tests/ui/TestAnwendung.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Takes out every ampersand, so a button labelled &Abbrechen compares as Abbrechen wherever its
// Alt letter lies. The text is passed by value because remove changes it in place.
QString ohneKuerzel(QString text) {
    return text.remove(u'&');
}

class Uebersetzung : public ::testing::Test {
  protected:
    // Once for the whole suite is enough, because translators are installed in the application and
    // not in a single test.
    static void SetUpTestSuite() { ASSERT_TRUE(ladeDeutscheTexte(testAnwendung())); }
};

TEST_F(Uebersetzung, saveDialogCancelsWithAbbrechen) {
    QFileDialog dialog(nullptr, QString(), QString(), QStringLiteral("Huffman (*.hfm)"));
    // A native dialog would bring the desktop's own words and no button box of Qt's, so Qt's
    // dialog is asked for before it is shown.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Save mode is what gives the box the Save button read below.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.show();
    const auto* knoepfe = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_NE(knoepfe, nullptr);
    ASSERT_NE(knoepfe->button(QDialogButtonBox::Cancel), nullptr);
    EXPECT_EQ(ohneKuerzel(knoepfe->button(QDialogButtonBox::Cancel)->text()),
              QStringLiteral("Abbrechen"));
    EXPECT_EQ(ohneKuerzel(knoepfe->button(QDialogButtonBox::Save)->text()),
              QStringLiteral("Speichern"));
}

TEST_F(Uebersetzung, memoContextMenuOffersKopieren) {
    QPlainTextEdit memo;
    memo.setPlainText(QStringLiteral("abc"));
    memo.selectAll();
    // The caller owns the menu that Qt creates here. Declared after the memo, it is destroyed
    // before it.
    const std::unique_ptr<QMenu> menue(memo.createStandardContextMenu());
    QStringList texte;
    // An action's text may carry its shortcut after a tab, as in "&Kopieren\tCtrl+C"; only the
    // part before the tab is compared.
    for (const QAction* aktion : menue->actions())
        texte << ohneKuerzel(aktion->text()).section(u'\t', 0, 0);
    for (const char* erwartet : {"Kopieren", "Einfügen", "Alles auswählen"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(erwartet)))
            << erwartet << " fehlt in: " << texte.join(u'|').toStdString();
}

TEST_F(Uebersetzung, localeIsGerman) {
    EXPECT_EQ(QLocale().language(), QLocale::German);
}

// A translator stands in for a language: it marks what it translates.
class Markierer : public QTranslator {
  public:
    // The context Ueben and the source "Baum bauen" give "[Ueben] Baum bauen". Both values go in
    // with one call of arg, so a %1 within the source text would stay as it is.
    QString translate(const char* kontext, const char* quelle, const char*, int) const override {
        return QStringLiteral("[%1] %2").arg(QString::fromLatin1(kontext),
                                             QString::fromUtf8(quelle));
    }
    // A translator that has loaded no file counts as empty, and installTranslator returns false
    // for an empty one.
    bool isEmpty() const override { return false; }
};

// The sentences of the layers below the windows take the same way as the
// windows' own: a translator installed in the application reaches them.
TEST_F(Uebersetzung, everyLayersSentencesGoThroughTheApplicationsTranslators) {
    EXPECT_EQ(uebersetze("Ueben", "Baum bauen"), "Baum bauen");
    Markierer markierer;
    // The translator installed last is asked first, so the marks win over the German texts loaded
    // for the suite.
    ASSERT_TRUE(QCoreApplication::installTranslator(&markierer));
    EXPECT_EQ(name(TAufgabenArt::BaumBauen), "[Ueben] Baum bauen");
    EXPECT_EQ(titel(TAufbauSchritt{}), "[Aufbau] Die Blattliste");
    // Removed so that the marks do not reach other tests. The plain name in the next check shows
    // that the text is looked up on each call and not kept from the first one.
    QCoreApplication::removeTranslator(&markierer);
    EXPECT_EQ(name(TAufgabenArt::BaumBauen), "Baum bauen");
}

} // namespace

// The system's language decides unless --sprache does: English only for an
// English locale, and the first variable that is set wins, as in the C
// library.
TEST(Sprache, comesFromTheFirstLocaleVariableThatIsSet) {
    struct Fall {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        TSprache sprache;
    };
    // French gives German, just as no setting does. In the sixth case LC_ALL is German and
    // outweighs two English variables. In the last one the empty strings count as not set, so LANG
    // decides.
    const Fall faelle[] = {
        {nullptr, nullptr, nullptr, TSprache::Deutsch},
        {nullptr, nullptr, "en_US.UTF-8", TSprache::Englisch},
        {nullptr, nullptr, "de_DE.UTF-8", TSprache::Deutsch},
        {nullptr, nullptr, "fr_FR.UTF-8", TSprache::Deutsch},
        {nullptr, "en_GB.UTF-8", "de_DE.UTF-8", TSprache::Englisch},
        {"de_AT.UTF-8", "en_GB.UTF-8", "en_US.UTF-8", TSprache::Deutsch},
        {"", "", "en_US", TSprache::Englisch},
    };
    for (const Fall& f : faelle) {
        // Null removes the variable while an empty string sets it to nothing, a difference the
        // last case needs. All three are written for every case, so nothing remains from the case
        // before or from the caller's environment.
        const auto setze = [](const char* name, const char* wert) {
            if (wert)
                setenv(name, wert, 1);
            else
                unsetenv(name);
        };
        setze("LC_ALL", f.lcAll);
        setze("LC_MESSAGES", f.lcMessages);
        setze("LANG", f.lang);
        EXPECT_EQ(systemSprache(), f.sprache)
            << (f.lcAll ? f.lcAll : "-") << " " << (f.lcMessages ? f.lcMessages : "-") << " "
            << (f.lang ? f.lang : "-");
    }
}

TEST(Sprache, theOptionLeavesTheOtherArgumentsAsTheyWere) {
    std::vector<std::string> argumente{"datei.hfm", "--sprache", "en", "--skalierung", "200"};
    std::string fehler;
    // The option and its value are taken out of the list itself; the arguments on both sides keep
    // their order.
    EXPECT_EQ(nimmSprache(argumente, fehler), TSprache::Englisch);
    EXPECT_TRUE(fehler.empty());
    EXPECT_EQ(argumente, (std::vector<std::string>{"datei.hfm", "--skalierung", "200"}));
    argumente = {"--sprache=de"};
    EXPECT_EQ(nimmSprache(argumente, fehler), TSprache::Deutsch);
    EXPECT_TRUE(argumente.empty());
    argumente = {"datei.hfm"};
    // Without the option there is no language rather than a default one, so the caller can tell
    // the two apart.
    EXPECT_EQ(nimmSprache(argumente, fehler), std::nullopt);
    EXPECT_EQ(argumente, std::vector<std::string>{"datei.hfm"});
}

// The English texts are compiled into the program, where English finds them.
TEST(Sprache, theEnglishTextsAreCompiledIn) {
    // The load by locale also tries more general names, so a file for English without a country is
    // enough for an American locale.
    QTranslator englisch;
    EXPECT_TRUE(englisch.load(QLocale(QLocale::English, QLocale::UnitedStates),
                              QStringLiteral("bitwerk"), QStringLiteral("_"),
                              QStringLiteral(":/i18n")));
}
