// SPDX-License-Identifier: GPL-3.0-or-later
#include "teaching/TexteSchritte.h"

#include "teaching/Schritte.h"
#include "teaching/Uebersetzung.h"
#include "teaching/Zahlen.h"
#include "teaching/Zeichen.h"

#include <iterator>

namespace {

// Also turns a character into its code: an unsigned char widens to a number here, so 'A' prints as
// 65 and not as the letter. A negative value would wrap to a huge one, so callers must pass zero
// or more.
std::string zahl(std::uint64_t n) {
    return std::to_string(n);
}

// Two sentences in a row.
std::string satz(std::string erster, std::string_view zweiter) {
    // erster is taken by value, so callers can move a finished text in and have it extended. The
    // space is added without a check; an empty second sentence would leave it dangling at the end.
    erster += ' ';
    erster += zweiter;
    return erster;
}

} // namespace

// ---------------------------------------------------------------- Knoten

std::string knotenName(const TKnotenAngabe& knoten) {
    // Node names in the build and decode steps come from here, so a node reads the same in titles
    // and explanations. The characters go through sichtbarerText first, and the number follows in
    // brackets, as in „e“ (7).
    return fuelle(uebersetze("Schritte", "„%1“ (%2)"),
                  {zeichen::sichtbarerText(knoten.zeichen), zahl(knoten.h)});
}

namespace {

// Shows the character code because it decides the order between equally frequent characters; with
// the code in view a reader can check why one leaf stands before another.
std::string zeichenMitCode(unsigned char c) {
    return fuelle(uebersetze("Schritte", "„%1“ (Zeichencode %2)"), {zeichen::sichtbar(c), zahl(c)});
}

} // namespace

// ---------------------------------------------------------------- Aufbau

std::string titel(const TAufbauSchritt& s) {
    // titel and erklaerung are overloaded by step type, one pair each for building, packing and
    // decoding. The last kind, Fertig, leaves the switch and takes the return below it, so each
    // path returns a text. A new kind without its own case would silently get the title of Fertig.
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

// Tells where the merged node went in the list. neu counts from 0 and the reader counts from 1, so
// index 2 is shown as Platz 3. naechster is read in the VorNichtSelteneren case alone, as the
// other two have no following node to name.
std::string einordnung(const TAufbauSchritt& s) {
    const std::string platz = zahl(static_cast<std::uint64_t>(s.neu) + 1);
    switch (s.einordnung) {
    case TAufbauSchritt::Einordnung::EinzigerKnoten:
        return uebersetze("Aufbau", "Er ist jetzt der einzige Knoten der Liste.");
    // The new node goes before the first one that is not rarer. In a list with frequencies 2, 4,
    // 4, 7, a new node of 4 lands at Platz 2, ahead of both fours; a new node of 3 lands there
    // too, but without a tie.
    case TAufbauSchritt::Einordnung::VorNichtSelteneren: {
        std::string text = fuelle(uebersetze("Aufbau", "Er kommt an Platz %1: vor den ersten "
                                                       "Knoten, der nicht seltener ist, %2."),
                                  {platz, knotenName(s.naechster)});
        // The second sentence is added for a real tie. Without one, the following node is more
        // frequent and the first sentence already explains the place.
        if (s.naechsterGleichHaeufig)
            text = satz(std::move(text),
                        uebersetze("Aufbau", "Dieser Knoten ist gleich häufig. Bei gleicher "
                                             "Häufigkeit kommt der neue Knoten vor alle gleich "
                                             "häufigen Knoten, die schon in der Liste stehen."));
        return text;
    }
    case TAufbauSchritt::Einordnung::AmEnde:
        break;
    }
    // Here the others must be strictly rarer, because an equally frequent node would already have
    // stopped the search before the end.
    return fuelle(uebersetze("Aufbau", "Er kommt ans Ende der Liste (Platz %1), denn alle "
                                       "anderen Knoten sind seltener."),
                  {platz});
}

} // namespace

