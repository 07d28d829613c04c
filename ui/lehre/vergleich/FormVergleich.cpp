// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/lehre/vergleich/FormVergleich.h"

#include "coder/Huffman.h"
#include "teaching/TexteVergleich.h"
#include "teaching/Zahlen.h"
#include "teaching/Zeichen.h"
#include "ui/Zugang.h"
#include "ui/gemeinsam/Farben.h"
#include "ui/lehre/vergleich/Balkendiagramm.h"
#include "ui/lehre/vergleich/VergleichSeiten.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Shows a window that compares coding methods for the current text in a table, a bar chart and
// three pages of details. Each time the program shows it, aktualisieren fetches the source,
// computes vergleich_ and refills everything from that one result. The table's current row is the
// selection: a click in the chart only selects a row there, and the table's signal then leads to
// zeigeAuswahl, which updates the mark and the pages. A new length limit takes a shorter way
// through grenzeGeaendert, which refills one table row, the chart and the pages. Table rows, chart
// bars and vergleich_.zeilen share the order of kAlleVerfahren, on which the index arithmetic
// relies.
enum Spalte { kName, kBits, kJeZeichen, kEffizienz, kSpeicher, kSpalten };

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

// The flags leave out editing. The item has no owner until setItem hands it to a table, which then
// deletes it.
QTableWidgetItem* zelle(const QString& text, Qt::Alignment ausrichtung) {
    auto* z = new QTableWidgetItem(text);
    z->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    z->setTextAlignment(ausrichtung);
    return z;
}

QStringList titel(const std::vector<std::string>& texte) {
    QStringList liste;
    for (const std::string& t : texte)
        liste << qt(t);
    return liste;
}

QTextBrowser* seite(QWidget* eltern, const char* name) {
    auto* browser = new QTextBrowser(eltern);
    browser->setObjectName(QString::fromLatin1(name));
    // A click on a link must not make the browser load another document in place of the page.
    browser->setOpenLinks(false);
    return browser;
}

// Rows that belong to Huffman's tree show hatched in the chart.
bool ausHuffmansBaum(TVerfahren v) {
    return v == TVerfahren::Huffman || v == TVerfahren::HuffmanKanonisch ||
           v == TVerfahren::HuffmanBegrenzt;
}

} // namespace

// With the flag Qt::Window it is a window of its own even when it has a parent, which still owns
// it. The source is only stored here and first called when the window is shown. The controls have
// to exist before they can be given names.
FormVergleich::FormVergleich(std::function<TQuelle()> quelle, QWidget* parent)
    : QWidget(parent, Qt::Window), quelle_(std::move(quelle)) {
    setObjectName(QStringLiteral("FormVergleich"));
    setWindowTitle(tr("Verfahren vergleichen"));
    erzeugeSteuerelemente();
    resize(1060, 820);
    benenne(TabelleVerfahren, tr("Verfahren"),
            tr("Je Verfahren die Bits des ganzen Textes, die Bits je Zeichen, die Effizienz und "
               "die Bits für den Code."));
    // The chart describes its bars itself.
    benenne(DiagrammBits, tr("Balkendiagramm der Bits gesamt"));
    benenne(TabelleWoerter, tr("Codewörter des gewählten Verfahrens"));
    benenne(BrowserKanonisch, tr("Kanonischer Code"));
    benenne(BrowserArithmetisch, tr("Arithmetische Codierung"));
    benenne(Seiten, tr("Einzelheiten zum gewählten Verfahren"));
    benenneNachEtiketten(*this);
    schliesseMitEscape(*this);
}

FormVergleich::~FormVergleich() = default;

