// SPDX-License-Identifier: GPL-3.0-or-later
#include "texte.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

namespace bench {

namespace {

// Common German words, most frequent first; umlauts and ß in code page 1252.
const char* const kWoerter[] = {
    "der",
    "die",
    "und",
    "in",
    "den",
    "von",
    "zu",
    "das",
    "mit",
    "sich",
    "des",
    "auf",
    "f\xfcr",
    "ist",
    "im",
    "dem",
    "nicht",
    "ein",
    "eine",
    "als",
    "auch",
    "es",
    "an",
    "werden",
    "aus",
    "er",
    "hat",
    "da\xdf",
    "sie",
    "nach",
    "wird",
    "bei",
    "einer",
    "um",
    "am",
    "sind",
    "noch",
    "wie",
    "einem",
    "\xfc"
    "ber",
    "einen",
    "so",
    "zum",
    "war",
    "haben",
    "nur",
    "oder",
    "aber",
    "vor",
    "zur",
    "bis",
    "mehr",
    "durch",
    "man",
    "sein",
    "wurde",
    "sei",
    "Jahr",
    "Zeit",
    "Stadt",
    "Menschen",
    "gro\xdf",
    "neue",
    "k\xf6nnen",
    "m\xfcssen",
    "Stra\xdf"
    "e",
    "sch\xf6n",
    "W\xe4lder",
    "B\xe4ume",
    "Br\xfc"
    "cke",
    "Gr\xfc\xdf"
    "e",
    "\xc4rger",
    "\xd6"
    "ffnung",
    "\xdc"
    "bung",
    "Kinder",
    "Wasser",
    "Arbeit",
    "Regierung",
    "Unternehmen",
    "Geschichte",
    "Entwicklung",
    "Gesellschaft",
    "M\xe4"
    "dchen",
    "H\xe4user",
    "Gew\xe4sser",
    "K\xf6nig",
    "H\xfcgel",
    "sp\xe4ter",
    "w\xe4hrend",
    "zur\xfc"
    "ck",
    "heute",
    "immer",
    "wieder",
    "zwischen",
    "dieser",
    "diese",
    "seine",
    "ihre",
    "unter",
    "gegen",
    "Ende",
    "Teil",
    "Land",
};

// Words drawn with falling weights, the common ones first, as in prose.
std::discrete_distribution<std::size_t> wortVerteilung() {
    constexpr std::size_t anzahl = sizeof(kWoerter) / sizeof(kWoerter[0]);
    // The weight at index i is 1/(i + 3): "der" gets 1/3, "die" 1/4, "und" 1/5. The added 3
    // flattens the head, so the first word comes only a third more often than the second.
    std::vector<double> gewicht(anzahl);
    for (std::size_t i = 0; i < anzahl; ++i)
        gewicht[i] = 1.0 / static_cast<double>(i + 3);
    // The distribution scales the weights itself, so they need not add up to 1.
    return {gewicht.begin(), gewicht.end()};
}

} // namespace

// Fills one line word by word and stores it when the next word no longer fits. Only stored lines
// count towards bytes, so the total passes the goal by less than one line, and the word that did
// not fit into the last line is dropped. Zero bytes give an empty list.
TZeilen deutscherText(std::size_t bytes, unsigned seed) {
    // All draws share this one generator, so adding, removing or reordering a draw changes all the
    // text after it. The distributions are left to the standard library, so another library may
    // give another text for the same seed.
    std::mt19937 rng(seed);
    std::discrete_distribution<std::size_t> wort = wortVerteilung();
    std::uniform_int_distribution<int> breite(40, 255);
    std::uniform_int_distribution<int> satzLaenge(4, 18);

    TZeilen zeilen;
    std::size_t summe = 0;
    std::string zeile;
    std::size_t max = static_cast<std::size_t>(breite(rng));
    int imSatz = 0;
    int satz = satzLaenge(rng);
    while (summe < bytes) {
        std::string w = kWoerter[wort(rng)];
        // Umlauts are negative where char is signed, and toupper is undefined for such values,
        // hence the cast. In the default "C" locale only ASCII letters change, so a leading ü
        // stays small.
        if (imSatz == 0)
            w[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(w[0])));
        if (++imSatz == satz) {
            w += rng() % 4 == 0 ? "," : ".";
            if (w.back() == '.') {
                imSatz = 0;
                satz = satzLaenge(rng);
            }
        }
        // The 1 is the blank before the word: with max 40, a line of 36 takes a word of 3, a line
        // of 37 does not. The test for an empty line keeps blank lines out of the result.
        if (!zeile.empty() && zeile.size() + 1 + w.size() > max) {
            summe += zeile.size();
            zeilen.push_back(std::move(zeile));
            // A string that was moved from may hold anything, so it is emptied before the next
            // line starts.
            zeile.clear();
            max = static_cast<std::size_t>(breite(rng));
        }
        if (!zeile.empty())
            zeile += ' ';
        zeile += w;
    }
    return zeilen;
}

