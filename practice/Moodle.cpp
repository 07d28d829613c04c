// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/Moodle.h"

#include "platform/cp1252.h"
#include "practice/Art.h"
#include "practice/Blattbausteine.h"
#include "practice/Kennwerte.h"
#include "practice/Loesung.h"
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

// A character of the task as the student types it: blanks as "␣", which
// the graders read as a blank.
std::string getippt(unsigned char c) {
    if (c == ' ')
        return "␣";
    return platform::cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(&c), 1));
}

// The grader allows half a unit of the last decimal asked and a little
// for rounding; Moodle gets a little less of that little, so that its
// interval lies inside the grader's even after the value is written out.
double moodleToleranz(int stellen) {
    return 0.5 * std::pow(10.0, -stellen) + 5e-10;
}

std::string wortVon(unsigned char zeichen, const std::vector<TCodewort>& code) {
    for (const TCodewort& w : code)
        if (w.zeichen == zeichen)
            return w.bits;
    return {};
}

// ------------------------------------------------------------- fields

struct TZahl {
    double wert = 0;
    double toleranz = 0;
};

// A numerical field that takes each of these values within its tolerance.
std::string zahlFeld(const std::vector<TZahl>& werte) {
    std::string f = "{1:NUMERICAL:";
    for (std::size_t i = 0; i < werte.size(); ++i) {
        if (i > 0)
            f += '~';
        f += '=' + moodleZahl(werte[i].wert) + ':' + moodleZahl(werte[i].toleranz);
    }
    return f + '}';
}

std::string ganzzahlFeld(std::uint64_t wert) {
    return zahlFeld({{static_cast<double>(wert), 0}});
}

// A short answer field that takes each of these texts, case as given or
// any case.
std::string textFeld(const std::vector<std::string>& antworten, bool grossKlein = true) {
    std::string f = grossKlein ? "{1:SHORTANSWER_C:" : "{1:SHORTANSWER:";
    for (std::size_t i = 0; i < antworten.size(); ++i) {
        if (i > 0)
            f += '~';
        f += '=' + clozeAntwort(antworten[i]);
    }
    return f + '}';
}

// A drop-down of choices; exactly the right ones marked.
std::string auswahlFeld(const std::vector<std::pair<std::string, bool>>& wahl) {
    std::string f = "{1:MULTICHOICE:";
    for (std::size_t i = 0; i < wahl.size(); ++i) {
        if (i > 0)
            f += '~';
        if (wahl[i].second)
            f += '=';
        f += clozeAntwort(wahl[i].first);
    }
    return f + '}';
}

// ------------------------------------------------------------- HTML

// One text field of a question, its HTML and the pictures it embeds.
struct TFeld {
    std::string html;
    std::vector<std::pair<std::string, std::string>> dateien; // name, PNG
};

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
        feld_.html += "<p>" + htmlText(beschriftung) + " " + feld + "</p>\n";
    }
    void roh(const std::string& html) { feld_.html += html; }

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
        std::visit(
            [&](const auto& b) {
                using B = std::decay_t<decltype(b)>;
                if constexpr (std::is_same_v<B, TBlattAbsatz>) {
                    absatz(b.text, b.festeBreite);
                } else if constexpr (std::is_same_v<B, TBlattTabelle>) {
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
                const bool leer = std::all_of(t.zeilen.begin(), t.zeilen.end(), [&](const auto& y) {
                    return s >= y.size() || y[s].empty();
                });
                if (!leer)
                    zeile.push_back(s < z.size() ? z[s] : std::string());
            }
            r.zeilen.push_back(std::move(zeile));
        }
        return r;
    }

    // The table in words, for those who cannot see the picture.
    static std::string alternativText(const TBlattTabelle& t) {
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
        alt.pop_back();
        return alt;
    }

    void bild(TMoodleBild b, const std::string& alt) {
        const std::string name = praefix_ + std::to_string(feld_.dateien.size() + 1) + ".png";
        feld_.html += "<p><img src=\"@@PLUGINFILE@@/" + name + "\" alt=\"" + htmlText(alt) +
                      "\" width=\"" + std::to_string(b.breite) + "\" height=\"" +
                      std::to_string(b.hoehe) + "\" /></p>\n";
        feld_.dateien.emplace_back(name, std::move(b.png));
    }

    const TMoodleMaler& maler_;
    std::string praefix_;
    TFeld feld_;
};

