#include "coder/Huffman.h"

#include "platform/Dateistrom.h"
#include "platform/Fehler.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>
#include <utility>

DEFINE_BITWERK_CLASS(TbaumElement, TBase)
DEFINE_BITWERK_CLASS(ThuffmanTreeNode, TBinTreeNode)

namespace {

// The character that marks an inner node, in the tree and in its preorder text.
constexpr unsigned char kInnererKnoten = 1;

// Lines longer than this are refused; also the highest group number that a
// positions line can hold.
constexpr std::size_t kMaxZeile = 255;

const TbaumElement& elementVon(const TBinTreeNode& knoten) {
    assert(dynamic_cast<const TbaumElement*>(knoten.getValue()) != nullptr);
    return *static_cast<const TbaumElement*>(knoten.getValue());
}

unsigned char zeichenVon(const TBinTreeNode& knoten) {
    return elementVon(knoten).getZeichen();
}

std::uint32_t haeufigkeitVon(const TBinTreeNode& knoten) {
    return elementVon(knoten).getHaeufigKeit();
}

// Each line lies somewhere of its own on the heap, where the processor
// cannot guess it; the loops ask for a later line while they work.
inline void holeVoraus(const std::string& zeile) {
    __builtin_prefetch(zeile.data());
}

} // namespace

std::unique_ptr<TBase> TbaumElement::copy() {
    return std::make_unique<TbaumElement>(zeichen_, haeufigKeit_);
}

int ThuffmanTreeNode::compare(TBase& other) {
    assert(dynamic_cast<TBinTreeNode*>(&other) != nullptr);
    const std::uint32_t a = haeufigkeitVon(*this);
    const std::uint32_t b = haeufigkeitVon(static_cast<TBinTreeNode&>(other));
    if (a < b)
        return kKleiner;
    return a == b ? kGleich : kGroesser;
}

Tkomprimierung::Tkomprimierung()
    : liste(std::make_unique<TSortListe>()), baum(std::make_unique<TBinTree>()) {}

Tkomprimierung::~Tkomprimierung() {
    liste.reset();
    baum.reset();
}

// ---------------------------------------------------------------------------
// Counting and the tree

void Tkomprimierung::zaehleHaeufigkeiten(const TZeilen& eingabe) {
    // Four tables let consecutive equal characters count without waiting on
    // each other; eight characters come with one load. The sums are the same.
    std::array<std::array<std::uint32_t, 256>, 4> teil{};
    for (std::size_t j = 0; j < eingabe.size(); ++j) {
        const std::string& zeile = eingabe[j];
        if (j + 4 < eingabe.size())
            holeVoraus(eingabe[j + 4]);
        const auto* z = reinterpret_cast<const unsigned char*>(zeile.data());
        const std::size_t n = zeile.size();
        std::size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            std::uint64_t w;
            std::memcpy(&w, z + i, 8);
            ++teil[0][w & 0xFF];
            ++teil[1][(w >> 8) & 0xFF];
            ++teil[2][(w >> 16) & 0xFF];
            ++teil[3][(w >> 24) & 0xFF];
            ++teil[0][(w >> 32) & 0xFF];
            ++teil[1][(w >> 40) & 0xFF];
            ++teil[2][(w >> 48) & 0xFF];
            ++teil[3][w >> 56];
        }
        for (; i < n; ++i)
            ++teil[0][z[i]];
    }
    for (int c = 0; c < 256; ++c) {
        haeufigkeit[c] += teil[0][c] + teil[1][c] + teil[2][c] + teil[3][c];
    }
}

bool Tkomprimierung::zweiZeichenVorhanden() const {
    // Code 0 is not looked at.
    int gefunden = 0;
    for (int c = 1; c < 256 && gefunden < 2; ++c) {
        if (haeufigkeit[c] != 0)
            ++gefunden;
    }
    return gefunden == 2;
}

void Tkomprimierung::erzeugeListe() {
    liste->clear();
    for (int c = 0; c < 256; ++c) {
        if (haeufigkeit[c] == 0)
            continue;
        std::unique_ptr<TBase> blatt = std::make_unique<ThuffmanTreeNode>(
            nullptr, std::make_unique<TbaumElement>(static_cast<unsigned char>(c), haeufigkeit[c]),
            nullptr);
        liste->insertSorted(std::move(blatt));
    }
}

