// The coder's named steps and the flow of codieren and decodieren. The
// packer (Packer.cpp), the decoder (Decoder.cpp) and the code file
// (Codedatei.cpp) do the byte work.
#include "coder/Huffman.h"

#include "coder/Decoder.h"
#include "coder/Packer.h"
#include "platform/Bits.h"
#include "platform/Fehler.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <utility>

DEFINE_BITWERK_CLASS(TbaumElement, TBase)
DEFINE_BITWERK_CLASS(ThuffmanTreeNode, TBinTreeNode)

namespace {

using packer::kMaxZeile;

// Packed bytes from which decodieren builds the table decoder.
constexpr std::size_t kTafelAbBytes = 512;

} // namespace

std::unique_ptr<TBase> TbaumElement::copy() {
    return std::make_unique<TbaumElement>(zeichen_, haeufigKeit_);
}

std::uint32_t TbaumElement::haeufigkeitVon(const TBinTreeNode& knoten) {
    const TbaumElement* element = baumElementVon(knoten);
    return element ? element->getHaeufigKeit() : 0;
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

void Tkomprimierung::beginneNeu() {
    fehler = kOk;
    haeufigkeit.fill(0);
    for (std::string& code : codierTabelle)
        code.clear();
    liste->clear();
    baum->root.reset();
    zeichenAnzahl = 0;
    byteAnzahl = 0;
}

// ---------------------------------------------------------------------------
// Counting and the tree

void Tkomprimierung::zaehleHaeufigkeiten(const TZeilen& eingabe) {
    // Where the lines begin and end does not matter here, so all their
    // characters are counted in one pass.
    platform::zaehleBytes(eingabe.alleZeichen(), haeufigkeit);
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

void Tkomprimierung::erzeugeListe(TSchrittBeobachter* beobachter) {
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

void Tkomprimierung::erzeugeBaum(TSchrittBeobachter* beobachter) {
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
        const std::uint32_t summe =
            TbaumElement::haeufigkeitVon(*links) + TbaumElement::haeufigkeitVon(*rechts);
        std::unique_ptr<TBase> knoten = std::make_unique<ThuffmanTreeNode>(
            std::move(links), std::make_unique<TbaumElement>(TbaumElement::kInnererKnoten, summe),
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
        if (c == TbaumElement::kInnererKnoten) {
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
    // Only the low eight bits have a place; the loop stops once no set bit
    // is left.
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
    beginneNeu();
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
    // A line packed into quelle is finished in gruppen, where its packed
    // line goes (the same place or before it): the bit string keeps the
    // groups before the zero groups leave; its '0'/'1' text is written when
    // it is read. False when it cannot be packed.
    const auto schliesseAb = [&](std::string_view zeile, const unsigned char* quelle,
                                 unsigned char* gruppen, const packer::GepackteZeile& z) {
        unsigned char* const bits = binaer.neueBitZeile(z.gruppen);
        std::size_t gepackt = z.gruppen + 1;
        if (!packer::verteileGruppen(quelle, z.gruppen, bits, gruppen)) {
            gruppen[z.gruppen] = static_cast<unsigned char>('0' + z.pad);
        } else {
            // Zero groups leave the packed line; their numbers go to the
            // positions line behind it, where a number above 255 has no
            // place.
            gepackt = packer::trenneNullgruppen(bits, z.gruppen, z.pad, gruppen);
            if (gepackt == 0) {
                // Nothing of this line is output and it adds to no counter.
                fehler = kZuVieleGruppen;
                return false;
            }
        }
        binaer.fertigBitZeile(z.gruppen, z.bits);
        ascii.fertig(gepackt);
        ascii.fertig(z.gruppen + 1 - gepackt);
        zeichenAnzahl += static_cast<std::int32_t>(zeile.size());
        byteAnzahl += static_cast<std::int32_t>(z.gruppen);
        return true;
    };
    // Two lines packed side by side, so that the two chains of shifts and
    // stores do not wait on each other. The second line's groups wait
    // behind the first one's room and move to their place once the first
    // line is finished. False when either cannot be packed.
    const auto packePaar = [&](std::string_view erste, std::string_view zweite) {
        const std::size_t platz = packer::platzFuer(tafel, erste.size());
        const std::size_t platzZweite = packer::platzFuer(tafel, zweite.size());
        auto* const gruppen =
            reinterpret_cast<unsigned char*>(ascii.neueZeile(platz + platzZweite));
        unsigned char* const warten = gruppen + platz;
        packer::GepackteZeile z;
        packer::GepackteZeile zz;
        packer::packeZwei(tafel, erste, gruppen, zweite, warten, z, zz);
        if (!schliesseAb(erste, gruppen, gruppen, z))
            return false;
        // The first line took at most its room, so this lies at or before
        // the waiting groups.
        auto* const ziel = reinterpret_cast<unsigned char*>(ascii.neueZeile(platzZweite));
        return schliesseAb(zweite, warten, ziel, zz);
    };
    const bool paarweise = !tafel.paare.empty();
    for (std::size_t i = 0; i < eingabe.size(); ++i) {
        const std::string_view zeile = eingabe[i];
        if (zeile.size() > kMaxZeile) {
            fehler = kZeileZuLang;
            return;
        }
        if (paarweise && i + 1 < eingabe.size() && eingabe.laenge(i + 1) <= kMaxZeile) {
            if (!packePaar(zeile, eingabe[i + 1]))
                return;
            ++i;
            continue;
        }
        auto* const gruppen = reinterpret_cast<unsigned char*>(
            ascii.neueZeile(packer::platzFuer(tafel, zeile.size())));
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
    // The preorder text has one character per node.
    const std::int64_t knoten = baum->count();
    // 64 bits: from about 21 million groups on, the product leaves 32 bits.
    const std::int64_t produkt = (knoten + byteAnzahl) * 100;
    // The default rounding mode sends halfway quotients to the even integer.
    return static_cast<std::int32_t>(
        std::nearbyint(static_cast<double>(produkt) / static_cast<double>(zeichenAnzahl)));
}

// ---------------------------------------------------------------------------
// Decoding

namespace {

// Decodes pair after pair, in one of three ways for a whole call: through
// the tables, walking the tree, or walking it with a listener told of
// every bit and code.
class TPaarDekodierer {
  public:
    TPaarDekodierer(const TBinTreeNode* wurzel, const decoder::Dekodierer* tafel,
                    TSchrittBeobachter* beobachter, std::string_view block)
        : wurzel_(wurzel), tafel_(tafel), beobachter_(beobachter), block_(block) {}

    // Appends the pair's line to ausgabe. A pad character that is no digit
    // fails with EConvertError.
    void dekodiereZeile(std::string_view gepackt, std::string_view positionen, TZeilen& ausgabe) {
        // An empty packed line has no pad digit: it decodes to an empty line.
        if (gepackt.empty()) {
            ausgabe.push_back({});
            if (beobachter_)
                beobachter_->zeileDekodiert({});
            return;
        }
        const char padZeichen = gepackt.back();
        if (padZeichen < '0' || padZeichen > '9')
            throw platform::EConvertError(std::string(1, padZeichen));
        const auto pad = static_cast<unsigned>(padZeichen - '0');
        const std::string_view daten = gepackt.substr(0, gepackt.size() - 1);

        if (beobachter_) {
            beobachter_->paarBegonnen(daten, positionen, pad);
            const std::size_t bitZahlVoll = stelleHer(daten, positionen);
            const std::size_t bitZahl = ohnePad(bitZahlVoll, pad);
            beobachter_->gruppenHergestellt(bytes_.data(), bitZahlVoll, bitZahl);
            text_.clear();
            decoder::gehe(wurzel_, bytes_.data(), 0, bitZahl, text_, *beobachter_);
            ausgabe.push_back(text_);
            beobachter_->zeileDekodiert(text_);
        } else if (tafel_) {
            // The tables read up to kNachlauf bytes behind a line's bits and
            // do not depend on their values; a line without zero groups
            // whose block goes on that far is decoded where it lies.
            const unsigned char* bits;
            std::size_t bitZahlVoll;
            if (positionen.empty() && liegtImBlock(daten)) {
                bits = reinterpret_cast<const unsigned char*>(daten.data());
                bitZahlVoll = daten.size() * 8;
            } else {
                bitZahlVoll = stelleHer(daten, positionen);
                bits = bytes_.data();
            }
            const std::size_t bitZahl = ohnePad(bitZahlVoll, pad);
            char* const aus = ausgabe.neueZeile(bitZahl + 4);
            ausgabe.fertig(tafel_->dekodiere(bits, bitZahl, aus));
        } else {
            const std::size_t bitZahl = ohnePad(stelleHer(daten, positionen), pad);
            text_.clear();
            decoder::gehe(wurzel_, bytes_.data(), 0, bitZahl, text_);
            ausgabe.push_back(text_);
        }
    }

  private:
    // The line's bytes with its zero groups back in bytes_; gives their bits.
    std::size_t stelleHer(std::string_view daten, std::string_view positionen) {
        decoder::stelleGruppenHer(daten, positionen, bytes_);
        return (bytes_.size() - decoder::kNachlauf) * 8;
    }
    // A bit string shorter than the pad count keeps all its bits.
    static std::size_t ohnePad(std::size_t bitZahl, unsigned pad) {
        return bitZahl >= pad ? bitZahl - pad : bitZahl;
    }
    // Whether kNachlauf bytes of the block follow the line's bytes. (Lines
    // of bits are written when read and lie in no one block.)
    bool liegtImBlock(std::string_view daten) const {
        return !block_.empty() &&
               static_cast<std::size_t>(block_.data() + block_.size() -
                                        (daten.data() + daten.size())) >= decoder::kNachlauf;
    }

    const TBinTreeNode* wurzel_;
    const decoder::Dekodierer* tafel_;
    TSchrittBeobachter* beobachter_;
    std::string_view block_;
    std::vector<unsigned char> bytes_;
    std::string text_;
};

} // namespace

// Every pair gives one line. Input that no encoding with this tree wrote
// still ends each line: gehe says what each damaged case gives, and the
// table decoder gives the same. Only a pad character that is no digit stops
// with an error, after the lines before it.
void Tkomprimierung::decodieren(const TZeilen& ascii, TZeilen& ausgabe,
                                TSchrittBeobachter* beobachter) {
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
        gepackteBytes += ascii.laenge(i);
    std::unique_ptr<decoder::Dekodierer> tafel;
    // A listener follows the walk, so it gets no table.
    if (!beobachter && gepackteBytes >= kTafelAbBytes && decoder::Dekodierer::passt(wurzel))
        tafel = std::make_unique<decoder::Dekodierer>(wurzel);

    TPaarDekodierer paare(wurzel, tafel.get(), beobachter,
                          ascii.bitZeilen() ? std::string_view() : ascii.alleZeichen());
    for (std::size_t i = 0; i + 1 < ascii.size(); i += 2)
        paare.dekodiereZeile(ascii[i], ascii[i + 1], ausgabe);
}
