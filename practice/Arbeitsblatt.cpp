// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/Arbeitsblatt.h"

#include "platform/Dateistrom.h"
#include "platform/Zitat.h"
#include "platform/cp1252.h"
#include "practice/Art.h"
#include "practice/Blattbausteine.h"
#include "practice/Loesung.h"
#include "practice/TexteBefehl.h"
#include "practice/TexteBefund.h"
#include "practice/TexteBlatt.h"
#include "teaching/Zahlen.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <set>

namespace {

// ------------------------------------------------------------- drawing

// SplitMix64: a fixed generator, so that one number gives one sheet on
// every machine.
std::uint64_t misch(std::uint64_t x) {
    // The unsigned arithmetic wraps modulo 2^64, which the mixing relies on. Changing a constant
    // or a shift would give another sheet for the same number.
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// The kinds of the sheet, in turn.
std::vector<TAufgabenArt> gewaehlteArten(const TBlattWahl& wahl) {
    std::vector<TAufgabenArt> arten = wahl.arten;
    // The order of alleArten() matters: a sheet with fewer tasks than there are kinds gets the
    // first ones of that list.
    if (arten.empty()) {
        for (const TArt* a : alleArten())
            arten.push_back(a->art());
    }
    return arten;
}

// A task of this kind, level and tie mode that the sheet does not hold
// yet, as long as the kind has tasks enough.
TAufgabe neueAufgabe(TAufgabenArt art, TStufe stufe, TGleichstand gleichstand, std::uint64_t& stand,
                     std::set<std::string>& gezogen) {
    TAufgabenKopf kopf;
    for (int versuch = 0; versuch < 50; ++versuch) {
        // The mixed value is both the seed of this try and the state for the next, and the caller
        // keeps it, so the following task continues the sequence instead of repeating it.
        stand = misch(stand);
        kopf = neuerKopf(art, stufe, gleichstand, TQuelle::Zufall, stand);
        if (!gezogen.count(aufgabenCode(kopf)))
            break;
    }
    // Tries are compared by code alone, and only the header that is kept is turned into a full
    // task. When all 50 tries hit codes already drawn, the last one is taken anyway, so a kind
    // with few tasks cannot hang the loop.
    gezogen.insert(aufgabenCode(kopf));
    return erzeugeAufgabe(kopf);
}

// A typed code; one of own data needs that data, given the same way.
TAufgabe ausGetipptemCode(const std::string& code, const TBlattWahl& wahl) {
    // Only the header is read at first: its quelle decides which data the code needs before the
    // task can be rebuilt.
    const TAufgabenKopf kopf = ausCode(code);
    if (kopf.quelle == TQuelle::EigenerText) {
        if (!wahl.text)
            throw EUebung(text(TBlattFehler::CodeBrauchtText, code));
        return aufgabeAusCode(code, *wahl.text);
    }
    if (kopf.quelle == TQuelle::EigeneHaeufigkeiten) {
        if (!wahl.haeufigkeiten)
            throw EUebung(text(TBlattFehler::CodeBrauchtHaeufigkeiten, code));
        return aufgabeAusCode(code, *wahl.haeufigkeiten);
    }
    return erzeugeAufgabe(kopf);
}

bool eigeneDaten(const TBlattWahl& wahl) {
    return wahl.haeufigkeiten || wahl.text;
}

// Own data give one task per kind: a second of the same kind would be the
// same task.
std::vector<TAufgabe> ausEigenenDaten(const TBlattWahl& wahl) {
    std::vector<TAufgabe> aufgaben;
    std::vector<TAufgabenArt> arten = gewaehlteArten(wahl);
    // anzahl is only an upper bound here. Two kinds with anzahl 4 give two tasks; six kinds with
    // anzahl 4 lose the last two.
    if (static_cast<int>(arten.size()) > wahl.anzahl)
        arten.resize(static_cast<std::size_t>(wahl.anzahl));
    // Exactly one source is set at this point: ziehe refuses both together and comes here only
    // when eigeneDaten holds. That makes the dereference in either branch valid.
    for (const TAufgabenArt art : arten)
        aufgaben.push_back(wahl.text
                               ? aufgabeAusText(art, wahl.stufe, *wahl.text)
                               : aufgabeAusHaeufigkeiten(art, wahl.stufe, *wahl.haeufigkeiten));
    return aufgaben;
}

// The tasks of every group. The first takes the typed codes or draws; the
// others draw tasks of the same kinds, levels and tie modes as the first.
std::vector<std::vector<TAufgabe>> ziehe(const TBlattWahl& wahl, std::uint64_t zufall) {
    // These checks overlap with those in leseBlattAuftrag because a TBlattWahl can also reach this
    // function without a command line.
    if (wahl.gruppen < 1 || wahl.gruppen > kMaxGruppen)
        throw EUebung(text(TBlattFehler::GruppenBereich, std::to_string(wahl.gruppen)));
    if (wahl.haeufigkeiten && wahl.text)
        throw EUebung(text(TBlattFehler::ZweiDatenquellen));
    if (wahl.gruppen > 1 && eigeneDaten(wahl))
        throw EUebung(text(TBlattFehler::GruppenAusEigenenDaten));
    std::vector<std::vector<TAufgabe>> gruppen(1);
    // Must cover every group before the reference below is taken: a reallocation in push_back
    // would leave erste dangling while the last loop still reads it.
    gruppen.reserve(static_cast<std::size_t>(wahl.gruppen));
    std::vector<TAufgabe>& erste = gruppen[0]; // stays in place: room is reserved
    // Shared by all groups, like stand, so that a task drawn for one group is avoided in the next.
    std::set<std::string> gezogen;
    std::uint64_t stand = zufall;
    // Typed codes come before every other choice, and anzahl is not checked in this branch because
    // the list of codes alone sets the number of tasks.
    if (!wahl.codes.empty()) {
        for (const std::string& code : wahl.codes)
            erste.push_back(ausGetipptemCode(code, wahl));
        // Typed codes count as drawn, so the other groups do not draw them again.
        for (const TAufgabe& a : erste)
            gezogen.insert(a.code);
    } else if (eigeneDaten(wahl)) {
        if (wahl.anzahl < kMinBlattAufgaben || wahl.anzahl > kMaxBlattAufgaben)
            throw EUebung(text(TBlattFehler::AnzahlBereich, std::to_string(wahl.anzahl)));
        erste = ausEigenenDaten(wahl);
    } else {
        if (wahl.anzahl < kMinBlattAufgaben || wahl.anzahl > kMaxBlattAufgaben)
            throw EUebung(text(TBlattFehler::AnzahlBereich, std::to_string(wahl.anzahl)));
        const std::vector<TAufgabenArt> arten = gewaehlteArten(wahl);
        // The kinds go round in turn: three kinds and anzahl 4 give the kinds 0, 1, 2, 0.
        for (int i = 0; i < wahl.anzahl; ++i)
            erste.push_back(neueAufgabe(arten[static_cast<std::size_t>(i) % arten.size()],
                                        wahl.stufe, wahl.gleichstand, stand, gezogen));
    }
    // Own-data tasks never serve as a model here: several groups with own data are refused above,
    // and an own-data code without its data throws in ausGetipptemCode.
    for (int g = 1; g < wahl.gruppen; ++g) {
        std::vector<TAufgabe> gruppe;
        for (const TAufgabe& vorbild : erste)
            gruppe.push_back(neueAufgabe(vorbild.kopf.art, vorbild.kopf.stufe,
                                         vorbild.kopf.gleichstand, stand, gezogen));
        gruppen.push_back(std::move(gruppe));
    }
    return gruppen;
}

// ------------------------------------------------------------- task pages

TBlattAbschnitt aufgabenAbschnitt(int nummer, const TAufgabe& a) {
    TBlattAbschnitt s;
    s.art = TBlattAbschnitt::Art::Aufgabe;
    s.nummer = nummer;
    s.code = a.code;
    s.titel = blattAufgabeTitel(nummer, a.kopf.art);
    // Both the introducing sentence and the pieces come from the object of the kind, so this
    // function needs no case per kind.
    const TArt& art = artVon(a.kopf.art);
    absatz(s, art.blattStellung(a));
    art.blattAufgabe(s, a);
    return s;
}

// ------------------------------------------------------------- solutions

TBlattAbschnitt loesungsAbschnitt(int nummer, const TAufgabe& a, const TAntwort& antwort) {
    // The overload without a number builds the content; number and title are added here because
    // they depend on the task's place on this sheet.
    TBlattAbschnitt s = loesungsAbschnitt(a, antwort);
    s.nummer = nummer;
    s.titel = blattLoesungTitel(nummer, a.kopf.art);
    return s;
}

// ------------------------------------------------------------- command line

std::vector<std::string> liste(std::string_view wert) {
    std::vector<std::string> teile;
    std::size_t anfang = 0;
    // The bound includes the end, so an empty rest is visited once and dropped below. The loop
    // then stops because anfang becomes size + 1.
    while (anfang <= wert.size()) {
        // min turns npos into the end of the text, so the last part is cut out like the others.
        const std::size_t komma = std::min(wert.find(',', anfang), wert.size());
        std::string teil(wert.substr(anfang, komma - anfang));
        teil.erase(0, teil.find_first_not_of(' '));
        // When nothing but blanks was there, teil is empty by now; npos + 1 wraps to 0 and
        // erase(0) does no harm. "baum, ,codieren" thus gives two parts.
        teil.erase(teil.find_last_not_of(' ') + 1);
        if (!teil.empty())
            teile.push_back(std::move(teil));
        anfang = komma + 1;
    }
    return teile;
}

} // namespace

std::string artKurzname(TAufgabenArt art) {
    return std::string(artVon(art).kurzname());
}

namespace {

// The sentence that names the own data in the head and above the key.
std::optional<std::string> datenSatz(const TBlattWahl& wahl) {
    if (wahl.haeufigkeiten)
        return blattEigeneHaeufigkeiten(haeufigkeitsAngabe(*wahl.haeufigkeiten));
    if (wahl.text) {
        // Counted from the separated lines, so line breaks are not among the counts. The cast
        // keeps bytes from 0x80 up from becoming negative indexes where char is signed.
        THaeufigkeiten h{};
        for (const std::string& zeile : *wahl.text)
            for (const char c : zeile)
                ++h[static_cast<unsigned char>(c)];
        return blattEigenerText(wahl.textName, haeufigkeitsAngabe(h));
    }
    return std::nullopt;
}

// Builds the sections in print order: head, tasks, the title section of the solutions, then one
// solution per task. wahl.loesungen is not looked at, so the solutions are made for every
// placement. The tasks are moved into the sheet first, and everything after that reads them from
// there.
TArbeitsblatt blattAus(const TBlattWahl& wahl, std::vector<TAufgabe> aufgaben, std::string gruppe,
                       const std::function<void()>& aufgabeFertig) {
    TArbeitsblatt blatt;
    blatt.gruppe = std::move(gruppe);
    blatt.aufgaben = std::move(aufgaben);
    // The data are printed where a task comes from them, so that it stays
    // checkable on paper.
    const bool ausDaten =
        std::any_of(blatt.aufgaben.begin(), blatt.aufgaben.end(), [](const TAufgabe& a) {
            return a.kopf.quelle == TQuelle::EigenerText ||
                   a.kopf.quelle == TQuelle::EigeneHaeufigkeiten;
        });
    // The tasks are asked, not the choices: data given beside codes that do not use them stay off
    // the sheet.
    const std::optional<std::string> daten = ausDaten ? datenSatz(wahl) : std::nullopt;
    TBlattAbschnitt kopf;
    kopf.art = TBlattAbschnitt::Art::Kopf;
    kopf.titel = blatt.gruppe.empty() ? blattTitel() : blattGruppenTitel(blatt.gruppe);
    kopf.bausteine.emplace_back(TBlattSchreibraum{blattName(), 1});
    kopf.bausteine.emplace_back(TBlattSchreibraum{blattDatum(), 1});
    // Codes bring their own level and tie mode, and tasks from own data are made without a tie
    // mode, so this line would describe settings that had no effect.
    if (wahl.codes.empty() && !daten)
        absatz(kopf, blattEinstellungen(wahl.stufe, wahl.gleichstand));
    if (daten)
        absatz(kopf, *daten);
    absatz(kopf, blattCodeHinweis());
    blatt.abschnitte.push_back(std::move(kopf));
    int nummer = 0;
    for (const TAufgabe& a : blatt.aufgaben)
        blatt.abschnitte.push_back(aufgabenAbschnitt(++nummer, a));
    TBlattAbschnitt loesungen;
    loesungen.art = TBlattAbschnitt::Art::Loesungen;
    loesungen.titel =
        blatt.gruppe.empty() ? blattLoesungenTitel() : blattLoesungenGruppe(blatt.gruppe);
    if (daten)
        absatz(loesungen, *daten);
    blatt.abschnitte.push_back(std::move(loesungen));
    // Counting starts again so that solution n carries the number of task n.
    nummer = 0;
    for (const TAufgabe& a : blatt.aufgaben) {
        // The answer is stored before its section is made, because the section is built from it.
        // antworten stays parallel to aufgaben: index 0 belongs to task 1.
        blatt.antworten.push_back(musterAntwort(a));
        blatt.abschnitte.push_back(loesungsAbschnitt(++nummer, a, blatt.antworten.back()));
        // May throw EAbgebrochen; the half-made sheet is then dropped with the stack.
        aufgabeFertig();
    }
    return blatt;
}

} // namespace

std::vector<TArbeitsblatt> erstelleArbeitsblaetter(const TBlattWahl& wahl, std::uint64_t zufall,
                                                   const TFortschritt& fortschritt) {
    // All groups are drawn before the first progress call, since the total must be known by then.
    // Errors in the choices therefore surface before any progress is reported.
    std::vector<std::vector<TAufgabe>> gruppen = ziehe(wahl, zufall);
    int gesamt = 0;
    for (const std::vector<TAufgabe>& g : gruppen)
        gesamt += static_cast<int>(g.size());
    int fertig = 0;
    // Throwing unwinds through blattAus and discards the finished sheets too, so the caller gets
    // all groups or none. An empty callback is simply not called.
    const auto weiter = [&] {
        if (fortschritt && !fortschritt(fertig, gesamt))
            throw EAbgebrochen();
    };
    weiter();
    std::vector<TArbeitsblatt> blaetter;
    for (std::size_t g = 0; g < gruppen.size(); ++g) {
        // Group 0 becomes "A" and group 3 "D", the last that kMaxGruppen allows. A single group
        // keeps an empty name, by which blattAus picks the titles without a group.
        const std::string name =
            gruppen.size() == 1 ? std::string() : std::string(1, static_cast<char>('A' + g));
        // fertig runs on across the groups: two groups of four tasks report 1 to 8, not twice 1 to
        // 4.
        blaetter.push_back(blattAus(wahl, std::move(gruppen[g]), name, [&] {
            ++fertig;
            weiter();
        }));
    }
    return blaetter;
}

TArbeitsblatt erstelleArbeitsblatt(const TBlattWahl& wahl, std::uint64_t zufall) {
    // Works on a copy with one group, so own data pass the group check even if the caller's
    // choices ask for several. front() is valid because ziehe returns at least one group.
    TBlattWahl eine = wahl;
    eine.gruppen = 1;
    return std::move(erstelleArbeitsblaetter(eine, zufall).front());
}

std::string loesungsDatei(const std::string& datei) {
    const std::size_t schraeg = datei.find_last_of('/');
    const std::size_t punkt = datei.find_last_of('.');
    // A dot counts as an extension only inside the file name and not at its start. "a.b/blatt"
    // gives "a.b/blatt-loesungen", and ".pdf" or "x/.pdf" get the ending appended at the end.
    const bool endung = punkt != std::string::npos && punkt > 0 &&
                        (schraeg == std::string::npos || punkt > schraeg + 1);
    if (!endung)
        return datei + "-loesungen";
    return datei.substr(0, punkt) + "-loesungen" + datei.substr(punkt);
}

namespace {

// The byte of one character as the teacher types it: the character itself
// or its visible form on the sheet ("␣" for the blank).
int zeichenByte(std::string_view utf8) {
    const std::u32string punkte = platform::utf8ToUnicode(utf8);
    // A single code point is tried as itself first. "␣" is one code point too, but the code page
    // lacks it, so it falls through to the search among the visible forms.
    if (punkte.size() == 1) {
        const int byte = platform::unicodeToCp1252(punkte[0]);
        if (byte > 0)
            return byte;
    }
    // Starts at 1, as the test above asks for more than 0: the NUL byte cannot be given as a
    // character.
    for (int b = 1; b < 256; ++b)
        if (sichtbaresZeichen(static_cast<unsigned char>(b)) == utf8)
            return b;
    return -1;
}

// The length of the UTF-8 sequence that starts with this byte.
std::size_t folgeLaenge(unsigned char c) {
    // Judges by the lead byte alone, so the tests must go from the highest bound down. A stray
    // continuation byte counts as length 1.
    if (c >= 0xF0)
        return 4;
    if (c >= 0xE0)
        return 3;
    if (c >= 0xC0)
        return 2;
    return 1;
}

} // namespace

// Goes through the entries once with i. In "a:5, ::2" the first entry sets h[97] to 5; then the
// blank is skipped, the first colon is taken as the character and the second as the separator, and
// h[58] becomes 2. An empty text gives all counts zero.
THaeufigkeiten leseHaeufigkeiten(std::string_view angabe) {
    THaeufigkeiten h{};
    std::size_t i = 0;
    // Cuts out the entry for an error message. The search starts one byte later, so a comma that
    // is itself the character does not end its own entry.
    const auto eintragBis = [&](std::size_t anfang) {
        const std::size_t komma = angabe.find(',', anfang + 1);
        return std::string(angabe.substr(
            anfang, komma == std::string_view::npos ? std::string_view::npos : komma - anfang));
    };
    while (i < angabe.size()) {
        // Blanks after a comma are for reading; a blank before a colon is
        // the character.
        const auto ziffer = [&](std::size_t k) {
            return k < angabe.size() && angabe[k] >= '0' && angabe[k] <= '9';
        };
        // In "a:5, :3" the blank stands before a colon and a digit and is kept as the character
        // with count 3. With two blanks before the colon, the first is skipped and the second
        // kept.
        while (i < angabe.size() && angabe[i] == ' ' &&
               !(i + 1 < angabe.size() && angabe[i + 1] == ':' && ziffer(i + 2)))
            ++i;
        if (i >= angabe.size())
            break;
        const std::size_t anfang = i;
        // The colon after the first character: a colon may be the character.
        const std::size_t doppelpunkt =
            angabe.find(':', i + folgeLaenge(static_cast<unsigned char>(angabe[i])));
        // find accepts a start beyond the end and gives npos, so a UTF-8 sequence cut off at the
        // end of the text is reported here as well.
        if (doppelpunkt == std::string_view::npos)
            throw EUebung(text(TBlattFehler::HaeufigkeitForm, eintragBis(anfang)));
        const std::string zeichen(angabe.substr(i, doppelpunkt - i));
        const int byte = zeichenByte(zeichen);
        // One whole character that the code page lacks gets a message of its own, apart from an
        // entry of the wrong form.
        if (byte < 0 && platform::zeichenZahl(zeichen) == 1)
            throw EUebung(text(TBlattFehler::ZeichenNicht1252, zeichen));
        // The colon found may belong to a later entry: "ab, c:3" yields "ab, c" as the character.
        // That matches nothing, and eintragBis names just "ab".
        if (byte < 0)
            throw EUebung(text(TBlattFehler::HaeufigkeitForm, eintragBis(anfang)));
        i = doppelpunkt + 1;
        const std::size_t zahlAnfang = i;
        while (i < angabe.size() && angabe[i] >= '0' && angabe[i] <= '9')
            ++i;
        // Marks the end of the digits before the blanks are skipped, so that "a:5 ,b:3" is read as
        // 5 without the blank reaching from_chars.
        std::size_t ende = i;
        while (i < angabe.size() && angabe[i] == ' ')
            ++i;
        if (i < angabe.size() && angabe[i] != ',')
            throw EUebung(text(TBlattFehler::HaeufigkeitZahl, eintragBis(anfang)));
        std::uint32_t n = 0;
        const auto [p, fehler] =
            std::from_chars(angabe.data() + zahlAnfang, angabe.data() + ende, n);
        // Covers a missing number, one too large for 32 bits, and one outside
        // 1..kMaxEigeneHaeufigkeit. Zero must be refused because a zero in h means that the
        // character is absent, which the test for duplicates relies on.
        if (ende == zahlAnfang || fehler != std::errc{} || p != angabe.data() + ende || n < 1 ||
            n > kMaxEigeneHaeufigkeit)
            throw EUebung(text(TBlattFehler::HaeufigkeitZahl, eintragBis(anfang)));
        // Compared by byte, so a blank typed once as itself and once as "␣" is found as a
        // duplicate too.
        if (h[static_cast<std::size_t>(byte)] != 0)
            throw EUebung(text(TBlattFehler::HaeufigkeitDoppelt, zeichen));
        h[static_cast<std::size_t>(byte)] = n;
        // A comma at the very end is accepted: i reaches the end and the loop stops.
        if (i < angabe.size())
            ++i; // the comma
    }
    return h;
}

std::string haeufigkeitsAngabe(const THaeufigkeiten& h) {
    std::string s;
    // Entries come in byte order, not as typed: "b:3,a:5" is given back as "a:5, b:3".
    for (int c = 0; c < 256; ++c) {
        const std::uint32_t n = h[static_cast<std::size_t>(c)];
        if (n == 0)
            continue;
        if (!s.empty())
            s += ", ";
        s += sichtbaresZeichen(static_cast<unsigned char>(c)) + ":" + std::to_string(n);
    }
    return s;
}

std::vector<std::string> textZeilen(std::string_view bytes) {
    // The byte order mark must go before decoding; as U+FEFF it has no place in code page 1252 and
    // would make the whole file fail.
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0)
        bytes.remove_prefix(3);
    // UTF-8 as most editors write it today; any other file is taken byte
    // for byte in code page 1252, as a file dropped on the input is.
    const std::u32string punkte = platform::utf8ToUnicode(bytes);
    std::string cp1252;
    // A single U+FFFD switches the whole file to code page 1252: a lone byte 0xE4 is no valid
    // UTF-8 and stays "ä". Plain ASCII gives the same bytes either way.
    if (std::find(punkte.begin(), punkte.end(), U'\uFFFD') == punkte.end()) {
        for (const char32_t p : punkte) {
            const int byte = platform::unicodeToCp1252(p);
            if (byte < 0) {
                // Turned back into UTF-8 so that the message can show the character.
                std::string zeichen;
                platform::appendUtf8(zeichen, p);
                throw EUebung(text(TBlattFehler::ZeichenNicht1252, zeichen));
            }
            cp1252 += static_cast<char>(byte);
        }
    } else {
        cp1252 = std::string(bytes);
    }
    // Lines end at CR LF, CR or LF; a text that ends in a line break gets
    // no empty line after it.
    std::vector<std::string> zeilen(1);
    // "a\r\nb\n" is split into "a", "b" and an empty line, which is removed afterwards. CR LF must
    // be taken as one break, or an empty line would appear between "a" and "b".
    for (std::size_t i = 0; i < cp1252.size(); ++i) {
        const char c = cp1252[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < cp1252.size() && cp1252[i + 1] == '\n')
                ++i;
            zeilen.emplace_back();
        } else {
            zeilen.back() += c;
        }
    }
    // Removes one empty line at most, so "a\n\n" keeps "a" and one empty line. The size test
    // leaves an empty file with its single empty line.
    if (zeilen.size() > 1 && zeilen.back().empty())
        zeilen.pop_back();
    return zeilen;
}

