// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/Bilanz.h"

#include "practice/TexteAufgabe.h"
#include "practice/TexteBefund.h"
#include "teaching/Csv.h"

#include <algorithm>
#include <ctime>

namespace {

// Keeps a list of counted tasks, tallies it by kind, and converts it to text and back or to CSV.
// zaehle appends an entry with a time stamp; richtig and versuche count the list afresh on each
// call, so there are no totals to keep in step. alsText writes the tab-separated lines that
// ausText parses, and both skip entries that do not fit that form.
std::string jetzt() {
    const std::time_t t = std::time(nullptr);
    std::tm lokal{};
    localtime_r(&t, &lokal);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &lokal);
    return text;
}

// A field of the record: no tab and no line break, which separate fields
// and lines.
bool feldTauglich(std::string_view s) {
    return s.find_first_of("\t\r\n") == std::string_view::npos;
}

} // namespace

TBilanz::TBilanz() : uhr(&jetzt) {}

void TBilanz::zaehle(TAufgabenArt art, bool richtig, std::string code) {
    // If uhr has been set to null, the local clock steps in.
    ergebnisse_.push_back({art, std::move(code), uhr ? uhr() : jetzt(), richtig});
}

unsigned TBilanz::richtig(TAufgabenArt art) const {
    return static_cast<unsigned>(
        std::count_if(ergebnisse_.begin(), ergebnisse_.end(),
                      [art](const TErgebnis& e) { return e.art == art && e.richtig; }));
}

unsigned TBilanz::versuche(TAufgabenArt art) const {
    return static_cast<unsigned>(std::count_if(ergebnisse_.begin(), ergebnisse_.end(),
                                               [art](const TErgebnis& e) { return e.art == art; }));
}

std::string TBilanz::text(TAufgabenArt art) const {
    return bilanzText(richtig(art), versuche(art));
}

void TBilanz::zuruecksetzen() {
    ergebnisse_.clear();
}

std::string TBilanz::alsText() const {
    std::string text;
    for (const TErgebnis& e : ergebnisse_) {
        // A tab or line break inside a field would shift the fields or split the line on reading.
        // Such an entry is left out of the text but stays in the list and its counts.
        if (!feldTauglich(e.code) || !feldTauglich(e.zeit))
            continue;
        text += artVon(e.art).kurzname();
        text += '\t';
        text += e.code;
        text += '\t';
        text += e.zeit;
        text += '\t';
        text += e.richtig ? '1' : '0';
        text += '\n';
    }
    return text;
}

TBilanz TBilanz::ausText(std::string_view text) {
    TBilanz bilanz;
    while (!text.empty()) {
        // Without a final line break find gives npos; the minimum turns that into the end of the
        // text, so the last line is still read.
        const std::size_t ende = std::min(text.find('\n'), text.size());
        std::string_view zeile = text.substr(0, ende);
        text.remove_prefix(std::min(ende + 1, text.size()));
        std::vector<std::string_view> felder;
        // Cuts off one field per tab, and what remains is the last field. An empty line thus gives
        // one empty field and fails the count of four.
        for (std::size_t tab; (tab = zeile.find('\t')) != std::string_view::npos;) {
            felder.push_back(zeile.substr(0, tab));
            zeile.remove_prefix(tab + 1);
        }
        felder.push_back(zeile);
        // The number of fields must be tested first, because it guards the indexing that follows.
        if (felder.size() != 4 || (felder[3] != "0" && felder[3] != "1") || felder[1].size() > 64 ||
            felder[2].size() > 64)
            continue;
        const TArt* art = artAusKurzname(felder[0]);
        if (!art)
            continue;
        bilanz.ergebnisse_.push_back(
            {art->art(), std::string(felder[1]), std::string(felder[2]), felder[3] == "1"});
    }
    return bilanz;
}

std::string bilanzCsv(const TBilanz& bilanz, std::string_view name) {
    std::string csv(kCsvBom);
    csv += csvZeile({spalteBilanzName(), spalteBilanzZeit(), spalteBilanzArt(), spalteBilanzCode(),
                     spalteBilanzRichtig()});
    for (const TErgebnis& e : bilanz.ergebnisse()) {
        // The parameter name hides the function of that name, hence the leading colons.
        const std::string artName = ::name(e.art);
        const std::string richtig = e.richtig ? bilanzJa() : bilanzNein();
        csv += csvZeile({name, {e.zeit, true}, artName, {e.code, true}, richtig});
    }
    return csv;
}
