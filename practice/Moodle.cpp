// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/Moodle.h"

#include "platform/cp1252.h"
#include "practice/Art.h"
#include "practice/Blattbausteine.h"
#include "practice/Kennwerte.h"
#include "practice/Loesung.h"
#include "practice/MoodleFrage.h"
#include "practice/TexteAufgabe.h"
#include "practice/TexteBefehl.h"
#include "practice/TexteBlatt.h"
#include "practice/TexteMoodle.h"
#include "teaching/Zahlen.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace {

// ------------------------------------------------------------- text forms

// Text in HTML. A "{" is written as a reference, so that no text of a
// task reads as a cloze field to Moodle.
std::string htmlText(std::string_view text) {
    // A single pass, so the "&" of a reference just written is not escaped again: "<{" becomes
    // "&lt;&#123;".
    std::string h;
    for (const char c : text) {
        switch (c) {
        case '{':
            h += "&#123;";
            break;
        case '&':
            h += "&amp;";
            break;
        case '<':
            h += "&lt;";
            break;
        case '>':
            h += "&gt;";
            break;
        case '"':
            h += "&quot;";
            break;
        default:
            h += c;
        }
    }
    return h;
}

// ------------------------------------------------------------- HTML

// One text field of a question, its HTML and the pictures it embeds.
struct TFeld {
    // Names its pictures as @@PLUGINFILE@@/name; each such name needs its entry in dateien, or the
    // picture is missing in the quiz.
    std::string html;
    std::vector<std::pair<std::string, std::string>> dateien; // name, PNG
};

// Collects one field piece by piece: every call appends to the HTML, and a picture also adds its
// file. The field is moved out through feld() once it is complete.
class TSetzer {
  public:
    TSetzer(const TMoodleMaler& maler, std::string praefix)
        : maler_(maler), praefix_(std::move(praefix)) {}

    TFeld& feld() { return feld_; }

    void absatz(std::string_view text, bool festeBreite = false) {
        feld_.html += festeBreite ? "<p style=\"font-family:monospace\">" : "<p>";
        feld_.html += htmlText(text) + "</p>\n";
    }
    // A paragraph that ends with a field: the caption, then the field.
    void feldZeile(std::string_view beschriftung, const std::string& feld) {
        // The caption is escaped but the field is not: it is cloze syntax, and its "{" must reach
        // Moodle as it is.
        feld_.html += "<p>" + htmlText(beschriftung) + " " + feld + "</p>\n";
    }
    // Appends without escaping, so the caller has to escape any text inside.
    void roh(const std::string& html) { feld_.html += html; }

    // The alternative text is made from the full table, while a tree gets a fixed phrase.
    void bild(const TBlattTabelle& t) { bild(maler_.bild(t), alternativText(t)); }
    void bild(const TBlattBaum& b) { bild(maler_.bild(b), moodleBildBaum()); }

    void tabelle(const TBlattTabelle& t) {
        std::string h = "<table border=\"1\" cellpadding=\"4\" cellspacing=\"0\"><tr>";
        for (const std::string& s : t.spalten)
            h += "<th>" + htmlText(s) + "</th>";
        h += "</tr>\n";
        for (const auto& zeile : t.zeilen) {
            h += "<tr>";
            for (const std::string& zelle : zeile)
                h += "<td style=\"font-family:monospace\">" + htmlText(zelle) + "</td>";
            h += "</tr>\n";
        }
        feld_.html += h + "</table>\n";
    }

    // What the task shows on paper, without the room to write: a table
    // loses its empty columns, and one that is left with a single column
    // only listed what to fill in.
    void gezeigt(const TBlattBaustein& baustein) {
        // The branch is chosen at compile time for each type the variant can hold; a type not
        // named here would add nothing.
        std::visit(
            [&](const auto& b) {
                using B = std::decay_t<decltype(b)>;
                if constexpr (std::is_same_v<B, TBlattAbsatz>) {
                    absatz(b.text, b.festeBreite);
                } else if constexpr (std::is_same_v<B, TBlattTabelle>) {
                    // Filtering comes before the count of columns, because only the columns left
                    // over decide whether there is anything to show.
                    const TBlattTabelle t = ohneLeereSpalten(b);
                    if (t.spalten.size() >= 2)
                        bild(t);
                } else if constexpr (std::is_same_v<B, TBlattBaum>) {
                    bild(b);
                }
            },
            baustein);
    }

