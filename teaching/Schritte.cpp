// SPDX-License-Identifier: GPL-3.0-or-later
#include "teaching/Schritte.h"

#include "coder/Packer.h"
#include "platform/Fehler.h"

#include <cstdio>
#include <unordered_map>
#include <utility>

namespace {

// Records the coder's own tree building, line packing and pair decoding as lists of steps that can
// be shown later. For building and decoding, a listener is handed to the coder and turns each
// callback into a step. Packing has no listener: it calls the packer directly and derives its
// steps from the results. The listeners write into a result owned by the calling function and rely
// on the coder's callback order, because some steps are numbered or altered according to what was
// recorded before. Trees are copied into value form, so the steps outlive the coder's nodes.
std::vector<TCodebaum> werte(const TSchrittBeobachter::Liste& liste) {
    std::vector<TCodebaum> ergebnis;
    ergebnis.reserve(liste.size());
    for (const TBinTreeNode* k : liste)
        ergebnis.push_back(codebaumVon(k));
    return ergebnis;
}

class TAufbauRekorder : public TSchrittBeobachter {
  public:
    explicit TAufbauRekorder(TAufbau& aufbau) : aufbau_(aufbau) {}

    // The coder frees its leaves with the first merge, so the list is kept
    // as values.
    void blattEingefuegt(const TBinTreeNode& blatt, std::size_t platz, const Liste&) override {
        // Iterator arithmetic takes a signed offset, hence the cast. The mirror list stays in the
        // coder's order because each leaf goes in at the place the coder reports: if a leaf stands
        // at 0 and the next one is also reported at 0, the older one moves to 1.
        const auto stelle = static_cast<std::ptrdiff_t>(platz);
        blattWerte_.insert(blattWerte_.begin() + stelle, codebaumVon(&blatt));
    }

    // The new node's children are read from the copied tree at its place in the work list, not
    // from the coder's node, so the links and the indices passed to knotenAngabe belong to the
    // same tree.
    void knotenVerbunden(const TBinTreeNode&, std::size_t platz, const Liste& liste) override {
        // Must run before the number is taken below. The leaf list is then step 0, so the first
        // merge finds one step recorded and gets number 1, the second gets 2.
        schliesseBlattliste();
        TAufbauSchritt s;
        s.art = TAufbauSchritt::Art::Verbinden;
        s.zeile = PseudoAufbau::KnotenEinfuegen;
        s.arbeitsliste = werte(liste);
        s.neu = static_cast<int>(platz);
        s.nummer = aufbau_.schritte.size();
        const TCodebaum& neuerBaum = s.arbeitsliste[platz];
        const TKnoten& wurzel = neuerBaum.knoten.front();
        s.links = knotenAngabe(neuerBaum, wurzel.links);
        s.rechts = knotenAngabe(neuerBaum, wurzel.rechts);
        s.neuerKnoten = knotenAngabe(neuerBaum, neuerBaum.wurzel());
        if (liste.size() == 1) {
            s.einordnung = TAufbauSchritt::Einordnung::EinzigerKnoten;
        } else if (platz + 1 < liste.size()) {
            // The node behind the new one is the first that is not rarer, so its frequency is
            // equal or higher. Merging 2 and 3 in front of a node of 5 sets
            // naechsterGleichHaeufig; in front of a node of 6 it stays false.
            s.einordnung = TAufbauSchritt::Einordnung::VorNichtSelteneren;
            const TCodebaum& danach = s.arbeitsliste[platz + 1];
            s.naechster = knotenAngabe(danach, danach.wurzel());
            s.naechsterGleichHaeufig = s.naechster.h == s.neuerKnoten.h;
        } else {
            s.einordnung = TAufbauSchritt::Einordnung::AmEnde;
        }
        aufbau_.schritte.push_back(std::move(s));
    }

    // Closes the leaf list too, since with a single leaf there is no merge that would have done
    // it. A null root leaves the final work list empty.
    void baumFertig(const TBinTreeNode* wurzel) override {
        schliesseBlattliste();
        TAufbauSchritt s;
        s.art = TAufbauSchritt::Art::Fertig;
        s.zeile = PseudoAufbau::WurzelFertig;
        if (wurzel)
            s.arbeitsliste.push_back(codebaumVon(wurzel));
        aufbau_.schritte.push_back(std::move(s));
    }

