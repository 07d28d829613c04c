#include "ui/Programm.h"

#include "ui/EchterDesktop.h"

#include <QApplication>

TProgramm::TProgramm() : TProgramm(echterDesktop()) {}

TProgramm::TProgramm(std::unique_ptr<TDesktop> desktop)
    : Desktop(std::move(desktop)), Form1(std::make_unique<TForm1>(Desktop.get())),
      Form2(std::make_unique<TForm2>([form1 = Form1.get()] { return form1->komprimierung.get(); })),
      AboutBox(std::make_unique<TAboutBox>(Desktop.get())),
      Codebaum(std::make_unique<FormCodebaum>(
          Desktop.get(), [form1 = Form1.get()] { return form1->komprimierung.get(); })),
      Codetabelle(std::make_unique<FormCodetabelle>(
          Desktop.get(), [form1 = Form1.get()] { return form1->komprimierung.get(); })),
      Hilfefenster(std::make_unique<THilfefenster>()) {
    Form1->setFenster(Form2.get(), AboutBox.get());
    Form1->setLehrFenster(Codebaum.get(), Codetabelle.get());
    Form1->setHilfefenster(Hilfefenster.get());
    vorherigeMeldung_ =
        platform::setInfoHandler([desktop = Desktop.get()](const std::string& text) {
            desktop->zeigeInfo(QApplication::activeWindow(), QString::fromStdString(text));
        });
}

// The other windows go first: each of them refers to the main window.
TProgramm::~TProgramm() {
    platform::setInfoHandler(std::move(vorherigeMeldung_));
    Hilfefenster.reset();
    Codetabelle.reset();
    Codebaum.reset();
    AboutBox.reset();
    Form2.reset();
    Form1.reset();
}

void TProgramm::oeffneArgumente(const QStringList& argumente) {
    if (!argumente.isEmpty())
        Form1->ladeDatei(argumente.constFirst());
}
