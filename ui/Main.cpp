// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Main.h"

#include "coder/Packer.h"
#include "platform/Fehler.h"
#include "ui/Bauteile.h"
#include "ui/Fehlerbericht.h"
#include "ui/Schrift.h"
#include "ui/UnitAbout.h"
#include "ui/Zustandsmeldungen.h"
#include "ui/desktop/Einpassen.h"
#include "ui/gemeinsam/AnzeigeMemo.h"
#include "ui/gemeinsam/Dateiausgabe.h"
#include "ui/gemeinsam/EingabeMemo.h"
#include "ui/lehre/Codebaum.h"
#include "ui/lehre/Codetabelle.h"
#include "ui/lehre/Haeufigkeit.h"
#include "ui/lehre/ZeichenAuswahl.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdint>
#include <optional>
#include <stdexcept>

namespace {

// Client area below the menu bar, in pixels at 96 dpi.
constexpr int kClientBreite = 846;
constexpr int kClientHoehe = 446;

// The file name as the file system spells it.
std::string dateiName(const QString& name) {
    return QFile::encodeName(name).toStdString();
}

QString nichtCodierbar(char32_t zeichen) {
    // Control characters have no glyph: name them by their picture.
    const char32_t sichtbar = zeichen < 32 ? 0x2400 + zeichen : zeichen;
    const QString nummer =
        QStringLiteral("%1").arg(static_cast<uint>(zeichen), 4, 16, QLatin1Char('0')).toUpper();
    // Code page 1252 has a code 0, but a line of the program cannot hold it.
    if (zeichen == 0)
        return QCoreApplication::translate(
                   "TForm1", "Das Nullzeichen „%1“ (Unicode U+%2) kann nicht codiert werden: Eine "
                             "Textzeile dieses Programms darf kein Zeichen mit dem Zeichencode 0 "
                             "enthalten. (Aus demselben Grund kommen Nullgruppen in die "
                             "Positionszeile.) Entfernen Sie das Zeichen und codieren Sie "
                             "erneut. Es wurde nichts codiert.")
            .arg(QString::fromUcs4(&sichtbar, 1), nummer);
    return QCoreApplication::translate(
               "TForm1", "Das Zeichen „%1“ (Unicode U+%2) kommt im Zeichensatz Windows-1252 "
                         "nicht vor und kann nicht codiert werden. Entfernen oder ersetzen Sie "
                         "es. Es wurde nichts codiert.")
        .arg(QString::fromUcs4(&sichtbar, 1), nummer);
}

// The index of the first line that the coder refuses as too long.
std::optional<std::size_t> ersteZuLangeZeile(const TZeilen& zeilen) {
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        if (zeilen[i].size() > packer::kMaxZeile)
            return i;
    return std::nullopt;
}

// The document position where a line of the input memo starts, its lines
// ended as TEingabeMemo::Lines ends them. A raw text index is a document
// position.
int zeilenAnfang(const QTextDocument& dokument, std::size_t zeile) {
    const QString text = dokument.toRawText();
    std::size_t nummer = 0;
    for (qsizetype i = 0; i < text.size() && zeile > 0; ++i) {
        if (istZeilenende(text[i].unicode()) && ++nummer == zeile)
            return static_cast<int>(i + 1);
    }
    return 0;
}

// The error's own text stays; a second line says which file or line it
// was, what happened and what the user now sees.
[[noreturn]] void mitZweiterZeile(const std::exception& fehler, const QString& zeile) {
    throw std::runtime_error(std::string(fehler.what()) + '\n' + zeile.toStdString());
}

} // namespace

TForm1::TForm1(TDesktop* desktop, QWidget* parent) : QMainWindow(parent), desktop_(desktop) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Huffman-Algorithmus"));
    setFont(fensterSchrift());
    createMenu();
    createControls();
    aktualisiereBefehle();
    connectHandlers();
    richteZugangEin();
    richteAuswahlEin();
    move(140, 107);
    resize(kClientBreite, kClientHoehe + MainMenu->sizeHint().height());
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::setFenster(TForm2* form2, TAboutBox* aboutBox) {
    form2_ = form2;
    aboutBox_ = aboutBox;
}

void TForm1::setLehrFenster(FormCodebaum* codebaum, FormCodetabelle* codetabelle) {
    codebaum_ = codebaum;
    codetabelle_ = codetabelle;
}

void TForm1::setHilfefenster(THilfefenster* hilfefenster) {
    hilfefenster_ = hilfefenster;
}