void Tkomprimierung::erzeugeBaum() {
    // Takes a copy of the first node of the list and removes the node.
    auto nimmErsten = [this]() {
        liste->first();
        auto* erster = static_cast<TBinTreeNode*>(liste->getElement());
        std::unique_ptr<TBinTreeNode> kopie = erster->copyNode();
        liste->remove();
        return kopie;
    };
    while (liste->length() > 1) {
        std::unique_ptr<TBinTreeNode> links = nimmErsten();
        std::unique_ptr<TBinTreeNode> rechts = nimmErsten();
        const std::uint32_t summe = haeufigkeitVon(*links) + haeufigkeitVon(*rechts);
        std::unique_ptr<TBase> knoten = std::make_unique<ThuffmanTreeNode>(
            std::move(links), std::make_unique<TbaumElement>(kInnererKnoten, summe),
            std::move(rechts));
        liste->insertSorted(std::move(knoten));
    }
    if (liste->isEmpty())
        return;
    liste->first();
    baum->root = static_cast<TBinTreeNode*>(liste->getElement())->copyNode();
    liste->clear();
}

void Tkomprimierung::erzeugeCodierTabelle() {
    if (baum->empty())
        return;
    // Preorder with an explicit stack; the right child goes on first so that
    // the left subtree is finished before it.
    std::vector<std::pair<const TBinTreeNode*, std::string>> stapel;
    stapel.emplace_back(baum->root.get(), std::string());
    while (!stapel.empty()) {
        auto [knoten, code] = std::move(stapel.back());
        stapel.pop_back();
        if (!knoten->getLeft())
            codierTabelle[zeichenVon(*knoten)] = code;
        if (knoten->getRight())
            stapel.emplace_back(knoten->getRight(), code + '1');
        if (knoten->getLeft())
            stapel.emplace_back(knoten->getLeft(), code + '0');
    }
}

std::string Tkomprimierung::baumZuText(const TBinTreeNode* knoten) {
    std::string text;
    std::vector<const TBinTreeNode*> stapel;
    if (knoten)
        stapel.push_back(knoten);
    while (!stapel.empty()) {
        const TBinTreeNode* k = stapel.back();
        stapel.pop_back();
        text.push_back(static_cast<char>(zeichenVon(*k)));
        if (k->getRight())
            stapel.push_back(k->getRight());
        if (k->getLeft())
            stapel.push_back(k->getLeft());
    }
    return text;
}

std::unique_ptr<TBinTreeNode> Tkomprimierung::textZuBaum(const std::string& text) {
    // Each character fills the next open place in preorder. A file may hold a
    // chain 65535 nodes deep, so the open places wait on a stack instead of
    // in recursive calls.
    std::unique_ptr<TBinTreeNode> wurzel;
    std::vector<std::unique_ptr<TBinTreeNode>*> offen{&wurzel};
    for (const char ch : text) {
        if (offen.empty())
            break; // characters after a complete tree are ignored
        std::unique_ptr<TBinTreeNode>* platz = offen.back();
        offen.pop_back();
        const auto c = static_cast<unsigned char>(ch);
        *platz = std::make_unique<ThuffmanTreeNode>(nullptr, std::make_unique<TbaumElement>(c, 0),
                                                    nullptr);
        if (c == kInnererKnoten) {
            offen.push_back(&(*platz)->right);
            offen.push_back(&(*platz)->left);
        }
    }
    return wurzel;
}

// ---------------------------------------------------------------------------
// Bit strings

int Tkomprimierung::binaerZuZahl(const std::string& bits) {
    int wert = 0;
    int gewicht = 128;
    for (const char c : bits) {
        if (c == '1')
            wert += gewicht;
        gewicht /= 2;
    }
    return wert;
}

std::string Tkomprimierung::zahlZuBinaer(int wert) {
    std::string bits = "00000000";
    // Only the low eight bits have a place; the loop stops at the first one.
    int stelle = 7;
    do {
        if (wert % 2 != 0)
            bits[stelle] = '1';
        --stelle;
        wert /= 2;
    } while (wert != 0 && stelle >= 0);
    return bits;
}

