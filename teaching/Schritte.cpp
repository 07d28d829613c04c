#include "teaching/Schritte.h"

#include "coder/Packer.h"
#include "platform/Fehler.h"
#include "teaching/Zahlen.h"

#include <cstdio>
#include <unordered_map>
#include <utility>

namespace {

std::uint32_t haeufigkeitVon(const TBinTreeNode& knoten) {
    const TbaumElement* e = baumElementVon(knoten);
    return e ? e->getHaeufigKeit() : 0;
}

std::string zahl(std::size_t n) {
    return std::to_string(n);
}

// A copy that the snapshot owns; the coder frees its own nodes as it goes.
std::unique_ptr<TBinTreeNode> kopie(const TBinTreeNode& knoten) {
    const TbaumElement* e = baumElementVon(knoten);
    return std::make_unique<TBinTreeNode>(
        knoten.getLeft() ? kopie(*knoten.getLeft()) : nullptr,
        e ? std::make_unique<TbaumElement>(e->getZeichen(), e->getHaeufigKeit()) : nullptr,
        knoten.getRight() ? kopie(*knoten.getRight()) : nullptr);
}

std::vector<std::shared_ptr<const TBinTreeNode>> kopien(const TSchrittBeobachter::Liste& liste) {
    std::vector<std::shared_ptr<const TBinTreeNode>> ergebnis;
    ergebnis.reserve(liste.size());
    for (const TBinTreeNode* k : liste)
        ergebnis.push_back(kopie(*k));
    return ergebnis;
}

std::vector<TCodebaum> werte(const TSchrittBeobachter::Liste& liste) {
    std::vector<TCodebaum> ergebnis;
    ergebnis.reserve(liste.size());
    for (const TBinTreeNode* k : liste)
        ergebnis.push_back(codebaumVon(k));
    return ergebnis;
}

// The characters of the leaves below the node, visible, left to right.
std::string blattZeichen(const TBinTreeNode& knoten) {
    std::string text;
    std::vector<const TBinTreeNode*> stapel{&knoten};
    while (!stapel.empty()) {
        const TBinTreeNode* k = stapel.back();
        stapel.pop_back();
        if (!k->getLeft() && !k->getRight()) {
            if (const TbaumElement* e = baumElementVon(*k))
                text += sichtbaresZeichen(e->getZeichen());
            continue;
        }
        if (k->getRight())
            stapel.push_back(k->getRight());
        if (k->getLeft())
            stapel.push_back(k->getLeft());
    }
    return text;
}

// „a“ (3) for a leaf, „ab“ (5) for an inner node.
std::string knotenName(const TBinTreeNode& knoten) {
    return "„" + blattZeichen(knoten) + "“ (" + zahl(haeufigkeitVon(knoten)) + ")";
}

std::string zeichenMitCode(unsigned char c) {
    return "„" + sichtbaresZeichen(c) + "“ (Code " + zahl(c) + ")";
}

class TAufbauRekorder : public TSchrittBeobachter {
  public:
    explicit TAufbauRekorder(TAufbau& aufbau) : aufbau_(aufbau) {}

    // The coder frees its leaves with the first merge, so the list is kept
    // as copies.
    void blattEingefuegt(const TBinTreeNode& blatt, std::size_t platz, const Liste&) override {
        const auto stelle = static_cast<std::ptrdiff_t>(platz);
        blaetter_.insert(blaetter_.begin() + stelle, kopie(blatt));
        blattWerte_.insert(blattWerte_.begin() + stelle, codebaumVon(&blatt));
    }

    void knotenVerbunden(const TBinTreeNode& neu, std::size_t platz, const Liste& liste) override {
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
            s.einordnung = TAufbauSchritt::Einordnung::VorNichtSelteneren;
            const TCodebaum& danach = s.arbeitsliste[platz + 1];
            s.naechster = knotenAngabe(danach, danach.wurzel());
            s.naechsterGleichHaeufig = s.naechster.h == s.neuerKnoten.h;
        } else {
            s.einordnung = TAufbauSchritt::Einordnung::AmEnde;
        }

