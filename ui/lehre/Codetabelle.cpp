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

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <variant>

namespace {

enum Spalte { kZeichen, kCode, kHaeufigkeit, kRelativ, kCodewort, kLaenge, kAnteil, kSpalten };

// A cell that sorts by its own key, numbers as numbers, and among equal keys
// by ascending character code whichever way the column is sorted.
class TCodeZelle : public QTableWidgetItem {
  public:
    TCodeZelle(const QString& text, std::variant<double, QString> schluessel, int zeichen)
        : QTableWidgetItem(text), schluessel_(std::move(schluessel)), zeichen_(zeichen) {
        setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    bool operator<(const QTableWidgetItem& anderes) const override {
        const auto& b = static_cast<const TCodeZelle&>(anderes);
        if (schluessel_ != b.schluessel_)
            return schluessel_ < b.schluessel_;
        const bool absteigend =
            tableWidget() != nullptr &&
            tableWidget()->horizontalHeader()->sortIndicatorOrder() == Qt::DescendingOrder;
        return absteigend ? zeichen_ > b.zeichen_ : zeichen_ < b.zeichen_;
    }

  private:
    std::variant<double, QString> schluessel_;
    int zeichen_;
};

// A code word's cell: a long word shows shortened, and its tooltip, built
// only when it is asked for, holds the whole word.
class TCodewortZelle : public TCodeZelle {
  public:
    TCodewortZelle(const QString& text, double schluessel, int zeichen, const TCodeTabelle* tabelle,
                   std::size_t zeile)
        : TCodeZelle(text, schluessel, zeichen), tabelle_(tabelle), zeile_(zeile) {}
    QVariant data(int rolle) const override {
        const TCodeZeile& z = tabelle_->zeilen[zeile_];
        if (rolle != Qt::ToolTipRole || z.codewort.laenge <= TCodewortAngabe::kGanzBis)
            return TCodeZelle::data(rolle);
        // 64 bits a line, so that the tip fits on the screen's width.
        const std::string wort = codewort(*tabelle_, z);
        QString tipp;
        tipp.reserve(static_cast<qsizetype>(wort.size() + wort.size() / 64 + 1));
        for (std::size_t i = 0; i < wort.size(); i += 64) {
            if (i > 0)
                tipp += QLatin1Char('\n');
            tipp +=
                QLatin1String(wort.data() + i,
                              static_cast<qsizetype>(std::min<std::size_t>(64, wort.size() - i)));
        }
        return tipp;
    }

  private:
    // The window's table, which outlives its cells.
    const TCodeTabelle* tabelle_;
    std::size_t zeile_;
};

// Code words sort by length first, as in the tree's levels, and then as
// bits: among words of one length that is the order of their leaves from
// left to right, which preorder gives. Lengths stay below 2^16 and leaves
// below 2^17, so the key is exact.
double codewortSchluessel(const TCodewortAngabe& wort) {
    return static_cast<double>(wort.laenge) * 131072.0 + static_cast<double>(wort.blatt);
}

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

FormCodetabelle::FormCodetabelle(TDesktop* desktop, std::function<const Tkomprimierung*()> coder,
                                 QWidget* parent)
    : QWidget(parent, Qt::Window), desktop_(desktop), coder_(std::move(coder)) {
    setObjectName(QStringLiteral("FormCodetabelle"));
    setWindowTitle(QStringLiteral("Codetabelle"));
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

    TabelleCodes = new QTableWidget(0, kSpalten, this);
    TabelleCodes->setObjectName(QStringLiteral("TabelleCodes"));
    QStringList titel;
    for (const std::string& t : spaltenTitel())
        titel << qt(t);
    TabelleCodes->setHorizontalHeaderLabels(titel);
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
    for (const TKennzahl& k : kennzahlen(TCodeTabelle{})) {
        auto* feld = new QLineEdit(this);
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
        raster->addWidget(bezeichnung, zeile / 2, spalte);
        raster->addWidget(feld, zeile / 2, spalte + 1);
        felder[name] = feld;
        bezeichnungen_[k.schluessel] = bezeichnung;
        ++zeile;
    }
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
    connect(TabelleCodes, &QTableWidget::itemSelectionChanged, this,
            &FormCodetabelle::zeileGewaehlt);
}

void FormCodetabelle::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous())
        aktualisieren();
}

