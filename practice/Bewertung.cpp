// SPDX-License-Identifier: GPL-3.0-or-later
// Graders for the tree, the figures, prefix-freeness and the planted error.
#include "practice/Bewertung.h"
#include "platform/cp1252.h"
#include "practice/Baumbau.h"
#include "practice/Eingabe.h"
#include "practice/Kennwerte.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <queue>
#include <set>

namespace {

TBefund befund(const auto& fakten, std::vector<TMarke> marken = {}) {
    TBefund b;
    b.fakten = fakten;
    b.marken = std::move(marken);
    return b;
}

bool istBitfolge(std::string_view s) {
    return !s.empty() && s.find_first_not_of("01") == std::string_view::npos;
}

} // namespace

TBefund bewerte(const TAufgabe& a, const TAntwortBaum& antwort) {
    TBaumBau bau(a.haeufigkeit);
    for (const auto& [x, y] : antwort.verbindungen) {
        TBefund b = bau.verbinde(x, y);
        if (!b.richtig())
            return b;
    }
    return bau.stand(a.baum);
}

TBefund bewerte(const TAufgabe& a, const TAntwortKennzahlen& antwort) {
    using P = TBefundKennzahlen::Pruefung;
    using U = TBefundKennzahlen::Unplausibel;
    const TKennwerte& k = a.kennwerte;
    TBefundKennzahlen f;
    f.anzahl = k.anzahl;
    f.verschiedene = k.verschiedene;
    f.bitsJeZeichen = k.bitsJeZeichen;
    for (int i = 0; i < kKennzahlen; ++i) {
        const auto kennzahl = static_cast<TKennwert>(i);
        const std::string& feld = antwort.felder[static_cast<std::size_t>(i)];
        f.kennzahl = kennzahl;
        f.stellen = stellenFuer(kennzahl, a.stellen);
        f.eingabe = std::string(ohneRand(feld).substr(0, 40));
        const std::vector<TMarke> marke{{TMarke::Ort::Kennzahl, i, 1, {}}};
        if (f.eingabe.empty()) {
            f.pruefung = P::Fehlt;
            return befund(f, marke);
        }
        const auto zahl = leseZahl(feld);
        if (!zahl) {
            f.pruefung = P::Unlesbar;
            return befund(f, marke);
        }
        const double v = zahl->wert;
        f.gegeben = v;
        const double richtig = k.wert(kennzahl);
        const double tol = toleranz(f.stellen);
        if (std::fabs(v - richtig) <= tol)
            continue;
        for (const TPatzer p : patzerFuer(kennzahl)) {
            const auto w = mitPatzer(kennzahl, p, a.haeufigkeit, a.codes, a.stellen);
            if (w && std::fabs(v - *w) <= tol && std::fabs(*w - richtig) > tol) {
                f.pruefung = P::Patzer;
                f.patzer = p;
                return befund(f, marke);
            }
        }
        f.pruefung = P::Unplausibel;
        const auto n = static_cast<double>(k.anzahl);
        if (v < 0) {
            f.unplausibel = U::Negativ;
        } else if (kennzahl == TKennwert::Entropie && v > k.mittlereLaenge + tol) {
            f.unplausibel = U::EntropieUeberLaenge;
            f.vergleich = k.mittlereLaenge;
        } else if (kennzahl == TKennwert::Entropie &&
                   v > std::log2(static_cast<double>(k.verschiedene)) + tol) {
            f.unplausibel = U::EntropieUeberMaximum;
            f.vergleich = std::log2(static_cast<double>(k.verschiedene));
        } else if (kennzahl == TKennwert::MittlereLaenge && v < 1 - tol) {
            f.unplausibel = U::LaengeUnterEins;
        } else if (kennzahl == TKennwert::Effizienz && v > 100 + tol) {
            f.unplausibel = U::UeberHundert;
        } else if (kennzahl == TKennwert::Redundanz && v >= 1) {
            f.unplausibel = U::RedundanzAbEins;
        } else if ((kennzahl == TKennwert::GesamtBits || kennzahl == TKennwert::BitsFest) &&
                   v < n) {
            f.unplausibel = U::BitsUnterAnzahl;
        } else {
            f.pruefung = P::Falsch;
        }
        return befund(f, marke);
    }
    f.pruefung = P::Richtig;
    return befund(f);
}

