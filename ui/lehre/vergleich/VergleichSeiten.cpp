// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/lehre/vergleich/VergleichSeiten.h"

#include "teaching/TexteVergleich.h"
#include "teaching/Zahlen.h"
#include "ui/gemeinsam/Farben.h"
#include "ui/lehre/schritte/SchrittBausteine.h"

#include <QStringList>

#include <algorithm>

using schritte::html;
using schritte::mono;
using schritte::sichtbar;

namespace {

// Digits shown behind the settled ones: enough to see the two ends part.
constexpr std::size_t kWeitereStellen = 12;

QString zahl(std::uint64_t n) {
    return QString::number(n);
}

// Takes plain text and escapes it, unlike zelle, which expects finished HTML.
QString kopf(const std::vector<std::string>& spalten) {
    QString text = QStringLiteral("<tr>");
    for (const std::string& s : spalten)
        text += QStringLiteral("<th bgcolor='%1'>%2</th>").arg(farben::kGruppe.name(), html(s));
    return text + QStringLiteral("</tr>");
}

// inhalt goes in as it is, so callers must escape text from the input first. All three values are
// set in one arg call; a "%1" inside inhalt is therefore not mistaken for a place to fill.
QString zelle(const QString& inhalt, bool bits = false) {
    return QStringLiteral("<td align='%1' style='%2'>%3</td>")
        .arg(bits ? QStringLiteral("left") : QStringLiteral("center"), bits ? mono() : QString(),
             inhalt);
}

// zeilen must hold complete rows, from <tr> to </tr>.
QString tabelle(const QString& zeilen) {
    return QStringLiteral("<table border='1' cellspacing='0' cellpadding='4'>") + zeilen +
           QStringLiteral("</table>");
}

QString absatz(const std::string& text) {
    return QStringLiteral("<p>") + html(text) + QStringLiteral("</p>");
}

QString ueberschrift(const std::string& text) {
    return QStringLiteral("<h3>") + html(text) + QStringLiteral("</h3>");
}

// Writes wert with exactly laenge digits, leading zeros included, because a code word's length is
// part of it: 5 in 4 digits is "0101".
QString binaer(std::uint64_t wert, std::uint32_t laenge) {
    QString text(static_cast<qsizetype>(laenge), QLatin1Char('0'));
    // Bit i belongs i places from the right end. The bound of 64 keeps the shift within the width
    // of wert; places further left stay '0'.
    for (std::uint32_t i = 0; i < laenge && i < 64; ++i)
        if ((wert >> i) & 1u)
            text[static_cast<qsizetype>(laenge - 1 - i)] = QLatin1Char('1');
    return text;
}

// Shows the way from lengths to words: first the length of each character, then per length the
// number of words and the first word, and last the words themselves. It only renders the values in
// s and computes no code of its own.
QString schritteHtml(const kanonisch::TSchritte& s, const TLaengen& laengen) {
    QString text = ueberschrift(kanonischSchrittLaengen());
    QStringList liste;
    // A length of 0 means that the character has no word, so it is left out here and in the last
    // table.
    for (std::size_t c = 0; c < 256; ++c)
        if (laengen[c] > 0)
            liste << sichtbar(static_cast<unsigned char>(c)) + QStringLiteral(" ") +
                         zahl(laengen[c]);
    text += QStringLiteral("<p style='%1'>").arg(mono()) + liste.join(QStringLiteral(" · ")) +
            QStringLiteral("</p>");

    // Steps 2 and 3 share one table.
    text += QStringLiteral("<h3>") + html(kanonischSchrittAnzahl()) + QStringLiteral("<br>") +
            html(kanonischSchrittErster()) + QStringLiteral("</h3><p style='%1'>").arg(mono()) +
            html(kanonischErsterFormel()) + QStringLiteral("</p>");
    QString zeilen = kopf(kanonischAnzahlSpalten());
    // One row per length up to the longest, gaps included. For l = 3 a first word of 6 shows as
    // 110, or as (110) when no word has that length.
    for (std::uint32_t l = 1; l <= s.laengste; ++l)
        zeilen += QStringLiteral("<tr>") + zelle(zahl(l)) + zelle(zahl(s.anzahl[l])) +
                  // A length without words still passes its first word on.
                  zelle(s.anzahl[l] > 0 ? binaer(s.erster[l], l)
                                        : QStringLiteral("(%1)").arg(binaer(s.erster[l], l)),
                        true) +
                  QStringLiteral("</tr>");
    text += tabelle(zeilen);

    text += ueberschrift(kanonischSchrittWoerter());
    zeilen = kopf(kanonischWoerterSpalten());
    // Rows follow the character codes, not the lengths, so neighbouring rows need not hold
    // neighbouring words.
    for (std::size_t c = 0; c < 256; ++c)
        if (laengen[c] > 0)
            zeilen +=
                QStringLiteral("<tr>") +
                zelle(QStringLiteral("<b>%1</b>").arg(sichtbar(static_cast<unsigned char>(c)))) +
                zelle(zahl(laengen[c])) + zelle(schritte::utf8(s.woerter[c]), true) +
                QStringLiteral("</tr>");
    return text + tabelle(zeilen);
}

// Lists the run-length symbols for the code lengths, then the code for those symbols, then its
// lengths in stored order, and last the sum. Without hfmBits the closing comparison is left out.
QString gespeichertHtml(const kanonisch::TDeflateForm& f, std::optional<std::uint64_t> hfmBits) {
    QString text = ueberschrift(gespeichertTitel()) + absatz(gespeichertErklaerung());
    QString zeilen = kopf(gespeichertSpalten());
    // The length that a 16 repeats.
    std::uint32_t vorige = 0;
    for (const kanonisch::TLaengenSymbol& s : f.symbole) {
        // Symbols up to 15 are a length themselves, 16 keeps the previous one, and the others
        // stand for zeros. After 8 and 16 the value is still 8, so a second 16 repeats 8 again;
        // after an 18 it is 0.
        const std::uint32_t wert = s.symbol <= 15 ? s.symbol : s.symbol == 16 ? vorige : 0;
        zeilen += QStringLiteral("<tr>") + zelle(QStringLiteral("<b>%1</b>").arg(s.symbol)) +
                  zelle(html(symbolBedeutung(s, vorige))) +
                  zelle(s.extraBits > 0 ? binaer(s.extraWert, s.extraBits) : QString(), true) +
                  QStringLiteral("</tr>");
        // Updated only after the row is built, since symbolBedeutung needs the length that stood
        // before this symbol.
        vorige = wert;
    }
    text += tabelle(zeilen);

    text += ueberschrift(laengencodeTitel());
    zeilen = kopf(laengencodeSpalten());
    // The length code has the symbols 0 to 18; those that do not occur get no row.
    for (std::uint32_t sym = 0; sym < 19; ++sym)
        if (f.haeufigkeit[sym] > 0)
            zeilen += QStringLiteral("<tr>") + zelle(QStringLiteral("<b>%1</b>").arg(sym)) +
                      zelle(zahl(f.haeufigkeit[sym])) + zelle(zahl(f.codeLaenge[sym])) +
                      zelle(schritte::utf8(f.codeWort[sym]), true) + QStringLiteral("</tr>");
    text += tabelle(zeilen);
    // The stored order, symbols above their lengths.
    QString symbole = QStringLiteral("<tr><th bgcolor='%1'>%2</th>")
                          .arg(farben::kGruppe.name(), html(laengencodeSpalten()[0]));
    QString laengen = QStringLiteral("<tr><th bgcolor='%1'>%2</th>")
                          .arg(farben::kGruppe.name(), html(laengencodeSpalten()[2]));
    // Position i holds the length of symbol kReihenfolge[i], not of symbol i. Only the first hclen
    // positions are shown, and a symbol missing from the table above can appear here with length
    // 0.
    for (std::uint32_t i = 0; i < f.hclen; ++i) {
        symbole += zelle(zahl(kanonisch::kReihenfolge[i]));
        laengen += zelle(zahl(f.codeLaenge[kanonisch::kReihenfolge[i]]));
    }
    text += absatz(laengencodeReihenfolge()) +
            tabelle(symbole + QStringLiteral("</tr>") + laengen + QStringLiteral("</tr>"));
    text += absatz(gespeichertSumme(f));
    // The stored size of plain Huffman coding is set against the size of this form.
    if (hfmBits)
        text += absatz(hfmVergleich(*hfmBits, f.bits()));
    return text;
}

} // namespace