void TForm1::createMenu() {
    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    setMenuBar(MainMenu);
    const auto befehl = [this](const char* name, const QString& text) {
        QAction* action = MainMenu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    Hilfe = befehl("Hilfe", tr("&Hilfe"));
    Hufigkeitstabelle = befehl("Hufigkeitstabelle", tr("Häufigkeits&tabelle"));
    // Our own commands stand between the frequency table and "&Info", so
    // that "&Beenden" stays last. Alt+B is "&Beenden" and Alt+T the
    // frequency table: two commands on one letter take turns, so a press
    // meant for the tree could end the program.
    Codebaum = befehl("Codebaum", tr("&Codebaum"));
    Codetabelle = befehl("Codetabelle", tr("Co&detabelle"));
    Vergleich = befehl("Vergleich", tr("&Verfahren vergleichen"));
    Schritte = befehl("Schritte", tr("&Schritte"));
    // Alt+B is "&Beenden" already.
    Ueben = befehl("Ueben", tr("Üb&en"));
    // Alt+A is "&Ansicht".
    Arbeitsblatt = befehl("Arbeitsblatt", tr("A&rbeitsblatt …"));
    Info = befehl("Info", tr("&Info"));
    Beenden = befehl("Beenden", tr("&Beenden"));
    // At a projector's scale the long names would not fit the bar; the
    // short ones keep each command's key.
    setzeKurzname(Hufigkeitstabelle, tr("Häufigkei&ten"));
    setzeKurzname(Codetabelle, tr("Co&des"));
    setzeKurzname(Vergleich, tr("&Vergleich"));
    setzeKurzname(Arbeitsblatt, tr("A&rbeitsblatt"));
}

void TForm1::createControls() {
    auto* flaeche = new QWidget(this);
    flaeche->setObjectName(QStringLiteral("Flaeche"));
    setCentralWidget(flaeche);

    // No button of this window takes the focus.
    const auto knopf = [flaeche](const char* name, const QString& text, QRect lage) {
        return neuerKnopf(flaeche, name, text, lage, Qt::NoFocus);
    };
    MemoEingabe = neuesBauteil<TEingabeMemo>(flaeche, "MemoEingabe", {16, 56, 200, 241});
    MemoBinaerCode = neuesBauteil<TAnzeigeMemo>(flaeche, "MemoBinaerCode", {224, 56, 200, 241});
    BitBtnMemoEingabeLoeschen =
        knopf("BitBtnMemoEingabeLoeschen", tr("Eingabe löschen"), {16, 304, 105, 25});
    BitBtnCodieren = knopf("BitBtnCodieren", tr("Codieren"), {16, 336, 105, 25});
    BitBtnMemoCodeLoeschen =
        knopf("BitBtnMemoCodeLoeschen", tr("Codierung löschen"), {384, 304, 105, 25});
    BitBtnDecodieren = knopf("BitBtnDecodieren", tr("Decodieren"), {384, 336, 105, 25});
    MemoASCIICode = neuesBauteil<TAnzeigeMemo>(flaeche, "MemoASCIICode", {432, 56, 200, 241},
                                               TAnzeigeMemo::Art::Gepackt);
    MemoDecodierung = neuesBauteil<TAnzeigeMemo>(flaeche, "MemoDecodierung", {640, 56, 200, 241});
    BitBtnMemoDecodierungLoeschen =
        knopf("BitBtnMemoDecodierungLoeschen", tr("Decodierung löschen"), {640, 304, 121, 25});
    BitBtnSpeichern = knopf("BitBtnSpeichern", tr("Speichern"), {512, 304, 75, 25});
    BitBtnLaden = knopf("BitBtnLaden", tr("Laden"), {512, 336, 75, 25});

    EditGrad = neuesBauteil<QLineEdit>(flaeche, "EditGrad", {160, 336, 121, 21});
    EditGrad->setReadOnly(true);
    EditGrad->setFocusPolicy(Qt::ClickFocus);

    const auto etikett = [flaeche](const char* name, const QString& text, QRect lage) {
        return neuesEtikett(flaeche, name, text, lage);
    };
    LabelEingabe = etikett("LabelEingabe", tr("Texteingabe"), {16, 40, 200, 13});
    LabelBinaer = etikett("LabelBinaer", tr("Binäre Codierung"), {224, 40, 200, 13});
    LabelASCII = etikett("LabelASCII", tr("ASCII-Codierung"), {432, 40, 200, 13});
    LabelDecodierung = etikett("LabelDecodierung", tr("Decodierter Text"), {640, 40, 200, 13});
    LabelGrad = etikett("LabelGrad", tr("Komprimierungsgrad"), {160, 320, 121, 13});
}

void TForm1::connectHandlers() {
    connect(BitBtnMemoEingabeLoeschen, &QPushButton::clicked, this,
            &TForm1::BitBtnMemoEingabeLoeschenClick);
    connect(BitBtnCodieren, &QPushButton::clicked, this, &TForm1::BitBtnCodierenClick);
    connect(BitBtnMemoCodeLoeschen, &QPushButton::clicked, this,
            &TForm1::BitBtnMemoCodeLoeschenClick);
    connect(BitBtnDecodieren, &QPushButton::clicked, this, &TForm1::BitBtnDecodierenClick);
    connect(BitBtnMemoDecodierungLoeschen, &QPushButton::clicked, this,
            &TForm1::BitBtnMemoDecodierungLoeschenClick);
    connect(BitBtnSpeichern, &QPushButton::clicked, this, &TForm1::BitBtnSpeichernClick);
    connect(BitBtnLaden, &QPushButton::clicked, this, &TForm1::BitBtnLadenClick);
    connect(Hilfe, &QAction::triggered, this, &TForm1::HilfeClick);
    connect(Hufigkeitstabelle, &QAction::triggered, this, &TForm1::HufigkeitstabelleClick);
    connect(Codebaum, &QAction::triggered, this, &TForm1::CodebaumClick);
    connect(Codetabelle, &QAction::triggered, this, &TForm1::CodetabelleClick);
    connect(Info, &QAction::triggered, this, &TForm1::InfoClick);
    connect(Beenden, &QAction::triggered, this, &TForm1::BeendenClick);
}

void TForm1::setDecodierenSpeichernEnabled(bool aktiv) {
    BitBtnDecodieren->setEnabled(aktiv);
    BitBtnSpeichern->setEnabled(aktiv);
}

// "Eingabe löschen", "Codieren", "Codierung löschen", "Decodierung löschen",
// "Laden", "&Hilfe", "Üb&en", "A&rbeitsblatt …", "&Info" and "&Beenden" are
// always enabled.
void TForm1::aktualisiereBefehle() {
    const bool baum = komprimierung && komprimierung->baum && komprimierung->baum->root;
    const bool gezaehlt = baumVon_ == THerkunft::Codieren && komprimierung &&
                          komprimierung->fehler == Tkomprimierung::kOk;
    // "Decodieren", "Speichern": the packed memo holds the whole code of the
    // tree; not after a failed "Codieren", whose lines stop part of the way.
    setDecodierenSpeichernEnabled(codeVollstaendig_);
    // "Häufigkeits&tabelle": the counts of an encoding that went through; a
    // code file holds none, so not after "Laden".
    Hufigkeitstabelle->setEnabled(gezaehlt);
    // "&Codebaum", "Co&detabelle": the coder holds a tree, encoded or loaded.
    Codebaum->setEnabled(baum);
    Codetabelle->setEnabled(baum);
    // "&Verfahren vergleichen": as the code table; a loaded tree shows what
    // follows from the tree alone.
    Vergleich->setEnabled(baum);
    // "&Schritte": the counts and lines of an encoding that went through.
    Schritte->setEnabled(gezaehlt);
}

// Text copied from a PDF often holds a letter and a combining mark where the
// code page has one character ("a" and U+0308 for "ä"). The composed form
// looks the same and keeps the memo's lines those that are encoded.
// Gives whether the text changed.
bool TForm1::normalisiereEingabe() {
    QTextDocument& dokument = *MemoEingabe->document();
    const QString roh = dokument.toRawText();
    const QString zusammengesetzt = roh.normalized(QString::NormalizationForm_C);
    if (zusammengesetzt == roh)
        return false;
    // One step of the memo's undo history.
    QTextCursor cursor(&dokument);
    cursor.select(QTextCursor::Document);
    cursor.insertText(zusammengesetzt);
    return true;
}

// Puts the cursor at the start of an input line and scrolls to it.
void TForm1::zeigeEingabezeile(std::size_t zeile) {
    QTextCursor cursor = MemoEingabe->textCursor();
    cursor.setPosition(zeilenAnfang(*MemoEingabe->document(), zeile));
    MemoEingabe->setTextCursor(cursor);
    MemoEingabe->ensureCursorVisible();
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program, also with other windows open.
    event->accept();
    QCoreApplication::quit();
}

// The help file's name is the desktop's (TDesktop::hilfeDatei).
void TForm1::FormCreate() {
    komprimierung = std::make_unique<Tkomprimierung>();
}

void TForm1::FormShow() {
    MemoEingabe->setFocus();
}

void TForm1::BitBtnMemoEingabeLoeschenClick() {
    mitFehlerbericht(*desktop_, this, [&] {
        MemoEingabe->Clear();
        EditGrad->clear();
        MemoEingabe->setFocus();
    });
}

std::optional<TZeilen> TForm1::codierbareEingabe() {
    TEingabeMemo::Zeilen eingabe = MemoEingabe->Lines();
    // Composition changes no text made of code page characters (a test
    // checks every pair), so only a text with a character outside the code
    // page is composed; the usual "Codieren" copies nothing for it.
    if (eingabe.unzulaessig && normalisiereEingabe())
        eingabe = MemoEingabe->Lines();
    if (eingabe.unzulaessig) {
        // Replacing the character would corrupt the text, so nothing is coded.
        desktop_->zeigeInfo(this, nichtCodierbar(*eingabe.unzulaessig));
        return std::nullopt;
    }
    return std::move(eingabe.zeilen);
}

void TForm1::zeigeErgebnis() {
    const std::int32_t fehler = komprimierung->fehler;
    if (const char* meldung = zustandsMeldung(fehler)) {
        // The ratio shown belonged to the coder that was just replaced.
        EditGrad->clear();
        // Show the user which line is too long.
        if (fehler == Tkomprimierung::kZeileZuLang)
            if (const auto zeile = ersteZuLangeZeile(codierteEingabe))
                zeigeEingabezeile(*zeile);
        desktop_->zeigeInfo(this, QString::fromUtf8(meldung));
    } else {
        EditGrad->setText(QString::number(komprimierung->getKomprimierungsgrad()) +
                          QLatin1Char('%'));
    }
}

void TForm1::BitBtnCodierenClick() {
    mitFehlerbericht(*desktop_, this, [&] {
        std::optional<TZeilen> eingabe = codierbareEingabe();
        if (!eingabe) {
            MemoEingabe->setFocus();
            return;
        }
        {
            const auto binaer = MemoBinaerCode->bearbeiten();
            const auto ascii = MemoASCIICode->bearbeiten();
            komprimierung = std::make_unique<Tkomprimierung>();
            komprimierung->codieren(*eingabe, *binaer, *ascii);
        }
        codierteEingabe = std::move(*eingabe);
        ZeichenAuswahl->setzeCodierung(&codierteEingabe, komprimierung->codierTabelle,
                                       komprimierung->haeufigkeit);
        baumVon_ = THerkunft::Codieren;
        codeVollstaendig_ = komprimierung->fehler == Tkomprimierung::kOk;
        aktualisiereBefehle();
        zeigeErgebnis();
        MemoEingabe->setFocus();
        emit codiert();
    });
}

void TForm1::BitBtnMemoCodeLoeschenClick() {
    mitFehlerbericht(*desktop_, this, [&] {
        MemoBinaerCode->Clear();
        MemoASCIICode->Clear();
        ZeichenAuswahl->vergissCodierung();
        EditGrad->clear();
        codeVollstaendig_ = false;
        aktualisiereBefehle();
        MemoEingabe->setFocus();
    });
}

void TForm1::BitBtnDecodierenClick() {
    mitFehlerbericht(*desktop_, this, [&] {
        try {
            komprimierung->decodieren(MemoASCIICode->Lines(), *MemoDecodierung->bearbeiten());
        } catch (const platform::EConvertError& fehler) {
            // Each pair of code lines gave one line until the pair whose
            // packed line ends in something other than its pad digit.
            const auto davor = static_cast<int>(MemoDecodierung->Lines().size());
            const QString zeile = QString::number(2 * davor + 1);
            mitZweiterZeile(
                fehler, davor == 0 ? QCoreApplication::translate(
                                         "TForm1", "Zeile %1 des ASCII-Codes endet nicht mit einer "
                                                   "Füllziffer 0 bis 9; die Decodierung ist leer.")
                                         .arg(zeile)
                                   : QCoreApplication::translate(
                                         "TForm1", "Zeile %1 des ASCII-Codes endet nicht mit einer "
                                                   "Füllziffer 0 bis 9; die Decodierung zeigt die "
                                                   "Textzeilen davor (%2).")
                                         .arg(zeile)
                                         .arg(davor));
        }
        MemoEingabe->setFocus();
    });
}

void TForm1::BitBtnMemoDecodierungLoeschenClick() {
    mitFehlerbericht(*desktop_, this, [&] {
        MemoDecodierung->Clear();
        MemoEingabe->setFocus();
    });
}

void TForm1::BitBtnSpeichernClick() {
    mitFehlerbericht(*desktop_, this, [&] {
        if (const auto name = desktop_->speichernUnter(this, SaveDialog)) {
            try {
                komprimierung->speichern(MemoASCIICode->Lines(), dateiName(*name));
            } catch (const std::exception& fehler) {
                mitZweiterZeile(fehler, nichtGespeichert(*name));
            }
        }
        MemoEingabe->setFocus();
    });
}

void TForm1::BitBtnLadenClick() {
    mitFehlerbericht(*desktop_, this, [&] {
        if (const auto name = desktop_->oeffnen(this, OpenDialog))
            laden(*name);
        MemoEingabe->setFocus();
    });
}

void TForm1::ladeDatei(const QString& name) {
    mitFehlerbericht(*desktop_, this, [&] {
        laden(name);
        MemoEingabe->setFocus();
    });
}

// An error stops the command here; the tree may be the file's by then, and
// the lines read so far stay shown. "Decodieren" and "Speichern" keep their
// state then.
void TForm1::laden(const QString& name) {
    // The coder replaces its tree once the file's tree is read.
    const TBinTree* alterBaum = komprimierung->baum.get();
    try {
        const auto binaer = MemoBinaerCode->bearbeiten();
        const auto ascii = MemoASCIICode->bearbeiten();
        binaer->clear();
        ascii->clear();
        // The packed lines are the file's now, of no input line.
        ZeichenAuswahl->vergissCodierung();
        EditGrad->clear();
        // From here on the tree may be the file's, which holds no counts.
        baumVon_ = THerkunft::Laden;
        komprimierung->laden(*ascii, dateiName(name));
    } catch (const std::exception& fehler) {
        aktualisiereBefehle();
        emit geladen();
        mitZweiterZeile(fehler, ladefehlerZeile(name, fehler, alterBaum));
    } catch (...) {
        aktualisiereBefehle();
        emit geladen();
        throw;
    }
    codeVollstaendig_ = true;
    aktualisiereBefehle();
    emit geladen();
}

QString TForm1::ladefehlerZeile(const QString& name, const std::exception& fehler,
                                const TBinTree* alterBaum) const {
    const QString datei = QFileInfo(name).fileName();
    if (dynamic_cast<const platform::EFOpenError*>(&fehler) != nullptr)
        return QCoreApplication::translate("TForm1", "„%1“ wurde nicht geladen; der bisherige "
                                                     "Codebaum bleibt, die Codefelder sind leer.")
            .arg(datei);
    if (komprimierung->baum.get() == alterBaum)
        return QCoreApplication::translate("TForm1",
                                           "„%1“ ist unvollständig oder beschädigt; der "
                                           "bisherige Codebaum bleibt, die Codefelder sind leer.")
            .arg(datei);
    if (komprimierung->baum->root == nullptr)
        return QCoreApplication::translate("TForm1", "„%1“ ist beschädigt; es wurde weder ein "
                                                     "Codebaum noch eine Zeile gelesen.")
            .arg(datei);
    const auto zeilen = static_cast<int>(MemoASCIICode->Lines().size());
    if (zeilen == 0)
        return QCoreApplication::translate("TForm1",
                                           "„%1“ ist unvollständig oder beschädigt; der Codebaum "
                                           "der Datei wird angezeigt, aber keine ihrer Zeilen.")
            .arg(datei);
    return QCoreApplication::translate("TForm1",
                                       "„%1“ ist unvollständig oder beschädigt; der Codebaum der "
                                       "Datei und die bis dahin gelesenen Zeilen (%2) werden "
                                       "angezeigt.")
        .arg(datei)
        .arg(zeilen);
}

void TForm1::HilfeClick() {
    mitFehlerbericht(*desktop_, this, [&] {
        if (hilfefenster_)
            zeigeHilfe(*desktop_, *hilfefenster_, hilfeUmgebung);
    });
}

void TForm1::HufigkeitstabelleClick() {
    mitFehlerbericht(*desktop_, this, [&] {
        if (!form2_)
            return;
        // Still open, for instance where the desktop did not activate this
        // window for the menu: no show follows, so fill it here.
        if (form2_->isVisible())
            form2_->FormShow();
        zeigeVorn(form2_);
    });
}

void TForm1::CodebaumClick() {
    mitFehlerbericht(*desktop_, this, [&] { zeigeVorn(codebaum_); });
}

void TForm1::CodetabelleClick() {
    mitFehlerbericht(*desktop_, this, [&] { zeigeVorn(codetabelle_); });
}

void TForm1::InfoClick() {
    mitFehlerbericht(*desktop_, this, [&] {
        // Already visible: nothing changes, it is not brought to the front.
        if (aboutBox_ && !aboutBox_->isVisible())
            aboutBox_->show();
    });
}

void TForm1::BeendenClick() {
    QCoreApplication::quit();
}
