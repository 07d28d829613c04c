// The program's three windows, created in the order of the start: the
// main window, the frequency table and the About box, the latter two
// hidden. They live from start to end, and the desktop they talk to
// outlives them.
#pragma once

#include "platform/Meldung.h"
#include "ui/Desktop.h"
#include "ui/Haeufigkeit.h"
#include "ui/Main.h"
#include "ui/Schritte.h"
#include "ui/UnitAbout.h"

#include <memory>

struct TProgramm {
    // On the real desktop.
    TProgramm();
    // On the given desktop; it also receives the information messages of
    // the layers below the windows while the program lives.
    explicit TProgramm(std::unique_ptr<TDesktop> desktop);
    ~TProgramm();
    TProgramm(const TProgramm&) = delete;
    TProgramm& operator=(const TProgramm&) = delete;

    std::unique_ptr<TDesktop> Desktop;
    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TForm2> Form2;
    std::unique_ptr<TAboutBox> AboutBox;
    // "Schritt für Schritt", hidden until its command is chosen.
    std::unique_ptr<FormSchritte> Schritte;

  private:
    void verbindeSchritte();

    platform::InfoHandler vorherigeMeldung_;
};
