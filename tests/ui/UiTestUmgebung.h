// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows under test: the desktop is a recorder, the main
// window is shown, and the tests work it as a user does.
#pragma once

#include "tests/ui/Bedienung.h"
#include "tests/ui/TestAnwendung.h"
#include "tests/ui/TestDesktop.h"
#include "ui/Programm.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class FensterTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh program on a fresh recording desktop, its main window shown,
    // remembering its settings in einstellungsDatei (nothing when empty).
    void neuesProgramm();
    // Replaces the input memo's text by typing it.
    void eingeben(const QString& text);
    // Types the text and presses "Codieren".
    void codieren(const QString& text);
    // Presses and commands of the main window; other windows name themselves.
    ::testing::AssertionResult druecke(const char* name) { return ::druecke(f1, name); }
    ::testing::AssertionResult druecke(QWidget* fenster, const char* name) {
        return ::druecke(fenster, name);
    }
    ::testing::AssertionResult waehle(const char* name) { return ::waehle(f1, name); }

    static TZeilen zeilen(std::initializer_list<const char*> liste) {
        TZeilen ergebnis;
        for (const char* zeile : liste)
            ergebnis.push_back(zeile);
        return ergebnis;
    }

    std::unique_ptr<TProgramm> programm;
    TForm1* f1 = nullptr;
    TTestDesktop* desktop = nullptr;
    QString einstellungsDatei;
};