// Stops at the end of ziffern if fest is larger. With fest = 10 and digits 0110010110… the result
// is 0, followed by 01100101 10 in bold.
QString festeStellenHtml(const std::string& ziffern, std::size_t fest) {
    QString text = QStringLiteral("0,<b>");
    for (std::size_t i = 0; i < fest && i < ziffern.size(); ++i) {
        if (i > 0 && i % 8 == 0)
            text += QLatin1Char(' ');
        text += QLatin1Char(ziffern[i]);
    }
    return text + QStringLiteral("</b>");
}

// fest must not exceed the number of digits, since ende - fest is an unsigned difference. With 64
// digits and fest = 10 it shows the digits at positions 10 to 21 and a closing "…"; with 20 digits
// it shows the last ten and no closing "…".
QString grenzeHtml(const std::string& ziffern, std::size_t fest) {
    const std::size_t ende = std::min(ziffern.size(), fest + kWeitereStellen);
    QString text = QStringLiteral("…") +
                   QString::fromLatin1(ziffern.data() + fest, static_cast<qsizetype>(ende - fest));
    if (ende < ziffern.size())
        text += QStringLiteral("…");
    return text;
}

// Every branch returns a whole page under the same title, so a row without a canonical code still
// gets an explanation.
QString kanonischHtml(const TVergleich& v, TVerfahren verfahren) {
    const TVerfahrensZeile& zeile = v.zeile(verfahren);
    QString text = QStringLiteral("<h2>") + html(kanonischTitel(verfahren, v.grenze)) +
                   QStringLiteral("</h2>");
    const std::uint32_t laengstesWort = laengstes(zeile.laengen);
    // Two cases lack a canonical code: a longest word of 0 means that the method has no words at
    // all, any other length is named in the hint as the reason.
    if (!zeile.kanonisch) {
        if (laengstesWort == 0)
            return schritte::seite(text + absatz(woerterKeine(verfahren)));
        return schritte::seite(text + absatz(hinweisKeinKanonischerCode(laengstesWort)));
    }
    text += schritteHtml(*zeile.kanonisch, zeile.laengen);
    // The canonical steps appear either way; only the stored form depends on deflate, and the hint
    // in its place names the longest word.
    if (zeile.deflate)
        text += gespeichertHtml(*zeile.deflate, v.zeile(TVerfahren::Huffman).speicherBits);
    else
        text += ueberschrift(gespeichertTitel()) + absatz(hinweisNichtDeflate(laengstesWort));
    return schritte::seite(text);
}