void FormCodetabelle::aktualisieren() {
    // The code word cells read the window's table: they go before it does.
    TabelleCodes->setSortingEnabled(false);
    TabelleCodes->setRowCount(0);
    const Tkomprimierung* coder = coder_();
    tabelle_ = coder != nullptr ? codeTabelle(*coder) : TCodeTabelle{};
    const bool bekannt = tabelle_.haeufigkeitenBekannt;

    // A damaged tree has up to 32,768 rows: the header measures, the view
    // hears of and the table sorts them once, after they are all in.
    TabelleCodes->setSortingEnabled(false);
    TabelleCodes->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    TabelleCodes->setUpdatesEnabled(false);
    TabelleCodes->clearContents();
    TabelleCodes->setRowCount(static_cast<int>(tabelle_.zeilen.size()));
    QAbstractItemModel* modell = TabelleCodes->model();
    std::optional<QSignalBlocker> sperre(modell);
    QFont zeichenSchrift = TabelleCodes->font();
    zeichenSchrift.setPointSizeF(zeichenSchrift.pointSizeF() + 2);
    zeichenSchrift.setBold(true);
    // FreeSans has the control pictures that DejaVu Sans lacks.
    zeichenSchrift.setFamilies(
        {zeichenSchrift.family(), QStringLiteral("FreeSans"), QStringLiteral("FreeSerif")});
    QFont codeSchrift(QStringLiteral("DejaVu Sans Mono"));
    codeSchrift.setPointSizeF(TabelleCodes->font().pointSizeF());
    for (std::size_t i = 0; i < tabelle_.zeilen.size(); ++i) {
        const TCodeZeile& z = tabelle_.zeilen[i];
        const std::vector<std::string> texte = zeilenTexte(z, bekannt);
        const std::variant<double, QString> schluessel[kSpalten] = {
            qt(texte[kZeichen]),
            static_cast<double>(z.zeichen),
            static_cast<double>(z.haeufigkeit),
            z.relativ,
            codewortSchluessel(z.codewort),
            static_cast<double>(z.codewort.size()),
            z.anteil};
        for (int s = 0; s < kSpalten; ++s) {
            const QString text = qt(texte[static_cast<std::size_t>(s)]);
            TCodeZelle* zelle = s == kCodewort
                                    ? new TCodewortZelle(text, codewortSchluessel(z.codewort),
                                                         z.zeichen, &tabelle_, i)
                                    : new TCodeZelle(text, schluessel[s], z.zeichen);
            if (s == kZeichen) {
                // Control pictures exist only in regular fonts.
                QFont schrift = zeichenSchrift;
                schrift.setBold(z.zeichen >= 32 && z.zeichen != 127);
                zelle->setFont(schrift);
                zelle->setTextAlignment(Qt::AlignCenter);
            } else if (s == kCodewort) {
                zelle->setFont(codeSchrift);
            } else {
                zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            TabelleCodes->setItem(static_cast<int>(i), s, zelle);
        }
    }
    sperre.reset();
    if (!tabelle_.zeilen.empty())
        emit modell->dataChanged(modell->index(0, 0),
                                 modell->index(modell->rowCount() - 1, kSpalten - 1));
    // The rows arrive in the starting order; sorting by frequency, highest
    // first, keeps it, with ties by ascending code.
    TabelleCodes->horizontalHeader()->setSortIndicator(kHaeufigkeit, Qt::DescendingOrder);
    TabelleCodes->setSortingEnabled(true);
    TabelleCodes->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    TabelleCodes->setUpdatesEnabled(true);

    for (const TKennzahl& k : kennzahlen(tabelle_)) {
        felder["Edit" + k.schluessel]->setText(qt(k.anzeige));
        bezeichnungen_[k.schluessel]->setText(qt(k.bezeichnung));
    }
    // A damaged tree says so above the figures, which count each character
    // once.
    QStringList hinweise;
    if (!tabelle_.zeilen.empty() && !bekannt)
        hinweise << qt(kHinweisKeineHaeufigkeiten);
    if (tabelle_.doppelteBlaetter())
        hinweise << qt(hinweisDoppelteBlaetter(tabelle_.blaetter, tabelle_.zeichenImBaum));
    LabelHinweis->setText(hinweise.join(QLatin1Char('\n')));
    LabelHinweis->setVisible(!hinweise.isEmpty());
    ButtonCsvSpeichern->setEnabled(!tabelle_.zeilen.empty());
    markiereZeichen(markiert_);
}

void FormCodetabelle::markiereZeichen(std::optional<unsigned char> zeichen) {
    markiert_ = zeichen;
    const QTableWidgetItem* ziel = nullptr;
    const QString code = zeichen ? QString::number(*zeichen) : QString();
    for (int zeile = 0; zeichen && ziel == nullptr && zeile < TabelleCodes->rowCount(); ++zeile) {
        const QTableWidgetItem* zelle = TabelleCodes->item(zeile, kCode);
        if (zelle != nullptr && zelle->text() == code)
            ziel = zelle;
    }
    // The row the user has just clicked stays as it is.
    const QList<QTableWidgetItem*> gewaehlt = TabelleCodes->selectedItems();
    if (ziel != nullptr && gewaehlt.size() == kSpalten && gewaehlt.front()->row() == ziel->row())
        return;
    // A mark from elsewhere is no choice of the user's.
    const QSignalBlocker sperre(TabelleCodes);
    TabelleCodes->clearSelection();
    if (ziel == nullptr)
        return;
    TabelleCodes->selectRow(ziel->row());
    TabelleCodes->scrollToItem(ziel);
}

void FormCodetabelle::zeileGewaehlt() {
    const QList<QTableWidgetItem*> zellen = TabelleCodes->selectedItems();
    if (zellen.isEmpty())
        return;
    const QTableWidgetItem* code = TabelleCodes->item(zellen.front()->row(), kCode);
    bool zahl = false;
    const int zeichen = code != nullptr ? code->text().toInt(&zahl) : -1;
    if (zahl && zeichen >= 0 && zeichen <= 255) {
        markiert_ = static_cast<unsigned char>(zeichen);
        emit zeichenGewaehlt(static_cast<unsigned char>(zeichen));
    }
}

void FormCodetabelle::csvSpeichern() {
    mitFehlerbericht(*desktop_, this, [&] {
        const std::optional<QString> antwort = desktop_->speichernUnter(
            this, TDateiArt{QStringLiteral("CSV-Datei (*.csv)"), QStringLiteral("csv")});
        if (!antwort)
            return;
        // Row by row: a damaged tree's words would make the whole text
        // hundreds of megabytes.
        speichereDatei(*antwort,
                       [this](platform::TByteSenke& senke) { schreibeCsv(tabelle_, senke); });
    });
}
