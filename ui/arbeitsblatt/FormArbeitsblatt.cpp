// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/arbeitsblatt/FormArbeitsblatt.h"

#include "practice/Art.h"
#include "ui/Zugang.h"
#include "ui/desktop/Einstellungen.h"

#include "practice/TexteAufgabe.h"
#include "practice/TexteBefehl.h"
#include "teaching/Texte.h"
#include "teaching/Zahlen.h"
#include "ui/Fehlerbericht.h"
#include "ui/arbeitsblatt/Blattdruck.h"
#include "ui/arbeitsblatt/MoodleExport.h"
#include "ui/desktop/Desktop.h"
#include "ui/gemeinsam/Dateiausgabe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

// Turns the teacher's choices in the dialog into worksheets and gives them out as PDF files, on a
// printer or as Moodle XML. The widgets hold the choices: wahl() reads them, and
// vollstaendigeWahl() adds the own counts or text just before the sheets are made. The three
// outputs share blaetter(), which keeps its result together with the random number zufall_. A
// changed widget leads to geaendert(), which drops the sheets, draws a new number, sets the
// dependent widgets and stores the choices. The jobs run inside mitFehlerbericht, with a progress
// dialog whose cancel arrives as EAbgebrochen.
QString utf8(const std::string& text) {
    return QString::fromStdString(text);
}

// The names of the kinds' check boxes: "ArtBaum", "ArtCodieren" …
QString artName(TAufgabenArt art) {
    // The first letter is replaced in place, so the short name must not be empty. "baum" gives
    // "ArtBaum".
    QString kurz = QString::fromStdString(artKurzname(art));
    kurz[0] = kurz[0].toUpper();
    return QStringLiteral("Art") + kurz;
}

// The default for druckerWahl_. Page size, orientation and margins are set before the dialog
// opens, so the dialog starts from them and the user may still change them there. The printer is
// built on the heap because it passes to the caller; a cancelled dialog destroys it and gives
// nullptr, which drucken() takes as a quiet end.
std::unique_ptr<QPrinter> druckerAusDialog(QWidget* fenster) {
    auto drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
    drucker->setPageSize(QPageSize(QPageSize::A4));
    drucker->setPageOrientation(QPageLayout::Portrait);
    // The order is left, top, right, bottom: 18 mm at both sides, 15 mm above and 12 mm below.
    drucker->setPageMargins(QMarginsF(18, 15, 18, 12), QPageLayout::Millimeter);
    QPrintDialog dialog(drucker.get(), fenster);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return drucker;
}

// A progress dialog for a job of many steps: it shows at once over the
// dialog, advances with every step and stops the job when "Abbrechen" is
// pressed.
class TFortschrittsAnzeige {
  public:
    TFortschrittsAnzeige(QWidget* eltern, const QString& titel) : dialog_(eltern), titel_(titel) {
        dialog_.setObjectName(QStringLiteral("FortschrittArbeitsblatt"));
        dialog_.setWindowTitle(titel);
        dialog_.setLabelText(titel);
        // The button is made by hand to give it a translated text and an object name;
        // setCancelButton hands it over to the dialog, which deletes it.
        auto* abbrechen =
            new QPushButton(QCoreApplication::translate("FormArbeitsblatt", "Abbrechen"));
        abbrechen->setObjectName(QStringLiteral("BtnAbbrechen"));
        dialog_.setCancelButton(abbrechen);
        // Window modal keeps input from the form underneath. That matters because phase() runs the
        // event loop in the middle of a job: a choice changed there would throw away sheets in
        // use.
        dialog_.setWindowModality(Qt::WindowModal);
        // Its phases each count from 0; none of them closes it.
        dialog_.setAutoReset(false);
        dialog_.setAutoClose(false);
        // Without this Qt waits some seconds before it shows a progress dialog, and a short job
        // would pass unseen.
        dialog_.setMinimumDuration(0);
        dialog_.setRange(0, 1);
        dialog_.setValue(0);
        dialog_.show();
    }