// ------------------------------------------------------------- questions

struct TFrage {
    enum class Typ { Cloze, Numerisch, Auswahl };
    Typ typ = Typ::Cloze;
    std::string name;
    TFeld text;
    TFeld feedback;
    TZahl zahl;                                     // Numerisch
    std::vector<std::pair<std::string, bool>> wahl; // Auswahl: text, right
    bool mischen = true;                            // Auswahl
};

// The pieces the task shows on paper, after its statement.
void zeigeAufgabe(TSetzer& s, const TAufgabe& a) {
    TBlattAbschnitt abschnitt;
    artVon(a.kopf.art).blattAufgabe(abschnitt, a);
    for (const TBlattBaustein& b : abschnitt.bausteine)
        s.gezeigt(b);
}

// Pairs of words for "Präfixfrei?" that are no witness: neither word
// begins the other. Those that share a first bit come first, since they
// look most alike.
std::vector<std::pair<TCodewort, TCodewort>> keinePaare(const std::vector<TCodewort>& code,
                                                        std::size_t anzahl) {
    std::vector<std::pair<TCodewort, TCodewort>> gleich, anders;
    for (std::size_t i = 0; i < code.size(); ++i) {
        for (std::size_t j = i + 1; j < code.size(); ++j) {
            TCodewort u = code[i], w = code[j];
            if (u.bits.size() > w.bits.size())
                std::swap(u, w);
            if (w.bits.compare(0, u.bits.size(), u.bits) == 0)
                continue;
            (u.bits[0] == w.bits[0] ? gleich : anders).emplace_back(u, w);
        }
    }
    gleich.insert(gleich.end(), anders.begin(), anders.end());
    if (gleich.size() > anzahl)
        gleich.resize(anzahl);
    return gleich;
}

// A table of characters, each with a field for its code word.
void codewortTabelle(TSetzer& s, const std::vector<TCodewort>& woerter) {
    std::string t = "<table border=\"1\" cellpadding=\"4\" cellspacing=\"0\"><tr><th>" +
                    htmlText(spalteZeichen()) + "</th><th>" + htmlText(spalteCodewort()) +
                    "</th></tr>\n";
    for (const TCodewort& w : woerter)
        t += "<tr><td>" + htmlText(sichtbaresZeichen(w.zeichen)) + "</td><td>" +
             textFeld({w.bits}) + "</td></tr>\n";
    s.roh(t + "</table>\n");
}

std::string paarText(const TCodewort& u, const TCodewort& w) {
    return blattNichtPraefixfrei(u.zeichen, u.bits, w.zeichen, w.bits);
}

std::string elementText(const TAufgabe& a, const TElement& e) {
    const TAusarbeitung& aus = a.ausarbeitung;
    const auto i = static_cast<std::size_t>(e.index);
    switch (e.art) {
    case TElementArt::Verbindung: {
        const TVerbindung& v = aus.verbindungen.at(i - 1);
        return blattVerbindung(e.index, v.gewichtA, v.gewichtB, v.summe);
    }
    case TElementArt::Codewort: {
        const auto c = static_cast<unsigned char>(e.index);
        return moodleCodewort(c, wortVon(c, aus.codes));
    }
    case TElementArt::Bitfolge:
        return moodleProbeBits(e.index, static_cast<unsigned char>(aus.probeText.at(i - 1)),
                               aus.probeBits.at(i - 1));
    case TElementArt::Kennzahl: {
        const auto k = static_cast<TKennwert>(e.index);
        return kennzahlZeile(k) + " " + kennzahlText(k, aus.kennzahlen.at(i), a.stellen);
    }
    }
    return {};
}