bool verlangtArbeitsblatt(const std::vector<std::string>& argumente) {
    return std::find(argumente.begin(), argumente.end(), "--arbeitsblatt") != argumente.end();
}

namespace {

// The bytes of the teacher's text file; it stays in memory whole, so its
// size has a bound.
std::string lies(const std::string& datei) {
    // 64 MiB. The test follows each block read, so no more than one buffer beyond the bound is
    // ever held.
    constexpr std::size_t kMaxBytes = 64u << 20;
    std::string bytes;
    try {
        platform::TFileStream f = platform::TFileStream::openRead(datei);
        std::array<char, 65536> puffer{};
        while (const std::size_t n = f.read(puffer.data(), puffer.size())) {
            bytes.append(puffer.data(), n);
            if (bytes.size() > kMaxBytes)
                throw EUebung(text(TBlattFehler::TextLesen, datei, blattTextZuGross()));
        }
    } catch (const EUebung&) {
        // Passed on unchanged, so the message about the size keeps its own wording and is not
        // wrapped again as a read error.
        throw;
    } catch (const std::exception& e) {
        throw EUebung(text(TBlattFehler::TextLesen, datei, e.what()));
    }
    // Checked once the file is complete. Text in UTF-16 usually ends here, since its Latin letters
    // carry a zero byte each.
    if (bytes.find('\0') != std::string::npos)
        throw EUebung(text(TBlattFehler::TextNullzeichen, datei));
    return bytes;
}

} // namespace