void FormVergleich::erzeugeSteuerelemente() {
    QFont schrift = font();
    // A font set in pixels reports a point size of -1, so the lower bound covers that case as well
    // as fonts that are too small.
    schrift.setPointSizeF(std::max(10.0, schrift.pointSizeF()));
    setFont(schrift);

    LabelHinweis = new QLabel(this);
    LabelHinweis->setObjectName(QStringLiteral("LabelHinweis"));
    LabelHinweis->setWordWrap(true);
    LabelHinweis->setTextFormat(Qt::PlainText);
    LabelHinweis->setStyleSheet(
        QStringLiteral("QLabel { color: %1; font-weight: bold; }").arg(farben::kHinweis.name()));
    LabelHinweis->hide();

    TabelleVerfahren = new QTableWidget(static_cast<int>(kAlleVerfahren.size()), kSpalten, this);
    TabelleVerfahren->setObjectName(QStringLiteral("TabelleVerfahren"));
    TabelleVerfahren->setHorizontalHeaderLabels(titel(vergleichSpalten()));
    const std::vector<std::string> erklaerungen = vergleichSpaltenErklaerung();
    // Header items exist only once the labels are set, so this loop has to follow them. The list
    // of explanations needs an entry for each column, in the order of the enum.
    for (int s = 0; s < kSpalten; ++s)
        TabelleVerfahren->horizontalHeaderItem(s)->setToolTip(
            qt(erklaerungen[static_cast<std::size_t>(s)]));
    TabelleVerfahren->verticalHeader()->hide();
    TabelleVerfahren->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TabelleVerfahren->setSelectionBehavior(QAbstractItemView::SelectRows);
    TabelleVerfahren->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for the next control instead of walking through its cells.
    TabelleVerfahren->setTabKeyNavigation(false);
    TabelleVerfahren->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    TabelleVerfahren->horizontalHeader()->setStretchLastSection(true);
    // As high as its nine rows, so that the pages below get the rest.
    TabelleVerfahren->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    TabelleVerfahren->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With Maximum the size hint, here the height of the contents, is the upper limit, so spare
    // height does not go to the table.
    TabelleVerfahren->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    TabelleVerfahren->setToolTip(tr("Ein Klick auf eine Zeile zeigt unten ihre Codewörter."));

    DiagrammBits = new TBalkendiagramm(this);
    DiagrammBits->setObjectName(QStringLiteral("DiagrammBits"));
    DiagrammBits->setToolTip(tr("Die Bits gesamt jedes Verfahrens; die gestrichelte Linie steht "
                                "bei der Entropie, der Grenze. Ein Klick wählt die Zeile."));

    LabelGrenze = new QLabel(qt(grenzeBeschriftung()), this);
    LabelGrenze->setObjectName(QStringLiteral("LabelGrenze"));
    AuswahlGrenze = new QSpinBox(this);
    AuswahlGrenze->setObjectName(QStringLiteral("AuswahlGrenze"));
    AuswahlGrenze->setSuffix(tr(" Bit"));
    // The label's shortcut letter, if its text has one, moves the focus to the spin box.
    LabelGrenze->setBuddy(AuswahlGrenze);

    Seiten = new QTabWidget(this);
    Seiten->setObjectName(QStringLiteral("Seiten"));
    auto* woerter = new QWidget(Seiten);
    woerter->setObjectName(QStringLiteral("SeiteWoerter"));
    LabelWoerter = new QLabel(woerter);
    LabelWoerter->setObjectName(QStringLiteral("LabelWoerter"));
    LabelWoerter->setTextFormat(Qt::PlainText);
    LabelWoerter->setWordWrap(true);
    // Four columns are fixed, but what the last two hold depends on the method; zeigeWoerter sets
    // the headings and the number of rows each time.
    TabelleWoerter = new QTableWidget(0, 4, woerter);
    TabelleWoerter->setObjectName(QStringLiteral("TabelleWoerter"));
    TabelleWoerter->verticalHeader()->hide();
    TabelleWoerter->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TabelleWoerter->setSelectionBehavior(QAbstractItemView::SelectRows);
    TabelleWoerter->setTabKeyNavigation(false);
    TabelleWoerter->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    TabelleWoerter->setToolTip(tr("Jedes Zeichen mit seinem Codewort im gewählten Verfahren, das "
                                  "häufigste zuerst."));
    auto* woerterSpalte = new QVBoxLayout(woerter);
    woerterSpalte->addWidget(LabelWoerter);
    woerterSpalte->addWidget(TabelleWoerter, 1);
    Seiten->addTab(woerter, tr("Code&wörter"));
    BrowserKanonisch = seite(Seiten, "BrowserKanonisch");
    Seiten->addTab(BrowserKanonisch, tr("&Kanonischer Code"));
    BrowserArithmetisch = seite(Seiten, "BrowserArithmetisch");
    Seiten->addTab(BrowserArithmetisch, tr("A&rithmetische Codierung"));

    auto* oben = new QWidget(this);
    oben->setObjectName(QStringLiteral("Oben"));
    auto* tabelleUndBild = new QHBoxLayout;
    tabelleUndBild->addWidget(TabelleVerfahren, 3);
    tabelleUndBild->addWidget(DiagrammBits, 2);
    auto* grenze = new QHBoxLayout;
    grenze->addWidget(LabelGrenze);
    grenze->addWidget(AuswahlGrenze);
    grenze->addStretch();
    auto* obenSpalte = new QVBoxLayout(oben);
    obenSpalte->setContentsMargins(0, 0, 0, 0);
    obenSpalte->addLayout(tabelleUndBild, 1);
    obenSpalte->addLayout(grenze);

    auto* teiler = new QSplitter(Qt::Vertical, this);
    teiler->setObjectName(QStringLiteral("Teiler"));
    teiler->setChildrenCollapsible(false);
    teiler->addWidget(oben);
    teiler->addWidget(Seiten);
    // When the window grows, the extra height goes to the pages and the upper part keeps its size.
    teiler->setStretchFactor(0, 0);
    teiler->setStretchFactor(1, 1);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(LabelHinweis);
    spalte->addWidget(teiler, 1);

    // Covers mouse, keyboard and selectRow alike. Selecting the row that is already current emits
    // nothing, which is why aktualisieren calls zeigeAuswahl itself.
    connect(TabelleVerfahren, &QTableWidget::currentCellChanged, this, [this] { zeigeAuswahl(); });
    connect(DiagrammBits, &TBalkendiagramm::angeklickt, this,
            [this](int zeile) { TabelleVerfahren->selectRow(zeile); });
    connect(AuswahlGrenze, &QSpinBox::valueChanged, this, &FormVergleich::grenzeGeaendert);
}

