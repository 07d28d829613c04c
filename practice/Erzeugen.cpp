// SPDX-License-Identifier: GPL-3.0-or-later
// Tasks from their heads. Every random choice comes from one TZufall
// seeded by the head, in a fixed order: changing that order changes what
// old codes mean, which the pinned codes in the tests would report.
#include "practice/Art.h"
#include "practice/Aufgabe.h"
#include "practice/Kennwerte.h"
#include "practice/TexteAufgabe.h"
#include "practice/TexteBefund.h"
#include "practice/Wortliste.h"
#include "teaching/Zufall.h"

#include <algorithm>
#include <cassert>

// Builds tasks from a TAufgabenKopf, and heads from a random number or from a user's own material.
// The head seeds a TZufall; counts come from a listed word, a draw or the user, and baue derives
// the tree, the codes and the figures before the kind of task finishes the rest with the same
// generator. For own texts and counts the head holds a hash instead of a random seed, so
// aufgabeAusCode can rebuild the task and compare heads. Unusable input is reported by throwing
// EUebung.
int minZeichen(TStufe stufe) {
    switch (stufe) {
    case TStufe::Leicht:
        return 4;
    case TStufe::Mittel:
        return 6;
    case TStufe::Schwer:
        return 9;
    }
    return 4;
}

int maxZeichen(TStufe stufe) {
    switch (stufe) {
    case TStufe::Leicht:
        return 5;
    case TStufe::Mittel:
        return 8;
    case TStufe::Schwer:
        return 12;
    }
    return 5;
}

bool hatGleichstand(const THaeufigkeiten& haeufigkeit) {
    // The weights alone decide, so a sorted list of them is enough.
    std::vector<std::uint64_t> w;
    for (const std::uint32_t h : haeufigkeit) {
        if (h != 0)
            w.push_back(h);
    }
    std::sort(w.begin(), w.end());
    while (w.size() > 1) {
        // The second and third smallest weights being equal means there is a choice of what to
        // merge. Two equal smallest weights alone leave none, since both are merged. Ties can also
        // arise on the way: 1, 2, 3, 3 starts without one, but merging 1 and 2 leaves 3, 3, 3.
        if (w.size() >= 3 && w[1] == w[2])
            return true;
        const std::uint64_t summe = w[0] + w[1];
        w.erase(w.begin(), w.begin() + 2);
        // Inserted in order, so the two smallest weights are at the front again in the next round.
        w.insert(std::lower_bound(w.begin(), w.end(), summe), summe);
    }
    return false;
}

std::vector<unsigned char> tabellenOrdnung(const THaeufigkeiten& h) {
    std::vector<unsigned char> z;
    for (int c = 0; c < 256; ++c) {
        if (h[static_cast<std::size_t>(c)] != 0)
            z.push_back(static_cast<unsigned char>(c));
    }
    // Highest count first. The list was filled in character order and the sort is stable, so equal
    // counts keep that order: a 2, b 5, c 2 gives b, a, c.
    std::stable_sort(z.begin(), z.end(),
                     [&](unsigned char a, unsigned char b) { return h[a] > h[b]; });
    return z;
}

bool wortVerfuegbar(TStufe stufe, TGleichstand gleichstand) {
    return !passendeWoerter(stufe, gleichstand).empty();
}

