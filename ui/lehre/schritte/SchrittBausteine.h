// SPDX-License-Identifier: GPL-3.0-or-later
// What the pages of the step window are built from: their fonts, the
// choice of a line, the title, the pseudocode with its current line, the
// picture beside the algorithm, and the small HTML pieces the pages share.
#pragma once

#include <QString>

#include <string>
#include <string_view>
#include <vector>

class QComboBox;
class QGraphicsScene;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QSplitter;
class QTextBrowser;
class QWidget;
class TEingepassteAnsicht;

namespace schritte {

// Large enough to read at the back of a classroom from a projector.
inline constexpr double kSchriftPunkte = 13;
inline constexpr double kTitelPunkte = 17;

// The teaching models' texts are UTF-8; characters of the input are code
// page 1252 and shown visible, one glyph each, escaped for HTML.
QString utf8(const std::string& text);
QString html(const std::string& text);
QString sichtbar(unsigned char zeichen);
QString sichtbar(std::string_view text);

// A style for fixed-width text in HTML.
QString mono();
// Wraps a text browser's text in the page's font.
QString seite(const QString& inhalt);
// How a line is named in a choice: its first 40 characters, visible.
QString auswahlText(std::string_view zeile);

// The choice of a line or pair, 40 characters wide, and the row that
// holds it with its label.
QComboBox* zeilenWahl(QWidget* seite, const char* name);
QHBoxLayout* auswahlLeiste(QWidget* seite, const QString& text, QComboBox* wahl);
// The step's title, large and bold, as plain text: characters of the input
// in it are never read as markup.
QLabel* titelEtikett(QWidget* seite, const char* name);
QListWidget* pseudocodeListe(QWidget* seite, const char* name,
                             const std::vector<std::string>& zeilen);
// The current line gets an arrow and a coloured background.
void markiereZeile(QListWidget* liste, int aktuell);
QTextBrowser* textFeld(QWidget* seite, const char* name);
TEingepassteAnsicht* neueAnsicht(QGraphicsScene* szene, QWidget* seite, const char* name);

// The picture on the left and, beside it, the algorithm above the
// explanation of the current step; the two columns share a splitter.
QSplitter* nebenDemAlgorithmus(QWidget* seite, QWidget* bild, QListWidget* pseudocode,
                               QTextBrowser* erklaerung, int anteilPseudocode, int anteilErklaerung,
                               int breiteBild, int breiteRechts);

// A step's explanation, a paragraph of the page's text.
QString erklaerungHtml(const std::string& erklaerung);
// Fixed-width text a little larger than the page's, for lines of
// characters the reader compares.
QString grossMono(const QString& inhalt);

// How the pad digit at the end of a packed line is marked.
enum class TPadMarke { Keine, Fett, FettUnterstrichen };
// A packed line as the coder writes it: the groups' characters, then the
// pad digit in the colour of pad bits.
QString gepackteZeileHtml(std::string_view gepackt, TPadMarke marke);

} // namespace schritte
