// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Aufruf.h"

#include "practice/TexteBefehl.h"
#include "practice/TexteMoodle.h"
#include "teaching/TexteVergleich.h"
#include "ui/desktop/SkalierungsOption.h"
#include "ui/desktop/Uebersetzung.h"

#include <QApplication>

#include <csignal>

namespace aufruf {

// Begins at 1 to leave out the program's name, so a call without arguments gives an empty list.
// The bytes are taken over without conversion.
std::vector<std::string> argumenteVon(int argc, char* argv[]) {
    std::vector<std::string> argumente;
    for (int i = 1; i < argc; ++i)
        argumente.emplace_back(argv[i]);
    return argumente;
}

// Holds for the whole process and is passed on to programs it starts, since an ignored signal
// stays ignored there.
void richteProzessEin() {
    std::signal(SIGXFSZ, SIG_IGN);
}

int ohneFenster(int argc, char* argv[],
                const std::function<int(const std::vector<std::string>&)>& befehl) {
    richteProzessEin();
    // The platform is chosen before the application object, which would
    // otherwise look for a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt takes its own options out of argc and argv here, so the arguments read afterwards no
    // longer contain them. The object lives until the command has returned.
    QApplication app(argc, argv);
    ladeTexte(app, gewaehlteSprache());
    // The language was read at start.
    std::vector<std::string> argumente = argumenteVon(argc, argv);
    std::string fehler;
    // Called to take the language option out of the list, so that the command does not meet it as
    // an unknown argument.
    nimmSprache(argumente, fehler);
    return befehl(argumente);
}

namespace {

// Converts to the encoding of the terminal. The text is passed as a value and not as the format,
// so a percent sign in it is printed as it stands.
void zeile(std::FILE* ziel, const QString& text) {
    std::fprintf(ziel, "%s\n", text.toLocal8Bit().constData());
}

void zeilen(std::FILE* ziel, const std::vector<std::string>& texte) {
    for (const std::string& t : texte)
        std::fprintf(ziel, "%s\n", QString::fromStdString(t).toLocal8Bit().constData());
}

} // namespace

void zeigeAufruf(std::FILE* ziel) {
    zeile(ziel, QCoreApplication::translate("main", "Aufruf: bitwerk [OPTIONEN] [DATEI.hfm]"));
    zeile(ziel, QString());
    zeile(ziel,
          QCoreApplication::translate("main", "  --help                    zeigt diese Übersicht"));
    zeile(ziel, skalierungHilfe());
    zeile(ziel, QCoreApplication::translate(
                    "main", "  --sprache de|en           spricht Deutsch oder Englisch; ohne die "
                            "Option die Sprache des Systems"));
    zeilen(ziel, blattHilfe());
    zeilen(ziel, moodleHilfe());
    zeilen(ziel, vergleichHilfe());
}

// Takes out the language first, then reads the scale, and treats what is left as options or the
// file. The list is a copy, so the caller's arguments stay whole. The message must be empty on
// entry, because after the scale is read any text in it counts as an error.
std::optional<TFensterAufruf> leseFensterAufruf(QStringList argumente, QString& fehler,
                                                bool vorQt) {
    const QString skalierung = QStringLiteral("--skalierung");
    // With the equals sign in the prefix, --skalierung=200 counts but a longer word such as
    // --skalierungen does not.
    const auto istSkalierung = [&skalierung](const QString& a) {
        return a == skalierung || a.startsWith(skalierung + QLatin1Char('='));
    };
    if (std::count_if(argumente.begin(), argumente.end(), istSkalierung) > 1) {
        fehler = QCoreApplication::translate(
                     "main", "Die Option „%1“ steht mehr als einmal da; bitte nur einmal angeben.")
                     .arg(skalierung);
        return std::nullopt;
    }
    // The language was read at start.
    std::vector<std::string> ohneSprache;
    for (const QString& a : argumente)
        ohneSprache.push_back(a.toStdString());
    std::string sprachfehler;
    nimmSprache(ohneSprache, sprachfehler);
    argumente.clear();
    for (const std::string& a : ohneSprache)
        argumente << QString::fromStdString(a);
    TFensterAufruf aufruf;
    aufruf.skalierung = skalierungAusArgumenten(argumente, fehler);
    if (!fehler.isEmpty())
        return std::nullopt;
    for (const QString& a : argumente) {
        // In "-style fusion a.hfm" the word fusion belongs to Qt's option but looks like a file,
        // so before Qt has taken its share such words cannot be judged.
        if (vorQt && !a.startsWith(QStringLiteral("--")))
            continue;
        // An option the window program does not know is never taken for a
        // file's name: it would open nothing and say so only as a missing
        // file.
        if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            fehler = QCoreApplication::translate("main", "Die Option „%1“ gibt es nicht.").arg(a);
            return std::nullopt;
        }
        // A name already stored means this is another one: "a.hfm b.hfm" is refused with b.hfm in
        // the message.
        if (!aufruf.datei.isEmpty()) {
            fehler = QCoreApplication::translate(
                         "main", "Bitwerk öffnet eine Code-Datei; „%1“ wäre eine zweite.")
                         .arg(a);
            return std::nullopt;
        }
        aufruf.datei = a;
    }
    return aufruf;
}

} // namespace aufruf