    // A piece of a worked solution: tables as text, trees as pictures.
    void geloest(const TBlattBaustein& baustein) {
        // Tables keep their empty columns here, unlike in gezeigt.
        std::visit(
            [&](const auto& b) {
                using B = std::decay_t<decltype(b)>;
                if constexpr (std::is_same_v<B, TBlattAbsatz>)
                    absatz(b.text, b.festeBreite);
                else if constexpr (std::is_same_v<B, TBlattTabelle>)
                    tabelle(b);
                else if constexpr (std::is_same_v<B, TBlattBaum>)
                    bild(b);
            },
            baustein);
    }

  private:
    // A column is empty when no row has text in it, whatever its heading says. In a table without
    // rows this holds for each column, so none is left and gezeigt shows nothing.
    static TBlattTabelle ohneLeereSpalten(const TBlattTabelle& t) {
        TBlattTabelle r;
        for (std::size_t s = 0; s < t.spalten.size(); ++s) {
            const bool leer = std::all_of(t.zeilen.begin(), t.zeilen.end(), [&](const auto& z) {
                return s >= z.size() || z[s].empty();
            });
            if (!leer)
                r.spalten.push_back(t.spalten[s]);
        }
        for (const auto& z : t.zeilen) {
            std::vector<std::string> zeile;
            for (std::size_t s = 0; s < t.spalten.size(); ++s) {
                // The same test as for the headings, so that cells and headings lose the same
                // columns and stay aligned.
                const bool leer = std::all_of(t.zeilen.begin(), t.zeilen.end(), [&](const auto& y) {
                    return s >= y.size() || y[s].empty();
                });
                // A row too short for a kept column gets an empty cell; without it, later cells
                // would slide under the wrong heading.
                if (!leer)
                    zeile.push_back(s < z.size() ? z[s] : std::string());
            }
            r.zeilen.push_back(std::move(zeile));
        }
        return r;
    }

    // The table in words, for those who cannot see the picture.
    static std::string alternativText(const TBlattTabelle& t) {
        // Headings first, then the rows: columns A and B with one row 1 and 2 read as ": A, B; 1,
        // 2" after the caption.
        std::string alt = moodleBildTabelle() + ":";
        const auto zeile = [&](const std::vector<std::string>& z) {
            alt += ' ';
            for (std::size_t i = 0; i < z.size(); ++i)
                alt += (i > 0 ? ", " : "") + z[i];
            alt += ';';
        };
        zeile(t.spalten);
        for (const auto& z : t.zeilen)
            zeile(z);
        // Drops the last ";". There is one even in a table without rows, as the headings end with
        // it too.
        alt.pop_back();
        return alt;
    }

    void bild(TMoodleBild b, const std::string& alt) {
        // Numbered by the files so far, so this has to come before the new one is added:
        // "bild1.png", then "bild2.png". The prefix keeps the names of question and feedback
        // apart.
        const std::string name = praefix_ + std::to_string(feld_.dateien.size() + 1) + ".png";
        // The alternative text stands in a quoted attribute, which is why htmlText has to replace
        // the double quote as well.
        feld_.html += "<p><img src=\"@@PLUGINFILE@@/" + name + "\" alt=\"" + htmlText(alt) +
                      "\" width=\"" + std::to_string(b.breite) + "\" height=\"" +
                      std::to_string(b.hoehe) + "\" /></p>\n";
        feld_.dateien.emplace_back(name, std::move(b.png));
    }

    // Only borrowed: the painter has to outlive the setter.
    const TMoodleMaler& maler_;
    std::string praefix_;
    TFeld feld_;
};

// ------------------------------------------------------------- questions

struct TFrage {
    // The order matters: schreibeFrage uses the value as an index into its list of type names.
    enum class Typ { Cloze, Numerisch, Auswahl };
    // Stays Cloze unless the kind calls zahl or wahl while writing its question.
    Typ typ = Typ::Cloze;
    std::string name;
    TFeld text;
    TFeld feedback;
    TMoodleZahl zahl;                               // Numerisch
    std::vector<std::pair<std::string, bool>> wahl; // Auswahl: text, right
    bool mischen = true;                            // Auswahl
};

