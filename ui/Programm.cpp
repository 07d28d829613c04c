// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Programm.h"

#include "ui/Aufruf.h"

#include "platform/Zitat.h"

#include "ui/desktop/Einpassen.h"
#include "ui/desktop/SkalierungsMenue.h"

#include "practice/Aufgabe.h"
#include "ui/Bauteile.h"
#include "ui/Fehlerbericht.h"
#include "ui/desktop/EchterDesktop.h"
#include "ui/gemeinsam/Dateiablage.h"
#include "ui/gemeinsam/EingabeMemo.h"
#include "ui/lehre/ZeichenAuswahl.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>

#include <csignal>

namespace {

// Tasks "aus meinem Text" take the input memo as it stands; a character
// that code page 1252 lacks would cut its lines short.
std::function<std::vector<std::string>()> eingabeVon(TForm1* form1) {
    return [form1] {
        const TEingabeMemo::Zeilen eingabe = form1->MemoEingabe->Lines();
        if (eingabe.unzulaessig) {
            const char32_t zeichen = *eingabe.unzulaessig;
            throw EUebung(QCoreApplication::translate(
                              "FormUeben", "Das Zeichen „%1“ im Eingabefeld kommt im "
                                           "Zeichensatz Windows-1252 nicht vor: Aus diesem "
                                           "Text lässt sich keine Aufgabe stellen.")
                              .arg(QString::fromStdString(
                                  platform::zitat(QString::fromUcs4(&zeichen, 1).toStdString())))
                              .toStdString());
        }
        std::vector<std::string> zeilen;
        for (const std::string_view zeile : eingabe.zeilen)
            zeilen.emplace_back(zeile);
        return zeilen;
    };
}

} // namespace

TProgramm::TProgramm() : TProgramm(echterDesktop(), TEinstellungen::benutzerDatei()) {}

TProgramm::TProgramm(std::unique_ptr<TDesktop> desktop, const QString& einstellungsDatei)
    : Desktop(std::move(desktop)),
      Einstellungen(std::make_unique<TEinstellungen>(einstellungsDatei)),
      Skalierung(std::make_unique<TSkalierung>()), Form1(std::make_unique<TForm1>(Desktop.get())),
      Form2(std::make_unique<TForm2>([form1 = Form1.get()] { return form1->komprimierung.get(); })),
      AboutBox(std::make_unique<TAboutBox>(Desktop.get())),
      Codebaum(std::make_unique<FormCodebaum>(
          Desktop.get(), [form1 = Form1.get()] { return form1->komprimierung.get(); })),
      Codetabelle(std::make_unique<FormCodetabelle>(
          Desktop.get(), [form1 = Form1.get()] { return form1->komprimierung.get(); })),
      Hilfefenster(std::make_unique<THilfefenster>()),
      Vergleich(std::make_unique<FormVergleich>([form1 = Form1.get()] {
          return FormVergleich::TQuelle{form1->komprimierung.get(), &form1->codierteEingabe};
      })),
      Schritte(std::make_unique<FormSchritte>()),
      Ueben(std::make_unique<FormUeben>(Desktop.get(), eingabeVon(Form1.get()))),
      Arbeitsblatt(std::make_unique<FormArbeitsblatt>(Desktop.get())) {
    // A file past the size limit is a failed save the program survives, not
    // the end of the open work.
    aufruf::richteProzessEin();
    Form1->setFenster(Form2.get(), AboutBox.get());
    Form1->setLehrFenster(Codebaum.get(), Codetabelle.get());
    Form1->setHilfefenster(Hilfefenster.get());
    Arbeitsblatt->setzeEingabe(eingabeVon(Form1.get()));
    Arbeitsblatt->merkeIn(Einstellungen.get());
    Ueben->setEinstellungen(Einstellungen.get());
    verbindeFenster();
    verbindeAuswahl();
    Desktop->setEinstellungen(Einstellungen.get());
    Ueben->setEinstellungen(Einstellungen.get());
    if (const auto prozent = Einstellungen->skalierung())
        Skalierung->setze(*prozent);
    meldeFensterAn();
    nimmDateienAn();
    QObject::connect(Skalierung.get(), &TSkalierung::geaendert, Skalierung.get(),
                     [einstellungen = Einstellungen.get()](int prozent) {
                         einstellungen->setSkalierung(prozent);
                     });
    vorherigeMeldung_ =
        platform::setInfoHandler([desktop = Desktop.get()](const std::string& text) {
            desktop->zeigeInfo(QApplication::activeWindow(), QString::fromStdString(text));
        });
}

