// SPDX-License-Identifier: GPL-3.0-or-later
// Graders for code words: read off a tree, and a whole code table.
#include "platform/Zitat.h"
#include "practice/Bewertung.h"
#include "practice/Eingabe.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace {

// Grades typed code words in two ways: pruefeCode judges a whole code against the character
// counts, and pruefeAblesen compares each word with the one the task holds. Both first run
// liesWoerter, which either fills an array indexed by character with bare bits or ends the grading
// with a verdict. pruefeCode then tests in a fixed order for shared beginnings, unused branches,
// total bits and, on request, Huffman's procedure, and each test relies on the earlier ones having
// passed. Facts gather in a TBefundCodes, which befund packs together with the marks.
const std::string* getippt(const TAntwortCodes& antwort, unsigned char c) {
    // The first entry wins if a character is listed twice. The pointer leads into the answer, so
    // it holds only as long as the answer stays unchanged.
    for (const auto& [zeichen, wort] : antwort.woerter) {
        if (zeichen == c)
            return &wort;
    }
    return nullptr;
}

TBefund befund(const TBefundCodes& f, std::vector<TMarke> marken = {}) {
    TBefund b;
    b.fakten = f;
    b.marken = std::move(marken);
    return b;
}

// The row is named by the character's byte value, not by its place in the table.
TMarke zeile(int c) {
    return {TMarke::Ort::Tabellenzeile, c, 1, {}};
}

// The word of each character, or the verdict on the first that has none
// or holds something other than bits.
std::optional<TBefund> liesWoerter(const std::vector<unsigned char>& zeichen,
                                   const TAntwortCodes& antwort, TBefundCodes f,
                                   std::array<std::string, 256>& woerter) {
    for (const unsigned char c : zeichen) {
        const std::string* text = getippt(antwort, c);
        // A missing entry is read as an empty string, so it ends as Fehlt just like an entry of
        // blanks alone. The test for a wrong character has to come first: "x" also leaves no bits,
        // but must be reported as KeinBit.
        const TBitEingabe e = leseBits(text ? *text : std::string());
        f.zeichen = c;
        if (e.fehlerPosition != 0) {
            f.pruefung = TBefundCodes::Pruefung::KeinBit;
            f.falsch = e.falsch;
            f.position = e.fehlerPosition;
            return befund(f, {zeile(c)});
        }
        if (e.bits.empty()) {
            f.pruefung = TBefundCodes::Pruefung::Fehlt;
            return befund(f, {zeile(c)});
        }
        // Blanks are gone by now: "01 10" is kept as "0110". Characters outside zeichen keep an
        // empty word.
        woerter[c] = e.bits;
    }
    return std::nullopt;
}

// A binary trie of the words: node 0 is the root, kinder[i] its children.
struct TTrie {
    // Three parallel vectors indexed by node number, which must grow together. Each starts with
    // the root's entry, and -1 stands for no child, no word or no parent.
    std::vector<std::array<int, 2>> kinder{{-1, -1}};
    std::vector<int> zeichen{-1}; // the character whose word ends here
    std::vector<int> eltern{-1};

    // Follows the nodes that exist and appends those that are missing. Adding "0" and then "10"
    // creates node 1 for "0", node 2 for "1" and node 3 for "10". A child thus has a higher number
    // than its parent, which keinHuffman needs for its sums.
    void fuege(const std::string& wort, int c) {
        int k = 0;
        for (const char bit : wort) {
            const int b = bit == '1';
            if (kinder[static_cast<std::size_t>(k)][static_cast<std::size_t>(b)] < 0) {
                // The size is read before the push_back below, so it is the index the new node
                // will get.
                kinder[static_cast<std::size_t>(k)][static_cast<std::size_t>(b)] =
                    static_cast<int>(kinder.size());
                kinder.push_back({-1, -1});
                zeichen.push_back(-1);
                eltern.push_back(k);
            }
            k = kinder[static_cast<std::size_t>(k)][static_cast<std::size_t>(b)];
        }
        zeichen[static_cast<std::size_t>(k)] = c;
    }
};

// The path from the root to a trie node.
std::string wegZu(const TTrie& t, int k) {
    std::string weg;
    // Climbs to the root and collects the bits backwards, hence the reversal at the end. In the
    // loop header k must move up before e, or e would skip a level. The root itself gives an empty
    // path.
    for (int e = t.eltern[static_cast<std::size_t>(k)]; e >= 0;
         k = e, e = t.eltern[static_cast<std::size_t>(k)])
        weg.push_back(t.kinder[static_cast<std::size_t>(e)][1] == k ? '1' : '0');
    return {weg.rbegin(), weg.rend()};
}

