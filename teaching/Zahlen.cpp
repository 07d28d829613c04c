// SPDX-License-Identifier: GPL-3.0-or-later
#include "teaching/Zahlen.h"

#include "teaching/Zeichen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

std::string dezimal(double wert, int stellen) {
    if (!std::isfinite(wert))
        return "–";
    const double faktor = std::pow(10.0, stellen);
    const double skaliert = std::fabs(wert) * faktor;
    // So large that a double keeps too few binary places to judge a half:
    // no figure of the tables comes near.
    if (skaliert >= 1e12 || stellen < 0 || stellen > 12) {
        char puffer[400];
        std::snprintf(puffer, sizeof puffer, "%.*f", std::max(stellen, 0), wert);
        std::string text(puffer);
        for (char& c : text) {
            if (c == '.')
                c = ',';
        }
        return text;
    }
    // Half away from zero, as pupils round: 0,5625 gives 0,563 as 0,1875
    // gives 0,188. A value computed as 0,03749999… stands for 3/80 = 0,0375,
    // so what lies within a hair of a half counts as the half; no figure the
    // tables show comes that close to a half without being one.
    double ganz = std::floor(skaliert);
    const double toleranz = std::max(1e-9, skaliert * 1e-15);
    if (skaliert - ganz >= 0.5 - toleranz)
        ganz += 1;
    const auto zahl = static_cast<std::uint64_t>(ganz);
    const auto teiler = static_cast<std::uint64_t>(faktor);
    // Rounding errors such as L − H = -1e-16 must not show as "-0,000".
    std::string text = wert < 0 && zahl != 0 ? "-" : "";
    text += std::to_string(zahl / teiler);
    if (stellen > 0) {
        const std::string rest = std::to_string(zahl % teiler);
        text += ',';
        text.append(static_cast<std::size_t>(stellen) - rest.size(), '0');
        text += rest;
    }
    return text;
}

std::string gruppiert(std::uint64_t zahl) {
    const std::string ziffern = std::to_string(zahl);
    if (ziffern.size() < 5)
        return ziffern;
    std::string text;
    for (std::size_t i = 0; i < ziffern.size(); ++i) {
        if (i > 0 && (ziffern.size() - i) % 3 == 0)
            text += "\u202F"; // narrow no-break space
        text += ziffern[i];
    }
    return text;
}

std::string sichtbaresZeichen(unsigned char byte) {
    return zeichen::sichtbar(byte);
}