        s.liste = kopien(liste);
        s.pseudocodeZeile = 5;
        const TBinTreeNode& links = *neu.getLeft();
        const TBinTreeNode& rechts = *neu.getRight();
        s.titel = "Verbinden " + zahl(aufbau_.schritte.size()) + ": " + knotenName(links) +
                  " und " + knotenName(rechts);
        s.erklaerung = "Die beiden ersten Knoten der Liste, " + knotenName(links) + " und " +
                       knotenName(rechts) + ", werden herausgenommen: " + knotenName(links) +
                       " wird das linke Kind (Bit 0), " + knotenName(rechts) +
                       " das rechte (Bit 1). Der neue Knoten hat die Häufigkeit " +
                       zahl(haeufigkeitVon(links)) + " + " + zahl(haeufigkeitVon(rechts)) + " = " +
                       zahl(haeufigkeitVon(neu)) + ". ";
        if (liste.size() == 1) {
            s.erklaerung += "Er ist jetzt der einzige Knoten der Liste.";
        } else if (platz + 1 < liste.size()) {
            const TBinTreeNode& danach = *liste[platz + 1];
            s.erklaerung += "Er kommt an Platz " + zahl(platz + 1) +
                            ": vor den ersten Knoten, der nicht seltener ist, " +
                            knotenName(danach) + ".";
            if (haeufigkeitVon(danach) == haeufigkeitVon(neu))
                s.erklaerung += " Der ist gleich häufig: bei gleicher Häufigkeit steht der neue "
                                "Knoten vor den älteren Knoten.";
        } else {
            s.erklaerung += "Er kommt ans Ende der Liste (Platz " + zahl(platz + 1) +
                            "), denn alle anderen Knoten sind seltener.";
        }
        aufbau_.schritte.push_back(std::move(s));
    }

    void baumFertig(const TBinTreeNode* wurzel) override {
        schliesseBlattliste();
        TAufbauSchritt s;
        s.art = TAufbauSchritt::Art::Fertig;
        s.zeile = PseudoAufbau::WurzelFertig;
        if (wurzel) {
            s.arbeitsliste.push_back(codebaumVon(wurzel));
            s.liste.push_back(kopie(*wurzel));
        }
        s.pseudocodeZeile = 6;
        s.titel = "Fertig: der Codebaum";
        s.erklaerung = "Der letzte Knoten ist die Wurzel. Jeder Weg von der Wurzel zu einem "
                       "Blatt ergibt das Codewort des Zeichens: links 0, rechts 1. Häufige "
                       "Zeichen stehen weit oben und bekommen kurze Codewörter.";
        aufbau_.schritte.push_back(std::move(s));
    }

  private:
    // The leaf list is complete once the first merge or the end comes.
    void schliesseBlattliste() {
        if (!aufbau_.schritte.empty())
            return;
        TAufbauSchritt s;
        s.art = TAufbauSchritt::Art::Blattliste;
        s.zeile = PseudoAufbau::BlattEinfuegen;
        s.arbeitsliste = blattWerte_;
        for (std::size_t i = 0; i + 1 < blattWerte_.size(); ++i) {
            const TKnoten& a = blattWerte_[i].knoten.front();
            const TKnoten& b = blattWerte_[i + 1].knoten.front();
            if (a.h == b.h && a.zeichen >= 0 && b.zeichen >= 0) {
                s.gleichstand = TGleichHaeufig{static_cast<unsigned char>(a.zeichen),
                                               static_cast<unsigned char>(b.zeichen)};
                break;
            }
        }

        s.liste = blaetter_;
        s.pseudocodeZeile = 1;
        s.titel = "Die Blattliste";
        s.erklaerung = "Für jedes Zeichen, das vorkommt, steht ein Blatt in der Liste: " +
                       zahl(blaetter_.size()) +
                       " Blätter, aufsteigend nach Häufigkeit. Bei gleicher Häufigkeit steht "
                       "das Zeichen mit dem höheren Code vorn: Die Zeichen werden nach "
                       "aufsteigendem Code eingefügt, jedes vor den ersten Knoten, der nicht "
                       "seltener ist.";
        for (std::size_t i = 0; i + 1 < blaetter_.size(); ++i) {
            const TBinTreeNode& a = *blaetter_[i];
            const TBinTreeNode& b = *blaetter_[i + 1];
            if (haeufigkeitVon(a) == haeufigkeitVon(b) && baumElementVon(a) && baumElementVon(b)) {
                s.erklaerung += " So steht " + zeichenMitCode(baumElementVon(a)->getZeichen()) +
                                " vor " + zeichenMitCode(baumElementVon(b)->getZeichen()) + ".";
                break;
            }
        }
        aufbau_.schritte.push_back(std::move(s));
    }

