// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/TexteBefund.h"

#include "practice/Kennwerte.h"
#include "practice/TexteAufgabe.h"
#include "teaching/Uebersetzung.h"
#include "teaching/Zahlen.h"

#include <variant>

// ------------------------------------------------------------------ Üben

namespace {

// Three overloads let the sentences take fields of different integer types without a cast at each
// use. An unsigned int matches none of them exactly, and the call would be ambiguous, so such a
// value has to be cast first, as bilanzText does.
std::string zahl(std::uint64_t n) {
    return std::to_string(n);
}
std::string zahl(std::int64_t n) {
    return std::to_string(n);
}
std::string zahl(int n) {
    return std::to_string(n);
}

// A character in German quotes, visible: „a“, „␣“.
std::string zeichen(int c) {
    // A code outside one byte gets a question mark instead of being cast: 256 would wrap to 0 and
    // -1 to 255, and the sentence would name a character nobody meant.
    if (c < 0 || c > 255)
        return "„?“";
    return "„" + sichtbaresZeichen(static_cast<unsigned char>(c)) + "“";
}

// Characters of a reading, visible, in one pair of quotes.
std::string lesart(const std::vector<int>& zeichenFolge) {
    // A reading of typed bits may be long; the sentence shows its start.
    constexpr std::size_t kHoechstens = 40;
    std::string text = "„";
    // The limit counts characters of the reading, not bytes of the result, because one visible
    // sign such as ␣ may take several bytes in the string.
    for (std::size_t i = 0; i < zeichenFolge.size() && i < kHoechstens; ++i)
        text += sichtbaresZeichen(static_cast<unsigned char>(zeichenFolge[i]));
    // The ellipsis marks a real cut only: 40 characters are shown whole, 41 become the first 40
    // and the mark.
    if (zeichenFolge.size() > kHoechstens)
        text += "…";
    return text + "“";
}

// "4", "4 und 5", "4, 5 und 6".
std::string aufzaehlung(const std::vector<std::string>& teile) {
    std::string text;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        // The separator goes before every item but the first. With three items, i = 1 gives a
        // comma (2 is not 3) and i = 2 gives " und " (3 is 3); with two items the first separator
        // is already " und ". An empty list gives an empty string, so callers that may have none
        // must word that case themselves.
        if (i > 0)
            text += i + 1 == teile.size() ? uebersetze("Ueben", " und ") : ", ";
        text += teile[i];
    }
    return text;
}

// A template because weights are 64-bit and group positions are int; it turns each number to text
// and leaves the joining to aufzaehlung.
template <class T> std::string zahlen(const std::vector<T>& werte) {
    std::vector<std::string> teile;
    for (const T w : werte)
        teile.push_back(std::to_string(w));
    return aufzaehlung(teile);
}

// Without a word for empty input, a sentence ending in "getippt %4." would show a gap where the
// bits belong.
std::string getippt(const std::string& bits) {
    return bits.empty() ? uebersetze("Ueben", "nichts") : bits;
}

// The length of kleinere chooses the sentence. A chosen 7 with {3} gives "7 ist nicht minimal – 3
// ist kleiner."; with {3, 5} it gives "Die zwei kleinsten sind 3 und 5." The second wording says
// two, so a list that does not hold exactly one weight must hold exactly two.
std::string nichtMinimal(std::uint64_t gewicht, const std::vector<std::uint64_t>& kleinere) {
    if (kleinere.size() == 1)
        return fuelle(uebersetze("Ueben", "%1 ist nicht minimal – %2 ist kleiner."),
                      {zahl(gewicht), zahl(kleinere[0])});
    // The two smallest, without naming the student's own right choice as
    // one that is smaller.
    return fuelle(uebersetze("Ueben", "%1 ist nicht minimal. Die zwei kleinsten sind %2."),
                  {zahl(gewicht), zahlen(kleinere)});
}

// The first word must be the prefix of the second, and a belongs to wort, b to wortB: 0, 01, a and
// b give "0 ist Anfang von 01 („a“ und „b“)". There is no full stop, because callers put their own
// opening before the clause and go on after it in different ways.
std::string praefixPaar(const std::string& wort, const std::string& wortB, int a, int b) {
    return fuelle(uebersetze("Ueben", "%1 ist Anfang von %2 (%3 und %4)"),
                  {wort, wortB, zeichen(a), zeichen(b)});
}

// Each verdict reads only the fields its sentence needs, so the check that sets pruefung must also
// fill those. The switch has no default, which lets a compiler that checks enum switches report an
// enumerator left out; a value outside the cases ends in the empty string.
std::string text(const TBefundVerbinden& f) {
    using P = TBefundVerbinden::Pruefung;
    switch (f.pruefung) {
    case P::Angenommen: {
        std::string t =
            fuelle(uebersetze("Ueben", "Richtig: %1 + %2 = %3. Der neue Knoten steht "
                                       "auf Platz %4."),
                   {zahl(f.gewichtA), zahl(f.gewichtB), zahl(f.summe), zahl(f.neuerPlatz)});
        // The remark is added only on a tie, so that a student who chose differently from a
        // neighbour knows that both choices can be right.
        if (f.gleichstand)
            t += uebersetze("Ueben", " Bei diesem Gleichstand war das eine von mehreren "
                                     "gleichwertigen Wahlen.");
        return t;
    }
    case P::Fertig: {
        std::string t =
            fuelle(uebersetze("Ueben", "Richtig: Der Baum ist fertig. Mit seinem Code brauchen "
                                       "alle Zeichen zusammen %1 Bit, weniger geht nicht."),
                   {zahl(f.bits)});
        // Ties may lead to different trees, but the total stays the same. Weights 1, 1, 2, 2 give
        // either four words of 2 bits (2 + 2 + 4 + 4 = 12) or lengths 3, 3, 2, 1 (3 + 3 + 4 + 2 =
        // 12). The other wording says "ebenso", so bitsProgramm has to equal bits there.
        if (f.wieProgramm)
            t += uebersetze("Ueben", " Es ist derselbe Baum, den das Programm baut.");
        else
            t += fuelle(uebersetze("Ueben", " Bei einem Gleichstand haben Sie anders gewählt als "
                                            "das Programm. Mit dem Code seines Baums sind es "
                                            "ebenso %1 Bit."),
                        {zahl(f.bitsProgramm)});
        return t;
    }
    case P::NichtMinimal:
        return nichtMinimal(f.gewicht, f.kleinere);
    case P::KeinKnoten:
        // Places count from 1, so the number of nodes is also the last valid place: with 5 nodes,
        // 0 and 6 are both refused with "1 bis 5".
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
        // The German noun is the same for one and many, but the verb changes from "steht" to
        // "stehen", so two whole sentences are handed over. The cast needs a count that is not
        // negative.
        return einzahlOderMehrzahl(
            static_cast<std::uint64_t>(f.knoten),
            uebersetze("Ueben", "Noch nicht fertig: In der Liste steht noch %1 Knoten."),
            uebersetze("Ueben", "Noch nicht fertig: In der Liste stehen noch %1 Knoten."));
    case P::SchonFertig:
        return uebersetze("Ueben", "Der Baum ist schon fertig – es gibt nichts mehr zu verbinden.");
    }
    return {};
}