  private:
    // The leaf list is complete once the first merge or the end comes.
    void schliesseBlattliste() {
        // Any recorded step means the leaf list was already written. This makes the call harmless
        // to repeat, so both callbacks can begin with it.
        if (!aufbau_.schritte.empty())
            return;
        TAufbauSchritt s;
        s.art = TAufbauSchritt::Art::Blattliste;
        s.zeile = PseudoAufbau::BlattEinfuegen;
        s.arbeitsliste = blattWerte_;
        // Writing the bound as i + 1 < size avoids the unsigned underflow that size - 1 would give
        // for an empty list. The search stops at the first pair: frequencies 1, 2, 2, 2 report the
        // leaves at places 1 and 2 and not the later pair.
        for (std::size_t i = 0; i + 1 < blattWerte_.size(); ++i) {
            const TKnoten& a = blattWerte_[i].knoten.front();
            const TKnoten& b = blattWerte_[i + 1].knoten.front();
            if (a.h == b.h && a.zeichen >= 0 && b.zeichen >= 0) {
                s.gleichstand = TGleichHaeufig{static_cast<unsigned char>(a.zeichen),
                                               static_cast<unsigned char>(b.zeichen)};
                break;
            }
        }
        aufbau_.schritte.push_back(std::move(s));
    }

    TAufbau& aufbau_;
    std::vector<TCodebaum> blattWerte_;
};

} // namespace

TKnotenAngabe knotenAngabe(const TCodebaum& baum, int index) {
    TKnotenAngabe angabe;
    // The sign is tested first because a negative index cast to size_t would become a huge number.
    // Callers may therefore pass -1 for a missing child and get an empty result with frequency 0.
    if (index < 0 || static_cast<std::size_t>(index) >= baum.knoten.size())
        return angabe;
    angabe.h = baum.knoten[static_cast<std::size_t>(index)].h;
    // An explicit stack replaces recursion, so a very deep tree can't exhaust the call stack.
    std::vector<int> stapel{index};
    while (!stapel.empty()) {
        const TKnoten& k = baum.knoten[static_cast<std::size_t>(stapel.back())];
        stapel.pop_back();
        if (k.blatt()) {
            if (k.zeichen >= 0)
                angabe.zeichen.push_back(static_cast<char>(k.zeichen));
            continue;
        }
        // The right child is pushed first so that the left one is popped first; that yields the
        // leaves' characters from left to right. Swapping the two pushes would reverse the names
        // of nodes.
        if (k.rechts >= 0)
            stapel.push_back(k.rechts);
        if (k.links >= 0)
            stapel.push_back(k.links);
    }
    return angabe;
}

// The three coder calls build on each other: the list of leaves, then the tree from that list,
// then the code table from the tree. The last one needs no listener, as its result is copied
// directly into codes.
TAufbau aufbauSchritte(const std::array<std::uint32_t, 256>& haeufigkeit) {
    TAufbau aufbau;
    Tkomprimierung coder;
    coder.haeufigkeit = haeufigkeit;
    TAufbauRekorder rekorder(aufbau);
    coder.erzeugeListe(&rekorder);
    coder.erzeugeBaum(&rekorder);
    coder.erzeugeCodierTabelle();
    // Counting upwards gives the ascending order that codes promises. Characters whose table entry
    // is empty get no entry.
    for (int c = 0; c < 256; ++c) {
        if (!coder.codierTabelle[c].empty())
            aufbau.codes.push_back(
                {static_cast<unsigned char>(c), haeufigkeit[c], coder.codierTabelle[c]});
    }
    return aufbau;
}

// ---------------------------------------------------------------- Packen

std::string hexZahl(int wert) {
    char text[8];
    // Masking to one byte keeps the output at two digits: 5 gives "05", and 368, which is 0x170,
    // gives "70".
    std::snprintf(text, sizeof text, "%02X", static_cast<unsigned>(wert & 0xFF));
    return text;
}

