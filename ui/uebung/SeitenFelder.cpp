// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/uebung/SeitenFelder.h"

#include "practice/TexteAufgabe.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Holds the answer pages that are made of plain input fields and radio buttons. They follow one
// pattern: the constructor builds the fields, zeige() empties them for a new task, and antwort()
// packs their content as typed, without judging it. Where a page takes marks, markiere() returns
// false for a kind of place it does not own, so that the caller can try elsewhere, and true
// otherwise, even if the index fits no field.
QLabel* etikett(QWidget* seite, const QString& text, QWidget* partner) {
    auto* label = new QLabel(text, seite);
    label->setBuddy(partner);
    return label;
}

// The layout installs itself on the widget it is given, so this can be called only once per
// widget.
QHBoxLayout* zeileFuer(QWidget* seite) {
    auto* zeile = new QHBoxLayout(seite);
    zeile->setContentsMargins(0, 0, 0, 0);
    return zeile;
}

std::string utf8(const QLineEdit* feld) {
    return feld->text().toStdString();
}

} // namespace

QLineEdit* neuesAntwortFeld(QWidget* eltern, const QString& name) {
    auto* feld = new QLineEdit(eltern);
    feld->setObjectName(name);
    // The field itself cuts off longer input, typed or pasted, so an answer from it never exceeds
    // this many characters.
    feld->setMaxLength(static_cast<int>(kMaxEingabe));
    return feld;
}

// ------------------------------------------------------------- Bits

TAntwortseiteBits::TAntwortseiteBits(QWidget* eltern) : TAntwortSeite(eltern) {
    EditBits = neuesAntwortFeld(this, QStringLiteral("EditBits"));
    QHBoxLayout* zeile = zeileFuer(this);
    zeile->addWidget(etikett(this, tr("&Bitfolge:"), EditBits));
    zeile->addWidget(EditBits, 1);
}

void TAntwortseiteBits::zeige(const TAufgabe&) {
    EditBits->clear();
}

TAntwort TAntwortseiteBits::antwort() const {
    return TAntwortBits{utf8(EditBits)};
}

// Turns a place counted in bits, starting from 1, into a range of characters and selects it. With
// "01 10", index 2 and length 2, the second bit sits at character 1 and the third at character 3,
// so anfang is 1, ende is 4 and "1 1" is selected, blank included.
bool TAntwortseiteBits::markiere(const TMarke& m) {
    if (m.ort != TMarke::Ort::Bits)
        return false;
    // From the first bit of the place to just after its last one: the
    // blanks the student typed between bits count for nothing.
    const QString text = EditBits->text();
    // The value -1 means not found: if the text has fewer bits than the index asks for, nothing is
    // selected.
    int bit = 0, anfang = -1, ende = -1;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('0') && text[i] != QLatin1Char('1'))
            continue;
        ++bit;
        if (bit == m.index)
            anfang = i;
        // ende moves on with each bit inside the place, so an answer that stops early is marked up
        // to its last bit.
        if (bit >= m.index && bit < m.index + m.laenge)
            ende = i + 1;
    }
    if (anfang >= 0)
        EditBits->setSelection(anfang, ende - anfang);
    return true;
}

std::vector<QWidget*> TAntwortseiteBits::tabFolge() const {
    return {EditBits};
}

// ------------------------------------------------------------- Text

TAntwortseiteText::TAntwortseiteText(QWidget* eltern) : TAntwortSeite(eltern) {
    EditText = neuesAntwortFeld(this, QStringLiteral("EditText"));
    QHBoxLayout* zeile = zeileFuer(this);
    zeile->addWidget(etikett(this, tr("&Text:"), EditText));
    zeile->addWidget(EditText, 1);
}

void TAntwortseiteText::zeige(const TAufgabe&) {
    EditText->clear();
}

TAntwort TAntwortseiteText::antwort() const {
    return TAntwortText{utf8(EditText)};
}