void FormVergleich::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, such as when a minimised window is
    // restored. Only a show by the program computes the comparison again.
    if (!event->spontaneous())
        aktualisieren();
}

// Without a current row this falls back to Huffman, the same method whose row aktualisieren
// selects at first.
TVerfahren FormVergleich::gewaehlt() const {
    const int zeile = TabelleVerfahren->currentRow();
    if (zeile < 0 || zeile >= static_cast<int>(kAlleVerfahren.size()))
        return TVerfahren::Huffman;
    return kAlleVerfahren[static_cast<std::size_t>(zeile)];
}

void FormVergleich::aktualisieren() {
    const TQuelle q = quelle_();
    // Coder and text are both needed. If either is missing, the comparison is still computed, from
    // an empty tree and no text, so that the window has rows to show.
    if (q.coder != nullptr && q.text != nullptr)
        vergleich_ = vergleiche(*q.coder, *q.text, grenzeGewaehlt_);
    else
        vergleich_ = vergleiche(std::nullopt, TCodebaum{}, nullptr, grenzeGewaehlt_);

    QStringList hinweise;
    // Missing counts are worth a hint only when there are characters at all; an empty source shows
    // none.
    if (!vergleich_.haeufigkeitenBekannt && vergleich_.verschiedene > 0)
        hinweise << qt(hinweisOhneHaeufigkeiten());
    if (vergleich_.doppelteBlaetter)
        hinweise << qt(hinweisDoppelteZeichen());
    LabelHinweis->setText(hinweise.join(QLatin1Char('\n')));
    LabelHinweis->setVisible(!hinweise.isEmpty());

    {
        // Setting the range can clamp the old value and emit valueChanged. That would run
        // grenzeGeaendert and store a computed limit as if the user had chosen it.
        const QSignalBlocker sperre(AuswahlGrenze);
        // The upper end is never below the lower one: a shortest limit of 3 with a longest of 0
        // gives the range 3 to 3.
        AuswahlGrenze->setRange(
            static_cast<int>(vergleich_.kuerzesteGrenze),
            static_cast<int>(std::max(vergleich_.kuerzesteGrenze, vergleich_.laengsteGrenze)));
        AuswahlGrenze->setValue(static_cast<int>(vergleich_.grenze));
    }
    // A limit can be chosen only when the counts are known and at least two different characters
    // occur.
    const bool grenzeWaehlbar = vergleich_.haeufigkeitenBekannt && vergleich_.verschiedene > 1;
    AuswahlGrenze->setEnabled(grenzeWaehlbar);
    LabelGrenze->setEnabled(grenzeWaehlbar);
    AuswahlGrenze->setToolTip(
        qt(grenzeErklaerung(vergleich_.kuerzesteGrenze, vergleich_.laengsteGrenze)));

    fuelleVerfahren();
    // Only the first time, when no row is current; later refreshes keep the user's row.
    if (TabelleVerfahren->currentRow() < 0) {
        const auto huffman =
            std::find(kAlleVerfahren.begin(), kAlleVerfahren.end(), TVerfahren::Huffman) -
            kAlleVerfahren.begin();
        TabelleVerfahren->selectRow(static_cast<int>(huffman));
    }
    // Called even if selectRow has just done so through the signal, because on later refreshes the
    // row stays the same and no signal comes.
    zeigeAuswahl();
}

