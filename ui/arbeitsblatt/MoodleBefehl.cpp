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

bool verlangt(int argc, char* argv[]) {
    return verlangtMoodle(aufruf::argumenteVon(argc, argv));
}

int fuehreAus(const std::vector<std::string>& argumente, std::ostream& fehler,
              std::uint64_t zufall) {
    TBlattAuftrag auftrag;
    TArbeitsblatt blatt;
    try {
        auftrag = leseMoodleAuftrag(argumente);
        blatt = erstelleArbeitsblatt(auftrag.wahl, zufall);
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
        const std::uint64_t saat = (std::uint64_t{zufall()} << 32) ^ zufall();
        return fuehreAus(argumente, std::cerr, saat);
    });
}

} // namespace moodle