std::vector<QWidget*> TAntwortseiteText::tabFolge() const {
    return {EditText};
}

// ------------------------------------------------------------- Kennzahlen

TAntwortseiteKennzahlen::TAntwortseiteKennzahlen(QWidget* eltern) : TAntwortSeite(eltern) {
    auto* raster = new QGridLayout(this);
    raster->setContentsMargins(0, 0, 0, 0);
    // The order has to match the values of TKennwert, since the same k picks the object name here,
    // the label below, the field in felder_ and the entry in the answer.
    static const char* const kNamen[kKennzahlen] = {"EditMittlereLaenge", "EditEntropie",
                                                    "EditEffizienz",      "EditRedundanz",
                                                    "EditGesamtBits",     "EditBitsFest"};
    for (int k = 0; k < kKennzahlen; ++k) {
        QLineEdit* feld = neuesAntwortFeld(this, QString::fromLatin1(kNamen[k]));
        felder_[static_cast<std::size_t>(k)] = feld;
        // The leading :: is needed because the variable being declared is also called name and
        // would hide the function.
        const QString name = QString::fromStdString(::name(static_cast<TKennwert>(k)));
        // Three pairs of label and field go into a row. For k = 4 that is row 1, with the label in
        // column 2 and the field in column 3.
        raster->addWidget(etikett(this, name + QLatin1Char(':'), feld), k / 3, 2 * (k % 3));
        raster->addWidget(feld, k / 3, 2 * (k % 3) + 1);
    }
}

void TAntwortseiteKennzahlen::zeige(const TAufgabe&) {
    for (QLineEdit* feld : felder_)
        feld->clear();
}

TAntwort TAntwortseiteKennzahlen::antwort() const {
    TAntwortKennzahlen k;
    // Field i fills entry i, so felder_ must have at least as many fields as the answer has
    // entries.
    for (std::size_t i = 0; i < k.felder.size(); ++i)
        k.felder[i] = utf8(felder_[i]);
    return k;
}

bool TAntwortseiteKennzahlen::markiere(const TMarke& m) {
    if (m.ort != TMarke::Ort::Kennzahl)
        return false;
    // An index outside the fields colours nothing, but the mark still counts as taken.
    if (m.index >= 0 && m.index < kKennzahlen)
        felder_[static_cast<std::size_t>(m.index)]->setStyleSheet(
            QStringLiteral("background: %1").arg(markenFarbe().name()));
    return true;
}

void TAntwortseiteKennzahlen::entferneMarken() {
    // An empty style sheet takes the background set by markiere() away again.
    for (QLineEdit* feld : felder_)
        feld->setStyleSheet(QString());
}

std::vector<QWidget*> TAntwortseiteKennzahlen::tabFolge() const {
    return {felder_.begin(), felder_.end()};
}

// ------------------------------------------------------------- Präfixfrei?

TAntwortseitePraefix::TAntwortseitePraefix(QWidget* eltern) : TAntwortSeite(eltern) {
    // Both buttons have the page as parent, which is what makes them exclude each other.
    RadioPraefixfrei = new QRadioButton(tr("&Ja, präfixfrei"), this);
    RadioPraefixfrei->setObjectName(QStringLiteral("RadioPraefixfrei"));
    RadioNichtPraefixfrei = new QRadioButton(tr("N&ein, nicht präfixfrei"), this);
    RadioNichtPraefixfrei->setObjectName(QStringLiteral("RadioNichtPraefixfrei"));
    EditZeuge = neuesAntwortFeld(this, QStringLiteral("EditZeuge"));
    EditZeuge->setPlaceholderText(tr("nur bei „Nein“: „a b“, „0 01“ oder eine Bitfolge"));
    EditZeuge->setToolTip(
        tr("Zwei Zeichen („a b“), zwei Codewörter („0 01“) oder eine Bitfolge mit zwei Lesarten"));
    QHBoxLayout* zeile = zeileFuer(this);
    zeile->addWidget(RadioPraefixfrei);
    zeile->addWidget(RadioNichtPraefixfrei);
    zeile->addWidget(etikett(this, tr("Be&leg:"), EditZeuge));
    zeile->addWidget(EditZeuge, 1);
}