// The pieces the task shows on paper, after its statement.
void zeigeAufgabe(TSetzer& s, const TAufgabe& a) {
    // The kind fills a whole worksheet section, of which only the pieces are used.
    TBlattAbschnitt abschnitt;
    artVon(a.kopf.art).blattAufgabe(abschnitt, a);
    for (const TBlattBaustein& b : abschnitt.bausteine)
        s.gezeigt(b);
}

// What a kind writes into its question, set as HTML into the question's
// text.
class TFrageBau final : public TMoodleFrage {
  public:
    // Holds references only; question, setter and task belong to the caller and have to outlive
    // it.
    TFrageBau(TFrage& f, TSetzer& s, const TAufgabe& a) : f_(f), s_(s), a_(a) {}

    void absatz(std::string_view text) override { s_.absatz(text); }
    // The "::" reaches the free function; without it the member would hide that name.
    void zeigeAufgabe() override { ::zeigeAufgabe(s_, a_); }
    void feldZeile(std::string_view beschriftung, const std::string& feld) override {
        s_.feldZeile(beschriftung, feld);
    }
    // One row per codeword with a text field that accepts just its bits. The character is escaped,
    // the field goes in raw so that Moodle finds it.
    void codewortTabelle(const std::vector<TCodewort>& woerter) override {
        std::string t = "<table border=\"1\" cellpadding=\"4\" cellspacing=\"0\"><tr><th>" +
                        htmlText(spalteZeichen()) + "</th><th>" + htmlText(spalteCodewort()) +
                        "</th></tr>\n";
        for (const TCodewort& w : woerter)
            t += "<tr><td>" + htmlText(sichtbaresZeichen(w.zeichen)) + "</td><td>" +
                 moodleTextFeld({w.bits}) + "</td></tr>\n";
        s_.roh(t + "</table>\n");
    }
    // Makes the question numerical. It holds one number, so a second call replaces the first.
    void zahl(double wert, double toleranz) override {
        f_.typ = TFrage::Typ::Numerisch;
        f_.zahl = {wert, toleranz};
    }
    // Each call adds one option, in the order of the calls, and makes the question a multiple
    // choice.
    void wahl(std::string text, bool richtig) override {
        f_.typ = TFrage::Typ::Auswahl;
        f_.wahl.emplace_back(std::move(text), richtig);
    }
    void ungemischt() override { f_.mischen = false; }

  private:
    TFrage& f_;
    TSetzer& s_;
    const TAufgabe& a_;
};

// Two setters fill the two fields, so each numbers its pictures from 1 under its own prefix. The
// solution is computed once for the kind's question; the feedback is laid out around the model
// answer.
TFrage frage(const TAufgabe& a, const TMoodleMaler& maler) {
    TFrage f;
    f.name = a.code;
    const TLoesung l = loesung(a);
    TSetzer text(maler, "bild");
    text.absatz(blattCode(a.code));
    TFrageBau bau(f, text, a);
    artVon(a.kopf.art).moodleFrage(bau, a, l);
    // Not before the kind is done: bau writes through references into both the setter and f.
    f.text = std::move(text.feld());

    TSetzer feedback(maler, "loesung");
    feedback.roh("<p><b>" + htmlText(moodleLoesung()) + "</b></p>\n");
    for (const TBlattBaustein& b : loesungsAbschnitt(a, musterAntwort(a)).bausteine)
        feedback.geloest(b);
    f.feedback = std::move(feedback.feld());
    return f;
}

// ------------------------------------------------------------- XML

std::string xmlText(std::string_view text) {
    // Double quotes stay: the one attribute filled through here is a picture's file name, made of
    // a fixed prefix, a number and ".png".
    std::string x;
    for (const char c : text) {
        if (c == '&')
            x += "&amp;";
        else if (c == '<')
            x += "&lt;";
        else if (c == '>')
            x += "&gt;";
        else
            x += c;
    }
    return x;
}

// The files go inside the same element as the HTML that names them, since Moodle looks up
// @@PLUGINFILE@@ among the files of that field.
void schreibeFeld(std::string& x, std::string_view element, const TFeld& feld) {
    x += "    <" + std::string(element) + " format=\"html\">\n      <text>" + cdata(feld.html) +
         "</text>\n";
    for (const auto& [name, png] : feld.dateien)
        x += "      <file name=\"" + xmlText(name) + "\" path=\"/\" encoding=\"base64\">" +
             base64(png) + "</file>\n";
    x += "    </" + std::string(element) + ">\n";
}