    TAufbau& aufbau_;
    std::vector<std::shared_ptr<const TBinTreeNode>> blaetter_;
    std::vector<TCodebaum> blattWerte_;
};

} // namespace

TKnotenAngabe knotenAngabe(const TCodebaum& baum, int index) {
    TKnotenAngabe angabe;
    if (index < 0 || static_cast<std::size_t>(index) >= baum.knoten.size())
        return angabe;
    angabe.h = baum.knoten[static_cast<std::size_t>(index)].h;
    std::vector<int> stapel{index};
    while (!stapel.empty()) {
        const TKnoten& k = baum.knoten[static_cast<std::size_t>(stapel.back())];
        stapel.pop_back();
        if (k.blatt()) {
            if (k.zeichen >= 0)
                angabe.zeichen.push_back(static_cast<char>(k.zeichen));
            continue;
        }
        if (k.rechts >= 0)
            stapel.push_back(k.rechts);
        if (k.links >= 0)
            stapel.push_back(k.links);
    }
    return angabe;
}

const std::vector<std::string> kPseudocodeAufbau = {
    "für jedes Zeichen c mit h > 0, Code aufsteigend:",
    "    Blatt (c, h) vor den ersten nicht selteneren Knoten",
    "solange die Liste mehr als einen Knoten hat:",
    "    links, rechts ← die beiden ersten Knoten",
    "    neu ← Knoten(links, links.h + rechts.h, rechts)",
    "    neu vor den ersten nicht selteneren Knoten",
    "Wurzel ← letzter Knoten; links 0, rechts 1",
};