void FormVergleich::fuelleVerfahren() {
    for (int zeile = 0; zeile < static_cast<int>(kAlleVerfahren.size()); ++zeile)
        fuelleZeile(zeile);
    TabelleVerfahren->resizeColumnsToContents();
    fuelleDiagramm();
}

// Replaces all items of one row; the table deletes the old ones. The method's name is built with
// the current limit, so it has to be renewed when the limit changes, not just the figures.
void FormVergleich::fuelleZeile(int zeile) {
    const TVerfahrensZeile& z = vergleich_.zeilen[static_cast<std::size_t>(zeile)];
    const Qt::Alignment rechts = Qt::AlignRight | Qt::AlignVCenter;
    auto* name =
        zelle(qt(verfahrensName(z.verfahren, vergleich_.grenze)), Qt::AlignLeft | Qt::AlignVCenter);
    name->setToolTip(qt(verfahrensErklaerung(z.verfahren)));
    TabelleVerfahren->setItem(zeile, kName, name);
    TabelleVerfahren->setItem(zeile, kBits, zelle(qt(anzeigeBits(z)), rechts));
    TabelleVerfahren->setItem(zeile, kJeZeichen, zelle(qt(anzeigeBitsJeZeichen(z)), rechts));
    TabelleVerfahren->setItem(zeile, kEffizienz, zelle(qt(anzeigeEffizienz(z)), rechts));
    auto* speicher = zelle(qt(anzeigeSpeicher(z)), rechts);
    QString tipp = qt(speicherErklaerung(z.speicherform));
    // The note is added only when the row uses the Deflate form of storage, does not count as
    // Deflate, and its longest code word exceeds Deflate's limit.
    if (z.speicherform == TSpeicherform::DeflateLaengen && !z.deflate &&
        laengstes(z.laengen) > kanonisch::kLaengsteDeflate)
        tipp += QLatin1Char('\n') + qt(hinweisNichtDeflate(laengstes(z.laengen)));
    speicher->setToolTip(tipp);
    TabelleVerfahren->setItem(zeile, kSpeicher, speicher);
}

