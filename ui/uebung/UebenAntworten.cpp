// SPDX-License-Identifier: GPL-3.0-or-later
// The answer pages of the practice window, one per kind of task: what they
// hold, how they are read into an answer for the graders, and how a
// verdict's marks show on them.
#include "practice/Loesung.h"
#include "teaching/Texte.h"
#include "teaching/Zeichen.h"
#include "ui/Bauteile.h"
#include "ui/gemeinsam/Farben.h"
#include "ui/uebung/Ausarbeitung.h"
#include "ui/uebung/FormUeben.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The pages of SeitenAntwort.
enum Seite {
    // These values are the page indices of the stack, 0 to 7. They must keep the order in which
    // erzeugeAntwortSeiten adds its pages, or a task shows the wrong fields.
    kSeiteBaum,
    kSeiteCodes,
    kSeiteBits,
    kSeiteText,
    kSeiteKennzahlen,
    kSeitePraefix,
    kSeiteFehler,
    kSeitePacken
};

// Two kinds share the table page, so the page alone does not tell the kind; antwort() switches on
// the kind itself. A new kind needs a case here and one there.
Seite seiteVon(TAufgabenArt art) {
    switch (art) {
    case TAufgabenArt::BaumBauen:
        return kSeiteBaum;
    case TAufgabenArt::CodewoerterAblesen:
    case TAufgabenArt::CodetabelleAngeben:
        return kSeiteCodes;
    case TAufgabenArt::Codieren:
        return kSeiteBits;
    case TAufgabenArt::Decodieren:
        return kSeiteText;
    case TAufgabenArt::Kennzahlen:
        return kSeiteKennzahlen;
    case TAufgabenArt::Praefixfrei:
        return kSeitePraefix;
    case TAufgabenArt::FehlerFinden:
        return kSeiteFehler;
    case TAufgabenArt::Packen:
        return kSeitePacken;
    }
    // Reached only if art holds none of the values above.
    return kSeiteBaum;
}

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

std::string utf8(const QString& text) {
    return text.toStdString();
}

// The field belongs to eltern, which deletes it. Typed or pasted text is cut at 4096 characters.
QLineEdit* neuesFeld(QWidget* eltern, const QString& name) {
    auto* feld = new QLineEdit(eltern);
    feld->setObjectName(name);
    feld->setMaxLength(static_cast<int>(4096));
    return feld;
}

// Marks in tables, lists and fields use this colour; marks in the tree picture use farben::kFehlt
// instead.
const QColor kMarke = farben::kAktuell;

} // namespace

