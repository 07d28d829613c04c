// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/lehre/Codetabelle.h"
#include "ui/Zugang.h"

#include "coder/Huffman.h"
#include "teaching/Csv.h"
#include "teaching/Texte.h"
#include "ui/Fehlerbericht.h"
#include "ui/desktop/Desktop.h"
#include "ui/gemeinsam/Dateiausgabe.h"
#include "ui/gemeinsam/Farben.h"
#include "ui/lehre/CodetabellenModell.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

// std::string texts are read as UTF-8.
QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

FormCodetabelle::FormCodetabelle(TDesktop* desktop, std::function<const Tkomprimierung*()> coder,
                                 QWidget* parent)
    : QWidget(parent, Qt::Window), desktop_(desktop), coder_(std::move(coder)) {
    setObjectName(QStringLiteral("FormCodetabelle"));
    setWindowTitle(QStringLiteral("Codetabelle"));
    // Creates the controls, so it must run before the calls below that name them and set their
    // keys.
    erzeugeSteuerelemente();
    resize(820, 720);
    benenne(TabelleCodes, tr("Codetabelle"),
            tr("Jedes Zeichen, das vorkam, mit seiner Häufigkeit und seinem Codewort."));
    benenneNachEtiketten(*this);
    gibAltBuchstabe(ButtonCsvSpeichern, QLatin1Char('C'));
    // Tab leaves the table, as it leaves the frequency grids; the arrow keys
    // walk its cells. Otherwise Tab never reaches the figures below it.
    TabelleCodes->setTabKeyNavigation(false);
    schliesseMitEscape(*this);
}

FormCodetabelle::~FormCodetabelle() = default;

void FormCodetabelle::erzeugeSteuerelemente() {
    QFont schrift = font();
    schrift.setPointSizeF(std::max(10.0, schrift.pointSizeF()));
    setFont(schrift);

    TabelleCodes = new QTableView(this);
    TabelleCodes->setObjectName(QStringLiteral("TabelleCodes"));
    modell_ = new TCodetabellenModell(TabelleCodes, TabelleCodes);
    // setModel gives the view a new selection model. The connection to selectionModel() at the end
    // of this method must therefore come after this line, and a later change of model would need
    // it made again.
    TabelleCodes->setModel(modell_);
    TabelleCodes->verticalHeader()->hide();
    TabelleCodes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TabelleCodes->setSelectionBehavior(QAbstractItemView::SelectRows);
    TabelleCodes->setAlternatingRowColors(true);
    TabelleCodes->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    TabelleCodes->horizontalHeader()->setStretchLastSection(true);

    LabelHinweis = new QLabel(this);
    LabelHinweis->setObjectName(QStringLiteral("LabelHinweis"));
    LabelHinweis->setWordWrap(true);
    LabelHinweis->setTextFormat(Qt::PlainText);
    LabelHinweis->setStyleSheet(
        QStringLiteral("QLabel { color: %1; font-weight: bold; }").arg(farben::kHinweis.name()));
    LabelHinweis->hide();

    auto* raster = new QGridLayout;
    int zeile = 0;
    // The empty table serves only to learn the keys, labels and explanations. aktualisieren looks
    // its fields up by the same keys, so kennzahlen must give the same set of keys for every
    // table; a key absent here would find no field there.
    for (const TKennzahl& k : kennzahlen(TCodeTabelle{})) {
        auto* feld = new QLineEdit(this);
        // The same string is the object name of the field and its key in felder; the labels are
        // stored under the bare key.
        const std::string name = "Edit" + k.schluessel;
        feld->setObjectName(qt(name));
        feld->setReadOnly(true);
        feld->setAlignment(Qt::AlignRight);
        feld->setMaximumWidth(160);
        auto* bezeichnung = new QLabel(qt(k.bezeichnung), this);
        bezeichnung->setBuddy(feld);
        feld->setToolTip(qt(k.erlaeuterung));
        bezeichnung->setToolTip(qt(k.erlaeuterung));
        // Two columns of label and field.
        const int spalte = (zeile % 2) * 2;
        // Figure 3, for example, has spalte = (3 % 2) * 2 = 2 and row 3 / 2 = 1: its label stands
        // in column 2 and its field beside it in column 3.
        raster->addWidget(bezeichnung, zeile / 2, spalte);
        raster->addWidget(feld, zeile / 2, spalte + 1);
        felder[name] = feld;
        bezeichnungen_[k.schluessel] = bezeichnung;
        ++zeile;
    }
    // Spare width goes to the two label columns; the fields are limited in width above.
    raster->setColumnStretch(0, 1);
    raster->setColumnStretch(2, 1);
    raster->setHorizontalSpacing(12);

    LabelKomprimierungsgrad = new QLabel(qt(kErklaerungKomprimierungsgrad), this);
    LabelKomprimierungsgrad->setObjectName(QStringLiteral("LabelKomprimierungsgrad"));
    LabelKomprimierungsgrad->setWordWrap(true);

    ButtonCsvSpeichern = new QPushButton(QStringLiteral("Als CSV speichern …"), this);
    ButtonCsvSpeichern->setObjectName(QStringLiteral("ButtonCsvSpeichern"));
    ButtonCsvSpeichern->setAutoDefault(false);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(ButtonCsvSpeichern);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(TabelleCodes, 1);
    spalte->addWidget(LabelHinweis);
    spalte->addLayout(raster);
    spalte->addWidget(LabelKomprimierungsgrad);
    spalte->addLayout(knoepfe);

    connect(ButtonCsvSpeichern, &QPushButton::clicked, this, &FormCodetabelle::csvSpeichern);
    connect(TabelleCodes->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FormCodetabelle::zeileGewaehlt);
}