    // The callback of one phase; the text names a step as "Aufgabe %1 von %2".
    TFortschritt phase(QString schritt) {
        // The callback holds this, so it must not be called after the display is gone; the callers
        // keep both in one block. Returning false asks the job to stop.
        return [this, schritt = std::move(schritt)](int fertig, int gesamt) {
            // At least 1, since a range from 0 to 0 makes Qt show a busy bar without progress.
            // With gesamt 0 the bar stands at 0 of 1; with fertig 5 and gesamt 4 the clamp gives
            // 4.
            dialog_.setMaximum(std::max(1, gesamt));
            dialog_.setValue(std::clamp(fertig, 0, std::max(1, gesamt)));
            // The first arg fills %1 and the second %2, so 3 and 8 read "Aufgabe 3 von 8" on the
            // line below the title.
            dialog_.setLabelText(titel_ + QLatin1Char('\n') + schritt.arg(fertig).arg(gesamt));
            // The press of "Abbrechen" arrives here.
            QCoreApplication::processEvents();
            return !dialog_.wasCanceled();
        };
    }

  private:
    QProgressDialog dialog_;
    QString titel_;
};

QString aufgabenSchritt() {
    return QCoreApplication::translate("FormArbeitsblatt", "Aufgabe %1 von %2");
}

} // namespace