// ---------------------------------------------------------------------------
// Encoding

namespace {

// Each character's code as bits with its length, ready for the packer.
// Codes longer than kKurz bits (only from very skewed counts) go in bit by
// bit.
struct CodeTafel {
    static constexpr unsigned kKurz = 32;
    std::array<std::uint64_t, 256> eintrag{}; // code bits | length << 32
    std::size_t maxLaenge = 0;
    // When no code is longer than 16 bits: the codes of two characters in
    // one entry, indexed by the first character | the second << 8, so that
    // the packer takes two characters a step.
    std::vector<std::uint64_t> paare;

    // Building the pair table costs about as much as packing a few
    // thousand characters, so short texts go without it.
    static constexpr std::size_t kPaareAb = 4096;

    CodeTafel(const TcodierTabelle& tabelle, std::size_t zeichen) {
        for (int c = 0; c < 256; ++c) {
            const std::string& code = tabelle[c];
            maxLaenge = std::max(maxLaenge, code.size());
            if (code.size() > kKurz)
                continue;
            std::uint64_t w = 0;
            for (const char b : code)
                w = (w << 1) | (b == '1' ? 1u : 0u);
            eintrag[c] = w | (std::uint64_t{code.size()} << 32);
        }
        if (maxLaenge <= 16 && zeichen >= kPaareAb) {
            paare.resize(256 * 256);
            for (unsigned b = 0; b < 256; ++b) {
                const auto lb = static_cast<unsigned>(eintrag[b] >> 32);
                const std::uint64_t wb = eintrag[b] & 0xFFFFFFFFu;
                for (unsigned a = 0; a < 256; ++a) {
                    const std::uint64_t wa = eintrag[a] & 0xFFFFFFFFu;
                    const std::uint64_t la = eintrag[a] >> 32;
                    paare[a | (b << 8)] = ((wa << lb) | wb) | ((la + lb) << 32);
                }
            }
        }
    }
};

// Bits of the accumulator not yet stored, and where the next group goes.
struct Packer {
    unsigned char* g;
    std::uint64_t akku = 0;
    unsigned offen = 0; // 0..7 between steps

    // Adds a code of up to 32 bits (bits | length << 32). The whole bytes
    // then in the accumulator (at most five) are stored at once as eight
    // bytes, of which offen / 8 count, so the step has no branch on the
    // bit count.
    void schiebe(std::uint64_t e) {
        const auto len = static_cast<unsigned>(e >> 32);
        akku = (akku << len) | (e & 0xFFFFFFFFu);
        offen += len;
        // The offen bits, left-aligned; two shifts, so that no shift is by 64.
        const std::uint64_t oben = (akku << 1) << (63 - offen);
        const std::uint64_t be =
            std::endian::native == std::endian::little ? __builtin_bswap64(oben) : oben;
        std::memcpy(g, &be, 8);
        g += offen >> 3;
        offen &= 7;
    }
};

struct GepackteZeile {
    std::size_t gruppen = 0; // groups of the padded bit string, zero groups included
    std::size_t bits = 0;    // length of the bit string without pad
    unsigned pad = 0;
};

// Packs a line into its groups, most significant bit first, exactly as the
// padded bit string would give them, without writing that string first.
// puffer receives the groups, zero groups included, and room for the
// eight-byte stores behind them.
GepackteZeile packe(const CodeTafel& tafel, const TcodierTabelle& tabelle, const std::string& zeile,
                    std::vector<unsigned char>& puffer) {
    const auto* z = reinterpret_cast<const unsigned char*>(zeile.data());
    const std::size_t n = zeile.size();
    const std::size_t noetig = (n * tafel.maxLaenge) / 8 + 16;
    if (puffer.size() < noetig)
        puffer.resize(noetig);
    Packer p{puffer.data()};
    std::size_t i = 0;
    if (!tafel.paare.empty()) {
        for (; i + 2 <= n; i += 2)
            p.schiebe(tafel.paare[z[i] | (static_cast<unsigned>(z[i + 1]) << 8)]);
        if (i < n)
            p.schiebe(tafel.eintrag[z[i]]);
    } else {
        for (; i < n; ++i) {
            const std::string& code = tabelle[z[i]];
            if (code.size() <= CodeTafel::kKurz) {
                p.schiebe(tafel.eintrag[z[i]]);
            } else {
                for (const char b : code)
                    p.schiebe((b == '1' ? 1u : 0u) | (std::uint64_t{1} << 32));
            }
        }
    }
    GepackteZeile ergebnis;
    ergebnis.gruppen = static_cast<std::size_t>(p.g - puffer.data());
    ergebnis.bits = ergebnis.gruppen * 8 + p.offen;
    if (p.offen > 0) {
        // The last group, filled up with zeros.
        ergebnis.pad = 8 - p.offen;
        *p.g = static_cast<unsigned char>(p.akku << ergebnis.pad);
        ++ergebnis.gruppen;
    }
    return ergebnis;
}

// The '0'/'1' text of every byte value, most significant bit first, as the
// eight characters lie in memory.
const std::array<std::uint64_t, 256>& bitTexte() {
    static const std::array<std::uint64_t, 256> tafel = [] {
        std::array<std::uint64_t, 256> t{};
        for (unsigned v = 0; v < 256; ++v) {
            char text[8];
            for (unsigned k = 0; k < 8; ++k)
                text[k] = (v >> (7 - k)) & 1 ? '1' : '0';
            std::memcpy(&t[v], text, 8);
        }
        return t;
    }();
    return tafel;
}

// The bit string of a line, read back from its groups.
std::string bitText(const unsigned char* gruppen, const GepackteZeile& z) {
    const auto& texte = bitTexte();
    std::string s(z.gruppen * 8, '\0');
    char* p = s.data();
    for (std::size_t j = 0; j < z.gruppen; ++j)
        std::memcpy(p + 8 * j, &texte[gruppen[j]], 8);
    s.resize(z.bits); // the pad is no part of it
    return s;
}

} // namespace

