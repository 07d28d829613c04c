// The coder's named steps and the flow of codieren and decodieren. The
// packer (Packer.cpp), the decoder (Decoder.cpp) and the code file
// (Codedatei.cpp) do the byte work.
#include "coder/Huffman.h"

#include "coder/Decoder.h"
#include "coder/Packer.h"
#include "platform/Compiler.h"
#include "platform/Fehler.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <utility>

DEFINE_BITWERK_CLASS(TbaumElement, TBase)
DEFINE_BITWERK_CLASS(ThuffmanTreeNode, TBinTreeNode)

namespace {

// The character that marks an inner node, in the tree and in its preorder text.
constexpr unsigned char kInnererKnoten = 1;

using packer::kMaxZeile;

// Packed bytes from which decodieren builds the table decoder.
constexpr std::size_t kTafelAbBytes = 512;

// A node without a Huffman element counts as damaged; it has no frequency.
std::uint32_t haeufigkeitVon(const TBinTreeNode& knoten) {
    const TbaumElement* element = baumElementVon(knoten);
    return element ? element->getHaeufigKeit() : 0;
}

} // namespace

std::unique_ptr<TBase> TbaumElement::copy() {
    return std::make_unique<TbaumElement>(zeichen_, haeufigKeit_);
}

const TbaumElement* baumElementVon(const TBinTreeNode& knoten) {
    return dynamic_cast<const TbaumElement*>(knoten.getValue());
}

int ThuffmanTreeNode::compare(TBase& other) {
    const auto* knoten = dynamic_cast<TBinTreeNode*>(&other);
    const TbaumElement* x = baumElementVon(*this);
    const TbaumElement* y = knoten ? baumElementVon(*knoten) : nullptr;
    if (x == nullptr || y == nullptr)
        return kUnvergleichbar;
    const std::uint32_t a = x->getHaeufigKeit();
    const std::uint32_t b = y->getHaeufigKeit();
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
    // Where the lines begin and end does not matter here, so all their
    // characters are counted in one pass.
    {
        const std::string_view zeile = eingabe.alleZeichen();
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
        if (beobachter)
            beobachter->blattEingefuegt(*static_cast<TBinTreeNode*>(liste->getElement()),
                                        liste->position(), listenKnoten());
    }
}

TSchrittBeobachter::Liste Tkomprimierung::listenKnoten() const {
    TSchrittBeobachter::Liste knoten;
    const std::uint16_t war = liste->position();
    for (liste->first(); !liste->atEnd(); liste->next())
        knoten.push_back(static_cast<const TBinTreeNode*>(liste->getElement()));
    liste->moveTo(war);
    return knoten;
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
        if (beobachter)
            beobachter->knotenVerbunden(*static_cast<TBinTreeNode*>(liste->getElement()),
                                        liste->position(), listenKnoten());
    }
    if (!liste->isEmpty()) {
        liste->first();
        baum->root = static_cast<TBinTreeNode*>(liste->getElement())->copyNode();
        liste->clear();
    }
    if (beobachter)
        beobachter->baumFertig(baum->root.get());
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
        // A leaf without a Huffman element has no character to code.
        const TbaumElement* element = baumElementVon(*knoten);
        if (!knoten->getLeft() && element)
            codierTabelle[element->getZeichen()] = code;
        if (knoten->getRight())
            stapel.emplace_back(knoten->getRight(), code + '1');
        if (knoten->getLeft())
            stapel.emplace_back(knoten->getLeft(), code + '0');
    }
}