FormArbeitsblatt::FormArbeitsblatt(TDesktop* desktop, QWidget* parent)
    : QDialog(parent), desktop_(desktop), druckerWahl_(druckerAusDialog),
      zufall_(QRandomGenerator::global()->generate64()) {
    setObjectName(QStringLiteral("FormArbeitsblatt"));
    setWindowTitle(tr("Arbeitsblatt erstellen"));

    auto* arten = new QGroupBox(tr("Aufgabenarten"), this);
    arten->setObjectName(QStringLiteral("GruppeArten"));
    auto* artenGitter = new QGridLayout(arten);
    // The index of a box is the number of its kind in TAufgabenArt. wahl(), setzeWahl(), merkeIn()
    // and merke() cast between the two, so the boxes must stay in the order of the enum.
    ArtWahl.resize(alleArten().size());
    for (int i = 0; i < artenAnzahl(); ++i) {
        const auto art = static_cast<TAufgabenArt>(i);
        ArtWahl[i] = new QCheckBox(utf8(name(art)), arten);
        ArtWahl[i]->setObjectName(artName(art));
        ArtWahl[i]->setChecked(true);
        // As wide as box and name: a click beside them changes nothing.
        ArtWahl[i]->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        // Fills the grid column by column with five rows each: kind 7 lands in row 2 of column 1.
        artenGitter->addWidget(ArtWahl[i], i % 5, i / 5, Qt::AlignLeft);
        connect(ArtWahl[i], &QCheckBox::toggled, this, &FormArbeitsblatt::geaendert);
    }

    AnzahlAufgaben = new QSpinBox(this);
    AnzahlAufgaben->setObjectName(QStringLiteral("AnzahlAufgaben"));
    AnzahlAufgaben->setRange(kMinBlattAufgaben, kMaxBlattAufgaben);
    // The start values are set before the connects below. A signal during construction would run
    // geaendert(), which reads widgets that do not exist yet.
    AnzahlAufgaben->setValue(4);
    AuswahlStufe = new QComboBox(this);
    AuswahlStufe->setObjectName(QStringLiteral("AuswahlStufe"));
    // wahl() casts the current index straight to TStufe, so the entries must be added in the order
    // of the enum. The same holds for the tie modes below.
    for (const TStufe s : {TStufe::Leicht, TStufe::Mittel, TStufe::Schwer})
        AuswahlStufe->addItem(utf8(name(s)));
    AuswahlStufe->setCurrentIndex(static_cast<int>(TStufe::Mittel));
    AuswahlGleichstand = new QComboBox(this);
    AuswahlGleichstand->setObjectName(QStringLiteral("AuswahlGleichstand"));
    for (const TGleichstand g : {TGleichstand::Eindeutig, TGleichstand::MitGleichstaenden})
        AuswahlGleichstand->addItem(utf8(name(g)));
    EditCodes = new QLineEdit(this);
    EditCodes->setObjectName(QStringLiteral("EditCodes"));
    EditCodes->setPlaceholderText(tr("leer: neue Aufgaben ziehen"));
    EditCodes->setToolTip(tr("Aufgabencodes, durch Kommas getrennt: genau diese Aufgaben, in "
                             "dieser Reihenfolge"));
    connect(AnzahlAufgaben, &QSpinBox::valueChanged, this, &FormArbeitsblatt::geaendert);
    connect(AuswahlStufe, &QComboBox::currentIndexChanged, this, &FormArbeitsblatt::geaendert);
    connect(AuswahlGleichstand, &QComboBox::currentIndexChanged, this,
            &FormArbeitsblatt::geaendert);
    connect(EditCodes, &QLineEdit::textChanged, this, &FormArbeitsblatt::geaendert);

    AuswahlLoesungen = new QComboBox(this);
    AuswahlLoesungen->setObjectName(QStringLiteral("AuswahlLoesungen"));
    // These entries are read by index as TLoesungsAblage, and merke() stores that index. A new
    // order here would change the meaning of choices already remembered.
    AuswahlLoesungen->addItem(tr("im Anhang"));
    AuswahlLoesungen->addItem(tr("als eigene Datei daneben"));
    AuswahlLoesungen->addItem(tr("keine"));
    AuswahlLoesungen->setToolTip(tr("Als eigene Datei: NAME-loesungen.pdf neben dem Blatt"));
    AnzahlGruppen = new QSpinBox(this);
    AnzahlGruppen->setObjectName(QStringLiteral("AnzahlGruppen"));
    AnzahlGruppen->setRange(1, kMaxGruppen);
    AnzahlGruppen->setToolTip(tr("Fassungen mit denselben Arten und Stufen, aber anderen "
                                 "Aufgaben: Gruppe A, Gruppe B …, jede mit eigenen Lösungen"));
    AuswahlDaten = new QComboBox(this);
    AuswahlDaten->setObjectName(QStringLiteral("AuswahlDaten"));
    // In the order of TDaten; daten() casts the index.
    AuswahlDaten->addItem(tr("zufällige Aufgaben"));
    AuswahlDaten->addItem(tr("eigene Häufigkeiten"));
    AuswahlDaten->addItem(tr("aus meinem Text"));
    AuswahlDaten->setToolTip(tr("Eigene Daten geben je Aufgabenart eine Aufgabe; das Blatt "
                                "nennt die Daten."));
    // A row for every character a task can show; empty rows do not count.
    TabelleHaeufigkeiten = new QTableWidget(kMaxAufgabenZeichen, 2, this);
    TabelleHaeufigkeiten->setObjectName(QStringLiteral("TabelleHaeufigkeiten"));
    TabelleHaeufigkeiten->setHorizontalHeaderLabels({tr("Zeichen"), tr("Häufigkeit")});
    TabelleHaeufigkeiten->horizontalHeader()->setStretchLastSection(true);
    TabelleHaeufigkeiten->verticalHeader()->setVisible(false);
    TabelleHaeufigkeiten->setMinimumHeight(120);
    connect(AuswahlLoesungen, &QComboBox::currentIndexChanged, this, &FormArbeitsblatt::geaendert);
    connect(AnzahlGruppen, &QSpinBox::valueChanged, this, &FormArbeitsblatt::geaendert);
    connect(AuswahlDaten, &QComboBox::currentIndexChanged, this, &FormArbeitsblatt::geaendert);
    connect(TabelleHaeufigkeiten, &QTableWidget::itemChanged, this, &FormArbeitsblatt::geaendert);

    auto* formular = new QFormLayout;
    formular->addRow(tr("Anzahl der Aufgaben:"), AnzahlAufgaben);
    formular->addRow(tr("Stufe:"), AuswahlStufe);
    formular->addRow(tr("Gleichstände:"), AuswahlGleichstand);
    formular->addRow(tr("Aufgabencodes:"), EditCodes);
    formular->addRow(tr("Lösungen:"), AuswahlLoesungen);
    formular->addRow(tr("Gruppen:"), AnzahlGruppen);
    formular->addRow(tr("Daten:"), AuswahlDaten);
    formular->addRow(QString(), TabelleHaeufigkeiten);

    LabelStatus = new QLabel(this);
    LabelStatus->setObjectName(QStringLiteral("LabelStatus"));
    LabelStatus->setWordWrap(true);
    LabelStatus->setTextFormat(Qt::PlainText);

    BtnErstellen = new QPushButton(tr("Arbeitsblatt erstellen …"), this);
    BtnErstellen->setObjectName(QStringLiteral("BtnErstellen"));
    BtnErstellen->setDefault(true);
    BtnDrucken = new QPushButton(tr("Drucken …"), this);
    BtnDrucken->setObjectName(QStringLiteral("BtnDrucken"));
    BtnMoodle = new QPushButton(tr("Für Moodle exportieren …"), this);
    BtnMoodle->setObjectName(QStringLiteral("BtnMoodle"));
    BtnSchliessen = new QPushButton(tr("Schließen"), this);
    BtnSchliessen->setObjectName(QStringLiteral("BtnSchliessen"));
    connect(BtnErstellen, &QPushButton::clicked, this, &FormArbeitsblatt::erstellen);
    connect(BtnDrucken, &QPushButton::clicked, this, &FormArbeitsblatt::drucken);
    connect(BtnMoodle, &QPushButton::clicked, this, &FormArbeitsblatt::exportiereMoodle);
    connect(BtnSchliessen, &QPushButton::clicked, this, &QDialog::close);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(BtnErstellen);
    knoepfe->addWidget(BtnDrucken);
    knoepfe->addWidget(BtnMoodle);
    knoepfe->addStretch();
    knoepfe->addWidget(BtnSchliessen);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(arten);
    spalte->addLayout(formular);
    spalte->addWidget(LabelStatus);
    spalte->addLayout(knoepfe);
    // Each field is read by the caption before it, a spin box's text too.
    benenneNachEtiketten(*this);
    // No signal has run so far, so the enabled and visible states that follow from the start
    // values are set here once.
    aktualisiere();
}

