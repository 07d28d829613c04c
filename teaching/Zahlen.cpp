#include "teaching/Zahlen.h"

#include "teaching/Zeichen.h"

#include <cmath>
#include <cstdio>

std::string dezimal(double wert, int stellen) {
    if (!std::isfinite(wert))
        return "–";
    // Rounding errors such as L − H = -1e-16 must not show as "-0,000".
    const double halbeStelle = 0.5 * std::pow(10.0, -stellen);
    if (std::fabs(wert) < halbeStelle)
        wert = 0;
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.*f", stellen, wert);
    std::string text(puffer);
    // snprintf follows the C locale, which the program never changes.
    for (char& c : text) {
        if (c == '.')
            c = ',';
    }
    return text;
}

std::string sichtbaresZeichen(unsigned char byte) {
    return zeichen::sichtbar(byte);
}
