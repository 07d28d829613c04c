// SPDX-License-Identifier: GPL-3.0-or-later
#include "referenz.h"

#include <memory>
#include <vector>

namespace referenz {

namespace {

// Builds a Huffman code table from byte counts, packs lines with such a table and turns one packed
// pair of lines back into text. Tree nodes sit in a vector and name their children by index, so
// the links survive when the vector grows. codiereZeilen writes two strings per line, the nonzero
// groups with a pad digit and the numbers of the zero groups, and dekodiereZeile reads that pair.
// No state is kept between calls.
struct Knoten {
    std::uint32_t haeufigkeit;
    int zeichen; // -1 for an inner node
    int links = -1;
    int rechts = -1;
};

void einfuegen(std::vector<int>& liste, const std::vector<Knoten>& knoten, int neu) {
    // Before the first element that is not smaller.
    auto it = liste.begin();
    // The strict comparison puts a new node ahead of equal counts. Counts a1 b1 c2 give the list
    // b, a, c; the merged 2 then goes before c, so b gets "00", a "01" and c "1".
    while (it != liste.end() && knoten[*it].haeufigkeit < knoten[neu].haeufigkeit)
        ++it;
    liste.insert(it, neu);
}

void sammle(const std::vector<Knoten>& knoten, int k, const std::string& code,
            TcodierTabelle& tabelle) {
    if (knoten[k].zeichen >= 0) {
        tabelle[knoten[k].zeichen] = code;
        return;
    }
    sammle(knoten, knoten[k].links, code + "0", tabelle);
    sammle(knoten, knoten[k].rechts, code + "1", tabelle);
}

int bitWert(const std::string& acht) {
    return Tkomprimierung::binaerZuZahl(acht);
}

} // namespace

TcodierTabelle codeTabelle(const std::array<std::uint32_t, 256>& haeufigkeit) {
    std::vector<Knoten> knoten;
    std::vector<int> liste;
    for (int c = 0; c < 256; ++c) {
        if (haeufigkeit[c] == 0)
            continue;
        knoten.push_back({haeufigkeit[c], c});
        einfuegen(liste, knoten, static_cast<int>(knoten.size()) - 1);
    }
    while (liste.size() > 1) {
        const int a = liste[0];
        const int b = liste[1];
        liste.erase(liste.begin(), liste.begin() + 2);
        knoten.push_back({knoten[a].haeufigkeit + knoten[b].haeufigkeit, -1, a, b});
        einfuegen(liste, knoten, static_cast<int>(knoten.size()) - 1);
    }
    TcodierTabelle tabelle;
    // A single counted character makes the root a leaf, whose code is the empty string.
    if (!liste.empty())
        sammle(knoten, liste[0], "", tabelle);
    return tabelle;
}

Kodiert codiereZeilen(const TcodierTabelle& tabelle, const TZeilen& eingabe) {
    Kodiert k;
    for (const std::string_view zeile : eingabe) {
        if (zeile.size() > 255) {
            k.fehler = 2;
            break;
        }
        std::string bits;
        for (char c : zeile)
            bits += tabelle[static_cast<unsigned char>(c)];
        // Copied before padding, since binaer takes the bare code bits.
        const std::string ohnePad = bits;
        int pad = 0;
        // "01110" gains three zeros and becomes 01110000, byte 112, so the packed line is "p3".
        while (bits.size() % 8 != 0) {
            bits += '0';
            ++pad;
        }
        std::string gepackt;
        std::string positionen;
        int gruppe = 0;
        bool zuSpaet = false;
        int gruppen = 0;
        while (bits.size() >= 8) {
            const int wert = bitWert(bits.substr(0, 8));
            ++gruppe;
            if (wert == 0) {
                // A zero group is stored by its number in one byte, so 255 is the last that fits;
                // later nonzero groups need no number.
                if (gruppe > 255)
                    zuSpaet = true;
                positionen += static_cast<char>(gruppe);
            } else {
                gepackt += static_cast<char>(wert);
            }
            ++gruppen;
            bits.erase(0, 8);
        }
        if (zuSpaet) {
            k.fehler = 3;
            break;
        }
        // Reached only by lines that passed both checks, so a refused line adds nothing to
        // counters or lists.
        k.zeichenAnzahl += static_cast<std::int32_t>(zeile.size());
        k.byteAnzahl += gruppen;
        k.binaer.push_back(ohnePad);
        k.ascii.push_back(gepackt + std::to_string(pad));
        k.ascii.push_back(positionen);
    }
    return k;
}

std::string dekodiereZeile(const TBinTreeNode* wurzel, const std::string& gepacktMitPad,
                           const std::string& positionen) {
    if (gepacktMitPad.empty())
        return "";
    const int pad = gepacktMitPad.back() - '0';
    const std::string gepackt = gepacktMitPad.substr(0, gepacktMitPad.size() - 1);
    std::string bits;
    for (char c : gepackt)
        bits += Tkomprimierung::zahlZuBinaer(static_cast<unsigned char>(c));
    // Order matters: each number counts the groups already put back. For byte 255 with position 2
    // and pad 7, eight zeros go in at bit 8 and seven are cut, leaving 111111110.
    for (char c : positionen) {
        const int k = static_cast<unsigned char>(c);
        const std::size_t stelle = k == 0 ? 0 : static_cast<std::size_t>(k - 1) * 8;
        bits.insert(std::min(stelle, bits.size()), "00000000");
    }
    if (bits.size() >= static_cast<std::size_t>(pad))
        bits.erase(bits.size() - pad);

    std::string text;
    // A root without a left child would consume no bits, and the loop below would never end.
    if (!wurzel || !wurzel->getLeft())
        return text;
    std::size_t i = 0;
    while (i < bits.size()) {
        const TBinTreeNode* k = wurzel;
        bool fehlt = false;
        while (k->getLeft()) {
            if (i == bits.size())
                return text; // bits end inside a code
            const TBinTreeNode* weiter = bits[i] == '0' ? k->getLeft() : k->getRight();
            ++i;
            if (!weiter) {
                fehlt = true; // missing child: this code is dropped
                break;
            }
            k = weiter;
        }
        // A dropped code's bits stay consumed; the next walk starts at the root with the following
        // bit.
        if (!fehlt)
            text += static_cast<char>(static_cast<TbaumElement*>(k->getValue())->getZeichen());
    }
    return text;
}

} // namespace referenz