std::optional<std::pair<std::size_t, std::size_t>> praefixPaar(const std::vector<TCodewort>& code) {
    std::vector<std::size_t> i(code.size());
    for (std::size_t k = 0; k < i.size(); ++k)
        i[k] = k;
    std::stable_sort(i.begin(), i.end(),
                     [&](std::size_t x, std::size_t y) { return code[x].bits < code[y].bits; });
    for (std::size_t k = 0; k + 1 < i.size(); ++k) {
        const std::string& u = code[i[k]].bits;
        if (code[i[k + 1]].bits.compare(0, u.size(), u) == 0)
            return std::pair(i[k], i[k + 1]);
    }
    return std::nullopt;
}

std::optional<TZweiLesarten> zweiLesarten(const std::vector<TCodewort>& code) {
    // Sardinas and Patterson: two readings that run apart leave a dangling
    // suffix, the bits by which one is ahead. The readings meet again when
    // a word equals the suffix. Searched by bits read, so the first meeting
    // is a shortest string.
    struct Stand {
        std::size_t bits;
        std::string haengt; // the bits by which `vorn` is ahead of `hinten`
        std::vector<int> vorn, hinten;
        bool operator>(const Stand& s) const { return bits > s.bits; }
    };
    std::priority_queue<Stand, std::vector<Stand>, std::greater<>> offen;
    for (std::size_t x = 0; x < code.size(); ++x) {
        for (std::size_t y = 0; y < code.size(); ++y) {
            const std::string& u = code[x].bits;
            const std::string& w = code[y].bits;
            if (x == y || w.size() < u.size() || w.compare(0, u.size(), u) != 0)
                continue;
            if (w.size() == u.size() && x > y)
                continue;
            offen.push({w.size(), w.substr(u.size()), {code[y].zeichen}, {code[x].zeichen}});
        }
    }
    std::set<std::string> gesehen;
    while (!offen.empty()) {
        Stand s = offen.top();
        offen.pop();
        if (s.haengt.empty()) {
            std::string bits;
            std::map<int, const std::string*> wort;
            for (const TCodewort& c : code)
                wort.emplace(c.zeichen, &c.bits);
            for (const int z : s.vorn)
                bits += *wort[z];
            return TZweiLesarten{bits, s.vorn, s.hinten};
        }
        if (!gesehen.insert(s.haengt).second)
            continue;
        for (const TCodewort& c : code) {
            const std::string& v = c.bits;
            Stand t = s;
            t.hinten.push_back(c.zeichen);
            if (s.haengt.compare(0, v.size(), v) == 0 && v.size() <= s.haengt.size()) {
                t.haengt = s.haengt.substr(v.size());
            } else if (v.compare(0, s.haengt.size(), s.haengt) == 0) {
                // The one behind gets ahead.
                t.haengt = v.substr(s.haengt.size());
                t.bits = s.bits + t.haengt.size();
                std::swap(t.vorn, t.hinten);
            } else {
                continue;
            }
            offen.push(std::move(t));
        }
    }
    return std::nullopt;
}