// The fields change their role with the verdict. Above all, wortB is the correct codeword of the
// same character for FalschesCodewort, but the codeword of a second character, zeichenB, for
// Praefix.
std::string text(const TBefundCodes& f) {
    using P = TBefundCodes::Pruefung;
    using V = TBefundCodes::Verwechslung;
    switch (f.pruefung) {
    case P::Richtig:
        // When codewords are read off a given tree, the praise speaks only of matching words. This
        // is tested first, so huffman has no effect once ablesen is set.
        if (f.ablesen)
            return uebersetze("Ueben", "Richtig: Alle Codewörter stimmen.");
        if (f.huffman)
            return fuelle(uebersetze("Ueben", "Richtig: Der Code ist präfixfrei, vollständig und "
                                              "optimal (%1 Bit) und kann aus dem "
                                              "Huffman-Verfahren stammen."),
                          {zahl(f.bits)});
        // The same praise without the half sentence about Huffman's method: the code is as short
        // as possible, but nothing is said about how it could have come about.
        return fuelle(uebersetze("Ueben", "Richtig: Der Code ist präfixfrei, vollständig und "
                                          "optimal (%1 Bit)."),
                      {zahl(f.bits)});
    case P::Fehlt:
        return fuelle(uebersetze("Ueben", "%1 hat kein Codewort."), {zeichen(f.zeichen)});
    case P::KeinBit:
        return fuelle(uebersetze("Ueben", "Das Codewort von %1 enthält „%2“ an Stelle %3 – "
                                          "erlaubt sind nur 0 und 1."),
                      {zeichen(f.zeichen), f.falsch, zahl(f.position)});
    case P::FalschesCodewort: {
        // The correct word comes before the typed one, so wortB is passed ahead of wort. Swapping
        // them would tell the student that the mistake is the solution.
        std::string t = fuelle(uebersetze("Ueben", "Das Codewort von %1 ist %2, nicht %3."),
                               {zeichen(f.zeichen), f.wortB, f.wort});
        // The second sentence explains the likely mix-up. For the correct word 011, swapped bits
        // give 100 and reading from the leaf gives 110.
        switch (f.verwechslung) {
        case V::LinksRechts:
            t += uebersetze("Ueben", " 0 und 1 sind vertauscht: Nach links geht es mit 0, nach "
                                     "rechts mit 1.");
            break;
        case V::VonUnten:
            t += uebersetze("Ueben", " Ein Codewort wird von der Wurzel zum Blatt gelesen, nicht "
                                     "vom Blatt zur Wurzel.");
            break;
        // Some words do not reveal which mistake was made: for 01, both swapping the bits and
        // reading backwards give 10. The sentence therefore names both and repeats the whole rule.
        case V::LinksRechtsOderVonUnten:
            t += uebersetze("Ueben", " Entweder sind 0 und 1 vertauscht, oder das Codewort ist vom "
                                     "Blatt zur Wurzel gelesen: Es geht von der Wurzel zum Blatt, "
                                     "nach links mit 0, nach rechts mit 1.");
            break;
        case V::ZuKurz:
            t += uebersetze("Ueben", " Der Weg endet erst am Blatt.");
            break;
        case V::ZuLang:
            t += uebersetze("Ueben", " Der Weg ist am Blatt schon zu Ende.");
            break;
        // No known mix-up fits, so the sentence with the correct word stands alone.
        case V::Keine:
            break;
        }
        return t;
    }
    case P::Doppelt:
        return fuelle(uebersetze("Ueben", "%1 und %2 haben dasselbe Codewort %3."),
                      {zeichen(f.zeichen), zeichen(f.zeichenB), f.wort});
    case P::Praefix:
        // praefixPaar brings no full stop, so it is added here.
        return uebersetze("Ueben", "Nicht präfixfrei: ") +
               praefixPaar(f.wort, f.wortB, f.zeichen, f.zeichenB) + ".";
    case P::Unvollstaendig: {
        std::string t = fuelle(uebersetze("Ueben", "Nicht vollständig: Der Zweig %1 gehört zu "
                                                   "keinem Codewort."),
                               {f.freierZweig});
        // A denominator of 0 means that there is no sum to show, and the sentence stops after the
        // free branch. For the words 0 and 10 the free branch is 11 and the sum is 1/2 + 1/4,
        // shown as "3/4 statt 1".
        if (f.kraftNenner != 0)
            t += fuelle(uebersetze("Ueben", " Die Kraft-Summe ist %1/%2 statt 1."),
                        {zahl(f.kraftZaehler), zahl(f.kraftNenner)});
        return t;
    }
    case P::NichtOptimal: {
        std::string t = fuelle(uebersetze("Ueben", "Nicht optimal: %1 Bit statt %2 (Minimum)."),
                               {zahl(f.bits), zahl(f.optimum)});
        // A negative haeufiger means that no such pair is named; 0 is itself a character code, so
        // the test is >= 0. As an example, a occurring 5 times with 2 bits and b occurring twice
        // with 1 bit cost 12 bits, while swapping the words costs 9.
        if (f.haeufiger >= 0)
            t += fuelle(uebersetze("Ueben", " %1 ist häufiger als %2, hat aber ein längeres "
                                            "Codewort."),
                        {zeichen(f.haeufiger), zeichen(f.seltener)});
        return t;
    }
    // A code can reach the minimum and still not come from joining the two smallest weights. With
    // weights 1, 1, 2, 2 and four words of 2 bits the cost is 12, the minimum, but if each 1 is
    // paired with a 2, the two smallest nodes are not siblings.
    case P::NichtHuffman:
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
    // The place of the mistake opens three of the verdicts, with or without a cause after it. As a
    // lambda it is built only when one of them calls it, so the other verdicts need not fill these
    // fields.
    const auto stelle = [&] {
        return fuelle(uebersetze("Ueben", "Zeichen %1 (%2): erwartet %3, getippt %4."),
                      {zahl(f.zeichenNr), zeichen(f.zeichen), f.erwartet, getippt(f.getippt)});
    };
    switch (f.pruefung) {
    case P::Richtig:
        // Both German forms are the same here; passing them separately still allows a translation
        // in which they differ.
        return einzahlOderMehrzahl(f.bitsErwartet, uebersetze("Ueben", "Richtig: %1 Bit."),
                                   uebersetze("Ueben", "Richtig: %1 Bit."));
    case P::Leer:
        return uebersetze("Ueben", "Noch keine Bits eingegeben.");
    case P::KeinBit:
        return fuelle(uebersetze("Ueben", "Zeichen %1 der Eingabe ist „%2“ – erlaubt sind nur 0 "
                                          "und 1; Leerzeichen werden übergangen."),
                      {zahl(f.position), f.falsch});
    // When every bit is inverted, naming the first wrong character would hide the one cause, so
    // this verdict gives no place.
    case P::Vertauscht:
        return uebersetze("Ueben", "Alle Nullen und Einsen sind vertauscht: Nach links geht es "
                                   "mit 0, nach rechts mit 1.");
    case P::BitFehlt:
        return stelle() + fuelle(uebersetze("Ueben", " Es fehlt ein Bit – die Eingabe hat %1 "
                                                     "statt %2 Bit."),
                                 {zahl(f.bitsGetippt), zahl(f.bitsErwartet)});
    case P::BitZuViel:
        return stelle() + fuelle(uebersetze("Ueben", " Ein Bit ist zu viel – die Eingabe hat %1 "
                                                     "statt %2 Bit."),
                                 {zahl(f.bitsGetippt), zahl(f.bitsErwartet)});
    case P::FalschesCodewort:
        return stelle();
    // Here zeichenNr is the character from which bits are missing. Nothing typed is quoted,
    // because the input ends rather than going wrong.
    case P::ZuKurz:
        return fuelle(
            uebersetze("Ueben", "Zu kurz: Die Eingabe hat %1 statt %2 Bit; ab Zeichen "
                                "%3 (%4) fehlt der Rest."),
            {zahl(f.bitsGetippt), zahl(f.bitsErwartet), zahl(f.zeichenNr), zeichen(f.zeichen)});
    case P::ZuLang:
        return fuelle(uebersetze("Ueben", "Zu lang: Die Eingabe hat %1 statt %2 Bit; hinter dem "
                                          "letzten Zeichen kommen noch Bits."),
                      {zahl(f.bitsGetippt), zahl(f.bitsErwartet)});
    }
    return {};
}

// The sentence is left open at its end: the praise goes on with " und ergibt kein Zeichen.", the
// correction with " – er ergibt kein Zeichen."
std::string restSatz(const std::string& rest) {
    return fuelle(uebersetze("Ueben", "Der Rest %1 ist kein vollständiges Codewort"), {rest});
}

std::string text(const TBefundDecodieren& f) {
    using P = TBefundDecodieren::Pruefung;
    switch (f.pruefung) {
    case P::Richtig:
        // Bits may be left over in a correct answer. With the codewords 0, 10 and 11, the bits
        // 0101 read as 0 and 10, and the last 1 begins a word that never ends. The praise then
        // also explains the rest, so that the student does not look for one more character.
        if (f.rest.empty())
            return uebersetze("Ueben", "Richtig: Alle Bits sind gelesen.");
        return uebersetze("Ueben", "Richtig. ") + restSatz(f.rest) +
               uebersetze("Ueben", " und ergibt kein Zeichen.");
    case P::Leer:
        return uebersetze("Ueben", "Noch kein Text eingegeben.");
    case P::FalschesZeichen:
        // The expected character gets its quotes from zeichen(), the typed one from the sentence
        // itself, so getippt must be passed without any.
        return fuelle(
            uebersetze("Ueben", "Zeichen %1: Die Bits %2 ab Bit %3 ergeben %4, nicht "
                                "„%5“."),
            {zahl(f.zeichenNr), f.codewort, zahl(f.bitNr), zeichen(f.erwartet), f.getippt});
    case P::ZuKurz:
        // In this verdict and in ZuLang, zeichenNr is a count, the number of characters after
        // which the sentence takes stock, not the place of a wrong one.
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

// The symbol of a figure that others are computed from.
std::string symbol(TKennwert k) {
    // Everything except the entropy is shown as L, so this suits only the two figures that others
    // are computed from; another figure would get the wrong letter.
    return k == TKennwert::Entropie ? "H" : "L";
}

// " Effizienz und Redundanz folgen richtig aus Ihrem L = 3,21."
std::string folgenSatz(const TBefundKennzahlen& f) {
    // With nothing to follow, the result is empty rather than a sentence without a subject, so
    // text() can append it without a test.
    if (f.folgen.empty())
        return {};
    std::vector<std::string> namen;
    for (const TKennwert k : f.folgen)
        namen.push_back(name(k));
    // This is the student's own value, not the correct one: the sentence confirms figures worked
    // out correctly from a wrong start. It is formatted with the same number of places that the
    // task asks for.
    const std::string wert = dezimal(f.gegeben, f.stellen);
    // Appended, not " " + …: g++ 12 warns falsely about that at -O3.
    std::string satz = " ";
    // The number of figures, not the value, decides between "folgt" and "folgen".
    satz.append(fuelle(namen.size() == 1
                           ? uebersetze("Ueben", "%1 folgt richtig aus Ihrem %2 = %3.")
                           : uebersetze("Ueben", "%1 folgen richtig aus Ihrem %2 = %3."),
                       {aufzaehlung(namen), symbol(f.kennzahl), wert}));
    return satz;
}

std::string kennzahlSatz(const TBefundKennzahlen& f) {
    using P = TBefundKennzahlen::Pruefung;
    using U = TBefundKennzahlen::Unplausibel;
    // The local string hides the function of the same name. Without the leading ::, the name on
    // the right would mean the string that is just being initialised.
    const std::string name = ::name(f.kennzahl);
    switch (f.pruefung) {
    case P::Richtig:
        return uebersetze("Ueben", "Richtig: Alle Kennzahlen stimmen.");
    case P::Fehlt:
        return fuelle(uebersetze("Ueben", "%1: Hier fehlt noch ein Wert."), {name});
    case P::Unlesbar:
        return fuelle(uebersetze("Ueben", "%1: „%2“ ist keine Zahl."), {name, f.eingabe});
    case P::Patzer:
        // Two different mistakes can lead to the same rounded value; then both are named, since
        // the number alone cannot tell which one was made. The phrases from text(TPatzer) are made
        // to stand after "ist".
        if (f.patzerB != TPatzer::Keiner)
            return fuelle(uebersetze("Ueben", "%1: %2 ist %3 oder %4."),
                          {name, f.eingabe, text(f.patzer), text(f.patzerB)});
        return fuelle(uebersetze("Ueben", "%1: %2 ist %3."), {name, f.eingabe, text(f.patzer)});
    case P::Unplausibel:
        // Each broken bound returns its own reason. Only Keine leaves this switch, and it then
        // meets the general sentence below it instead of running into the next verdict.
        switch (f.unplausibel) {
        case U::Negativ:
            return fuelle(uebersetze("Ueben", "%1: %2 kann nicht sein – der Wert ist nie "
                                              "negativ."),
                          {name, f.eingabe});
        // Here vergleich holds the mean codeword length, the upper bound of the entropy for a code
        // that can be decoded uniquely.
        case U::EntropieUeberLaenge:
            return fuelle(uebersetze("Ueben", "%1: %2 ist größer als die mittlere Codewortlänge "
                                              "%3. Das kann nicht sein: Kein Code ist im Mittel "
                                              "kürzer als die Entropie."),
                          {name, f.eingabe, dezimal(f.vergleich, f.stellen)});
        // Here vergleich holds the logarithm instead. %3 stands twice in the sentence but is
        // passed once: for 8 different characters it reads "bei 8 verschiedenen Zeichen ist sie
        // höchstens log₂ 8 = 3", with the places of the task.
        case U::EntropieUeberMaximum:
            return fuelle(uebersetze("Ueben", "%1: %2 kann nicht sein – bei %3 verschiedenen "
                                              "Zeichen ist sie höchstens log₂ %3 = %4."),
                          {name, f.eingabe, zahl(f.verschiedene), dezimal(f.vergleich, f.stellen)});
        case U::LaengeUnterEins:
            return fuelle(uebersetze("Ueben", "%1: %2 kann nicht sein – jedes Codewort hat "
                                              "mindestens 1 Bit."),
                          {name, f.eingabe});
        case U::UeberHundert:
            return fuelle(uebersetze("Ueben", "%1: %2 kann nicht sein – sie ist höchstens "
                                              "100 %."),
                          {name, f.eingabe});
        // This holds for Huffman codes because their mean length stays below H + 1, so L − H is
        // less than 1. For an arbitrary prefix code the sentence would be wrong.
        case U::RedundanzAbEins:
            return fuelle(uebersetze("Ueben", "%1: %2 kann nicht sein – beim Huffman-Code ist "
                                              "sie immer kleiner als 1."),
                          {name, f.eingabe});
        // A text of 12 characters needs at least 12 bits, since no codeword is empty.
        case U::BitsUnterAnzahl:
            return fuelle(uebersetze("Ueben", "%1: %2 kann nicht sein – jedes der %3 Zeichen "
                                              "braucht mindestens 1 Bit."),
                          {name, f.eingabe, zahl(f.anzahl)});
        case U::Keine:
            break;
        }
        return fuelle(uebersetze("Ueben", "%1: %2 stimmt nicht."), {name, f.eingabe});
    case P::Falsch:
        return fuelle(uebersetze("Ueben", "%1: %2 stimmt nicht."), {name, f.eingabe});
    }
    return {};
}

// The second part does not depend on the verdict in pruefung but only on whether folgen is filled.
// A wrong figure can thus be corrected and the figures built on it still be confirmed in the same
// answer.
std::string text(const TBefundKennzahlen& f) {
    return kennzahlSatz(f) + folgenSatz(f);
}

std::string text(const TBefundPraefix& f) {
    using P = TBefundPraefix::Pruefung;
    switch (f.pruefung) {
    case P::Richtig:
        // Three answers count as right: that the code is prefix-free, a bit sequence with two
        // readings, or a pair of characters. They are tested in this order, and an empty bitfolge
        // means that the example was a pair.
        if (f.praefixfrei)
            return uebersetze("Ueben", "Richtig: Der Code ist präfixfrei – kein Codewort ist "
                                       "Anfang eines anderen.");
        // With a = 0, b = 01 and c = 10, the sequence 010 can be read as ac (0, 10) or as ba (01,
        // 0); both readings are shown as proof.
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
    // The correction shows a pair from the code, so that the student sees the reason and not just
    // the verdict.
    case P::NichtPraefixfrei:
        return uebersetze("Ueben", "Der Code ist nicht präfixfrei: ") +
               praefixPaar(f.wort, f.wortB, f.zeichen, f.zeichenB) + ".";
    // A bare "nein" is not enough: the answer counts only with an example, and the sentence lists
    // the two kinds that are accepted.
    case P::KeinZeuge:
        return uebersetze("Ueben",
                          "Für „nein“ fehlt ein Beispiel: zwei Zeichen, bei denen ein "
                          "Codewort Anfang (Präfix) des anderen ist, oder eine Bitfolge mit "
                          "zwei Lesarten.");
    case P::ZeugeUnlesbar:
        return fuelle(uebersetze("Ueben", "„%1“ ist kein Beispiel: Bitte zwei Zeichen des Codes "
                                          "oder eine Bitfolge angeben."),
                      {f.eingabe});
    // The sentence denies both directions, so the order of the two characters does not matter.
    // Each word must still stand with its own character, wort with zeichen and wortB with
    // zeichenB.
    case P::KeinPaar:
        return fuelle(uebersetze("Ueben", "Weder ist %1 Anfang von %2 noch umgekehrt (%3 und "
                                          "%4)."),
                      {f.wort, f.wortB, zeichen(f.zeichen), zeichen(f.zeichenB)});
    // Only lesartA is read, because there is no second reading. Even a code that is not
    // prefix-free has such sequences: with a = 0 and b = 01, the bits 001 read only as ab.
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
    case P::Richtig:
        return uebersetze("Ueben", "Richtig: ") + fehlerErklaerung(f);
    // "Das stimmt" is about the chosen element, which is correct; the task is therefore not solved
    // yet, as the next sentence says. The praise for finding the mistake is Richtig.
    case P::Stimmt:
        return uebersetze("Ueben", "Das stimmt. Der Fehler steckt an einer anderen Stelle.");
    case P::KeineAuswahl:
        return uebersetze("Ueben", "Bitte zuerst ein Element der Lösung auswählen.");
    }
    return {};
}

// The names open the sentences of text(TBefundPacken), as in "Gruppen: Hier fehlt noch die
// Eingabe." Another overload does the same for the comparison task; the enum type of the argument
// selects it.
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

// An empty list is a real answer here, no group being zero, and needs a word, since aufzaehlung
// would return nothing.
std::string nullgruppen(const std::vector<int>& positionen) {
    if (positionen.empty())
        return uebersetze("Ueben", "keine");
    return zahlen(positionen);
}

std::string text(const TBefundPacken& f) {
    using P = TBefundPacken::Pruefung;
    using Z = TBefundPacken::Patzer;
    switch (f.pruefung) {
    case P::Richtig:
        // Here erwartet is the number of groups. Only the first part depends on singular or
        // plural, so the fill digit and the zero groups are added after it. 20 bits give "Richtig:
        // 3 Gruppen, Füllziffer 4" and then the zero groups.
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
    case P::GruppenAnzahl:
        // The bits and the fill bits are shown so that the count can be checked: 20 bits and 4
        // fill bits are 24, which is 3 groups of 8, so typing 2 is wrong.
        return fuelle(
            uebersetze("Ueben", "Es sind %1 Gruppen zu 8 Bit, nicht %2: %3 Bit und %4 "
                                "Füllbits."),
            {zahl(f.erwartet), zahl(f.gegeben), zahl(f.bitZahl), zahl(static_cast<int>(f.pad))});
    case P::FalscheGruppe: {
        // In this verdict erwartet and gegeben are values of one group, not counts of groups as in
        // GruppenAnzahl.
        std::string t = fuelle(uebersetze("Ueben", "Gruppe %1 (%2) hat den Wert %3, nicht %4."),
                               {zahl(f.gruppe), f.bits, zahl(f.erwartet), zahl(f.gegeben)});
        switch (f.patzer) {
        // For the bits 00000101 the value is 5; read from the right they are 10100000, that is
        // 160.
        case Z::Rueckwaerts:
            t += fuelle(uebersetze("Ueben", " %1 ergibt sich von rechts gelesen: Das erste Bit "
                                            "hat den Stellenwert 128."),
                        {zahl(f.gegeben)});
            break;
        // If the last group has the bits 101, five zeros follow and 10100000 has the value 160;
        // without them the student gets 5.
        case Z::OhneFuellbits:
            t += fuelle(uebersetze("Ueben", " %1 ist der Wert ohne die Füllbits: Die Nullen "
                                            "kommen hinten an."),
                        {zahl(f.gegeben)});
            break;
        case Z::FuellbitsVorn:
            t += uebersetze("Ueben", " Die Füllbits kommen ans Ende der letzten Gruppe, nicht an "
                                     "ihren Anfang.");
            break;
        // The enum also holds mistakes that belong to the fill digit and to the zero groups. They
        // say nothing about the value of a group, so a default leaves the sentence as it is.
        default:
            break;
        }
        return t;
    }
    case P::Fuellziffer: {
        std::string t = fuelle(uebersetze("Ueben", "Die Füllziffer ist %1, nicht %2."),
                               {zahl(f.erwartet), zahl(f.gegeben)});
        // With 21 bits, 5 stand in the last group and 3 zeros follow. Typing 5 instead of 3 is
        // this mix-up; the two numbers add up to 8.
        if (f.patzer == Z::BitsInLetzterGruppe)
            t += fuelle(uebersetze("Ueben", " %1 ist die Anzahl der Bits in der letzten Gruppe; "
                                            "die Füllziffer zählt die angehängten Nullen."),
                        {zahl(f.gegeben)});
        return t;
    }
    case P::Positionen: {
        std::string t;
        // Without a zero group there is no list to compare, so the sentence leaves out what was
        // typed. An empty typed list in the other branch appears as "keine".
        if (f.positionen.empty())
            t = uebersetze("Ueben", "Es gibt keine Nullgruppe.");
        else
            t = fuelle(uebersetze("Ueben", "Die Nullgruppen sind %1, nicht %2."),
                       {nullgruppen(f.positionen), nullgruppen(f.positionenGegeben)});
        // Counting from 0 makes every position one too small: 2 and 5 instead of 3 and 6.
        if (f.patzer == Z::AbNull)
            t += uebersetze("Ueben", " Die Gruppen werden ab 1 gezählt.");
        return t;
    }
    }
    return {};
}

std::string text(const TBefundKanonisch& f) {
    using P = TBefundKanonisch::Pruefung;
    using Z = TBefundKanonisch::Patzer;
    // The lengths are right and the words a prefix code: only the order
    // of the rule is missing.
    const std::string praefixfrei =
        f.praefixfrei ? uebersetze("Ueben", " Ihre Codewörter haben die richtigen Längen und "
                                            "sind präfixfrei – nur nicht kanonisch.")
                      : std::string();
    // The remark prepared above begins with a blank or is empty, so it can be appended without a
    // test. It goes only to the verdicts about order and counting. After a missing word, a wrong
    // sign or a wrong length, its claim that the lengths are right would be false.
    switch (f.pruefung) {
    case P::Richtig:
        return uebersetze("Ueben", "Richtig: Das ist der kanonische Code zu diesen Längen.");
    case P::Fehlt:
        return fuelle(uebersetze("Ueben", "%1 hat kein Codewort."), {zeichen(f.zeichen)});
    case P::KeinBit:
        return fuelle(uebersetze("Ueben", "Das Codewort von %1 enthält „%2“ an Stelle %3 – "
                                          "erlaubt sind nur 0 und 1."),
                      {zeichen(f.zeichen), f.falsch, zahl(f.position)});
    // The casts pick the unsigned overload of zahl and need lengths that are not negative.
    case P::FalscheLaenge:
        return fuelle(uebersetze("Ueben", "Das Codewort %1 von %2 hat %3 Bit, gegeben ist die "
                                          "Länge %4. Der kanonische Code behält jede Länge."),
                      {f.wort, zeichen(f.zeichen), zahl(static_cast<std::uint64_t>(f.laenge)),
                       zahl(static_cast<std::uint64_t>(f.laengeRichtig))});
    // As an example, the canonical words 0, 10, 11 typed as 1, 01, 00 are still prefix-free, which
    // the appended remark then acknowledges.
    case P::Vertauscht:
        return uebersetze("Ueben", "Alle Nullen und Einsen sind vertauscht: Der kanonische Code "
                                   "beginnt beim kürzesten Codewort mit lauter Nullen und zählt "
                                   "aufwärts.") +
               praefixfrei;
    // The set of words is right but dealt out wrongly. If b and d both have length 2 and the words
    // are 10 and 11, b gets 10 because its character code is smaller; typing 11 for b leads here.
    case P::Reihenfolge:
        return fuelle(uebersetze("Ueben", "Die Codewörter der Länge %1 stimmen, aber nicht ihre "
                                          "Reihenfolge: %2 bekommt %3, nicht %4. Innerhalb einer "
                                          "Länge gehen die Codewörter der Reihe nach an die "
                                          "Zeichen in der Reihenfolge der Zeichencodes."),
                      {zahl(static_cast<std::uint64_t>(f.laenge)), zeichen(f.zeichen),
                       f.wortRichtig, f.wort}) +
               praefixfrei;
    case P::ErstesWort: {
        std::string t;
        // The shortest length has no length before it, so its first word is simply all zeros. Each
        // later one follows from the length before: for lengths 1, 2, 3, 3 the first word of
        // length 2 is (0 + 1) · 2 = 2, or 10, and that of length 3 is (2 + 1) · 2 = 6, or 110. The
        // words appear as bits, the calculation in decimal.
        if (f.kuerzeste)
            t = fuelle(uebersetze("Ueben", "Das erste Codewort der kürzesten Länge %1 (%2) ist %3, "
                                           "nicht %4: Es besteht nur aus Nullen."),
                       {zahl(static_cast<std::uint64_t>(f.laenge)), zeichen(f.zeichen),
                        f.wortRichtig, f.wort});
        else
            t = fuelle(uebersetze("Ueben", "Das erste Codewort der Länge %1 (%2) ist %3, nicht "
                                           "%4: (erstes Codewort der Länge %5 + Anzahl der "
                                           "Codewörter der Länge %5) · 2 = (%6 + %7) · 2 = %8."),
                       {zahl(static_cast<std::uint64_t>(f.laenge)), zeichen(f.zeichen),
                        f.wortRichtig, f.wort, zahl(static_cast<std::uint64_t>(f.laenge - 1)),
                        zahl(f.ersterVorher), zahl(f.anzahlVorher), zahl(f.ersterRichtig)});
        // The typed word is matched to a skipped step of the calculation. Where (2 + 1) · 2 = 6 is
        // right, 011 is 2 + 1 without the doubling, and 100 is 2 · 2 without the count.
        switch (f.patzer) {
        case Z::OhneVerdoppeln:
            t += fuelle(uebersetze("Ueben", " Ihr %1 ist %2 + %3, ohne das Verdoppeln."),
                        {f.wort, zahl(f.ersterVorher), zahl(f.anzahlVorher)});
            break;
        case Z::OhneAnzahl:
            t += fuelle(
                uebersetze("Ueben", " Ihr %1 ist %2 · 2: Die Anzahl der Codewörter der "
                                    "Länge %3 fehlt."),
                {f.wort, zahl(f.ersterVorher), zahl(static_cast<std::uint64_t>(f.laenge - 1))});
            break;
        case Z::Keiner:
            break;
        }
        // The remark comes last, after any explanation of the mistake, for both wordings of the
        // first word.
        return t + praefixfrei;
    }
    // zeichenB and wortVorher belong to the character before, zeichen and wort to the one with the
    // mistake. After 110 the same length goes on with 111.
    case P::NichtFortlaufend:
        return fuelle(
                   uebersetze("Ueben", "Auf %1 (%2) folgt in derselben Länge %3, nicht %4 "
                                       "(%5): Die Codewörter einer Länge zählen um 1 weiter."),
                   {f.wortVorher, zeichen(f.zeichenB), f.wortRichtig, f.wort, zeichen(f.zeichen)}) +
               praefixfrei;
    }
    return {};
}

// Two of the fields hold bit counts; the third is the choice of the shorter code, and text() gives
// it its own wording when it is missing.
std::string feldName(TBefundVergleich::Feld feld) {
    switch (feld) {
    case TBefundVergleich::Feld::ShannonFano:
        return uebersetze("Ueben", "Bits mit Shannon-Fano");
    case TBefundVergleich::Feld::Huffman:
        return uebersetze("Ueben", "Bits mit Huffman");
    case TBefundVergleich::Feld::Wahl:
        return uebersetze("Ueben", "Kürzer");
    }
    return {};
}

std::string text(const TBefundVergleich& f) {
    using P = TBefundVergleich::Pruefung;
    using Z = TBefundVergleich::Patzer;
    // The result closes the praise and several corrections, so it is built in one place. The
    // difference relies on fano being at least huffman, which holds because no prefix code beats
    // Huffman's. Weights 15, 7, 6, 6, 5 give 89 and 87 bits, hence "2 Bit weniger".
    const auto ergebnis = [&] {
        // Equal sums get their own sentence; otherwise it would read "0 Bit weniger".
        if (f.fano == f.huffman)
            return fuelle(uebersetze("Ueben", "Beide Codes brauchen %1 Bit."), {zahl(f.fano)});
        return fuelle(uebersetze("Ueben", "Shannon-Fano braucht %1 Bit, Huffman %2 Bit – %3 Bit "
                                          "weniger."),
                      {zahl(f.fano), zahl(f.huffman), zahl(f.fano - f.huffman)});
    };
    switch (f.pruefung) {
    case P::Richtig:
        return uebersetze("Ueben", "Richtig: ") + ergebnis();
    case P::Fehlt:
        // The choice is not a number, so the general sentence about a missing value would not fit
        // it.
        if (f.feld == TBefundVergleich::Feld::Wahl)
            return uebersetze("Ueben", "Bitte noch wählen, welcher Code kürzer ist.");
        return fuelle(uebersetze("Ueben", "%1: Hier fehlt noch ein Wert."), {feldName(f.feld)});
    case P::Unlesbar:
        return fuelle(uebersetze("Ueben", "%1: „%2“ ist keine ganze Zahl von Bits."),
                      {feldName(f.feld), f.eingabe});
    // Both numbers are right but stand in each other's field. One sentence covers this instead of
    // two separate corrections.
    case P::Vertauscht:
        return uebersetze("Ueben", "Die beiden Summen sind vertauscht: ") + ergebnis();
    case P::Falsch: {
        std::string t = fuelle(uebersetze("Ueben", "%1: %2 stimmt nicht."),
                               {feldName(f.feld), zahl(f.gegeben)});
        // A wrong sum is traced to another way of counting. For weights 15, 7, 6, 6, 5 (39
        // characters), Huffman gives 87 bits and Fano 89. Shannon's lengths 2, 3, 3, 3, 3 give
        // 102, a fixed length of 3 bits gives 117, and 8 bits each give 312. Merely adding up the
        // lengths gives 13 for Huffman and 12 for Fano.
        switch (f.patzer) {
        case Z::MitHuffman:
            t += uebersetze("Ueben", " Das ist die Bitzahl des Huffman-Codes. Shannon-Fano "
                                     "teilt die geordnete Liste von oben und kommt hier auf "
                                     "mehr.");
            break;
        case Z::MitFano:
            t += uebersetze("Ueben", " Das ist die Bitzahl des Codes von Shannon-Fano. Der "
                                     "Huffman-Code verbindet immer die zwei kleinsten Gewichte "
                                     "und kommt hier auf weniger.");
            break;
        case Z::Shannon:
            t += uebersetze("Ueben", " Das ist die Bitzahl von Shannons Code mit den Längen "
                                     "⌈log₂(N/h)⌉, nicht die von Fanos Teilung.");
            break;
        case Z::FesteLaenge:
            t += uebersetze("Ueben", " Das ist die Bitzahl eines Codes fester Länge.");
            break;
        case Z::AchtBit:
            t += uebersetze("Ueben", " Das ist die Bitzahl bei 8 Bit je Zeichen.");
            break;
        case Z::SummeDerLaengen:
            t += uebersetze("Ueben", " Das ist die Summe der Codewortlängen, ohne Gewichtung "
                                     "mit den Häufigkeiten.");
            break;
        case Z::Keiner:
            break;
        }
        return t;
    }
    case P::FalscheWahl:
        // The reason depends on the wrong choice. Shannon-Fano can never be the shorter one,
        // whatever the weights; Huffman is wrong only when both sums are equal, and "gleich" only
        // when they differ.
        switch (f.gewaehlt) {
        case TKuerzer::ShannonFano:
            return uebersetze("Ueben", "Shannon-Fano ist nie kürzer: Der Huffman-Code ist "
                                       "optimal. ") +
                   ergebnis();
        case TKuerzer::Huffman:
            return uebersetze("Ueben", "Hier sind beide gleich lang. ") + ergebnis();
        case TKuerzer::Gleich:
            return uebersetze("Ueben", "Nicht gleich lang: ") + ergebnis();
        }
        return {};
    }
    return {};
}

} // namespace

// The generic lambda is compiled once for each type the variant can hold, and overload resolution
// picks the matching text() above. A new kind of finding therefore needs its own overload,
// declared before this point.
std::string text(const TBefund& befund) {
    return std::visit([](const auto& f) { return text(f); }, befund.fakten);
}

// What detail means depends on the error: the code as typed for the code errors, the number of
// characters for ZuVieleZeichen and ZuVieleHaeufigkeiten. ZuWenigZeichen does not use it.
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
    // This error and the next differ in what the student can do: here the text has to be put into
    // the input, there a text is present but is not the one the code belongs to.
    case TUebungsFehler::EigenerText:
        return fuelle(uebersetze("Ueben", "Der Aufgabencode „%1“ gehört zu einer Aufgabe aus "
                                          "einem eigenen Text. Der Code allein kann sie nicht "
                                          "zurückholen; dazu muss derselbe Text in der "
                                          "Texteingabe stehen."),
                      {detail});
    case TUebungsFehler::AndererText:
        return fuelle(uebersetze("Ueben", "Der Aufgabencode „%1“ gehört zu einer Aufgabe aus "
                                          "einem eigenen Text, aber nicht zu dem Text in der "
                                          "Texteingabe."),
                      {detail});
    // The 26 is part of the sentence and of the one for frequencies below, not a value passed in.
    // If the limit changes, both sentences and their translations must change with it.
    case TUebungsFehler::ZuVieleZeichen:
        return fuelle(uebersetze("Ueben",
                                 "Ihr Text hat %1 verschiedene Zeichen. Eine Aufgabe zeigt "
                                 "höchstens 26, damit jeder Knoten lesbar bleibt und sich "
                                 "anklicken lässt. Bitte einen Text mit weniger "
                                 "verschiedenen Zeichen wählen."),
                      {detail});
    case TUebungsFehler::ZuWenigZeichen:
        return uebersetze("Ueben", "Für eine Aufgabe aus dem eigenen Text müssen darin "
                                   "mindestens zwei verschiedene Zeichen vorkommen.");
    case TUebungsFehler::EigeneHaeufigkeiten:
        return fuelle(uebersetze("Ueben", "Der Aufgabencode „%1“ gehört zu einer Aufgabe aus "
                                          "eigenen Häufigkeiten. Der Code allein kann sie nicht "
                                          "zurückholen; das Arbeitsblatt, auf dem sie steht, "
                                          "nennt die Häufigkeiten."),
                      {detail});
    case TUebungsFehler::AndereHaeufigkeiten:
        return fuelle(uebersetze("Ueben", "Der Aufgabencode „%1“ gehört zu einer Aufgabe aus "
                                          "eigenen Häufigkeiten, aber nicht zu diesen."),
                      {detail});
    case TUebungsFehler::ZuVieleHaeufigkeiten:
        return fuelle(uebersetze("Ueben", "Die Häufigkeiten nennen %1 verschiedene Zeichen. Eine "
                                          "Aufgabe zeigt höchstens 26."),
                      {detail});
    case TUebungsFehler::KeinWort:
        return fuelle(uebersetze("Ueben", "Die Wortliste hat für „%1“ kein Wort ohne "
                                          "Gleichstand. Bitte „mit Gleichständen“ oder zufällige "
                                          "Häufigkeiten wählen."),
                      {detail});
    }
    return {};
}