void Tkomprimierung::codieren(const TZeilen& eingabe, TZeilen& binaer, TZeilen& ascii) {
    binaer.clear();
    ascii.clear();
    zaehleHaeufigkeiten(eingabe);
    if (!zweiZeichenVorhanden()) {
        fehler = kWenigerAlsZweiZeichen;
        return;
    }
    erzeugeListe();
    erzeugeBaum();
    erzeugeCodierTabelle();

    std::size_t zeichen = 0;
    for (const std::uint32_t h : haeufigkeit)
        zeichen += h;
    const CodeTafel tafel(codierTabelle, zeichen);
    binaer.reserve(eingabe.size());
    ascii.reserve(2 * eingabe.size());
    std::vector<unsigned char> puffer;
    std::string positionen;
    for (std::size_t i = 0; i < eingabe.size(); ++i) {
        const std::string& zeile = eingabe[i];
        if (i + 4 < eingabe.size())
            holeVoraus(eingabe[i + 4]);
        if (zeile.size() > kMaxZeile) {
            fehler = kZeileZuLang;
            return;
        }
        const GepackteZeile z = packe(tafel, codierTabelle, zeile, puffer);
        unsigned char* const gruppen = puffer.data();
        // Zero groups leave the packed line; their numbers go to the
        // positions line, where a number above 255 has no place. Lines with
        // a zero group are rare, so they get a pass of their own.
        positionen.clear();
        std::size_t gepackt = z.gruppen;
        if (std::memchr(gruppen, 0, z.gruppen) != nullptr) {
            for (std::size_t j = 0; j < z.gruppen; ++j) {
                if (gruppen[j] == 0) {
                    if (j + 1 > kMaxZeile) {
                        // Nothing of this line is output and it adds to no counter.
                        fehler = kZuVieleGruppen;
                        return;
                    }
                    positionen.push_back(static_cast<char>(j + 1));
                }
            }
        }
        binaer.push_back(bitText(gruppen, z));
        if (!positionen.empty()) {
            gepackt = static_cast<std::size_t>(
                std::remove(gruppen, gruppen + z.gruppen, static_cast<unsigned char>(0)) - gruppen);
        }
        gruppen[gepackt] = static_cast<unsigned char>('0' + z.pad);
        ascii.emplace_back(reinterpret_cast<const char*>(gruppen), gepackt + 1);
        ascii.push_back(positionen);
        zeichenAnzahl += static_cast<std::int32_t>(zeile.size());
        byteAnzahl += static_cast<std::int32_t>(z.gruppen);
    }
}