TPacken packSchritte(const TcodierTabelle& tabelle, std::string_view zeile) {
    TPacken p;
    p.zeile = std::string(zeile);
    for (const char c : zeile)
        p.codes.push_back(tabelle[static_cast<unsigned char>(c)]);

    const packer::CodeTafel tafel(tabelle, zeile.size());
    std::vector<unsigned char> puffer(packer::platzFuer(tafel, zeile.size()));
    const packer::GepackteZeile z = packer::packe(tafel, tabelle, zeile, puffer.data());
    // The text is made for whole groups and cut afterwards. With 13 bits there are 2 groups, so 16
    // characters are written and the first 13 are kept; the remaining 3 are the pad.
    std::string bitText(z.gruppen * 8, '0');
    packer::schreibeBitText(puffer.data(), z, bitText.data());
    p.bits = bitText.substr(0, z.bits);
    p.pad = z.pad;
    // The groups must be copied out before entferneNullgruppen runs, because that call closes the
    // gaps in the same buffer and the zero groups would be gone.
    for (std::size_t j = 0; j < z.gruppen; ++j) {
        TPackGruppe g;
        g.nummer = j + 1;
        g.wert = puffer[j];
        g.bits = Tkomprimierung::zahlZuBinaer(g.wert);
        g.padBits = j + 1 == z.gruppen ? z.pad : 0;
        p.gruppen.push_back(std::move(g));
    }
    std::size_t uebrig = 0;
    // On success the first uebrig bytes are the packed characters and the pad digit follows as
    // text, so a pad of 3 appends '3'. On failure gepackt stays empty.
    if (packer::entferneNullgruppen(puffer.data(), z.gruppen, p.positionen, uebrig)) {
        p.gepackt.assign(reinterpret_cast<const char*>(puffer.data()), uebrig);
        p.gepackt.push_back(static_cast<char>('0' + z.pad));
    } else {
        p.zuVieleGruppen = true;
    }

    // One step object is reused: the filling step and the group steps keep the totals set here and
    // overwrite just what differs.
    TPackSchritt s;
    s.art = TPackSchritt::Art::Bitfolge;
    s.zeichenAnzahl = zeile.size();
    s.bitAnzahl = p.bits.size();
    s.pad = p.pad;
    s.gruppenAnzahl = p.gruppen.size();
    p.schritte.push_back(s);

    s.art = TPackSchritt::Art::Auffuellen;
    p.schritte.push_back(s);

    for (std::size_t j = 0; j < p.gruppen.size(); ++j) {
        const TPackGruppe& g = p.gruppen[j];
        s.art = TPackSchritt::Art::Gruppe;
        s.gruppe = j;
        s.nummer = g.nummer;
        s.bits = g.bits;
        s.wert = g.wert;
        // A nonzero group is a packed character whatever its number. A zero group needs a
        // position, and that exists up to kMaxZeile.
        s.ziel = g.wert != 0                     ? TPackSchritt::Ziel::GepackteZeile
                 : g.nummer <= packer::kMaxZeile ? TPackSchritt::Ziel::Positionszeile
                                                 : TPackSchritt::Ziel::KeinePosition;
        p.schritte.push_back(s);
    }

    // Reset, so that the last group's number, bits and value don't leak into the result step.
    s = TPackSchritt{};
    s.art = TPackSchritt::Art::Ergebnis;
    s.pad = p.pad;
    s.zuVieleGruppen = p.zuVieleGruppen;
    // gepackt ends in the pad digit on success, so subtracting 1 can't underflow. The failure case
    // is excluded first because gepackt is empty there.
    s.gepackteZeichen = p.zuVieleGruppen ? 0 : p.gepackt.size() - 1;
    s.nullgruppen = p.positionen.size();
    p.schritte.push_back(s);
    return p;
}

// ------------------------------------------------------------- Dekodieren