// The other windows follow the main window's signals, which come once its
// own state is settled. A window whose command is disabled hides: the table
// and the steps belong to the counts of an encoding that went through. The
// tree and the code table, while open, show the coder's tree. A hidden step
// window takes an encoding only when it is opened, so that "Codieren" of a
// large text does not wait for pages nobody looks at.
void TProgramm::verbindeFenster() {
    TForm1* form1 = Form1.get();
    const auto folgen = [form1, form2 = Form2.get(), schritte = Schritte.get(),
                         codebaum = Codebaum.get(), codetabelle = Codetabelle.get(),
                         vergleich = Vergleich.get()] {
        if (!form1->Hufigkeitstabelle->isEnabled())
            form2->hide();
        if (!form1->Schritte->isEnabled())
            schritte->hide();
        if (!form1->Vergleich->isEnabled())
            vergleich->hide();
        if (codebaum->isVisible())
            codebaum->aktualisieren();
        if (codetabelle->isVisible())
            codetabelle->aktualisieren();
        if (vergleich->isVisible())
            vergleich->aktualisieren();
    };
    QObject::connect(form1, &TForm1::codiert, Schritte.get(), [this, form1, folgen] {
        if (form1->Schritte->isEnabled()) {
            if (Schritte->isVisible())
                uebernehmeSchritte();
            else
                schritteVeraltet_ = true;
        }
        folgen();
    });
    QObject::connect(form1, &TForm1::geladen, Schritte.get(), folgen);
    QObject::connect(form1->Schritte, &QAction::triggered, Schritte.get(), [this] {
        if (schritteVeraltet_)
            uebernehmeSchritte();
        zeigeVorn(Schritte.get());
    });
    QObject::connect(form1->Vergleich, &QAction::triggered, Vergleich.get(),
                     [this] { zeigeVorn(Vergleich.get()); });
    QObject::connect(form1->Ueben, &QAction::triggered, Ueben.get(),
                     [this] { zeigeVorn(Ueben.get()); });
    QObject::connect(form1->Arbeitsblatt, &QAction::triggered, Arbeitsblatt.get(),
                     [this] { zeigeVorn(Arbeitsblatt.get()); });
}

// A character chosen in a table, the tree or the frequency table is the
// main window's selection; every window marks what the hub holds.
void TProgramm::verbindeAuswahl() {
    TAuswahlZentrale* zentrale = Form1->ZeichenAuswahl;
    const auto waehle = [zentrale](unsigned char zeichen) { zentrale->waehle(zeichen); };
    QObject::connect(Codebaum.get(), &FormCodebaum::zeichenGewaehlt, zentrale, waehle);
    QObject::connect(Codetabelle.get(), &FormCodetabelle::zeichenGewaehlt, zentrale, waehle);
    QObject::connect(Form2.get(), &TForm2::zeichenGewaehlt, zentrale, waehle);
    QObject::connect(zentrale, &TAuswahlZentrale::geaendert, Form1.get(),
                     [zentrale, form2 = Form2.get(), codebaum = Codebaum.get(),
                      codetabelle = Codetabelle.get(), schritte = Schritte.get()] {
                         const auto zeichen = zentrale->zeichen();
                         form2->markiereZeichen(zeichen);
                         codebaum->markiereZeichen(zeichen);
                         codetabelle->markiereZeichen(zeichen);
                         schritte->markiereZeichen(zeichen);
                     });
}

// Every window follows the one scale and stands where it stood; a window
// added to the program joins with one more line here.
void TProgramm::meldeFensterAn() {
    ansichtsMenue(*Skalierung, Form1->MainMenu, Form1->Info);
    melde(Form1.get());
    melde(Form2.get());
    melde(AboutBox.get());
    melde(Codebaum.get());
    melde(Codetabelle.get());
    melde(Hilfefenster.get());
    melde(Vergleich.get());
    melde(Schritte.get());
    melde(Ueben.get());
    melde(Arbeitsblatt.get());
    passeMenueEin(Form1->MainMenu);
}

// Files dropped on the main window: a code file loads as "Laden" loads it,
// a text file goes into "Texteingabe" as pasted text does.
void TProgramm::nimmDateienAn() {
    TForm1* form1 = Form1.get();
    new TDateiablage(form1, form1->MemoEingabe,
                     {[form1](const QString& name) { form1->ladeDatei(name); },
                      [form1, desktop = Desktop.get()](const std::function<void()>& rumpf) {
                          mitFehlerbericht(*desktop, form1, rumpf);
                      }});
}

void TProgramm::melde(QWidget* fenster) {
    machRollbar(fenster);
    Skalierung->melde(fenster);
    Einstellungen->stelleFensterWieder(*fenster, Skalierung->prozent());
    fenster_.push_back(fenster);
}

void TProgramm::uebernehmeSchritte() {
    Schritte->uebernehmen(*Form1->komprimierung, Form1->codierteEingabe);
    schritteVeraltet_ = false;
}

// The other windows go first: each of them refers to the main window.
TProgramm::~TProgramm() {
    for (const QWidget* fenster : fenster_)
        Einstellungen->merkeFenster(*fenster, Skalierung->prozent());
    platform::setInfoHandler(std::move(vorherigeMeldung_));
    // A window going away may clear its selection: nobody hears of it now.
    QObject::disconnect(Form1->ZeichenAuswahl, nullptr, nullptr, nullptr);
    Arbeitsblatt.reset();
    Ueben.reset();
    Schritte.reset();
    Vergleich.reset();
    Hilfefenster.reset();
    Codetabelle.reset();
    Codebaum.reset();
    AboutBox.reset();
    Form2.reset();
    Form1.reset();
    Skalierung.reset();
    Desktop->setEinstellungen(nullptr);
}

void TProgramm::oeffneArgumente(const QStringList& argumente) {
    if (!argumente.isEmpty())
        Form1->ladeDatei(argumente.constFirst());
}
