// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/uebung/Loesungsansicht.h"

#include <QCoreApplication>

#include <type_traits>
#include <variant>

namespace {

// Turns a worked solution into one HTML string, block by block in the order of the section.
// Paragraphs and tables are written out, a tree becomes a sentence pointing to the picture, and
// other blocks add nothing. Text from the section is escaped on its way in, so characters such as
// < show as typed.
QString html(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped();
}

// Each template has one placeholder filled by one arg call, so a %1 inside a cell's text is not
// replaced a second time.
QString tabelle(const TBlattTabelle& t) {
    QString h = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\"><tr>");
    for (const std::string& s : t.spalten)
        h += QStringLiteral("<th>%1</th>").arg(html(s));
    h += QStringLiteral("</tr>");
    for (const std::vector<std::string>& zeile : t.zeilen) {
        h += QStringLiteral("<tr>");
        for (const std::string& zelle : zeile)
            h += QStringLiteral("<td><tt>%1</tt></td>").arg(html(zelle));
        h += QStringLiteral("</tr>");
    }
    return h + QStringLiteral("</table>");
}

} // namespace

QString loesungsHtml(const TBlattAbschnitt& abschnitt) {
    QString h;
    for (const TBlattBaustein& b : abschnitt.bausteine) {
        // The block's type picks the branch at compile time; a new block type without a branch
        // here would vanish from the solution without an error.
        std::visit(
            [&h](const auto& teil) {
                using T = std::decay_t<decltype(teil)>;
                if constexpr (std::is_same_v<T, TBlattAbsatz>) {
                    // Bits and code words keep their columns; long ones may
                    // break anywhere rather than widen the window.
                    h += teil.festeBreite
                             ? QStringLiteral("<p style=\"font-family:monospace\">%1</p>")
                                   .arg(html(teil.text))
                             : QStringLiteral("<p>%1</p>").arg(html(teil.text));
                } else if constexpr (std::is_same_v<T, TBlattTabelle>) {
                    // The empty paragraph keeps the next block from sitting right against the
                    // table.
                    h += tabelle(teil) + QStringLiteral("<p></p>");
                } else if constexpr (std::is_same_v<T, TBlattBaum>) {
                    h += QStringLiteral("<p><i>%1</i></p>")
                             .arg(QCoreApplication::translate(
                                 "FormUeben", "Der Baum der Lösung steht im Bild oben."));
                }
                // Room to write has no place in a solution on screen.
            },
            b);
    }
    return h;
}