namespace {

// The value tree as library nodes for a coder of our own, and each node's
// index, so that the steps can name the nodes the walk reaches. A node with
// a left child holds the inner nodes' element; a node without one is a
// leaf to the walk and holds its character, or nothing when it has none.
struct TBibliotheksbaum {
    std::unique_ptr<TBinTreeNode> wurzel;
    std::unordered_map<const TBinTreeNode*, int> index;
};

// The coder's mark of an inner node.
constexpr unsigned char kInnen = 1;

TBibliotheksbaum bibliotheksbaum(const TCodebaum& baum) {
    TBibliotheksbaum ergebnis;
    std::vector<std::unique_ptr<TBinTreeNode>> knoten(baum.knoten.size());
    // Children stand behind their parent, so walking backwards finds every
    // child built before its parent takes it; no recursion for deep trees.
    for (std::size_t i = baum.knoten.size(); i-- > 0;) {
        const TKnoten& k = baum.knoten[i];
        std::unique_ptr<TBase> element;
        if (k.links >= 0)
            element = std::make_unique<TbaumElement>(kInnen, k.h);
        else if (k.zeichen >= 0)
            element = std::make_unique<TbaumElement>(static_cast<unsigned char>(k.zeichen), k.h);
        knoten[i] = std::make_unique<TBinTreeNode>(
            k.links >= 0 ? std::move(knoten[static_cast<std::size_t>(k.links)]) : nullptr,
            std::move(element),
            k.rechts >= 0 ? std::move(knoten[static_cast<std::size_t>(k.rechts)]) : nullptr);
        // The map is keyed by address. Moving the unique_ptr into its parent later changes the
        // owner but not the address, so the keys stay valid once the tree belongs to the coder.
        ergebnis.index.emplace(knoten[i].get(), static_cast<int>(i));
    }
    if (!knoten.empty())
        ergebnis.wurzel = std::move(knoten.front());
    return ergebnis;
}

class TDekodierRekorder : public TSchrittBeobachter {
  public:
    // The tree and the index map are kept by reference and the root as a plain pointer, so they
    // must outlive the recorder. angaben_ gets one empty slot per node, filled on demand.
    TDekodierRekorder(TDekodierung& d, const TCodebaum& baum,
                      const std::unordered_map<const TBinTreeNode*, int>& index,
                      const TBinTreeNode* wurzel)
        : d_(d), baum_(baum), index_(index), wurzel_(wurzel), angaben_(baum.knoten.size()) {}

    void paarBegonnen(std::string_view daten, std::string_view, unsigned pad) override {
        d_.pad = pad;
        for (const char c : daten)
            d_.bitsErweitert += Tkomprimierung::zahlZuBinaer(static_cast<unsigned char>(c));
        TDekodierSchritt s;
        s.art = TDekodierSchritt::Art::Pad;
        s.zeile = PseudoDekodieren::FuellzifferAbtrennen;
        s.pad = pad;
        s.gepackteZeichen = daten.size();
        d_.schritte.push_back(s);
        s.art = TDekodierSchritt::Art::Erweitern;
        s.zeile = PseudoDekodieren::BitsBilden;
        d_.schritte.push_back(s);
    }

    void gruppenHergestellt(const unsigned char* bytes, std::size_t bitZahlVoll,
                            std::size_t bitZahl) override {
        for (std::size_t i = 0; i < bitZahlVoll / 8; ++i)
            d_.bitsMitNullgruppen += Tkomprimierung::zahlZuBinaer(bytes[i]);
        d_.bitZahl = bitZahl;
        TDekodierSchritt s;
        s.art = TDekodierSchritt::Art::Nullgruppen;
        s.zeile = PseudoDekodieren::NullgruppenEinsetzen;
        s.pad = d_.pad;
        // Code 0, which no encoding writes, goes in at the start.
        for (const char ch : d_.positionen) {
            const unsigned k = static_cast<unsigned char>(ch);
            // Group k starts after k - 1 groups of eight bits: code 3 gives (3 - 1) * 8 + 1 = bit
            // 17. Code 0 is handled apart because the unsigned subtraction would wrap.
            s.nullgruppen.push_back({k, k == 0 ? 1 : (std::size_t{k} - 1) * 8 + 1});
        }
        d_.schritte.push_back(s);
        s = TDekodierSchritt{};
        s.art = TDekodierSchritt::Art::PadEntfernen;
        s.zeile = PseudoDekodieren::FuellbitsStreichen;
        s.pad = d_.pad;
        s.bitZahl = bitZahl;
        s.entfernt = bitZahlVoll - bitZahl;
        // Nothing was removed although a pad was given, which tells this case apart from a pad of
        // 0, where nothing is removed either.
        s.kuerzerAlsPad = bitZahl == bitZahlVoll && d_.pad > 0;
        d_.schritte.push_back(s);
    }

    // pfad_ grows by one bit per call and is copied into the step, so every step keeps its own
    // prefix even after the path is cleared.
    void bitGegangen(std::size_t pos, bool eins, const TBinTreeNode* knoten) override {
        pfad_.push_back(eins ? '1' : '0');
        TDekodierSchritt s;
        s.art = TDekodierSchritt::Art::Bit;
        s.zeile = PseudoDekodieren::BisZumBlatt;
        s.bitPos = pos + 1;
        s.bitZahl = d_.bitZahl;
        s.pfad = pfad_;
        s.fehlendesKind = knoten == nullptr;
        s.ausgabeLaenge = ausgabe_;
        s.eins = eins;
        if (knoten) {
            s.knoten = indexVon(*knoten);
            s.ziel = angabe(s.knoten);
            s.zielIstBlatt = !knoten->getLeft();
        }
        d_.schritte.push_back(std::move(s));
    }