void Tkomprimierung::erzeugeBitZeilen(const TZeilen& eingabe, TZeilen& binaer) const {
    std::size_t zeichen = 0;
    for (const std::string& zeile : eingabe)
        zeichen += zeile.size();
    const CodeTafel tafel(codierTabelle, zeichen);
    binaer.clear();
    binaer.reserve(eingabe.size());
    std::vector<unsigned char> puffer;
    for (const std::string& zeile : eingabe) {
        const GepackteZeile z = packe(tafel, codierTabelle, zeile, puffer);
        binaer.push_back(bitText(puffer.data(), z));
    }
}

std::int32_t Tkomprimierung::getKomprimierungsgrad() {
    // Without encoded characters there is no ratio; the window asks only
    // after a successful encoding, which has at least two.
    if (zeichenAnzahl <= 0)
        return 0;
    const auto knoten = static_cast<std::int64_t>(baumZuText(baum->root.get()).size());
    // 64 bits: from about 21 million groups on, the product leaves 32 bits.
    const std::int64_t produkt = (knoten + byteAnzahl) * 100;
    // The default rounding mode sends halfway quotients to the even integer.
    return static_cast<std::int32_t>(
        std::nearbyint(static_cast<double>(produkt) / static_cast<double>(zeichenAnzahl)));
}

// ---------------------------------------------------------------------------
// Decoding

