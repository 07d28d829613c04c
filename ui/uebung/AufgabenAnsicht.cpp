// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/uebung/AufgabenAnsicht.h"

#include "ui/gemeinsam/Farben.h"
#include "ui/uebung/AntwortSeite.h"
#include "ui/uebung/Tabellen.h"

#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

// Lays one task out as a sentence, a table, the given text or bits and a picture, and puts marks
// on them. zeige comes first: it keeps a pointer to the task, not a copy, so the task must outlive
// its use here, and zeichneBild and zeigeLoesungsBaum dereference that pointer. It also fills
// gegeben_, from which the label is built again when a mark there is set or removed. Pictures go
// through bild_, constructed with szene_, which is declared before it and so is initialised first.
TAufgabenAnsicht::TAufgabenAnsicht(QWidget* eltern)
    : QWidget(eltern), szene_(weisseSzene(this)), bild_(szene_) {
    LabelAufgabe = new QLabel(this);
    LabelAufgabe->setObjectName(QStringLiteral("LabelAufgabe"));
    LabelAufgabe->setWordWrap(true);
    // Plain text keeps a character such as < in the sentence from being read as markup.
    LabelAufgabe->setTextFormat(Qt::PlainText);
    QFont fett = LabelAufgabe->font();
    fett.setBold(true);
    LabelAufgabe->setFont(fett);

    TabelleAufgabe = new QTableWidget(this);
    TabelleAufgabe->setObjectName(QStringLiteral("TabelleAufgabe"));
    TabelleAufgabe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TabelleAufgabe->setTabKeyNavigation(false);
    TabelleAufgabe->verticalHeader()->hide();
    TabelleAufgabe->setSelectionBehavior(QAbstractItemView::SelectRows);
    TabelleAufgabe->setAccessibleName(tr("Aufgabe"));

    LabelGegeben = new QLabel(this);
    LabelGegeben->setObjectName(QStringLiteral("LabelGegeben"));
    // Rich text for the marks; every piece of the task is escaped.
    LabelGegeben->setTextFormat(Qt::RichText);
    LabelGegeben->setWordWrap(true);
    LabelGegeben->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setPointSizeF(font().pointSizeF() + 3);
    LabelGegeben->setFont(mono);

    AnsichtBild = new TUebenAnsicht(szene_, this);
    AnsichtBild->setObjectName(QStringLiteral("AnsichtBild"));
    AnsichtBild->setRenderHint(QPainter::Antialiasing);
    AnsichtBild->setFocusPolicy(Qt::NoFocus);
    // Clicked, not focused: the keyboard answers in the fields below.
    AnsichtBild->viewport()->setFocusPolicy(Qt::NoFocus);
    AnsichtBild->setAccessibleName(tr("Bild der Aufgabe"));
    AnsichtBild->beiKlick = [this](int platz) { emit platzGeklickt(platz); };

    auto* mitte = new QHBoxLayout;
    mitte->addWidget(TabelleAufgabe, 0);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(LabelGegeben);
    rechts->addWidget(AnsichtBild, 1);
    // Without a picture the given text stays at the top.
    rechts->addStretch(0);
    mitte->addLayout(rechts, 1);

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(LabelAufgabe);
    spalte->addLayout(mitte, 1);
}

void TAufgabenAnsicht::zeige(const TAufgabe& aufgabe, const TBaumBau* bau) {
    aufgabe_ = &aufgabe;
    const TArt& art = artVon(aufgabe.kopf.art);
    LabelAufgabe->setText(QString::fromStdString(art.stellung(aufgabe)));
    fuelleTabelle();
    gegeben_ = art.gegeben(aufgabe);
    zeigeGegeben();
    LabelGegeben->setVisible(!gegeben_.leer());
    zeichneBild(bau);
}

