// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/UiTestUmgebung.h"

#include "ui/gemeinsam/AnzeigeMemo.h"
#include "ui/gemeinsam/EingabeMemo.h"

#include <QApplication>
#include <QTest>

// Gives each test its own program on a recording desktop and drives the main window through its
// widgets. Both f1 and desktop are raw pointers to objects handed to or held by programm, valid
// only until the next neuesProgramm() or TearDown().
void FensterTest::SetUp() {
    testAnwendung();
    neuesProgramm();
}

void FensterTest::TearDown() {
    programm.reset();
}

void FensterTest::neuesProgramm() {
    // The old program goes first: it hands the message output back.
    programm.reset();
    auto aufnahme = std::make_unique<TTestDesktop>();
    // Must be read before aufnahme is moved from below.
    desktop = aufnahme.get();
    programm = std::make_unique<TProgramm>(std::move(aufnahme), einstellungsDatei);
    f1 = programm->Form1.get();
    f1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f1));
}

void FensterTest::eingeben(const QString& text) {
    ersetze(f1->MemoEingabe, text);
}

void FensterTest::codieren(const QString& text) {
    eingeben(text);
    ASSERT_TRUE(druecke("BitBtnCodieren"));
}
