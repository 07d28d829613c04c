// SPDX-License-Identifier: GPL-3.0-or-later
#include "coder/Packer.h"

#include <algorithm>
#include <cstring>

namespace packer {

CodeTafel::CodeTafel(const TcodierTabelle& tabelle, std::size_t zeichen) {
    for (int c = 0; c < 256; ++c) {
        const std::string& code = tabelle[c];
        maxLaenge = std::max(maxLaenge, code.size());
        if (code.size() > kKurz)
            continue;
        std::uint64_t w = 0;
        for (const char b : code)
            w = (w << 1) | (b == '1' ? 1u : 0u);
        eintrag[c] = CodeEintrag::aus(w, code.size());
    }
    if (maxLaenge <= 16 && zeichen >= kPaareAb) {
        paare.resize(256 * 256);
        for (unsigned b = 0; b < 256; ++b) {
            const unsigned lb = CodeEintrag::laenge(eintrag[b]);
            const std::uint64_t wb = CodeEintrag::bits(eintrag[b]);
            for (unsigned a = 0; a < 256; ++a) {
                const std::uint64_t wa = CodeEintrag::bits(eintrag[a]);
                paare[a | (b << 8)] =
                    CodeEintrag::aus((wa << lb) | wb, CodeEintrag::laenge(eintrag[a]) + lb);
            }
        }
    }
}

namespace {

// The pair table's index of two characters: the first | the second << 8;
// one load where the first one is the low byte.
unsigned paarIndex(const unsigned char* z) {
    if constexpr (platform::kLittleEndian) {
        std::uint16_t paar;
        std::memcpy(&paar, z, 2);
        return paar;
    }
    return z[0] | (static_cast<unsigned>(z[1]) << 8);
}

// The line's groups so far, and its last group filled up with zeros.
GepackteZeile beende(Packer& p, unsigned char* ziel) {
    GepackteZeile ergebnis;
    ergebnis.gruppen = static_cast<std::size_t>(p.g - ziel);
    ergebnis.bits = ergebnis.gruppen * 8 + p.offen;
    if (p.offen > 0) {
        ergebnis.pad = 8 - p.offen;
        *p.g = static_cast<unsigned char>(p.akku << ergebnis.pad);
        ++ergebnis.gruppen;
    }
    return ergebnis;
}

} // namespace

GepackteZeile packe(const CodeTafel& tafel, const TcodierTabelle& tabelle, std::string_view zeile,
                    unsigned char* ziel) {
    const auto* z = reinterpret_cast<const unsigned char*>(zeile.data());
    const std::size_t n = zeile.size();
    Packer p{ziel};
    std::size_t i = 0;
    if (!tafel.paare.empty()) {
        // Held where the stores of the groups cannot reach.
        const std::uint64_t* const paare = tafel.paare.data();
        for (; i + 2 <= n; i += 2)
            p.schiebe(paare[paarIndex(z + i)]);
        if (i < n)
            p.schiebe(tafel.eintrag[z[i]]);
    } else {
        for (; i < n; ++i) {
            const std::string& code = tabelle[z[i]];
            if (code.size() <= CodeTafel::kKurz) {
                p.schiebe(tafel.eintrag[z[i]]);
            } else {
                for (const char b : code)
                    p.schiebe(CodeEintrag::aus(b == '1' ? 1u : 0u, 1));
            }
        }
    }
    return beende(p, ziel);
}

void packeZwei(const CodeTafel& tafel, std::string_view a, unsigned char* zielA, std::string_view b,
               unsigned char* zielB, GepackteZeile& ergebnisA, GepackteZeile& ergebnisB) {
    const auto* za = reinterpret_cast<const unsigned char*>(a.data());
    const auto* zb = reinterpret_cast<const unsigned char*>(b.data());
    // The stores of the groups may alias anything a char may, so the
    // tables are held where no store reaches.
    const std::uint64_t* const paare = tafel.paare.data();
    const std::uint64_t* const eintrag = tafel.eintrag.data();
    const auto paar = [paare](const unsigned char* z, std::size_t i) {
        return paare[paarIndex(z + i)];
    };
    Packer pa{zielA};
    Packer pb{zielB};
    const std::size_t gemeinsam = std::min(a.size(), b.size()) & ~std::size_t{1};
    std::size_t i = 0;
    for (; i < gemeinsam; i += 2) {
        pa.schiebe(paar(za, i));
        pb.schiebe(paar(zb, i));
    }
    // The longer line goes on alone.
    const auto rest = [&](Packer& p, const unsigned char* z, std::size_t n) {
        std::size_t j = i;
        for (; j + 2 <= n; j += 2)
            p.schiebe(paar(z, j));
        if (j < n)
            p.schiebe(eintrag[z[j]]);
    };
    rest(pa, za, a.size());
    rest(pb, zb, b.size());
    ergebnisA = beende(pa, zielA);
    ergebnisB = beende(pb, zielB);
}

bool schreibeBitText(const unsigned char* gruppen, const GepackteZeile& z, char* ziel) {
    bool null = false;
    for (std::size_t j = 0; j < z.gruppen; ++j) {
        std::memcpy(ziel + 8 * j, platform::kBitTexte[gruppen[j]].data(), 8);
        null |= gruppen[j] == 0;
    }
    return null;
}

std::size_t trenneNullgruppen(const unsigned char* gruppen, std::size_t anzahl, unsigned pad,
                              unsigned char* ziel) {
    // Eight bytes more, all written, so that a few positions go in one
    // store.
    unsigned char positionen[kMaxZeile + 8];
    std::memset(positionen, 0, 8);
    std::size_t nullen = 0;
    std::size_t gepackt = 0;
    std::size_t j = 0;
    // One group at a time; written in any case, but only a group that is
    // not zero stays.
    const auto nimm = [&] {
        const unsigned char g = gruppen[j];
        ziel[gepackt] = g;
        gepackt += g != 0;
        if (g == 0) {
            if (j >= kMaxZeile)
                return false;
            positionen[nullen++] = static_cast<unsigned char>(j + 1);
        }
        ++j;
        return true;
    };
    // Zero groups are rare, so eight groups without one move at once.
    while (j + 8 <= anzahl) {
        const std::uint64_t w = platform::load64(gruppen + j);
        if (!platform::enthaeltNullbyte(w)) {
            std::memcpy(ziel + gepackt, &w, 8);
            gepackt += 8;
            j += 8;
            continue;
        }
        for (int k = 0; k < 8; ++k)
            if (!nimm())
                return 0;
    }
    while (j < anzahl)
        if (!nimm())
            return 0;
    ziel[gepackt++] = static_cast<unsigned char>('0' + pad);
    // Mostly one position or two; ziel has room for eight bytes behind
    // the groups.
    if (nullen <= 8)
        std::memcpy(ziel + gepackt, positionen, 8);
    else
        std::memcpy(ziel + gepackt, positionen, nullen);
    return gepackt;
}

bool entferneNullgruppen(unsigned char* gruppen, std::size_t anzahl, std::string& positionen,
                         std::size_t& uebrig) {
    positionen.clear();
    uebrig = anzahl;
    // Lines with a zero group are rare, so they get a pass of their own.
    if (std::memchr(gruppen, 0, anzahl) == nullptr)
        return true;
    for (std::size_t j = 0; j < anzahl; ++j) {
        if (gruppen[j] == 0) {
            if (j + 1 > kMaxZeile) {
                positionen.clear();
                return false;
            }
            positionen.push_back(static_cast<char>(j + 1));
        }
    }
    uebrig = static_cast<std::size_t>(
        std::remove(gruppen, gruppen + anzahl, static_cast<unsigned char>(0)) - gruppen);
    return true;
}

} // namespace packer