// Builds the table anew from aufgabe_. Lengths and code words get a column only if the kind of
// task shows them. Both are read by row number, so a laengen that is not empty needs one entry per
// row, in row order.
void TAufgabenAnsicht::fuelleTabelle() {
    const TAufgabe& a = *aufgabe_;
    const TArt& art = artVon(a.kopf.art);
    const std::vector<TCodewort> code = art.gezeigterCode(a);
    const std::vector<std::uint32_t> laengen = art.gezeigteLaengen(a);
    // The rows: the task's characters, or those of the code it gives.
    std::vector<unsigned char> zeilen;
    if (code.empty())
        zeilen = a.zeichen;
    else
        for (const TCodewort& w : code)
            zeilen.push_back(w.zeichen);
    QStringList spalten{tr("Zeichen"), tr("Häufigkeit")};
    if (!laengen.empty())
        spalten << tr("Länge");
    if (!code.empty())
        spalten << tr("Codewort");
    // This drops the headings along with the cells, so the labels are set afterwards, once the
    // column count is known.
    TabelleAufgabe->clear();
    TabelleAufgabe->setColumnCount(static_cast<int>(spalten.size()));
    TabelleAufgabe->setHorizontalHeaderLabels(spalten);
    TabelleAufgabe->setRowCount(static_cast<int>(zeilen.size()));
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const unsigned char c = zeilen[i];
        const int zeile = static_cast<int>(i);
        TabelleAufgabe->setItem(zeile, 0, zeichenZelle(TabelleAufgabe, c));
        const auto zahlZelle = [](std::uint32_t wert) {
            auto* zelle = new QTableWidgetItem(QString::number(wert));
            zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            return zelle;
        };
        // Cells follow the order of the headings: with lengths and code the code word lands in
        // column 3, with code alone in column 2. Counts are looked up by the character itself, not
        // by row.
        int spalte = 1;
        TabelleAufgabe->setItem(zeile, spalte++, zahlZelle(a.haeufigkeit[c]));
        if (!laengen.empty())
            TabelleAufgabe->setItem(zeile, spalte++, zahlZelle(laengen[i]));
        if (!code.empty())
            TabelleAufgabe->setItem(zeile, spalte, codeZelle(TabelleAufgabe, code[i].bits));
    }
    TabelleAufgabe->resizeColumnsToContents();
    // The frame on both sides, 24 pixels and the fitted columns: widths of 60, 80 and 70 give 234
    // plus the frame. Fixing the width leaves the rest of the row to the right side.
    int breite = TabelleAufgabe->frameWidth() * 2 + 24;
    for (int s = 0; s < TabelleAufgabe->columnCount(); ++s)
        breite += TabelleAufgabe->columnWidth(s);
    TabelleAufgabe->setFixedWidth(breite);
}

void TAufgabenAnsicht::zeichneBild(const TBaumBau* bau, std::optional<int> ersterPlatz) {
    const TAufgabe& a = *aufgabe_;
    bild_.entferneMarken();
    switch (artVon(a.kopf.art).bild()) {
    case TAufgabenBild::Keins:
        bild_.leeren();
        passeBildEin(false);
        return;
    case TAufgabenBild::Arbeitsliste:
        if (bau && !bau->fertig()) {
            bild_.zeichneListe(*bau);
            if (ersterPlatz)
                bild_.markierePlatz(*ersterPlatz, farben::kHervor);
        } else if (bau) {
            // The build is finished, so there is no list left to click. zeigeLoesungsBaum fits the
            // picture itself, which is why this case returns instead of breaking.
            zeigeLoesungsBaum(bau);
            return;
        }
        break;
    case TAufgabenBild::Baum:
        bild_.zeichneBaeume({a.baum}, {});
        break;
    case TAufgabenBild::BaumDerLoesung:
        bild_.zeichneBaeume({a.ausarbeitung.baum}, {tr("Baum der Lösung")});
        break;
    }
    passeBildEin(true);
}