namespace {

// The character a token of a witness names: a code word, or the character
// itself (a blank as "␣").
int zeichenVon(std::string_view token, const std::vector<TCodewort>& code) {
    if (istBitfolge(token)) {
        for (const TCodewort& c : code) {
            if (c.bits == token)
                return c.zeichen;
        }
    }
    const std::u32string u = platform::utf8ToUnicode(token);
    if (u.size() != 1)
        return -1;
    const int z = u[0] == U'\u2423' ? ' ' : platform::unicodeToCp1252(u[0]);
    for (const TCodewort& c : code) {
        if (c.zeichen == z)
            return z;
    }
    return -1;
}

const std::string& wortVon(int z, const std::vector<TCodewort>& code) {
    for (const TCodewort& c : code) {
        if (c.zeichen == z)
            return c.bits;
    }
    static const std::string leer;
    return leer;
}

// Up to two readings of the bits; each a list of characters.
std::vector<std::vector<int>> lesarten(const std::string& bits,
                                       const std::vector<TCodewort>& code) {
    const std::size_t n = bits.size();
    // wege[i]: the readings of bits[i..], counted up to 2.
    std::vector<int> wege(n + 1, 0);
    wege[n] = 1;
    for (std::size_t i = n; i-- > 0;) {
        for (const TCodewort& c : code) {
            if (!c.bits.empty() && bits.compare(i, c.bits.size(), c.bits) == 0 &&
                i + c.bits.size() <= n)
                wege[i] = std::min(2, wege[i] + wege[i + c.bits.size()]);
        }
    }
    if (wege[0] == 0)
        return {};
    // Walk both readings together until they part, then each on its own.
    const auto weiter = [&](std::size_t i, std::vector<int>& l, std::size_t auslassen) {
        while (i < n) {
            std::size_t k = 0;
            for (const TCodewort& c : code) {
                if (!c.bits.empty() && bits.compare(i, c.bits.size(), c.bits) == 0 &&
                    i + c.bits.size() <= n && wege[i + c.bits.size()] > 0) {
                    if (k++ < auslassen)
                        continue;
                    l.push_back(c.zeichen);
                    i += c.bits.size();
                    auslassen = 0;
                    break;
                }
            }
        }
    };
    std::vector<int> a;
    std::size_t i = 0;
    while (i < n) {
        std::vector<const TCodewort*> passend;
        for (const TCodewort& c : code) {
            if (!c.bits.empty() && bits.compare(i, c.bits.size(), c.bits) == 0 &&
                i + c.bits.size() <= n && wege[i + c.bits.size()] > 0)
                passend.push_back(&c);
        }
        if (passend.size() >= 2) {
            std::vector<int> b = a;
            a.push_back(passend[0]->zeichen);
            weiter(i + passend[0]->bits.size(), a, 0);
            b.push_back(passend[1]->zeichen);
            weiter(i + passend[1]->bits.size(), b, 0);
            return {a, b};
        }
        a.push_back(passend[0]->zeichen);
        i += passend[0]->bits.size();
    }
    return {a};
}

} // namespace

TBefund bewerte(const TAufgabe& a, const TAntwortPraefix& antwort) {
    using P = TBefundPraefix::Pruefung;
    const std::vector<TCodewort>& code = a.praefixCode;
    TBefundPraefix f;
    const auto paar = praefixPaar(code);
    f.praefixfrei = !paar;
    const auto mitPaar = [&](std::size_t x, std::size_t y) {
        f.zeichen = code[x].zeichen;
        f.zeichenB = code[y].zeichen;
        f.wort = code[x].bits;
        f.wortB = code[y].bits;
        return std::vector<TMarke>{{TMarke::Ort::Tabellenzeile, f.zeichen, 1, {}},
                                   {TMarke::Ort::Tabellenzeile, f.zeichenB, 1, {}}};
    };
    if (!antwort.praefixfrei) {
        f.pruefung = P::KeineAntwort;
        return befund(f);
    }
    if (*antwort.praefixfrei) {
        if (!paar) {
            f.pruefung = P::Richtig;
            return befund(f);
        }
        f.pruefung = P::NichtPraefixfrei;
        const auto marken = mitPaar(paar->first, paar->second);
        return befund(f, marken);
    }
    if (!paar) {
        f.pruefung = P::IstPraefixfrei;
        return befund(f);
    }
    const std::string_view zeuge = ohneRand(std::string_view(antwort.zeuge).substr(0, kMaxEingabe));
    f.eingabe = std::string(zeuge.substr(0, 40));
    if (zeuge.empty()) {
        f.pruefung = P::KeinZeuge;
        return befund(f);
    }
    // Tokens between blanks and commas.
    std::vector<std::string_view> teile;
    for (std::size_t i = 0; i < zeuge.size();) {
        const std::size_t ende = zeuge.find_first_of(" ,;\t", i);
        const std::string_view t =
            zeuge.substr(i, ende == std::string_view::npos ? ende : ende - i);
        if (!t.empty())
            teile.push_back(t);
        if (ende == std::string_view::npos)
            break;
        i = ende + 1;
    }
    if (teile.size() == 2) {
        const int x = zeichenVon(teile[0], code);
        const int y = zeichenVon(teile[1], code);
        if (x >= 0 && y >= 0 && x != y) {
            std::string u = wortVon(x, code), w = wortVon(y, code);
            f.zeichen = x;
            f.zeichenB = y;
            if (u.size() > w.size()) {
                std::swap(u, w);
                std::swap(f.zeichen, f.zeichenB);
            }
            f.wort = u;
            f.wortB = w;
            f.pruefung = w.compare(0, u.size(), u) == 0 ? P::Richtig : P::KeinPaar;
            return befund(f, {{TMarke::Ort::Tabellenzeile, f.zeichen, 1, {}},
                              {TMarke::Ort::Tabellenzeile, f.zeichenB, 1, {}}});
        }
    }
    const TBitEingabe bits = leseBits(zeuge);
    if (bits.fehlerPosition != 0 || bits.bits.empty() ||
        (teile.size() == 2 && bits.bits.size() < 2)) {
        f.pruefung = P::ZeugeUnlesbar;
        return befund(f);
    }
    f.bitfolge = bits.bits;
    const auto l = lesarten(bits.bits, code);
    if (l.empty()) {
        f.pruefung = P::BitfolgeUnlesbar;
    } else if (l.size() == 1) {
        f.pruefung = P::BitfolgeEindeutig;
        f.lesartA = l[0];
    } else {
        f.pruefung = P::Richtig;
        f.lesartA = l[0];
        f.lesartB = l[1];
    }
    return befund(f);
}