// Unlike deutscherText, this adds the word first and checks the width afterwards, so a line
// reaches at least its target and no word is dropped at the end.
TZeilen kurzeZeilen(std::size_t bytes, unsigned seed) {
    std::mt19937 rng(seed);
    std::discrete_distribution<std::size_t> wort = wortVerteilung();
    std::uniform_int_distribution<std::size_t> breite(10, 40);
    TZeilen zeilen;
    std::size_t summe = 0;
    std::string zeile;
    std::size_t ziel = breite(rng);
    while (summe < bytes) {
        const std::string w = kWoerter[wort(rng)];
        if (!zeile.empty())
            zeile += ' ';
        zeile += w;
        if (zeile.size() >= ziel) {
            // The last word may overshoot and is then cut: a line of 36 with target 38 grows to 49
            // with "Gesellschaft" and keeps 40.
            zeile.resize(std::min(zeile.size(), std::size_t{40}));
            summe += zeile.size();
            zeilen.push_back(zeile);
            zeile.clear();
            ziel = breite(rng);
        }
    }
    return zeilen;
}

TZeilen handbuchSeiten(std::size_t bytes, unsigned seed) {
    // What stands alone on a short line of a manual page or its source.
    static const char* const kKurz[] = {".PP",  ".TP", ".br", ".B",  ".I", ".RS", ".RE", ".IP",
                                        ".SH",  "-a",  "-v",  "-h,", "-n", "}",   "fi",  "done",
                                        "esac", "1.",  "2.",  "*",   "--", "ls",  "cd",  "\\-r"};
    constexpr std::size_t kurzAnzahl = sizeof(kKurz) / sizeof(kKurz[0]);
    std::mt19937 rng(seed);
    std::discrete_distribution<std::size_t> wort = wortVerteilung();
    std::uniform_int_distribution<std::size_t> breite(30, 78);
    TZeilen zeilen;
    std::size_t summe = 0;
    while (summe < bytes) {
        // 0 gives an empty line, 1 a short one, 2 and 3 both give text, which makes up half of the
        // lines.
        const unsigned art = rng() % 4;
        if (art == 0) {
            // An empty line adds nothing to summe; the other kinds move the loop to its end.
            zeilen.push_back({});
            continue;
        }
        std::string zeile;
        if (art == 1) {
            zeile = kKurz[rng() % kurzAnzahl];
        } else {
            // Text indented as a page shows it, an option's text deeper.
            zeile.assign(rng() % 3 == 0 ? 14 : 7, ' ');
            // The width includes the indent. Even the smallest, 30, leaves room for a word after
            // 14 blanks, since the longest word has 12 letters.
            const std::size_t ziel = breite(rng);
            while (true) {
                const std::string w = kWoerter[wort(rng)];
                if (zeile.size() + 1 + w.size() > ziel)
                    break;
                // A blank at the end means that only the indent is there yet, so the first word
                // follows it directly.
                if (zeile.back() != ' ')
                    zeile += ' ';
                zeile += w;
            }
        }
        summe += zeile.size();
        zeilen.push_back(zeile);
    }
    return zeilen;
}