FormArbeitsblatt::~FormArbeitsblatt() = default;

// Reads the widgets as they stand and does not throw for unreadable counts, because aktualisiere()
// calls it after each change, even while a table row is half typed. A disabled widget is read too:
// kinds stay in the result although typed codes overrule them.
TBlattWahl FormArbeitsblatt::wahl() const {
    TBlattWahl w;
    for (int i = 0; i < artenAnzahl(); ++i)
        if (ArtWahl[i]->isChecked())
            w.arten.push_back(static_cast<TAufgabenArt>(i));
    w.anzahl = AnzahlAufgaben->value();
    w.stufe = static_cast<TStufe>(AuswahlStufe->currentIndex());
    w.gleichstand = static_cast<TGleichstand>(AuswahlGleichstand->currentIndex());
    // Blank pieces are dropped and the rest trimmed, so "X1, ,X2," gives the two codes "X1" and
    // "X2" in that order.
    for (const QString& code : EditCodes->text().split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!code.trimmed().isEmpty())
            w.codes.push_back(code.trimmed().toStdString());
    w.loesungen = static_cast<TLoesungsAblage>(AuswahlLoesungen->currentIndex());
    w.gruppen = AnzahlGruppen->value();
    if (daten() == TDaten::Haeufigkeiten) {
        // The table as far as it reads; what it cannot say is named when
        // the sheet is made.
        try {
            w.haeufigkeiten = leseHaeufigkeiten(haeufigkeitsAngabeDerTabelle());
        } catch (const EUebung&) {
            // Empty counts still mark the source as own counts. setzeWahl() then selects that
            // source again and leaves the table as it is.
            w.haeufigkeiten = THaeufigkeiten{};
        }
    }
    // The lines come from the main window when the sheet is made.
    if (daten() == TDaten::Text)
        w.text = std::vector<std::string>{};
    return w;
}

FormArbeitsblatt::TDaten FormArbeitsblatt::daten() const {
    return static_cast<TDaten>(AuswahlDaten->currentIndex());
}

// Joins the rows to one line: "a" with " 5 ", an empty row and "b" with "3" give "a:5,b:3". The
// number is trimmed but the character is not, since a blank may itself be the character counted. A
// row with one cell filled is passed on, as in "a:", and left to leseHaeufigkeiten to judge.
std::string FormArbeitsblatt::haeufigkeitsAngabeDerTabelle() const {
    std::string angabe;
    for (int r = 0; r < TabelleHaeufigkeiten->rowCount(); ++r) {
        // A cell that was never filled has no item, so item() gives nullptr and the cell counts as
        // empty.
        const QTableWidgetItem* z = TabelleHaeufigkeiten->item(r, 0);
        const QTableWidgetItem* n = TabelleHaeufigkeiten->item(r, 1);
        const QString zeichen = z ? z->text() : QString();
        const QString anzahl = n ? n->text().trimmed() : QString();
        if (zeichen.isEmpty() && anzahl.isEmpty())
            continue;
        if (!angabe.empty())
            angabe += ",";
        angabe += (zeichen + QLatin1Char(':') + anzahl).toStdString();
    }
    return angabe;
}