void TAntwortseitePraefix::zeige(const TAufgabe&) {
    for (QRadioButton* knopf : {RadioPraefixfrei, RadioNichtPraefixfrei}) {
        // Qt does not let the checked button of an exclusive group be unchecked. The exclusion is
        // lifted for the moment of clearing, so that a new task starts with neither button chosen,
        // and put back straight after.
        knopf->setAutoExclusive(false);
        knopf->setChecked(false);
        knopf->setAutoExclusive(true);
    }
    EditZeuge->clear();
}

TAntwort TAntwortseitePraefix::antwort() const {
    // With neither button checked, praefixfrei stays as constructed, so a missing choice is not
    // turned into a yes or a no.
    TAntwortPraefix p;
    if (RadioPraefixfrei->isChecked())
        p.praefixfrei = true;
    else if (RadioNichtPraefixfrei->isChecked())
        p.praefixfrei = false;
    // The evidence is handed on whichever button is checked, even with "Ja".
    p.zeuge = utf8(EditZeuge);
    return p;
}

std::vector<QWidget*> TAntwortseitePraefix::tabFolge() const {
    return {RadioPraefixfrei, RadioNichtPraefixfrei, EditZeuge};
}

// ------------------------------------------------------------- Packen

TAntwortseitePacken::TAntwortseitePacken(QWidget* eltern) : TAntwortSeite(eltern) {
    EditGruppen = neuesAntwortFeld(this, QStringLiteral("EditGruppen"));
    EditFuellziffer = neuesAntwortFeld(this, QStringLiteral("EditFuellziffer"));
    EditPositionen = neuesAntwortFeld(this, QStringLiteral("EditPositionen"));
    EditGruppen->setPlaceholderText(tr("durch Leerzeichen getrennt"));
    EditPositionen->setPlaceholderText(tr("durch Leerzeichen getrennt; leer, wenn es keine gibt"));
    auto* formular = new QFormLayout(this);
    formular->setContentsMargins(0, 0, 0, 0);
    // The label names the field as its buddy, so Alt and the underlined letter jump to it.
    formular->addRow(etikett(this, tr("Gr&uppen (Dezimalzahlen):"), EditGruppen), EditGruppen);
    formular->addRow(etikett(this, tr("&Füllziffer:"), EditFuellziffer), EditFuellziffer);
    formular->addRow(etikett(this, tr("Nullgruppen (Pos&itionen):"), EditPositionen),
                     EditPositionen);
}

void TAntwortseitePacken::zeige(const TAufgabe&) {
    EditGruppen->clear();
    EditFuellziffer->clear();
    EditPositionen->clear();
}

TAntwort TAntwortseitePacken::antwort() const {
    // The three texts go in by position; groups, filler digit and positions have to stay in the
    // order of the struct's members.
    return TAntwortPacken{utf8(EditGruppen), utf8(EditFuellziffer), utf8(EditPositionen)};
}

std::vector<QWidget*> TAntwortseitePacken::tabFolge() const {
    return {EditGruppen, EditFuellziffer, EditPositionen};
}

// ------------------------------------------------------------- Shannon-Fano und Huffman