// The question's own part: its statement, what it shows and its fields.
void stelle(TFrage& f, TSetzer& s, const TAufgabe& a, const TLoesung& l) {
    const TArt& art = artVon(a.kopf.art);
    switch (a.kopf.art) {
    case TAufgabenArt::BaumBauen: {
        // Ties let the merges differ, never their sums.
        s.absatz(moodleBaumBauen());
        zeigeAufgabe(s, a);
        int nummer = 0;
        for (const TVerbindung& v : l.ausarbeitung.verbindungen)
            s.feldZeile(moodleVerbindung(++nummer), ganzzahlFeld(v.summe));
        s.feldZeile(moodleBaumBits(), ganzzahlFeld(l.kennwerte.gesamtBits));
        return;
    }
    case TAufgabenArt::CodewoerterAblesen: {
        s.absatz(moodleAblesen());
        zeigeAufgabe(s, a);
        std::vector<TCodewort> woerter;
        for (const unsigned char c : a.zeichen)
            woerter.push_back({c, a.codes[c]});
        codewortTabelle(s, woerter);
        return;
    }
    case TAufgabenArt::KanonischerCode: {
        // The canonical code of given lengths is one: each word is asked.
        s.absatz(art.stellung(a));
        s.absatz(moodleOhneLeerzeichen());
        zeigeAufgabe(s, a);
        std::vector<TCodewort> woerter;
        const TAntwort muster = musterAntwort(a);
        for (const auto& [c, wort] : std::get<TAntwortCodes>(muster).woerter)
            woerter.push_back({c, wort});
        codewortTabelle(s, woerter);
        return;
    }
    case TAufgabenArt::ShannonFano: {
        s.absatz(art.stellung(a));
        zeigeAufgabe(s, a);
        const auto m = std::get<TAntwortVergleich>(musterAntwort(a));
        s.feldZeile(blattFanoBits(), ganzzahlFeld(std::stoull(m.fano)));
        s.feldZeile(blattHuffmanBits(), ganzzahlFeld(std::stoull(m.huffman)));
        std::vector<std::pair<std::string, bool>> wahl;
        for (const TKuerzer k : {TKuerzer::ShannonFano, TKuerzer::Huffman, TKuerzer::Gleich})
            wahl.emplace_back(name(k), k == m.kuerzer);
        s.feldZeile(blattKuerzer(), auswahlFeld(wahl));
        return;
    }
    case TAufgabenArt::CodetabelleAngeben:
        // Many codes are right; their total of bits is one.
        f.typ = TFrage::Typ::Numerisch;
        s.absatz(moodleCodetabelle(a.huffmanVerlangt));
        zeigeAufgabe(s, a);
        f.zahl = {static_cast<double>(l.kennwerte.gesamtBits), 0};
        return;
    case TAufgabenArt::Codieren:
        s.absatz(moodleCodieren());
        zeigeAufgabe(s, a);
        s.feldZeile(spalteBits() + ":", textFeld({l.bits}));
        return;
    case TAufgabenArt::Decodieren: {
        s.absatz(art.stellung(a));
        std::string text = platform::cp1252ToUtf8(a.text);
        std::string mitZeichen;
        for (const char c : a.text)
            mitZeichen += getippt(static_cast<unsigned char>(c));
        std::vector<std::string> antworten{mitZeichen};
        if (a.text.find(' ') != std::string::npos) {
            s.absatz(moodleLeerzeichen());
            // Moodle drops blanks at the ends of what is typed.
            if (a.text.front() != ' ' && a.text.back() != ' ')
                antworten.push_back(text);
        }
        zeigeAufgabe(s, a);
        s.feldZeile(titelText(), textFeld(antworten));
        return;
    }
    case TAufgabenArt::Kennzahlen: {
        s.absatz(art.stellung(a));
        s.absatz(moodleKennzahlen());
        zeigeAufgabe(s, a);
        // Efficiency and redundancy count from the exact L and H and from
        // the printed ones, as the grader counts them.
        std::array<std::optional<double>, kKennzahlen> gedruckt{};
        const auto gd = gedruckteKennzahlen(a.kennwerte, a.stellen);
        for (const TKennwert k : {TKennwert::MittlereLaenge, TKennwert::Entropie})
            gedruckt[static_cast<std::size_t>(k)] = gd[static_cast<std::size_t>(k)];
        for (int i = 0; i < kKennzahlen; ++i) {
            const auto k = static_cast<TKennwert>(i);
            const double tol = moodleToleranz(stellenFuer(k, a.stellen));
            std::vector<TZahl> werte{{a.kennwerte.wert(k), tol}};
            if (const auto anders = ausEingaben(k, a.kennwerte, gedruckt);
                anders && std::fabs(*anders - werte[0].wert) > 1e-12)
                werte.push_back({*anders, tol});
            s.feldZeile(kennzahlZeile(k), zahlFeld(werte));
        }
        return;
    }
    case TAufgabenArt::Praefixfrei: {
        f.typ = TFrage::Typ::Auswahl;
        s.absatz(moodlePraefixfrei());
        zeigeAufgabe(s, a);
        f.wahl.emplace_back(blattPraefixfrei(), l.praefixfrei);
        if (!l.praefixfrei)
            f.wahl.emplace_back(paarText(l.paar->first, l.paar->second), true);
        for (const auto& [u, w] : keinePaare(a.praefixCode, l.praefixfrei ? 3 : 2))
            f.wahl.emplace_back(paarText(u, w), false);
        return;
    }
    case TAufgabenArt::FehlerFinden:
        f.typ = TFrage::Typ::Auswahl;
        // The elements in the order of the solution, which reads as one.
        f.mischen = false;
        s.absatz(art.stellung(a));
        zeigeAufgabe(s, a);
        for (const TElement& e : a.ausarbeitung.elemente())
            f.wahl.emplace_back(elementText(a, e), e == a.fehler.element);
        return;
    case TAufgabenArt::Packen: {
        s.absatz(art.stellung(a));
        zeigeAufgabe(s, a);
        s.absatz(blattPackenGruppen());
        for (const TPackGruppe& g : l.gruppen)
            s.feldZeile(moodleGruppe(static_cast<int>(g.nummer)),
                        ganzzahlFeld(static_cast<std::uint64_t>(g.wert)));
        s.feldZeile(blattPackenFuellziffer(), ganzzahlFeld(l.pad));
        std::vector<std::string> antworten;
        if (l.nullgruppen.empty()) {
            antworten.push_back(blattKeineNullgruppen());
        } else {
            for (const std::string_view trenner : {" ", ",", ", "}) {
                std::string liste;
                for (const int n : l.nullgruppen)
                    liste += (liste.empty() ? "" : std::string(trenner)) + std::to_string(n);
                if (std::find(antworten.begin(), antworten.end(), liste) == antworten.end())
                    antworten.push_back(liste);
            }
        }
        s.feldZeile(moodleNullgruppen(), textFeld(antworten, false));
        return;
    }
    }
}