void FormVergleich::fuelleDiagramm() {
    std::vector<TBalkendiagramm::Balken> balken;
    for (const TVerfahrensZeile& z : vergleich_.zeilen) {
        TBalkendiagramm::Balken b;
        b.name = qt(verfahrensName(z.verfahren, vergleich_.grenze));
        // May be empty; the chart then draws no bar and shows the text for an unknown figure
        // instead.
        b.wert = z.bits;
        b.text = z.bits ? qt(anzeigeBits(z)) : tr("unbekannt");
        b.schraffiert = ausHuffmansBaum(z.verfahren);
        balken.push_back(std::move(b));
    }
    // The entropy's bits place the dashed line. If they are unknown, the chart gets no bound and
    // draws none.
    DiagrammBits->setDaten(std::move(balken), vergleich_.zeile(TVerfahren::Entropie).bits);
    // Set after the data, since setDaten checks the old mark against the new number of bars.
    DiagrammBits->setMarkiert(TabelleVerfahren->currentRow());
}

void FormVergleich::zeigeAuswahl() {
    // Before the first refresh there is nothing to show, and the lookups by method further down
    // need the rows.
    if (vergleich_.zeilen.empty())
        return;
    DiagrammBits->setMarkiert(TabelleVerfahren->currentRow());
    zeigeWoerter();
    // The canonical page follows the selection only for the limited code. For any other row, the
    // arithmetic one for example, it shows the canonical Huffman code.
    const TVerfahren kanonisch = gewaehlt() == TVerfahren::HuffmanBegrenzt
                                     ? TVerfahren::HuffmanBegrenzt
                                     : TVerfahren::HuffmanKanonisch;
    BrowserKanonisch->setHtml(kanonischHtml(vergleich_, kanonisch));
    BrowserArithmetisch->setHtml(arithmetischHtml(vergleich_));
}