QString arithmetischHtml(const TVergleich& v) {
    QString text = QStringLiteral("<h2>") + html(arithmetischTitel()) + QStringLiteral("</h2>");
    if (!v.arithmetisch)
        return schritte::seite(text + absatz(arithmetischUnbekannt()));
    const arithmetisch::TCodierung& a = *v.arithmetisch;
    // Entropy times the number of characters, as a measure for the bits really used: 1.5 bits for
    // each of 10 characters make 15.
    const double nMalH = v.entropie * static_cast<double>(v.anzahl);
    // Characters were coded but no steps kept: only the figures can be shown. An empty text has no
    // steps either, but goes on to the table with its starting row.
    if (a.schritte.empty() && a.zeichen > 0)
        return schritte::seite(text +
                               absatz(arithmetischNurZahlen(a.zeichen, a.bits.size(), nMalH)));
    text += absatz(arithmetischErklaerung());
    QString zeilen = kopf(arithmetischSpalten());
    // The whole of [0, 1) first: no digit is settled yet.
    const std::string null(64, '0');
    // All ones stand for the upper end just below 1. The 64 digits are more than grenzeHtml shows,
    // so both ends close with "…".
    const std::string eins(64, '1');
    zeilen += QStringLiteral("<tr>") + zelle(QString()) + zelle(QString()) +
              zelle(festeStellenHtml(null, 0), true) + zelle(grenzeHtml(null, 0), true) +
              zelle(grenzeHtml(eins, 0), true) + zelle(QStringLiteral("0")) +
              QStringLiteral("</tr>");
    // Both ends are cut at the same s.fest, so their remaining digits line up from the first place
    // where they may differ. The shared digits are taken from the lower end.
    for (const arithmetisch::TSchritt& s : a.schritte) {
        zeilen += QStringLiteral("<tr>") +
                  zelle(QStringLiteral("<b>%1</b>").arg(sichtbar(s.zeichen))) +
                  zelle(html(arithmetischAnteil(s.davor, s.h, s.summe))) +
                  zelle(festeStellenHtml(s.unten, s.fest), true) +
                  zelle(grenzeHtml(s.unten, s.fest), true) +
                  zelle(grenzeHtml(s.obenInnen, s.fest), true) +
                  zelle(schritte::utf8(dezimal(s.bits, 2))) + QStringLiteral("</tr>");
    }
    text += tabelle(zeilen);
    const std::string bits = a.bits.alsText();
    text += QStringLiteral("<p>") + html(arithmetischErgebnis(bits, a.bits.size(), nMalH)) +
            QStringLiteral("</p>");
    return schritte::seite(text);
}