TFrage frage(const TAufgabe& a, const TMoodleMaler& maler) {
    TFrage f;
    f.name = a.code;
    const TLoesung l = loesung(a);
    TSetzer text(maler, "bild");
    text.absatz(blattCode(a.code));
    stelle(f, text, a, l);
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

void schreibeFeld(std::string& x, std::string_view element, const TFeld& feld) {
    x += "    <" + std::string(element) + " format=\"html\">\n      <text>" + cdata(feld.html) +
         "</text>\n";
    for (const auto& [name, png] : feld.dateien)
        x += "      <file name=\"" + xmlText(name) + "\" path=\"/\" encoding=\"base64\">" +
             base64(png) + "</file>\n";
    x += "    </" + std::string(element) + ">\n";
}

void schreibeFrage(std::string& x, const TFrage& f) {
    static constexpr std::string_view kTypen[] = {"cloze", "numerical", "multichoice"};
    x += "  <question type=\"" + std::string(kTypen[static_cast<int>(f.typ)]) + "\">\n";
    x += "    <name>\n      <text>" + xmlText(f.name) + "</text>\n    </name>\n";
    schreibeFeld(x, "questiontext", f.text);
    schreibeFeld(x, "generalfeedback", f.feedback);
    if (f.typ != TFrage::Typ::Cloze)
        x += "    <defaultgrade>1</defaultgrade>\n";
    x += "    <penalty>0.3333333</penalty>\n    <hidden>0</hidden>\n";
    switch (f.typ) {
    case TFrage::Typ::Cloze:
        break;
    case TFrage::Typ::Numerisch:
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
    for (const char c : ::name(art))
        name += c == '/' ? std::string("//") : std::string(1, c);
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
    static const std::vector<std::string> liste{
        "100",      "90",       "83.33333", "80",       "75", "70", "66.66667",
        "60",       "50",       "40",       "33.33333", "30", "25", "20",
        "16.66667", "14.28571", "12.5",     "11.11111", "10", "5",  "0"};
    return liste;
}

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
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 && b != '\t' && b != '\n' && b != '\r')
            inhalt += "\xEF\xBF\xBD";
        else
            inhalt += c;
    }
    std::string c = "<![CDATA[";
    std::size_t anfang = 0;
    for (std::size_t ende; (ende = inhalt.find("]]>", anfang)) != std::string::npos;
         anfang = ende + 2) {
        // "]]" ends this section, ">" begins the next.
        c.append(inhalt, anfang, ende + 2 - anfang);
        c += "]]><![CDATA[";
    }
    c.append(inhalt, anfang);
    return c + "]]>";
}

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