void FormArbeitsblatt::setzeHaeufigkeiten(const THaeufigkeiten& h) {
    // Each setItem would otherwise emit itemChanged and run geaendert(), which would draw new
    // tasks and store a table that is only partly filled.
    const QSignalBlocker still(TabelleHaeufigkeiten);
    TabelleHaeufigkeiten->setRowCount(0);
    // One row for each byte value with a count above 0, in ascending order. The rows are removed
    // first, so nothing of the former table remains.
    for (int c = 0; c < 256; ++c) {
        if (h[static_cast<std::size_t>(c)] == 0)
            continue;
        const int r = TabelleHaeufigkeiten->rowCount();
        TabelleHaeufigkeiten->insertRow(r);
        TabelleHaeufigkeiten->setItem(
            r, 0, new QTableWidgetItem(utf8(sichtbaresZeichen(static_cast<unsigned char>(c)))));
        TabelleHaeufigkeiten->setItem(
            r, 1, new QTableWidgetItem(QString::number(h[static_cast<std::size_t>(c)])));
    }
    // Fills up with empty rows for typing. A table that already has more rows keeps them, because
    // the larger number wins.
    TabelleHaeufigkeiten->setRowCount(
        std::max(TabelleHaeufigkeiten->rowCount(), static_cast<int>(kMaxAufgabenZeichen)));
}

// Unlike wahl(), this lets EUebung through, both from the table and from eingabe_, so that the
// teacher learns why the own data cannot be used. It is called only when sheets have to be made.
TBlattWahl FormArbeitsblatt::vollstaendigeWahl() const {
    TBlattWahl w = wahl();
    switch (daten()) {
    case TDaten::Zufall:
        break;
    case TDaten::Haeufigkeiten: {
        const THaeufigkeiten h = leseHaeufigkeiten(haeufigkeitsAngabeDerTabelle());
        w.haeufigkeiten = h;
        break;
    }
    case TDaten::Text:
        w.text = eingabe_ ? eingabe_() : std::vector<std::string>{};
        break;
    }
    return w;
}

// The kept sheets may rest on the former source's text, so they are dropped; zufall_ stays. Call
// this before setzeWahl() or merkeIn() brings back the text as source: without a source
// aktualisiere() turns that choice into drawn tasks.
void FormArbeitsblatt::setzeEingabe(TEingabe eingabe) {
    eingabe_ = std::move(eingabe);
    blaetter_.reset();
    aktualisiere();
}

// Works through the widgets, so each value that differs from the present one runs geaendert() with
// all its effects, and with settings attached it is stored as well. Spin boxes clamp numbers
// outside their range.
void FormArbeitsblatt::setzeWahl(const TBlattWahl& w) {
    // An empty list of kinds means no restriction and checks every box.
    for (int i = 0; i < artenAnzahl(); ++i)
        ArtWahl[i]->setChecked(w.arten.empty() ||
                               std::find(w.arten.begin(), w.arten.end(),
                                         static_cast<TAufgabenArt>(i)) != w.arten.end());
    AnzahlAufgaben->setValue(w.anzahl);
    AuswahlStufe->setCurrentIndex(static_cast<int>(w.stufe));
    AuswahlGleichstand->setCurrentIndex(static_cast<int>(w.gleichstand));
    QStringList codes;
    for (const std::string& c : w.codes)
        codes << QString::fromStdString(c);
    EditCodes->setText(codes.join(QStringLiteral(", ")));
    AuswahlLoesungen->setCurrentIndex(static_cast<int>(w.loesungen));
    AnzahlGruppen->setValue(w.gruppen);
    // Own counts come before a text when both are given. The table is filled only if some count is
    // above 0, so empty counts do not wipe out what has been typed.
    if (w.haeufigkeiten) {
        if (std::any_of(w.haeufigkeiten->begin(), w.haeufigkeiten->end(),
                        [](std::uint32_t n) { return n != 0; }))
            setzeHaeufigkeiten(*w.haeufigkeiten);
        AuswahlDaten->setCurrentIndex(static_cast<int>(TDaten::Haeufigkeiten));
    } else if (w.text) {
        AuswahlDaten->setCurrentIndex(static_cast<int>(TDaten::Text));
    } else {
        AuswahlDaten->setCurrentIndex(static_cast<int>(TDaten::Zufall));
    }
}

