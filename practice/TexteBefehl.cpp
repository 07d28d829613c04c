// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/TexteBefehl.h"

#include "platform/Zitat.h"
#include "practice/Art.h"
#include "teaching/Uebersetzung.h"

namespace {

// The kinds' names on the command line, from the table: "baum, ablesen, …".
std::string kurznamen() {
    std::string namen;
    // Both the message for an unknown kind and the help take their list from here, so a kind added
    // to alleArten appears in both without a change to their texts. The comma goes before each
    // name but the first: no kinds give an empty string, and none is left dangling at the end.
    for (const TArt* art : alleArten()) {
        if (!namen.empty())
            namen += ", ";
        namen += art->kurzname();
    }
    return namen;
}

} // namespace

// What detail holds depends on the error: an option, a value, a file name or a count already
// written as text. detail2 is used only by Schreiben and TextLesen, for the reason after the
// colon; elsewhere it is ignored, even by UnbekannteArt, whose second placeholder takes the list
// of kinds. Errors whose message has no placeholder ignore both.
std::string text(TBlattFehler fehler, std::string_view detail, std::string_view detail2) {
    switch (fehler) {
    case TBlattFehler::KeineDatei:
        return uebersetze("Arbeitsblatt", "Nach --arbeitsblatt fehlt der Name der PDF-Datei.");
    case TBlattFehler::OptionOhneWert:
        // The detail is the option itself here, as there is no value to show.
        return fuelle(uebersetze("Arbeitsblatt", "Nach %1 fehlt ein Wert."), {detail});
    case TBlattFehler::UnbekannteOption:
        return fuelle(
            uebersetze("Arbeitsblatt", "Die Option „%1“ gibt es für Arbeitsblätter nicht."),
            {detail});
    case TBlattFehler::KeineZahl:
        // This wording suits an entry that is no number, such as "abc"; the next one suits a
        // number outside the range, such as 31.
        return fuelle(uebersetze("Arbeitsblatt", "„%1“ ist keine Anzahl von Aufgaben."), {detail});
    case TBlattFehler::AnzahlBereich:
        // The limits 1 and 30 are part of the words, here, in ZuVieleCodes and in blattHilfe. A
        // new limit has to be written in all three.
        return fuelle(
            uebersetze("Arbeitsblatt", "Ein Arbeitsblatt hat 1 bis 30 Aufgaben, nicht %1."),
            {detail});
    case TBlattFehler::UnbekannteArt:
        return fuelle(
            uebersetze("Arbeitsblatt", "Die Aufgabenart „%1“ gibt es nicht. Möglich sind: %2."),
            {detail, kurznamen()});
    case TBlattFehler::UnbekannteStufe:
        // The levels are spelled out, unlike the kinds above, and once more in blattHilfe; the
        // same holds for the modes in the next message.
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
    case TBlattFehler::DoppelteOption:
        return fuelle(uebersetze("Arbeitsblatt", "Die Option „%1“ steht mehr als einmal da; "
                                                 "bitte nur einmal angeben."),
                      {detail});
    case TBlattFehler::CodeMitAuswahl:
        // A task code already settles which tasks appear, so the message names the option that
        // would do nothing beside it.
        return fuelle(uebersetze("Arbeitsblatt",
                                 "Mit --code sind die Aufgaben schon bestimmt; „%1“ hätte keine "
                                 "Wirkung. Bitte weglassen."),
                      {detail});
    case TBlattFehler::ZuVieleCodes:
        // The detail is the number of codes, not a code: 31 codes give "nennt aber 31".
        return fuelle(uebersetze("Arbeitsblatt", "Ein Arbeitsblatt hat 1 bis 30 Aufgaben, --code "
                                                 "nennt aber %1."),
                      {detail});
    case TBlattFehler::UnbekannteAblage:
        return fuelle(uebersetze("Arbeitsblatt", "„%1“ ist keine Ablage für die Lösungen. Möglich "
                                                 "sind: anhang, getrennt, keine."),
                      {platform::zitat(detail)});
    case TBlattFehler::GruppenBereich:
        // The quotation marks around the value let one message serve for both "x" and "5", where
        // the number of tasks has two.
        return fuelle(uebersetze("Arbeitsblatt", "Ein Arbeitsblatt hat 1 bis 4 Gruppen, nicht "
                                                 "„%1“."),
                      {platform::zitat(detail)});
    case TBlattFehler::GruppenAusEigenenDaten:
        // Groups differ by having other tasks, and own data leave nothing to vary: a group B would
        // repeat group A.
        return uebersetze("Arbeitsblatt", "Aus eigenen Daten entsteht nur eine Gruppe: Jede "
                                          "weitere Gruppe bekäme dieselben Aufgaben.");
    case TBlattFehler::ZweiDatenquellen:
        return uebersetze("Arbeitsblatt", "--haeufigkeiten und --text gehen nicht zusammen: "
                                          "Bitte nur eigene Häufigkeiten oder einen eigenen "
                                          "Text angeben.");
    case TBlattFehler::HaeufigkeitForm:
        // Fits an entry without the shape of character, colon and count, such as "a5". The next
        // message is for an entry with that shape whose count is wrong, such as "a:0" or
        // "a:1000001".
        return fuelle(uebersetze("Arbeitsblatt", "„%1“ ist keine Häufigkeit. Erwartet wird "
                                                 "Zeichen:Anzahl, durch Kommas getrennt, etwa "
                                                 "„a:5,b:3“."),
                      {platform::zitat(detail)});
    case TBlattFehler::HaeufigkeitZahl:
        return fuelle(uebersetze("Arbeitsblatt", "Die Anzahl in „%1“ muss eine ganze Zahl von 1 "
                                                 "bis 1000000 sein."),
                      {platform::zitat(detail)});
    case TBlattFehler::HaeufigkeitDoppelt:
        // Two counts for one character, as in "a:5,a:3", are reported as an error; the message
        // does not offer a sum of 8.
        return fuelle(uebersetze("Arbeitsblatt", "Das Zeichen „%1“ hat zwei Häufigkeiten."),
                      {platform::zitat(detail)});
    case TBlattFehler::ZeichenNicht1252:
        // Windows-1252 has one byte per character: € has a place in it, Ω has none.
        return fuelle(uebersetze("Arbeitsblatt", "Das Zeichen „%1“ kommt im Zeichensatz "
                                                 "Windows-1252 nicht vor und kann nicht codiert "
                                                 "werden."),
                      {platform::zitat(detail)});
    case TBlattFehler::TextLesen:
        return fuelle(uebersetze("Arbeitsblatt", "Die Textdatei „%1“ konnte nicht gelesen "
                                                 "werden: %2"),
                      {platform::zitat(detail), detail2});
    case TBlattFehler::TextNullzeichen:
        return fuelle(uebersetze("Arbeitsblatt", "Die Textdatei „%1“ enthält das Nullzeichen; "
                                                 "eine Textzeile dieses Programms kann es nicht "
                                                 "enthalten."),
                      {platform::zitat(detail)});
    case TBlattFehler::CodeBrauchtText:
        // The code alone does not bring the student's text back, so the message asks for the same
        // text again. The next one does this for counts; they are kept apart because each names
        // the option that is needed.
        return fuelle(uebersetze("Arbeitsblatt", "Der Aufgabencode „%1“ gehört zu einer Aufgabe "
                                                 "aus einem eigenen Text. Bitte denselben Text "
                                                 "mit --text angeben."),
                      {platform::zitat(detail)});
    case TBlattFehler::CodeBrauchtHaeufigkeiten:
        return fuelle(uebersetze("Arbeitsblatt", "Der Aufgabencode „%1“ gehört zu einer Aufgabe "
                                                 "aus eigenen Häufigkeiten. Bitte dieselben "
                                                 "Häufigkeiten mit --haeufigkeiten angeben."),
                      {platform::zitat(detail)});
    }
    // Reached only by a value without a case; the caller then gets an empty message, so a new
    // error needs its text above.
    return {};
}