// Builds every page once; fuelleAntwort later only switches between them and empties them. It must
// run before fuelleAntwort, antwort or the marking methods, which use the widgets without a check.
QWidget* FormUeben::erzeugeAntwortSeiten() {
    SeitenAntwort = new QStackedWidget(this);
    SeitenAntwort->setObjectName(QStringLiteral("SeitenAntwort"));
    // A page's index comes from the order of these calls, so a page moved or inserted below needs
    // the same change in Seite.
    const auto seite = [this] {
        auto* s = new QWidget(SeitenAntwort);
        SeitenAntwort->addWidget(s);
        return s;
    };
    // The buddy gives the letter after & in the text its effect: Alt with that letter moves the
    // focus to partner. The partner must exist before its label is made.
    const auto etikett = [](QWidget* s, const QString& text, QWidget* partner) {
        auto* label = new QLabel(text, s);
        label->setBuddy(partner);
        return label;
    };

    // Baum bauen
    QWidget* s = seite();
    EditVerbinden = neuesFeld(s, QStringLiteral("EditVerbinden"));
    EditVerbinden->setToolTip(tr("Zwei Nummern aus der Liste, z. B. „1 2“ oder „1,2“, und Enter"));
    BtnVerbinden =
        neuerKnopf(s, "BtnVerbinden", tr("Verbinden"), tr("Die beiden Knoten verbinden (Enter)"));
    BtnRueckgaengig = neuerKnopf(s, "BtnRueckgaengig", tr("&Rückgängig"),
                                 tr("Die letzte Verbindung zurücknehmen"));
    auto* zeile = new QHBoxLayout(s);
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->addWidget(
        etikett(s, tr("&Verbinden (zwei Nummern, oder zwei Wurzeln anklicken):"), EditVerbinden));
    zeile->addWidget(EditVerbinden, 1);
    zeile->addWidget(BtnVerbinden);
    zeile->addWidget(BtnRueckgaengig);

    // Codewörter ablesen, Codetabelle angeben
    s = seite();
    TabelleAntwort = new QTableWidget(0, 2, s);
    TabelleAntwort->setObjectName(QStringLiteral("TabelleAntwort"));
    TabelleAntwort->setHorizontalHeaderLabels({tr("Zeichen"), tr("Codewort")});
    TabelleAntwort->verticalHeader()->hide();
    TabelleAntwort->horizontalHeader()->setStretchLastSection(true);
    // Tab leaves the table; the arrows move within it, and typing edits.
    TabelleAntwort->setTabKeyNavigation(false);
    // Editing can start on any trigger, but only in the code word column, as fuelleAntwort makes
    // the character cells without the editable flag.
    TabelleAntwort->setEditTriggers(QAbstractItemView::AllEditTriggers);
    TabelleAntwort->setMinimumHeight(140);
    auto* spalte = new QVBoxLayout(s);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(
        etikett(s, tr("Code&wörter (Zelle wählen und tippen, Enter übernimmt):"), TabelleAntwort));
    spalte->addWidget(TabelleAntwort);

    // Codieren
    s = seite();
    EditBits = neuesFeld(s, QStringLiteral("EditBits"));
    zeile = new QHBoxLayout(s);
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->addWidget(etikett(s, tr("&Bitfolge:"), EditBits));
    zeile->addWidget(EditBits, 1);

    // Decodieren
    s = seite();
    EditText = neuesFeld(s, QStringLiteral("EditText"));
    zeile = new QHBoxLayout(s);
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->addWidget(etikett(s, tr("&Text:"), EditText));
    zeile->addWidget(EditText, 1);

    // Kennzahlen
    s = seite();
    auto* raster = new QGridLayout(s);
    raster->setContentsMargins(0, 0, 0, 0);
    // The names stand in the order of TKennwert: place k serves for the object name, the label,
    // the answer's field and the index of a mark.
    static const char* const kNamen[kKennzahlen] = {"EditMittlereLaenge", "EditEntropie",
                                                    "EditEffizienz",      "EditRedundanz",
                                                    "EditGesamtBits",     "EditBitsFest"};
    // Three figures to a row, each with a label column and a field column. Figure 4 lands in row
    // 1, with its label in column 2 and its field in column 3.
    for (int k = 0; k < kKennzahlen; ++k) {
        QLineEdit* feld = neuesFeld(s, QString::fromLatin1(kNamen[k]));
        EditKennzahl[static_cast<std::size_t>(k)] = feld;
        raster->addWidget(etikett(s, qs(name(static_cast<TKennwert>(k))) + QLatin1Char(':'), feld),
                          k / 3, 2 * (k % 3));
        raster->addWidget(feld, k / 3, 2 * (k % 3) + 1);
    }

    // Präfixfrei?
    s = seite();
    RadioPraefixfrei = new QRadioButton(tr("&Ja, präfixfrei"), s);
    RadioPraefixfrei->setObjectName(QStringLiteral("RadioPraefixfrei"));
    RadioNichtPraefixfrei = new QRadioButton(tr("N&ein, nicht präfixfrei"), s);
    RadioNichtPraefixfrei->setObjectName(QStringLiteral("RadioNichtPraefixfrei"));
    EditZeuge = neuesFeld(s, QStringLiteral("EditZeuge"));
    EditZeuge->setPlaceholderText(tr("nur bei „Nein“: „a b“, „0 01“ oder eine Bitfolge"));
    EditZeuge->setToolTip(
        tr("Zwei Zeichen („a b“), zwei Codewörter („0 01“) oder eine Bitfolge mit zwei Lesarten"));
    zeile = new QHBoxLayout(s);
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->addWidget(RadioPraefixfrei);
    zeile->addWidget(RadioNichtPraefixfrei);
    zeile->addWidget(etikett(s, tr("Be&leg:"), EditZeuge));
    zeile->addWidget(EditZeuge, 1);

    // Fehler finden
    s = seite();
    ListeElemente = new QListWidget(s);
    ListeElemente->setObjectName(QStringLiteral("ListeElemente"));
    ListeElemente->setMinimumHeight(140);
    spalte = new QVBoxLayout(s);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(etikett(s, tr("Ele&mente der Lösung (das falsche wählen):"), ListeElemente));
    spalte->addWidget(ListeElemente);

    // Packen
    s = seite();
    EditGruppen = neuesFeld(s, QStringLiteral("EditGruppen"));
    EditFuellziffer = neuesFeld(s, QStringLiteral("EditFuellziffer"));
    EditPositionen = neuesFeld(s, QStringLiteral("EditPositionen"));
    EditGruppen->setPlaceholderText(tr("durch Leerzeichen getrennt"));
    EditPositionen->setPlaceholderText(tr("durch Leerzeichen getrennt; leer, wenn es keine gibt"));
    auto* formular = new QFormLayout(s);
    formular->setContentsMargins(0, 0, 0, 0);
    formular->addRow(etikett(s, tr("Gr&uppen (Dezimalzahlen):"), EditGruppen), EditGruppen);
    formular->addRow(etikett(s, tr("&Füllziffer:"), EditFuellziffer), EditFuellziffer);
    formular->addRow(etikett(s, tr("Nullgruppen (Pos&itionen):"), EditPositionen), EditPositionen);
    return SeitenAntwort;
}