std::string moodleZahl(double wert) {
    std::array<char, 64> puffer{};
    const auto [ende, fehler] = std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert,
                                              std::chars_format::fixed, 10);
    std::string z(puffer.data(), fehler == std::errc{} ? ende : puffer.data());
    if (z.find('.') != std::string::npos) {
        z.erase(z.find_last_not_of('0') + 1);
        if (z.back() == '.')
            z.pop_back();
    }
    if (z == "-0")
        z = "0";
    return z;
}

std::string base64(std::string_view bytes) {
    static constexpr std::string_view kZeichen =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string b;
    b.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t drei = 0;
        for (std::size_t k = 0; k < 3; ++k)
            drei = drei << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        for (std::size_t k = 0; k < 4; ++k)
            b += k <= n ? kZeichen[drei >> (18 - 6 * k) & 63] : '=';
    }
    return b;
}

// ------------------------------------------------------------- command line

bool verlangtMoodle(const std::vector<std::string>& argumente) {
    return std::find(argumente.begin(), argumente.end(), "--moodle") != argumente.end();
}

TBlattAuftrag leseMoodleAuftrag(const std::vector<std::string>& argumente) {
    // The options are a worksheet's; the file is named by --moodle.
    std::vector<std::string> blatt;
    if (std::count(argumente.begin(), argumente.end(), "--moodle") > 1)
        throw EUebung(text(TBlattFehler::DoppelteOption, "--moodle"));
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        if (argumente[i] == "--arbeitsblatt")
            throw EUebung(text(TMoodleFehler::MitArbeitsblatt));
        // A quiz shows each solution as its feedback.
        if (argumente[i] == "--loesungen")
            throw EUebung(text(TMoodleFehler::LoesungenImTest));
        if (argumente[i] != "--moodle") {
            blatt.push_back(argumente[i]);
            continue;
        }
        if (i + 1 >= argumente.size() || argumente[i + 1].rfind("--", 0) == 0)
            throw EUebung(text(TMoodleFehler::KeineDatei));
        blatt.emplace_back("--arbeitsblatt");
        blatt.push_back(argumente[++i]);
    }
    return leseBlattAuftrag(blatt);
}