void schreibeFrage(std::string& x, const TFrage& f) {
    // In the order of TFrage::Typ; a new type needs its name at the same position.
    static constexpr std::string_view kTypen[] = {"cloze", "numerical", "multichoice"};
    x += "  <question type=\"" + std::string(kTypen[static_cast<int>(f.typ)]) + "\">\n";
    x += "    <name>\n      <text>" + xmlText(f.name) + "</text>\n    </name>\n";
    schreibeFeld(x, "questiontext", f.text);
    schreibeFeld(x, "generalfeedback", f.feedback);
    // A cloze question takes its grade from the weights of its fields, the 1 in "{1:...", so it
    // gets no default grade.
    if (f.typ != TFrage::Typ::Cloze)
        x += "    <defaultgrade>1</defaultgrade>\n";
    x += "    <penalty>0.3333333</penalty>\n    <hidden>0</hidden>\n";
    switch (f.typ) {
    case TFrage::Typ::Cloze:
        break;
    case TFrage::Typ::Numerisch:
        // One answer with the full grade; how far a reply may be off is left to the tolerance.
        x += "    <answer fraction=\"" + bruchteil(100) +
             "\" format=\"moodle_auto_format\">\n      <text>" + moodleZahl(f.zahl.wert) +
             "</text>\n      <feedback format=\"html\">\n        <text></text>\n      "
             "</feedback>\n      <tolerance>" +
             moodleZahl(f.zahl.toleranz) + "</tolerance>\n    </answer>\n";
        x += "    <unitgradingtype>0</unitgradingtype>\n    <unitpenalty>0.1</unitpenalty>\n"
             "    <showunits>3</showunits>\n    <unitsleft>0</unitsleft>\n";
        break;
    case TFrage::Typ::Auswahl:
        x += "    <single>true</single>\n    <shuffleanswers>" +
             std::string(f.mischen ? "true" : "false") +
             "</shuffleanswers>\n    <answernumbering>abc</answernumbering>\n";
        // The options are plain text, so they are escaped as HTML first and then wrapped for XML.
        // A wrong one gives 0, not a deduction.
        for (const auto& [text, richtig] : f.wahl)
            x += "    <answer fraction=\"" + bruchteil(richtig ? 100 : 0) +
                 "\" format=\"html\">\n      <text>" + cdata(htmlText(text)) +
                 "</text>\n      <feedback format=\"html\">\n        <text></text>\n      "
                 "</feedback>\n    </answer>\n";
        break;
    }
    x += "  </question>\n";
}

} // namespace

std::string moodleKategorie(TAufgabenArt art) {
    // A slash inside a category's name is written twice.
    std::string name;
    // The "::" is needed because the local string hides the function of the same name. A kind
    // called "A/B" becomes "A//B" and stays one level.
    for (const char c : ::name(art))
        name += c == '/' ? std::string("//") : std::string(1, c);
    // $course$ is Moodle's placeholder for the course; the single slashes separate the levels.
    return "$course$/Bitwerk/" + name;
}

std::string moodleXml(const std::vector<TAufgabe>& aufgaben, const TMoodleMaler& maler) {
    std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    // One category per kind, in the order the kinds first come; each
    // category's questions in the order of the tasks.
    std::vector<TAufgabenArt> arten;
    for (const TAufgabe& a : aufgaben)
        if (std::find(arten.begin(), arten.end(), a.kopf.art) == arten.end())
            arten.push_back(a.kopf.art);
    // Moodle puts questions into the category entry last read, so each kind's tasks must directly
    // follow their entry: kinds A, B, A come out as A, A, B.
    for (const TAufgabenArt art : arten) {
        x += "  <question type=\"category\">\n    <category>\n      <text>" +
             xmlText(moodleKategorie(art)) + "</text>\n    </category>\n  </question>\n";
        for (const TAufgabe& a : aufgaben)
            if (a.kopf.art == art)
                schreibeFrage(x, frage(a, maler));
    }
    return x + "</quiz>\n";
}

// ------------------------------------------------------------- the rules

