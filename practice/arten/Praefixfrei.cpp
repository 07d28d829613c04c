// SPDX-License-Identifier: GPL-3.0-or-later
// "Präfixfrei?": a code is given; the student says whether it is
// prefix-free and, where not, shows why.
#include "platform/Zitat.h"
#include "platform/cp1252.h"
#include "practice/Art.h"
#include "practice/Blattbausteine.h"
#include "practice/Eingabe.h"
#include "practice/Loesung.h"
#include "practice/MoodleFrage.h"
#include "practice/TexteBlatt.h"
#include "practice/TexteMoodle.h"
#include "practice/arten/Gemeinsam.h"
#include "teaching/Zufall.h"

#include <algorithm>
#include <map>
#include <queue>
#include <set>

// Finds two words of which the first begins the second, as indices into the code, or nothing when
// the code is prefix-free. The indices are sorted by bits, and comparing neighbours is enough: all
// words between u and a word starting with u start with u as well. Sorted, 0, 10, 101, 11 puts 10
// right before 101. Equal words count as a pair too.
std::optional<std::pair<std::size_t, std::size_t>> praefixPaar(const std::vector<TCodewort>& code) {
    std::vector<std::size_t> i(code.size());
    for (std::size_t k = 0; k < i.size(); ++k)
        i[k] = k;
    std::stable_sort(i.begin(), i.end(),
                     [&](std::size_t x, std::size_t y) { return code[x].bits < code[y].bits; });
    // Written as k + 1 < size because size - 1 would wrap round for an empty code.
    for (std::size_t k = 0; k + 1 < i.size(); ++k) {
        const std::string& u = code[i[k]].bits;
        if (code[i[k + 1]].bits.compare(0, u.size(), u) == 0)
            return std::pair(i[k], i[k + 1]);
    }
    return std::nullopt;
}

