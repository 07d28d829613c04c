// The program's windows under test: message boxes, the error report, the
// file dialogs and the desktop opener are replaced by recorders.
#pragma once

#include "ui/Programm.h"

#include <QUrl>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QApplication;
QApplication& testAnwendung();

// Answers a file dialog with the name in *antwort, or cancels when empty.
class TTestDialog : public TDateiDialog {
  public:
    explicit TTestDialog(std::optional<QString>* antwort) : antwort_(antwort) {}
    std::optional<QString> Execute(QWidget*) override {
        ++aufrufe;
        return *antwort_;
    }
    int aufrufe = 0;

  private:
    std::optional<QString>* antwort_;
};

class FensterTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    void eingeben(const QString& text);
    void codieren(const QString& text) {
        eingeben(text);
        f1->BitBtnCodierenClick();
    }
    static std::vector<std::string> zeilen(std::initializer_list<const char*> liste) {
        return {liste.begin(), liste.end()};
    }

    std::unique_ptr<TProgramm> programm;
    TForm1* f1 = nullptr;
    std::vector<std::string> meldungen;
    std::vector<std::string> fehler;
    std::vector<QUrl> urls;
    bool oeffnenGelingt = true;
    std::optional<QString> speicherAntwort;
    std::optional<QString> ladeAntwort;
    TTestDialog* speicherDialog = nullptr;
    TTestDialog* ladeDialog = nullptr;
};
