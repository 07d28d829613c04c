// SPDX-License-Identifier: GPL-3.0-or-later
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

namespace {

// Lines that codieren finishes before the lists learn of them.
constexpr std::size_t kStapel = 64;

// Packs lines into the bit-string list and the packed list a batch at a
// time. Within a batch each line is written behind the one before and only
// its lengths are noted; the lists learn of the batch's lines at once. So
// finishing a line touches no list, whose fields every store of a group
// would make the compiler load again, and a line's place waits on no list.
class TStapelPacker {
  public:
    TStapelPacker(const packer::CodeTafel& tafel, const TcodierTabelle& tabelle, TZeilen& binaer,
                  TZeilen& ascii)
        : tafel_(tafel), tabelle_(tabelle), binaer_(binaer), ascii_(ascii) {}

    // Packs lines [von, bis) of eingabe, at most kStapel and none longer
    // than kMaxZeile, whose room together is raum, and appends them to both
    // lists. Gives how many were packed: a line that cannot be packed and
    // those behind it are not.
    std::size_t packe(const TZeilen& eingabe, std::size_t von, std::size_t bis, std::size_t raum) {
        bits_ = binaer_.neueBitZeile(raum);
        aus_ = reinterpret_cast<unsigned char*>(ascii_.neueZeile(raum));
        anzahl_ = 0;
        zeichen_ = 0;
        gruppenGesamt_ = 0;
        const bool paarweise = !tafel_.paare.empty();
        std::size_t i = von;
        for (; i < bis; ++i) {
            const std::string_view zeile = eingabe[i];
            if (paarweise && i + 1 < bis) {
                if (!packePaar(zeile, eingabe[i + 1]))
                    break;
                ++i;
                continue;
            }
            const packer::GepackteZeile z = packer::packe(tafel_, tabelle_, zeile, aus_);
            if (!schliesseAb(zeile, aus_, z))
                break;
        }
        binaer_.fertigBitZeilen(gruppen_.data(), bitZahl_.data(), anzahl_);
        ascii_.fertigZeilen(laengen_.data(), 2 * anzahl_);
        return anzahl_;
    }

    // The characters and the groups of the lines packed by the last packe.
    std::size_t zeichen() const { return zeichen_; }
    std::size_t gruppen() const { return gruppenGesamt_; }

  private:
    // Two lines packed side by side, so that the two chains of shifts and
    // stores do not wait on each other. The second line's groups wait
    // behind the first one's room and move to their place once the first
    // line is finished. False when either cannot be packed.
    bool packePaar(std::string_view erste, std::string_view zweite) {
        unsigned char* const warten = aus_ + packer::platzFuer(tafel_, erste.size());
        packer::GepackteZeile z;
        packer::GepackteZeile zz;
        packer::packeZwei(tafel_, erste, aus_, zweite, warten, z, zz);
        // The first line takes at most its room, so the second one's place
        // lies at or before the waiting groups.
        return schliesseAb(erste, aus_, z) && schliesseAb(zweite, warten, zz);
    }

    // A line packed into quelle is finished where the next lines go: the
    // bit string keeps the groups before the zero groups leave (its
    // '0'/'1' text is written when it is read); the packed line and its
    // positions line follow one another. False when it cannot be packed:
    // nothing of it is output and it adds to no counter.
    bool schliesseAb(std::string_view zeile, const unsigned char* quelle,
                     const packer::GepackteZeile& z) {
        std::size_t gepackt = z.gruppen + 1;
        if (!packer::verteileGruppen(quelle, z.gruppen, bits_, aus_)) {
            aus_[z.gruppen] = static_cast<unsigned char>('0' + z.pad);
        } else {
            // Zero groups leave the packed line; their numbers go to the
            // positions line behind it, where a number above 255 has no
            // place.
            gepackt = packer::trenneNullgruppen(bits_, z.gruppen, z.pad, aus_);
            if (gepackt == 0)
                return false;
        }
        gruppen_[anzahl_] = z.gruppen;
        bitZahl_[anzahl_] = z.bits;
        laengen_[2 * anzahl_] = gepackt;
        laengen_[2 * anzahl_ + 1] = z.gruppen + 1 - gepackt;
        ++anzahl_;
        bits_ += z.gruppen;
        aus_ += z.gruppen + 1;
        zeichen_ += zeile.size();
        gruppenGesamt_ += z.gruppen;
        return true;
    }

    const packer::CodeTafel& tafel_;
    const TcodierTabelle& tabelle_;
    TZeilen& binaer_;
    TZeilen& ascii_;
    unsigned char* bits_ = nullptr; // where the next line's groups go
    unsigned char* aus_ = nullptr;  // where the next packed line goes
    std::size_t anzahl_ = 0;
    std::size_t zeichen_ = 0;
    std::size_t gruppenGesamt_ = 0;
    std::array<std::size_t, kStapel> gruppen_;
    std::array<std::size_t, kStapel> bitZahl_;
    std::array<std::size_t, 2 * kStapel> laengen_;
};

} // namespace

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
    // A batch takes the room its lines could need at most, and the packer
    // and the copy of the groups write whole words past a line's end.
    const std::size_t spielraum = kStapel * packer::platzFuer(tafel, kMaxZeile) + 8;
    binaer.reserveBitZeilen(eingabe.size(), bitsGesamt / 8 + eingabe.size() + spielraum);
    ascii.reserve(2 * eingabe.size(), bitsGesamt / 8 + 2 * eingabe.size() + spielraum);
    TStapelPacker stapel(tafel, codierTabelle, binaer, ascii);
    for (std::size_t i = 0; i < eingabe.size();) {
        // A batch ends before a line too long to pack.
        std::size_t bis = i;
        std::size_t raum = 8;
        for (; bis < eingabe.size() && bis - i < kStapel && eingabe.laenge(bis) <= kMaxZeile; ++bis)
            raum += packer::platzFuer(tafel, eingabe.laenge(bis));
        const std::size_t gepackt = stapel.packe(eingabe, i, bis, raum);
        zeichenAnzahl += static_cast<std::int32_t>(stapel.zeichen());
        byteAnzahl += static_cast<std::int32_t>(stapel.gruppen());
        if (gepackt < bis - i) {
            fehler = kZuVieleGruppen;
            return;
        }
        if (bis < eingabe.size() && eingabe.laenge(bis) > kMaxZeile) {
            fehler = kZeileZuLang;
            return;
        }
        i = bis;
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
