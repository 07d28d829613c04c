// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows, created in the order of the start: the main
// window, the frequency table and the About box, then the code tree, the
// code table and the own help window, all but the first hidden. They live
// from start to end, and the desktop they talk to outlives them.
#pragma once

#include "platform/Meldung.h"
#include "ui/Main.h"
#include "ui/UnitAbout.h"
#include "ui/arbeitsblatt/FormArbeitsblatt.h"
#include "ui/desktop/Desktop.h"
#include "ui/desktop/Einstellungen.h"
#include "ui/desktop/Skalierung.h"
#include "ui/hilfe/Hilfefenster.h"
#include "ui/hilfe/Hilfesuche.h"
#include "ui/lehre/Codebaum.h"
#include "ui/lehre/Codetabelle.h"
#include "ui/lehre/Haeufigkeit.h"
#include "ui/lehre/schritte/FormSchritte.h"
#include "ui/lehre/vergleich/FormVergleich.h"
#include "ui/uebung/FormUeben.h"

#include <QStringList>

#include <memory>
#include <vector>

struct TProgramm {
    // On the real desktop, with the user's settings.
    TProgramm();
    // On the given desktop; it also receives the information messages of
    // the layers below the windows while the program lives. The settings
    // are remembered in that file, or not at all without one.
    explicit TProgramm(std::unique_ptr<TDesktop> desktop, const QString& einstellungsDatei = {});
    ~TProgramm();
    TProgramm(const TProgramm&) = delete;
    TProgramm& operator=(const TProgramm&) = delete;

    std::unique_ptr<TDesktop> Desktop;
    std::unique_ptr<TEinstellungen> Einstellungen;
    // The scale of all windows; each window registers with it once built.
    std::unique_ptr<TSkalierung> Skalierung;
    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TForm2> Form2;
    std::unique_ptr<TAboutBox> AboutBox;
    std::unique_ptr<FormCodebaum> Codebaum;
    std::unique_ptr<FormCodetabelle> Codetabelle;
    std::unique_ptr<THilfefenster> Hilfefenster;
    // "Verfahren vergleichen", hidden until its command is chosen.
    std::unique_ptr<FormVergleich> Vergleich;
    // "Schritt für Schritt", hidden until its command is chosen.
    std::unique_ptr<FormSchritte> Schritte;
    // "Üben", hidden until its command is chosen.
    std::unique_ptr<FormUeben> Ueben;
    // "Arbeitsblatt erstellen", hidden until its command is chosen; it
    // remembers its choices.
    std::unique_ptr<FormArbeitsblatt> Arbeitsblatt;

    // The command line without the program's name (Qt's own options are
    // gone by then): a code file named first is loaded as "Laden" loads it,
    // so that opening a .hfm file on the desktop shows it.
    void oeffneArgumente(const QStringList& argumente);

  private:
    void verbindeFenster();
    // One selected character in the main window and the teaching windows.
    void verbindeAuswahl();
    void meldeFensterAn();
    // A window follows the scale and is put back where it stood.
    void melde(QWidget* fenster);
    void nimmDateienAn();
    void uebernehmeSchritte();

    platform::InfoHandler vorherigeMeldung_;
    std::vector<QWidget*> fenster_;
    // An encoding went through that the hidden step window has not taken.
    bool schritteVeraltet_ = false;
};