std::string erklaerung(const TAufbauSchritt& s) {
    switch (s.art) {
    case TAufbauSchritt::Art::Blattliste: {
        // The number and its noun are put together first, as „5 Blätter“ or „1 Blatt“, and then
        // fill the one placeholder of the long sentence. The tie rule follows from the insertion:
        // with a (97) and b (98) equally frequent, a goes in first and b is then placed before it,
        // so b stands in front.
        std::string text = fuelle(
            uebersetze("Aufbau",
                       "Für jedes Zeichen, das vorkommt, steht ein Blatt in der Liste: %1, "
                       "aufsteigend nach Häufigkeit. Bei gleicher Häufigkeit steht das Zeichen "
                       "mit dem höheren Zeichencode vorn, denn die Zeichen werden nach "
                       "aufsteigendem Zeichencode eingefügt, jedes vor den ersten Knoten, der "
                       "nicht seltener ist."),
            {einzahlOderMehrzahl(s.arbeitsliste.size(), uebersetze("Aufbau", "%1 Blatt"),
                                 uebersetze("Aufbau", "%1 Blätter"))});
        // gleichstand may be absent, so it is tested before it is followed. Where it is set, a
        // real pair from the list illustrates the general rule just given.
        if (s.gleichstand)
            text = satz(std::move(text), fuelle(uebersetze("Aufbau", "So steht %1 vor %2."),
                                                {zeichenMitCode(s.gleichstand->vorn),
                                                 zeichenMitCode(s.gleichstand->dahinter)}));
        return text;
    }
    // The first node taken becomes the left child and the second the right, which fixes bits 0 and
    // 1. The three frequencies come from the step and are not added here; 2 and 3 read as „2 + 3 =
    // 5“. einordnung must come second, because its sentences begin with „Er“ and refer to the new
    // node.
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
    // The claim about depth holds because swapping would otherwise save bits: a character with
    // count 5 at depth 3 and one with count 2 at depth 2 cost 19 bits, but 16 after trading
    // places.
    return uebersetze("Aufbau", "Der einzige verbliebene Knoten ist die Wurzel. Jeder Weg von der "
                                "Wurzel zu einem Blatt ergibt das Codewort des Zeichens: links 0, "
                                "rechts 1. Ein häufigeres Zeichen steht nie tiefer als ein "
                                "selteneres und bekommt darum nie ein längeres Codewort.");
}

namespace {

// The enumerators of PseudoAufbau are indexes into this table, so the order of the lines must
// match theirs. The entries stay German here and are translated on request by pseudocode. Leading
// spaces show the nesting and belong to the text that is looked up.
constexpr const char* kPseudoAufbau[] = {
    "für jedes Zeichen c mit Häufigkeit h > 0, nach Zeichencode aufsteigend:",
    "    Blatt (c, h) vor den ersten nicht selteneren Knoten einfügen",
    "solange die Liste mehr als einen Knoten hat:",
    "    links, rechts ← die beiden ersten Knoten",
    "    neu ← Knoten(links, links.h + rechts.h, rechts)",
    "    neu vor den ersten nicht selteneren Knoten einfügen",
    "Wurzel ← der einzige verbliebene Knoten; links 0, rechts 1",
};
// Catches a line added or dropped on one side alone. It compares counts, so two swapped lines
// would still compile and mark the wrong step.
static_assert(std::size(kPseudoAufbau) == kPseudoAufbauZeilen);

} // namespace

// The value is used as an index without a range check; it must be below kPseudoAufbauZeilen.
std::string pseudocode(PseudoAufbau zeile) {
    return uebersetze("Aufbau", kPseudoAufbau[static_cast<std::size_t>(zeile)]);
}

std::vector<std::string> pseudocodeAufbau() {
    std::vector<std::string> zeilen;
    // Turning the counter into an enumerator relies on PseudoAufbau running from 0 without gaps.
    // Going through pseudocode gives the listing the same wording as a single line requested on
    // its own.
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
        return uebersetze("Packen", "8-Bit-Gruppen");
    case TPackSchritt::Art::Gruppe:
        // Groups count from 1, as the same number may later be written as a character code in the
        // Positionszeile.
        return fuelle(uebersetze("Packen", "Gruppe %1 von %2"),
                      {zahl(s.nummer), zahl(s.gruppenAnzahl)});
    case TPackSchritt::Art::Ergebnis:
        break;
    }
    return uebersetze("Packen", "Gepackte Zeile und Positionszeile");
}