namespace {

// The lines of these files, each cut into pieces of at most 255, repeated
// until they hold about n bytes. Empty when the files hold nothing.
TZeilen ausDateien(const std::vector<std::string>& dateien, std::size_t bytes) {
    std::vector<std::string> vorlage;
    for (const std::string& d : dateien) {
        // A file that cannot be opened fails at the first getline and adds no lines.
        std::ifstream in(d, std::ios::binary);
        std::string zeile;
        while (std::getline(in, zeile)) {
            if (!zeile.empty() && zeile.back() == '\r')
                zeile.pop_back();
            // Zero bytes go before the cutting, so the pieces are measured without them.
            zeile.erase(std::remove(zeile.begin(), zeile.end(), '\0'), zeile.end());
            // A line of 600 becomes 255, 255 and 90; one of exactly 255 or 510 leaves no empty
            // rest. Empty lines are kept.
            while (zeile.size() > 255) {
                vorlage.push_back(zeile.substr(0, 255));
                zeile.erase(0, 255);
            }
            vorlage.push_back(zeile);
        }
    }
    TZeilen zeilen;
    // Without lines to repeat, summe would never grow and the loop below would not end.
    if (vorlage.empty())
        return zeilen;
    std::size_t summe = 0;
    while (summe < bytes) {
        for (const std::string_view z : vorlage) {
            zeilen.push_back(z);
            summe += z.size();
            // This leaves only the inner loop; the outer condition then fails too, so the text may
            // stop in the middle of a repetition.
            if (summe >= bytes)
                break;
        }
    }
    return zeilen;
}

} // namespace

TZeilen lizenzText(std::size_t bytes) {
    namespace fs = std::filesystem;
    std::vector<std::string> dateien;
    std::error_code ec;
    // With the error code, a missing folder gives an empty range instead of an exception.
    for (const auto& e : fs::directory_iterator("/usr/share/common-licenses", ec)) {
        // The check follows symbolic links, so a text reachable under two names is taken twice.
        if (e.is_regular_file())
            dateien.push_back(e.path().string());
    }
    // The order of a directory listing is unspecified; sorting keeps the text the same from run to
    // run.
    std::sort(dateien.begin(), dateien.end());
    return ausDateien(dateien, bytes);
}

TZeilen echteHandbuchseiten(std::size_t bytes) {
    const char* datei = std::getenv("BITWERK_HANDBUCHSEITEN");
    if (!datei || !*datei)
        return {};
    return ausDateien({datei}, bytes);
}

TZeilen fensterText() {
    // A character's frequency is the number of times it stands here: "l" stands twice and "z"
    // once, so "l" is drawn twice as often.
    const std::string zeichen = "eeeeeeennnnniiiiisssssrrrrraaaaattttdddhhhuuullcgmobwfkz"
                                "EENDSA    \xe4\xf6\xfc\xdf.,";
    std::mt19937 zufall(1234);
    // The upper bound is inclusive, hence the minus 1.
    std::uniform_int_distribution<std::size_t> wahl(0, zeichen.size() - 1);
    TZeilen zeilen;
    std::string zeile(255, ' ');
    for (int i = 0; i < 40000; ++i) {
        for (char& c : zeile)
            c = zeichen[wahl(zufall)];
        zeilen.push_back(zeile);
    }
    return zeilen;
}

// Counts the characters without line ends.
std::size_t groesse(const TZeilen& zeilen) {
    std::size_t n = 0;
    for (const std::string_view z : zeilen)
        n += z.size();
    return n;
}

std::string verbunden(const TZeilen& zeilen) {
    std::string s;
    // One extra byte per line for its line feed, the last line included, so the string never has
    // to grow: "ab" and an empty line need 2 + 2 = 4 bytes.
    s.reserve(groesse(zeilen) + zeilen.size());
    for (const std::string_view z : zeilen) {
        s += z;
        s += '\n';
    }
    return s;
}

} // namespace bench
