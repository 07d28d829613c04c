// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/lehre/vergleich/VergleichBefehl.h"

#include "coder/Huffman.h"
#include "platform/Dateistrom.h"
#include "platform/Fehler.h"
#include "platform/Zitat.h"
#include "teaching/TexteVergleich.h"
#include "teaching/Verfahren.h"
#include "ui/Aufruf.h"

#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <ostream>

namespace vergleich {

namespace {

// Runs the comparison without a window: verlangt spots the option, ohneFenster hands the arguments
// on, and fuehreAus reads the order, loads the file, counts its characters, builds the tree and
// prints one row per method. Each stage must succeed before the next one starts. A failed check
// writes a message to fehler and returns a status that is not zero, so aus gets its first row only
// after the limit has been checked against the text.
constexpr const char* kOption = "--vergleich";
constexpr const char* kGrenze = "--max-laenge";
// No code of 256 characters needs longer words than 255 bits; a limit
// from 64 bits on binds nothing.
constexpr std::uint32_t kHoechsteGrenze = 64;

struct TAuftrag {
    // Empty stands for "no file named"; leseAuftrag refuses such an order at its end.
    std::string datei;
    // Without a value here, fuehreAus takes kGrenzeVorgabe.
    std::optional<std::uint32_t> grenze;
};

// A limit as typed: digits only, 1 to 64.
std::optional<std::uint32_t> leseGrenze(const std::string& wert) {
    // Two characters at most keep the sum below 100, so it cannot overflow. "07" passes as 7,
    // "007" does not.
    if (wert.empty() || wert.size() > 2)
        return std::nullopt;
    std::uint32_t zahl = 0;
    for (const char c : wert) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // "64" gives 6 first, then 6 * 10 + 4 = 64.
        zahl = zahl * 10 + static_cast<std::uint32_t>(c - '0');
    }
    if (zahl < 1 || zahl > kHoechsteGrenze)
        return std::nullopt;
    return zahl;
}

// The order, or the message that says what is wrong with it.
std::optional<TAuftrag> leseAuftrag(const std::vector<std::string>& argumente,
                                    std::string& meldung) {
    TAuftrag auftrag;
    // Options may come in any order. A repeated one overwrites the earlier value, so the last one
    // counts.
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        const bool wertFolgt = i + 1 < argumente.size();
        if (a == kOption) {
            // A word that starts with "--" is not taken as the file, so "--vergleich --max-laenge
            // 12" reports the missing file instead of looking for one called "--max-laenge".
            if (!wertFolgt || argumente[i + 1].starts_with("--")) {
                meldung = text(TVergleichFehler::KeineDatei);
                return std::nullopt;
            }
            auftrag.datei = argumente[++i];
        } else if (a == kGrenze) {
            if (!wertFolgt) {
                meldung = text(TVergleichFehler::OptionOhneWert, kGrenze);
                return std::nullopt;
            }
            // No test for "--" is needed here: leseGrenze refuses whatever is not a digit. The ++i
            // steps over the value, so the loop does not read it as an option.
            auftrag.grenze = leseGrenze(argumente[++i]);
            if (!auftrag.grenze) {
                meldung = text(TVergleichFehler::KeineGrenze, platform::zitat(argumente[i]));
                return std::nullopt;
            }
        } else {
            meldung = text(TVergleichFehler::UnbekannteOption, platform::zitat(a));
            return std::nullopt;
        }
    }
    // Reached when only the limit was given, or when the file's name is an empty argument.
    if (auftrag.datei.empty()) {
        meldung = text(TVergleichFehler::KeineDatei);
        return std::nullopt;
    }
    return auftrag;
}

} // namespace

bool verlangt(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], kOption) == 0)
            return true;
    return false;
}