void TAufgabenAnsicht::zeigeLoesungsBaum(const TBaumBau* bau) {
    const TAufgabe& a = *aufgabe_;
    const QString programm = tr("Baum des Programms: %1 Bit").arg(gesamtBits(a.baum));
    // Without a finished build there is no tree of the student's to compare, so the program's is
    // drawn alone.
    if (!bau || !bau->fertig()) {
        bild_.zeichneBaeume({a.baum}, {programm});
    } else {
        const TCodebaum meiner = bau->baum();
        std::vector<TCodebaum> baeume{meiner};
        std::vector<QString> titel{tr("Ihr Baum: %1 Bit").arg(gesamtBits(meiner))};
        // An equal tree is not drawn twice. Trees of different shape can still need the same
        // number of bits, which the two titles then show.
        if (!(meiner == a.baum)) {
            baeume.push_back(a.baum);
            titel.push_back(programm);
        }
        bild_.zeichneBaeume(baeume, titel);
    }
    passeBildEin(true);
}

// Comes after the drawing, because the fit uses the scene's rectangle.
void TAufgabenAnsicht::passeBildEin(bool bild) {
    AnsichtBild->setVisible(bild);
    if (bild)
        AnsichtBild->einpassen(szene_->sceneRect());
}

// Sends a mark to the part that shows its place. Text and bit marks rebuild the whole label, so a
// new one replaces the one before.
void TAufgabenAnsicht::markiere(const TMarke& m) {
    switch (m.ort) {
    case TMarke::Ort::Listenplatz:
        bild_.markierePlatz(m.index, farben::kFehlt);
        break;
    case TMarke::Ort::Baumpfad:
        bild_.markierePfad(m.pfad, farben::kFehlt);
        break;
    case TMarke::Ort::Tabellenzeile:
        markiereZeile(TabelleAufgabe, m.index, markenFarbe());
        break;
    case TMarke::Ort::Textzeichen:
        // The given text; where the task gives bits, the sentence names the
        // character of the typed text.
        if (!gegeben_.bits)
            zeigeGegeben(m.index, m.laenge);
        break;
    case TMarke::Ort::Bits:
        if (gegeben_.bits)
            zeigeGegeben(m.index, m.laenge);
        break;
    case TMarke::Ort::Gruppe:
        // Groups count from 1 and span eight pieces: group 3 starts at (3 - 1) * 8 + 1 = 17, so
        // pieces 17 to 24 are marked.
        zeigeGegeben((m.index - 1) * 8 + 1, 8);
        break;
    case TMarke::Ort::Element:
    case TMarke::Ort::Kennzahl:
    case TMarke::Ort::Antwortfeld:
        // Places on the answer page.
        break;
    }
}

void TAufgabenAnsicht::entferneMarken() {
    zeigeGegeben();
    bild_.entferneMarken();
    entferneZeilenMarken(TabelleAufgabe);
}

std::vector<QWidget*> TAufgabenAnsicht::tabFolge() const {
    return {TabelleAufgabe};
}

void TAufgabenAnsicht::zeigeGegeben(int von, int laenge) {
    QString html = QString::fromStdString(gegeben_.titel).toHtmlEscaped() + QLatin1Char(' ');
    const int anzahl = static_cast<int>(gegeben_.teile.size());
    // A length of 0 still marks one piece, and a range past the end is cut: with 10 pieces, von 9
    // and laenge 8 give min(10, 16) = 10, so pieces 9 and 10 are marked.
    const int bis = std::min(anzahl, von + std::max(laenge, 1) - 1); // the last piece marked
    for (int i = 1; i <= anzahl; ++i) {
        if (von > 0 && i == von)
            html +=
                QStringLiteral("<span style=\"background-color:%1\">").arg(markenFarbe().name());
        html +=
            QString::fromStdString(gegeben_.teile[static_cast<std::size_t>(i - 1)]).toHtmlEscaped();
        // If von lies beyond the last piece, no span was opened; bis is then anzahl, and i >= von
        // keeps a stray closing tag out.
        if (von > 0 && i == bis && i >= von)
            html += QStringLiteral("</span>");
    }
    LabelGegeben->setText(html);
}
