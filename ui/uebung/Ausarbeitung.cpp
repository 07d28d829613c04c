// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/uebung/Ausarbeitung.h"

#include "platform/cp1252.h"
#include "teaching/Texte.h"
#include "teaching/Zahlen.h"
#include "teaching/Zeichen.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace {

// Turns the engine's solution data into translated lines of plain text. These are free functions
// without a QObject, so tr looks its texts up in the context FormUeben, where their translations
// must be. loesungsText first writes what is special to the kind of task, then either returns or
// goes on to ausarbeitungTeile for merges, code table and figures. kennzahlText formats figures
// for both the full solution and the single lines of elementText, so a figure reads the same in
// both.
QString tr(const char* text) {
    return QCoreApplication::translate("FormUeben", text);
}

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

QString sichtbar(unsigned char zeichen) {
    return qs(zeichen::sichtbar(zeichen));
}

QString lesart(const std::vector<int>& zeichen) {
    QStringList teile;
    for (const int z : zeichen)
        teile << sichtbar(static_cast<unsigned char>(z));
    return teile.join(QLatin1Char(' '));
}

// Appends to zeilen, so whatever the caller has put there stays in front.
void ausarbeitungTeile(QStringList& zeilen, const TAusarbeitung& aus, int stellen) {
    zeilen << tr("Verbindungen (Plätze in der Liste von links, ab 1):");
    for (const TVerbindung& v : aus.verbindungen)
        zeilen << tr("  %1 + %2 = %3 (Plätze %4 und %5, der neue Knoten kommt an Platz %6)")
                      .arg(v.gewichtA)
                      .arg(v.gewichtB)
                      .arg(v.summe)
                      .arg(v.platzA)
                      .arg(v.platzB)
                      .arg(v.neuerPlatz);
    zeilen << QString() << tr("Codetabelle:");
    // Both strings go in with one arg call, so text put in for %1 is not itself searched for place
    // markers.
    for (const TCodewort& c : aus.codes)
        zeilen << QStringLiteral("  %1  %2").arg(sichtbar(c.zeichen), qs(c.bits));
    zeilen << QString() << tr("Kennzahlen:");
    // k serves as the enum value and as the index into kennzahlen, so the array must be in the
    // order of TKennwert, from 0.
    for (int k = 0; k < kKennzahlen; ++k) {
        const auto kennzahl = static_cast<TKennwert>(k);
        zeilen << QStringLiteral("  %1: %2")
                      .arg(qs(name(kennzahl)),
                           kennzahlText(kennzahl, aus.kennzahlen[static_cast<std::size_t>(k)],
                                        stellen));
    }
}

} // namespace

// stellen counts only in the default case: the efficiency is left to prozent, and the two bit
// counts get no decimals whatever the task asks.
QString kennzahlText(TKennwert kennzahl, double wert, int stellen) {
    switch (kennzahl) {
    case TKennwert::Effizienz:
        return qs(prozent(wert));
    case TKennwert::GesamtBits:
    case TKennwert::BitsFest:
        return qs(dezimal(wert, 0));
    default:
        return qs(dezimal(wert, stellen));
    }
}

// The meaning of e.index depends on e.art: a position from 1 for merges and bit sequences, the
// character code for a code word, the enum value for a figure.
QString elementText(const TAusarbeitung& aus, const TElement& e, int stellen) {
    switch (e.art) {
    case TElementArt::Verbindung: {
        // Element 1 reads entry 0. An index of 0 wraps to a huge size_t, which at() answers with
        // an exception, as it does for an index past the end.
        const TVerbindung& v = aus.verbindungen.at(static_cast<std::size_t>(e.index - 1));
        return tr("Schritt %1: %2 + %3 = %4")
            .arg(e.index)
            .arg(v.gewichtA)
            .arg(v.gewichtB)
            .arg(v.summe);
    }
    case TElementArt::Codewort: {
        // Code words are searched by character, not by position. If the character has none, the
        // line ends after the colon.
        const auto c = std::find_if(aus.codes.begin(), aus.codes.end(),
                                    [&](const TCodewort& w) { return w.zeichen == e.index; });
        return tr("Codewort %1: %2")
            .arg(sichtbar(static_cast<unsigned char>(e.index)),
                 c != aus.codes.end() ? qs(c->bits) : QString());
    }
    case TElementArt::Bitfolge: {
        const auto i = static_cast<std::size_t>(e.index - 1);
        return tr("Zeichen %1 (%2): %3")
            .arg(e.index)
            .arg(sichtbar(static_cast<unsigned char>(aus.probeText.at(i))),
                 qs(aus.probeBits.at(i)));
    }
    case TElementArt::Kennzahl: {
        const auto k = static_cast<TKennwert>(e.index);
        return QStringLiteral("%1: %2").arg(
            qs(name(k)),
            kennzahlText(k, aus.kennzahlen.at(static_cast<std::size_t>(e.index)), stellen));
    }
    }
    // Reached only for an art outside the cases above; the result is an empty string.
    return {};
}