TAufbau aufbauSchritte(const std::array<std::uint32_t, 256>& haeufigkeit) {
    TAufbau aufbau;
    Tkomprimierung coder;
    coder.haeufigkeit = haeufigkeit;
    TAufbauRekorder rekorder(aufbau);
    coder.erzeugeListe(&rekorder);
    coder.erzeugeBaum(&rekorder);
    coder.erzeugeCodierTabelle();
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
    std::string bitText(z.gruppen * 8, '0');
    packer::schreibeBitText(puffer.data(), z, bitText.data());
    p.bits = bitText.substr(0, z.bits);
    p.pad = z.pad;
    for (std::size_t j = 0; j < z.gruppen; ++j) {
        TPackGruppe g;
        g.nummer = j + 1;
        g.wert = puffer[j];
        g.bits = Tkomprimierung::zahlZuBinaer(g.wert);
        g.padBits = j + 1 == z.gruppen ? z.pad : 0;
        p.gruppen.push_back(std::move(g));
    }
    std::size_t uebrig = 0;
    if (packer::entferneNullgruppen(puffer.data(), z.gruppen, p.positionen, uebrig)) {
        p.gepackt.assign(reinterpret_cast<const char*>(puffer.data()), uebrig);
        p.gepackt.push_back(static_cast<char>('0' + z.pad));
    } else {
        p.zuVieleGruppen = true;
    }

    TPackSchritt s;
    s.art = TPackSchritt::Art::Bitfolge;
    s.zeichenAnzahl = zeile.size();
    s.bitAnzahl = p.bits.size();
    s.pad = p.pad;
    s.gruppenAnzahl = p.gruppen.size();
    s.titel = "Die Bitfolge";
    s.erklaerung = "Jedes Zeichen der Zeile wird durch sein Codewort ersetzt. Die " +
                   zahl(zeile.size()) + " Zeichen ergeben " + zahl(p.bits.size()) + " Bits.";
    p.schritte.push_back(s);

    s.art = TPackSchritt::Art::Auffuellen;
    s.titel = "Gruppen zu 8 Bits";
    if (p.pad == 0)
        s.erklaerung = "Die Bitfolge wird in Gruppen zu 8 Bits geteilt. " + zahl(p.bits.size()) +
                       " ist durch 8 teilbar: es werden keine Füllbits angehängt (Füllziffer 0).";
    else
        s.erklaerung = "Die Bitfolge wird in Gruppen zu 8 Bits geteilt. Damit die letzte Gruppe "
                       "voll wird, werden " +
                       zahl(p.pad) + " Nullen angehängt: die Füllbits. Ihre Anzahl " + zahl(p.pad) +
                       " kommt als Ziffer ans Ende der gepackten Zeile.";
    p.schritte.push_back(s);

    for (std::size_t j = 0; j < p.gruppen.size(); ++j) {
        const TPackGruppe& g = p.gruppen[j];
        s.art = TPackSchritt::Art::Gruppe;
        s.gruppe = j;
        s.nummer = g.nummer;
        s.bits = g.bits;
        s.wert = g.wert;
        s.ziel = g.wert != 0                     ? TPackSchritt::Ziel::GepackteZeile
                 : g.nummer <= packer::kMaxZeile ? TPackSchritt::Ziel::Positionszeile
                                                 : TPackSchritt::Ziel::KeinePosition;
        s.titel = "Gruppe " + zahl(g.nummer) + " von " + zahl(p.gruppen.size());
        s.erklaerung = "Gruppe " + zahl(g.nummer) + ": " + g.bits +
                       " (binär) = " + zahl(static_cast<std::size_t>(g.wert)) +
                       " (dezimal) = " + hexZahl(g.wert) + " (hexadezimal). ";
        if (g.wert != 0) {
            s.erklaerung += "In die gepackte Zeile kommt das Zeichen mit Code " +
                            zahl(static_cast<std::size_t>(g.wert)) + ": „" +
                            sichtbaresZeichen(static_cast<unsigned char>(g.wert)) + "“.";
        } else if (g.nummer <= packer::kMaxZeile) {
            s.erklaerung += "Eine Nullgruppe: das Zeichen mit Code 0 darf nicht in einer Zeile "
                            "stehen. Stattdessen kommt ihre Nummer " +
                            zahl(g.nummer) + " als Zeichen mit Code " + zahl(g.nummer) + " („" +
                            sichtbaresZeichen(static_cast<unsigned char>(g.nummer)) +
                            "“) in die Positionszeile.";
        } else {
            s.erklaerung += "Eine Nullgruppe mit der Nummer " + zahl(g.nummer) +
                            ": die Positionszeile kann nur die Nummern 1 bis 255 aufnehmen, "
                            "daher wird die Zeile nicht codiert.";
        }
        p.schritte.push_back(s);
    }

    s = TPackSchritt{};
    s.art = TPackSchritt::Art::Ergebnis;
    s.pad = p.pad;
    s.zuVieleGruppen = p.zuVieleGruppen;
    s.gepackteZeichen = p.zuVieleGruppen ? 0 : p.gepackt.size() - 1;
    s.nullgruppen = p.positionen.size();
    s.titel = "Gepackte Zeile und Positionszeile";
    if (p.zuVieleGruppen)
        s.erklaerung = "Die Zeile hat eine Nullgruppe hinter Nummer 255 und wird nicht codiert.";
    else
        s.erklaerung = "Die gepackte Zeile besteht aus den Zeichen der Gruppen, die nicht 0 "
                       "sind (" +
                       zahl(p.gepackt.size() - 1) + "), und der Füllziffer " + zahl(p.pad) +
                       ". Die Positionszeile hält " +
                       (p.positionen.empty()
                            ? std::string("keine Nummer: es gibt keine Nullgruppe.")
                            : "die Nummern der Nullgruppen (" + zahl(p.positionen.size()) + ").");
    p.schritte.push_back(s);
    return p;
}