std::string Tkomprimierung::baumZuText(const TBinTreeNode* knoten) {
    // A node without a Huffman element has no character to stand for it; a
    // damaged tree is refused, as a tree file refuses a missing element.
    std::string text;
    std::vector<const TBinTreeNode*> stapel;
    if (knoten)
        stapel.push_back(knoten);
    while (!stapel.empty()) {
        const TBinTreeNode* k = stapel.back();
        stapel.pop_back();
        const TbaumElement* element = baumElementVon(*k);
        if (element == nullptr)
            throw platform::EInvalidProperty();
        text.push_back(static_cast<char>(element->getZeichen()));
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

void Tkomprimierung::codieren(const TZeilen& eingabe, TZeilen& binaer, TZeilen& ascii) {
    // A coder that already holds a state encodes nothing.
    if (fehler != kOk)
        return;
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

    // Every character's code is known now, and so the length of all bit
    // strings together; their groups and the packed lines take an eighth
    // of that, plus a pad group, and the pad digit and the positions line
    // of each line.
    std::size_t zeichen = 0;
    std::size_t bitsGesamt = 0;
    for (int c = 0; c < 256; ++c) {
        zeichen += haeufigkeit[c];
        bitsGesamt += std::size_t{haeufigkeit[c]} * codierTabelle[c].size();
    }
    const packer::CodeTafel tafel(codierTabelle, zeichen);
    // The packer and the copy of the groups write whole words past a
    // line's end.
    const std::size_t spielraum = packer::platzFuer(tafel, kMaxZeile) + 8;
    binaer.reserveBitZeilen(eingabe.size(), bitsGesamt / 8 + eingabe.size() + spielraum);
    ascii.reserve(2 * eingabe.size(), bitsGesamt / 8 + 2 * eingabe.size() + spielraum);
    std::string positionen;
    // A line packed into quelle is finished in gruppen, where its packed
    // line goes (the same place or before it): the bit string keeps the
    // groups before the zero groups leave; its '0'/'1' text is written when
    // it is read. False when it cannot be packed.
    const auto schliesseAb = [&](std::string_view zeile, const unsigned char* quelle,
                                 unsigned char* gruppen, const packer::GepackteZeile& z) {
        const bool mitNull =
            packer::verteileGruppen(quelle, z.gruppen, binaer.neueBitZeile(z.gruppen), gruppen);
        // Zero groups leave the packed line; their numbers go to the
        // positions line, where a number above 255 has no place.
        std::size_t gepackt = z.gruppen;
        if (mitNull && !packer::entferneNullgruppen(gruppen, z.gruppen, positionen, gepackt)) {
            // Nothing of this line is output and it adds to no counter.
            fehler = kZuVieleGruppen;
            return false;
        }
        binaer.fertigBitZeile(z.gruppen, z.bits);
        gruppen[gepackt] = static_cast<unsigned char>('0' + z.pad);
        ascii.fertig(gepackt + 1);
        if (mitNull)
            ascii.push_back(positionen);
        else
            ascii.fertig(0); // an empty positions line
        zeichenAnzahl += static_cast<std::int32_t>(zeile.size());
        byteAnzahl += static_cast<std::int32_t>(z.gruppen);
        return true;
    };
    for (std::size_t i = 0; i < eingabe.size(); ++i) {
        const std::string_view zeile = eingabe[i];
        if (zeile.size() > kMaxZeile) {
            fehler = kZeileZuLang;
            return;
        }
        const std::size_t platz = packer::platzFuer(tafel, zeile.size());
        if (!tafel.paare.empty() && i + 1 < eingabe.size() && eingabe[i + 1].size() <= kMaxZeile) {
            // Two lines packed side by side; the second one's groups wait
            // behind the first one's room and move to their place once the
            // first line is finished.
            const std::string_view zweite = eingabe[i + 1];
            const std::size_t platzZweite = packer::platzFuer(tafel, zweite.size());
            auto* const gruppen =
                reinterpret_cast<unsigned char*>(ascii.neueZeile(platz + platzZweite));
            unsigned char* const warten = gruppen + platz;
            packer::GepackteZeile z;
            packer::GepackteZeile zz;
            packer::packeZwei(tafel, zeile, gruppen, zweite, warten, z, zz);
            if (!schliesseAb(zeile, gruppen, gruppen, z))
                return;
            // The first line took at most its room, so this lies at or
            // before the waiting groups.
            auto* const ziel = reinterpret_cast<unsigned char*>(ascii.neueZeile(platzZweite));
            if (!schliesseAb(zweite, warten, ziel, zz))
                return;
            ++i;
            continue;
        }
        auto* const gruppen = reinterpret_cast<unsigned char*>(ascii.neueZeile(platz));
        if (!schliesseAb(zeile, gruppen, gruppen,
                         packer::packe(tafel, codierTabelle, zeile, gruppen)))
            return;
    }
}

void Tkomprimierung::erzeugeBitZeilen(const TZeilen& eingabe, TZeilen& binaer) const {
    const packer::CodeTafel tafel(codierTabelle, eingabe.zeichenAnzahl());
    binaer.clear();
    binaer.reserveBitZeilen(eingabe.size(), 0);
    for (const std::string_view zeile : eingabe) {
        const std::size_t platz = packer::platzFuer(tafel, zeile.size());
        const packer::GepackteZeile z =
            packer::packe(tafel, codierTabelle, zeile, binaer.neueBitZeile(platz));
        binaer.fertigBitZeile(z.gruppen, z.bits);
    }
}

std::int32_t Tkomprimierung::getKomprimierungsgrad() const {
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

// Every pair gives one line. Input that no encoding with this tree wrote
// still ends each line: gehe says what each damaged case gives, and the
// table decoder gives the same. Only a pad character that is no digit stops
// with an error, after the lines before it.
void Tkomprimierung::decodieren(const TZeilen& ascii, TZeilen& ausgabe) {
    ausgabe.clear();
    if (ascii.size() < 2)
        return;
    // Text usually packs to about half its size; the list grows beyond.
    ausgabe.reserve(ascii.size() / 2, 2 * ascii.zeichenAnzahl());
    const TBinTreeNode* wurzel = baum->root.get();
    // Building the tables costs about as much as walking some thousand
    // bits, so a few short lines are walked; both give the same lines.
    std::size_t gepackteBytes = 0;
    for (std::size_t i = 0; i + 1 < ascii.size(); i += 2)
        gepackteBytes += ascii[i].size();
    std::unique_ptr<decoder::Dekodierer> tafel;
    // A listener follows the walk, so it gets no table.
    if (!beobachter && gepackteBytes >= kTafelAbBytes && decoder::Dekodierer::passt(wurzel))
        tafel = std::make_unique<decoder::Dekodierer>(wurzel);

    // The table decoder reads up to kNachlauf bytes behind a line's bits and
    // does not depend on their values; a line without zero groups whose
    // block goes on that far is decoded where it lies. (Lines of bits are
    // written when read and lie in no one block.)
    const std::string_view block = ascii.bitZeilen() ? std::string_view() : ascii.alleZeichen();
    const char* const blockEnde = block.data() + block.size();
    std::vector<unsigned char> bytes;
    std::string text;
    for (std::size_t i = 0; i + 1 < ascii.size(); i += 2) {
        const std::string_view gepackt = ascii[i];
        // An empty packed line has no pad digit: it decodes to an empty line.
        if (gepackt.empty()) {
            ausgabe.push_back({});
            if (beobachter)
                beobachter->zeileDekodiert(ausgabe.back());
            continue;
        }
        const char padZeichen = gepackt.back();
        if (padZeichen < '0' || padZeichen > '9') {
            throw platform::EConvertError(std::string(1, padZeichen));
        }
        const std::size_t pad = static_cast<std::size_t>(padZeichen - '0');
        const std::string_view daten = gepackt.substr(0, gepackt.size() - 1);
        const std::string_view positionen = ascii[i + 1];
        const unsigned char* bits;
        std::size_t bitZahlVoll;
        if (tafel && positionen.empty() && !block.empty() &&
            static_cast<std::size_t>(blockEnde - (daten.data() + daten.size())) >=
                decoder::kNachlauf) {
            bits = reinterpret_cast<const unsigned char*>(daten.data());
            bitZahlVoll = daten.size() * 8;
        } else {
            if (beobachter)
                beobachter->paarBegonnen(daten, positionen, static_cast<unsigned>(pad));
            decoder::stelleGruppenHer(daten, positionen, bytes);
            bits = bytes.data();
            bitZahlVoll = (bytes.size() - decoder::kNachlauf) * 8;
        }
        // A bit string shorter than the pad count keeps all its bits.
        const std::size_t bitZahl = bitZahlVoll >= pad ? bitZahlVoll - pad : bitZahlVoll;

        if (beobachter) {
            beobachter->gruppenHergestellt(bits, bitZahlVoll, bitZahl);
            text.clear();
            decoder::gehe(wurzel, bits, 0, bitZahl, text, *beobachter);
            ausgabe.push_back(text);
            beobachter->zeileDekodiert(text);
        } else if (tafel) {
            char* const aus = ausgabe.neueZeile(bitZahl + 4);
            ausgabe.fertig(tafel->dekodiere(bits, bitZahl, aus));
        } else {
            text.clear();
            decoder::gehe(wurzel, bits, 0, bitZahl, text);
            ausgabe.push_back(text);
        }
    }
}