namespace {

// The keys under which the choices are stored. A renamed key loses the value remembered under the
// old one, and the dialog then keeps its own.
const QString kArten = QStringLiteral("Arbeitsblatt/Arten");
const QString kAnzahl = QStringLiteral("Arbeitsblatt/Anzahl");
const QString kStufe = QStringLiteral("Arbeitsblatt/Stufe");
const QString kGleichstand = QStringLiteral("Arbeitsblatt/Gleichstand");
const QString kLoesungen = QStringLiteral("Arbeitsblatt/Loesungen");
const QString kGruppen = QStringLiteral("Arbeitsblatt/Gruppen");
const QString kDaten = QStringLiteral("Arbeitsblatt/Daten");
const QString kHaeufigkeiten = QStringLiteral("Arbeitsblatt/Haeufigkeiten");

// A remembered number, while it lies in its range.
std::optional<int> zahl(const TEinstellungen& e, const QString& schluessel, int von, int bis) {
    bool gelesen = false;
    const int n = e.wert(schluessel).toInt(&gelesen);
    // A missing key and a text that is no number both fail in toInt and give nothing. With the
    // range 0 to 2 a stored 7 gives nothing either, so no caller sets an index that its list does
    // not have.
    if (!gelesen || n < von || n > bis)
        return std::nullopt;
    return n;
}

} // namespace

// Restores first and attaches afterwards. While the widgets are being set, einstellungen_ is null
// and setzt_ is true, so merke() writes nothing; otherwise the first restored box would overwrite
// stored values not yet read. With nullptr the dialog only stops storing.
void FormArbeitsblatt::merkeIn(TEinstellungen* einstellungen) {
    einstellungen_ = nullptr;
    if (einstellungen) {
        // A value that makes no sense is passed over: the dialog keeps its own.
        const TEinstellungen& e = *einstellungen;
        setzt_ = true;
        const QVariant arten = e.wert(kArten);
        if (arten.isValid()) {
            // Collects the known names before touching a box. Unknown names are skipped, and if
            // none is known the boxes stay as they are instead of all going off.
            std::vector<bool> an(ArtWahl.size(), false);
            for (const QString& name : arten.toString().split(QLatin1Char(','), Qt::SkipEmptyParts))
                if (const TArt* art = artAusKurzname(name.toStdString()))
                    an[static_cast<std::size_t>(art->art())] = true;
            if (std::find(an.begin(), an.end(), true) != an.end())
                for (std::size_t i = 0; i < ArtWahl.size(); ++i)
                    ArtWahl[i]->setChecked(an[i]);
        }
        if (const auto n = zahl(e, kAnzahl, kMinBlattAufgaben, kMaxBlattAufgaben))
            AnzahlAufgaben->setValue(*n);
        if (const auto n = zahl(e, kStufe, 0, AuswahlStufe->count() - 1))
            AuswahlStufe->setCurrentIndex(*n);
        if (const auto n = zahl(e, kGleichstand, 0, AuswahlGleichstand->count() - 1))
            AuswahlGleichstand->setCurrentIndex(*n);
        if (const auto n = zahl(e, kLoesungen, 0, AuswahlLoesungen->count() - 1))
            AuswahlLoesungen->setCurrentIndex(*n);
        if (const auto n = zahl(e, kGruppen, 1, kMaxGruppen))
            AnzahlGruppen->setValue(*n);
        // Counts that cannot be read leave the table alone. The table is restored whatever the
        // source is, so that own counts are still there when the teacher comes back to them.
        try {
            const THaeufigkeiten h =
                leseHaeufigkeiten(e.wert(kHaeufigkeiten).toString().toStdString());
            setzeHaeufigkeiten(h);
        } catch (const EUebung&) {
        }
        if (const auto n = zahl(e, kDaten, 0, AuswahlDaten->count() - 1))
            AuswahlDaten->setCurrentIndex(*n);
        setzt_ = false;
        aktualisiere();
    }
    einstellungen_ = einstellungen;
}

// Stores all choices at each change, apart from the typed codes, which are not remembered. Kinds
// are stored by short name and so do not depend on their order; the lists are stored by index.
void FormArbeitsblatt::merke() {
    if (!einstellungen_ || setzt_)
        return;
    TEinstellungen& e = *einstellungen_;
    QStringList arten;
    for (int i = 0; i < artenAnzahl(); ++i)
        if (ArtWahl[static_cast<std::size_t>(i)]->isChecked())
            arten << QString::fromStdString(artKurzname(static_cast<TAufgabenArt>(i)));
    e.setWert(kArten, arten.join(QLatin1Char(',')));
    e.setWert(kAnzahl, AnzahlAufgaben->value());
    e.setWert(kStufe, AuswahlStufe->currentIndex());
    e.setWert(kGleichstand, AuswahlGleichstand->currentIndex());
    e.setWert(kLoesungen, AuswahlLoesungen->currentIndex());
    e.setWert(kGruppen, AnzahlGruppen->value());
    e.setWert(kDaten, AuswahlDaten->currentIndex());
    e.setWert(kHaeufigkeiten, QString::fromStdString(haeufigkeitsAngabeDerTabelle()));
}

