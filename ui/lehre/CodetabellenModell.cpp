// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/lehre/CodetabellenModell.h"

#include "teaching/Csv.h"
#include "teaching/Zahlen.h"

#include <QWidget>

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

// Code words sort by length first, as in the tree's levels, and then as
// bits: among words of one length that is the order of their leaves from
// left to right, which preorder gives.
std::pair<std::size_t, int> codewortSchluessel(const TCodewortAngabe& wort) {
    // Pairs compare by their first member and then by their second, so {2, 9} sorts before {3, 1}:
    // the shorter word wins whatever its leaf.
    return {wort.laenge, wort.blatt};
}

} // namespace

TCodetabellenModell::TCodetabellenModell(QWidget* ansicht, QObject* parent)
    : QAbstractTableModel(parent), ansicht_(ansicht) {
    for (const std::string& t : spaltenTitel())
        titel_ << qt(t);
    // The visible forms of all 256 byte values are made once here. Painting a cell and each
    // comparison in sort then only look them up.
    for (int c = 0; c < 256; ++c)
        zeichenTexte_[static_cast<std::size_t>(c)] =
            qt(sichtbaresZeichen(static_cast<unsigned char>(c)));
}

// The reset makes attached views drop their selection and every index they hold, so a caller that
// wants a row marked must select it again. An earlier sort is not reapplied.
void TCodetabellenModell::setzeTabelle(TCodeTabelle tabelle) {
    beginResetModel();
    tabelle_ = std::move(tabelle);
    folge_.resize(tabelle_.zeilen.size());
    // folge_ starts as the identity, 0, 1, 2 for three rows, and stays a permutation of the
    // table's rows. The table itself is never reordered; sort only rearranges these numbers.
    std::iota(folge_.begin(), folge_.end(), 0);
    endResetModel();
}

// Turns a row of the view into the table's row through folge_. There is no range check: z must lie
// from 0 to rowCount() - 1, so the -1 of zeileVon must not be passed on.
const TCodeZeile& TCodetabellenModell::zeile(int z) const {
    return tabelle_.zeilen[static_cast<std::size_t>(folge_[static_cast<std::size_t>(z)])];
}

int TCodetabellenModell::zeileVon(unsigned char zeichen) const {
    // The leaf that comes first in the tree: a damaged tree may hold the
    // character on several.
    int beste = -1;
    // After a sort the character may stand anywhere, so every row is looked at. The smallest table
    // row wins, not the topmost view row: with folge_ {5, 2, 7} and the character in table rows 5
    // and 2, the result is view row 1.
    for (int z = 0; z < rowCount(); ++z)
        if (zeile(z).zeichen == zeichen &&
            (beste < 0 ||
             folge_[static_cast<std::size_t>(z)] < folge_[static_cast<std::size_t>(beste)]))
            beste = z;
    return beste;
}

unsigned char TCodetabellenModell::zeichenIn(int z) const {
    return zeile(z).zeichen;
}

int TCodetabellenModell::rowCount(const QModelIndex& eltern) const {
    // A table has no child rows, so a valid parent gets 0; Qt expects this of a flat model.
    return eltern.isValid() ? 0 : static_cast<int>(folge_.size());
}

int TCodetabellenModell::columnCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : kSpalten;
}

Qt::ItemFlags TCodetabellenModell::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

QVariant TCodetabellenModell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const {
    if (richtung == Qt::Horizontal && rolle == Qt::DisplayRole && abschnitt >= 0 &&
        abschnitt < titel_.size())
        return titel_[abschnitt];
    // Row headers and the other roles fall to the base class, which numbers sections from 1.
    return QAbstractTableModel::headerData(abschnitt, richtung, rolle);
}

QString TCodetabellenModell::text(const TCodeZeile& z, int spalte) const {
    // Without known frequencies the three columns that depend on them stay blank instead of
    // showing a misleading 0.
    const bool bekannt = tabelle_.haeufigkeitenBekannt;
    switch (static_cast<Spalte>(spalte)) {
    case kZeichen:
        return zeichenTexte_[z.zeichen];
    case kCode:
        return QString::number(z.zeichen);
    case kHaeufigkeit:
        return bekannt ? QString::number(z.haeufigkeit) : QString();
    case kRelativ:
        return bekannt ? qt(dezimal(z.relativ, 4)) : QString();
    case kCodewort:
        return qt(z.codewort.zelle);
    case kLaenge:
        return QString::number(z.codewort.laenge);
    case kAnteil:
        return bekannt ? qt(bitZahl(z.anteil)) : QString();
    case kSpalten:
        break;
    }
    return {};
}

// A long word shows shortened; its tip holds the whole word, 64 bits a
// line, so that it fits on the screen's width.
QString TCodetabellenModell::tipp(const TCodeZeile& z) const {
    if (z.codewort.laenge <= TCodewortAngabe::kGanzBis)
        return {};
    // The row keeps only the text for its cell, so the full word is built from the table each time
    // a tip is asked for.
    const std::string wort = codewort(tabelle_, z);
    QString tipp;
    tipp.reserve(static_cast<qsizetype>(wort.size() + wort.size() / 64 + 1));
    // A word of 150 bits gives lines of 64, 64 and 22. The break goes before every line but the
    // first, so none trails at the end.
    for (std::size_t i = 0; i < wort.size(); i += 64) {
        if (i > 0)
            tipp += QLatin1Char('\n');
        tipp += QLatin1String(wort.data() + i,
                              static_cast<qsizetype>(std::min<std::size_t>(64, wort.size() - i)));
    }
    return tipp;
}

