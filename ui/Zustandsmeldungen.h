// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window tells the user when the coder ends an encoding in a
// state other than success.
#pragma once

#include "coder/Huffman.h"

#include <cstdint>

struct TZustandsMeldung {
    std::int32_t zustand;
    const char* text;
};

inline constexpr TZustandsMeldung kZustandsMeldungen[] = {
    {Tkomprimierung::kWenigerAlsZweiZeichen,
     "Es müssen mindestens zwei verschiedene Zeichen im zu codierenden Text vorkommen"},
    {Tkomprimierung::kZeileZuLang,
     "Eine Eingabezeile enthält unzulässigerweise mehr als 255 Zeichen"},
    {Tkomprimierung::kZuVieleGruppen,
     "Eine Eingabezeile ergibt codiert eine Nullgruppe hinter Gruppe 255. Ihre Nummer passt "
     "nicht in die Positionszeile, deshalb kann die Zeile nicht gepackt werden."},
};

// The message of a state, or nullptr for success.
inline const char* zustandsMeldung(std::int32_t zustand) {
    for (const TZustandsMeldung& meldung : kZustandsMeldungen)
        if (meldung.zustand == zustand)
            return meldung.text;
    return nullptr;
}