// Returns a shortest bit string with two readings, or nothing if there is none, which can happen
// without the code being prefix-free, as with 0 and 01. For a = 0, b = 01, c = 10 the search
// starts with b ahead of a by "1"; c then puts the other reading ahead by "0", and a closes the
// gap. The result is 010, read as "a c" or "b a".
std::optional<TZweiLesarten> zweiLesarten(const std::vector<TCodewort>& code) {
    // Sardinas and Patterson: two readings that run apart leave a dangling
    // suffix, the bits by which one is ahead. The readings meet again when
    // a word equals the suffix. Searched by bits read, so the first meeting
    // is a shortest string.
    struct Stand {
        // Length of the reading that is ahead. It orders the queue, smallest first, through
        // operator> and std::greater.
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
            // Two equal words pass the test above in both orders; one of them is enough.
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
        // How a state can go on depends on its dangling suffix alone, and the queue yields the one
        // with the fewest bits first, so a repeated suffix brings nothing shorter. Suffixes are
        // tails of code words, hence finite in number, which is why the search ends.
        if (!gesehen.insert(s.haengt).second)
            continue;
        for (const TCodewort& c : code) {
            const std::string& v = c.bits;
            Stand t = s;
            t.hinten.push_back(c.zeichen);
            // The word fits inside the gap: the reading behind catches up, in part or fully, and
            // the total length stays as it was.
            if (s.haengt.compare(0, v.size(), v) == 0 && v.size() <= s.haengt.size()) {
                t.haengt = s.haengt.substr(v.size());
            } else if (v.compare(0, s.haengt.size(), s.haengt) == 0) {
                // The one behind gets ahead.
                t.haengt = v.substr(s.haengt.size());
                // The overhang past the old leader is what the total grows by. With 2 bits read
                // and "1" dangling, the word 10 leaves "0" and makes 3.
                t.bits = s.bits + t.haengt.size();
                std::swap(t.vorn, t.hinten);
            } else {
                // Neither begins the other, so this word contradicts the bits already fixed.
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
    // Code words are tried first. A token of bits that is no word is still tried as a character,
    // so that a digit occurring in the code can be named. The result is -1 when nothing in the
    // code matches.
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
    // Nothing left to read counts as one complete reading. For 010 with the words 0, 01 and 10 the
    // table then fills from the back: 1 at position 2, 1 at position 1, and 1 + 1 = 2 at position
    // 0.
    wege[n] = 1;
    for (std::size_t i = n; i-- > 0;) {
        for (const TCodewort& c : code) {
            // Empty words are left out, as they would never move the position on. The cap at 2
            // keeps the count from overflowing, since the number of readings can grow
            // exponentially with the length.
            if (!c.bits.empty() && bits.compare(i, c.bits.size(), c.bits) == 0 &&
                i + c.bits.size() <= n)
                wege[i] = std::min(2, wege[i] + wege[i + c.bits.size()]);
        }
    }
    if (wege[0] == 0)
        return {};
    // Walk both readings together until they part, then each on its own.
    const auto weiter = [&](std::size_t i, std::vector<int>& l, std::size_t auslassen) {
        // May be entered just where wege[i] is above 0: then some word fits and leaves a readable
        // rest at each step, so the loop reaches the end. Without that it would never advance.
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
        // Two words that can both be completed mean two readings. The common part is copied to b
        // before a goes on, and each branch then takes the first word that works.
        if (passend.size() >= 2) {
            std::vector<int> b = a;
            a.push_back(passend[0]->zeichen);
            weiter(i + passend[0]->bits.size(), a, 0);
            b.push_back(passend[1]->zeichen);
            weiter(i + passend[1]->bits.size(), b, 0);
            return {a, b};
        }
        // There is exactly one candidate here: wege[0] is above 0 and each step keeps to positions
        // with a readable rest.
        a.push_back(passend[0]->zeichen);
        i += passend[0]->bits.size();
    }
    return {a};
}

TBefund bewertePraefix(const TAufgabe& a, const TAntwortPraefix& antwort) {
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
    // The code is prefix-free, so no witness can hold and what the student wrote as one is not
    // looked at.
    if (!paar) {
        f.pruefung = P::IstPraefixfrei;
        return befund(f);
    }
    const std::string_view zeuge = ohneRand(std::string_view(antwort.zeuge).substr(0, kMaxEingabe));
    f.eingabe = platform::zitat(zeuge);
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
        // Two different characters make a pair; anything else goes on to be read as a bit string.
        // This also covers a code with a doubled word: for "0 0" both tokens resolve to the same
        // character, so the pair cannot be told apart here.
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
            // Any pair where one word begins the other counts, in either order, not just the one
            // praefixPaar found.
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
    // The bits as the verdict quotes them; the readings are of all of them.
    f.bitfolge = platform::zitat(bits.bits);
    const auto l = lesarten(bits.bits, code);
    if (l.empty()) {
        f.pruefung = P::BitfolgeUnlesbar;
    } else if (l.size() == 1) {
        f.pruefung = P::BitfolgeEindeutig;
        f.lesartA = l[0];
    } else {
        // Two readings are proof enough, because a prefix-free code reads a string in at most one
        // way.
        f.pruefung = P::Richtig;
        f.lesartA = l[0];
        f.lesartB = l[1];
    }
    return befund(f);
}

// Breaks a prefix-free code or keeps it, both ways half the time; a kept
// code sometimes gets one word longer, so that it is prefix-free without
// being complete.
void praefixCode(TAufgabe& a, TZufall& z) {
    for (const unsigned char c : tabellenOrdnung(a.haeufigkeit))
        a.praefixCode.push_back({c, a.codes[c]});
    std::vector<TCodewort>& code = a.praefixCode;
    if (z.mitWahrscheinlichkeit(1, 2)) {
        if (z.mitWahrscheinlichkeit(1, 2)) {
            // An added bit cannot create a prefix pair: a word beginning with the longer one would
            // have begun with the old one too. From 0, 10, 11 comes for example 0, 100, 11, where
            // no word covers 101.
            TCodewort& w = code[static_cast<std::size_t>(z.bis(code.size()))];
            w.bits += z.mitWahrscheinlichkeit(1, 2) ? '1' : '0';
        }
        return;
    }
    std::vector<std::size_t> lang;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code[i].bits.size() >= 2)
            lang.push_back(i);
    }
    if (lang.empty()) {
        // Two words of one bit each: a doubled word is the one way to break it.
        code[1].bits = code[0].bits;
        return;
    }
    const std::size_t x = lang[static_cast<std::size_t>(z.bis(lang.size()))];
    // Drawn from one value fewer and moved past x, so that y is a different word and the others
    // stay equally likely. With 4 words and x = 1 the draws 0, 1, 2 become 0, 2, 3. The code needs
    // at least two words.
    std::size_t y = static_cast<std::size_t>(z.bis(code.size() - 1));
    if (y >= x)
        ++y;
    const auto laenge =
        static_cast<std::size_t>(z.zwischen(1, static_cast<int>(code[x].bits.size()) - 1));
    // A proper beginning of word x replaces word y, so the code is certainly broken: from 1011 and
    // length 2, y becomes 10.
    code[y].bits = code[x].bits.substr(0, laenge);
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
            // The shorter word is in u by now, so one comparison settles both directions. It also
            // drops an empty u before its first bit is looked at.
            if (w.bits.compare(0, u.bits.size(), u.bits) == 0)
                continue;
            (u.bits[0] == w.bits[0] ? gleich : anders).emplace_back(u, w);
        }
    }
    gleich.insert(gleich.end(), anders.begin(), anders.end());
    // There may be fewer pairs than asked for; the list is then simply shorter.
    if (gleich.size() > anzahl)
        gleich.resize(anzahl);
    return gleich;
}