TAntwortseiteVergleich::TAntwortseiteVergleich(QWidget* eltern) : TAntwortSeite(eltern) {
    EditFano = neuesAntwortFeld(this, QStringLiteral("EditFano"));
    EditHuffman = neuesAntwortFeld(this, QStringLiteral("EditHuffman"));
    EditFano->setPlaceholderText(tr("alle Zeichen zusammen, in Bit"));
    EditHuffman->setPlaceholderText(tr("alle Zeichen zusammen, in Bit"));
    // The three buttons sit in a widget of their own: it keeps them one exclusive group and gives
    // a mark a single area to colour.
    wahl_ = new QWidget(this);
    wahl_->setObjectName(QStringLiteral("WahlKuerzer"));
    // The choice's own texts, so that the window says what the verdict says.
    RadioFanoKuerzer = new QRadioButton(QString::fromStdString(name(TKuerzer::ShannonFano)), wahl_);
    RadioFanoKuerzer->setObjectName(QStringLiteral("RadioFanoKuerzer"));
    RadioHuffmanKuerzer = new QRadioButton(QString::fromStdString(name(TKuerzer::Huffman)), wahl_);
    RadioHuffmanKuerzer->setObjectName(QStringLiteral("RadioHuffmanKuerzer"));
    RadioGleichLang = new QRadioButton(QString::fromStdString(name(TKuerzer::Gleich)), wahl_);
    RadioGleichLang->setObjectName(QStringLiteral("RadioGleichLang"));
    QHBoxLayout* knoepfe = zeileFuer(wahl_);
    knoepfe->addWidget(RadioFanoKuerzer);
    knoepfe->addWidget(RadioHuffmanKuerzer);
    knoepfe->addWidget(RadioGleichLang);
    knoepfe->addStretch(1);
    auto* formular = new QFormLayout(this);
    formular->setContentsMargins(0, 0, 0, 0);
    formular->addRow(etikett(this, tr("Bits mit Shannon-&Fano:"), EditFano), EditFano);
    formular->addRow(etikett(this, tr("Bits mit H&uffman:"), EditHuffman), EditHuffman);
    formular->addRow(new QLabel(tr("Kürzer:"), this), wahl_);
}

void TAntwortseiteVergleich::zeige(const TAufgabe&) {
    EditFano->clear();
    EditHuffman->clear();
    for (QRadioButton* knopf : {RadioFanoKuerzer, RadioHuffmanKuerzer, RadioGleichLang}) {
        // As on the page for prefix freedom, the exclusion has to be lifted for a moment, or the
        // checked button could not be cleared.
        knopf->setAutoExclusive(false);
        knopf->setChecked(false);
        knopf->setAutoExclusive(true);
    }
}

TAntwort TAntwortseiteVergleich::antwort() const {
    // The choice starts empty and stays so if no button is checked.
    TAntwortVergleich v{utf8(EditFano), utf8(EditHuffman), {}};
    if (RadioFanoKuerzer->isChecked())
        v.kuerzer = TKuerzer::ShannonFano;
    else if (RadioHuffmanKuerzer->isChecked())
        v.kuerzer = TKuerzer::Huffman;
    else if (RadioGleichLang->isChecked())
        v.kuerzer = TKuerzer::Gleich;
    return v;
}

bool TAntwortseiteVergleich::markiere(const TMarke& m) {
    if (m.ort != TMarke::Ort::Antwortfeld)
        return false;
    // The position in this array is the index a mark uses: 0 for Shannon-Fano, 1 for Huffman, 2
    // for the choice of the shorter one. Reordering it would colour the wrong field.
    QWidget* const felder[] = {EditFano, EditHuffman, wahl_};
    if (m.index >= 0 && m.index < 3)
        felder[static_cast<std::size_t>(m.index)]->setStyleSheet(
            QStringLiteral("background: %1").arg(markenFarbe().name()));
    return true;
}

void TAntwortseiteVergleich::entferneMarken() {
    // The element type is spelled out because the list mixes QLineEdit and QWidget pointers, from
    // which a bare brace list cannot deduce one type.
    for (QWidget* feld : std::initializer_list<QWidget*>{EditFano, EditHuffman, wahl_})
        feld->setStyleSheet(QString());
}

std::vector<QWidget*> TAntwortseiteVergleich::tabFolge() const {
    return {EditFano, EditHuffman, RadioFanoKuerzer, RadioHuffmanKuerzer, RadioGleichLang};
}