void FormVergleich::zeigeWoerter() {
    const TVerfahren verfahren = gewaehlt();
    const TVerfahrensZeile& z = vergleich_.zeile(verfahren);
    const bool bekannt = vergleich_.haeufigkeitenBekannt;
    const bool mitWort = z.hatWoerter;
    // Three cases follow: a method with code words lists them; arithmetic coding and the entropy
    // list each character's share and information, provided the counts are known; otherwise the
    // table stays without rows.
    const bool mitAnteil =
        !mitWort && bekannt &&
        (verfahren == TVerfahren::Arithmetisch || verfahren == TVerfahren::Entropie);
    QString ueberschrift = qt(woerterTitel(verfahren, vergleich_.grenze));
    if (!mitWort)
        ueberschrift += QLatin1Char('\n') + qt(woerterKeine(verfahren));
    LabelWoerter->setText(ueberschrift);

    // The characters: highest count first, equal counts by ascending code;
    // without counts, those of the tree by code.
    const TLaengen& vorhanden = vergleich_.zeile(TVerfahren::AchtBit).laengen;
    std::vector<int> zeichen;
    // The lengths of the eight-bit code serve as the list of characters present: a length above 0
    // means that the character occurs. Going up by code prepares the order for equal counts.
    for (int c = 0; c < 256; ++c)
        if (vorhanden[static_cast<std::size_t>(c)] > 0)
            zeichen.push_back(c);
    // The sort must be stable, as it compares counts alone. With counts a 3, b 3 and e 5 the order
    // is e, a, b; with all counts equal it stays by code.
    std::stable_sort(zeichen.begin(), zeichen.end(), [this](int a, int b) {
        return vergleich_.haeufigkeit[static_cast<std::size_t>(a)] >
               vergleich_.haeufigkeit[static_cast<std::size_t>(b)];
    });

    // Clearing takes the headings away along with the items, so they are set again on the next
    // line.
    TabelleWoerter->clear();
    TabelleWoerter->setHorizontalHeaderLabels(titel(woerterSpalten(!mitAnteil)));
    TabelleWoerter->setRowCount(mitWort || mitAnteil ? static_cast<int>(zeichen.size()) : 0);
    QFont zeichenSchrift = TabelleWoerter->font();
    zeichenSchrift.setBold(true);
    // FreeSans has the control pictures that DejaVu Sans lacks.
    zeichenSchrift.setFamilies(
        {zeichenSchrift.family(), QStringLiteral("FreeSans"), QStringLiteral("FreeSerif")});
    QFont codeSchrift(QStringLiteral("DejaVu Sans Mono"));
    codeSchrift.setPointSizeF(TabelleWoerter->font().pointSizeF());
    const Qt::Alignment rechts = Qt::AlignRight | Qt::AlignVCenter;
    for (int zeile = 0; zeile < TabelleWoerter->rowCount(); ++zeile) {
        const auto c = static_cast<std::size_t>(zeichen[static_cast<std::size_t>(zeile)]);
        auto* name = zelle(qt(zeichen::sichtbar(static_cast<unsigned char>(c))), Qt::AlignCenter);
        name->setFont(zeichenSchrift);
        const std::string byte = zeichen::byteName(static_cast<unsigned char>(c));
        // Characters without a name of their own show their numeric code in the tooltip.
        name->setToolTip(byte.empty() ? tr("Zeichencode %1").arg(c) : qt(byte));
        TabelleWoerter->setItem(zeile, 0, name);
        const std::uint32_t h = vergleich_.haeufigkeit[c];
        TabelleWoerter->setItem(zeile, 1,
                                zelle(bekannt ? QString::number(h) : QStringLiteral("–"), rechts));
        if (mitWort) {
            auto* wort = zelle(qt(z.woerter[c]), Qt::AlignLeft | Qt::AlignVCenter);
            wort->setFont(codeSchrift);
            TabelleWoerter->setItem(zeile, 2, wort);
            TabelleWoerter->setItem(zeile, 3, zelle(QString::number(z.laengen[c]), rechts));
        } else {
            // Reached only when rows exist without code words, so the counts are known here. Both
            // sides become double first, as whole numbers would divide to 0: a count of 3 in 12
            // characters gives 0.25.
            const double p = static_cast<double>(h) / static_cast<double>(vergleich_.anzahl);
            TabelleWoerter->setItem(zeile, 2, zelle(qt(dezimal(p, 4)), rechts));
            TabelleWoerter->setItem(
                zeile, 3, zelle(qt(bitZahl(informationsgehalt(h, vergleich_.anzahl))), rechts));
        }
    }
    TabelleWoerter->resizeColumnsToContents();
}

void FormVergleich::grenzeGeaendert(int grenze) {
    // Ignores a change that comes before the first comparison, and values below 1, which are no
    // usable length.
    if (vergleich_.zeilen.empty() || grenze < 1)
        return;
    // Remembered beyond this comparison: the next aktualisieren passes it on, so the choice lasts
    // when the window is shown again.
    grenzeGewaehlt_ = static_cast<std::uint32_t>(grenze);
    setzeGrenze(vergleich_, *grenzeGewaehlt_);
    const auto zeile =
        std::find(kAlleVerfahren.begin(), kAlleVerfahren.end(), TVerfahren::HuffmanBegrenzt) -
        kAlleVerfahren.begin();
    fuelleZeile(static_cast<int>(zeile));
    // The whole chart is filled again, not one bar, because a new total can change the highest
    // value and with it the scale of all bars.
    fuelleDiagramm();
    // Needed even though the selected row is the same: its code words and the canonical page may
    // depend on the limit.
    zeigeAuswahl();
}