// Reads the options from left to right and checks each value in its own branch. Rules that join
// several options are checked after the loop, because the options may come in any order.
TBlattAuftrag leseBlattAuftrag(const std::vector<std::string>& argumente) {
    TBlattAuftrag auftrag;
    bool datei = false;
    // Each option once: a second value would silently win over the first.
    // Codes may come in several lists; they add up.
    std::set<std::string> gesehen;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& option = argumente[i];
        // Words without "--" are not recorded and end as an unknown option below. The set is used
        // again after the loop to see what was typed.
        if (option != "--code" && option.rfind("--", 0) == 0 && !gesehen.insert(option).second)
            throw EUebung(text(TBlattFehler::DoppelteOption, option));
        // Fetches the value and moves i onto it, so each branch must call this once only. A
        // following word that starts with "--" counts as a missing value: "--art --stufe leicht"
        // complains about --art.
        const auto wert = [&]() -> const std::string& {
            if (i + 1 >= argumente.size() || argumente[i + 1].rfind("--", 0) == 0) {
                if (option == "--arbeitsblatt")
                    throw EUebung(text(TBlattFehler::KeineDatei));
                throw EUebung(text(TBlattFehler::OptionOhneWert, option));
            }
            return argumente[++i];
        };
        if (option == "--arbeitsblatt") {
            auftrag.datei = wert();
            datei = true;
        } else if (option == "--aufgaben") {
            const std::string& w = wert();
            int n = 0;
            const auto [ende, fehler] = std::from_chars(w.data(), w.data() + w.size(), n);
            // Separated from the next test so that a number too large for int is reported as out
            // of range and not as no number.
            if (fehler == std::errc::result_out_of_range)
                throw EUebung(text(TBlattFehler::AnzahlBereich, w));
            // from_chars stops at the first character that does not fit, so "4x" is caught only by
            // comparing ende with the end of the text.
            if (fehler != std::errc{} || ende != w.data() + w.size())
                throw EUebung(text(TBlattFehler::KeineZahl, w));
            if (n < kMinBlattAufgaben || n > kMaxBlattAufgaben)
                throw EUebung(text(TBlattFehler::AnzahlBereich, w));
            auftrag.wahl.anzahl = n;
        } else if (option == "--art") {
            const std::vector<std::string> namen = liste(wert());
            // A value such as "," leaves an empty list. Passed on, it would mean every kind, so it
            // must be refused.
            if (namen.empty())
                throw EUebung(text(TBlattFehler::KeineArt));
            for (const std::string& n : namen) {
                const TArt* art = artAusKurzname(platform::kleinbuchstaben(n));
                if (!art)
                    throw EUebung(text(TBlattFehler::UnbekannteArt, n));
                auftrag.wahl.arten.push_back(art->art());
            }
        } else if (option == "--stufe") {
            const std::string& w = wert();
            // The lower-case copy is for comparing; the message quotes the word as typed.
            const std::string k = platform::kleinbuchstaben(w);
            if (k == "leicht")
                auftrag.wahl.stufe = TStufe::Leicht;
            else if (k == "mittel")
                auftrag.wahl.stufe = TStufe::Mittel;
            else if (k == "schwer")
                auftrag.wahl.stufe = TStufe::Schwer;
            else
                throw EUebung(text(TBlattFehler::UnbekannteStufe, w));
        } else if (option == "--gleichstand") {
            const std::string& w = wert();
            const std::string k = platform::kleinbuchstaben(w);
            if (k == "eindeutig")
                auftrag.wahl.gleichstand = TGleichstand::Eindeutig;
            else if (k == "gleichstaende" || k == "gleichstände")
                auftrag.wahl.gleichstand = TGleichstand::MitGleichstaenden;
            else
                throw EUebung(text(TBlattFehler::KeinGleichstand, w));
        } else if (option == "--code") {
            const std::vector<std::string> codes = liste(wert());
            if (codes.empty())
                throw EUebung(text(TBlattFehler::OptionOhneWert, option));
            // Adds the codes of earlier --code options, so the limit holds for all lists together.
            const std::size_t zusammen = auftrag.wahl.codes.size() + codes.size();
            // Counted before a single task is made: ten thousand codes would
            // take a minute to refuse otherwise.
            if (zusammen > static_cast<std::size_t>(kMaxBlattAufgaben))
                throw EUebung(text(TBlattFehler::ZuVieleCodes, std::to_string(zusammen)));
            for (const std::string& c : codes)
                ausCode(c); // a bad code is named before anything is written
            auftrag.wahl.codes.insert(auftrag.wahl.codes.end(), codes.begin(), codes.end());
        } else if (option == "--loesungen") {
            const std::string& w = wert();
            const std::string k = platform::kleinbuchstaben(w);
            if (k == "anhang")
                auftrag.wahl.loesungen = TLoesungsAblage::Anhang;
            else if (k == "getrennt")
                auftrag.wahl.loesungen = TLoesungsAblage::Getrennt;
            else if (k == "keine")
                auftrag.wahl.loesungen = TLoesungsAblage::Keine;
            else
                throw EUebung(text(TBlattFehler::UnbekannteAblage, w));
        } else if (option == "--gruppen") {
            const std::string& w = wert();
            int n = 0;
            // Unlike --aufgaben, a malformed number, an overflow and a value outside
            // 1..kMaxGruppen share one message.
            const auto [ende, fehler] = std::from_chars(w.data(), w.data() + w.size(), n);
            if (fehler != std::errc{} || ende != w.data() + w.size() || n < 1 || n > kMaxGruppen)
                throw EUebung(text(TBlattFehler::GruppenBereich, w));
            auftrag.wahl.gruppen = n;
        } else if (option == "--haeufigkeiten") {
            const std::string& w = wert();
            // Catches --text before --haeufigkeiten; the --text branch catches the other order,
            // before it reads the file.
            if (auftrag.wahl.text)
                throw EUebung(text(TBlattFehler::ZweiDatenquellen));
            const THaeufigkeiten h = leseHaeufigkeiten(w);
            // Counts that give no tree are refused at once, before any task is made from them.
            if (huffmanBaum(h).leer())
                throw EUebung(text(TUebungsFehler::ZuWenigZeichen));
            auftrag.wahl.haeufigkeiten = h;
        } else if (option == "--text") {
            const std::string& w = wert();
            if (auftrag.wahl.haeufigkeiten)
                throw EUebung(text(TBlattFehler::ZweiDatenquellen));
            // The file is read while the options are parsed, so an unreadable file or a character
            // outside the code page stops the command here.
            auftrag.wahl.text = textZeilen(lies(w));
            // The sheet names the file, not the folders on the way to it.
            auftrag.wahl.textName = w.substr(w.find_last_of('/') + 1);
        } else {
            throw EUebung(text(TBlattFehler::UnbekannteOption, option));
        }
    }
    if (!datei)
        throw EUebung(text(TBlattFehler::KeineDatei));
    // Asks what was typed, not the values: "--stufe mittel" equals the default and could not be
    // told apart in wahl.
    if (!auftrag.wahl.codes.empty()) {
        // The codes bring their own kinds, levels and tie modes.
        for (const char* ohneWirkung : {"--aufgaben", "--art", "--stufe", "--gleichstand"})
            if (gesehen.count(ohneWirkung))
                throw EUebung(text(TBlattFehler::CodeMitAuswahl, ohneWirkung));
    }
    // The choices together, with every drawn task, are checked before
    // anything is written: the caller makes the sheet from them.
    if (auftrag.wahl.haeufigkeiten && auftrag.wahl.text)
        throw EUebung(text(TBlattFehler::ZweiDatenquellen));
    if (auftrag.wahl.gruppen > 1 && (auftrag.wahl.haeufigkeiten || auftrag.wahl.text))
        throw EUebung(text(TBlattFehler::GruppenAusEigenenDaten));
    return auftrag;
}