std::string blattEigeneHaeufigkeiten(std::string_view angabe) {
    return fuelle(uebersetze("Arbeitsblatt", "Die Aufgaben stammen aus diesen Häufigkeiten: %1"),
                  {angabe});
}

std::string blattEigenerText(std::string_view datei, std::string_view angabe) {
    // Without a file name the second pattern would show an empty pair of quotation marks. Note
    // that the counts fill %1 in this pattern and %2 in the other, so the order of the values
    // differs as well.
    if (datei.empty())
        return fuelle(uebersetze("Arbeitsblatt", "Die Aufgaben stammen aus einem eigenen Text mit "
                                                 "diesen Häufigkeiten: %1"),
                      {angabe});
    return fuelle(uebersetze("Arbeitsblatt", "Die Aufgaben stammen aus dem Text „%1“ mit diesen "
                                             "Häufigkeiten: %2"),
                  {platform::zitat(datei), angabe});
}

std::vector<std::string> blattHilfe() {
    // One entry per option. Each description starts after 28 characters, so the padding has to
    // shrink as the option grows: "--text DATEI" takes 14 with its indent and gets 14 spaces.
    // Count characters, not bytes, since … is three bytes in UTF-8. The word "sonst" marks what
    // applies when the option is left out; these defaults, such as 4 tasks or "mittel", are plain
    // words here and have to be kept in step with the code that reads the options.
    return {
        uebersetze("Arbeitsblatt", "  --arbeitsblatt DATEI.pdf  schreibt ein Arbeitsblatt mit "
                                   "Lösungen als PDF, ohne Fenster"),
        uebersetze("Arbeitsblatt", "  --aufgaben N              Anzahl der Aufgaben (1 bis 30, "
                                   "sonst 4)"),
        fuelle(uebersetze("Arbeitsblatt", "  --art ART,…               %1"), {kurznamen()}),
        uebersetze("Arbeitsblatt",
                   "  --stufe STUFE             leicht, mittel (sonst) oder schwer"),
        uebersetze("Arbeitsblatt",
                   "  --gleichstand ART         eindeutig (sonst) oder gleichstaende"),
        uebersetze("Arbeitsblatt", "  --code CODE,…             genau diese Aufgaben, in dieser "
                                   "Reihenfolge"),
        uebersetze("Arbeitsblatt", "  --loesungen ABLAGE        anhang (sonst), getrennt "
                                   "(NAME-loesungen.pdf daneben) oder keine"),
        uebersetze("Arbeitsblatt", "  --gruppen N               N Fassungen (1 bis 4) mit anderen "
                                   "Aufgaben: Gruppe A, B …, jede mit eigenen Lösungen"),
        uebersetze("Arbeitsblatt", "  --haeufigkeiten LISTE     eigene Häufigkeiten, etwa "
                                   "\"a:5,b:3,c:2\"; je Aufgabenart eine Aufgabe"),
        uebersetze("Arbeitsblatt", "  --text DATEI              ein eigener Text, gezählt wie "
                                   "beim Codieren; je Aufgabenart eine Aufgabe"),
    };
}

// The limit is written into the sentence and not filled in, so it has to change together with the
// check it describes.
std::string blattTextZuGross() {
    return uebersetze("Arbeitsblatt", "Die Datei ist größer als 64 MB.");
}
