// SPDX-License-Identifier: GPL-3.0-or-later
// The coder's fast paths against the plain step-by-step algorithm in
// referenz.cpp, on many seeded texts and on damaged packed lines and trees.
#include "Zufallstext.h"
#include "referenz.h"

#include "coder/Huffman.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace {

// Texts of different shapes: uniform bytes, skewed bytes, few characters,
// German-like letters; lines from empty to 255.
TZeilen zufallsText(std::mt19937& rng, int art) {
    Textform form;
    form.maxLaenge = art == 0 ? 200 : 255;
    form.zeichen = art == 0   ? Textform::Zeichen::gleichverteilt
                   : art <= 2 ? Textform::Zeichen::schief
                              : Textform::Zeichen::deutsch;
    form.schiefe = art == 1 ? 0.05 : 0.4;
    return ::zufallsText(rng, form);
}

TEST(Vergleich, codierenMatchesThePlainAlgorithmLineForLine) {
    std::mt19937 rng(4711);
    int kodiert = 0;
    for (int runde = 0; runde < 200; ++runde) {
        const TZeilen eingabe = zufallsText(rng, runde % 4);
        Tkomprimierung k;
        TZeilen binaer, ascii;
        k.codieren(eingabe, binaer, ascii);
        if (k.fehler == Tkomprimierung::kWenigerAlsZweiZeichen)
            continue;
        ++kodiert;
        ASSERT_EQ(k.codierTabelle, referenz::codeTabelle(k.haeufigkeit)) << runde;
        const referenz::Kodiert r = referenz::codiereZeilen(k.codierTabelle, eingabe);
        ASSERT_EQ(k.fehler, r.fehler) << runde;
        ASSERT_EQ(binaer, r.binaer) << runde;
        ASSERT_EQ(ascii, r.ascii) << runde;
        EXPECT_EQ(k.zeichenAnzahl, r.zeichenAnzahl);
        EXPECT_EQ(k.byteAnzahl, r.byteAnzahl);
    }
    EXPECT_GT(kodiert, 150);
}

TEST(Vergleich, decodierenMatchesThePlainWalkOnIntactAndDamagedLines) {
    std::mt19937 rng(815);
    for (int runde = 0; runde < 200; ++runde) {
        const TZeilen eingabe = zufallsText(rng, runde % 4);
        Tkomprimierung k;
        TZeilen binaer, gepackt;
        k.codieren(eingabe, binaer, gepackt);
        if (k.fehler != 0)
            continue;
        std::vector<std::string> beschaedigt = gepackt.alsVektor();

        // Damage some pairs: bytes changed, positions shuffled or random
        // (code 0 included), lines cut. The pad digit stays a digit.
        std::uniform_int_distribution<int> byte(0, 255);
        for (std::size_t i = 0; i + 1 < beschaedigt.size(); i += 2) {
            std::string& p = beschaedigt[i];
            std::string& q = beschaedigt[i + 1];
            switch (std::uniform_int_distribution<int>(0, 8)(rng)) {
            case 0:
                if (p.size() > 1)
                    p[rng() % (p.size() - 1)] = static_cast<char>(byte(rng));
                break;
            case 1:
                std::shuffle(q.begin(), q.end(), rng);
                break;
            case 2:
                for (int n = byte(rng) % 40; n > 0; --n)
                    q.push_back(static_cast<char>(byte(rng)));
                break;
            case 3:
                if (!p.empty())
                    p.back() = static_cast<char>('0' + rng() % 10);
                break;
            case 4:
                if (p.size() > 1)
                    p.erase(0, rng() % (p.size() - 1));
                break;
            case 5:
                // Longer than any line: groups inserted near the front push
                // bytes past the first 255.
                p.clear();
                for (int n = 256 + byte(rng) * 2; n > 0; --n)
                    p.push_back(static_cast<char>(byte(rng)));
                p.push_back('0');
                for (int n = byte(rng) % 60; n > 0; --n)
                    q.push_back(static_cast<char>(byte(rng)));
                break;
            default:
                break;
            }
        }
        // Trees too: sometimes one rebuilt from a random preorder text, with
        // missing children and leaves of code 1.
        if (runde % 5 == 4) {
            std::string text(std::uniform_int_distribution<int>(0, 40)(rng), ' ');
            for (char& c : text)
                c = static_cast<char>(rng() % 3 == 0 ? 'a' + rng() % 5 : 1);
            k.baum->root = Tkomprimierung::textZuBaum(text);
        }

        const TZeilen ascii(beschaedigt);
        TZeilen aus;
        k.decodieren(ascii, aus);
        ASSERT_EQ(aus.size(), ascii.size() / 2);
        for (std::size_t i = 0; i < aus.size(); ++i) {
            ASSERT_EQ(aus[i],
                      referenz::dekodiereZeile(k.baum->root.get(), std::string(ascii[2 * i]),
                                               std::string(ascii[2 * i + 1])))
                << "round " << runde << " line " << i;
        }
    }
}

} // namespace