// Resets the inputs of all pages, also the hidden ones, so nothing typed for an earlier task turns
// up when its page is shown again.
void FormUeben::fuelleAntwort() {
    const TAufgabe& a = aufgabe_;
    SeitenAntwort->setCurrentIndex(seiteVon(a.kopf.art));
    // Only the page on show takes room; the tree gets the rest.
    for (int i = 0; i < SeitenAntwort->count(); ++i)
        SeitenAntwort->widget(i)->setSizePolicy(
            i == SeitenAntwort->currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored,
            i == SeitenAntwort->currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    SeitenAntwort->adjustSize();
    EditVerbinden->clear();
    BtnRueckgaengig->setEnabled(false);
    EditBits->clear();
    EditText->clear();
    for (QLineEdit* feld : EditKennzahl)
        feld->clear();
    // Qt does not let the checked button of an exclusive group be unchecked. Exclusiveness is
    // lifted for the reset and then restored; otherwise the old choice would stay and antwort()
    // would read it as the new answer.
    for (QRadioButton* knopf : {RadioPraefixfrei, RadioNichtPraefixfrei}) {
        knopf->setAutoExclusive(false);
        knopf->setChecked(false);
        knopf->setAutoExclusive(true);
    }
    EditZeuge->clear();
    EditGruppen->clear();
    EditFuellziffer->clear();
    EditPositionen->clear();

    // Removes the cells but keeps the column headers.
    TabelleAntwort->clearContents();
    TabelleAntwort->setRowCount(static_cast<int>(a.zeichen.size()));
    QFont zeichenSchrift = TabelleAntwort->font();
    zeichenSchrift.setPointSizeF(zeichenSchrift.pointSizeF() + 2);
    zeichenSchrift.setFamilies(
        {zeichenSchrift.family(), QStringLiteral("FreeSans"), QStringLiteral("FreeSerif")});
    QFont codeSchrift(QStringLiteral("DejaVu Sans Mono"));
    codeSchrift.setPointSizeF(TabelleAntwort->font().pointSizeF());
    // Both cells are made for each row, the code word cell empty. antwort() and markiere() use
    // them without a null check.
    for (std::size_t i = 0; i < a.zeichen.size(); ++i) {
        const unsigned char c = a.zeichen[i];
        auto* zelle = new QTableWidgetItem(qs(zeichen::sichtbar(c)));
        // Without Qt::ItemIsEditable the character cannot be overwritten, although the table
        // allows all edit triggers.
        zelle->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // The byte itself goes into the cell's data, as its visible form may be another text.
        // antwort() and markiere() identify the row by this number.
        zelle->setData(Qt::UserRole, int{c});
        QFont schrift = zeichenSchrift;
        // Space and above are bold except 127, so byte 97 is bold and byte 9 is not.
        schrift.setBold(c >= 32 && c != 127);
        zelle->setFont(schrift);
        zelle->setTextAlignment(Qt::AlignCenter);
        TabelleAntwort->setItem(static_cast<int>(i), 0, zelle);
        auto* wort = new QTableWidgetItem;
        wort->setFont(codeSchrift);
        TabelleAntwort->setItem(static_cast<int>(i), 1, wort);
    }
    // Typing can then start at once in the first code word. An empty table has no such cell.
    if (!a.zeichen.empty())
        TabelleAntwort->setCurrentCell(0, 1);

    // The list is emptied for every kind but filled for one. Its rows follow the order of
    // elemente(), which antwort() relies on to turn a row back into an element.
    ListeElemente->clear();
    if (a.kopf.art == TAufgabenArt::FehlerFinden) {
        for (const TElement& e : a.ausarbeitung.elemente())
            ListeElemente->addItem(elementText(a.ausarbeitung, e, a.stellen));
    }
}

// Reads only the widgets of the current kind and passes their text on as typed, without checking
// or parsing it.
TAntwort FormUeben::antwort() const {
    switch (aufgabe_.kopf.art) {
    case TAufgabenArt::BaumBauen:
        // No field holds a finished tree, so this answer is returned empty.
        return TAntwortBaum{};
    case TAufgabenArt::CodewoerterAblesen:
    case TAufgabenArt::CodetabelleAngeben: {
        TAntwortCodes codes;
        for (int z = 0; z < TabelleAntwort->rowCount(); ++z) {
            const QString wort = TabelleAntwort->item(z, 1)->text();
            // A row left blank is omitted from the answer. The trimming serves this test only: a
            // word typed as " 01" is passed on with its blank.
            if (!wort.trimmed().isEmpty())
                codes.woerter.emplace_back(
                    static_cast<unsigned char>(
                        TabelleAntwort->item(z, 0)->data(Qt::UserRole).toInt()),
                    utf8(wort));
        }
        return codes;
    }
    case TAufgabenArt::Codieren:
        return TAntwortBits{utf8(EditBits->text())};
    case TAufgabenArt::Decodieren:
        return TAntwortText{utf8(EditText->text())};
    case TAufgabenArt::Kennzahlen: {
        TAntwortKennzahlen k;
        // Field i of the answer is input i on the page, both in the order of TKennwert.
        for (std::size_t i = 0; i < k.felder.size(); ++i)
            k.felder[i] = utf8(EditKennzahl[i]->text());
        return k;
    }
    case TAufgabenArt::Praefixfrei: {
        TAntwortPraefix p;
        // With neither button checked, praefixfrei keeps its initial value, so an open question
        // stays distinct from a chosen button.
        if (RadioPraefixfrei->isChecked())
            p.praefixfrei = true;
        else if (RadioNichtPraefixfrei->isChecked())
            p.praefixfrei = false;
        // The witness is read whichever button is checked.
        p.zeuge = utf8(EditZeuge->text());
        return p;
    }
    case TAufgabenArt::FehlerFinden: {
        TAntwortFehler f;
        const int zeile = ListeElemente->currentRow();
        const std::vector<TElement> elemente = aufgabe_.ausarbeitung.elemente();
        // The current row and the selection are separate in Qt: a row can be current without being
        // selected. Only a selected row counts, and with no current row, which is -1, auswahl
        // stays as it was constructed.
        if (zeile >= 0 && static_cast<std::size_t>(zeile) < elemente.size() &&
            ListeElemente->currentItem()->isSelected())
            f.auswahl = elemente[static_cast<std::size_t>(zeile)];
        return f;
    }
    case TAufgabenArt::Packen:
        return TAntwortPacken{utf8(EditGruppen->text()), utf8(EditFuellziffer->text()),
                              utf8(EditPositionen->text())};
    }
    return TAntwortBaum{};
}

// Adds the marks of a verdict to those already shown; entferneMarken takes them away. Marks in the
// given text are the exception, since zeigeGegeben rebuilds the whole label and the latest one
// replaces the one before.
void FormUeben::markiere(const TBefund& befund) {
    // A row mark belongs to the answer table when the answer is given there, otherwise to the
    // task's table.
    const bool tabelleAntwort = seiteVon(aufgabe_.kopf.art) == kSeiteCodes;
    QTableWidget* tabelle = tabelleAntwort ? TabelleAntwort : TabelleAufgabe;
    for (const TMarke& m : befund.marken) {
        // What m.index counts depends on the place: a tree or a group from 1, a list element or a
        // figure from 0, and for a table row it is the byte of the character.
        switch (m.ort) {
        case TMarke::Ort::Listenplatz:
            bild_.markierePlatz(m.index, farben::kFehlt);
            break;
        case TMarke::Ort::Baumpfad:
            bild_.markierePfad(m.pfad, farben::kFehlt);
            break;
        case TMarke::Ort::Tabellenzeile:
            for (int z = 0; z < tabelle->rowCount(); ++z) {
                // Compared by byte, not by row number, so the mark does not depend on the order of
                // the rows.
                if (tabelle->item(z, 0)->data(Qt::UserRole).toInt() != m.index)
                    continue;
                for (int s = 0; s < tabelle->columnCount(); ++s)
                    tabelle->item(z, s)->setBackground(kMarke);
                tabelle->scrollToItem(tabelle->item(z, 0));
            }
            break;
        case TMarke::Ort::Textzeichen:
            // The task's text in "Codieren"; in "Decodieren" the sentence
            // names the character of the typed text.
            if (aufgabe_.kopf.art == TAufgabenArt::Codieren)
                zeigeGegeben(m.index, m.laenge);
            break;
        case TMarke::Ort::Bits:
            // Typed bits in "Codieren", the given bits in "Decodieren".
            if (aufgabe_.kopf.art == TAufgabenArt::Codieren)
                markiereEingabeBits(m.index, m.laenge);
            else
                zeigeGegeben(m.index, m.laenge);
            break;
        case TMarke::Ort::Gruppe:
            // Turns a group counted from 1 into its eight bits, also counted from 1: group 3
            // covers bits 17 to 24.
            zeigeGegeben((m.index - 1) * 8 + 1, 8);
            break;
        case TMarke::Ort::Element:
            // item() gives null for an index outside the list, and such a mark is passed over.
            if (QListWidgetItem* e = ListeElemente->item(m.index))
                e->setBackground(kMarke);
            break;
        case TMarke::Ort::Kennzahl:
            if (m.index >= 0 && m.index < kKennzahlen)
                EditKennzahl[static_cast<std::size_t>(m.index)]->setStyleSheet(
                    QStringLiteral("background: %1").arg(kMarke.name()));
            break;
        }
    }
}

// Rebuilds the label from its title and pieces, with a coloured span around laenge pieces from von
// on. Pieces count from 1; with von at 0 or below nothing is coloured.
void FormUeben::zeigeGegeben(int von, int laenge) {
    QString html = gegebenTitel_.toHtmlEscaped() + QLatin1Char(' ');
    const int anzahl = static_cast<int>(gegebenTeile_.size());
    // A length below 1 counts as 1, and the end is held to the last piece. With 10 pieces, von 3
    // and laenge 2 end at 4, while von 9 and laenge 4 end at 10.
    const int bis = std::min(anzahl, von + std::max(laenge, 1) - 1); // the last piece marked
    for (int i = 1; i <= anzahl; ++i) {
        if (von > 0 && i == von)
            html += QStringLiteral("<span style=\"background-color:%1\">").arg(kMarke.name());
        // Each piece is escaped on its own, so a "<" in the task shows as a character and the span
        // tags stay markup.
        html += gegebenTeile_[static_cast<std::size_t>(i - 1)].toHtmlEscaped();
        // The test against von keeps a closing tag from appearing without its opening one: with 10
        // pieces and von 12, bis is 10 but no span was opened.
        if (von > 0 && i == bis && i >= von)
            html += QStringLiteral("</span>");
    }
    LabelGegeben->setText(html);
}

// Translates bit numbers into text positions, because the selection counts every character and the
// marks count bits only. In "01 10", von 2 and laenge 2 select three characters from position 1,
// "1 1".
void FormUeben::markiereEingabeBits(int von, int laenge) {
    const QString text = EditBits->text();
    int bit = 0, anfang = -1, ende = static_cast<int>(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('0') && text[i] != QLatin1Char('1'))
            continue;
        ++bit;
        if (bit == von)
            anfang = i;
        // The first bit after the range ends the selection. If the text stops before it, ende
        // keeps its start value and the selection runs to the end of the text.
        if (bit == von + laenge) {
            ende = i;
            break;
        }
    }
    // With fewer typed bits than von, the selection is left as it is.
    if (anfang >= 0)
        EditBits->setSelection(anfang, ende - anfang);
}

// Undoes the colours set by markiere, in both tables whatever the kind of task, since the row
// marks can be in either.
void FormUeben::entferneMarken() {
    // Called without a range, this draws the given text again with no piece coloured.
    zeigeGegeben();
    for (std::size_t i = 0; i < bild_.bilder.size(); ++i)
        baumbild::normal(bild_.bilder[i], bild_.lagen[i]);
    for (QTableWidget* tabelle : {TabelleAufgabe, TabelleAntwort})
        for (int z = 0; z < tabelle->rowCount(); ++z)
            for (int s = 0; s < tabelle->columnCount(); ++s)
                if (QTableWidgetItem* zelle = tabelle->item(z, s))
                    zelle->setBackground(QBrush());
    for (int i = 0; i < ListeElemente->count(); ++i)
        ListeElemente->item(i)->setBackground(QBrush());
    for (QLineEdit* feld : EditKennzahl)
        feld->setStyleSheet(QString());
}