namespace {

// Gives the group in three notations, then says where it goes. The bits 01000001, for example, are
// 65 in decimal and 41 in hexadecimal. The first sentence is the same for each target; ziel picks
// the second.
std::string gruppe(const TPackSchritt& s) {
    const std::string wert = zahl(static_cast<std::uint64_t>(s.wert));
    const std::string nummer = zahl(s.nummer);
    std::string text =
        fuelle(uebersetze("Packen", "Gruppe %1: %2 (binär) = %3 (dezimal) = %4 (hexadezimal)."),
               {nummer, s.bits, wert, hexZahl(s.wert)});
    switch (s.ziel) {
    case TPackSchritt::Ziel::GepackteZeile:
        return satz(std::move(text),
                    fuelle(uebersetze("Packen", "In die gepackte Zeile kommt das Zeichen mit dem "
                                                "Zeichencode %1: „%2“."),
                           {wert, zeichen::sichtbar(static_cast<unsigned char>(s.wert))}));
    // The position takes the place of the value: if group 65 is zero, the character with code 65
    // is written to the Positionszeile. Narrowing the number to unsigned char is exact up to 255.
    // Number 256 would turn into 0, the very code that may not appear, so larger numbers belong to
    // KeinePosition.
    case TPackSchritt::Ziel::Positionszeile:
        return satz(std::move(text),
                    fuelle(uebersetze("Packen", "Das ist eine Nullgruppe (Wert 0). Das Zeichen mit "
                                                "dem Zeichencode 0 darf in keiner Zeile stehen. "
                                                "Deshalb kommt die Gruppe nicht in die gepackte "
                                                "Zeile; stattdessen wird die Gruppennummer %1 als "
                                                "Zeichen mit dem Zeichencode %1 („%2“) in die "
                                                "Positionszeile geschrieben."),
                           {nummer, zeichen::sichtbar(static_cast<unsigned char>(s.nummer))}));
    case TPackSchritt::Ziel::KeinePosition:
        break;
    }
    // Reached when a null group has a number above 255, which no single byte can hold. The
    // sentence still names the group, so the reader sees which one stops the packing.
    return satz(std::move(text),
                fuelle(uebersetze("Packen", "Das ist eine Nullgruppe mit der Nummer %1. Die "
                                            "Positionszeile fasst nur die Nummern 1 bis 255, "
                                            "deshalb kann die Zeile nicht gepackt werden."),
                       {nummer}));
}

} // namespace

