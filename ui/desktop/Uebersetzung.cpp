// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/Uebersetzung.h"

#include "platform/Zitat.h"
#include "teaching/Uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <cstdlib>

namespace {

// The sentences of the layers below the windows go the way of the windows'
// own texts, through the translators the application has installed.
std::string ueberQt(const char* kontext, const char* quelle) {
    // The context comes with the call, so a lower layer's sentence is looked up under its own
    // context, not under "main".
    return QCoreApplication::translate(kontext, quelle).toStdString();
}

// Empty until setzeSprache is called; as long as it is, gewaehlteSprache asks the environment.
std::optional<TSprache> gesetzteSprache;

std::string text(const char* quelle) {
    return QCoreApplication::translate("main", quelle).toStdString();
}

} // namespace

TSprache systemSprache() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* wert = std::getenv(name);
        // An empty variable counts as not set and the next is tried. The first one with content
        // decides alone: LC_ALL=de_DE with LANG=en_US gives German.
        if (wert && *wert)
            return std::string_view(wert).substr(0, 2) == "en" ? TSprache::Englisch
                                                               : TSprache::Deutsch;
    }
    return TSprache::Deutsch;
}

// No value comes back both when the option is absent and after an error, so the caller looks at
// fehler to tell them apart. Options are removed once they are accepted; a faulty one stays in the
// list.
std::optional<TSprache> nimmSprache(std::vector<std::string>& argumente, std::string& fehler) {
    const std::string option = "--sprache";
    std::optional<TSprache> sprache;
    for (std::size_t i = 0; i < argumente.size();) {
        std::string wert;
        // The number of arguments to remove: 1 for the form with the equals sign, 2 when the value
        // stands on its own.
        std::size_t laenge = 1;
        if (argumente[i] == option) {
            if (i + 1 >= argumente.size()) {
                fehler = text("Nach „--sprache“ fehlt die Sprache: de oder en.");
                return std::nullopt;
            }
            wert = argumente[i + 1];
            laenge = 2;
        } else if (argumente[i].rfind(option + '=', 0) == 0) {
            wert = argumente[i].substr(option.size() + 1);
        } else {
            ++i;
            continue;
        }
        // Checked before the value is, so "--sprache=de --sprache=xx" is reported as a repetition
        // and not as an unknown language.
        if (sprache) {
            fehler = fuelle(
                QCoreApplication::translate(
                    "main", "Die Option „%1“ steht mehr als einmal da; bitte nur einmal angeben.")
                    .toStdString(),
                {option});
            return std::nullopt;
        }
        if (wert == "de") {
            sprache = TSprache::Deutsch;
        } else if (wert == "en") {
            sprache = TSprache::Englisch;
        } else {
            fehler = fuelle(text("Die Sprache „%1“ gibt es nicht; möglich sind de und en."),
                            {platform::zitat(wert)});
            return std::nullopt;
        }
        // The index stays where it is, because the next argument moves into this place.
        argumente.erase(argumente.begin() + static_cast<std::ptrdiff_t>(i),
                        argumente.begin() + static_cast<std::ptrdiff_t>(i + laenge));
    }
    return sprache;
}

TSprache gewaehlteSprache() {
    // The argument of value_or is evaluated in either case, so the environment is read on every
    // call.
    return gesetzteSprache.value_or(systemSprache());
}

void setzeSprache(TSprache sprache) {
    gesetzteSprache = sprache;
}

// The sentences in the source are German, so German needs just Qt's translations and English just
// the program's own. The fallback calls this function once more with German and goes no deeper,
// since that path does not call it again.
bool ladeTexte(QCoreApplication& anwendung, TSprache sprache) {
    setzeUebersetzer(&ueberQt);
    // Owned by the application, which keeps them installed until the end.
    if (sprache == TSprache::Englisch) {
        // Qt's own texts are English already; Bitwerk's come compiled in.
        auto* eigene = new QTranslator(&anwendung);
        if (eigene->load(QLocale(QLocale::English, QLocale::UnitedStates),
                         QStringLiteral("bitwerk"), QStringLiteral("_"),
                         QStringLiteral(":/i18n")) &&
            !eigene->isEmpty()) {
            // Set after the texts have loaded, so a failed load does not leave English number and
            // date formats behind.
            QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
            return QCoreApplication::installTranslator(eigene);
        }
        delete eigene;
        // Without English texts the program stays German throughout rather
        // than speak two languages.
        ladeTexte(anwendung, TSprache::Deutsch);
        return false;
    }
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    // Set before loading: German formats hold even when Qt's German texts are missing and the
    // result is false.
    QLocale::setDefault(deutsch);
    auto* qtTexte = new QTranslator(&anwendung);
    if (!qtTexte->load(deutsch, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qtTexte;
        return false;
    }
    return QCoreApplication::installTranslator(qtTexte);
}