void TCodetabellenModell::pruefeSchriften() const {
    // ansicht_ is a QPointer and reads null once the view is destroyed; the default font then
    // stands in.
    const QFont ansicht = ansicht_ ? ansicht_->font() : QFont();
    if (ansicht == basis_ && zeichenSchrift_.pointSizeF() > 0)
        return;
    basis_ = ansicht;
    zeichenSchrift_ = ansicht;
    zeichenSchrift_.setPointSizeF(ansicht.pointSizeF() + 2);
    zeichenSchrift_.setBold(true);
    // FreeSans has the control pictures that DejaVu Sans lacks.
    zeichenSchrift_.setFamilies(
        {ansicht.family(), QStringLiteral("FreeSans"), QStringLiteral("FreeSerif")});
    // Control pictures exist only in regular fonts.
    steuerSchrift_ = zeichenSchrift_;
    steuerSchrift_.setBold(false);
    codeSchrift_ = QFont(QStringLiteral("DejaVu Sans Mono"));
    codeSchrift_.setPointSizeF(ansicht.pointSizeF());
}

QVariant TCodetabellenModell::data(const QModelIndex& index, int rolle) const {
    // This check guards the unchecked lookup in zeile below.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= kSpalten)
        return {};
    const TCodeZeile& z = zeile(index.row());
    const int spalte = index.column();
    switch (rolle) {
    case Qt::DisplayRole:
        return text(z, spalte);
    case Qt::ToolTipRole:
        if (spalte == kCodewort)
            if (QString t = tipp(z); !t.isEmpty())
                return t;
        return {};
    case Qt::FontRole:
        if (spalte == kZeichen) {
            pruefeSchriften();
            // The control characters, 0 to 31 and 127, get the regular font, everything else the
            // bold one.
            return z.zeichen >= 32 && z.zeichen != 127 ? zeichenSchrift_ : steuerSchrift_;
        }
        if (spalte == kCodewort) {
            pruefeSchriften();
            return codeSchrift_;
        }
        return {};
    case Qt::TextAlignmentRole:
        if (spalte == kZeichen)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        if (spalte == kCodewort)
            return {};
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    default:
        return {};
    }
}

void TCodetabellenModell::sort(int spalte, Qt::SortOrder richtung) {
    // Qt views pass -1 for no sort column; the rows then keep their present order.
    if (spalte < 0 || spalte >= kSpalten)
        return;
    const auto& zeilen = tabelle_.zeilen;
    // Whether a's key is below b's in the column; the ties are decided
    // below, by the character.
    const auto kleiner = [&](const TCodeZeile& a, const TCodeZeile& b) -> int {
        // Gives -1, 0 or 1, so that one comparison serves both directions and a tie can be told
        // apart.
        auto vergleiche = [](const auto& x, const auto& y) { return x < y ? -1 : y < x ? 1 : 0; };
        switch (static_cast<Spalte>(spalte)) {
        case kZeichen:
            return vergleiche(zeichenTexte_[a.zeichen], zeichenTexte_[b.zeichen]);
        case kCode:
            return vergleiche(a.zeichen, b.zeichen);
        case kHaeufigkeit:
            return vergleiche(a.haeufigkeit, b.haeufigkeit);
        case kRelativ:
            return vergleiche(a.relativ, b.relativ);
        case kCodewort:
            return vergleiche(codewortSchluessel(a.codewort), codewortSchluessel(b.codewort));
        case kLaenge:
            return vergleiche(a.codewort.laenge, b.codewort.laenge);
        case kAnteil:
            return vergleiche(a.anteil, b.anteil);
        case kSpalten:
            break;
        }
        return 0;
    };
    // This has to come before folge_ changes: views note their persistent indexes now, while the
    // row numbers still mean the old order.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList alt = persistentIndexList();
    std::vector<int> alteFolge = folge_;
    std::stable_sort(folge_.begin(), folge_.end(), [&](int i, int j) {
        const TCodeZeile& a = zeilen[static_cast<std::size_t>(i)];
        const TCodeZeile& b = zeilen[static_cast<std::size_t>(j)];
        const int v = kleiner(a, b);
        // Descending flips only the sign test. The tie rule below stays outside it, so with equal
        // counts 97 comes before 98 in both directions.
        if (v != 0)
            return richtung == Qt::AscendingOrder ? v < 0 : v > 0;
        return a.zeichen < b.zeichen;
    });
    // Selection and current cell stay on their rows.
    std::vector<int> neueZeile(folge_.size());
    // Inverts folge_: {2, 0, 1} gives neueZeile {1, 2, 0}, the view row for each table row.
    for (std::size_t z = 0; z < folge_.size(); ++z)
        neueZeile[static_cast<std::size_t>(folge_[z])] = static_cast<int>(z);
    QModelIndexList neu;
    neu.reserve(alt.size());
    // Each old view row leads through alteFolge to its table row and from there to the new view
    // row. If the order was {0, 1, 2} and is now {2, 0, 1}, an index on row 0 moves to row 1.
    for (const QModelIndex& i : alt)
        neu << index(
            neueZeile[static_cast<std::size_t>(alteFolge[static_cast<std::size_t>(i.row())])],
            i.column());
    changePersistentIndexList(alt, neu);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