std::string erklaerung(const TPackSchritt& s) {
    switch (s.art) {
    case TPackSchritt::Art::Bitfolge:
        // An empty line is handled first, since the sentences below speak of characters being
        // replaced and have forms for one and for several.
        if (s.zeichenAnzahl == 0)
            return uebersetze("Packen", "Die Zeile ist leer. Sie ergibt keine Bits.");
        // The count of characters picks the form; the bits fill %2 after.
        return fuelle(
            einzahlOderMehrzahl(s.zeichenAnzahl,
                                uebersetze("Packen", "Jedes Zeichen der Zeile wird durch sein "
                                                     "Codewort ersetzt. Das %1 Zeichen ergibt "
                                                     "%2 Bit."),
                                uebersetze("Packen", "Jedes Zeichen der Zeile wird durch sein "
                                                     "Codewort ersetzt. Die %1 Zeichen ergeben "
                                                     "%2 Bit.")),
            {zahl(s.zeichenAnzahl), zahl(s.bitAnzahl)});
    case TPackSchritt::Art::Auffuellen:
        // Zero also counts as divisible by 8, so a line whose characters yield no bits gets this
        // text and the digit 0.
        if (s.pad == 0)
            return fuelle(uebersetze("Packen", "Die Bitfolge wird in 8-Bit-Gruppen geteilt. %1 ist "
                                               "durch 8 teilbar: Es werden keine Füllbits "
                                               "angehängt (Füllziffer 0)."),
                          {zahl(s.bitAnzahl)});
        // The pad makes up the difference to the next multiple of 8: 21 bits need 3 zeros to fill
        // three groups, 23 bits need 1 and get the singular form. %1 appears twice in each form,
        // once for the zeros and once for the digit that records them.
        return einzahlOderMehrzahl(
            s.pad,
            uebersetze("Packen", "Die Bitfolge wird in 8-Bit-Gruppen geteilt. Damit die letzte "
                                 "Gruppe voll wird, wird %1 Null angehängt: das Füllbit. Seine "
                                 "Anzahl %1 kommt als Füllziffer ans Ende der gepackten Zeile."),
            uebersetze("Packen", "Die Bitfolge wird in 8-Bit-Gruppen geteilt. Damit die letzte "
                                 "Gruppe voll wird, werden %1 Nullen angehängt: die Füllbits. "
                                 "Ihre Anzahl %1 kommt als Füllziffer ans Ende der gepackten "
                                 "Zeile."));
    case TPackSchritt::Art::Gruppe:
        return gruppe(s);
    case TPackSchritt::Art::Ergebnis:
        break;
    }
    // Must be tested before the rest, because the sentences below describe a packed line and in
    // this case none can be made.
    if (s.zuVieleGruppen)
        return uebersetze("Packen", "Die Zeile hat eine Nullgruppe hinter Gruppe 255 und kann "
                                    "nicht gepackt werden.");
    // Null groups add no character, so a line without other groups packs to its digit alone.
    // Otherwise the text is filled in two passes: the count picks the form and fills %1, then
    // fuelle puts the pad into %2. Five groups with one null group and pad 3 give 4 characters and
    // the digit 3.
    std::string zeile =
        s.gepackteZeichen == 0
            ? fuelle(uebersetze("Packen", "Die gepackte Zeile besteht nur aus der Füllziffer %1."),
                     {zahl(s.pad)})
            : fuelle(einzahlOderMehrzahl(
                         s.gepackteZeichen,
                         uebersetze("Packen", "Die gepackte Zeile besteht aus %1 Zeichen (eines "
                                              "für die Gruppe, die nicht 0 ist) und der "
                                              "Füllziffer %2."),
                         uebersetze("Packen", "Die gepackte Zeile besteht aus %1 Zeichen (eines "
                                              "für jede Gruppe, die nicht 0 ist) und der "
                                              "Füllziffer %2.")),
                     {zahl(s.gepackteZeichen), zahl(s.pad)});
    // Completes the result with the second line. The singular form names no number, since a single
    // null group needs none; from two on the count is given.
    if (s.nullgruppen == 0)
        return satz(std::move(zeile), uebersetze("Packen", "Die Positionszeile bleibt leer, weil "
                                                           "es keine Nullgruppe gibt."));
    return satz(
        std::move(zeile),
        einzahlOderMehrzahl(
            s.nullgruppen,
            uebersetze("Packen", "Die Positionszeile enthält die Nummer der Nullgruppe."),
            uebersetze("Packen", "Die Positionszeile enthält die Nummern der %1 Nullgruppen.")));
}

// ------------------------------------------------------------- Dekodieren