// The counters are unsigned int, which fits no overload of zahl exactly, so the cast decides the
// call. They must stay within the range of int.
std::string bilanzText(unsigned richtig, unsigned versuche) {
    return fuelle(uebersetze("Ueben", "Richtig: %1 von %2"),
                  {zahl(static_cast<int>(richtig)), zahl(static_cast<int>(versuche))});
}

// The results are phrases, not sentences: they begin in lower case where German allows it and have
// no full stop. kennzahlSatz puts them after "ist", and fehlerErklaerung puts them in the middle
// of a sentence, so a new phrase has to fit both.
std::string text(TPatzer patzer) {
    switch (patzer) {
    // There is nothing to say without a mistake. The callers that may meet this value test for it
    // first, since an empty phrase would leave a gap after "ist".
    case TPatzer::Keiner:
        return {};
    // For 8 equally frequent characters the entropy is 3; with ln it comes out as about 2.08, with
    // log₁₀ as about 0.90.
    case TPatzer::Ln:
        return uebersetze("Ueben", "mit ln statt log₂ gerechnet");
    case TPatzer::Log10:
        return uebersetze("Ueben", "mit log₁₀ statt log₂ gerechnet");
    case TPatzer::AbsoluteHaeufigkeiten:
        return uebersetze("Ueben", "mit den absoluten Häufigkeiten statt den relativen gerechnet");
    case TPatzer::OhneDivision:
        return uebersetze("Ueben", "ohne die Division durch die Anzahl der Zeichen gerechnet");
    case TPatzer::AchtBit:
        return uebersetze("Ueben", "mit 8 Bit je Zeichen statt ⌈log₂ n⌉ gerechnet");
    // For 26 characters log₂ n is about 4.70, while a fixed length needs 5 whole bits.
    case TPatzer::NichtAufgerundet:
        return uebersetze("Ueben", "mit log₂ n gerechnet, ohne aufzurunden");
    // 2.346 becomes 2.34 when cut off, but 2.35 when rounded to two places.
    case TPatzer::Abgeschnitten:
        return uebersetze("Ueben", "abgeschnitten statt gerundet");
    case TPatzer::OhneMinus:
        return uebersetze("Ueben", "ohne das Minuszeichen vor der Summe gerechnet");
    // For codeword lengths 1, 3, 3, 3, 3 the plain mean is 13/5 = 2.6; with the weights 15, 7, 6,
    // 6, 5 it is 87/39, about 2.23.
    case TPatzer::Ungewichtet:
        return uebersetze("Ueben", "der einfache Mittelwert der Codewortlängen, ohne Gewichtung "
                                   "mit den Häufigkeiten");
    case TPatzer::AlsAnteil:
        return uebersetze("Ueben", "als Anteil statt in Prozent angegeben");
    case TPatzer::Kehrwert:
        return uebersetze("Ueben", "als L ÷ H statt H ÷ L gerechnet");
    case TPatzer::HMinusL:
        return uebersetze("Ueben", "als H − L statt L − H gerechnet");
    case TPatzer::FesteLaenge:
        return uebersetze("Ueben", "die Bitzahl eines Codes fester Länge, nicht die des "
                                   "Huffman-Codes");
    case TPatzer::AchtBitGesamt:
        return uebersetze("Ueben", "die Bitzahl bei 8 Bit je Zeichen, nicht die des "
                                   "Huffman-Codes");
    case TPatzer::SummeDerLaengen:
        return uebersetze("Ueben", "die Summe der Codewortlängen, ohne Gewichtung mit den "
                                   "Häufigkeiten");
    }
    return {};
}