void FormArbeitsblatt::setzeDruckerWahl(TDruckerWahl wahl) {
    druckerWahl_ = std::move(wahl);
}

// The order matters: aktualisiere() may still turn the source back to drawn tasks, and merke() and
// the receivers of the signal should see the settled choices.
void FormArbeitsblatt::geaendert() {
    // New choices draw new tasks; the same choices keep the sheet, so that
    // the printed sheet is the one just saved.
    blaetter_.reset();
    zufall_ = QRandomGenerator::global()->generate64();
    aktualisiere();
    merke();
    emit wahlGeaendert();
}

void FormArbeitsblatt::aktualisiere() {
    const TBlattWahl w = wahl();
    const bool mitCodes = !w.codes.empty();
    // The own text needs the main window; without it the choice is not there.
    const bool mitText = static_cast<bool>(eingabe_);
    // Setting the index emits the change signal, so geaendert() runs once more inside this call.
    // It ends there, since the source is no longer the text. The rest of this method reads daten()
    // anew and uses only kinds and codes from w, which the switch does not alter.
    if (!mitText && daten() == TDaten::Text)
        AuswahlDaten->setCurrentIndex(static_cast<int>(TDaten::Zufall));
    // A combo box cannot disable a single entry itself; its standard model can. The entry stays
    // visible in grey.
    if (auto* modell = qobject_cast<QStandardItemModel*>(AuswahlDaten->model()))
        if (QStandardItem* eintrag = modell->item(static_cast<int>(TDaten::Text)))
            eintrag->setEnabled(mitText);
    const bool eigene = daten() != TDaten::Zufall;
    // Typed codes fix the tasks; kinds and count do not apply then. Own
    // data fix the tie mode, and give one version only.
    for (QCheckBox* art : ArtWahl)
        art->setEnabled(!mitCodes);
    AnzahlAufgaben->setEnabled(!mitCodes);
    AuswahlStufe->setEnabled(!mitCodes);
    AuswahlGleichstand->setEnabled(!mitCodes && !eigene);
    AnzahlGruppen->setEnabled(!eigene);
    TabelleHaeufigkeiten->setVisible(daten() == TDaten::Haeufigkeiten);
    // Typed codes are enough without any kind checked, since they name the tasks themselves.
    const bool moeglich = mitCodes || !w.arten.empty();
    BtnErstellen->setEnabled(moeglich);
    BtnDrucken->setEnabled(moeglich);
    BtnMoodle->setEnabled(moeglich);
    if (!moeglich)
        LabelStatus->setText(tr("Bitte mindestens eine Aufgabenart wählen."));
    else
        LabelStatus->clear();
}

// Makes the sheets only if none are kept. The reference points into blaetter_ and holds until
// geaendert() or setzeEingabe() drops them.
const std::vector<TArbeitsblatt>& FormArbeitsblatt::blaetter(const TFortschritt& fortschritt) {
    if (!blaetter_) {
        TBlattWahl w = vollstaendigeWahl();
        // Own data give one version only; the spin box is off then.
        if (daten() != TDaten::Zufall)
            w.gruppen = 1;
        // The pointer is set only after the sheets are complete. If the making is cancelled or
        // fails, blaetter_ stays null and zufall_ unchanged, so the next press starts over with
        // the same number.
        blaetter_ = std::make_unique<std::vector<TArbeitsblatt>>(
            erstelleArbeitsblaetter(w, zufall_, fortschritt));
    }
    return *blaetter_;
}

// A job that "Abbrechen" stopped has written nothing; the status says so.
void FormArbeitsblatt::abgebrochen() {
    LabelStatus->setText(tr("Abgebrochen; es wurde keine Datei geschrieben."));
}

void FormArbeitsblatt::erstellen() {
    mitFehlerbericht(*desktop_, this, [&] {
        // A cancel is no error: it is caught here, before mitFehlerbericht could see it, and ends
        // in the status line.
        try {
            erstelleDateien();
        } catch (const EAbgebrochen&) {
            abgebrochen();
        }
    });
}

