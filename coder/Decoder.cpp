// SPDX-License-Identifier: GPL-3.0-or-later
#include "coder/Decoder.h"

#include "coder/Huffman.h"
#include "coder/Packer.h"
#include "platform/Compiler.h"

#include <cassert>
#include <cstring>

namespace decoder {
namespace {

bool bitAn(const unsigned char* bytes, std::size_t pos) {
    return (bytes[pos >> 3] >> (7 - (pos & 7))) & 1;
}

} // namespace

void stelleGruppenHer(std::string_view daten, std::string_view positionen,
                      std::vector<unsigned char>& bytes) {
    // memcpy wants a valid address even for no bytes.
    static constexpr unsigned char kKeinByte = 0;
    const auto* d =
        daten.empty() ? &kKeinByte : reinterpret_cast<const unsigned char*>(daten.data());
    const std::size_t n = daten.size();

    // The usual case: positions ascend and each lands inside what is there,
    // so every zero group ends up at its own number. The bytes are written
    // in place; resizing keeps the memory of the line before.
    bytes.resize(n + positionen.size() + kNachlauf);
    unsigned char* const aus = bytes.data();
    std::size_t geschrieben = 0;
    std::size_t genommen = 0;
    bool einfach = true;
    for (const char ch : positionen) {
        const std::size_t k = static_cast<unsigned char>(ch);
        if (k == 0 || k - 1 < geschrieben || k - 1 > n + (geschrieben - genommen)) {
            einfach = false;
            break;
        }
        const std::size_t vorher = k - 1 - geschrieben;
        std::memcpy(aus + geschrieben, d + genommen, vorher);
        genommen += vorher;
        geschrieben += vorher;
        aus[geschrieben++] = 0;
    }
    if (einfach) {
        std::memcpy(aus + geschrieben, d + genommen, n - genommen);
        std::memset(aus + geschrieben + (n - genommen), 0, kNachlauf);
        return;
    }

    // Any order. A group goes in at byte k - 1 <= 254, or at the end when
    // that lies beyond it, so only the first 255 bytes ever move one by
    // one: kopf holds them, bytes pushed out of it wait in mitte (reversed),
    // then follow the rest of the data and the zero groups at the end.
    //
    // For example, data A B C with positions 5, 2. Group 5 would begin at
    // byte 4, beyond the three bytes there, so it goes to the end:
    // A B C 0; only nullenHinten counts it. Group 2 goes in at byte 1:
    // A is taken into kopf and the zero inserted behind it, kopf A 0. The
    // line is kopf, the rest of the data and the zeros at the end:
    // A 0 B C 0, as inserting into the bit string would give.
    std::vector<unsigned char> kopf;
    std::vector<unsigned char> mitte;
    std::size_t rest = 0;
    std::size_t nullenHinten = 0;
    for (const char ch : positionen) {
        const std::size_t k = static_cast<unsigned char>(ch);
        // Code 0 would begin before the first bit: it goes to the start.
        const std::size_t stelle = k == 0 ? 0 : k - 1;
        const std::size_t groesse = kopf.size() + mitte.size() + (n - rest) + nullenHinten;
        if (stelle >= groesse) {
            ++nullenHinten;
            continue;
        }
        // kopf is short only while mitte is empty.
        while (kopf.size() < stelle) {
            if (rest < n) {
                kopf.push_back(d[rest++]);
            } else {
                kopf.push_back(0);
                --nullenHinten;
            }
        }
        kopf.insert(kopf.begin() + static_cast<std::ptrdiff_t>(stelle), 0);
        if (kopf.size() > packer::kMaxZeile) {
            mitte.push_back(kopf.back());
            kopf.pop_back();
        }
    }
    bytes.clear();
    bytes.insert(bytes.end(), kopf.begin(), kopf.end());
    bytes.insert(bytes.end(), mitte.rbegin(), mitte.rend());
    bytes.insert(bytes.end(), d + rest, d + n);
    bytes.resize(bytes.size() + nullenHinten + kNachlauf, 0);
}

namespace {

// Nobody listens: every call vanishes, so the plain walk stays as tight as
// it was.
struct OhneBeobachter {
    void bit(std::size_t, bool, const TBinTreeNode*) const {}
    void code(const TBinTreeNode*, const std::string&) const {}
};

struct MitBeobachter {
    TSchrittBeobachter& b;
    void bit(std::size_t pos, bool eins, const TBinTreeNode* k) const {
        b.bitGegangen(pos, eins, k);
    }
    void code(const TBinTreeNode* k, const std::string& text) const { b.codeBeendet(k, text); }
};

template <class Melder>
void geheMit(const TBinTreeNode* wurzel, const unsigned char* bytes, std::size_t pos,
             std::size_t bitZahl, std::string& text, const Melder& melde) {
    if (!wurzel || !wurzel->getLeft())
        return;
    while (pos < bitZahl) {
        const TBinTreeNode* k = wurzel;
        while (k && k->getLeft()) {
            if (pos == bitZahl)
                return;
            const bool eins = bitAn(bytes, pos);
            k = eins ? k->getRight() : k->getLeft();
            melde.bit(pos++, eins, k);
        }
        const TbaumElement* element = k ? baumElementVon(*k) : nullptr;
        if (element)
            text.push_back(static_cast<char>(element->getZeichen()));
        melde.code(k, text);
    }
}

} // namespace

void gehe(const TBinTreeNode* wurzel, const unsigned char* bytes, std::size_t pos,
          std::size_t bitZahl, std::string& text) {
    geheMit(wurzel, bytes, pos, bitZahl, text, OhneBeobachter{});
}

void gehe(const TBinTreeNode* wurzel, const unsigned char* bytes, std::size_t pos,
          std::size_t bitZahl, std::string& text, TSchrittBeobachter& beobachter) {
    geheMit(wurzel, bytes, pos, bitZahl, text, MitBeobachter{beobachter});
}

// ---------------------------------------------------------------- tables

Dekodierer::Dekodierer(const TBinTreeNode* wurzel) {
    assert(passt(wurzel));
    const std::size_t groesse = std::size_t{1} << kBits;
    einzel_.resize(groesse);
    for (std::uint32_t index = 0; index < groesse; ++index) {
        const TBinTreeNode* k = wurzel;
        unsigned len = 0;
        while (k->getLeft() && len < kBits) {
            const bool eins = (index >> (kBits - 1 - len)) & 1;
            k = eins ? k->getRight() : k->getLeft();
            ++len;
        }
        if (k->getLeft()) {
            einzel_[index] = kLang | static_cast<std::uint32_t>(lange_.size());
            lange_.push_back(k);
        } else {
            einzel_[index] = einzelEintrag(baumElementVon(*k)->getZeichen(), len);
        }
    }
    // Up to three codes whose bits all lie within the kBits.
    mehr_.resize(groesse);
    for (std::uint32_t index = 0; index < groesse; ++index)
        mehr_[index] = ganzeCodes(index, kBits);
    // The same for the last r < kBits bits of a line, indexed by
    // 1 << r | their value.
    schwanz_.assign(groesse, 0);
    for (unsigned r = 1; r < kBits; ++r) {
        for (std::uint32_t wert = 0; wert < (std::uint32_t{1} << r); ++wert)
            schwanz_[(std::uint32_t{1} << r) | wert] = ganzeCodes(wert << (kBits - r), r);
    }
}

std::uint32_t Dekodierer::ganzeCodes(std::uint32_t index, unsigned bits) const {
    const std::uint32_t maske = (std::uint32_t{1} << kBits) - 1;
    std::uint32_t zeichen = 0;
    unsigned gesamt = 0;
    unsigned anzahl = 0;
    while (anzahl < 3) {
        const std::uint32_t e = einzel_[(index << gesamt) & maske];
        if ((e & kLang) || gesamt + einzelLaenge(e) > bits)
            break;
        zeichen |= std::uint32_t{einzelZeichen(e)} << (8 * anzahl);
        gesamt += einzelLaenge(e);
        ++anzahl;
    }
    return mehrEintrag(zeichen, gesamt, anzahl);
}

bool Dekodierer::passt(const TBinTreeNode* wurzel) {
    if (!wurzel || !wurzel->getLeft())
        return false;
    std::vector<const TBinTreeNode*> stapel{wurzel};
    while (!stapel.empty()) {
        const TBinTreeNode* k = stapel.back();
        stapel.pop_back();
        if (!k->getLeft()) {
            if (baumElementVon(*k) == nullptr)
                return false;
            continue;
        }
        if (!k->getRight())
            return false;
        stapel.push_back(k->getLeft());
        stapel.push_back(k->getRight());
    }
    return true;
}

std::size_t Dekodierer::dekodiere(const unsigned char* bytes, std::size_t bitZahl,
                                  char* aus) const {
    char* const anfang = aus;
    // The tables are held where the stores of the characters cannot reach.
    const std::uint32_t* const mehr = mehr_.data();
    const std::uint32_t* const schwanz = schwanz_.data();
    std::size_t pos = 0;
    // Four lookups of at most kBits each come out of one load of 57 bits.
    while (bitZahl - pos >= 4 * kBits) {
        std::uint64_t puffer = lade(bytes, pos);
        for (int i = 0; i < 4; ++i) {
            const std::uint32_t e = mehr[puffer >> (64 - kBits)];
            if (anzahlVon(e) == 0) [[unlikely]] {
                const Stand stand = langerCode(bytes, {pos, aus}, bitZahl);
                pos = stand.pos;
                aus = stand.aus;
                break;
            }
            aus = schreibeZeichen(aus, e);
            puffer <<= laengeVon(e);
            pos += laengeVon(e);
        }
    }
    // Fewer than 4 * kBits bits are left, so one load holds them all.
    std::uint64_t puffer = lade(bytes, pos);
    auto rest = static_cast<unsigned>(bitZahl - pos);
    // While kBits or more are left, every code of an entry lies before
    // bitZahl.
    while (rest >= kBits) {
        const std::uint32_t e = mehr[puffer >> (64 - kBits)];
        if (anzahlVon(e) == 0) [[unlikely]] {
            const Stand stand = langerCode(bytes, {bitZahl - rest, aus}, bitZahl);
            aus = stand.aus;
            puffer = lade(bytes, stand.pos);
            rest = static_cast<unsigned>(bitZahl - stand.pos);
            continue;
        }
        aus = schreibeZeichen(aus, e);
        puffer <<= laengeVon(e);
        rest -= laengeVon(e);
    }
    // The last bits, fewer than kBits: their number and value give the
    // whole codes among them at once, up to three; the rest ends inside a
    // code.
    while (rest > 0) {
        const std::uint32_t e = schwanz[(std::uint32_t{1} << rest) | (puffer >> (64 - rest))];
        aus = schreibeZeichen(aus, e);
        puffer <<= laengeVon(e);
        rest -= laengeVon(e);
        if (anzahlVon(e) < 3)
            break;
    }
    return static_cast<std::size_t>(aus - anfang);
}

std::uint64_t Dekodierer::lade(const unsigned char* bytes, std::size_t pos) {
    return platform::load64BigEndian(bytes + (pos >> 3)) << (pos & 7);
}

Dekodierer::Stand Dekodierer::langerCode(const unsigned char* bytes, Stand stand,
                                         std::size_t bitZahl) const {
    if (bitZahl - stand.pos < kBits)
        return {bitZahl, stand.aus};
    const TBinTreeNode* k = lange_[einzel_[lade(bytes, stand.pos) >> (64 - kBits)] & ~kLang];
    stand.pos += kBits;
    while (k->getLeft()) {
        if (stand.pos == bitZahl)
            return stand;
        k = bitAn(bytes, stand.pos++) ? k->getRight() : k->getLeft();
    }
    *stand.aus++ = static_cast<char>(baumElementVon(*k)->getZeichen());
    return stand;
}

} // namespace decoder
