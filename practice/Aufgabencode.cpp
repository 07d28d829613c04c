// SPDX-License-Identifier: GPL-3.0-or-later
// Task codes: 25 bits of head, mixed, as five symbols of 5 bits, and a
// sixth symbol that checks them.
//
// The check symbol is Σ αⁱ·sᵢ over GF(32), so every single mistyped symbol
// and every swap of two neighbours is caught for certain; a code with more
// damage gets through with odds of 1 in 32, and then mostly names a kind,
// level or source that does not exist. The mix is a bijection on 25 bits,
// so that neighbouring seeds give unrelated codes.
#include "platform/Zitat.h"
#include "practice/Art.h"
#include "practice/Aufgabe.h"
#include "practice/TexteBefund.h"
#include "practice/Wortliste.h"
#include "teaching/Texte.h"

#include <array>

namespace {

constexpr unsigned kBits = 25;
constexpr std::uint32_t kMaske = (1u << kBits) - 1;

// The fields of the head, from the lowest bit.
constexpr unsigned kSaatBits = 16;
constexpr unsigned kArtBits = 4;
constexpr unsigned kStufeBits = 2;
constexpr unsigned kGleichstandBits = 1;
constexpr unsigned kQuelleBits = 2;
static_assert(kSaatBits + kArtBits + kStufeBits + kGleichstandBits + kQuelleBits == kBits);

std::uint32_t packeKopf(const TAufgabenKopf& k) {
    std::uint32_t x = static_cast<std::uint32_t>(k.quelle);
    x = (x << kGleichstandBits) | static_cast<std::uint32_t>(k.gleichstand);
    x = (x << kStufeBits) | static_cast<std::uint32_t>(k.stufe);
    x = (x << kArtBits) | static_cast<std::uint32_t>(k.art);
    return (x << kSaatBits) | k.saat;
}

// The odd multipliers of the mix and their inverses modulo 2^25.
constexpr std::uint32_t kMal1 = 0x1A3F2B5u;
constexpr std::uint32_t kMal2 = 0x0B7C6E3u;

constexpr std::uint32_t inversModulo(std::uint32_t a) {
    // Newton's step doubles the correct low bits: 3, 6, 12, 24, 48.
    std::uint32_t x = a;
    for (int i = 0; i < 5; ++i)
        x *= 2u - a * x;
    return x & kMaske;
}

constexpr std::uint32_t xorRechts(std::uint32_t x, unsigned s) {
    return x ^ (x >> s);
}
constexpr std::uint32_t xorRechtsZurueck(std::uint32_t y, unsigned s) {
    std::uint32_t x = y;
    for (unsigned t = s; t < kBits; t += s)
        x ^= y >> t;
    return x;
}

constexpr std::uint32_t mische(std::uint32_t x) {
    x = (x * kMal1) & kMaske;
    x = xorRechts(x, 13);
    x = (x * kMal2) & kMaske;
    x = xorRechts(x, 11);
    x = (x * kMal1) & kMaske;
    return xorRechts(x, 7);
}

constexpr std::uint32_t entmische(std::uint32_t x) {
    x = xorRechtsZurueck(x, 7);
    x = (x * inversModulo(kMal1)) & kMaske;
    x = xorRechtsZurueck(x, 11);
    x = (x * inversModulo(kMal2)) & kMaske;
    x = xorRechtsZurueck(x, 13);
    return (x * inversModulo(kMal1)) & kMaske;
}

static_assert(entmische(mische(0)) == 0 && entmische(mische(kMaske)) == kMaske &&
              entmische(mische(0x123456u)) == 0x123456u);

// GF(32) with the polynomial x⁵ + x² + 1; α = x.
constexpr unsigned gfMal(unsigned a, unsigned b) {
    unsigned p = 0;
    for (int i = 0; i < 5; ++i) {
        if (b & 1u)
            p ^= a;
        b >>= 1;
        a <<= 1;
        if (a & 0x20u)
            a ^= 0x25u;
    }
    return p;
}

unsigned pruefsymbol(const std::array<unsigned, 5>& s) {
    unsigned summe = 0;
    unsigned alpha = 2; // α¹
    for (const unsigned x : s) {
        summe ^= gfMal(alpha, x);
        alpha = gfMal(alpha, 2);
    }
    return summe;
}

int symbolWert(char c) {
    if (c >= 'a' && c <= 'z')
        c = static_cast<char>(c - 'a' + 'A');
    const auto i = kCodeZeichen.find(c);
    return i == std::string_view::npos ? -1 : static_cast<int>(i);
}

} // namespace

std::string aufgabenCode(const TAufgabenKopf& kopf) {
    const std::uint32_t x = mische(packeKopf(kopf));
    std::array<unsigned, 5> s{};
    for (int i = 0; i < 5; ++i)
        s[static_cast<std::size_t>(i)] = (x >> (5 * (4 - i))) & 31u;
    std::string code;
    for (const unsigned v : s)
        code += kCodeZeichen[v];
    code += kCodeZeichen[pruefsymbol(s)];
    return code;
}

TAufgabenKopf ausCode(std::string_view eingabe) {
    // What the student typed, without the blanks and hyphens of dictation.
    std::string code;
    for (const char c : eingabe) {
        if (c == ' ' || c == '-' || c == '\t')
            continue;
        if (code.size() > 16)
            break;
        code += c;
    }
    const std::string gezeigt = platform::zitat(eingabe);
    // A length the user reads counts characters: "FD49CÉ" has six.
    if (code.size() != 6 && platform::zeichenZahl(code) != 6)
        throw EUebung(text(TUebungsFehler::CodeLaenge, gezeigt));
    if (code.size() != 6)
        throw EUebung(text(TUebungsFehler::CodeZeichen, gezeigt));
    std::array<unsigned, 5> s{};
    for (std::size_t i = 0; i < 6; ++i) {
        const int w = symbolWert(code[i]);
        if (w < 0)
            throw EUebung(text(TUebungsFehler::CodeZeichen, gezeigt));
        if (i < 5)
            s[i] = static_cast<unsigned>(w);
        else if (static_cast<unsigned>(w) != pruefsymbol(s))
            throw EUebung(text(TUebungsFehler::CodeUnbekannt, gezeigt));
    }
    std::uint32_t x = 0;
    for (const unsigned v : s)
        x = (x << 5) | v;
    x = entmische(x);

    TAufgabenKopf k;
    k.saat = static_cast<std::uint16_t>(x & 0xFFFFu);
    x >>= kSaatBits;
    const unsigned art = x & ((1u << kArtBits) - 1);
    x >>= kArtBits;
    const unsigned stufe = x & ((1u << kStufeBits) - 1);
    x >>= kStufeBits;
    const unsigned gleichstand = x & 1u;
    x >>= kGleichstandBits;
    const unsigned quelle = x;
    if (art >= static_cast<unsigned>(artenAnzahl()) || stufe > 2 ||
        quelle > static_cast<unsigned>(TQuelle::EigeneHaeufigkeiten))
        throw EUebung(text(TUebungsFehler::CodeUnbekannt, gezeigt));
    k.art = static_cast<TAufgabenArt>(art);
    k.stufe = static_cast<TStufe>(stufe);
    k.gleichstand = static_cast<TGleichstand>(gleichstand);
    k.quelle = static_cast<TQuelle>(quelle);
    if (k.quelle == TQuelle::Wortliste && !wortPasst(k))
        throw EUebung(text(TUebungsFehler::CodeUnbekannt, gezeigt));
    return k;
}