// This explains the planted mistake with its correction. text(TBefundFehlersuche) puts "Richtig: "
// before it, so each result must read well after a colon. The meaning of nummer changes with art:
// the join in the first two cases, the place in the sample text for BitFehlt.
std::string fehlerErklaerung(const TBefundFehlersuche& f) {
    switch (f.art) {
    case TFehlerArt::FalscheSumme:
        return fuelle(uebersetze("Ueben", "In Verbindung %1 steht %2 + %3 = %4, richtig ist %5."),
                      {zahl(f.nummer), zahl(f.gewichtA), zahl(f.gewichtB), zahl(f.summe),
                       zahl(f.summeRichtig)});
    case TFehlerArt::NichtMinimal:
        // The inner sentence from nichtMinimal ends with its own full stop, so the frame has none.
        return fuelle(uebersetze("Ueben", "In Verbindung %1 gilt: %2"),
                      {zahl(f.nummer), nichtMinimal(f.gewicht, f.kleinere)});
    case TFehlerArt::NichtPraefixfrei:
        // praefixPaar leaves its clause open, and the text that follows begins with the full stop.
        // wortRichtig is the word the tree gives to the first character of the pair, so that one
        // is named.
        return praefixPaar(f.wort, f.wortB, f.zeichen, f.zeichenB) +
               fuelle(uebersetze("Ueben", ". Der Baum gibt %1 das Codewort %2."),
                      {zeichen(f.zeichen), f.wortRichtig});
    case TFehlerArt::BitFehlt:
        return fuelle(uebersetze("Ueben", "Beim %1. Zeichen des Probetexts (%2) fehlt ein Bit: "
                                          "%3 statt %4."),
                      {zahl(f.nummer), zeichen(f.zeichen), f.wort, f.wortRichtig});
    case TFehlerArt::FalscheKennzahl: {
        // Both values go through the same formatting, with the figure and its number of places, so
        // the wrong and the right one can be compared directly.
        const std::string wert = kennzahlText(f.kennzahl, f.wert, f.stellen);
        const std::string richtig = kennzahlText(f.kennzahl, f.wertRichtig, f.stellen);
        // Without a known cause, text(TPatzer) would return nothing and leave "ist ," in the
        // sentence, so this case has a wording of its own.
        if (f.patzer == TPatzer::Keiner)
            return fuelle(uebersetze("Ueben", "%1 %2 stimmt nicht, richtig ist %3."),
                          {name(f.kennzahl), wert, richtig});
        return fuelle(uebersetze("Ueben", "%1 %2 ist %3, richtig ist %4."),
                      {name(f.kennzahl), wert, text(f.patzer), richtig});
    }
    }
    return {};
}

// The column heads and the two answers below use the context "Bilanz" instead of "Ueben", which
// keeps their translations apart from those of the exercise sentences. They are functions rather
// than constants, so the translation is looked up at each call.
std::string spalteBilanzName() {
    return uebersetze("Bilanz", "Name");
}

std::string spalteBilanzZeit() {
    return uebersetze("Bilanz", "Zeit");
}

std::string spalteBilanzArt() {
    return uebersetze("Bilanz", "Aufgabenart");
}

std::string spalteBilanzCode() {
    return uebersetze("Bilanz", "Aufgabencode");
}

std::string spalteBilanzRichtig() {
    return uebersetze("Bilanz", "Erste Prüfung richtig");
}

std::string bilanzJa() {
    return uebersetze("Bilanz", "ja");
}

std::string bilanzNein() {
    return uebersetze("Bilanz", "nein");
}
