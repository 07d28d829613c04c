// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: four memos, seven buttons, the ratio box and the menu
// bar. Each button calls one operation of the coder in komprimierung; the
// window says through its signals when the coder has changed, and the other
// windows follow it from there.
#pragma once

#include "coder/Huffman.h"
#include "ui/desktop/Desktop.h"
#include "ui/hilfe/Hilfesuche.h"

#include <QMainWindow>

#include <exception>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class TAnzeigeMemo;
class TAuswahlZentrale;
class TEingabeMemo;
class TForm2;
class TAboutBox;
class FormCodebaum;
class FormCodetabelle;

class TForm1 : public QMainWindow {
    Q_OBJECT
  public:
    // The desktop shows messages and file dialogs; it outlives the window.
    explicit TForm1(TDesktop* desktop, QWidget* parent = nullptr);
    ~TForm1() override;

    // The windows that the menu commands show; they outlive this window's use of them.
    void setFenster(TForm2* form2, TAboutBox* aboutBox);
    // The teaching windows and the own help window, the same way.
    void setLehrFenster(FormCodebaum* codebaum, FormCodetabelle* codetabelle);
    void setHilfefenster(THilfefenster* hilfefenster);

    // Loads a code file as a confirmed "Laden" does, with its errors
    // reported; the program calls it for a file named at its start.
    void ladeDatei(const QString& name);

  signals:
    // "Codieren" has run the coder: komprimierung is a new coder, with the
    // outcome in its fehler, and the commands are enabled as it allows.
    void codiert();
    // "Laden" has read a code file into the coder, also when it failed part
    // of the way: the tree may be the file's by then.
    void geladen();

  public:
    // Where the help command looks and how it asks the desktop for a CHM viewer.
    THilfeUmgebung hilfeUmgebung;

    // The current coder; after construction it is never empty.
    std::unique_ptr<Tkomprimierung> komprimierung;
    // The input lines of the last "Codieren", as they were encoded; the
    // memo may have changed since.
    TZeilen codierteEingabe;

    // The commands in the bar, in this order: the help and the frequency
    // table, then the teaching windows, then "&Info" and "&Beenden", which
    // stays last. aktualisiereBefehle() says when each is enabled.
    QMenuBar* MainMenu = nullptr;
    QAction* Hilfe = nullptr;
    QAction* Hufigkeitstabelle = nullptr;
    QAction* Codebaum = nullptr;
    QAction* Codetabelle = nullptr;
    // The program shows the comparison of methods.
    QAction* Vergleich = nullptr;
    // The program shows the step window.
    QAction* Schritte = nullptr;
    // The program shows the practice window; always enabled.
    QAction* Ueben = nullptr;
    // The program shows "Arbeitsblatt erstellen"; always enabled.
    QAction* Arbeitsblatt = nullptr;
    QAction* Info = nullptr;
    QAction* Beenden = nullptr;
    TEingabeMemo* MemoEingabe = nullptr;
    QLabel* LabelEingabe = nullptr;
    TAnzeigeMemo* MemoBinaerCode = nullptr;
    QLabel* LabelBinaer = nullptr;
    TAnzeigeMemo* MemoASCIICode = nullptr;
    QLabel* LabelASCII = nullptr;
    TAnzeigeMemo* MemoDecodierung = nullptr;
    QLabel* LabelDecodierung = nullptr;
    QLineEdit* EditGrad = nullptr;
    QLabel* LabelGrad = nullptr;
    // The character selected in every view, and the line that names it.
    TAuswahlZentrale* ZeichenAuswahl = nullptr;
    QLabel* LabelAuswahl = nullptr;
    QPushButton* BitBtnMemoEingabeLoeschen = nullptr;
    QPushButton* BitBtnCodieren = nullptr;
    QPushButton* BitBtnMemoCodeLoeschen = nullptr;
    QPushButton* BitBtnDecodieren = nullptr;
    QPushButton* BitBtnMemoDecodierungLoeschen = nullptr;
    QPushButton* BitBtnSpeichern = nullptr;
    QPushButton* BitBtnLaden = nullptr;
    // The code file dialogs, shown by the desktop.
    const TDateiArt SaveDialog = codedateiSpeichern();
    const TDateiArt OpenDialog = codedateiOeffnen();

    void FormCreate();
    void FormShow();
    void BitBtnMemoEingabeLoeschenClick();
    void BitBtnCodierenClick();
    void BitBtnMemoCodeLoeschenClick();
    void BitBtnDecodierenClick();
    void BitBtnMemoDecodierungLoeschenClick();
    void BitBtnSpeichernClick();
    void BitBtnLadenClick();
    void HilfeClick();
    void HufigkeitstabelleClick();
    void CodebaumClick();
    void CodetabelleClick();
    void InfoClick();
    void BeendenClick();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // Where the coder's tree came from.
    enum class THerkunft { Nichts, Codieren, Laden };

    void createMenu();
    void createControls();
    void connectHandlers();
    // Keys for the buttons, the focus walk and the names for a screen reader.
    void richteZugangEin();
    void richteTastaturEin();
    // The selected character: the memos mark it and set it by a click.
    void richteAuswahlEin();
    void setDecodierenSpeichernEnabled(bool aktiv);
    // Every rule for enabling a command, in one place.
    void aktualisiereBefehle();
    // The input lines ready for the coder, or nothing when a character
    // cannot be coded; the user has been told then.
    std::optional<TZeilen> codierbareEingabe();
    // The outcome of "Codieren": the ratio, or the message of the state.
    void zeigeErgebnis();
    void laden(const QString& name);
    // What a failed "Laden" left: the second line of its message.
    QString ladefehlerZeile(const QString& name, const std::exception& fehler,
                            const TBinTree* alterBaum) const;
    bool normalisiereEingabe();
    void zeigeEingabezeile(std::size_t zeile);

    THerkunft baumVon_ = THerkunft::Nichts;
    // The packed memo holds the whole code of the coder's tree, to decode
    // and to save: after an encoding that went through and after a file
    // that was read to its end.
    bool codeVollstaendig_ = false;

    TDesktop* desktop_;
    TForm2* form2_ = nullptr;
    TAboutBox* aboutBox_ = nullptr;
    FormCodebaum* codebaum_ = nullptr;
    FormCodetabelle* codetabelle_ = nullptr;
    THilfefenster* hilfefenster_ = nullptr;
};
