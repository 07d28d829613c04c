#include "tests/ui/UiTestUmgebung.h"

#include "platform/Meldung.h"
#include "ui/Fehlerbericht.h"
#include "ui/Memo.h"
#include "ui/Shell.h"

#include <QApplication>

QApplication& testAnwendung() {
    static int argc = 1;
    static char name[] = "ui_test";
    static char* argv[] = {name, nullptr};
    static QApplication* anwendung = new QApplication(argc, argv);
    return *anwendung;
}

void FensterTest::SetUp() {
    testAnwendung();
    platform::setInfoHandler([this](const std::string& text) { meldungen.push_back(text); });
    setFehlerAnzeige([this](QWidget*, const std::string& text) { fehler.push_back(text); });
    setUrlOeffner([this](const QUrl& url) {
        urls.push_back(url);
        return oeffnenGelingt;
    });
    programm = std::make_unique<TProgramm>();
    f1 = programm->Form1.get();
    auto speichern = std::make_unique<TTestDialog>(&speicherAntwort);
    auto laden = std::make_unique<TTestDialog>(&ladeAntwort);
    speicherDialog = speichern.get();
    ladeDialog = laden.get();
    f1->setSaveDialog(std::move(speichern));
    f1->setOpenDialog(std::move(laden));
}

void FensterTest::TearDown() {
    programm.reset();
    platform::setInfoHandler({});
    setFehlerAnzeige({});
    setUrlOeffner({});
}

void FensterTest::eingeben(const QString& text) {
    f1->MemoEingabe->setPlainText(text);
}