// The sheets with their progress, then the file's name, then the pages
// with theirs: all in memory, so that a cancel leaves every file as it was.
void FormArbeitsblatt::erstelleDateien() {
    const QString titel = tr("Arbeitsblatt wird erstellt …");
    // A pointer, because the sheets are needed after the block that closes the progress dialog.
    // They belong to blaetter_, so no choice may change until the pages are set.
    const std::vector<TArbeitsblatt>* b = nullptr;
    {
        TFortschrittsAnzeige anzeige(this, titel);
        b = &blaetter(anzeige.phase(aufgabenSchritt()));
    }
    const auto datei =
        desktop_->speichernUnter(this, {tr("PDF-Dokument (*.pdf)"), QStringLiteral("pdf")});
    if (!datei)
        return;
    std::vector<std::pair<QString, QByteArray>> dateien;
    QStringList namen;
    {
        TFortschrittsAnzeige anzeige(this, titel);
        for (arbeitsblatt::TPdfDatei& d :
             arbeitsblatt::pdfDateien(QFile::encodeName(*datei).toStdString(), *b, wahl().loesungen,
                                      anzeige.phase(tr("Seiten: %1 von %2 Abschnitten gesetzt")))) {
            dateien.emplace_back(QFile::decodeName(QByteArray::fromStdString(d.pfad)),
                                 std::move(d.daten));
            namen << QDir::toNativeSeparators(dateien.back().first);
        }
    }
    // Handed over together and only now: a sheet and its separate solutions come from the same
    // run.
    speichereDateien(dateien);
    LabelStatus->setText(tr("Gespeichert: %1").arg(namen.join(tr(" und "))));
}

void FormArbeitsblatt::drucken() {
    mitFehlerbericht(*desktop_, this, [&] {
        // The block ends the progress dialog before the printer dialog opens, so the two do not
        // lie over each other.
        const std::vector<TArbeitsblatt>* gemacht = nullptr;
        try {
            TFortschrittsAnzeige anzeige(this, tr("Arbeitsblatt wird erstellt …"));
            gemacht = &blaetter(anzeige.phase(aufgabenSchritt()));
        } catch (const EAbgebrochen&) {
            abgebrochen();
            return;
        }
        const std::vector<TArbeitsblatt>& b = *gemacht;
        const std::unique_ptr<QPrinter> drucker = druckerWahl_(this);
        if (!drucker)
            return;
        // The key, where there is one, follows on pages of its own.
        const int seiten = arbeitsblatt::zeichne(*drucker, b,
                                                 wahl().loesungen == TLoesungsAblage::Keine
                                                     ? arbeitsblatt::TTeil::Aufgaben
                                                     : arbeitsblatt::TTeil::Alles);
        LabelStatus->setText(seiten == 1 ? tr("Gedruckt: 1 Seite")
                                         : tr("Gedruckt: %1 Seiten").arg(seiten));
    });
}

void FormArbeitsblatt::exportiereMoodle() {
    mitFehlerbericht(*desktop_, this, [&] {
        // The same tasks as the sheets of these choices; the groups' tasks
        // all go into the quiz's categories, for Moodle to draw from.
        try {
            TFortschrittsAnzeige anzeige(this, tr("Moodle-Export wird erstellt …"));
            blaetter(anzeige.phase(aufgabenSchritt()));
        } catch (const EAbgebrochen&) {
            abgebrochen();
            return;
        }
        // A copy, so that the kept sheets stay separate groups for a later PDF or print. Two
        // groups of 4 tasks give 8 tasks in the copy. blaetter() without progress only returns
        // what the block above made.
        TArbeitsblatt b = blaetter().front();
        for (std::size_t i = 1; i < blaetter().size(); ++i)
            b.aufgaben.insert(b.aufgaben.end(), blaetter()[i].aufgaben.begin(),
                              blaetter()[i].aufgaben.end());
        const auto datei =
            desktop_->speichernUnter(this, {tr("Moodle-XML (*.xml)"), QStringLiteral("xml")});
        if (!datei)
            return;
        const std::string daten = arbeitsblatt::moodle(b);
        speichereDatei(*datei, [&](platform::TByteSenke& senke) {
            senke.writeBuffer(daten.data(), daten.size());
        });
        LabelStatus->setText(tr("Gespeichert: %1").arg(QDir::toNativeSeparators(*datei)));
    });
}
