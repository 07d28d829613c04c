// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/arbeitsblatt/MoodleBefehl.h"

#include "practice/Moodle.h"
#include "ui/Aufruf.h"
#include "ui/arbeitsblatt/BlattBefehl.h"
#include "ui/arbeitsblatt/MoodleExport.h"

#include <QApplication>

#include <iostream>
#include <ostream>
#include <random>

namespace moodle {

// Makes a Moodle quiz file from the command line, without a window. ohneFenster() draws a random
// number and passes it with the arguments to fuehreAus(), which reads the order, builds the
// sheets, joins their tasks into one and writes the file. Errors go to the given stream, and the
// return code tells a wrong order from a failed write.
bool verlangt(int argc, char* argv[]) {
    return verlangtMoodle(aufruf::argumenteVon(argc, argv));
}

int fuehreAus(const std::vector<std::string>& argumente, std::ostream& fehler,
              std::uint64_t zufall) {
    TBlattAuftrag auftrag;
    TArbeitsblatt blatt;
    // Reading and building stand apart from writing below, because each has its own return code.
    // Nothing is written until both have succeeded.
    try {
        auftrag = leseMoodleAuftrag(argumente);
        // Every group's tasks go into the quiz, for Moodle to draw from.
        const std::vector<TArbeitsblatt> gruppen = erstelleArbeitsblaetter(auftrag.wahl, zufall);
        blatt = gruppen.front();
        for (std::size_t i = 1; i < gruppen.size(); ++i)
            blatt.aufgaben.insert(blatt.aufgaben.end(), gruppen[i].aufgaben.begin(),
                                  gruppen[i].aufgaben.end());
    } catch (const EUebung& e) {
        fehler << "bitwerk: " << e.what() << '\n';
        return arbeitsblatt::kFalscherAuftrag;
    }
    try {
        arbeitsblatt::schreibeMoodle(auftrag.datei, blatt);
    } catch (const std::exception& e) {
        // The platform's message names the file and the cause.
        fehler << "bitwerk: " << e.what() << '\n';
        return arbeitsblatt::kNichtGeschrieben;
    }
    return arbeitsblatt::kGeschrieben;
}

int ohneFenster(int argc, char* argv[]) {
    return aufruf::ohneFenster(argc, argv, [](const std::vector<std::string>& argumente) {
        std::random_device zufall;
        // Two draws fill 64 bits, one moved to the upper half: 1 and 2 would give 0x100000002.
        const std::uint64_t saat = (std::uint64_t{zufall()} << 32) ^ zufall();
        return fuehreAus(argumente, std::cerr, saat);
    });
}

} // namespace moodle
