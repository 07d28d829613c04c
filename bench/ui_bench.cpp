// "Codieren" and then "Decodieren" of 1 MB (4000 lines of 255 characters)
// through the main window's handlers, offscreen, with the times printed.
#include "platform/Meldung.h"
#include "ui/Memo.h"
#include "ui/Programm.h"

#include <QApplication>
#include <QLineEdit>

#include <chrono>
#include <cstdio>
#include <random>

namespace {

using Uhr = std::chrono::steady_clock;

double millisekunden(Uhr::time_point seit) {
    return std::chrono::duration<double, std::milli>(Uhr::now() - seit).count();
}

// German-like text: letters by rough frequency, blanks, umlauts.
TZeilen megabyteText() {
    const std::string zeichen = "eeeeeeennnnniiiiisssssrrrrraaaaattttdddhhhuuullcgmobwfkz"
                                "EENDSA    \xe4\xf6\xfc\xdf.,";
    std::mt19937 zufall(1234);
    std::uniform_int_distribution<std::size_t> wahl(0, zeichen.size() - 1);
    std::vector<std::string> zeilen(4000, std::string(255, ' '));
    for (std::string& zeile : zeilen)
        for (char& c : zeile)
            c = zeichen[wahl(zufall)];
    return TZeilen(zeilen);
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::setInfoHandler(
        [](const std::string& text) { std::fprintf(stderr, "Meldung: %s\n", text.c_str()); });
    TProgramm programm;
    TForm1& f = *programm.Form1;
    f.show();
    const TZeilen text = megabyteText();

    for (int runde = 1; runde <= 3; ++runde) {
        auto start = Uhr::now();
        f.MemoEingabe->setLines(text);
        QApplication::processEvents();
        const double einfuegen = millisekunden(start);

        start = Uhr::now();
        f.BitBtnCodierenClick();
        QApplication::processEvents();
        const double codieren = millisekunden(start);

        start = Uhr::now();
        f.BitBtnDecodierenClick();
        QApplication::processEvents();
        const double decodieren = millisekunden(start);

        const bool gleich = f.MemoDecodierung->Lines() == text;
        std::printf("Runde %d: Einfügen %.0f ms, Codieren %.0f ms, Decodieren %.0f ms, "
                    "Grad %s, Rückweg %s\n",
                    runde, einfuegen, codieren, decodieren, f.EditGrad->text().toUtf8().constData(),
                    gleich ? "gleich" : "VERSCHIEDEN");
        if (!gleich)
            return 1;
    }
    return 0;
}
