// The program's three windows, created in the order of the start: the
// main window, the frequency table and the About box, the latter two
// hidden. They live from start to end.
#pragma once

#include "ui/Haeufigkeit.h"
#include "ui/Main.h"
#include "ui/UnitAbout.h"

#include <memory>

struct TProgramm {
    TProgramm();
    ~TProgramm();
    TProgramm(const TProgramm&) = delete;
    TProgramm& operator=(const TProgramm&) = delete;

    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TForm2> Form2;
    std::unique_ptr<TAboutBox> AboutBox;
};
