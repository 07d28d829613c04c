// SPDX-License-Identifier: GPL-3.0-or-later
// The one seeded text generator of the coder tests: lines of a chosen
// shape, the same for the same seed.
#pragma once

#include "platform/Zeilen.h"

#include <algorithm>
#include <random>
#include <string>

struct Textform {
    enum class Zeichen {
        gleichverteilt, // every code from kleinstesZeichen to 255 alike
        schief,         // 1 + a geometric count: few codes, long runs of codes
        deutsch,        // letters about as frequent as in German text
    };
    Zeichen zeichen = Zeichen::gleichverteilt;
    int kleinstesZeichen = 1;
    double schiefe = 0.4; // the geometric distribution's p
    int minZeilen = 0;
    int maxZeilen = 300;
    int maxLaenge = 255;
    // Every 17th line empty, and for skewed texts every 13th of 255
    // characters.
    bool randZeilen = false;
    // Closing lines that hold every code from 1 to 255 once.
    bool jedesZeichen = false;
};

inline TZeilen zufallsText(std::mt19937& rng, const Textform& form) {
    static const std::string deutsch = "eeeeennnniiisssrrraaatttdhulcgmobwfkzpvjyxqäöüßEENDIS ,.";
    TZeilen zeilen;
    const int anzahl =
        form.minZeilen == form.maxZeilen
            ? form.minZeilen
            : std::uniform_int_distribution<int>(form.minZeilen, form.maxZeilen)(rng);
    std::geometric_distribution<int> schief(form.schiefe);
    for (int i = 0; i < anzahl; ++i) {
        int laenge = std::uniform_int_distribution<int>(0, form.maxLaenge)(rng);
        if (form.randZeilen && i % 17 == 3)
            laenge = 0;
        if (form.randZeilen && i % 13 == 5 && form.zeichen == Textform::Zeichen::schief)
            laenge = 255;
        std::string z(static_cast<std::size_t>(laenge), ' ');
        for (char& c : z) {
            switch (form.zeichen) {
            case Textform::Zeichen::gleichverteilt:
                c = static_cast<char>(
                    std::uniform_int_distribution<int>(form.kleinstesZeichen, 255)(rng));
                break;
            case Textform::Zeichen::schief:
                c = static_cast<char>(1 + std::min(254, schief(rng)));
                break;
            case Textform::Zeichen::deutsch:
                c = deutsch[std::uniform_int_distribution<std::size_t>(0, deutsch.size() - 1)(rng)];
                break;
            }
        }
        zeilen.push_back(z);
    }
    if (form.jedesZeichen) {
        // Rare codes get long codes: every byte value once, in short lines.
        for (int c = 1; c < 256; c += 32) {
            std::string z;
            for (int d = c; d < std::min(256, c + 32); ++d)
                z.push_back(static_cast<char>(d));
            zeilen.push_back(z);
        }
    }
    return zeilen;
}
