#include "ui/Programm.h"

TProgramm::TProgramm()
    : Form1(std::make_unique<TForm1>()), Form2(std::make_unique<TForm2>(Form1.get())),
      AboutBox(std::make_unique<TAboutBox>()) {
    Form1->setFenster(Form2.get(), AboutBox.get());
}

// The other windows go first: each of them refers to the main window.
TProgramm::~TProgramm() {
    AboutBox.reset();
    Form2.reset();
}