const std::vector<std::string>& moodleBruchteile() {
    // Kept as strings because bruchteil returns an entry as it stands, for use in the file.
    static const std::vector<std::string> liste{
        "100",      "90",       "83.33333", "80",       "75", "70", "66.66667",
        "60",       "50",       "40",       "33.33333", "30", "25", "20",
        "16.66667", "14.28571", "12.5",     "11.11111", "10", "5",  "0"};
    return liste;
}

// Finds the entry by value and returns the list's own spelling: 100.0 / 3 lies within 1e-4 of
// "33.33333". A percentage without an entry throws, so a wrong grade does not get into the file.
std::string bruchteil(double prozent) {
    for (const std::string& b : moodleBruchteile()) {
        double wert = 0;
        std::from_chars(b.data(), b.data() + b.size(), wert);
        if (std::fabs(wert - prozent) < 1e-4)
            return b;
    }
    throw std::logic_error("no grade fraction of Moodle's list");
}

std::string cdata(std::string_view html) {
    // XML allows no control characters but tab and line ends, not even
    // here; such a character of an own text shows as the replacement mark.
    std::string inhalt;
    for (const char c : html) {
        // Where char is signed, the bytes of UTF-8 letters are negative and would count as control
        // characters without this cast.
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 && b != '\t' && b != '\n' && b != '\r')
            inhalt += "\xEF\xBF\xBD";
        else
            inhalt += c;
    }
    std::string c = "<![CDATA[";
    std::size_t anfang = 0;
    // Searching goes on at the ">" and not behind it, so that it opens the next section: "a]]>b"
    // becomes "<![CDATA[a]]]]><![CDATA[>b]]>".
    for (std::size_t ende; (ende = inhalt.find("]]>", anfang)) != std::string::npos;
         anfang = ende + 2) {
        // "]]" ends this section, ">" begins the next.
        c.append(inhalt, anfang, ende + 2 - anfang);
        c += "]]><![CDATA[";
    }
    c.append(inhalt, anfang);
    return c + "]]>";
}

// Replaces characters with a meaning in a cloze field, such as "}", which ends it, "~", which
// separates answers, or "*", which matches anything in a short answer. Some take a backslash,
// others a reference: "a*b" becomes "a\*b".
std::string clozeAntwort(std::string_view text) {
    std::string a;
    for (const char c : text) {
        switch (c) {
        case '}':
            a += "\\}";
            break;
        case '#':
            a += "\\#";
            break;
        case '~':
            a += "&#126;";
            break;
        case '\\':
            a += "&#92;";
            break;
        case '*':
            a += "\\*";
            break;
        case '&':
            // Moodle's parser keeps an answer going after "&" and "&amp;".
            a += "&#38;";
            break;
        case '<':
            a += "&lt;";
            break;
        case '>':
            a += "&gt;";
            break;
        case '"':
            a += "&quot;";
            break;
        default:
            a += c;
        }
    }
    return a;
}

// Writes a decimal point whatever the locale, with at most ten decimals and no trailing zeros:
// 0.005 stays "0.005", and 252 goes from "252.0000000000" to "252".
std::string moodleZahl(double wert) {
    std::array<char, 64> puffer{};
    const auto [ende, fehler] = std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert,
                                              std::chars_format::fixed, 10);
    // A number too long for the buffer gives an empty string.
    std::string z(puffer.data(), fehler == std::errc{} ? ende : puffer.data());
    if (z.find('.') != std::string::npos) {
        // Only done with a point in the string, otherwise the zeros of a whole number such as 100
        // would go too.
        z.erase(z.find_last_not_of('0') + 1);
        if (z.back() == '.')
            z.pop_back();
    }
    // A tiny negative value such as -1e-12 rounds to "-0.0000000000" and ends up here.
    if (z == "-0")
        z = "0";
    return z;
}

std::string base64(std::string_view bytes) {
    static constexpr std::string_view kZeichen =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string b;
    b.reserve((bytes.size() + 2) / 3 * 4);
    // Takes three bytes at a time as one 24-bit number and writes it as four characters of 6 bits.
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t drei = 0;
        // Missing bytes at the end count as 0, so the shifts below are the same for a short last
        // group. The cast keeps bytes from 0x80 up from turning negative.
        for (std::size_t k = 0; k < 3; ++k)
            drei = drei << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        // n bytes fill n + 1 characters and "=" pads the rest: the single byte "A" gives "QQ==".
        for (std::size_t k = 0; k < 4; ++k)
            b += k <= n ? kZeichen[drei >> (18 - 6 * k) & 63] : '=';
    }
    return b;
}