TBefund bewerte(const TAufgabe& a, const TAntwortFehler& antwort) {
    using P = TBefundFehlersuche::Pruefung;
    TBefundFehlersuche f;
    if (!antwort.auswahl) {
        f.pruefung = P::KeineAuswahl;
        return befund(f);
    }
    const std::vector<TElement> elemente = a.ausarbeitung.elemente();
    const auto stelle = std::find(elemente.begin(), elemente.end(), *antwort.auswahl);
    std::vector<TMarke> marken;
    if (stelle != elemente.end())
        marken.push_back(
            {TMarke::Ort::Element, static_cast<int>(stelle - elemente.begin()), 1, {}});
    if (*antwort.auswahl != a.fehler.element) {
        f.pruefung = P::Stimmt;
        return befund(f, marken);
    }
    const TFehler& e = a.fehler;
    const TAusarbeitung& aus = a.ausarbeitung;
    f.pruefung = P::Richtig;
    f.art = e.art;
    f.elementArt = e.element.art;
    f.nummer = e.element.index;
    switch (e.art) {
    case TFehlerArt::FalscheSumme:
    case TFehlerArt::NichtMinimal: {
        const TVerbindung& v = aus.verbindungen[static_cast<std::size_t>(e.element.index - 1)];
        f.gewichtA = v.gewichtA;
        f.gewichtB = v.gewichtB;
        f.summe = v.summe;
        f.summeRichtig = e.summeRichtig;
        f.gewicht = e.gewicht;
        f.kleinere = e.kleinere;
        break;
    }
    case TFehlerArt::NichtPraefixfrei:
        f.zeichen = e.element.index;
        f.zeichenB = e.zeichenB;
        f.wort = wortVon(f.zeichen, aus.codes);
        f.wortB = wortVon(f.zeichenB, aus.codes);
        f.wortRichtig = e.wortRichtig;
        break;
    case TFehlerArt::BitFehlt:
        f.zeichen =
            static_cast<unsigned char>(aus.probeText[static_cast<std::size_t>(f.nummer - 1)]);
        f.wort = aus.probeBits[static_cast<std::size_t>(f.nummer - 1)];
        f.wortRichtig = e.wortRichtig;
        break;
    case TFehlerArt::FalscheKennzahl:
        f.kennzahl = static_cast<TKennwert>(e.element.index);
        f.wert = aus.kennzahlen[static_cast<std::size_t>(e.element.index)];
        f.wertRichtig = e.wertRichtig;
        f.stellen = stellenFuer(f.kennzahl, a.stellen);
        f.patzer = e.patzer;
        break;
    }
    return befund(f, marken);
}

TBefund bewerte(const TAufgabe& aufgabe, const TAntwort& antwort) {
    return std::visit([&](const auto& a) { return bewerte(aufgabe, a); }, antwort);
}
