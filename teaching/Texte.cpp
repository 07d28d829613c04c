// SPDX-License-Identifier: GPL-3.0-or-later
#include "teaching/Texte.h"

#include "teaching/Schritte.h"
#include "teaching/Zeichen.h"

#include "teaching/Zahlen.h"
#include <cmath>
#include <iterator>
#include <type_traits>

// ----------------------------------------------------------- Übersetzung

namespace {

// Set once at start on the one UI thread, read afterwards.
TUebersetzer gUebersetzer = nullptr;

// While this is the one overload declared, narrower unsigned values convert to it; an unsigned
// char such as a character code is therefore printed as a number (97) and not as a letter.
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

// Strings are looked up at each call and not cached here, so a new translator applies to the texts
// made after this call. Passing nullptr switches back to the source texts.
void setzeUebersetzer(TUebersetzer uebersetzer) {
    gUebersetzer = uebersetzer;
}

// The German source text doubles as the lookup key, together with the context. Changing a literal
// in this file therefore also changes the key that the translator receives.
std::string uebersetze(const char* kontext, const char* quelle) {
    return gUebersetzer ? gUebersetzer(kontext, quelle) : std::string(quelle);
}

// Placeholders are filled by number, so a translation may reorder or repeat them: "%2 vor %1" with
// the values a and b gives "b vor a". The pattern is read once from left to right and inserted
// values aren't scanned again, so a value that itself contains "%1" appears unchanged. The result
// owns its characters, which is why callers can pass temporaries as values.
std::string fuelle(std::string_view muster, std::initializer_list<std::string_view> werte) {
    std::string text;
    text.reserve(muster.size());
    for (std::size_t i = 0; i < muster.size(); ++i) {
        // The length is tested before the next character is read, so a percent sign at the very
        // end is copied as it is. The same holds for one followed by anything but 1 to 9, which
        // lets "100 %." stand in a pattern without an escape.
        if (muster[i] == '%' && i + 1 < muster.size() && muster[i + 1] >= '1' &&
            muster[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(muster[i + 1] - '1');
            // A number without a value stays in the text, as the copy below then takes the percent
            // sign and the next round the digit. Callers use this to fill a pattern in two passes:
            // with one value, "%1 Zeichen und %2" becomes "3 Zeichen und %2".
            if (n < werte.size()) {
                text += *(werte.begin() + n);
                // Skips the digit; the loop's own increment skips the percent sign.
                ++i;
                continue;
            }
        }
        text += muster[i];
    }
    return text;
}

// Exactly 1 picks the singular, so 0 takes the plural form. Just %1 is filled here; higher
// placeholders survive for a second call of fuelle, and a form without a placeholder is fine as
// well.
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

// The character appears twice, once visibly and once as its code, because the order of equally
// frequent leaves is explained by the code.
std::string zeichenMitCode(unsigned char c) {
    return fuelle(uebersetze("Schritte", "„%1“ (Zeichencode %2)"), {zeichen::sichtbar(c), zahl(c)});
}

} // namespace

// ---------------------------------------------------------------- Aufbau

std::string titel(const TAufbauSchritt& s) {
    // The last kind breaks out of the switch and shares the return below it. That leaves the
    // function with a return on every path without needing a default, so a compiler can still warn
    // about an enumerator that isn't handled.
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

// Meant for merge steps, where s.neu is a real index. In the other kinds it is -1 and the place
// would come out as 0.
std::string einordnung(const TAufbauSchritt& s) {
    // The work list counts from 0 and the text from 1, so index 0 is shown as place 1.
    const std::string platz = zahl(static_cast<std::uint64_t>(s.neu) + 1);
    switch (s.einordnung) {
    case TAufbauSchritt::Einordnung::EinzigerKnoten:
        return uebersetze("Aufbau", "Er ist jetzt der einzige Knoten der Liste.");
    case TAufbauSchritt::Einordnung::VorNichtSelteneren: {
        std::string text = fuelle(uebersetze("Aufbau", "Er kommt an Platz %1: vor den ersten "
                                                       "Knoten, der nicht seltener ist, %2."),
                                  {platz, knotenName(s.naechster)});
        // The extra sentence is added for a tie alone. With a new node of 5 before a node of 6 the
        // first sentence already gives the full reason; before another 5 the reader also needs the
        // rule that the newer node goes first.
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
    // Reached when no node behind the new one exists: the insertion looks for the first node that
    // isn't rarer and found none, which is why the text can say that the others are rarer.
    return fuelle(uebersetze("Aufbau", "Er kommt ans Ende der Liste (Platz %1), denn alle "
                                       "anderen Knoten sind seltener."),
                  {platz});
}

} // namespace

std::string erklaerung(const TAufbauSchritt& s) {
    switch (s.art) {
    case TAufbauSchritt::Art::Blattliste: {
        // Two patterns are nested: the count is first turned into "1 Blatt" or "4 Blätter", and
        // that phrase then fills %1 of the long sentence. The sentence so needs no second version
        // for a single leaf.
        std::string text = fuelle(
            uebersetze("Aufbau",
                       "Für jedes Zeichen, das vorkommt, steht ein Blatt in der Liste: %1, "
                       "aufsteigend nach Häufigkeit. Bei gleicher Häufigkeit steht das Zeichen "
                       "mit dem höheren Zeichencode vorn, denn die Zeichen werden nach "
                       "aufsteigendem Zeichencode eingefügt, jedes vor den ersten Knoten, der "
                       "nicht seltener ist."),
            {einzahlOderMehrzahl(s.arbeitsliste.size(), uebersetze("Aufbau", "%1 Blatt"),
                                 uebersetze("Aufbau", "%1 Blätter"))});
        // The example is present only if two neighbours share a frequency. If a and b both occur
        // twice, b with code 98 stands before a with code 97, as b is inserted later and goes
        // before the first node that isn't rarer.
        if (s.gleichstand)
            text = satz(std::move(text), fuelle(uebersetze("Aufbau", "So steht %1 vor %2."),
                                                {zeichenMitCode(s.gleichstand->vorn),
                                                 zeichenMitCode(s.gleichstand->dahinter)}));
        return text;
    }
    case TAufbauSchritt::Art::Verbinden: {
        // The names are stored first because %1 and %2 occur twice in the pattern. The frequencies
        // are separate values, so for nodes of 2 and 3 the sentence ends in "2 + 3 = 5".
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
    return uebersetze("Aufbau", "Der einzige verbliebene Knoten ist die Wurzel. Jeder Weg von der "
                                "Wurzel zu einem Blatt ergibt das Codewort des Zeichens: links 0, "
                                "rechts 1. Ein häufigeres Zeichen steht nie tiefer als ein "
                                "selteneres und bekommt darum nie ein längeres Codewort.");
}

namespace {

// Indexed by the value of PseudoAufbau, so the order here must be the order of the enumerators.
// The leading blanks show what lies inside a loop and belong to the translated text.
constexpr const char* kPseudoAufbau[] = {
    "für jedes Zeichen c mit Häufigkeit h > 0, nach Zeichencode aufsteigend:",
    "    Blatt (c, h) vor den ersten nicht selteneren Knoten einfügen",
    "solange die Liste mehr als einen Knoten hat:",
    "    links, rechts ← die beiden ersten Knoten",
    "    neu ← Knoten(links, links.h + rechts.h, rechts)",
    "    neu vor den ersten nicht selteneren Knoten einfügen",
    "Wurzel ← der einzige verbliebene Knoten; links 0, rechts 1",
};
// Catches a line added on one side alone. It compares the count, not the order, so two swapped
// lines would still compile.
static_assert(std::size(kPseudoAufbau) == kPseudoAufbauZeilen);

} // namespace

std::string pseudocode(PseudoAufbau zeile) {
    // The table holds source texts and the translation happens here, at the call. Translating
    // while the table is initialised would be too early, as the translator is set later.
    return uebersetze("Aufbau", kPseudoAufbau[static_cast<std::size_t>(zeile)]);
}

std::vector<std::string> pseudocodeAufbau() {
    std::vector<std::string> zeilen;
    // Casting the running index is valid because the enumerators have no explicit values and so
    // run from 0 to 6 without gaps.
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
        return fuelle(uebersetze("Packen", "Gruppe %1 von %2"),
                      {zahl(s.nummer), zahl(s.gruppenAnzahl)});
    case TPackSchritt::Art::Ergebnis:
        break;
    }
    return uebersetze("Packen", "Gepackte Zeile und Positionszeile");
}

namespace {

std::string gruppe(const TPackSchritt& s) {
    // The value is a byte held as int, so the conversion to the unsigned parameter of zahl keeps
    // its value.
    const std::string wert = zahl(static_cast<std::uint64_t>(s.wert));
    const std::string nummer = zahl(s.nummer);
    // The same byte is shown in three notations; the bits 01110000 appear with 112 and 70. The
    // text is then extended by where the group goes.
    std::string text =
        fuelle(uebersetze("Packen", "Gruppe %1: %2 (binär) = %3 (dezimal) = %4 (hexadezimal)."),
               {nummer, s.bits, wert, hexZahl(s.wert)});
    switch (s.ziel) {
    case TPackSchritt::Ziel::GepackteZeile:
        return satz(std::move(text),
                    fuelle(uebersetze("Packen", "In die gepackte Zeile kommt das Zeichen mit dem "
                                                "Zeichencode %1: „%2“."),
                           {wert, zeichen::sichtbar(static_cast<unsigned char>(s.wert))}));
    case TPackSchritt::Ziel::Positionszeile:
        // Here the group number itself becomes a character: group 65 is written as the character
        // with code 65, an A. The cast to unsigned char loses nothing because packSchritte chooses
        // this target only for numbers up to kMaxZeile.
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
    // The group is named but has no character to show, since its number doesn't fit into one byte.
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
        // An empty line is handled first, because the sentences below speak of characters that are
        // replaced by code words.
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
        // A multiple of 8 needs no filling, and 0 bits count as one: an empty line lands here with
        // the number 0. Otherwise the pad is at least 1, which the two forms below assume.
        if (s.pad == 0)
            return fuelle(uebersetze("Packen", "Die Bitfolge wird in 8-Bit-Gruppen geteilt. %1 ist "
                                               "durch 8 teilbar: Es werden keine Füllbits "
                                               "angehängt (Füllziffer 0)."),
                          {zahl(s.bitAnzahl)});
        // The pad both selects the form and fills %1 at its two places. For 13 bits the pad is 3,
        // so the plural form says that 3 zeros are appended and that 3 is the pad digit.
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
    // Must come before the counts are used. In this case packSchritte sets the packed characters
    // to 0, and the text below would wrongly say that the line consists of the pad digit alone.
    if (s.zuVieleGruppen)
        return uebersetze("Packen", "Die Zeile hat eine Nullgruppe hinter Gruppe 255 und kann "
                                    "nicht gepackt werden.");
    // With packed characters the pattern is filled twice. The inner call chooses the form and
    // fills %1, leaving %2; the outer call puts the pad there. Its first value finds no
    // placeholder any more but has to be passed so that the pad is the second one.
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
    // Zero needs its own sentence, since 0 would otherwise select the plural and announce numbers
    // that aren't there.
    if (s.nullgruppen == 0)
        return satz(std::move(zeile), uebersetze("Packen", "Die Positionszeile bleibt leer, weil "
                                                           "es keine Nullgruppe gibt."));
    // The singular form has no placeholder, so the count just chooses it; the plural form shows
    // the number.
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
    // A bit step and a character step share the heading, because a character step is a bit step
    // whose bit reached a leaf. The direction is part of two whole patterns and not a word put in,
    // so that each can be translated as a sentence.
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
        return uebersetze("Dekodieren", "Die Positionszeile ist leer: Es gibt keine Nullgruppe.");
    // Translated once before the loop and filled anew for each position. Position code 3 gives
    // "Zeichencode 3 → Gruppe 3 ab Bit 17".
    const std::string muster = uebersetze("Dekodieren", "Zeichencode %1 → Gruppe %1 ab Bit %2");
    std::string liste;
    for (const TNullgruppe& g : s.nullgruppen) {
        // Testing the text collected so far puts the separator between entries and neither before
        // the first nor after the last.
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
    // Kept apart from the plural, which would read "0 Bit" instead of saying that none is left.
    if (bits == 0)
        return uebersetze("Dekodieren", "Es bleibt kein Bit.");
    return einzahlOderMehrzahl(bits, uebersetze("Dekodieren", "Es bleibt %1 Bit."),
                               uebersetze("Dekodieren", "Es bleiben %1 Bit."));
}

// The bit read and where it led.
std::string bit(const TDekodierSchritt& s) {
    // Must be tested before the leaf question. For a missing child the recorder sets neither a
    // target nor the leaf flag, so the next branch would name an empty node with frequency 0.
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
    // An inner node shows the path read so far, as the walk goes on from there. At a leaf the path
    // is left out, because erklaerung adds the finished code word itself.
    if (!s.zielIstBlatt)
        return fuelle(s.eins ? uebersetze("Dekodieren", "Gelesen wird eine 1: weiter nach rechts "
                                                        "zum Knoten %1. Bisher gelesen: %2.")
                             : uebersetze("Dekodieren", "Gelesen wird eine 0: weiter nach links "
                                                        "zum Knoten %1. Bisher gelesen: %2."),
                      {knotenName(s.ziel), s.pfad});
    return fuelle(s.eins
                      ? uebersetze("Dekodieren", "Gelesen wird eine 1: nach rechts zum Blatt %1.")
                      : uebersetze("Dekodieren", "Gelesen wird eine 0: nach links zum Blatt %1."),
                  {knotenName(s.ziel)});
}

// Gives the reason why decoding stopped. Leftover bits aren't mentioned here; erklaerung adds them
// from the path.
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
    // Separates a line that had no bits to read from one whose bits were used up. Both arrive with
    // the same reason from the recorder.
    if (s.bitZahl == 0)
        return uebersetze("Dekodieren", "Es gibt keine Bits: Die decodierte Zeile ist leer.");
    return fuelle(
        uebersetze("Dekodieren", "Alle Bits sind gelesen. Die decodierte Zeile hat %1 Zeichen."),
        {zahl(s.ausgabeLaenge)});
}

} // namespace

std::string erklaerung(const TDekodierSchritt& s) {
    switch (s.art) {
    case TDekodierSchritt::Art::Pad:
        // A pad of 0 has its own text, so the singular and plural forms below start at 1.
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
        // The packed line can consist of the pad digit alone, for example after packing an empty
        // line. There is then nothing to turn into bits.
        if (s.gepackteZeichen == 0)
            return uebersetze("Dekodieren", "Vor der Füllziffer steht kein Zeichen: Es gibt keine "
                                            "Bits.");
        return einzahlOderMehrzahl(
            s.gepackteZeichen,
            uebersetze("Dekodieren", "Das %1 Zeichen der gepackten Zeile wird wieder zu 8 Bit: "
                                     "seinem Zeichencode als Dualzahl."),
            uebersetze("Dekodieren", "Jedes der %1 Zeichen der gepackten Zeile wird wieder zu 8 "
                                     "Bit: seinem Zeichencode als Dualzahl."));
    case TDekodierSchritt::Art::Nullgruppen:
        return nullgruppen(s);
    case TDekodierSchritt::Art::PadEntfernen:
        // Has to be asked before the removed bits are looked at: entfernt is 0 here as well, and
        // the text for 0 below says that the pad digit is 0, which would be untrue in this case.
        if (s.kuerzerAlsPad)
            return uebersetze("Dekodieren", "Die Bitfolge hat weniger Bits, als die Füllziffer "
                                            "angibt: Es wird nichts entfernt.");
        // Two facts are joined: what was removed and what is left. With 16 bits and a pad of 3
        // this gives the last 3 bits as pad and 13 remaining.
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
        // A leaf may hold no character, as in a damaged tree. The optional is tested before it is
        // read below, and the code word is reported as dropped.
        if (!s.zeichen)
            return satz(bit(s), uebersetze("Dekodieren", "Das Blatt hat kein Zeichen: Das Codewort "
                                                         "wird verworfen."));
        // s.pfad is the whole code word at this point, because the recorder copies the path into
        // the step before clearing it. The character fills %2 at both places.
        return satz(bit(s), fuelle(uebersetze("Dekodieren",
                                              "Ein Blatt: Das Codewort %1 steht für „%2“. Das "
                                              "Zeichen „%2“ kommt in die Ausgabe, und der Weg "
                                              "beginnt wieder an der Wurzel."),
                                   {s.pfad, zeichen::sichtbar(*s.zeichen)}));
    case TDekodierSchritt::Art::Fertig:
        // An empty path means that the last code word was complete. Otherwise the bits in it
        // belong to a word that was begun but never reached a leaf, and they are named as dropped.
        if (s.pfad.empty())
            return ende(s);
        return satz(ende(s), fuelle(uebersetze("Dekodieren", "Die Bits enden mitten in einem "
                                                             "Codewort: Die letzten Bits %1 "
                                                             "werden verworfen."),
                                    {s.pfad}));
    case TDekodierSchritt::Art::Fehler:
        break;
    }
    // The coder's own error text is put in as it came, without translation here.
    return fuelle(uebersetze("Dekodieren", "Das letzte Zeichen der gepackten Zeile ist keine "
                                           "Ziffer. Das Decodieren bricht ab: %1"),
                  {s.meldung});
}

namespace {

// Runs in parallel with PseudoDekodieren, like the table for the construction. The third line
// holds the same formula with which the recorder computes the first bit of a zero group; a change
// to one needs the other.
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

// A value outside the enumeration would read past the table, as the index isn't checked.
std::string pseudocode(PseudoDekodieren zeile) {
    return uebersetze("Dekodieren", kPseudoDekodieren[static_cast<std::size_t>(zeile)]);
}

std::vector<std::string> pseudocodeDekodieren() {
    std::vector<std::string> zeilen;
    for (std::size_t i = 0; i < kPseudoDekodierenZeilen; ++i)
        zeilen.push_back(pseudocode(static_cast<PseudoDekodieren>(i)));
    return zeilen;
}

// ------------------------------------------------------------------ Üben

namespace {

// From here on zahl has three overloads, so int and 64-bit values of either sign are printed
// without changing their sign. A plain unsigned matches none exactly and would be ambiguous; that
// is why the calls below cast such values to int.
std::string zahl(std::int64_t n) {
    return std::to_string(n);
}
std::string zahl(int n) {
    return std::to_string(n);
}

// A character in German quotes, visible: „a“, „␣“.
std::string zeichen(int c) {
    // The parameter is int so that a value outside one byte, such as -1, can be passed; it is
    // shown as „?“. Casting it straight to unsigned char would turn -1 into character 255.
    if (c < 0 || c > 255)
        return "„?“";
    return "„" + sichtbaresZeichen(static_cast<unsigned char>(c)) + "“";
}

// Characters of a reading, visible, in one pair of quotes.
std::string lesart(const std::vector<int>& zeichenFolge) {
    std::string text = "„";
    for (const int c : zeichenFolge)
        text += sichtbaresZeichen(static_cast<unsigned char>(c));
    return text + "“";
}

// "4", "4 und 5", "4, 5 und 6".
std::string aufzaehlung(const std::vector<std::string>& teile) {
    std::string text;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        if (i > 0)
            text += i + 1 == teile.size() ? uebersetze("Ueben", " und ") : ", ";
        text += teile[i];
    }
    return text;
}

// A template because it serves lists of int as well as of 64-bit weights; std::to_string picks the
// matching overload for either.
template <class T> std::string zahlen(const std::vector<T>& werte) {
    std::vector<std::string> teile;
    for (const T w : werte)
        teile.push_back(std::to_string(w));
    return aufzaehlung(teile);
}

// An empty input would leave a hole in the sentence, so a word stands in its place.
std::string getippt(const std::string& bits) {
    return bits.empty() ? uebersetze("Ueben", "nichts") : bits;
}

// Expects at least one smaller weight, since the sentence has no form for none. The verb depends
// on how many there are: one smaller node of 2 reads "2 ist kleiner", the weights 2 and 3 read "2
// und 3 sind kleiner".
std::string nichtMinimal(std::uint64_t gewicht, const std::vector<std::uint64_t>& kleinere) {
    if (kleinere.size() == 1)
        return fuelle(uebersetze("Ueben", "%1 ist nicht minimal – %2 ist kleiner."),
                      {zahl(gewicht), zahl(kleinere[0])});
    return fuelle(uebersetze("Ueben", "%1 ist nicht minimal – %2 sind kleiner."),
                  {zahl(gewicht), zahlen(kleinere)});
}

// Ends without a full stop so that callers can put it in the middle or at the end of a sentence.
// The order counts: wort is the beginning of wortB, and a is the character of wort.
std::string praefixPaar(const std::string& wort, const std::string& wortB, int a, int b) {
    return fuelle(uebersetze("Ueben", "%1 ist Anfang von %2 (%3 und %4)"),
                  {wort, wortB, zeichen(a), zeichen(b)});
}

// One of several overloads called text, chosen by the type of the finding. The switch has no
// default, and the empty string after it is reached just by a value that isn't an enumerator.
std::string text(const TBefundVerbinden& f) {
    using P = TBefundVerbinden::Pruefung;
    switch (f.pruefung) {
    case P::Angenommen: {
        std::string t =
            fuelle(uebersetze("Ueben", "Richtig: %1 + %2 = %3. Der neue Knoten steht "
                                       "auf Platz %4."),
                   {zahl(f.gewichtA), zahl(f.gewichtB), zahl(f.summe), zahl(f.neuerPlatz)});
        // Added fragments start with a blank because they are joined directly and not through
        // satz. A translation has to keep that blank or the sentences run together.
        if (f.gleichstand)
            t += uebersetze("Ueben", " Bei diesem Gleichstand war das eine von mehreren "
                                     "gleichwertigen Wahlen.");
        return t;
    }
    case P::Fertig: {
        std::string t = fuelle(uebersetze("Ueben", "Richtig: Der Baum ist fertig. Er braucht %1 "
                                                   "Bit, weniger geht nicht."),
                               {zahl(f.bits)});
        // A tree other than the program's is still correct if it needs the same number of bits.
        // The second text states the program's total as well, so that the learner sees the two are
        // equal.
        if (f.wieProgramm)
            t += uebersetze("Ueben", " Es ist derselbe Baum, den das Programm baut.");
        else
            t += fuelle(uebersetze("Ueben", " Bei einem Gleichstand haben Sie anders gewählt als "
                                            "das Programm. Sein Baum braucht ebenso %1 Bit."),
                        {zahl(f.bitsProgramm)});
        return t;
    }
    // The wording is shared with the search for a mistake, where it is embedded in a longer
    // sentence; a change affects both.
    case P::NichtMinimal:
        return nichtMinimal(f.gewicht, f.kleinere);
    case P::KeinKnoten:
        return fuelle(uebersetze("Ueben", "Einen Knoten %1 gibt es nicht – die Liste hat die "
                                          "Plätze 1 bis %2."),
                      {zahl(f.platz), zahl(f.knoten)});
    case P::DerselbeKnoten:
        return fuelle(uebersetze("Ueben", "Knoten %1 lässt sich nicht mit sich selbst verbinden – "
                                          "bitte zwei verschiedene Knoten wählen."),
                      {zahl(f.platz)});
    case P::Unlesbar:
        return fuelle(uebersetze("Ueben", "„%1“ sind nicht zwei Nummern – bitte zum Beispiel "
                                          "„1 2“ eingeben."),
                      {f.eingabe});
    case P::NochNichtFertig:
        // The cast is needed because the helper takes an unsigned count. While the tree is
        // unfinished the list holds several nodes, so the plural is the usual case.
        return einzahlOderMehrzahl(
            static_cast<std::uint64_t>(f.knoten),
            uebersetze("Ueben", "Noch nicht fertig: In der Liste steht noch %1 Knoten."),
            uebersetze("Ueben", "Noch nicht fertig: In der Liste stehen noch %1 Knoten."));
    case P::SchonFertig:
        return uebersetze("Ueben", "Der Baum ist schon fertig – es gibt nichts mehr zu verbinden.");
    }
    return {};
}

std::string text(const TBefundCodes& f) {
    using P = TBefundCodes::Pruefung;
    using V = TBefundCodes::Verwechslung;
    switch (f.pruefung) {
    case P::Richtig:
        // Reading codes off a given tree is a matter of right or wrong, so this comes first and
        // mentions neither optimality nor the bit count. For a code of one's own the answer names
        // the properties that were checked, with or without the Huffman procedure.
        if (f.ablesen)
            return uebersetze("Ueben", "Richtig: Alle Codewörter stimmen.");
        if (f.huffman)
            return fuelle(uebersetze("Ueben", "Richtig: Der Code ist präfixfrei, vollständig und "
                                              "optimal (%1 Bit) und kann aus dem "
                                              "Huffman-Verfahren stammen."),
                          {zahl(f.bits)});
        return fuelle(uebersetze("Ueben", "Richtig: Der Code ist präfixfrei, vollständig und "
                                          "optimal (%1 Bit)."),
                      {zahl(f.bits)});
    case P::Fehlt:
        return fuelle(uebersetze("Ueben", "%1 hat kein Codewort."), {zeichen(f.zeichen)});
    case P::KeinBit:
        return fuelle(uebersetze("Ueben", "Das Codewort von %1 enthält „%2“ an Stelle %3 – "
                                          "erlaubt sind nur 0 und 1."),
                      {zeichen(f.zeichen), f.falsch, zahl(f.position)});
    // Here wortB is the right code word and wort the given one, so they fill the pattern in
    // reverse order. In the prefix case below, the same two fields hold the two words that
    // collide.
    case P::FalschesCodewort: {
        std::string t = fuelle(uebersetze("Ueben", "Das Codewort von %1 ist %2, nicht %3."),
                               {zeichen(f.zeichen), f.wortB, f.wort});
        // Adds a hint if the wrong word fits a known confusion. For the right word 011, swapping 0
        // and 1 gives 100 and reading from leaf to root gives 110.
        switch (f.verwechslung) {
        case V::LinksRechts:
            t += uebersetze("Ueben", " 0 und 1 sind vertauscht: Nach links geht es mit 0, nach "
                                     "rechts mit 1.");
            break;
        case V::VonUnten:
            t += uebersetze("Ueben", " Ein Codewort wird von der Wurzel zum Blatt gelesen, nicht "
                                     "vom Blatt zur Wurzel.");
            break;
        case V::ZuKurz:
            t += uebersetze("Ueben", " Der Weg endet erst am Blatt.");
            break;
        case V::ZuLang:
            t += uebersetze("Ueben", " Der Weg ist am Blatt schon zu Ende.");
            break;
        // Listed explicitly instead of through a default, so that a new kind of confusion can be
        // reported by the compiler.
        case V::Keine:
            break;
        }
        return t;
    }
    case P::Doppelt:
        return fuelle(uebersetze("Ueben", "%1 und %2 haben dasselbe Codewort %3."),
                      {zeichen(f.zeichen), zeichen(f.zeichenB), f.wort});
    case P::Praefix:
        return uebersetze("Ueben", "Nicht präfixfrei: ") +
               praefixPaar(f.wort, f.wortB, f.zeichen, f.zeichenB) + ".";
    case P::Unvollstaendig: {
        std::string t = fuelle(uebersetze("Ueben", "Nicht vollständig: Der Zweig %1 gehört zu "
                                                   "keinem Codewort."),
                               {f.freierZweig});
        // A denominator of 0 means that no sum is given, and the sentence is left out. For the
        // words 0 and 10 the sum is 1/2 + 1/4 = 3/4, and the branch 11 is free.
        if (f.kraftNenner != 0)
            t += fuelle(uebersetze("Ueben", " Die Kraft-Summe ist %1/%2 statt 1."),
                        {zahl(f.kraftZaehler), zahl(f.kraftNenner)});
        return t;
    }
    case P::NichtOptimal: {
        std::string t = fuelle(uebersetze("Ueben", "Nicht optimal: %1 Bit statt höchstens %2."),
                               {zahl(f.bits), zahl(f.optimum)});
        // A negative value means that no pair was found that shows the fault, so the totals stand
        // alone. Otherwise the pair shows one concrete reason: the more frequent character has the
        // longer word.
        if (f.haeufiger >= 0)
            t += fuelle(uebersetze("Ueben", " %1 ist häufiger als %2, hat aber ein längeres "
                                            "Codewort."),
                        {zeichen(f.haeufiger), zeichen(f.seltener)});
        return t;
    }
    case P::NichtHuffman:
        // The two weights are the smallest that the procedure would join first in some round. A
        // code can reach the same total without having them as siblings, so this is reported apart
        // from a code that isn't optimal.
        return fuelle(uebersetze("Ueben", "Der Code ist optimal, aber nicht aus dem "
                                          "Huffman-Verfahren: Dort werden immer zwei Knoten der "
                                          "kleinsten Gewichte verbunden, hier %1 und %2. In "
                                          "diesem Code sind keine zwei solchen Knoten "
                                          "Geschwister."),
                      {zahl(f.gewichtA), zahl(f.gewichtB)});
    }
    return {};
}

std::string text(const TBefundCodieren& f) {
    using P = TBefundCodieren::Pruefung;
    // Evaluated at the call, so the cases that don't name a character never build the sentence. It
    // captures f by reference, which is sound because the lambda doesn't leave the function.
    const auto stelle = [&] {
        // Inside the lambda getippt is the helper of that name, while f.getippt is the field. The
        // helper replaces an empty input by a word.
        return fuelle(uebersetze("Ueben", "Zeichen %1 (%2): erwartet %3, getippt %4."),
                      {zahl(f.zeichenNr), zeichen(f.zeichen), f.erwartet, getippt(f.getippt)});
    };
    switch (f.pruefung) {
    case P::Richtig:
        return einzahlOderMehrzahl(f.bitsErwartet, uebersetze("Ueben", "Richtig: %1 Bit."),
                                   uebersetze("Ueben", "Richtig: %1 Bit."));
    case P::Leer:
        return uebersetze("Ueben", "Noch keine Bits eingegeben.");
    case P::KeinBit:
        return fuelle(uebersetze("Ueben", "Zeichen %1 der Eingabe ist „%2“ – erlaubt sind nur 0 "
                                          "und 1; Leerzeichen werden übergangen."),
                      {zahl(f.position), f.falsch});
    // One hint covers the whole input, so the individual characters aren't listed. For the
    // expected bits 0110 this is the input 1001.
    case P::Vertauscht:
        return uebersetze("Ueben", "Alle Nullen und Einsen sind vertauscht: Nach links geht es "
                                   "mit 0, nach rechts mit 1.");
    // The place comes first and the likely reason second: 12 bits instead of 13 suggest that one
    // bit was left out in that character's word. The next case is the mirror image.
    case P::BitFehlt:
        return stelle() + fuelle(uebersetze("Ueben", " Es fehlt ein Bit – die Eingabe hat %1 "
                                                     "statt %2 Bit."),
                                 {zahl(f.bitsGetippt), zahl(f.bitsErwartet)});
    case P::BitZuViel:
        return stelle() + fuelle(uebersetze("Ueben", " Ein Bit ist zu viel – die Eingabe hat %1 "
                                                     "statt %2 Bit."),
                                 {zahl(f.bitsGetippt), zahl(f.bitsErwartet)});
    // The place says it all here, and no reason is added.
    case P::FalschesCodewort:
        return stelle();
    case P::ZuKurz:
        return fuelle(
            uebersetze("Ueben", "Zu kurz: Die Eingabe hat %1 statt %2 Bit; ab Zeichen "
                                "%3 (%4) fehlt der Rest."),
            {zahl(f.bitsGetippt), zahl(f.bitsErwartet), zahl(f.zeichenNr), zeichen(f.zeichen)});
    // Names no character, because the surplus bits lie behind the last one.
    case P::ZuLang:
        return fuelle(uebersetze("Ueben", "Zu lang: Die Eingabe hat %1 statt %2 Bit; hinter dem "
                                          "letzten Zeichen kommen noch Bits."),
                      {zahl(f.bitsGetippt), zahl(f.bitsErwartet)});
    }
    return {};
}

// Has neither a full stop nor a lead-in, since it is used in the middle of one sentence and at the
// beginning of another.
std::string restSatz(const std::string& rest) {
    return fuelle(uebersetze("Ueben", "Rest %1 ist kein vollständiges Codewort"), {rest});
}

std::string text(const TBefundDecodieren& f) {
    using P = TBefundDecodieren::Pruefung;
    switch (f.pruefung) {
    case P::Richtig:
        // Bits left at the end aren't a mistake. If the input ends in an unfinished code word, the
        // answer is still right, and the remaining bits are explained in three joined fragments
        // whose blanks matter.
        if (f.rest.empty())
            return uebersetze("Ueben", "Richtig: Alle Bits sind gelesen.");
        return uebersetze("Ueben", "Richtig. Der ") + restSatz(f.rest) +
               uebersetze("Ueben", " und ergibt kein Zeichen.");
    case P::Leer:
        return uebersetze("Ueben", "Noch kein Text eingegeben.");
    case P::FalschesZeichen:
        // The expected character brings its own quotes through zeichen, so %4 has none in the
        // pattern. The typed text is inserted raw, so its quotes are part of the pattern around
        // %5.
        return fuelle(
            uebersetze("Ueben", "Zeichen %1: Die Bits %2 ab Bit %3 ergeben %4, nicht "
                                "„%5“."),
            {zahl(f.zeichenNr), f.codewort, zahl(f.bitNr), zeichen(f.erwartet), f.getippt});
    // Counts what is left in bits, not in characters, since the remaining text is what the learner
    // still has to find.
    case P::ZuKurz:
        return fuelle(uebersetze("Ueben", "Es fehlen Zeichen: Nach %1 Zeichen sind noch %2 Bit "
                                          "übrig."),
                      {zahl(f.zeichenNr), zahl(f.bitsUebrig)});
    case P::ZuLang:
        return fuelle(uebersetze("Ueben", "Zu viele Zeichen: Nach %1 Zeichen sind alle Bits "
                                          "gelesen."),
                      {zahl(f.zeichenNr)});
    case P::RestGelesen:
        return restSatz(f.rest) + uebersetze("Ueben", " – er ergibt kein Zeichen.");
    }
    return {};
}

// Lives in this unnamed namespace so that the findings can use it; the public overload of name for
// this type simply passes on to it. Both places therefore show the same wording.
std::string kennzahlName(TKennwert k) {
    switch (k) {
    case TKennwert::MittlereLaenge:
        return uebersetze("Ueben", "Mittlere Codewortlänge");
    case TKennwert::Entropie:
        return uebersetze("Ueben", "Entropie");
    case TKennwert::Effizienz:
        return uebersetze("Ueben", "Effizienz");
    case TKennwert::Redundanz:
        return uebersetze("Ueben", "Redundanz");
    case TKennwert::GesamtBits:
        return uebersetze("Ueben", "Bits mit dem Huffman-Code");
    case TKennwert::BitsFest:
        return uebersetze("Ueben", "Bits bei fester Länge");
    }
    return {};
}

std::string text(const TBefundKennzahlen& f) {
    using P = TBefundKennzahlen::Pruefung;
    using U = TBefundKennzahlen::Unplausibel;
    // Determined once in advance, because nearly every case below begins with it. The typed value
    // is shown as it was entered and not as a parsed number.
    const std::string name = kennzahlName(f.kennzahl);
    switch (f.pruefung) {
    case P::Richtig:
        return uebersetze("Ueben", "Richtig: Alle Kennzahlen stimmen.");
    case P::Fehlt:
        return fuelle(uebersetze("Ueben", "%1: Hier fehlt noch ein Wert."), {name});
    case P::Unlesbar:
        return fuelle(uebersetze("Ueben", "%1: „%2“ ist keine Zahl."), {name, f.eingabe});
    // The phrase from text(f.patzer) begins in lower case and has no full stop, so it fits between
    // "ist" and the point. Without a known slip it would be empty, which would leave a gap in this
    // sentence.
    case P::Patzer:
        return fuelle(uebersetze("Ueben", "%1: %2 ist %3."), {name, f.eingabe, text(f.patzer)});
    case P::Unplausibel:
        switch (f.unplausibel) {
        case U::Negativ:
            return fuelle(uebersetze("Ueben", "%1: %2 kann nicht sein – der Wert ist nie "
                                              "negativ."),
                          {name, f.eingabe});
        // In this case vergleich is the average code word length L. An entropy of 2.5 with an
        // average length of 2.2 would break the bound that no code for single characters is
        // shorter on average than the entropy.
        case U::EntropieUeberLaenge:
            return fuelle(uebersetze("Ueben", "%1: %2 ist größer als die mittlere Codewortlänge "
                                              "%3. Das kann nicht sein: Kein Code ist im Mittel "
                                              "kürzer als die Entropie."),
                          {name, f.eingabe, dezimal(f.vergleich, f.stellen)});
        // Here vergleich is the logarithm itself and not a length. With 8 different characters it
        // is 3, reached when they are equally frequent; %3 appears twice because the number stands
        // inside the formula too.
        case U::EntropieUeberMaximum:
            return fuelle(uebersetze("Ueben", "%1: %2 kann nicht sein – bei %3 verschiedenen "
                                              "Zeichen ist sie höchstens log₂ %3 = %4."),
                          {name, f.eingabe, zahl(f.verschiedene), dezimal(f.vergleich, f.stellen)});
        // With at least two characters every leaf lies below the root, so no word is shorter than
        // 1 bit and no average can be either.
        case U::LaengeUnterEins:
            return fuelle(uebersetze("Ueben", "%1: %2 kann nicht sein – jedes Codewort hat "
                                              "mindestens 1 Bit."),
                          {name, f.eingabe});
        // The percent sign at the end is followed by a point and is therefore not taken for a
        // placeholder.
        case U::UeberHundert:
            return fuelle(uebersetze("Ueben", "%1: %2 kann nicht sein – sie ist höchstens "
                                              "100 %."),
                          {name, f.eingabe});
        case U::RedundanzAbEins:
            return fuelle(uebersetze("Ueben", "%1: %2 kann nicht sein – beim Huffman-Code ist "
                                              "sie immer kleiner als 1."),
                          {name, f.eingabe});
        // Compares with the length of the text: 20 characters need at least 20 bits.
        case U::BitsUnterAnzahl:
            return fuelle(uebersetze("Ueben", "%1: %2 kann nicht sein – jedes der %3 Zeichen "
                                              "braucht mindestens 1 Bit."),
                          {name, f.eingabe, zahl(f.anzahl)});
        // Falls out of the inner switch to the general sentence below, which has the same wording
        // as the case for a plain wrong value.
        case U::Keine:
            break;
        }
        return fuelle(uebersetze("Ueben", "%1: %2 stimmt nicht."), {name, f.eingabe});
    case P::Falsch:
        return fuelle(uebersetze("Ueben", "%1: %2 stimmt nicht."), {name, f.eingabe});
    }
    return {};
}

std::string text(const TBefundPraefix& f) {
    using P = TBefundPraefix::Pruefung;
    switch (f.pruefung) {
    case P::Richtig:
        // Three ways to be right, asked in this order: the code really is prefix-free, the learner
        // gave a bit string with two readings, or the learner gave a pair of characters. An empty
        // bit string is what marks the last one.
        if (f.praefixfrei)
            return uebersetze("Ueben", "Richtig: Der Code ist präfixfrei – kein Codewort ist "
                                       "Anfang eines anderen.");
        // With a = 0, b = 01 and c = 1 the string 01 can be read as b or as ac, which proves the
        // ambiguity directly.
        if (!f.bitfolge.empty())
            return fuelle(uebersetze("Ueben", "Richtig: %1 lässt sich zweifach lesen: als %2 und "
                                              "als %3."),
                          {f.bitfolge, lesart(f.lesartA), lesart(f.lesartB)});
        return uebersetze("Ueben", "Richtig: ") +
               praefixPaar(f.wort, f.wortB, f.zeichen, f.zeichenB) + ".";
    case P::KeineAntwort:
        return uebersetze("Ueben", "Bitte „ja“ oder „nein“ wählen.");
    case P::IstPraefixfrei:
        return uebersetze("Ueben", "Der Code ist präfixfrei – kein Codewort ist Anfang eines "
                                   "anderen.");
    // Gives the pair along with the verdict, so that the learner who chose yes sees a
    // counterexample.
    case P::NichtPraefixfrei:
        return uebersetze("Ueben", "Der Code ist nicht präfixfrei: ") +
               praefixPaar(f.wort, f.wortB, f.zeichen, f.zeichenB) + ".";
    case P::KeinZeuge:
        return uebersetze("Ueben", "Für „nein“ fehlt ein Beispiel: zwei Zeichen, deren "
                                   "Codewörter Anfang voneinander sind, oder eine Bitfolge mit "
                                   "zwei Lesarten.");
    case P::ZeugeUnlesbar:
        return fuelle(uebersetze("Ueben", "„%1“ ist kein Beispiel: Bitte zwei Zeichen des Codes "
                                          "oder eine Bitfolge angeben."),
                      {f.eingabe});
    // The pattern says that neither word begins the other, so the order of the two characters in
    // the input doesn't matter.
    case P::KeinPaar:
        return fuelle(uebersetze("Ueben", "Weder ist %1 Anfang von %2 noch umgekehrt (%3 und "
                                          "%4)."),
                      {f.wort, f.wortB, zeichen(f.zeichen), zeichen(f.zeichenB)});
    // A single reading isn't a counterexample, even if the code isn't prefix-free. With 0 and 01
    // the string 00 has one reading alone.
    case P::BitfolgeEindeutig:
        return fuelle(uebersetze("Ueben", "%1 lässt sich nur auf eine Weise lesen: als %2."),
                      {f.bitfolge, lesart(f.lesartA)});
    case P::BitfolgeUnlesbar:
        return fuelle(uebersetze("Ueben", "%1 lässt sich nicht ganz in Codewörter zerlegen."),
                      {f.bitfolge});
    }
    return {};
}

std::string text(const TBefundFehlersuche& f) {
    using P = TBefundFehlersuche::Pruefung;
    switch (f.pruefung) {
    // A right answer is explained by the kind of mistake that was hidden, hence the second switch.
    // The fields of the finding are used differently for each kind.
    case P::Richtig:
        switch (f.art) {
        // Shows the false sum as it stands in the solution next to the right one: "2 + 3 = 6,
        // richtig ist 5".
        case TFehlerArt::FalscheSumme:
            return fuelle(uebersetze("Ueben", "Richtig: In Verbindung %1 steht %2 + %3 = %4, "
                                              "richtig ist %5."),
                          {zahl(f.nummer), zahl(f.gewichtA), zahl(f.gewichtB), zahl(f.summe),
                           zahl(f.summeRichtig)});
        case TFehlerArt::NichtMinimal:
            // The embedded sentence brings its own full stop, so this pattern ends in the
            // placeholder.
            return fuelle(uebersetze("Ueben", "Richtig: In Verbindung %1 gilt: %2"),
                          {zahl(f.nummer), nichtMinimal(f.gewicht, f.kleinere)});
        // The fragment after the pair starts with the full stop, as praefixPaar leaves it out. The
        // word that the tree really gives follows.
        case TFehlerArt::NichtPraefixfrei:
            return uebersetze("Ueben", "Richtig: ") +
                   praefixPaar(f.wort, f.wortB, f.zeichen, f.zeichenB) +
                   fuelle(uebersetze("Ueben", ". Der Baum gibt %1 das Codewort %2."),
                          {zeichen(f.zeichen), f.wortRichtig});
        case TFehlerArt::BitFehlt:
            return fuelle(uebersetze("Ueben", "Richtig: Bei Zeichen %1 (%2) fehlt ein Bit: %3 "
                                              "statt %4."),
                          {zahl(f.nummer), zeichen(f.zeichen), f.wort, f.wortRichtig});
        case TFehlerArt::FalscheKennzahl: {
            // Both numbers get the same count of decimals, so that they can be compared digit by
            // digit.
            const std::string wert = dezimal(f.wert, f.stellen);
            const std::string richtig = dezimal(f.wertRichtig, f.stellen);
            // Must be asked first, because the phrase for no slip is empty and the second pattern
            // would then read "ist , richtig ist".
            if (f.patzer == TPatzer::Keiner)
                return fuelle(uebersetze("Ueben", "Richtig: %1 %2 stimmt nicht, richtig ist %3."),
                              {kennzahlName(f.kennzahl), wert, richtig});
            return fuelle(uebersetze("Ueben", "Richtig: %1 %2 ist %3, richtig ist %4."),
                          {kennzahlName(f.kennzahl), wert, text(f.patzer), richtig});
        }
        }
        // Reached just for a kind that isn't an enumerator, since every listed kind returns.
        return {};
    case P::Stimmt:
        return uebersetze("Ueben", "Das stimmt. Der Fehler steckt an einer anderen Stelle.");
    case P::KeineAuswahl:
        return uebersetze("Ueben", "Bitte zuerst ein Element der Lösung auswählen.");
    }
    return {};
}

std::string feldName(TBefundPacken::Feld feld) {
    switch (feld) {
    case TBefundPacken::Feld::Gruppen:
        return uebersetze("Ueben", "Gruppen");
    case TBefundPacken::Feld::Fuellziffer:
        return uebersetze("Ueben", "Füllziffer");
    case TBefundPacken::Feld::Positionen:
        return uebersetze("Ueben", "Nullgruppen");
    }
    return {};
}

// An overload besides the one for a decoding step; the argument type keeps them apart. An empty
// list becomes a word, so that both the expected and the given list can be put into a sentence.
std::string nullgruppen(const std::vector<int>& positionen) {
    if (positionen.empty())
        return uebersetze("Ueben", "keine");
    return zahlen(positionen);
}

std::string text(const TBefundPacken& f) {
    using P = TBefundPacken::Pruefung;
    using Z = TBefundPacken::Patzer;
    // What erwartet and gegeben stand for depends on the case: a number of groups, the value of
    // one group or the pad digit. Read each pattern together with its case before using the fields
    // elsewhere.
    switch (f.pruefung) {
    case P::Richtig:
        // The form is chosen by the number of groups alone, and the pad digit is appended behind
        // it. That works because the first part ends in a blank after the word for the pad digit.
        return einzahlOderMehrzahl(static_cast<std::uint64_t>(f.erwartet),
                                   uebersetze("Ueben", "Richtig: %1 Gruppe, Füllziffer "),
                                   uebersetze("Ueben", "Richtig: %1 Gruppen, Füllziffer ")) +
               zahl(static_cast<int>(f.pad)) +
               fuelle(uebersetze("Ueben", ", Nullgruppen: %1."), {nullgruppen(f.positionen)});
    case P::Fehlt:
        return fuelle(uebersetze("Ueben", "%1: Hier fehlt noch die Eingabe."), {feldName(f.feld)});
    case P::Unlesbar:
        return fuelle(uebersetze("Ueben", "%1: „%2“ ist keine Zahl."),
                      {feldName(f.feld), f.eingabe});
    case P::KeinByte:
        return fuelle(uebersetze("Ueben", "%1: %2 passt nicht in eine Gruppe zu 8 Bit – die "
                                          "Werte gehen von 0 bis 255."),
                      {feldName(f.feld), zahl(f.gegeben)});
    // Shows how the number comes about: 13 bits and 3 pad bits make 16, so 2 groups.
    case P::GruppenAnzahl:
        return fuelle(
            uebersetze("Ueben", "Es sind %1 Gruppen zu 8 Bit, nicht %2: %3 Bit und %4 "
                                "Füllbits."),
            {zahl(f.erwartet), zahl(f.gegeben), zahl(f.bitZahl), zahl(static_cast<int>(f.pad))});
    case P::FalscheGruppe: {
        std::string t = fuelle(uebersetze("Ueben", "Gruppe %1 (%2) hat den Wert %3, nicht %4."),
                               {zahl(f.gruppe), f.bits, zahl(f.erwartet), zahl(f.gegeben)});
        // A hint follows if the wrong value fits a typical slip. The bits 00000110 are 6, but read
        // from the right they give 96.
        switch (f.patzer) {
        case Z::Rueckwaerts:
            t += fuelle(uebersetze("Ueben", " %1 ergibt sich von rechts gelesen: Das erste Bit "
                                            "hat den Stellenwert 128."),
                        {zahl(f.gegeben)});
            break;
        // For a last group with the bits 101 the five zeros go behind them, 10100000 = 160;
        // without them the value is 5.
        case Z::OhneFuellbits:
            t += fuelle(uebersetze("Ueben", " %1 ist der Wert ohne die Füllbits: Die Nullen "
                                            "kommen hinten an."),
                        {zahl(f.gegeben)});
            break;
        case Z::FuellbitsVorn:
            t += uebersetze("Ueben", " Die Füllbits kommen ans Ende der letzten Gruppe, nicht an "
                                     "ihren Anfang.");
            break;
        // The remaining slips concern the other input fields or mean that none was recognised, so
        // no hint is added.
        default:
            break;
        }
        return t;
    }
    case P::Fuellziffer: {
        std::string t = fuelle(uebersetze("Ueben", "Die Füllziffer ist %1, nicht %2."),
                               {zahl(f.erwartet), zahl(f.gegeben)});
        // With 13 bits the last group holds 5 bits and needs 3 zeros. Whoever answers 5 counted
        // the bits that are there instead of the zeros that were added.
        if (f.patzer == Z::BitsInLetzterGruppe)
            t += fuelle(uebersetze("Ueben", " %1 ist die Anzahl der Bits in der letzten Gruppe; "
                                            "die Füllziffer zählt die angehängten Nullen."),
                        {zahl(f.gegeben)});
        return t;
    }
    case P::Positionen: {
        std::string t;
        // Without zero groups a comparison of two lists would read badly, so the given list isn't
        // repeated.
        if (f.positionen.empty())
            t = uebersetze("Ueben", "Es gibt keine Nullgruppe.");
        else
            t = fuelle(uebersetze("Ueben", "Die Nullgruppen sind %1, nicht %2."),
                       {nullgruppen(f.positionen), nullgruppen(f.positionenGegeben)});
        // Counting from 0 turns group 3 into 2, so each given number is one too small.
        if (f.patzer == Z::AbNull)
            t += uebersetze("Ueben", " Die Gruppen werden ab 1 gezählt.");
        return t;
    }
    }
    return {};
}

} // namespace

// The overloads of name give the labels for the exercise settings. Each call translates anew, so
// callers that keep a label would keep the old language.
std::string name(TAufgabenArt art) {
    switch (art) {
    case TAufgabenArt::BaumBauen:
        return uebersetze("Ueben", "Baum bauen");
    case TAufgabenArt::CodewoerterAblesen:
        return uebersetze("Ueben", "Codewörter ablesen");
    case TAufgabenArt::CodetabelleAngeben:
        return uebersetze("Ueben", "Codetabelle angeben");
    case TAufgabenArt::Codieren:
        return uebersetze("Ueben", "Codieren");
    case TAufgabenArt::Decodieren:
        return uebersetze("Ueben", "Decodieren");
    case TAufgabenArt::Kennzahlen:
        return uebersetze("Ueben", "Kennzahlen");
    case TAufgabenArt::Praefixfrei:
        return uebersetze("Ueben", "Präfixfrei?");
    case TAufgabenArt::FehlerFinden:
        return uebersetze("Ueben", "Fehler finden");
    case TAufgabenArt::Packen:
        return uebersetze("Ueben", "Packen");
    }
    return {};
}

std::string name(TStufe stufe) {
    switch (stufe) {
    case TStufe::Leicht:
        return uebersetze("Ueben", "leicht");
    case TStufe::Mittel:
        return uebersetze("Ueben", "mittel");
    case TStufe::Schwer:
        return uebersetze("Ueben", "schwer");
    }
    return {};
}

// Everything but Eindeutig takes the second label; a further enumerator would silently get it too.
std::string name(TGleichstand gleichstand) {
    return gleichstand == TGleichstand::Eindeutig ? uebersetze("Ueben", "eindeutig")
                                                  : uebersetze("Ueben", "mit Gleichständen");
}

std::string name(TQuelle quelle) {
    switch (quelle) {
    case TQuelle::Zufall:
        return uebersetze("Ueben", "zufällige Häufigkeiten");
    case TQuelle::Wortliste:
        return uebersetze("Ueben", "Wort oder Satz");
    case TQuelle::EigenerText:
        return uebersetze("Ueben", "aus meinem Text");
    }
    return {};
}

// Makes the name used in the findings available outside, so a heading and its feedback can't
// differ.
std::string name(TKennwert kennzahl) {
    return kennzahlName(kennzahl);
}

// The two extra parameters matter for one kind each: huffmanVerlangt for giving a code table and
// stellen for the key figures. For other kinds their values have no effect.
std::string aufgabenstellung(TAufgabenArt art, bool huffmanVerlangt, int stellen) {
    switch (art) {
    case TAufgabenArt::BaumBauen:
        return uebersetze("Ueben", "Bauen Sie den Huffman-Baum: Verbinden Sie immer zwei Knoten "
                                   "mit den kleinsten Häufigkeiten, bis nur noch einer übrig ist.");
    case TAufgabenArt::CodewoerterAblesen:
        return uebersetze("Ueben", "Lesen Sie am Baum das Codewort jedes Zeichens ab: nach links "
                                   "0, nach rechts 1.");
    case TAufgabenArt::CodetabelleAngeben:
        // Asks for more than an optimal code: the result must be one that the Huffman procedure
        // can produce. The feedback makes the same distinction, so the task has to say which of
        // the two is wanted.
        if (huffmanVerlangt)
            return uebersetze("Ueben", "Geben Sie für diese Häufigkeiten einen Huffman-Code an.");
        return uebersetze("Ueben", "Geben Sie für diese Häufigkeiten einen optimalen "
                                   "präfixfreien Code an.");
    case TAufgabenArt::Codieren:
        return uebersetze("Ueben", "Codieren Sie den Text mit der Codetabelle. Leerzeichen "
                                   "zwischen den Bits sind erlaubt.");
    case TAufgabenArt::Decodieren:
        return uebersetze("Ueben", "Decodieren Sie die Bitfolge mit dem Baum.");
    case TAufgabenArt::Kennzahlen:
        // The number of decimals applies to length, entropy and redundancy. The one decimal for
        // the efficiency is fixed in the text and doesn't follow stellen.
        return fuelle(uebersetze("Ueben", "Berechnen Sie die mittlere Codewortlänge, die "
                                          "Entropie und die Redundanz auf %1 Nachkommastellen, "
                                          "die Effizienz in Prozent auf 1 Nachkommastelle, die "
                                          "Bits mit dem Huffman-Code und die Bits bei fester "
                                          "Länge."),
                      {zahl(stellen)});
    case TAufgabenArt::Praefixfrei:
        return uebersetze("Ueben", "Ist dieser Code präfixfrei? Wenn nicht, geben Sie zwei "
                                   "Zeichen an, deren Codewörter Anfang voneinander sind, oder "
                                   "eine Bitfolge mit zwei Lesarten.");
    case TAufgabenArt::FehlerFinden:
        return uebersetze("Ueben", "In dieser Lösung steckt genau ein Fehler. Wählen Sie das "
                                   "falsche Element aus.");
    case TAufgabenArt::Packen:
        return uebersetze("Ueben", "Packen Sie die Bitfolge: die Werte der Gruppen zu 8 Bit "
                                   "(mit Füllbits) als Dezimalzahlen, die Füllziffer und die "
                                   "Nummern der Nullgruppen.");
    }
    return {};
}

// The addition matters because a code for an own text can't bring the exercise back without that
// text, as the message for this error explains.
std::string codeBeschriftung(std::string_view code, bool eigenerText) {
    if (eigenerText)
        return fuelle(uebersetze("Ueben", "%1 (eigener Text)"), {code});
    return std::string(code);
}

std::string text(const TBefund& befund) {
    // The generic lambda is compiled once per type in the variant, and each picks its own overload
    // of text. A new finding type without such an overload fails to compile here instead of giving
    // an empty answer at run time.
    return std::visit([](const auto& f) { return text(f); }, befund.fakten);
}

// The detail is the entered code in most cases. For too few different characters it is ignored,
// and for a missing word it fills the place after "für".
std::string text(TUebungsFehler fehler, std::string_view detail) {
    switch (fehler) {
    case TUebungsFehler::CodeLaenge:
        return fuelle(uebersetze("Ueben", "„%1“ ist kein Aufgabencode: Ein Aufgabencode hat 6 "
                                          "Zeichen."),
                      {detail});
    case TUebungsFehler::CodeZeichen:
        return fuelle(uebersetze("Ueben", "„%1“ ist kein Aufgabencode: Er besteht aus den "
                                          "Buchstaben A bis Z ohne I und O und den Ziffern 2 bis "
                                          "9."),
                      {detail});
    case TUebungsFehler::CodeUnbekannt:
        return fuelle(uebersetze("Ueben", "Den Aufgabencode „%1“ gibt es nicht. Vielleicht hat "
                                          "sich ein Tippfehler eingeschlichen?"),
                      {detail});
    case TUebungsFehler::EigenerText:
        return fuelle(uebersetze("Ueben", "Der Aufgabencode „%1“ gehört zu einer Aufgabe aus "
                                          "einem eigenen Text. Der Code allein kann sie nicht "
                                          "zurückholen; dazu muss derselbe Text in der "
                                          "Texteingabe stehen."),
                      {detail});
    // Told apart from the case before it because the remedy differs: there no matching text is at
    // hand, here a text is present but it is another one.
    case TUebungsFehler::AndererText:
        return fuelle(uebersetze("Ueben", "Der Aufgabencode „%1“ gehört zu einer Aufgabe aus "
                                          "einem eigenen Text, aber nicht zu dem Text in der "
                                          "Texteingabe."),
                      {detail});
    case TUebungsFehler::ZuWenigZeichen:
        return uebersetze("Ueben", "Für eine Aufgabe aus dem eigenen Text müssen darin "
                                   "mindestens zwei verschiedene Zeichen vorkommen.");
    case TUebungsFehler::KeinWort:
        return fuelle(uebersetze("Ueben", "Die Wortliste hat für „%1“ kein Wort ohne "
                                          "Gleichstand. Bitte „mit Gleichständen“ oder zufällige "
                                          "Häufigkeiten wählen."),
                      {detail});
    }
    return {};
}

// The casts choose the int overload of zahl, as a plain unsigned would be ambiguous among the
// three.
std::string bilanzText(unsigned richtig, unsigned versuche) {
    return fuelle(uebersetze("Ueben", "Richtig: %1 von %2"),
                  {zahl(static_cast<int>(richtig)), zahl(static_cast<int>(versuche))});
}

// Returns phrases to be put into a sentence after "ist", which is why they start in lower case and
// have no full stop. A caller that wants one must add it.
std::string text(TPatzer patzer) {
    switch (patzer) {
    // Empty, so callers that can meet this value have to test for it before building a sentence
    // around the phrase.
    case TPatzer::Keiner:
        return {};
    // For two equally frequent characters the entropy is 1 bit; the natural logarithm gives about
    // 0.69 and the decimal one in the next case about 0.30.
    case TPatzer::Ln:
        return uebersetze("Ueben", "mit ln statt log₂ gerechnet");
    case TPatzer::Log10:
        return uebersetze("Ueben", "mit log₁₀ statt log₂ gerechnet");
    case TPatzer::AbsoluteHaeufigkeiten:
        return uebersetze("Ueben", "mit den absoluten Häufigkeiten statt den relativen gerechnet");
    case TPatzer::OhneDivision:
        return uebersetze("Ueben", "ohne die Division durch die Anzahl der Zeichen gerechnet");
    // Concerns the fixed length: with 5 different characters 3 bits are enough, so 10 characters
    // take 30 bits and not 80.
    case TPatzer::AchtBit:
        return uebersetze("Ueben", "mit 8 Bit je Zeichen statt ⌈log₂ n⌉ gerechnet");
    // For 5 characters log₂ 5 is about 2.32. A code word has a whole number of bits, so the figure
    // has to be rounded up to 3.
    case TPatzer::NichtAufgerundet:
        return uebersetze("Ueben", "mit log₂ n gerechnet, ohne aufzurunden");
    // Shows at the last decimal: 2.346 to two places is 2.35 when rounded and 2.34 when cut off.
    case TPatzer::Abgeschnitten:
        return uebersetze("Ueben", "abgeschnitten statt gerundet");
    case TPatzer::OhneMinus:
        return uebersetze("Ueben", "ohne das Minuszeichen vor der Summe gerechnet");
    // With the lengths 1, 2, 2 and the frequencies 8, 1, 1 the plain mean is about 1.67, while the
    // weighted one is 12 / 10 = 1.2.
    case TPatzer::Ungewichtet:
        return uebersetze("Ueben", "der einfache Mittelwert der Codewortlängen, ohne Gewichtung "
                                   "mit den Häufigkeiten");
    // The same quantity a hundred times smaller, such as 0.95 for 95 %.
    case TPatzer::AlsAnteil:
        return uebersetze("Ueben", "als Anteil statt in Prozent angegeben");
    case TPatzer::Kehrwert:
        return uebersetze("Ueben", "als L ÷ H statt H ÷ L gerechnet");
    // The right amount with the wrong sign, so the value is at most 0.
    case TPatzer::HMinusL:
        return uebersetze("Ueben", "als H − L statt L − H gerechnet");
    case TPatzer::FesteLaenge:
        return uebersetze("Ueben", "die Bitzahl eines Codes fester Länge, nicht die des "
                                   "Huffman-Codes");
    case TPatzer::AchtBitGesamt:
        return uebersetze("Ueben", "die Bitzahl bei 8 Bit je Zeichen, nicht die des "
                                   "Huffman-Codes");
    }
    return {};
}

// ------------------------------------------------------------ Codetabelle

std::vector<std::string> codetabelleSpalten() {
    // The position in the list is the column, so the cells of a row have to follow the same order.
    // The last column is the product of two earlier ones: p = 0.25 and l = 2 give 0.5, and summed
    // over the rows this is the average length L.
    return {
        uebersetze("Codetabelle", "Zeichen"),    uebersetze("Codetabelle", "Zeichencode"),
        uebersetze("Codetabelle", "Häufigkeit"), uebersetze("Codetabelle", "relative Häufigkeit p"),
        uebersetze("Codetabelle", "Codewort"),   uebersetze("Codetabelle", "Codewortlänge l"),
        uebersetze("Codetabelle", "Anteil p·l")};
}

std::string bezeichnungAnzahlZeichen() {
    return uebersetze("Codetabelle", "Anzahl der Zeichen N");
}

std::string bezeichnungVerschiedeneZeichen() {
    return uebersetze("Codetabelle", "Anzahl verschiedener Zeichen n");
}

std::string bezeichnungEntropie() {
    return uebersetze("Codetabelle", "Entropie H (Bit/Zeichen)");
}

std::string bezeichnungMittlereLaenge() {
    return uebersetze("Codetabelle", "mittlere Codewortlänge L (Bit/Zeichen)");
}

std::string bezeichnungEffizienz() {
    return uebersetze("Codetabelle", "Effizienz H/L (%)");
}

std::string bezeichnungRedundanz() {
    return uebersetze("Codetabelle", "Redundanz L − H (Bit/Zeichen)");
}

// The caller passes the length already rounded up; nothing is computed here. With 5 different
// characters the label ends in "= 3 Bit/Zeichen".
std::string bezeichnungBitsFest(int bitsProZeichen) {
    return fuelle(uebersetze("Codetabelle", "Bits bei fester Codelänge ⌈log₂ n⌉ = %1 Bit/Zeichen"),
                  {std::to_string(bitsProZeichen)});
}

std::string bezeichnungBitsAscii() {
    return uebersetze("Codetabelle", "Bits bei 8 Bit je Zeichen (Windows-1252)");
}

std::string bezeichnungBitsHuffman() {
    return uebersetze("Codetabelle", "Bits mit dem Huffman-Code");
}

std::string bezeichnungKomprimierungsgrad() {
    return uebersetze("Codetabelle", "Komprimierungsgrad des Programms (%)");
}

// The keys are fixed identifiers and not shown texts, so they aren't translated, and they must
// match exactly, upper and lower case included. An unknown key gives an empty string, not an
// error.
std::string erlaeuterungKennzahl(std::string_view schluessel) {
    if (schluessel == "AnzahlZeichen")
        return uebersetze("Codetabelle", "Anzahl der Zeichen N: alle Zeichen des Textes, ohne "
                                         "die Zeilenwechsel");
    if (schluessel == "VerschiedeneZeichen")
        return uebersetze("Codetabelle", "Anzahl verschiedener Zeichen n: die Anzahl der Blätter "
                                         "des Codebaums");
    if (schluessel == "Entropie")
        return uebersetze("Codetabelle", "H = −Σ p · log₂ p: so viele Bit je Zeichen braucht "
                                         "jeder Code, der jedes Zeichen einzeln codiert, im "
                                         "Mittel mindestens (L ≥ H)");
    if (schluessel == "MittlereLaenge")
        return uebersetze("Codetabelle", "L = Σ p · l: so viele Bit je Zeichen braucht der "
                                         "Huffman-Code im Mittel");
    // Returned without passing through fuelle, so the percent sign needs no care here. The same
    // goes for the other explanations in this function.
    if (schluessel == "Effizienz")
        return uebersetze("Codetabelle", "H ÷ L · 100 %: wie nahe der Code an die Entropie "
                                         "herankommt");
    if (schluessel == "Redundanz")
        return uebersetze("Codetabelle", "L − H: so viele Bit je Zeichen braucht der Code im "
                                         "Mittel mehr, als die Entropie als Untergrenze angibt. "
                                         "Für den Huffman-Code gilt immer 0 ≤ L − H < 1.");
    if (schluessel == "BitsFest")
        return uebersetze("Codetabelle", "N · ⌈log₂ n⌉: jedes Zeichen gleich lang codiert; ⌈ ⌉ "
                                         "bedeutet: aufgerundet auf die nächste ganze Zahl");
    if (schluessel == "BitsAscii")
        return uebersetze("Codetabelle", "N · 8: ein Byte je Zeichen, wie im Text ohne Codierung");
    // Equals N · L because L is the sum of frequency times length divided by N: a total of 12 bits
    // for 10 characters means L = 1.2.
    if (schluessel == "BitsHuffman")
        return uebersetze("Codetabelle", "Σ Häufigkeit · l = N · L: die Länge aller Bitfolgen "
                                         "zusammen");
    if (schluessel == "Komprimierungsgrad")
        return uebersetze("Codetabelle", "(Anzahl der Baumknoten + Anzahl der 8-Bit-Gruppen) · "
                                         "100 % ÷ Anzahl der Zeichen des Textes: derselbe Wert "
                                         "wie im Hauptfenster");
    return {};
}

// Spells out what is counted, since the figure isn't the ratio of two file sizes. With 19 nodes
// and 40 groups for a text of 100 characters it is 59 %.
std::string erklaerungKomprimierungsgrad() {
    return uebersetze("Codetabelle",
                      "Komprimierungsgrad = (Anzahl der Baumknoten + Anzahl der 8-Bit-Gruppen) · "
                      "100 % ÷ Anzahl der Zeichen des Textes. Jeder Knoten, jede Gruppe (auch "
                      "jede Nullgruppe) und jedes Textzeichen zählt als ein Byte. Nicht "
                      "mitgezählt werden die Füllziffern, die Positionszeilen und die "
                      "Zeilenwechsel.");
}

// Explains the missing columns: without counts neither p nor the figures built on it can be given,
// while the code words follow from the tree alone.
std::string hinweisKeineHaeufigkeiten() {
    return uebersetze("Codetabelle",
                      "Der Codebaum stammt aus einer Codedatei. Eine Codedatei speichert keine "
                      "Häufigkeiten, daher zeigt die Tabelle nur Codewörter und Codewortlängen.");
}

// More leaves than characters means that some characters occur on several leaves. The message
// gives both numbers so that the difference can be seen.
std::string hinweisDoppelteBlaetter(std::size_t blaetter, std::size_t zeichen) {
    return fuelle(uebersetze("Codetabelle",
                             "Der Codebaum ist beschädigt: Seine %1 Blätter tragen nur %2 "
                             "Zeichen; manche Zeichen stehen auf mehreren Blättern. Die "
                             "Kennzahlen zählen jedes Zeichen einmal."),
                  {gruppiert(blaetter), gruppiert(zeichen)});
}

// The parts are chosen by the caller and joined with an ellipsis; the length is that of the whole
// word and so can't be derived from the two parts shown.
std::string codewortGekuerzt(std::string_view anfang, std::string_view ende, std::size_t laenge) {
    return fuelle(uebersetze("Codetabelle", "%1…%2 (%3 Bit)"), {anfang, ende, gruppiert(laenge)});
}

// ----------------------------------------------------------- Arbeitsblatt

namespace {

std::string blattZahl(std::uint64_t n) {
    return std::to_string(n);
}

std::string blattZeichen(unsigned char c) {
    return "„" + sichtbaresZeichen(c) + "“";
}

} // namespace

// Just the failure to write uses both details, the file name and the reason. The missing file name
// and the missing kind of exercise use neither.
std::string text(TBlattFehler fehler, std::string_view detail, std::string_view detail2) {
    switch (fehler) {
    case TBlattFehler::KeineDatei:
        return uebersetze("Arbeitsblatt", "Nach --arbeitsblatt fehlt der Name der PDF-Datei.");
    case TBlattFehler::OptionOhneWert:
        return fuelle(uebersetze("Arbeitsblatt", "Nach %1 fehlt ein Wert."), {detail});
    case TBlattFehler::UnbekannteOption:
        return fuelle(
            uebersetze("Arbeitsblatt", "Die Option „%1“ gibt es für Arbeitsblätter nicht."),
            {detail});
    case TBlattFehler::KeineZahl:
        return fuelle(uebersetze("Arbeitsblatt", "„%1“ ist keine Anzahl von Aufgaben."), {detail});
    // The limits 1 and 30 are written out in the text, here and again in the help below. If the
    // permitted range changes, both places need it.
    case TBlattFehler::AnzahlBereich:
        return fuelle(
            uebersetze("Arbeitsblatt", "Ein Arbeitsblatt hat 1 bis 30 Aufgaben, nicht %1."),
            {detail});
    // The listed words are what a user has to type, so a translation should leave them as they
    // are. The same list stands in blattHilfe.
    case TBlattFehler::UnbekannteArt:
        return fuelle(uebersetze("Arbeitsblatt",
                                 "Die Aufgabenart „%1“ gibt es nicht. Möglich sind: "
                                 "baum, ablesen, codetabelle, codieren, decodieren, "
                                 "kennzahlen, praefixfrei, fehler, packen."),
                      {detail});
    case TBlattFehler::UnbekannteStufe:
        return fuelle(uebersetze("Arbeitsblatt",
                                 "Die Stufe „%1“ gibt es nicht. Möglich sind: leicht, "
                                 "mittel, schwer."),
                      {detail});
    case TBlattFehler::KeinGleichstand:
        return fuelle(uebersetze("Arbeitsblatt",
                                 "„%1“ ist keine Art von Gleichstand. Möglich sind: "
                                 "eindeutig, gleichstaende."),
                      {detail});
    case TBlattFehler::KeineArt:
        return uebersetze("Arbeitsblatt", "Bitte mindestens eine Aufgabenart wählen.");
    case TBlattFehler::Schreiben:
        return fuelle(uebersetze("Arbeitsblatt", "Das Arbeitsblatt „%1“ konnte nicht geschrieben "
                                                 "werden: %2"),
                      {detail, detail2});
    }
    return {};
}

std::string blattTitel() {
    return uebersetze("Arbeitsblatt", "Arbeitsblatt: Huffman-Codierung");
}

std::string blattName() {
    return uebersetze("Arbeitsblatt", "Name:");
}

std::string blattDatum() {
    return uebersetze("Arbeitsblatt", "Datum:");
}

// The two calls of name go to different overloads, chosen by the type of the setting, so the sheet
// uses the same words as the exercise labels.
std::string blattEinstellungen(TStufe stufe, TGleichstand gleichstand) {
    return fuelle(uebersetze("Arbeitsblatt", "Stufe: %1 · Gleichstände: %2"),
                  {name(stufe), name(gleichstand)});
}

std::string blattCodeHinweis() {
    return uebersetze("Arbeitsblatt",
                      "Jede Aufgabe hat einen Aufgabencode. Im Fenster „Üben“ bringt "
                      "dieser Code genau dieselbe Aufgabe zurück.");
}

// The title of a task and that of its solution further down take number and kind in the same way,
// so the two can be matched on paper.
std::string blattAufgabeTitel(int nummer, TAufgabenArt art) {
    return fuelle(uebersetze("Arbeitsblatt", "Aufgabe %1: %2"),
                  {std::to_string(nummer), name(art)});
}

std::string blattCode(std::string_view code) {
    return fuelle(uebersetze("Arbeitsblatt", "Aufgabencode %1"), {code});
}

// Inside this function text is the parameter and not one of the functions. A text that contains
// "%1" is printed unchanged, as inserted values aren't searched for placeholders.
std::string blattText(std::string_view text) {
    return fuelle(uebersetze("Arbeitsblatt", "Text: %1"), {text});
}

std::string blattBitfolge(std::string_view bits) {
    return fuelle(uebersetze("Arbeitsblatt", "Bitfolge: %1"), {bits});
}

std::string blattBaumPlatz() {
    return uebersetze("Arbeitsblatt", "Platz für den Baum");
}

// Differs from the wording of the task on screen, where an element is selected: on paper it is
// circled and the correction written beside it.
std::string blattFehlerFinden() {
    return uebersetze("Arbeitsblatt", "In dieser Lösung steckt genau ein Fehler. Kreisen Sie das "
                                      "falsche Element ein und schreiben Sie daneben, was richtig "
                                      "wäre.");
}

std::string blattPraefixAntwort() {
    return uebersetze("Arbeitsblatt", "Präfixfrei (ja/nein), und wenn nicht, warum:");
}

std::string blattPackenGruppen() {
    return uebersetze("Arbeitsblatt", "Gruppen als Dezimalzahlen:");
}

std::string blattPackenFuellziffer() {
    return uebersetze("Arbeitsblatt", "Füllziffer:");
}

std::string blattPackenNullgruppen() {
    return uebersetze("Arbeitsblatt", "Nummern der Nullgruppen:");
}

std::string blattVerbindungen() {
    return uebersetze("Arbeitsblatt", "Verbindungen in dieser Reihenfolge:");
}

std::string blattProbetext() {
    return uebersetze("Arbeitsblatt", "Probetext, Zeichen für Zeichen codiert:");
}

std::string blattKennzahlen() {
    return uebersetze("Arbeitsblatt", "Kennzahlen:");
}

std::string spalteZeichen() {
    return uebersetze("Arbeitsblatt", "Zeichen");
}

std::string spalteHaeufigkeit() {
    return uebersetze("Arbeitsblatt", "Häufigkeit");
}

std::string spalteCodewort() {
    return uebersetze("Arbeitsblatt", "Codewort");
}

std::string spalteBits() {
    return uebersetze("Arbeitsblatt", "Bits");
}

std::string kennzahlZeile(TKennwert kennzahl) {
    switch (kennzahl) {
    case TKennwert::MittlereLaenge:
    case TKennwert::Entropie:
        return fuelle(uebersetze("Arbeitsblatt", "%1 in Bit je Zeichen:"), {name(kennzahl)});
    case TKennwert::Effizienz:
        // The second percent sign is meant literally. It is followed by a colon and not by a
        // digit, so fuelle copies it.
        return fuelle(uebersetze("Arbeitsblatt", "%1 in %:"), {name(kennzahl)});
    case TKennwert::Redundanz:
        return fuelle(uebersetze("Arbeitsblatt", "%1 in Bit je Zeichen:"), {name(kennzahl)});
    // Bit totals already carry the unit in their name, so just the colon is added.
    case TKennwert::GesamtBits:
    case TKennwert::BitsFest:
        return fuelle(uebersetze("Arbeitsblatt", "%1:"), {name(kennzahl)});
    }
    return {};
}

std::string blattLoesungenTitel() {
    return uebersetze("Arbeitsblatt", "Lösungen");
}

std::string blattLoesungTitel(int nummer, TAufgabenArt art) {
    return fuelle(uebersetze("Arbeitsblatt", "Lösung zu Aufgabe %1: %2"),
                  {std::to_string(nummer), name(art)});
}

// The sum is printed as given and not recomputed, so the caller is responsible for it matching.
// Number 1 with 2, 3 and 5 gives "1. 2 + 3 = 5".
std::string blattVerbindung(int nummer, std::uint64_t a, std::uint64_t b, std::uint64_t summe) {
    return fuelle(uebersetze("Arbeitsblatt", "%1. %2 + %3 = %4"),
                  {std::to_string(nummer), blattZahl(a), blattZahl(b), blattZahl(summe)});
}

std::string blattGesamtBits(std::uint64_t bits) {
    return fuelle(uebersetze("Arbeitsblatt", "Der Text braucht mit diesem Code %1 Bit."),
                  {blattZahl(bits)});
}

// Meant for correcting by hand: a tree that looks different is still right if its total is the
// same, so the total is the thing to compare.
std::string blattGleichstandHinweis(std::uint64_t bits) {
    return fuelle(uebersetze("Arbeitsblatt", "Hier gibt es Gleichstände: Auch andere Bäume sind "
                                             "richtig, wenn sie ebenfalls %1 Bit ergeben."),
                  {blattZahl(bits)});
}

std::string blattPraefixfrei() {
    return uebersetze("Arbeitsblatt", "Ja, der Code ist präfixfrei.");
}

// The order of the arguments carries meaning: wortA is the beginning of wortB. For a with 0 and b
// with 01 the result is "Nein: 0 („a“) ist Anfang von 01 („b“)."
std::string blattNichtPraefixfrei(unsigned char a, std::string_view wortA, unsigned char b,
                                  std::string_view wortB) {
    return fuelle(uebersetze("Arbeitsblatt", "Nein: %1 (%2) ist Anfang von %3 (%4)."),
                  {wortA, blattZeichen(a), wortB, blattZeichen(b)});
}

// The readings are inserted as they are, without quotes or any change, so the caller has to make
// blanks and other invisible characters readable.
std::string blattZweiLesarten(std::string_view bits, std::string_view lesartA,
                              std::string_view lesartB) {
    return fuelle(
        uebersetze("Arbeitsblatt", "Die Bitfolge %1 lässt sich zweifach lesen: %2 und %3."),
        {bits, lesartA, lesartB});
}

// A full sentence with its point, unlike restSatz, which is made for use inside other sentences.
std::string blattRest(std::string_view rest) {
    return fuelle(uebersetze("Arbeitsblatt", "Der Rest %1 ist kein vollständiges Codewort."),
                  {rest});
}

// The same German word as in the exercises but under another context, so the two can be translated
// differently.
std::string blattKeineNullgruppen() {
    return uebersetze("Arbeitsblatt", "keine");
}

// One entry per option, in the order in which they are to be printed. The runs of blanks align the
// descriptions in a fixed-width terminal, so a translation has to keep the column. The word
// "sonst" marks what applies when the option is missing.
std::vector<std::string> blattHilfe() {
    return {
        uebersetze("Arbeitsblatt", "  --arbeitsblatt DATEI.pdf  schreibt ein Arbeitsblatt mit "
                                   "Lösungen als PDF, ohne Fenster"),
        uebersetze("Arbeitsblatt", "  --aufgaben N              Anzahl der Aufgaben (1 bis 30, "
                                   "sonst 4)"),
        uebersetze("Arbeitsblatt",
                   "  --art ART,…               baum, ablesen, codetabelle, codieren, "
                   "decodieren, kennzahlen, praefixfrei, fehler, packen"),
        uebersetze("Arbeitsblatt",
                   "  --stufe STUFE             leicht, mittel (sonst) oder schwer"),
        uebersetze("Arbeitsblatt",
                   "  --gleichstand ART         eindeutig (sonst) oder gleichstaende"),
        uebersetze("Arbeitsblatt", "  --code CODE,…             genau diese Aufgaben, in dieser "
                                   "Reihenfolge"),
    };
}

// The number is printed as passed; no offset is added, so counting has to start at 1 on the
// caller's side.
std::string blattSeite(int seite) {
    return fuelle(uebersetze("Arbeitsblatt", "Seite %1"), {std::to_string(seite)});
}