namespace {

// Zero bytes behind a line's bytes, so that the readers may load eight
// bytes at any bit of the line.
constexpr std::size_t kNachlauf = 16;

// The bytes of a packed line with its zero groups put back, as the bit
// string would hold them, followed by kNachlauf zero bytes. Each group goes
// in where its eight zeros would be inserted into the bit string: at byte
// k - 1, or at the end when that lies beyond it; a position of code 0,
// which no encoding writes, at the start.
void stelleGruppenHer(std::string_view daten, std::string_view positionen,
                      std::vector<unsigned char>& bytes) {
    const auto* d = reinterpret_cast<const unsigned char*>(daten.data());
    const std::size_t n = daten.size();
    bytes.clear();
    bytes.reserve(n + positionen.size() + kNachlauf);

    // The usual case: positions ascend and each lands inside what is there,
    // so every zero group ends up at its own number.
    std::size_t genommen = 0;
    bool einfach = true;
    for (const char ch : positionen) {
        const std::size_t k = static_cast<unsigned char>(ch);
        if (k == 0 || k - 1 < bytes.size() || k - 1 > n + (bytes.size() - genommen)) {
            einfach = false;
            break;
        }
        const std::size_t vorher = k - 1 - bytes.size();
        bytes.insert(bytes.end(), d + genommen, d + genommen + vorher);
        genommen += vorher;
        bytes.push_back(0);
    }
    if (einfach) {
        bytes.insert(bytes.end(), d + genommen, d + n);
        bytes.resize(bytes.size() + kNachlauf, 0);
        return;
    }

    // Any order. A group goes in at byte k - 1 <= 254, or at the end when
    // that lies beyond it, so only the first 255 bytes ever move one by
    // one: kopf holds them, bytes pushed out of it wait in mitte (reversed),
    // then follow the rest of the data and the zero groups at the end.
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
        if (kopf.size() > kMaxZeile) {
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

bool bitAn(const unsigned char* bytes, std::size_t pos) {
    return (bytes[pos >> 3] >> (7 - (pos & 7))) & 1;
}

// The walk bit by bit, for any tree. It ends in every case:
// - an empty tree decodes nothing: the line stays empty;
// - a root that is a leaf has the empty code and could never consume a
//   bit: the line stays empty;
// - a bit that selects a missing child drops the code begun so far,
//   that bit included; the walk goes on at the root with the next bit;
// - bits that run out inside a code are dropped.
void gehe(const TBinTreeNode* wurzel, const unsigned char* bytes, std::size_t pos,
          std::size_t bitZahl, std::string& text) {
    if (!wurzel || !wurzel->getLeft())
        return;
    while (pos < bitZahl) {
        const TBinTreeNode* k = wurzel;
        while (k && k->getLeft()) {
            if (pos == bitZahl)
                return;
            k = bitAn(bytes, pos++) ? k->getRight() : k->getLeft();
        }
        if (k)
            text.push_back(static_cast<char>(zeichenVon(*k)));
    }
}

// Decodes with tables indexed by the next kBits bits. Built only for trees
// whose inner nodes all have two children, so that every path ends in a
// leaf. The main table gives up to three whole codes at once; the single
// table gives one code, for the last bits of a line. Codes longer than
// kBits continue bit by bit from the node the table reached.
class Dekodierer {
  public:
    static constexpr unsigned kBits = 12;

    explicit Dekodierer(const TBinTreeNode* wurzel) {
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
                einzel_[index] = (len << 8) | zeichenVon(*k);
            }
        }
        // Up to three codes whose bits all lie within the kBits.
        mehr_.resize(groesse);
        for (std::uint32_t index = 0; index < groesse; ++index) {
            std::uint32_t zeichen = 0;
            unsigned gesamt = 0;
            unsigned anzahl = 0;
            while (anzahl < 3) {
                const std::uint32_t rest = (index << gesamt) & (groesse - 1);
                const std::uint32_t e = einzel_[rest];
                if (e & kLang)
                    break;
                const unsigned len = (e >> 8) & 0xFF;
                if (gesamt + len > kBits)
                    break;
                zeichen |= (e & 0xFF) << (8 * anzahl);
                gesamt += len;
                ++anzahl;
            }
            mehr_[index] = anzahl == 0 ? kLang : zeichen | (gesamt << 24) | (anzahl << 28);
        }
    }

    // Whether the table decoder can take this tree.
    static bool passt(const TBinTreeNode* wurzel) {
        if (!wurzel || !wurzel->getLeft())
            return false;
        std::vector<const TBinTreeNode*> stapel{wurzel};
        while (!stapel.empty()) {
            const TBinTreeNode* k = stapel.back();
            stapel.pop_back();
            if (!k->getLeft())
                continue;
            if (!k->getRight())
                return false;
            stapel.push_back(k->getLeft());
            stapel.push_back(k->getRight());
        }
        return true;
    }

    // Decodes bits [0, bitZahl) of bytes, which holds at least 16 readable
    // bytes past the last bit, into aus, which has room for bitZahl + 4
    // characters. Gives the number of characters; bits that end inside a
    // code are dropped, as in the walk.
    std::size_t dekodiere(const unsigned char* bytes, std::size_t bitZahl, char* aus) const {
        char* const anfang = aus;
        std::size_t pos = 0;
        // Four lookups of at most kBits each come out of one load of 57 bits.
        while (bitZahl - pos >= 4 * kBits) {
            std::uint64_t puffer = lade(bytes, pos);
            for (int i = 0; i < 4; ++i) {
                const std::uint32_t e = mehr_[puffer >> (64 - kBits)];
                if (e == kLang) {
                    aus = langerCode(bytes, pos, bitZahl, aus);
                    break;
                }
                if constexpr (std::endian::native == std::endian::little) {
                    const std::uint32_t zeichen = e & 0xFFFFFF;
                    std::memcpy(aus, &zeichen, 4); // the characters, lowest byte first
                } else {
                    aus[0] = static_cast<char>(e);
                    aus[1] = static_cast<char>(e >> 8);
                    aus[2] = static_cast<char>(e >> 16);
                }
                aus += e >> 28;
                const unsigned len = (e >> 24) & 0xF;
                puffer <<= len;
                pos += len;
            }
        }
        while (pos < bitZahl) {
            const std::uint32_t e = einzel_[lade(bytes, pos) >> (64 - kBits)];
            if (e & kLang) {
                aus = langerCode(bytes, pos, bitZahl, aus);
                continue;
            }
            const unsigned len = (e >> 8) & 0xFF;
            if (len > bitZahl - pos)
                break; // the bits end inside a code
            *aus++ = static_cast<char>(e & 0xFF);
            pos += len;
        }
        return static_cast<std::size_t>(aus - anfang);
    }

  private:
    static constexpr std::uint32_t kLang = 0x80000000u;

    // The bits from pos on, most significant first; at least 57 are valid.
    static std::uint64_t lade(const unsigned char* bytes, std::size_t pos) {
        std::uint64_t w;
        std::memcpy(&w, bytes + (pos >> 3), 8);
        if constexpr (std::endian::native == std::endian::little)
            w = __builtin_bswap64(w);
        return w << (pos & 7);
    }

    // One code longer than kBits, from pos; pos stays at bitZahl when the
    // bits end inside it.
    char* langerCode(const unsigned char* bytes, std::size_t& pos, std::size_t bitZahl,
                     char* aus) const {
        if (bitZahl - pos < kBits) {
            pos = bitZahl;
            return aus;
        }
        const TBinTreeNode* k = lange_[einzel_[lade(bytes, pos) >> (64 - kBits)] & ~kLang];
        pos += kBits;
        while (k->getLeft()) {
            if (pos == bitZahl)
                return aus;
            k = bitAn(bytes, pos++) ? k->getRight() : k->getLeft();
        }
        *aus++ = static_cast<char>(zeichenVon(*k));
        return aus;
    }

    std::vector<std::uint32_t> einzel_; // character | length << 8, or kLang | node
    std::vector<std::uint32_t> mehr_;   // characters | length << 24 | count << 28, or kLang
    std::vector<const TBinTreeNode*> lange_;
};

} // namespace