// The branch closest to the root that no word uses, in a prefix-free code.
std::optional<std::string> freierZweig(const TTrie& t) {
    // Breadth first; paths are written only for the branch found, since a
    // typed word may be thousands of bits long.
    std::vector<int> ebene{0};
    // ebene holds the nodes of one depth, so the first gap found is a shortest one. With the words
    // "0" and "10", the root has both children, node "0" ends a word, and node "1" lacks its
    // 1-child: the result is "11".
    while (!ebene.empty()) {
        std::vector<int> naechste;
        for (const int k : ebene) {
            // In a prefix-free code a node that ends a word is a leaf, and its missing children
            // are no free branches.
            if (t.zeichen[static_cast<std::size_t>(k)] >= 0)
                continue;
            for (int b = 0; b < 2; ++b) {
                const int kind = t.kinder[static_cast<std::size_t>(k)][static_cast<std::size_t>(b)];
                if (kind < 0)
                    return wegZu(t, k) + static_cast<char>('0' + b);
                naechste.push_back(kind);
            }
        }
        ebene = std::move(naechste);
    }
    return std::nullopt;
}

// Gallager: a tree comes from Huffman's procedure exactly when its merges
// can be replayed, each time joining two siblings whose weights are the
// two smallest of the roots left. Where several pairs would do, any one
// will: the others stay possible. Gives the two smallest weights where no
// sibling pair fits.
std::optional<std::pair<std::uint64_t, std::uint64_t>> keinHuffman(const TTrie& t,
                                                                   const THaeufigkeiten& h) {
    const std::size_t n = t.kinder.size();
    std::vector<std::uint64_t> gewicht(n, 0);
    // Children always come after their parents in the trie.
    for (std::size_t i = n; i-- > 0;) {
        if (t.zeichen[i] >= 0)
            gewicht[i] = h[static_cast<std::size_t>(t.zeichen[i])];
        else
            for (const int k : t.kinder[i])
                gewicht[i] += k >= 0 ? gewicht[static_cast<std::size_t>(k)] : 0;
    }
    // Marks the roots of the forest during the replay. At first each leaf is a root; each merge
    // puts the parent in place of its two children, so wurzeln falls by one per round and the loop
    // ends.
    std::vector<bool> wurzel(n, false);
    std::size_t wurzeln = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (t.zeichen[i] >= 0) {
            wurzel[i] = true;
            ++wurzeln;
        }
    }
    while (wurzeln > 1) {
        std::vector<std::uint64_t> w;
        for (std::size_t i = 0; i < n; ++i) {
            if (wurzel[i])
                w.push_back(gewicht[i]);
        }
        // At least two roots are left here, so begin() + 2 is within range.
        std::partial_sort(w.begin(), w.begin() + 2, w.end());
        int gefunden = -1;
        // Looks for a parent whose children are both roots now and carry the two smallest weights,
        // on either side. The words 00, 01, 10, 11 with counts 1, 2, 1, 2 have an optimal total,
        // but both sibling pairs weigh 1 and 2 while the smallest weights are 1 and 1, so the
        // result is (1, 1).
        for (std::size_t i = 0; i < n && gefunden < 0; ++i) {
            const int a = t.kinder[i][0], b = t.kinder[i][1];
            if (a < 0 || b < 0 || !wurzel[static_cast<std::size_t>(a)] ||
                !wurzel[static_cast<std::size_t>(b)])
                continue;
            const std::uint64_t ga = gewicht[static_cast<std::size_t>(a)];
            const std::uint64_t gb = gewicht[static_cast<std::size_t>(b)];
            if (std::min(ga, gb) == w[0] && std::max(ga, gb) == w[1])
                gefunden = static_cast<int>(i);
        }
        if (gefunden < 0)
            return std::pair(w[0], w[1]);
        const auto g = static_cast<std::size_t>(gefunden);
        wurzel[static_cast<std::size_t>(t.kinder[g][0])] = false;
        wurzel[static_cast<std::size_t>(t.kinder[g][1])] = false;
        wurzel[g] = true;
        --wurzeln;
    }
    return std::nullopt;
}

} // namespace

