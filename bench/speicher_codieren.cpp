// SPDX-License-Identifier: GPL-3.0-or-later
// Encodes 10 MB of German-like text once and reports the memory before and
// at the peak, for /usr/bin/time -v beside it.
#include "Speicherstand.h"
#include "texte.h"

#include "coder/Huffman.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {} // namespace

int main() {
    const TZeilen eingabe = bench::deutscherText(10u << 20);
    const double mb = static_cast<double>(bench::groesse(eingabe)) / (1 << 20);
    const long vorher = bench::statusKb("VmHWM:");
    Tkomprimierung k;
    TZeilen binaer, ascii;
    k.codieren(eingabe, binaer, ascii);
    const long spitze = bench::statusKb("VmHWM:");
    const double extra = static_cast<double>(spitze - vorher) / 1024.0;
    std::printf("Eingabe %.2f MiB; Spitze vor codieren %ld kB, danach %ld kB; "
                "zusätzlich %.1f MiB = %.2fx der Eingabe (Ziel <= 6x); fehler %d\n",
                mb, vorher, spitze, extra, extra / mb, k.fehler);
    return k.fehler == 0 ? 0 : 1;
}
