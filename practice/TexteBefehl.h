// SPDX-License-Identifier: GPL-3.0-or-later
// The sentences of the command line without a window: its errors and the
// lines of its options for --help.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// What can be wrong with a worksheet order.
enum class TBlattFehler {
    KeineDatei,     // no file named after --arbeitsblatt
    OptionOhneWert, // detail: the option
    UnbekannteOption,
    KeineZahl,                // detail: the value of --aufgaben
    AnzahlBereich,            // detail: the value of --aufgaben
    UnbekannteArt,            // detail: the kind as typed
    UnbekannteStufe,          // detail: the level as typed
    KeinGleichstand,          // detail: the tie mode as typed
    KeineArt,                 // no kind chosen
    Schreiben,                // detail: the file, detail2: the cause
    UnbekannteAblage,         // detail: the value of --loesungen
    GruppenBereich,           // detail: the value of --gruppen
    GruppenAusEigenenDaten,   // several groups from own data
    ZweiDatenquellen,         // --haeufigkeiten and --text together
    HaeufigkeitForm,          // detail: the entry as typed
    HaeufigkeitZahl,          // detail: the entry as typed
    HaeufigkeitDoppelt,       // detail: the character
    ZeichenNicht1252,         // detail: the character
    TextLesen,                // detail: the file, detail2: the cause
    TextNullzeichen,          // detail: the file
    CodeBrauchtText,          // detail: the code
    CodeBrauchtHaeufigkeiten, // detail: the code
    DoppelteOption,           // detail: the option given twice
    CodeMitAuswahl,           // detail: an option that --code would make void
    ZuVieleCodes,             // detail: the number of codes
};

// The head of a sheet from own data: the counts, and the file of a text.
std::string blattEigeneHaeufigkeiten(std::string_view angabe);
std::string blattEigenerText(std::string_view datei, std::string_view angabe);
// The cause when a text file is too large to take.
std::string blattTextZuGross();

// The message for an error; detail and detail2 as above.
std::string text(TBlattFehler fehler, std::string_view detail = {}, std::string_view detail2 = {});

// The options of the command line, one line each, for --help.
std::vector<std::string> blattHilfe();