namespace {

TZufall zufallFuer(const TAufgabenKopf& k) {
    // Packs the head into separate bit ranges: saat below bit 16, art from 16, stufe from 20,
    // gleichstand at 22 and quelle from 23. art must stay below 16 and stufe below 4, or the
    // ranges overlap and different heads could share a seed.
    const std::uint64_t kopf = std::uint64_t{k.saat} | std::uint64_t(k.art) << 16 |
                               std::uint64_t(k.stufe) << 20 | std::uint64_t(k.gleichstand) << 22 |
                               std::uint64_t(k.quelle) << 23;
    return TZufall(kopf * 0x9E3779B97F4A7C15ull + 0x0B17EE4Bu);
}

THaeufigkeiten zufallsHaeufigkeiten(TZufall& z, TStufe stufe, TGleichstand gleichstand) {
    const int n = z.zwischen(minZeichen(stufe), maxZeichen(stufe));
    std::string buchstaben = "abcdefghijklmnopqrstuvwxyz";
    // The first n of a partial shuffle.
    for (int i = 0; i < n; ++i) {
        // Drawing from position i onwards leaves the letters already chosen in place, so none
        // comes up twice.
        const int j = z.zwischen(i, static_cast<int>(buchstaben.size()) - 1);
        std::swap(buchstaben[static_cast<std::size_t>(i)], buchstaben[static_cast<std::size_t>(j)]);
    }
    const bool gleichstandGesucht = gleichstand == TGleichstand::MitGleichstaenden;
    // Drawn again until the tie mode holds; the tests run every level and
    // tie mode over many seeds.
    for (;;) {
        // Each attempt starts from empty counts, while the number of letters and the letters
        // themselves stay. Failed attempts advance the generator too, but the same seed repeats
        // them exactly.
        THaeufigkeiten h{};
        for (int i = 0; i < n; ++i)
            h[static_cast<unsigned char>(buchstaben[static_cast<std::size_t>(i)])] =
                static_cast<std::uint32_t>(z.zwischen(1, 20));
        if (hatGleichstand(h) == gleichstandGesucht)
            return h;
    }
}

int textLaenge(TStufe stufe) {
    switch (stufe) {
    case TStufe::Leicht:
        return 6;
    case TStufe::Mittel:
        return 8;
    case TStufe::Schwer:
        return 10;
    }
    return 6;
}

// The rest of a task once its counts and text are known.
TAufgabe baue(const TAufgabenKopf& kopf, const THaeufigkeiten& h, std::string wort,
              std::string text, TZufall& z) {
    TAufgabe a;
    a.kopf = kopf;
    a.code = aufgabenCode(kopf);
    a.haeufigkeit = h;
    for (int c = 0; c < 256; ++c) {
        if (h[static_cast<std::size_t>(c)] != 0)
            a.zeichen.push_back(static_cast<unsigned char>(c));
    }
    a.baum = huffmanBaum(h);
    a.codes = codewoerter(a.baum);
    a.kennwerte = kennwerte(h, a.codes);
    a.wort = std::move(wort);
    // A given text comes first, then the word, and only without either are characters drawn. That
    // draw advances z, so whether it happens affects what the kind of task draws afterwards.
    if (text.empty()) {
        if (!a.wort.empty()) {
            text = a.wort;
        } else {
            const int n = textLaenge(kopf.stufe);
            for (int i = 0; i < n; ++i)
                text +=
                    static_cast<char>(a.zeichen[static_cast<std::size_t>(z.bis(a.zeichen.size()))]);
        }
    }
    a.text = std::move(text);

    // Comes last, when the fields above are filled in.
    artVon(kopf.art).baue(a, z);
    return a;
}

std::uint16_t textHash(const std::vector<std::string>& zeilen) {
    // FNV-1a over the lines with a line break between them.
    std::uint32_t x = 2166136261u;
    // The line break keeps "ab", "c" apart from "a", "bc".
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (i > 0)
            x = (x ^ '\n') * 16777619u;
        for (const char c : zeilen[i])
            x = (x ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    // Folds the upper half into the lower, so all 32 bits affect the 16 that saat holds.
    return static_cast<std::uint16_t>((x ^ (x >> 16)) & 0xFFFFu);
}

std::uint16_t haeufigkeitsHash(const THaeufigkeiten& h) {
    // FNV-1a over the characters with their counts, four bytes each.
    std::uint32_t x = 2166136261u;
    for (int c = 0; c < 256; ++c) {
        const std::uint32_t n = h[static_cast<std::size_t>(c)];
        if (n == 0)
            continue;
        // The character goes in as well, so equal counts on other letters give another input to
        // the hash.
        x = (x ^ static_cast<unsigned>(c)) * 16777619u;
        // Lowest byte first, whatever the byte order of the machine: 300 goes in as 0x2C, 0x01, 0,
        // 0.
        for (int b = 0; b < 4; ++b)
            x = (x ^ ((n >> (8 * b)) & 0xFFu)) * 16777619u;
    }
    return static_cast<std::uint16_t>((x ^ (x >> 16)) & 0xFFFFu);
}

} // namespace

TAufgabenKopf neuerKopf(TAufgabenArt art, TStufe stufe, TGleichstand gleichstand, TQuelle quelle,
                        std::uint64_t zufall) {
    assert(quelle != TQuelle::EigenerText && "an own text makes its task with aufgabeAusText");
    assert(quelle != TQuelle::EigeneHaeufigkeiten &&
           "own counts make their task with aufgabeAusHaeufigkeiten");
    // This generator only picks the head. The task itself draws from one seeded by the finished
    // head, so that the head alone can reproduce it.
    TZufall z(zufall);
    TAufgabenKopf k{art, stufe, gleichstand, quelle, 0};
    if (quelle == TQuelle::Wortliste) {
        const std::vector<int> passende = passendeWoerter(stufe, gleichstand);
        if (passende.empty())
            throw EUebung(text(TUebungsFehler::KeinWort, name(stufe)));
        const auto index =
            static_cast<unsigned>(passende[static_cast<std::size_t>(z.bis(passende.size()))]);
        // The bits of saat above the word's index. They leave the word the same but change the
        // seed, so one word can lead to different draws.
        const auto variante = static_cast<unsigned>(z.bis(1u << (16 - kWortIndexBits)));
        k.saat = static_cast<std::uint16_t>(index | variante << kWortIndexBits);
    } else {
        k.saat = static_cast<std::uint16_t>(z.naechste() & 0xFFFFu);
    }
    return k;
}

TAufgabe erzeugeAufgabe(const TAufgabenKopf& kopf) {
    const std::string code = aufgabenCode(kopf);
    // Such a head carries only a hash, from which neither the text nor the counts can be
    // recovered.
    if (kopf.quelle == TQuelle::EigenerText)
        throw EUebung(text(TUebungsFehler::EigenerText, code));
    if (kopf.quelle == TQuelle::EigeneHaeufigkeiten)
        throw EUebung(text(TUebungsFehler::EigeneHaeufigkeiten, code));
    TZufall z = zufallFuer(kopf);
    if (kopf.quelle == TQuelle::Wortliste) {
        // Has to come before the lookup below, which uses the low bits of saat as an index.
        if (!wortPasst(kopf))
            throw EUebung(text(TUebungsFehler::CodeUnbekannt, code));
        const std::string& wort = wortliste()[kopf.saat & ((1u << kWortIndexBits) - 1)];
        return baue(kopf, zaehle(wort), wort, {}, z);
    }
    // baue goes on with the same generator after these draws; a freshly seeded one would repeat
    // their random numbers.
    const THaeufigkeiten h = zufallsHaeufigkeiten(z, kopf.stufe, kopf.gleichstand);
    return baue(kopf, h, {}, {}, z);
}

TAufgabe aufgabeAusCode(std::string_view code) {
    return erzeugeAufgabe(ausCode(code));
}

TAufgabe aufgabeAusText(TAufgabenArt art, TStufe stufe, const std::vector<std::string>& zeilen) {
    THaeufigkeiten h{};
    for (const std::string& zeile : zeilen) {
        // Counts bytes; line ends are not part of the counts, though textHash includes them.
        for (const char c : zeile)
            ++h[static_cast<unsigned char>(c)];
    }
    if (huffmanBaum(h).leer())
        throw EUebung(text(TUebungsFehler::ZuWenigZeichen));
    const auto verschiedene = std::count_if(h.begin(), h.end(), [](std::uint32_t n) { return n; });
    if (verschiedene > kMaxAufgabenZeichen)
        throw EUebung(text(TUebungsFehler::ZuVieleZeichen, std::to_string(verschiedene)));
    TAufgabenKopf kopf;
    kopf.art = art;
    kopf.stufe = stufe;
    kopf.quelle = TQuelle::EigenerText;
    // Worked out from the counts, not chosen, so that the same text leads to the same head again.
    kopf.gleichstand =
        hatGleichstand(h) ? TGleichstand::MitGleichstaenden : TGleichstand::Eindeutig;
    kopf.saat = textHash(zeilen);
    // A piece of the first line that has characters, as long as the level's
    // texts are.
    std::string probe;
    for (const std::string& zeile : zeilen) {
        if (!zeile.empty()) {
            // The limit is 8, 12 or 16 bytes for the three levels; a shorter line is taken whole.
            probe = zeile.substr(0, static_cast<std::size_t>(2 * textLaenge(stufe) - 4));
            break;
        }
    }
    TZufall z = zufallFuer(kopf);
    return baue(kopf, h, {}, probe, z);
}

TAufgabe aufgabeAusCode(std::string_view code, const std::vector<std::string>& zeilen) {
    const TAufgabenKopf kopf = ausCode(code);
    // Other sources do not need the lines. A head made from own counts also goes this way and is
    // turned down by erzeugeAufgabe.
    if (kopf.quelle != TQuelle::EigenerText)
        return erzeugeAufgabe(kopf);
    TAufgabe a = aufgabeAusText(kopf.art, kopf.stufe, zeilen);
    // Kind and level were taken from the code, so a difference can only lie in the hash or the tie
    // mode, which both depend on the lines.
    if (a.kopf != kopf)
        throw EUebung(text(TUebungsFehler::AndererText, aufgabenCode(kopf)));
    return a;
}

TAufgabe aufgabeAusHaeufigkeiten(TAufgabenArt art, TStufe stufe, const THaeufigkeiten& h) {
    if (huffmanBaum(h).leer())
        throw EUebung(text(TUebungsFehler::ZuWenigZeichen));
    const auto verschiedene = std::count_if(h.begin(), h.end(), [](std::uint32_t n) { return n; });
    if (verschiedene > kMaxAufgabenZeichen)
        throw EUebung(text(TUebungsFehler::ZuVieleHaeufigkeiten, std::to_string(verschiedene)));
    TAufgabenKopf kopf;
    kopf.art = art;
    kopf.stufe = stufe;
    kopf.quelle = TQuelle::EigeneHaeufigkeiten;
    kopf.gleichstand =
        hatGleichstand(h) ? TGleichstand::MitGleichstaenden : TGleichstand::Eindeutig;
    // The hash must be in the head before zufallFuer reads it, or the draws would not depend on
    // the counts.
    kopf.saat = haeufigkeitsHash(h);
    // No text comes with the counts: a task that needs one draws it from
    // the characters, seeded by the head, as for random counts.
    TZufall z = zufallFuer(kopf);
    return baue(kopf, h, {}, {}, z);
}

TAufgabe aufgabeAusCode(std::string_view code, const THaeufigkeiten& haeufigkeiten) {
    const TAufgabenKopf kopf = ausCode(code);
    if (kopf.quelle != TQuelle::EigeneHaeufigkeiten)
        return erzeugeAufgabe(kopf);
    TAufgabe a = aufgabeAusHaeufigkeiten(kopf.art, kopf.stufe, haeufigkeiten);
    // The rebuilt head shows whether these counts match the code, by hash and tie mode.
    if (a.kopf != kopf)
        throw EUebung(text(TUebungsFehler::AndereHaeufigkeiten, aufgabenCode(kopf)));
    return a;
}
