// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/arbeitsblatt/BlattBefehl.h"

#include "platform/Fehler.h"
#include "practice/Arbeitsblatt.h"
#include "ui/Aufruf.h"
#include "ui/arbeitsblatt/Blattdruck.h"

#include <QApplication>

#include <iostream>
#include <ostream>
#include <random>

namespace arbeitsblatt {

bool verlangt(int argc, char* argv[]) {
    return verlangtArbeitsblatt(aufruf::argumenteVon(argc, argv));
}

int fuehreAus(const std::vector<std::string>& argumente, std::ostream& fehler,
              std::uint64_t zufall) {
    // Both outlive the first try because the second one needs them. Reading the order and drawing
    // the tasks come before any writing, so a wrong order leaves no file behind.
    TBlattAuftrag auftrag;
    std::vector<TArbeitsblatt> blaetter;
    try {
        auftrag = leseBlattAuftrag(argumente);
        blaetter = erstelleArbeitsblaetter(auftrag.wahl, zufall);
    } catch (const EUebung& e) {
        fehler << "bitwerk: " << e.what() << '\n';
        return kFalscherAuftrag;
    }
    try {
        // Where the solutions go decides whether one file or two are written.
        schreibePdf(auftrag.datei, blaetter, auftrag.wahl.loesungen);
    } catch (const std::exception& e) {
        // The platform's message names the file and the cause.
        fehler << "bitwerk: " << e.what() << '\n';
        return kNichtGeschrieben;
    }
    return kGeschrieben;
}

int ohneFenster(int argc, char* argv[]) {
    return aufruf::ohneFenster(argc, argv, [](const std::vector<std::string>& argumente) {
        std::random_device zufall;
        // Two 32-bit draws make one 64-bit seed. The first is widened before the shift, since
        // shifting a 32-bit value by 32 is undefined.
        const std::uint64_t saat = (std::uint64_t{zufall()} << 32) ^ zufall();
        return fuehreAus(argumente, std::cerr, saat);
    });
}

} // namespace arbeitsblatt