// Right and wrong choices share this sentence, and both come with the shorter word first, so the
// wording does not give the answer away.
std::string paarText(const TCodewort& u, const TCodewort& w) {
    return blattNichtPraefixfrei(u.zeichen, u.bits, w.zeichen, w.bits);
}

class TArtPraefixfrei final : public TArt {
  public:
    TAufgabenArt art() const override { return TAufgabenArt::Praefixfrei; }
    std::string_view kurzname() const override { return "praefixfrei"; }
    TAntwortForm form() const override { return TAntwortForm::Praefix; }

    void baue(TAufgabe& a, TZufall& z) const override { praefixCode(a, z); }

    std::vector<TCodewort> gezeigterCode(const TAufgabe& a) const override { return a.praefixCode; }

    TBefund bewerte(const TAufgabe& a, const TAntwort& antwort) const override {
        const auto* p = std::get_if<TAntwortPraefix>(&antwort);
        return bewertePraefix(a, p ? *p : TAntwortPraefix{});
    }

    // Leaves l untouched for a prefix-free code. The pair is set together with praefixfrei =
    // false, so the methods that dereference it test that flag first.
    void ergaenzeLoesung(TLoesung& l, const TAufgabe& a) const override {
        if (const auto p = praefixPaar(a.praefixCode)) {
            l.praefixfrei = false;
            l.paar = std::pair(a.praefixCode[p->first], a.praefixCode[p->second]);
            l.zweiLesarten = zweiLesarten(a.praefixCode);
        }
    }

    TAntwort musterAntwort(const TAufgabe&, const TLoesung& l) const override {
        if (l.praefixfrei)
            return TAntwortPraefix{true, {}};
        // The two words, shorter one first, in the form the grader splits at the blank.
        return TAntwortPraefix{false, l.paar->first.bits + " " + l.paar->second.bits};
    }

    void blattAufgabe(TBlattAbschnitt& s, const TAufgabe& a) const override {
        s.bausteine.emplace_back(codeTabelle(a.praefixCode));
        s.bausteine.emplace_back(TBlattSchreibraum{blattPraefixAntwort(), 2});
    }

    void blattLoesung(TBlattAbschnitt& s, const TAufgabe&, const TLoesung& l,
                      const TAntwort&) const override {
        if (l.praefixfrei) {
            absatz(s, blattPraefixfrei());
            return;
        }
        absatz(s, blattNichtPraefixfrei(l.paar->first.zeichen, l.paar->first.bits,
                                        l.paar->second.zeichen, l.paar->second.bits));
        // Missing for a code such as 0 and 01, which is not prefix-free and still reads each
        // string in one way.
        if (l.zweiLesarten)
            absatz(s, blattZweiLesarten(l.zweiLesarten->bits, sichtbar(l.zweiLesarten->lesartA),
                                        sichtbar(l.zweiLesarten->lesartB)));
    }
    void moodleFrage(TMoodleFrage& f, const TAufgabe& a, const TLoesung& l) const override {
        f.absatz(moodlePraefixfrei());
        f.zeigeAufgabe();
        f.wahl(blattPraefixfrei(), l.praefixfrei);
        if (!l.praefixfrei)
            f.wahl(paarText(l.paar->first, l.paar->second), true);
        // Makes four choices either way, if there are enough pairs: 1 + 3 for a prefix-free code,
        // 1 + 1 + 2 for a broken one.
        for (const auto& [u, w] : keinePaare(a.praefixCode, l.praefixfrei ? 3 : 2))
            f.wahl(paarText(u, w), false);
    }
};

} // namespace

// Hands out the same stateless object on each call, valid until the program ends.
const TArt& artPraefixfrei() {
    static const TArtPraefixfrei art;
    return art;
}