std::string titel(const TDekodierSchritt& s) {
    switch (s.art) {
    case TDekodierSchritt::Art::Pad:
        return uebersetze("Dekodieren", "Die Füllziffer");
    case TDekodierSchritt::Art::Erweitern:
        return uebersetze("Dekodieren", "Zeichen in Bits");
    case TDekodierSchritt::Art::Nullgruppen:
        return uebersetze("Dekodieren", "Nullgruppen einsetzen");
    case TDekodierSchritt::Art::PadEntfernen:
        return uebersetze("Dekodieren", "Füllbits entfernen");
    case TDekodierSchritt::Art::Bit:
    case TDekodierSchritt::Art::Zeichen:
        // Bit and Zeichen share a title because both read one bit; erklaerung tells them apart.
        // Each direction has a full text of its own, so a translation can word it freely. bitPos
        // is printed without adding 1, unlike the list place in einordnung.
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

// An empty Positionszeile gets its own sentence, as the general one would end in an empty list.
std::string nullgruppen(const TDekodierSchritt& s) {
    if (s.nullgruppen.empty())
        return uebersetze("Dekodieren", "Die Positionszeile ist leer: Es gibt keine Nullgruppe.");
    // The pattern is translated once and filled for each entry. Code 2 starts at bit (2 − 1) · 8 +
    // 1 = 9 and code 5 at bit 33; abBit already holds this number.
    const std::string muster = uebersetze("Dekodieren", "Zeichencode %1 → Gruppe %1 ab Bit %2");
    std::string liste;
    // The separator goes in before each entry but the first, so the list has none at either end.
    // It then fills the sentence below as a single value.
    for (const TNullgruppe& g : s.nullgruppen) {
        if (!liste.empty())
            liste += "; ";
        liste += fuelle(muster, {zahl(g.code), zahl(g.abBit)});
    }
    return fuelle(uebersetze("Dekodieren", "Für jedes Zeichen der Positionszeile kommen 8 Nullen "
                                           "an ihre Stelle zurück: %1."),
                  {liste});
}

// What is left once the pad bits are gone.
std::string verbleibendeBits(std::size_t bits) {
    // Zero needs wording of its own, because German says „kein Bit“ here rather than giving a
    // number.
    if (bits == 0)
        return uebersetze("Dekodieren", "Es bleibt kein Bit.");
    return einzahlOderMehrzahl(bits, uebersetze("Dekodieren", "Es bleibt %1 Bit."),
                               uebersetze("Dekodieren", "Es bleiben %1 Bit."));
}

// The bit read and where it led.
std::string bit(const TDekodierSchritt& s) {
    // The missing child is tested first, since there is no target node to name in that case. ziel
    // is read in the two returns further down and not here. The choice on eins picks the wording
    // alone; both texts take the same values, so their placeholders must agree.
    if (s.fehlendesKind)
        return fuelle(s.eins ? uebersetze("Dekodieren", "Gelesen wird eine 1: Sie führt zu einem "
                                                        "Kind, das im Baum fehlt. Das begonnene "
                                                        "Codewort %1 wird verworfen, der Weg "
                                                        "beginnt wieder an der Wurzel.")
                             : uebersetze("Dekodieren", "Gelesen wird eine 0: Sie führt zu einem "
                                                        "Kind, das im Baum fehlt. Das begonnene "
                                                        "Codewort %1 wird verworfen, der Weg "
                                                        "beginnt wieder an der Wurzel."),
                      {s.pfad});
    // An inner node keeps the code word open, so the bits read so far are shown after the node.
    if (!s.zielIstBlatt)
        return fuelle(s.eins ? uebersetze("Dekodieren", "Gelesen wird eine 1: weiter nach rechts "
                                                        "zum Knoten %1. Bisher gelesen: %2.")
                             : uebersetze("Dekodieren", "Gelesen wird eine 0: weiter nach links "
                                                        "zum Knoten %1. Bisher gelesen: %2."),
                      {knotenName(s.ziel), s.pfad});
    // At a leaf the path is left out, because erklaerung adds a sentence to a Zeichen step that
    // names the code word or says that it is discarded.
    return fuelle(s.eins
                      ? uebersetze("Dekodieren", "Gelesen wird eine 1: nach rechts zum Blatt %1.")
                      : uebersetze("Dekodieren", "Gelesen wird eine 0: nach links zum Blatt %1."),
                  {knotenName(s.ziel)});
}

// Tells why decoding stopped. The first three reasons apply before a bit is read; AlleBitsGelesen
// is the normal end and goes on below the switch.
std::string ende(const TDekodierSchritt& s) {
    switch (s.ende) {
    case TDekodierSchritt::Ende::LeereZeile:
        return uebersetze("Dekodieren", "Die gepackte Zeile ist leer: Sie hat keine Füllziffer "
                                        "und ergibt eine leere Zeile.");
    case TDekodierSchritt::Ende::KeinBaum:
        return uebersetze("Dekodieren", "Es gibt keinen Codebaum: Die Zeile bleibt leer.");
    case TDekodierSchritt::Ende::WurzelIstBlatt:
        return uebersetze("Dekodieren", "Die Wurzel ist ein Blatt: Ihr Codewort ist leer, es "
                                        "wird kein Bit gelesen. Die Zeile bleibt leer.");
    case TDekodierSchritt::Ende::AlleBitsGelesen:
        break;
    }
    // Keeps a sequence without bits apart from one read to its end, where „Alle Bits sind gelesen“
    // makes sense. The sentence after it needs one form for any count, as „Zeichen“ does not
    // change in the plural.
    if (s.bitZahl == 0)
        return uebersetze("Dekodieren", "Es gibt keine Bits: Die decodierte Zeile ist leer.");
    return fuelle(
        uebersetze("Dekodieren", "Alle Bits sind gelesen. Die decodierte Zeile hat %1 Zeichen."),
        {zahl(s.ausgabeLaenge)});
}

} // namespace

// The cases follow the order in which a packed line is undone: split off the digit, expand to
// bits, put null groups back, drop the pad, walk the tree. Each step describes its own stage, so
// its counts hold for that moment and not for the finished line.
std::string erklaerung(const TDekodierSchritt& s) {
    switch (s.art) {
    case TDekodierSchritt::Art::Pad:
        if (s.pad == 0)
            return uebersetze("Dekodieren", "Das letzte Zeichen der gepackten Zeile ist die "
                                            "Füllziffer 0: Beim Packen wurde keine Null "
                                            "angehängt. Die Füllziffer wird abgetrennt.");
        return einzahlOderMehrzahl(
            s.pad,
            uebersetze("Dekodieren", "Das letzte Zeichen der gepackten Zeile ist die Füllziffer "
                                     "%1: Beim Packen wurde %1 Null angehängt. Die Füllziffer "
                                     "wird abgetrennt."),
            uebersetze("Dekodieren", "Das letzte Zeichen der gepackten Zeile ist die Füllziffer "
                                     "%1: Beim Packen wurden %1 Nullen angehängt. Die Füllziffer "
                                     "wird abgetrennt."));
    case TDekodierSchritt::Art::Erweitern:
        // No bits exist at this stage, but the next step can still add some: a line of null groups
        // alone also packs to nothing but its digit.
        if (s.gepackteZeichen == 0)
            return uebersetze("Dekodieren", "Vor der Füllziffer steht kein Zeichen: Es gibt keine "
                                            "Bits.");
        // Each character gives exactly 8 bits, leading zeros included, so code 65 becomes 01000001
        // and 3 characters become 24 bits.
        return einzahlOderMehrzahl(
            s.gepackteZeichen,
            uebersetze("Dekodieren", "Das %1 Zeichen der gepackten Zeile wird wieder zu 8 Bit: "
                                     "seinem Zeichencode als Dualzahl."),
            uebersetze("Dekodieren", "Jedes der %1 Zeichen der gepackten Zeile wird wieder zu 8 "
                                     "Bit: seinem Zeichencode als Dualzahl."));
    case TDekodierSchritt::Art::Nullgruppen:
        return nullgruppen(s);
    case TDekodierSchritt::Art::PadEntfernen:
        // Returns early, because nothing was removed and there is no remainder to report. A digit
        // 3 with no bits at all is such a case.
        if (s.kuerzerAlsPad)
            return uebersetze("Dekodieren", "Die Bitfolge hat weniger Bits, als die Füllziffer "
                                            "angibt: Es wird nichts entfernt.");
        // bitZahl is the count after removal: if 3 of 24 bits go, entfernt is 3 and
        // verbleibendeBits reports 21. With entfernt at 0 the remainder is still stated, so the
        // step always ends with the length that is about to be decoded.
        return satz(s.entfernt == 0
                        ? uebersetze("Dekodieren", "Die Füllziffer ist 0: Es gibt keine Füllbits.")
                        : einzahlOderMehrzahl(s.entfernt,
                                              uebersetze("Dekodieren", "Das letzte Bit ist ein "
                                                                       "Füllbit und fällt weg."),
                                              uebersetze("Dekodieren", "Die letzten %1 Bit sind "
                                                                       "Füllbits und fallen weg.")),
                    verbleibendeBits(s.bitZahl));
    case TDekodierSchritt::Art::Bit:
        return bit(s);
    case TDekodierSchritt::Art::Zeichen:
        // A leaf can lack a character, so this is tested before the value is read below. In both
        // cases the sentence from bit comes first, since reading that bit is what led to the leaf.
        if (!s.zeichen)
            return satz(bit(s), uebersetze("Dekodieren", "Das Blatt hat kein Zeichen: Das Codewort "
                                                         "wird verworfen."));
        return satz(bit(s), fuelle(uebersetze("Dekodieren",
                                              "Ein Blatt: Das Codewort %1 steht für „%2“. Das "
                                              "Zeichen „%2“ kommt in die Ausgabe, und der Weg "
                                              "beginnt wieder an der Wurzel."),
                                   {s.pfad, zeichen::sichtbar(*s.zeichen)}));
    case TDekodierSchritt::Art::Fertig:
        // A path left over at the end means the last bits reached no leaf. With the code words 0,
        // 10 and 11, a sequence ending in a single 1 leaves the path 1, which is discarded.
        if (s.pfad.empty())
            return ende(s);
        return satz(ende(s), fuelle(uebersetze("Dekodieren", "Die Bits enden mitten in einem "
                                                             "Codewort: Die letzten Bits %1 "
                                                             "werden verworfen."),
                                    {s.pfad}));
    case TDekodierSchritt::Art::Fehler:
        break;
    }
    // Covers a last character that is not a digit. Without the digit the number of pad bits is
    // unknown, so the decoding cannot go on; meldung supplies the details.
    return fuelle(uebersetze("Dekodieren", "Das letzte Zeichen der gepackten Zeile ist keine "
                                           "Ziffer. Das Decodieren bricht ab: %1"),
                  {s.meldung});
}

namespace {

// Same arrangement as kPseudoAufbau, indexed by PseudoDekodieren. The order shown matters: null
// groups return before the pad is cut, because the pad belongs to the last group. With groups
// 01000001 and 00000000 and pad 3, the three bits must come off the second group, leaving 13. The
// start bit for k counts in a sequence where earlier null groups are already back.
constexpr const char* kPseudoDekodieren[] = {
    "füll ← letzte Ziffer der gepackten Zeile; diese Ziffer streichen",
    "bits ← jedes übrige Zeichen der gepackten Zeile als 8 Bit",
    "für jeden Zeichencode k der Positionszeile: 8 Nullen einfügen ab Bit (k − 1)·8 + 1",
    "die letzten füll Bits von bits streichen",
    "solange bits übrig sind:",
    "    knoten ← Wurzel",
    "    bis knoten ein Blatt ist: bei 0 nach links, bei 1 nach rechts",
    "    Zeichen des Blatts an die Ausgabe",
    "Ausgabe = decodierte Zeile",
};
static_assert(std::size(kPseudoDekodieren) == kPseudoDekodierenZeilen);

} // namespace

// The enumerator type selects this overload, and with it the table and the context Dekodieren. As
// with the build steps, the index is not checked and must be below kPseudoDekodierenZeilen.
std::string pseudocode(PseudoDekodieren zeile) {
    return uebersetze("Dekodieren", kPseudoDekodieren[static_cast<std::size_t>(zeile)]);
}

std::vector<std::string> pseudocodeDekodieren() {
    std::vector<std::string> zeilen;
    // Needs enumerators that run from 0 without gaps, like pseudocodeAufbau, so that each line
    // appears once and in table order.
    for (std::size_t i = 0; i < kPseudoDekodierenZeilen; ++i)
        zeilen.push_back(pseudocode(static_cast<PseudoDekodieren>(i)));
    return zeilen;
}
