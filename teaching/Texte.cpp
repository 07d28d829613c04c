#include "teaching/Texte.h"

#include "teaching/Schritte.h"
#include "teaching/Zeichen.h"

#include <iterator>

// ----------------------------------------------------------- Übersetzung

namespace {

// Set once at start on the one UI thread, read afterwards.
TUebersetzer gUebersetzer = nullptr;

std::string zahl(std::uint64_t n) {
    return std::to_string(n);
}

// Two sentences in a row.
std::string satz(std::string erster, std::string_view zweiter) {
    erster += ' ';
    erster += zweiter;
    return erster;
}

} // namespace

void setzeUebersetzer(TUebersetzer uebersetzer) {
    gUebersetzer = uebersetzer;
}

std::string uebersetze(const char* kontext, const char* quelle) {
    return gUebersetzer ? gUebersetzer(kontext, quelle) : std::string(quelle);
}

std::string fuelle(std::string_view muster, std::initializer_list<std::string_view> werte) {
    std::string text;
    text.reserve(muster.size());
    for (std::size_t i = 0; i < muster.size(); ++i) {
        if (muster[i] == '%' && i + 1 < muster.size() && muster[i + 1] >= '1' &&
            muster[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(muster[i + 1] - '1');
            if (n < werte.size()) {
                text += *(werte.begin() + n);
                ++i;
                continue;
            }
        }
        text += muster[i];
    }
    return text;
}

std::string einzahlOderMehrzahl(std::uint64_t anzahl, std::string_view einzahl,
                                std::string_view mehrzahl) {
    return fuelle(anzahl == 1 ? einzahl : mehrzahl, {zahl(anzahl)});
}

// ---------------------------------------------------------------- Knoten

std::string knotenName(const TKnotenAngabe& knoten) {
    return fuelle(uebersetze("Schritte", "„%1“ (%2)"),
                  {zeichen::sichtbarerText(knoten.zeichen), zahl(knoten.h)});
}

namespace {

std::string zeichenMitCode(unsigned char c) {
    return fuelle(uebersetze("Schritte", "„%1“ (Code %2)"), {zeichen::sichtbar(c), zahl(c)});
}

} // namespace

// ---------------------------------------------------------------- Aufbau

std::string titel(const TAufbauSchritt& s) {
    switch (s.art) {
    case TAufbauSchritt::Art::Blattliste:
        return uebersetze("Aufbau", "Die Blattliste");
    case TAufbauSchritt::Art::Verbinden:
        return fuelle(uebersetze("Aufbau", "Verbinden %1: %2 und %3"),
                      {zahl(s.nummer), knotenName(s.links), knotenName(s.rechts)});
    case TAufbauSchritt::Art::Fertig:
        break;
    }
    return uebersetze("Aufbau", "Fertig: der Codebaum");
}

namespace {

std::string einordnung(const TAufbauSchritt& s) {
    const std::string platz = zahl(static_cast<std::uint64_t>(s.neu) + 1);
    switch (s.einordnung) {
    case TAufbauSchritt::Einordnung::EinzigerKnoten:
        return uebersetze("Aufbau", "Er ist jetzt der einzige Knoten der Liste.");
    case TAufbauSchritt::Einordnung::VorNichtSelteneren: {
        std::string text = fuelle(uebersetze("Aufbau", "Er kommt an Platz %1: vor den ersten "
                                                       "Knoten, der nicht seltener ist, %2."),
                                  {platz, knotenName(s.naechster)});
        if (s.naechsterGleichHaeufig)
            text = satz(std::move(text),
                        uebersetze("Aufbau", "Der ist gleich häufig: bei gleicher Häufigkeit "
                                             "steht der neue Knoten vor den älteren Knoten."));
        return text;
    }
    case TAufbauSchritt::Einordnung::AmEnde:
        break;
    }
    return fuelle(uebersetze("Aufbau", "Er kommt ans Ende der Liste (Platz %1), denn alle "
                                       "anderen Knoten sind seltener."),
                  {platz});
}

} // namespace

std::string erklaerung(const TAufbauSchritt& s) {
    switch (s.art) {
    case TAufbauSchritt::Art::Blattliste: {
        std::string text = fuelle(
            uebersetze("Aufbau",
                       "Für jedes Zeichen, das vorkommt, steht ein Blatt in der Liste: %1 "
                       "Blätter, aufsteigend nach Häufigkeit. Bei gleicher Häufigkeit steht das "
                       "Zeichen mit dem höheren Code vorn: Die Zeichen werden nach aufsteigendem "
                       "Code eingefügt, jedes vor den ersten Knoten, der nicht seltener ist."),
            {zahl(s.arbeitsliste.size())});
        if (s.gleichstand)
            text = satz(std::move(text), fuelle(uebersetze("Aufbau", "So steht %1 vor %2."),
                                                {zeichenMitCode(s.gleichstand->vorn),
                                                 zeichenMitCode(s.gleichstand->dahinter)}));
        return text;
    }
    case TAufbauSchritt::Art::Verbinden: {
        const std::string links = knotenName(s.links);
        const std::string rechts = knotenName(s.rechts);
        return satz(
            fuelle(uebersetze("Aufbau", "Die beiden ersten Knoten der Liste, %1 und %2, werden "
                                        "herausgenommen: %1 wird das linke Kind (Bit 0), %2 das "
                                        "rechte (Bit 1). Der neue Knoten hat die Häufigkeit %3 + "
                                        "%4 = %5."),
                   {links, rechts, zahl(s.links.h), zahl(s.rechts.h), zahl(s.neuerKnoten.h)}),
            einordnung(s));
    }
    case TAufbauSchritt::Art::Fertig:
        break;
    }
    return uebersetze("Aufbau", "Der letzte Knoten ist die Wurzel. Jeder Weg von der Wurzel zu "
                                "einem Blatt ergibt das Codewort des Zeichens: links 0, rechts 1. "
                                "Häufige Zeichen stehen weit oben und bekommen kurze Codewörter.");
}

namespace {

constexpr const char* kPseudoAufbau[] = {
    "für jedes Zeichen c mit h > 0, Code aufsteigend:",
    "    Blatt (c, h) vor den ersten nicht selteneren Knoten",
    "solange die Liste mehr als einen Knoten hat:",
    "    links, rechts ← die beiden ersten Knoten",
    "    neu ← Knoten(links, links.h + rechts.h, rechts)",
    "    neu vor den ersten nicht selteneren Knoten",
    "Wurzel ← letzter Knoten; links 0, rechts 1",
};
static_assert(std::size(kPseudoAufbau) == kPseudoAufbauZeilen);

} // namespace

std::string pseudocode(PseudoAufbau zeile) {
    return uebersetze("Aufbau", kPseudoAufbau[static_cast<std::size_t>(zeile)]);
}

std::vector<std::string> pseudocodeAufbau() {
    std::vector<std::string> zeilen;
    for (std::size_t i = 0; i < kPseudoAufbauZeilen; ++i)
        zeilen.push_back(pseudocode(static_cast<PseudoAufbau>(i)));
    return zeilen;
}

// ---------------------------------------------------------------- Packen

std::string titel(const TPackSchritt& s) {
    switch (s.art) {
    case TPackSchritt::Art::Bitfolge:
        return uebersetze("Packen", "Die Bitfolge");
    case TPackSchritt::Art::Auffuellen:
        return uebersetze("Packen", "Gruppen zu 8 Bits");
    case TPackSchritt::Art::Gruppe:
        return fuelle(uebersetze("Packen", "Gruppe %1 von %2"),
                      {zahl(s.nummer), zahl(s.gruppenAnzahl)});
    case TPackSchritt::Art::Ergebnis:
        break;
    }
    return uebersetze("Packen", "Gepackte Zeile und Positionszeile");
}

namespace {

std::string gruppe(const TPackSchritt& s) {
    const std::string wert = zahl(static_cast<std::uint64_t>(s.wert));
    const std::string nummer = zahl(s.nummer);
    std::string text =
        fuelle(uebersetze("Packen", "Gruppe %1: %2 (binär) = %3 (dezimal) = %4 (hexadezimal)."),
               {nummer, s.bits, wert, hexZahl(s.wert)});
    switch (s.ziel) {
    case TPackSchritt::Ziel::GepackteZeile:
        return satz(std::move(text),
                    fuelle(uebersetze("Packen",
                                      "In die gepackte Zeile kommt das Zeichen mit Code %1: „%2“."),
                           {wert, zeichen::sichtbar(static_cast<unsigned char>(s.wert))}));
    case TPackSchritt::Ziel::Positionszeile:
        return satz(std::move(text),
                    fuelle(uebersetze("Packen", "Eine Nullgruppe: das Zeichen mit Code 0 darf "
                                                "nicht in einer Zeile stehen. Stattdessen kommt "
                                                "ihre Nummer %1 als Zeichen mit Code %1 („%2“) "
                                                "in die Positionszeile."),
                           {nummer, zeichen::sichtbar(static_cast<unsigned char>(s.nummer))}));
    case TPackSchritt::Ziel::KeinePosition:
        break;
    }
    return satz(std::move(text),
                fuelle(uebersetze("Packen", "Eine Nullgruppe mit der Nummer %1: die "
                                            "Positionszeile kann nur die Nummern 1 bis 255 "
                                            "aufnehmen, daher wird die Zeile nicht codiert."),
                       {nummer}));
}

} // namespace

std::string erklaerung(const TPackSchritt& s) {
    switch (s.art) {
    case TPackSchritt::Art::Bitfolge:
        return fuelle(uebersetze("Packen", "Jedes Zeichen der Zeile wird durch sein Codewort "
                                           "ersetzt. Die %1 Zeichen ergeben %2 Bits."),
                      {zahl(s.zeichenAnzahl), zahl(s.bitAnzahl)});
    case TPackSchritt::Art::Auffuellen:
        if (s.pad == 0)
            return fuelle(uebersetze("Packen", "Die Bitfolge wird in Gruppen zu 8 Bits geteilt. "
                                               "%1 ist durch 8 teilbar: es werden keine Füllbits "
                                               "angehängt (Füllziffer 0)."),
                          {zahl(s.bitAnzahl)});
        return fuelle(uebersetze("Packen", "Die Bitfolge wird in Gruppen zu 8 Bits geteilt. Damit "
                                           "die letzte Gruppe voll wird, werden %1 Nullen "
                                           "angehängt: die Füllbits. Ihre Anzahl %1 kommt als "
                                           "Ziffer ans Ende der gepackten Zeile."),
                      {zahl(s.pad)});
    case TPackSchritt::Art::Gruppe:
        return gruppe(s);
    case TPackSchritt::Art::Ergebnis:
        break;
    }
    if (s.zuVieleGruppen)
        return uebersetze(
            "Packen", "Die Zeile hat eine Nullgruppe hinter Nummer 255 und wird nicht codiert.");
    return satz(
        fuelle(uebersetze("Packen", "Die gepackte Zeile besteht aus den Zeichen der "
                                    "Gruppen, die nicht 0 sind (%1), und der Füllziffer "
                                    "%2."),
               {zahl(s.gepackteZeichen), zahl(s.pad)}),
        s.nullgruppen == 0
            ? uebersetze("Packen",
                         "Die Positionszeile hält keine Nummer: es gibt keine Nullgruppe.")
            : fuelle(
                  uebersetze("Packen", "Die Positionszeile hält die Nummern der Nullgruppen (%1)."),
                  {zahl(s.nullgruppen)}));
}

// ------------------------------------------------------------- Dekodieren

std::string titel(const TDekodierSchritt& s) {
    switch (s.art) {
    case TDekodierSchritt::Art::Pad:
        return uebersetze("Dekodieren", "Die Füllziffer");
    case TDekodierSchritt::Art::Erweitern:
        return uebersetze("Dekodieren", "Bytes in Bits");
    case TDekodierSchritt::Art::Nullgruppen:
        return uebersetze("Dekodieren", "Nullgruppen einsetzen");
    case TDekodierSchritt::Art::PadEntfernen:
        return uebersetze("Dekodieren", "Füllbits entfernen");
    case TDekodierSchritt::Art::Bit:
    case TDekodierSchritt::Art::Zeichen:
        return fuelle(s.eins ? uebersetze("Dekodieren", "Bit %1 von %2: 1 → rechts")
                             : uebersetze("Dekodieren", "Bit %1 von %2: 0 → links"),
                      {zahl(s.bitPos), zahl(s.bitZahl)});
    case TDekodierSchritt::Art::Fertig:
        return uebersetze("Dekodieren", "Fertig");
    case TDekodierSchritt::Art::Fehler:
        break;
    }
    return uebersetze("Dekodieren", "Fehler");
}

namespace {

std::string nullgruppen(const TDekodierSchritt& s) {
    if (s.nullgruppen.empty())
        return uebersetze("Dekodieren", "Die Positionszeile ist leer: es gibt keine Nullgruppe.");
    const std::string muster = uebersetze("Dekodieren", "Code %1 → Gruppe %1 ab Bit %2");
    std::string liste;
    for (const TNullgruppe& g : s.nullgruppen) {
        if (!liste.empty())
            liste += "; ";
        liste += fuelle(muster, {zahl(g.code), zahl(g.abBit)});
    }
    return fuelle(uebersetze("Dekodieren", "Für jedes Zeichen der Positionszeile kommen 8 Nullen "
                                           "an ihre Stelle zurück: %1."),
                  {liste});
}

// The bit read and where it led.
std::string bit(const TDekodierSchritt& s) {
    if (s.fehlendesKind)
        return fuelle(uebersetze("Dekodieren", "Bit %1 wählt ein Kind, das im Baum fehlt: der "
                                               "begonnene Code %2 wird verworfen, der Weg beginnt "
                                               "wieder an der Wurzel."),
                      {s.eins ? "1" : "0", s.pfad});
    if (!s.zielIstBlatt)
        return fuelle(
            s.eins ? uebersetze("Dekodieren",
                                "Bit 1: weiter nach rechts zum Knoten %1. Bisher gelesen: %2.")
                   : uebersetze("Dekodieren",
                                "Bit 0: weiter nach links zum Knoten %1. Bisher gelesen: %2."),
            {knotenName(s.ziel), s.pfad});
    return fuelle(s.eins ? uebersetze("Dekodieren", "Bit 1: nach rechts zum Blatt %1.")
                         : uebersetze("Dekodieren", "Bit 0: nach links zum Blatt %1."),
                  {knotenName(s.ziel)});
}

std::string ende(const TDekodierSchritt& s) {
    switch (s.ende) {
    case TDekodierSchritt::Ende::LeereZeile:
        return uebersetze("Dekodieren", "Die gepackte Zeile ist leer: sie hat keine Füllziffer "
                                        "und ergibt eine leere Zeile.");
    case TDekodierSchritt::Ende::KeinBaum:
        return uebersetze("Dekodieren", "Es gibt keinen Codebaum: die Zeile bleibt leer.");
    case TDekodierSchritt::Ende::WurzelIstBlatt:
        return uebersetze("Dekodieren", "Die Wurzel ist ein Blatt: ihr Codewort ist leer und "
                                        "liest kein Bit. Die Zeile bleibt leer.");
    case TDekodierSchritt::Ende::AlleBitsGelesen:
        break;
    }
    return fuelle(
        uebersetze("Dekodieren", "Alle Bits sind gelesen. Die dekodierte Zeile hat %1 Zeichen."),
        {zahl(s.ausgabeLaenge)});
}

} // namespace

std::string erklaerung(const TDekodierSchritt& s) {
    switch (s.art) {
    case TDekodierSchritt::Art::Pad:
        return fuelle(uebersetze("Dekodieren",
                                 "Das letzte Zeichen der gepackten Zeile ist die Füllziffer %1: so "
                                 "viele Nullen wurden beim Packen angehängt. Sie wird abgetrennt."),
                      {zahl(s.pad)});
    case TDekodierSchritt::Art::Erweitern:
        return fuelle(uebersetze("Dekodieren", "Jedes der %1 gepackten Zeichen wird wieder zu 8 "
                                               "Bits: sein Code binär."),
                      {zahl(s.gepackteZeichen)});
    case TDekodierSchritt::Art::Nullgruppen:
        return nullgruppen(s);
    case TDekodierSchritt::Art::PadEntfernen:
        if (s.kuerzerAlsPad)
            return uebersetze(
                "Dekodieren",
                "Die Bitfolge ist kürzer als die Füllziffer: es wird nichts entfernt.");
        return fuelle(uebersetze("Dekodieren", "Die letzten %1 Bits sind Füllbits und fallen weg. "
                                               "Es bleiben %2 Bits."),
                      {zahl(s.entfernt), zahl(s.bitZahl)});
    case TDekodierSchritt::Art::Bit:
        return bit(s);
    case TDekodierSchritt::Art::Zeichen:
        if (!s.zeichen)
            return satz(bit(s), uebersetze("Dekodieren",
                                           "Das Blatt hat kein Zeichen: der Code wird verworfen."));
        return satz(bit(s), fuelle(uebersetze("Dekodieren",
                                              "Ein Blatt: das Codewort %1 steht für „%2“. Es kommt "
                                              "an die Ausgabe, und der Weg beginnt wieder an der "
                                              "Wurzel."),
                                   {s.pfad, zeichen::sichtbar(*s.zeichen)}));
    case TDekodierSchritt::Art::Fertig:
        if (s.pfad.empty())
            return ende(s);
        return satz(ende(s), fuelle(uebersetze("Dekodieren", "Die Bits enden mitten in einem "
                                                             "Code: die letzten Bits %1 werden "
                                                             "verworfen."),
                                    {s.pfad}));
    case TDekodierSchritt::Art::Fehler:
        break;
    }
    return fuelle(uebersetze("Dekodieren", "Das letzte Zeichen der gepackten Zeile ist keine "
                                           "Ziffer. Das Dekodieren bricht ab: %1"),
                  {s.meldung});
}

namespace {

constexpr const char* kPseudoDekodieren[] = {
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
static_assert(std::size(kPseudoDekodieren) == kPseudoDekodierenZeilen);

} // namespace

std::string pseudocode(PseudoDekodieren zeile) {
    return uebersetze("Dekodieren", kPseudoDekodieren[static_cast<std::size_t>(zeile)]);
}

std::vector<std::string> pseudocodeDekodieren() {
    std::vector<std::string> zeilen;
    for (std::size_t i = 0; i < kPseudoDekodierenZeilen; ++i)
        zeilen.push_back(pseudocode(static_cast<PseudoDekodieren>(i)));
    return zeilen;
}