    void codeBeendet(const TBinTreeNode* knoten, const std::string& text) override {
        ausgabe_ = text.size();
        TDekodierSchritt& s = d_.schritte.back();
        // The last bit step becomes the character step instead of a new one being added, so one
        // bit gives one step. The check on Bit keeps other steps unchanged, for instance when the
        // root itself is a leaf and no bit was read.
        if (knoten && !knoten->getLeft() && s.art == TDekodierSchritt::Art::Bit) {
            s.art = TDekodierSchritt::Art::Zeichen;
            s.zeile = PseudoDekodieren::ZeichenAusgeben;
            s.ausgabeLaenge = ausgabe_;
            const TbaumElement* e = baumElementVon(*knoten);
            if (e)
                s.zeichen = e->getZeichen();
        }
        pfad_.clear();
    }

    void zeileDekodiert(std::string_view text) override {
        d_.ausgabe = text;
        TDekodierSchritt s;
        s.art = TDekodierSchritt::Art::Fertig;
        s.zeile = PseudoDekodieren::ZeileFertig;
        s.bitPos = d_.bitZahl;
        s.bitZahl = d_.bitZahl;
        // Still filled when the bits ran out in the middle of a code word, since codeBeendet is
        // what clears it.
        s.pfad = pfad_;
        s.ausgabeLaenge = text.size();
        // The order matters: an empty packed line is reported as such even if there is no tree,
        // and the root is tested for null before its left child is asked for.
        s.ende = d_.gepackt.empty()    ? TDekodierSchritt::Ende::LeereZeile
                 : !wurzel_            ? TDekodierSchritt::Ende::KeinBaum
                 : !wurzel_->getLeft() ? TDekodierSchritt::Ende::WurzelIstBlatt
                                       : TDekodierSchritt::Ende::AlleBitsGelesen;
        d_.schritte.push_back(std::move(s));
    }

  private:
    int indexVon(const TBinTreeNode& knoten) const {
        const auto gefunden = index_.find(&knoten);
        return gefunden == index_.end() ? -1 : gefunden->second;
    }

    // A walk passes the nodes near the root again and again; each node's
    // leaves are gathered once.
    const TKnotenAngabe& angabe(int index) {
        static const TKnotenAngabe keine;
        if (index < 0)
            return keine;
        std::optional<TKnotenAngabe>& a = angaben_[static_cast<std::size_t>(index)];
        if (!a)
            a = knotenAngabe(baum_, index);
        return *a;
    }

    TDekodierung& d_;
    const TCodebaum& baum_;
    const std::unordered_map<const TBinTreeNode*, int>& index_;
    const TBinTreeNode* wurzel_;
    std::vector<std::optional<TKnotenAngabe>> angaben_;
    std::string pfad_;
    std::size_t ausgabe_ = 0;
};

} // namespace

TDekodierung dekodierSchritte(const TCodebaum& baum, std::string_view gepackt,
                              std::string_view positionen) {
    TDekodierung d;
    d.gepackt = std::string(gepackt);
    d.positionen = std::string(positionen);
    // A coder of our own, so that the listener is never set on a caller's.
    Tkomprimierung coder;
    TBibliotheksbaum bibliothek = bibliotheksbaum(baum);
    // Only the ownership of the nodes moves; bibliothek has to stay alive until decoding ends
    // because the recorder looks nodes up in its index.
    coder.baum->root = std::move(bibliothek.wurzel);
    TDekodierRekorder rekorder(d, baum, bibliothek.index, coder.baum->root.get());
    TZeilen paar;
    paar.push_back(gepackt);
    paar.push_back(positionen);
    TZeilen ausgabe;
    try {
        coder.decodieren(paar, ausgabe, &rekorder);
    } catch (const platform::EConvertError& fehler) {
        // The one error decodieren raises: a pad character that is no digit.
        d.fehler = fehler.what();
        TDekodierSchritt s;
        s.art = TDekodierSchritt::Art::Fehler;
        s.zeile = PseudoDekodieren::FuellzifferAbtrennen;
        s.meldung = fehler.what();
        d.schritte.push_back(std::move(s));
    }
    return d;
}
