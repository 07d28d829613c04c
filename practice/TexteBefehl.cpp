// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/TexteBefehl.h"

#include "practice/Art.h"
#include "teaching/Uebersetzung.h"

namespace {

// The kinds' names on the command line, from the table: "baum, ablesen, …".
std::string kurznamen() {
    std::string namen;
    for (const TArt* art : alleArten()) {
        if (!namen.empty())
            namen += ", ";
        namen += art->kurzname();
    }
    return namen;
}

} // namespace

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
    case TBlattFehler::AnzahlBereich:
        return fuelle(
            uebersetze("Arbeitsblatt", "Ein Arbeitsblatt hat 1 bis 30 Aufgaben, nicht %1."),
            {detail});
    case TBlattFehler::UnbekannteArt:
        return fuelle(
            uebersetze("Arbeitsblatt", "Die Aufgabenart „%1“ gibt es nicht. Möglich sind: %2."),
            {detail, kurznamen()});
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
    case TBlattFehler::DoppelteOption:
        return fuelle(uebersetze("Arbeitsblatt", "Die Option „%1“ steht mehr als einmal da; "
                                                 "bitte nur einmal angeben."),
                      {detail});
    case TBlattFehler::CodeMitAuswahl:
        return fuelle(uebersetze("Arbeitsblatt",
                                 "Mit --code sind die Aufgaben schon bestimmt; „%1“ hätte keine "
                                 "Wirkung. Bitte weglassen."),
                      {detail});
    case TBlattFehler::ZuVieleCodes:
        return fuelle(uebersetze("Arbeitsblatt", "Ein Arbeitsblatt hat 1 bis 30 Aufgaben, --code "
                                                 "nennt aber %1."),
                      {detail});
    }
    return {};
}

std::vector<std::string> blattHilfe() {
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
    };
}