// Every pair gives one line. Input that no encoding with this tree wrote
// still ends each line: gehe says what each damaged case gives, and the
// table decoder gives the same. Only a pad character that is no digit stops
// with an error, after the lines before it.
void Tkomprimierung::decodieren(const TZeilen& ascii, TZeilen& ausgabe) {
    ausgabe.clear();
    if (ascii.size() < 2)
        return;
    ausgabe.reserve(ascii.size() / 2);
    const TBinTreeNode* wurzel = baum->root.get();
    std::unique_ptr<Dekodierer> tafel;
    if (Dekodierer::passt(wurzel))
        tafel = std::make_unique<Dekodierer>(wurzel);

    std::vector<unsigned char> bytes;
    std::vector<char> puffer;
    std::string text;
    for (std::size_t i = 0; i + 1 < ascii.size(); i += 2) {
        if (i + 9 < ascii.size()) {
            holeVoraus(ascii[i + 8]);
            holeVoraus(ascii[i + 9]);
        }
        const std::string& gepackt = ascii[i];
        // An empty packed line has no pad digit: it decodes to an empty line.
        if (gepackt.empty()) {
            ausgabe.emplace_back();
            continue;
        }
        const char padZeichen = gepackt.back();
        if (padZeichen < '0' || padZeichen > '9') {
            throw platform::EConvertError(std::string(1, padZeichen));
        }
        const std::size_t pad = static_cast<std::size_t>(padZeichen - '0');
        stelleGruppenHer(std::string_view(gepackt).substr(0, gepackt.size() - 1), ascii[i + 1],
                         bytes);
        const std::size_t bitZahlVoll = (bytes.size() - kNachlauf) * 8;
        // A bit string shorter than the pad count keeps all its bits.
        const std::size_t bitZahl = bitZahlVoll >= pad ? bitZahlVoll - pad : bitZahlVoll;

        if (tafel) {
            puffer.resize(std::max(puffer.size(), bitZahl + 4));
            ausgabe.emplace_back(puffer.data(),
                                 tafel->dekodiere(bytes.data(), bitZahl, puffer.data()));
        } else {
            text.clear();
            gehe(wurzel, bytes.data(), 0, bitZahl, text);
            ausgabe.push_back(text);
        }
    }
}

// ---------------------------------------------------------------------------
// The code file

namespace {

// Collects the file's bytes and hands them on in large pieces.
class Schreiber {
  public:
    explicit Schreiber(platform::TFileStream& datei) : datei_(datei) { puffer_.reserve(kStueck); }