void FormCodetabelle::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only a show by the program reads the coder again. A window restored by the window system
    // keeps its sorting and its place.
    if (!event->spontaneous())
        aktualisieren();
}

void FormCodetabelle::aktualisieren() {
    const Tkomprimierung* coder = coder_();
    // Sorting is off while the rows are exchanged and the indicator is set, so that neither step
    // sorts by itself.
    TabelleCodes->setSortingEnabled(false);
    modell_->setzeTabelle(coder != nullptr ? codeTabelle(*coder) : TCodeTabelle{});
    // The rows arrive in the starting order; sorting by frequency, highest
    // first, keeps it, with ties by ascending code.
    TabelleCodes->horizontalHeader()->setSortIndicator(TCodetabellenModell::kHaeufigkeit,
                                                       Qt::DescendingOrder);
    // Switching sorting on sorts at once by the indicator, which is why that is set first. An
    // order chosen by the user through the header is thus reset at each update.
    TabelleCodes->setSortingEnabled(true);

    const TCodeTabelle& tabelle = modell_->tabelle();
    const bool bekannt = tabelle.haeufigkeitenBekannt;
    for (const TKennzahl& k : kennzahlen(tabelle)) {
        felder["Edit" + k.schluessel]->setText(qt(k.anzeige));
        // The labels are set again too, since they come from kennzahlen for this table and not for
        // the empty one used during construction.
        bezeichnungen_[k.schluessel]->setText(qt(k.bezeichnung));
    }
    // A damaged tree says so above the figures, which count each character
    // once.
    QStringList hinweise;
    if (!tabelle.zeilen.empty() && !bekannt)
        hinweise << qt(kHinweisKeineHaeufigkeiten);
    // Independent of the hint above: both may apply and then stand on separate lines. Without
    // either, the label is hidden and takes no space.
    if (tabelle.doppelteBlaetter())
        hinweise << qt(hinweisDoppelteBlaetter(tabelle.blaetter, tabelle.zeichenImBaum));
    LabelHinweis->setText(hinweise.join(QLatin1Char('\n')));
    LabelHinweis->setVisible(!hinweise.isEmpty());
    ButtonCsvSpeichern->setEnabled(!tabelle.zeilen.empty());
    // Must follow the sorting, because the row of a character is looked up in the order now shown.
    markiereZeichen(markiert_);
}

void FormCodetabelle::markiereZeichen(std::optional<unsigned char> zeichen) {
    // Remembered even when no row has the character, so that the next update can look for it
    // again.
    markiert_ = zeichen;
    const int zeile = zeichen ? modell_->zeileVon(*zeichen) : -1;
    QItemSelectionModel* auswahl = TabelleCodes->selectionModel();
    // The row the user has just clicked stays as it is.
    const QModelIndexList gewaehlt = auswahl->selectedRows();
    // Clearing and selecting again would change nothing here but could scroll the table under the
    // user's hand.
    if (zeile >= 0 && gewaehlt.size() == 1 && gewaehlt.front().row() == zeile)
        return;
    // A mark from elsewhere is no choice of the user's.
    const QScopedValueRollback markiert(markiertVonAussen_, true);
    // Clearing and selecting both trigger zeileGewaehlt, which the flag keeps silent. The rollback
    // object restores the flag on each way out, including the return just below.
    TabelleCodes->clearSelection();
    if (zeile < 0)
        return;
    TabelleCodes->selectRow(zeile);
    TabelleCodes->scrollTo(modell_->index(zeile, 0));
}

void FormCodetabelle::zeileGewaehlt() {
    if (markiertVonAussen_)
        return;
    const QModelIndexList zeilen = TabelleCodes->selectionModel()->selectedRows();
    // A selection that was cleared is not reported, and markiert_ keeps the last character.
    if (zeilen.isEmpty())
        return;
    // Several rows may be selected at once; only the first in the list is reported.
    const unsigned char zeichen = modell_->zeichenIn(zeilen.front().row());
    // Stored before the signal, so that a receiver which calls back into markiereZeichen or
    // aktualisieren meets the new state.
    markiert_ = zeichen;
    emit zeichenGewaehlt(zeichen);
}

void FormCodetabelle::csvSpeichern() {
    mitFehlerbericht(*desktop_, this, [&] {
        const std::optional<QString> antwort = desktop_->speichernUnter(
            this, TDateiArt{QStringLiteral("CSV-Datei (*.csv)"), QStringLiteral("csv")});
        if (!antwort)
            return;
        // Row by row: a damaged tree's words would make the whole text
        // hundreds of megabytes.
        speichereDatei(*antwort, [this](platform::TByteSenke& senke) {
            // Written from the table held by the model and not from a fresh look at the coder, so
            // the file matches the data in the window even if the coder has changed since.
            schreibeCsv(modell_->tabelle(), senke);
        });
    });
}
