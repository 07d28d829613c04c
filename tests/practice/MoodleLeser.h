// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the fields of a cloze question as Moodle's import reads them: a
// field is {N:TYPE:alternatives}; an answer ends at ~, # or } unless a
// backslash, "&" or "&amp;" stands right before it; then HTML entities
// are decoded and \} and \# become } and #. A short answer's \* is a
// literal star. Written after Moodle's documented rules, for the tests.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TClozeAntwort {
    std::string bruchteil; // "=" or the percent between % signs
    std::string text;      // as Moodle stores it
};

struct TClozeFeld {
    std::string typ;
    std::vector<TClozeAntwort> antworten;
};

inline std::string htmlDekodiert(std::string_view s) {
    std::string t;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '&') {
            const std::size_t ende = s.find(';', i);
            if (ende != std::string_view::npos && ende - i <= 10) {
                const std::string_view name = s.substr(i + 1, ende - i - 1);
                std::optional<std::uint32_t> z;
                if (name == "amp")
                    z = '&';
                else if (name == "lt")
                    z = '<';
                else if (name == "gt")
                    z = '>';
                else if (name == "quot")
                    z = '"';
                else if (name.size() > 1 && name[0] == '#')
                    z = static_cast<std::uint32_t>(
                        std::strtoul(std::string(name.substr(1)).c_str(), nullptr, 10));
                if (z && *z < 128) {
                    t += static_cast<char>(*z);
                    i = ende;
                    continue;
                }
            }
        }
        t += s[i];
    }
    return t;
}

inline std::string ersetzt(std::string s, std::string_view von, std::string_view zu) {
    for (std::size_t i = 0; (i = s.find(von, i)) != std::string::npos; i += zu.size())
        s.replace(i, von.size(), zu);
    return s;
}

// Where an answer or a feedback ends: the first of `enden` that no
// backslash (and for answers no "&" or "&amp;") stands before.
inline std::size_t antwortEnde(std::string_view s, std::size_t i, std::string_view enden,
                               bool antwort) {
    for (std::size_t k = i + (antwort ? 1 : 0); k < s.size(); ++k) {
        if (enden.find(s[k]) == std::string_view::npos)
            continue;
        const std::string_view davor = s.substr(0, k);
        if (davor.ends_with('\\'))
            continue;
        if (antwort && (davor.ends_with('&') || davor.ends_with("&amp;")))
            continue;
        return k;
    }
    return std::string_view::npos;
}

inline std::vector<TClozeFeld> clozeFelder(std::string_view html) {
    std::vector<TClozeFeld> felder;
    std::size_t i = 0;
    while ((i = html.find('{', i)) != std::string_view::npos) {
        std::size_t k = i + 1;
        while (k < html.size() && html[k] >= '0' && html[k] <= '9')
            ++k;
        const std::size_t typEnde = html.find(':', k + 1);
        if (k >= html.size() || html[k] != ':' || typEnde == std::string_view::npos) {
            ++i;
            continue;
        }
        TClozeFeld f;
        f.typ = std::string(html.substr(k + 1, typEnde - k - 1));
        std::size_t p = typEnde + 1;
        for (;;) {
            if (p < html.size() && html[p] == '~')
                ++p;
            TClozeAntwort a;
            if (p < html.size() && html[p] == '=') {
                a.bruchteil = "=";
                ++p;
            } else if (p < html.size() && html[p] == '%') {
                const std::size_t e = html.find('%', p + 1);
                a.bruchteil = std::string(html.substr(p + 1, e - p - 1));
                p = e + 1;
            }
            const std::size_t e = antwortEnde(html, p, "~#}", true);
            if (e == std::string_view::npos)
                return felder;
            a.text = ersetzt(ersetzt(htmlDekodiert(html.substr(p, e - p)), "\\}", "}"), "\\#", "#");
            f.antworten.push_back(std::move(a));
            p = e;
            if (html[p] == '#')
                p = antwortEnde(html, p + 1, "~}", false);
            if (p == std::string_view::npos)
                return felder;
            if (html[p] == '}')
                break;
        }
        felder.push_back(std::move(f));
        i = p + 1;
    }
    return felder;
}

// A short answer as Moodle compares it: \* is a star, not a wildcard.
inline std::string kurzantwort(const std::string& text) {
    return ersetzt(text, "\\*", "*");
}