// ------------------------------------------------------------- fields

double moodleToleranz(int stellen) {
    // For 2 decimals this is 0.0050000005, which just fits the ten decimals moodleZahl writes; a
    // smaller margin could be lost there.
    return 0.5 * std::pow(10.0, -stellen) + 5e-10;
}

// Each value is a right answer with its own tolerance, separated by "~": 2.96 with 0.005 gives
// "{1:NUMERICAL:=2.96:0.005}".
std::string moodleZahlFeld(const std::vector<TMoodleZahl>& werte) {
    std::string f = "{1:NUMERICAL:";
    for (std::size_t i = 0; i < werte.size(); ++i) {
        if (i > 0)
            f += '~';
        f += '=' + moodleZahl(werte[i].wert) + ':' + moodleZahl(werte[i].toleranz);
    }
    return f + '}';
}

// Tolerance 0 accepts just this number. The double holds whole numbers exactly up to 2^53.
std::string moodleGanzzahlFeld(std::uint64_t wert) {
    return moodleZahlFeld({{static_cast<double>(wert), 0}});
}

// Every answer listed earns the full mark: "01" and "1" give "{1:SHORTANSWER:=01~=1}". The form
// with _C tells upper from lower case.
std::string moodleTextFeld(const std::vector<std::string>& antworten, bool grossKlein) {
    std::string f = grossKlein ? "{1:SHORTANSWER_C:" : "{1:SHORTANSWER:";
    for (std::size_t i = 0; i < antworten.size(); ++i) {
        if (i > 0)
            f += '~';
        f += '=' + clozeAntwort(antworten[i]);
    }
    return f + '}';
}

std::string moodleAuswahlFeld(const std::vector<std::pair<std::string, bool>>& wahl) {
    std::string f = "{1:MULTICHOICE:";
    for (std::size_t i = 0; i < wahl.size(); ++i) {
        if (i > 0)
            f += '~';
        // Only right options are marked with "="; "ja" as right and "nein" as wrong give
        // "{1:MULTICHOICE:=ja~nein}".
        if (wahl[i].second)
            f += '=';
        f += clozeAntwort(wahl[i].first);
    }
    return f + '}';
}

// ------------------------------------------------------------- command line

bool verlangtMoodle(const std::vector<std::string>& argumente) {
    // Compares whole arguments, so "--moodle=x" does not count.
    return std::find(argumente.begin(), argumente.end(), "--moodle") != argumente.end();
}

// Rewrites the arguments into a worksheet's command line and leaves the parsing to
// leseBlattAuftrag: "--moodle quiz.xml" becomes "--arbeitsblatt quiz.xml", and other arguments
// pass through in their order.
TBlattAuftrag leseMoodleAuftrag(const std::vector<std::string>& argumente) {
    // The options are a worksheet's; the file is named by --moodle.
    std::vector<std::string> blatt;
    if (std::count(argumente.begin(), argumente.end(), "--moodle") > 1)
        throw EUebung(text(TBlattFehler::DoppelteOption, "--moodle"));
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        // Refused because --moodle is turned into this very option below, and the worksheet's
        // parser would then see it twice.
        if (argumente[i] == "--arbeitsblatt")
            throw EUebung(text(TMoodleFehler::MitArbeitsblatt));
        // A quiz shows each solution as its feedback.
        if (argumente[i] == "--loesungen")
            throw EUebung(text(TMoodleFehler::LoesungenImTest));
        if (argumente[i] != "--moodle") {
            blatt.push_back(argumente[i]);
            continue;
        }
        // The file is missing when --moodle comes last or another option follows; rfind from
        // position 0 tests for the prefix "--". A file name starting with "--" is therefore not
        // accepted.
        if (i + 1 >= argumente.size() || argumente[i + 1].rfind("--", 0) == 0)
            throw EUebung(text(TMoodleFehler::KeineDatei));
        blatt.emplace_back("--arbeitsblatt");
        // Steps over the file name, so the loop does not look at it as an argument of its own.
        blatt.push_back(argumente[++i]);
    }
    return leseBlattAuftrag(blatt);
}