TBefund pruefeCode(const THaeufigkeiten& h, const TAntwortCodes& antwort, bool huffmanVerlangt) {
    using P = TBefundCodes::Pruefung;
    TBefundCodes f;
    f.huffman = huffmanVerlangt;
    std::vector<unsigned char> zeichen;
    // Only characters that occur are graded; words the answer gives for others are ignored.
    for (int c = 0; c < 256; ++c) {
        if (h[static_cast<std::size_t>(c)] != 0)
            zeichen.push_back(static_cast<unsigned char>(c));
    }
    std::array<std::string, 256> woerter;
    if (auto b = liesWoerter(zeichen, antwort, f, woerter))
        return *b;

    // Prefix-free: in sorted order a word that begins another is followed
    // by one that it begins.
    std::vector<unsigned char> sortiert = zeichen;
    // Equal words become neighbours too, and the stable sort leaves them in character order.
    std::stable_sort(sortiert.begin(), sortiert.end(),
                     [&](unsigned char a, unsigned char b) { return woerter[a] < woerter[b]; });
    for (std::size_t i = 0; i + 1 < sortiert.size(); ++i) {
        const std::string& u = woerter[sortiert[i]];
        const std::string& w = woerter[sortiert[i + 1]];
        if (w.compare(0, u.size(), u) != 0)
            continue;
        f.zeichen = sortiert[i];
        f.zeichenB = sortiert[i + 1];
        f.wort = platform::zitat(u);
        f.wortB = platform::zitat(w);
        f.pruefung = u == w ? P::Doppelt : P::Praefix;
        return befund(f, {zeile(f.zeichen), zeile(f.zeichenB)});
    }

    // From here on the words are distinct and none begins another, so each one ends in a leaf of
    // its own.
    TTrie trie;
    for (const unsigned char c : zeichen)
        trie.fuege(woerter[c], c);
    if (const auto zweig = freierZweig(trie)) {
        f.pruefung = P::Unvollstaendig;
        f.freierZweig = platform::zitat(*zweig);
        std::size_t laengstes = 0;
        for (const unsigned char c : zeichen)
            laengstes = std::max(laengstes, woerter[c].size());
        // The Kraft sum over the common denominator 2^laengstes, in lowest terms. The words "0"
        // and "10" give 2 + 1 = 3 over 4; "00" and "01" give 2 over 4, reduced to 1/2. A
        // prefix-free code never exceeds 1, so up to 62 bits both numbers fit. For longer words
        // the two fields are left as they were.
        if (laengstes <= 62) {
            std::uint64_t zaehler = 0;
            for (const unsigned char c : zeichen)
                zaehler += std::uint64_t{1} << (laengstes - woerter[c].size());
            const std::uint64_t nenner = std::uint64_t{1} << laengstes;
            const std::uint64_t teiler = std::gcd(zaehler, nenner);
            f.kraftZaehler = zaehler / teiler;
            f.kraftNenner = nenner / teiler;
        }
        return befund(f, {{TMarke::Ort::Baumpfad, 0, 1, *zweig}});
    }

    std::uint64_t bits = 0;
    for (const unsigned char c : zeichen)
        bits += h[c] * woerter[c].size();
    // Only the totals are compared, so a code of another shape than this tree's passes if it needs
    // as few bits.
    const std::uint64_t optimum = gesamtBits(huffmanBaum(h));
    f.bits = bits;
    f.optimum = optimum;
    if (bits != optimum) {
        f.pruefung = P::NichtOptimal;
        std::vector<TMarke> marken;
        // A more frequent character with the longer word shows where bits are lost, since swapping
        // the two words would save some. The first such pair is kept. There may be none: counts 5,
        // 1, 1, 1 with four two-bit words need 16 bits instead of 13, and then no row is marked.
        for (const unsigned char x : zeichen) {
            for (const unsigned char y : zeichen) {
                if (f.haeufiger < 0 && h[x] > h[y] && woerter[x].size() > woerter[y].size()) {
                    f.haeufiger = x;
                    f.seltener = y;
                    marken = {zeile(x), zeile(y)};
                }
            }
        }
        return befund(f, marken);
    }
    // Without this demand an optimal total is enough for Richtig, even if Huffman's procedure
    // could not yield the tree.
    if (huffmanVerlangt) {
        if (const auto kleinste = keinHuffman(trie, h)) {
            f.pruefung = P::NichtHuffman;
            f.gewichtA = kleinste->first;
            f.gewichtB = kleinste->second;
            return befund(f);
        }
    }
    f.pruefung = P::Richtig;
    return befund(f);
}

TBefund pruefeAblesen(const TAufgabe& aufgabe, const TAntwortCodes& antwort) {
    using P = TBefundCodes::Pruefung;
    using V = TBefundCodes::Verwechslung;
    TBefundCodes f;
    f.ablesen = true;
    std::array<std::string, 256> woerter;
    if (auto b = liesWoerter(aufgabe.zeichen, antwort, f, woerter))
        return *b;
    for (const unsigned char c : aufgabe.zeichen) {
        const std::string& wort = woerter[c];
        const std::string& richtig = aufgabe.codes[c];
        if (wort == richtig)
            continue;
        f.pruefung = P::FalschesCodewort;
        f.zeichen = c;
        f.wort = platform::zitat(wort);
        f.wortB = richtig;
        std::string getauscht = richtig;
        for (char& bit : getauscht)
            bit = bit == '0' ? '1' : '0';
        const bool vonUnten = wort == std::string(richtig.rbegin(), richtig.rend());
        // Both mix-ups can give the same word: for "01", swapping the bits and reading backwards
        // each yield "10". This case must therefore be tested before the single ones. Too short
        // means a beginning of the right word, too long a continuation of it; if nothing fits,
        // verwechslung is not set.
        if (wort == getauscht && vonUnten)
            f.verwechslung = V::LinksRechtsOderVonUnten;
        else if (wort == getauscht)
            f.verwechslung = V::LinksRechts;
        else if (vonUnten)
            f.verwechslung = V::VonUnten;
        else if (richtig.compare(0, wort.size(), wort) == 0)
            f.verwechslung = V::ZuKurz;
        else if (wort.compare(0, richtig.size(), richtig) == 0)
            f.verwechslung = V::ZuLang;
        return befund(f, {zeile(c), {TMarke::Ort::Baumpfad, 0, 1, richtig}});
    }
    f.pruefung = P::Richtig;
    return befund(f);
}