// ------------------------------------------------------------- Dekodieren

const std::vector<std::string> kPseudocodeDekodieren = {
    "füll ← letzte Ziffer von p; streiche sie",
    "bits ← 8 Bits je Zeichen von p",
    "je Zeichen k von q: 8 Nullen ab Bit (k − 1)·8 + 1",
    "streiche die letzten füll Bits",
    "solange Bits übrig sind:",
    "    knoten ← Wurzel",
    "    bis knoten ein Blatt ist: 0 links, 1 rechts",
    "    Zeichen des Blatts an die Ausgabe",
    "Ausgabe = dekodierte Zeile",
};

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
        ergebnis.index.emplace(knoten[i].get(), static_cast<int>(i));
    }
    if (!knoten.empty())
        ergebnis.wurzel = std::move(knoten.front());
    return ergebnis;
}

class TDekodierRekorder : public TSchrittBeobachter {
  public:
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
        s.pseudocodeZeile = 0;
        s.titel = "Die Füllziffer";
        s.erklaerung = "Das letzte Zeichen der gepackten Zeile ist die Füllziffer " + zahl(pad) +
                       ": so viele Nullen wurden beim Packen angehängt. Sie wird abgetrennt.";
        d_.schritte.push_back(s);
        s.art = TDekodierSchritt::Art::Erweitern;
        s.zeile = PseudoDekodieren::BitsBilden;
        s.pseudocodeZeile = 1;
        s.titel = "Bytes in Bits";
        s.erklaerung = "Jedes der " + zahl(daten.size()) +
                       " gepackten Zeichen wird wieder zu 8 Bits: sein Code binär.";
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
            s.nullgruppen.push_back({k, k == 0 ? 1 : (std::size_t{k} - 1) * 8 + 1});
        }
        s.pseudocodeZeile = 2;
        s.titel = "Nullgruppen einsetzen";
        if (d_.positionen.empty()) {
            s.erklaerung = "Die Positionszeile ist leer: es gibt keine Nullgruppe.";
        } else {
            s.erklaerung = "Für jedes Zeichen der Positionszeile kommen 8 Nullen an ihre Stelle "
                           "zurück:";
            for (const char ch : d_.positionen) {
                const auto k = static_cast<std::size_t>(static_cast<unsigned char>(ch));
                s.erklaerung += " Code " + zahl(k) + " → Gruppe " + zahl(k) + " ab Bit " +
                                zahl(k == 0 ? 1 : (k - 1) * 8 + 1) + ";";
            }
            s.erklaerung.back() = '.';
        }
        d_.schritte.push_back(s);
        s = TDekodierSchritt{};
        s.art = TDekodierSchritt::Art::PadEntfernen;
        s.zeile = PseudoDekodieren::FuellbitsStreichen;
        s.pad = d_.pad;
        s.bitZahl = bitZahl;
        s.entfernt = bitZahlVoll - bitZahl;
        s.kuerzerAlsPad = bitZahl == bitZahlVoll && d_.pad > 0;
        s.pseudocodeZeile = 3;
        s.titel = "Füllbits entfernen";
        if (bitZahl == bitZahlVoll && d_.pad > 0)
            s.erklaerung = "Die Bitfolge ist kürzer als die Füllziffer: es wird nichts entfernt.";
        else
            s.erklaerung = "Die letzten " + zahl(bitZahlVoll - bitZahl) +
                           " Bits sind Füllbits und fallen weg. Es bleiben " + zahl(bitZahl) +
                           " Bits.";
        d_.schritte.push_back(s);
    }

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
        s.pseudocodeZeile = 6;
        s.titel = "Bit " + zahl(pos + 1) + " von " + zahl(d_.bitZahl) + ": " +
                  (eins ? "1 → rechts" : "0 → links");
        if (knoten == nullptr)
            s.erklaerung = "Bit " + std::string(1, eins ? '1' : '0') +
                           " wählt ein Kind, das im Baum fehlt: der begonnene Code " + pfad_ +
                           " wird verworfen, der Weg beginnt wieder an der Wurzel.";
        else if (knoten->getLeft())
            s.erklaerung = "Bit " + std::string(1, eins ? '1' : '0') + ": weiter nach " +
                           (eins ? "rechts" : "links") + " zum Knoten " + knotenName(*knoten) +
                           ". Bisher gelesen: " + pfad_ + ".";
        else
            s.erklaerung = "Bit " + std::string(1, eins ? '1' : '0') + ": nach " +
                           (eins ? "rechts" : "links") + " zum Blatt " + knotenName(*knoten) + ".";
        d_.schritte.push_back(std::move(s));
    }

    void codeBeendet(const TBinTreeNode* knoten, const std::string& text) override {
        ausgabe_ = text.size();
        TDekodierSchritt& s = d_.schritte.back();
        if (knoten && !knoten->getLeft() && s.art == TDekodierSchritt::Art::Bit) {
            s.art = TDekodierSchritt::Art::Zeichen;
            s.zeile = PseudoDekodieren::ZeichenAusgeben;
            s.pseudocodeZeile = 7;
            s.ausgabeLaenge = ausgabe_;
            const TbaumElement* e = baumElementVon(*knoten);
            if (e)
                s.zeichen = e->getZeichen();
            if (e)
                s.erklaerung += " Ein Blatt: das Codewort " + pfad_ + " steht für „" +
                                sichtbaresZeichen(e->getZeichen()) +
                                "“. Es kommt an die Ausgabe, und der Weg beginnt wieder an der "
                                "Wurzel.";
            else
                s.erklaerung += " Das Blatt hat kein Zeichen: der Code wird verworfen.";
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
        s.pfad = pfad_;
        s.ausgabeLaenge = text.size();
        s.ende = d_.gepackt.empty()    ? TDekodierSchritt::Ende::LeereZeile
                 : !wurzel_            ? TDekodierSchritt::Ende::KeinBaum
                 : !wurzel_->getLeft() ? TDekodierSchritt::Ende::WurzelIstBlatt
                                       : TDekodierSchritt::Ende::AlleBitsGelesen;
        s.pseudocodeZeile = 8;
        s.titel = "Fertig";
        if (d_.gepackt.empty())
            s.erklaerung = "Die gepackte Zeile ist leer: sie hat keine Füllziffer und ergibt eine "
                           "leere Zeile.";
        else if (!wurzel_)
            s.erklaerung = "Es gibt keinen Codebaum: die Zeile bleibt leer.";
        else if (!wurzel_->getLeft())
            s.erklaerung = "Die Wurzel ist ein Blatt: ihr Codewort ist leer und liest kein Bit. "
                           "Die Zeile bleibt leer.";
        else
            s.erklaerung = "Alle Bits sind gelesen. Die dekodierte Zeile hat " + zahl(text.size()) +
                           " Zeichen.";
        if (!pfad_.empty())
            s.erklaerung += " Die Bits enden mitten in einem Code: die letzten Bits " + pfad_ +
                            " werden verworfen.";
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
        s.pseudocodeZeile = 0;
        s.titel = "Fehler";
        s.erklaerung = "Das letzte Zeichen der gepackten Zeile ist keine Ziffer. Das Dekodieren "
                       "bricht ab: " +
                       d.fehler.value();
        d.schritte.push_back(std::move(s));
    }
    return d;
}

TDekodierung dekodierSchritte(const Tkomprimierung& coder, std::string_view gepackt,
                              std::string_view positionen) {
    return dekodierSchritte(codebaumVon(coder.baum ? coder.baum->root.get() : nullptr), gepackt,
                            positionen);
}