    void zahl16(std::uint16_t v) {
        const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
        bytes(b, 2);
    }
    void zahl32(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        const char b[4] = {static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF),
                           static_cast<char>((u >> 16) & 0xFF), static_cast<char>(u >> 24)};
        bytes(b, 4);
    }
    void bytes(const char* p, std::size_t n) {
        puffer_.append(p, n);
        if (puffer_.size() >= kStueck)
            leere();
    }
    void leere() {
        datei_.writeBuffer(puffer_.data(), puffer_.size());
        puffer_.clear();
    }

  private:
    static constexpr std::size_t kStueck = 1 << 16;
    platform::TFileStream& datei_;
    std::string puffer_;
};

// Reads through a buffer and checks each length against what is left
// before it allocates for it. For a pipe or device, whose size is not
// known, a text grows only as its bytes actually arrive.
class Leser {
  public:
    explicit Leser(platform::TFileStream& datei) : datei_(datei), rest_(datei.remaining()) {}

    std::uint16_t zahl16() {
        unsigned char b[2];
        lies(b, 2);
        return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
    }
    std::int32_t zahl32() {
        unsigned char b[4];
        lies(b, 4);
        const std::uint32_t u = std::uint32_t{b[0]} | (std::uint32_t{b[1]} << 8) |
                                (std::uint32_t{b[2]} << 16) | (std::uint32_t{b[3]} << 24);
        return static_cast<std::int32_t>(u);
    }
    std::string text(std::size_t n) {
        if (rest_ >= 0 && n > static_cast<std::uint64_t>(rest_))
            throw platform::EReadError();
        std::string t;
        if (rest_ >= 0)
            t.reserve(n);
        while (t.size() < n) {
            if (anfang_ == puffer_.size() && !fuelle())
                throw platform::EReadError();
            const std::size_t stueck = std::min(n - t.size(), puffer_.size() - anfang_);
            t.append(puffer_.data() + anfang_, stueck);
            anfang_ += stueck;
            if (rest_ >= 0)
                rest_ -= static_cast<std::int64_t>(stueck);
        }
        return t;
    }

  private:
    void lies(unsigned char* ziel, std::size_t n) {
        const std::string t = text(n);
        std::memcpy(ziel, t.data(), n);
    }
    bool fuelle() {
        puffer_.resize(kStueck);
        const std::size_t gelesen = datei_.read(puffer_.data(), kStueck);
        puffer_.resize(gelesen);
        anfang_ = 0;
        return gelesen > 0;
    }

    static constexpr std::size_t kStueck = 1 << 16;
    platform::TFileStream& datei_;
    std::int64_t rest_; // bytes left in the file, -1 when unknown
    std::string puffer_;
    std::size_t anfang_ = 0;
};

} // namespace

void Tkomprimierung::speichern(const TZeilen& ascii, const std::string& dateiName) {
    platform::TFileStream datei = platform::TFileStream::create(dateiName);
    Schreiber schreiber(datei);
    const std::string text = baumZuText(baum->root.get());
    // A tree from erzeugeBaum has at most 511 nodes, one from a file at most
    // 65535, so the length fits the 16-bit field.
    assert(text.size() <= std::numeric_limits<std::uint16_t>::max());
    schreiber.zahl16(static_cast<std::uint16_t>(text.size()));
    schreiber.bytes(text.data(), text.size());
    schreiber.zahl32(static_cast<std::int32_t>(ascii.size()));
    for (const std::string& zeile : ascii) {
        schreiber.zahl32(static_cast<std::int32_t>(zeile.size()));
        schreiber.bytes(zeile.data(), zeile.size());
    }
    schreiber.leere();
    datei.close();
}

void Tkomprimierung::laden(TZeilen& ascii, const std::string& dateiName) {
    platform::TFileStream datei = platform::TFileStream::openRead(dateiName);
    Leser leser(datei);
    const std::uint16_t knoten = leser.zahl16();
    const std::string text = leser.text(knoten);
    baum = std::make_unique<TBinTree>();
    baum->root = textZuBaum(text);
    const std::int32_t zeilen = leser.zahl32();
    for (std::int32_t i = 0; i < zeilen; ++i) {
        const std::int32_t laenge = leser.zahl32();
        ascii.push_back(laenge > 0 ? leser.text(static_cast<std::size_t>(laenge)) : std::string());
    }
    datei.close();
}
