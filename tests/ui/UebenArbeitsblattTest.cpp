// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet from the "Üben" window, and back: the button opens the
// dialog with the window's level and tie mode, and a code from a sheet,
// typed into "Üben", is the sheet's task, which its solution answers.
#include "practice/Arbeitsblatt.h"
#include "tests/ui/UiTestUmgebung.h"
#include "ui/arbeitsblatt/FormArbeitsblatt.h"
#include "ui/uebung/FormUeben.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The field of a figure, by its place among the six.
QLineEdit* kennzahlFeld(QWidget* fenster, std::size_t i) {
    static const char* const kNamen[] = {"EditMittlereLaenge", "EditEntropie",   "EditEffizienz",
                                         "EditRedundanz",      "EditGesamtBits", "EditBitsFest"};
    return bauteil<QLineEdit>(fenster, kNamen[i]);
}

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

class UebenArbeitsblatt : public FensterTest {
  protected:
    void SetUp() override {
        FensterTest::SetUp();
        ASSERT_TRUE(waehle("Ueben"));
        u = programm->Ueben.get();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(u));
    }

    FormUeben* u = nullptr;
};

TEST_F(UebenArbeitsblatt, KnopfOeffnetDenDialogMitStufeUndGleichstand) {
    bauteil<QComboBox>(u, "AuswahlStufe")->setCurrentIndex(static_cast<int>(TStufe::Schwer));
    bauteil<QComboBox>(u, "AuswahlGleichstand")
        ->setCurrentIndex(static_cast<int>(TGleichstand::MitGleichstaenden));
    EXPECT_EQ(bauteil<QPushButton>(u, "BtnArbeitsblatt")->text(), QStringLiteral("Arbeitsblatt …"));
    ASSERT_TRUE(druecke(u, "BtnArbeitsblatt"));
    auto* dialog = u->findChild<FormArbeitsblatt*>(QStringLiteral("FormArbeitsblatt"));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    EXPECT_EQ(dialog->wahl().stufe, TStufe::Schwer);
    EXPECT_EQ(dialog->wahl().gleichstand, TGleichstand::MitGleichstaenden);

    // The dialog writes its sheet from there.
    QTemporaryDir ordner;
    desktop->speicherAntwort = ordner.filePath(QStringLiteral("blatt.pdf"));
    ASSERT_TRUE(druecke(dialog, "BtnErstellen"));
    EXPECT_TRUE(desktop->fehler.empty());
    EXPECT_TRUE(QFile::exists(*desktop->speicherAntwort));

    // Pressed again, the same dialog comes back with its choices.
    dialog->close();
    ASSERT_TRUE(druecke(u, "BtnArbeitsblatt"));
    EXPECT_EQ(u->findChildren<FormArbeitsblatt*>().size(), 1);
    EXPECT_TRUE(dialog->isVisible());
}

// Kinds whose answer is typed into fields: the solution printed on the
// sheet, typed in, is "Richtig".
TEST_F(UebenArbeitsblatt, CodeVomBlattIstDieselbeAufgabe) {
    TBlattWahl wahl;
    wahl.arten = {TAufgabenArt::Codieren, TAufgabenArt::Decodieren, TAufgabenArt::Kennzahlen,
                  TAufgabenArt::Packen};
    wahl.anzahl = 8;
    const TArbeitsblatt blatt = erstelleArbeitsblatt(wahl, 31);
    for (std::size_t i = 0; i < blatt.aufgaben.size(); ++i) {
        const TAufgabe& a = blatt.aufgaben[i];
        SCOPED_TRACE(a.code);
        klickeIn(bauteil<QLineEdit>(u, "EditAufgabencode"));
        ersetze(bauteil<QLineEdit>(u, "EditAufgabencode"), qs(a.code) + "\n");
        ASSERT_EQ(u->aufgabe().code, a.code);
        EXPECT_EQ(u->aufgabe().haeufigkeit, a.haeufigkeit);
        EXPECT_EQ(u->aufgabe().text, a.text);
        EXPECT_EQ(u->aufgabe().bits, a.bits);
        const TAntwort& loesung = blatt.antworten[i];
        if (const auto* b = std::get_if<TAntwortBits>(&loesung)) {
            ersetze(bauteil<QLineEdit>(u, "EditBits"), qs(b->eingabe));
        } else if (const auto* t = std::get_if<TAntwortText>(&loesung)) {
            ersetze(bauteil<QLineEdit>(u, "EditText"), qs(t->eingabe));
        } else if (const auto* k = std::get_if<TAntwortKennzahlen>(&loesung)) {
            for (std::size_t f = 0; f < k->felder.size(); ++f)
                ersetze(kennzahlFeld(u, f), qs(k->felder[f]));
        } else if (const auto* p = std::get_if<TAntwortPacken>(&loesung)) {
            ersetze(bauteil<QLineEdit>(u, "EditGruppen"), qs(p->gruppen));
            ersetze(bauteil<QLineEdit>(u, "EditFuellziffer"), qs(p->fuellziffer));
            ersetze(bauteil<QLineEdit>(u, "EditPositionen"), qs(p->positionen));
        } else {
            ADD_FAILURE() << "an answer of another kind";
        }
        ASSERT_TRUE(druecke(u, "BtnPruefen"));
        EXPECT_TRUE(
            bauteil<QLabel>(u, "LabelRueckmeldung")->text().startsWith(QStringLiteral("Richtig")))
            << bauteil<QLabel>(u, "LabelRueckmeldung")->text().toStdString();
    }
}

// The main window's menu opens the same dialog, which remembers its
// choices from one run to the next.
TEST_F(UebenArbeitsblatt, MenueOeffnetDenDialogDerSichSeineWahlMerkt) {
    QTemporaryDir ordner;
    einstellungsDatei = ordner.filePath(QStringLiteral("bitwerk.ini"));
    neuesProgramm();
    ASSERT_TRUE(waehle("Arbeitsblatt"));
    FormArbeitsblatt* dialog = programm->Arbeitsblatt.get();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    bauteil<QComboBox>(dialog, "AuswahlStufe")->setCurrentIndex(static_cast<int>(TStufe::Leicht));
    bauteil<QComboBox>(dialog, "AuswahlLoesungen")->setCurrentIndex(2);
    // "aus meinem Text" takes the main window's input.
    eingeben(QStringLiteral("abrakadabra"));
    bauteil<QComboBox>(dialog, "AuswahlDaten")->setCurrentIndex(2);
    desktop->speicherAntwort = ordner.filePath(QStringLiteral("text.pdf"));
    ASSERT_TRUE(druecke(dialog, "BtnErstellen"));
    EXPECT_TRUE(desktop->fehler.empty());
    EXPECT_TRUE(QFile::exists(*desktop->speicherAntwort));

    neuesProgramm();
    const TBlattWahl wahl = programm->Arbeitsblatt->wahl();
    EXPECT_EQ(wahl.stufe, TStufe::Leicht);
    EXPECT_EQ(wahl.loesungen, TLoesungsAblage::Keine);
    EXPECT_TRUE(wahl.text) << "the source of the tasks is remembered, not the text";
}

} // namespace