// Coding, decoding, error finding and the default case leave the switch by break and get the full
// working appended; the prefix and packing tasks return their own lines alone.
QString loesungsText(const TAufgabe& a, const TLoesung& l) {
    QStringList zeilen;
    switch (a.kopf.art) {
    case TAufgabenArt::Codieren:
    case TAufgabenArt::Decodieren:
        zeilen << tr("Zeichen für Zeichen:");
        for (const TZerlegungsSchritt& s : l.zerlegung)
            zeilen << tr("  %1 → %2 (ab Bit %3)").arg(sichtbar(s.zeichen), qs(s.bits)).arg(s.bitNr);
        zeilen << tr("Bitfolge: %1").arg(qs(l.bits));
        // The rest is named only if bits are left over at the end.
        if (!l.rest.empty())
            zeilen << tr("Rest %1: kein vollständiges Codewort").arg(qs(l.rest));
        zeilen << tr("Text: %1").arg(qs(zeichen::sichtbarerText(a.text))) << QString();
        break;
    case TAufgabenArt::Praefixfrei:
        if (l.praefixfrei) {
            zeilen << tr("Der Code ist präfixfrei: kein Codewort ist Anfang eines anderen.");
        } else {
            // l.paar is dereferenced here without a test, so a solution with praefixfrei false
            // must carry the pair. The two readings below are optional.
            zeilen << tr("Der Code ist nicht präfixfrei: %1 (%2) ist Anfang von %3 (%4).")
                          .arg(qs(l.paar->first.bits), sichtbar(l.paar->first.zeichen),
                               qs(l.paar->second.bits), sichtbar(l.paar->second.zeichen));
            if (l.zweiLesarten)
                zeilen << tr("Die Bitfolge %1 hat zwei Lesarten: %2 | %3")
                              .arg(qs(l.zweiLesarten->bits), lesart(l.zweiLesarten->lesartA),
                                   lesart(l.zweiLesarten->lesartB));
        }
        zeilen << QString();
        // The code shown is the task; the rest of the solution is about
        // counts it does not have.
        return zeilen.join(QLatin1Char('\n'));
    case TAufgabenArt::FehlerFinden:
        if (l.erklaerung)
            zeilen << qs(text(*l.erklaerung)) << QString();
        zeilen << tr("Die richtige Lösung:");
        break;
    case TAufgabenArt::Packen: {
        zeilen << tr("Gruppen zu 8 Bit:");
        for (const TPackGruppe& g : l.gruppen)
            zeilen << tr("  Gruppe %1: %2 = %3").arg(g.nummer).arg(qs(g.bits)).arg(g.wert);
        zeilen << tr("Füllziffer: %1").arg(l.pad);
        QStringList nummern;
        for (const int n : l.nullgruppen)
            nummern << QString::number(n);
        // With no such group the line says so in a word, instead of ending after the colon.
        zeilen << tr("Nullgruppen: %1").arg(nummern.isEmpty() ? tr("keine") : nummern.join(' '))
               << QString();
        return zeilen.join(QLatin1Char('\n'));
    }
    default:
        break;
    }
    ausarbeitungTeile(zeilen, l.ausarbeitung, a.stellen);
    return zeilen.join(QLatin1Char('\n'));
}
