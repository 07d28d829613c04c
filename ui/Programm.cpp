#include "ui/Programm.h"

#include "ui/desktop/EchterDesktop.h"
#include "ui/gemeinsam/AnzeigeMemo.h"
#include "ui/gemeinsam/EingabeMemo.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>

TProgramm::TProgramm() : TProgramm(echterDesktop()) {}

TProgramm::TProgramm(std::unique_ptr<TDesktop> desktop)
    : Desktop(std::move(desktop)), Form1(std::make_unique<TForm1>(Desktop.get())),
      Form2(std::make_unique<TForm2>([form1 = Form1.get()] { return form1->komprimierung.get(); })),
      AboutBox(std::make_unique<TAboutBox>(Desktop.get())),
      Codebaum(std::make_unique<FormCodebaum>(
          Desktop.get(), [form1 = Form1.get()] { return form1->komprimierung.get(); })),
      Codetabelle(std::make_unique<FormCodetabelle>(
          Desktop.get(), [form1 = Form1.get()] { return form1->komprimierung.get(); })),
      Hilfefenster(std::make_unique<THilfefenster>()), Schritte(std::make_unique<FormSchritte>()) {
    Form1->setFenster(Form2.get(), AboutBox.get());
    Form1->setLehrFenster(Codebaum.get(), Codetabelle.get());
    Form1->setHilfefenster(Hilfefenster.get());
    verbindeSchritte();
    vorherigeMeldung_ =
        platform::setInfoHandler([desktop = Desktop.get()](const std::string& text) {
            desktop->zeigeInfo(QApplication::activeWindow(), QString::fromStdString(text));
        });
}

// The step window follows the command: it takes each encoding that went
// through (these connections run after the main window's own handlers) and
// hides when the command is disabled. A hidden window takes the encoding
// only when it is opened, so that "Codieren" of a large text does not wait
// for pages nobody looks at.
void TProgramm::verbindeSchritte() {
    FormSchritte* fenster = Schritte.get();
    TForm1* form1 = Form1.get();
    const auto folgen = [fenster, form1] {
        if (!form1->Schritte->isEnabled())
            fenster->hide();
    };
    const auto uebernehmen = [this, fenster, form1] {
        fenster->uebernehmen(*form1->komprimierung, form1->codierteEingabe);
        schritteVeraltet_ = false;
    };
    QObject::connect(form1->BitBtnCodieren, &QPushButton::clicked, fenster,
                     [this, fenster, form1, folgen, uebernehmen] {
                         if (form1->Schritte->isEnabled()) {
                             if (fenster->isVisible())
                                 uebernehmen();
                             else
                                 schritteVeraltet_ = true;
                         }
                         folgen();
                     });
    QObject::connect(form1->BitBtnLaden, &QPushButton::clicked, fenster, folgen);
    QObject::connect(form1->Schritte, &QAction::triggered, fenster, [this, fenster, uebernehmen] {
        if (schritteVeraltet_)
            uebernehmen();
        fenster->show();
        fenster->raise();
        fenster->activateWindow();
    });
}

// The other windows go first: each of them refers to the main window.
TProgramm::~TProgramm() {
    platform::setInfoHandler(std::move(vorherigeMeldung_));
    Schritte.reset();
    Hilfefenster.reset();
    Codetabelle.reset();
    Codebaum.reset();
    AboutBox.reset();
    Form2.reset();
    Form1.reset();
}

void TProgramm::oeffneArgumente(const QStringList& argumente) {
    if (!argumente.isEmpty())
        Form1->ladeDatei(argumente.constFirst());
}