TZeilen leseTextdatei(const std::string& pfad) {
    platform::TFileStream datei = platform::TFileStream::openRead(pfad);
    std::string bytes;
    // The size only spares reallocations. The loop below reads until a read yields nothing, so the
    // result does not depend on this number.
    if (const std::int64_t groesse = datei.remaining(); groesse > 0)
        bytes.reserve(static_cast<std::size_t>(groesse));
    std::string puffer(1 << 16, '\0');
    while (const std::size_t n = datei.read(puffer.data(), puffer.size()))
        bytes.append(puffer.data(), n);

    TZeilen zeilen;
    zeilen.reserve(0, bytes.size());
    // One past the last byte. For an empty file it equals the start, and the loop below yields no
    // lines.
    const char* const ende = bytes.data() + bytes.size();
    // Most files end their lines in LF alone: memchr finds those fastest.
    const bool mitCr = std::memchr(bytes.data(), '\r', bytes.size()) != nullptr;
    // Returns the first line end at or after von, or ende when the rest of the text has none.
    const auto zeilenende = [&](const char* von) -> const char* {
        if (!mitCr) {
            const void* lf = std::memchr(von, '\n', static_cast<std::size_t>(ende - von));
            return lf ? static_cast<const char*>(lf) : ende;
        }
        while (von < ende && *von != '\n' && *von != '\r')
            ++von;
        return von;
    };
    // "a", CR LF, LF, "b", LF gives the three lines "a", "" and "b": the last LF moves anfang to
    // ende, which stops the loop before a fourth line.
    for (const char* anfang = bytes.data(); anfang < ende;) {
        const char* schluss = zeilenende(anfang);
        zeilen.push_back(std::string_view(anfang, static_cast<std::size_t>(schluss - anfang)));
        // A last line without a line end: there is no character at schluss to step over.
        if (schluss == ende)
            break;
        // The LF of a CR LF belongs to the CR.
        anfang = schluss + (*schluss == '\r' && schluss + 1 < ende && schluss[1] == '\n' ? 2 : 1);
    }
    return zeilen;
}

int fuehreAus(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler) {
    std::string meldung;
    const std::optional<TAuftrag> auftrag = leseAuftrag(argumente, meldung);
    if (!auftrag) {
        fehler << "bitwerk: " << meldung << '\n';
        return kFalscherAufruf;
    }
    TZeilen zeilen;
    try {
        // With an error code is_directory does not throw. If the query itself fails it yields
        // false, and opening the file then reports the cause.
        std::error_code kein;
        if (std::filesystem::is_directory(auftrag->datei, kein))
            throw platform::EFOpenError(platform::fullPath(auftrag->datei),
                                        platform::systemErrorText(EISDIR));
        zeilen = leseTextdatei(auftrag->datei);
    } catch (const platform::EFOpenError& e) {
        // Its text names the file and the cause.
        fehler << "bitwerk: " << e.what() << '\n';
        return kNichtLesbar;
    } catch (const std::exception& e) {
        fehler << "bitwerk: "
               << text(TVergleichFehler::NichtLesbar, platform::zitat(auftrag->datei, 80), e.what())
               << '\n';
        return kNichtLesbar;
    }
    // No line of the program holds code 0: "Codieren" refuses it.
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        // The message counts lines from 1, hence i + 1.
        if (zeilen[i].find('\0') != std::string_view::npos) {
            fehler << "bitwerk: " << text(TVergleichFehler::Nullzeichen, std::to_string(i + 1))
                   << '\n';
            return kNichtLesbar;
        }
    }
    Tkomprimierung coder;
    // The order matters: the counts come first, the list and the tree are built from them, and a
    // text with fewer than two different characters is turned away before either is built.
    coder.zaehleHaeufigkeiten(zeilen);
    if (!coder.zweiZeichenVorhanden()) {
        fehler << "bitwerk: " << text(TVergleichFehler::ZuWenigeZeichen) << '\n';
        return kNichtLesbar;
    }
    coder.erzeugeListe();
    coder.erzeugeBaum();
    const std::uint32_t grenze = auftrag->grenze.value_or(kGrenzeVorgabe);
    const TVergleich v = vergleiche(coder, zeilen, grenze);
    // The smallest possible limit is known only from the result, so the check follows the
    // comparison. Five different characters do not fit a limit of 2, which gives 1 << 2 = 4 words;
    // the message names the limit, that 4 and the 5.
    if (grenze < v.kuerzesteGrenze) {
        fehler << "bitwerk: "
               << text(TVergleichFehler::GrenzeZuKlein, std::to_string(grenze),
                       std::to_string(std::uint64_t{1} << grenze), std::to_string(v.verschiedene))
               << '\n';
        return kFalscherAufruf;
    }
    // A limit above the longest word binds nothing; the row keeps the
    // name that was asked for.
    for (const TVerfahrensZeile& zeile : v.zeilen)
        aus << tabellenZeile(zeile, grenze) << '\n';
    aus.flush();
    return kVerglichen;
}

// Binds the standard streams here alone, so that fuehreAus can write to whatever streams its
// caller passes.
int ohneFenster(int argc, char* argv[]) {
    return aufruf::ohneFenster(argc, argv, [](const std::vector<std::string>& argumente) {
        return fuehreAus(argumente, std::cout, std::cerr);
    });
}

} // namespace vergleich
