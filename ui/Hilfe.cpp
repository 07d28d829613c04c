/*
 * Opens the program's help, either as a CHM file in a viewer of the desktop or as compiled-in
 * pages in a window of its own. zeigeHilfe decides: it looks for the file in the given folders,
 * asks whether a viewer can be started, and falls back to the window when a step fails. The viewer
 * check reads the desktop's MIME defaults and their desktop entries. In the window the contents
 * list and the browser follow each other, so both directions guard against setting off the other
 * again.
 */
#include "ui/Hilfe.h"

#include "ui/Desktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextStream>
#include <QVBoxLayout>

#include <algorithm>

// The pages live in a static library, whose resource registration the
// linker would otherwise drop.
static void ladeHilfeSeiten() {
    // The static makes the registration run once, however many help windows are built. The
    // function stands outside the unnamed namespace because Q_INIT_RESOURCE declares an outside
    // function and does not work inside a namespace.
    static const bool geladen = [] {
        Q_INIT_RESOURCE(hilfe);
        return true;
    }();
    (void)geladen;
}

namespace {

const QString kStartseite = QStringLiteral("qrc:/hilfe/index.html");

// MIME types under which desktops register CHM viewers.
const char* const kChmTypen[] = {"application/vnd.ms-htmlhelp", "application/x-chm"};

// The standard output of a helper program, or nothing when it cannot be
// started, fails or hangs.
std::optional<QString> ausgabeVon(const QString& programm, const QStringList& argumente) {
    const QString pfad = QStandardPaths::findExecutable(programm);
    if (pfad.isEmpty())
        return std::nullopt;
    QProcess prozess;
    prozess.start(pfad, argumente, QIODevice::ReadOnly);
    // This blocks the caller for up to five seconds, and a killed program gets one more second to
    // end before the QProcess is destroyed.
    if (!prozess.waitForFinished(5000)) {
        prozess.kill();
        prozess.waitForFinished(1000);
        return std::nullopt;
    }
    if (prozess.exitStatus() != QProcess::NormalExit || prozess.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(prozess.readAllStandardOutput()).trimmed();
}

// The program of an Exec line: its first word, quotes removed.
QString ersterBefehl(const QString& exec) {
    const QString zeile = exec.trimmed();
    if (zeile.startsWith(u'"')) {
        // The search starts behind the opening quote. For "ab" %f in an Exec line the closing
        // quote is at 3, and mid(1, 2) gives ab. Without a closing quote the result is empty,
        // which programmVorhanden refuses.
        const qsizetype ende = zeile.indexOf(u'"', 1);
        return ende < 0 ? QString() : zeile.mid(1, ende - 1);
    }
    return zeile.section(u' ', 0, 0);
}

// An absolute path must be an executable file itself; any other name is looked up in the PATH.
bool programmVorhanden(const QString& programm) {
    if (programm.isEmpty())
        return false;
    if (QDir::isAbsolutePath(programm)) {
        const QFileInfo datei(programm);
        return datei.isFile() && datei.isExecutable();
    }
    return !QStandardPaths::findExecutable(programm).isEmpty();
}

} // namespace

QStringList hilfeOrdner() {
    const QString programm = QCoreApplication::applicationDirPath();
    // The empty first entry stands for the name as given, so a relative name is tried against the
    // working directory before the program's folder.
    QStringList ordner{QString(), programm};
    // The data folder chosen when the program was built, and the same
    // folder relative to the program, for a package installed elsewhere.
#ifdef BITWERK_DATENORDNER
    ordner << QStringLiteral(BITWERK_DATENORDNER);
#endif
#ifdef BITWERK_DATENORDNER_VOM_PROGRAMM
    // With the program in /opt/x/bin and a relative folder ../share/x this gives /opt/x/share/x.
    ordner << QDir::cleanPath(programm + u'/' + QStringLiteral(BITWERK_DATENORDNER_VOM_PROGRAMM));
#endif
    return ordner;
}

// The first folder that holds the file wins, so the order of hilfeOrdner is the order of
// preference. A directory of that name does not count.
std::optional<QString> findeHilfeDatei(const QString& name, const QStringList& ordner) {
    for (const QString& o : ordner) {
        const QFileInfo datei(o.isEmpty() ? name : QDir(o).filePath(name));
        if (datei.isFile())
            return datei.absoluteFilePath();
    }
    return std::nullopt;
}

bool desktopEintragStartbar(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream text(&datei);
    // Keys count only inside the [Desktop Entry] group. Other groups, such as those for extra
    // actions, may have an Exec line of their own that would otherwise overwrite this one.
    bool imEintrag = false;
    QString exec;
    QString tryExec;
    while (!text.atEnd()) {
        const QString zeile = text.readLine().trimmed();
        if (zeile.startsWith(u'[')) {
            imEintrag = zeile == QStringLiteral("[Desktop Entry]");
            continue;
        }
        if (!imEintrag)
            continue;
        if (zeile.startsWith(QStringLiteral("Exec=")))
            exec = zeile.mid(5);
        else if (zeile.startsWith(QStringLiteral("TryExec=")))
            tryExec = zeile.mid(8);
    }
    // TryExec is optional, but when it names a program that is not there, the entry counts as not
    // installed, whatever Exec says.
    if (!tryExec.isEmpty() && !programmVorhanden(tryExec.trimmed()))
        return false;
    return programmVorhanden(ersterBefehl(exec));
}

bool desktopZeigtChm() {
    // QDesktopServices hands files to xdg-open and reports only that it started.
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        return false;
    // A type without a usable answer does not end the search; the next one is still asked. An
    // empty answer splits into no entries, and one startable entry is enough.
    for (const char* typ : kChmTypen) {
        const auto antwort = ausgabeVon(
            QStringLiteral("xdg-mime"),
            {QStringLiteral("query"), QStringLiteral("default"), QString::fromLatin1(typ)});
        if (!antwort)
            continue;
        for (const QString& eintrag : antwort->split(u';', Qt::SkipEmptyParts)) {
            // The answer names only a desktop file, such as viewer.desktop; locate finds its full
            // path in the applications folders. An entry left over from a removed viewer fails
            // here or in desktopEintragStartbar.
            const QString pfad =
                QStandardPaths::locate(QStandardPaths::ApplicationsLocation, eintrag.trimmed());
            if (!pfad.isEmpty() && desktopEintragStartbar(pfad))
                return true;
        }
    }
    return false;
}

THilfefenster::THilfefenster(QWidget* parent) : QWidget(parent, Qt::Window) {
    // Must come before the style sheet, the contents and the start page are read below, since all
    // of them are resources.
    ladeHilfeSeiten();
    setObjectName(QStringLiteral("FormHilfe"));
    setWindowTitle(QStringLiteral("Bitwerk-Hilfe"));
    resize(780, 540);

    ListInhalt = new QListWidget;
    ListInhalt->setObjectName(QStringLiteral("ListInhalt"));
    BrowserSeite = new QTextBrowser;
    BrowserSeite->setObjectName(QStringLiteral("BrowserSeite"));
    BrowserSeite->setOpenExternalLinks(true);
    auto* teiler = new QSplitter;
    teiler->addWidget(ListInhalt);
    teiler->addWidget(BrowserSeite);
    teiler->setStretchFactor(1, 1);

    ButtonZurueck = new QPushButton(QStringLiteral("Zurück"));
    ButtonZurueck->setObjectName(QStringLiteral("ButtonZurueck"));
    ButtonVor = new QPushButton(QStringLiteral("Vor"));
    ButtonVor->setObjectName(QStringLiteral("ButtonVor"));
    ButtonSchliessen = new QPushButton(QStringLiteral("&Schließen"));
    ButtonSchliessen->setObjectName(QStringLiteral("ButtonSchliessen"));
    for (QPushButton* knopf : {ButtonZurueck, ButtonVor, ButtonSchliessen}) {
        knopf->setAutoDefault(false);
        // Back and forward start disabled, as there is no history yet; the browser's signals
        // connected below switch them from then on.
        knopf->setEnabled(knopf == ButtonSchliessen);
    }
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(ButtonZurueck);
    knoepfe->addWidget(ButtonVor);
    knoepfe->addStretch();
    knoepfe->addWidget(ButtonSchliessen);
    auto* aufbau = new QVBoxLayout(this);
    aufbau->addLayout(knoepfe);
    aufbau->addWidget(teiler, 1);

    // The connections are made before the start page is set at the end, so that this first page
    // already marks its row in the contents.
    connect(ButtonZurueck, &QPushButton::clicked, BrowserSeite, &QTextBrowser::backward);
    connect(ButtonVor, &QPushButton::clicked, BrowserSeite, &QTextBrowser::forward);
    connect(ButtonSchliessen, &QPushButton::clicked, this, &QWidget::close);
    connect(BrowserSeite, &QTextBrowser::backwardAvailable, ButtonZurueck, &QWidget::setEnabled);
    connect(BrowserSeite, &QTextBrowser::forwardAvailable, ButtonVor, &QWidget::setEnabled);
    connect(BrowserSeite, &QTextBrowser::sourceChanged, this, &THilfefenster::markiereSeite);
    // A click, the arrow keys or Enter; several of them may come for one
    // choice, and the history should still get one entry.
    const auto oeffneEintrag = [this](QListWidgetItem* eintrag) {
        if (eintrag == nullptr)
            return;
        const QUrl ziel = eintrag->data(Qt::UserRole).toUrl();
        // The second signal for the same choice finds the page already set and does nothing. The
        // fragment is left out of the comparison, so choosing the entry of a page that is open at
        // an anchor keeps the position.
        if (BrowserSeite->source().adjusted(QUrl::RemoveFragment) != ziel)
            BrowserSeite->setSource(ziel);
    };
    connect(ListInhalt, &QListWidget::itemActivated, this, oeffneEintrag);
    connect(ListInhalt, &QListWidget::itemClicked, this, oeffneEintrag);
    connect(ListInhalt, &QListWidget::currentItemChanged, this,
            [oeffneEintrag](QListWidgetItem* eintrag) { oeffneEintrag(eintrag); });

    // The page's own style sheet link is not followed by the browser.
    QFile stil(QStringLiteral(":/hilfe/hilfe.css"));
    // The default style sheet applies only to HTML set after it, so it has to be in place before
    // setSource.
    if (stil.open(QIODevice::ReadOnly))
        BrowserSeite->document()->setDefaultStyleSheet(QString::fromLatin1(stil.readAll()));
    // The list must be filled before its width is measured, as sizeHintForColumn goes by the
    // entries.
    fuelleInhalt();
    // The contents are read in full, without a scroll bar.
    const int inhaltBreite =
        std::max(170, ListInhalt->sizeHintForColumn(0) + 2 * ListInhalt->frameWidth() + 6);
    teiler->setSizes({inhaltBreite, 780 - inhaltBreite});
    BrowserSeite->setSource(QUrl(kStartseite));
}

void THilfefenster::zeige() {
    show();
    raise();
    activateWindow();
}

// The contents are those of the help file's contents file, so both show
// the same pages under the same names.
void THilfefenster::fuelleInhalt() {
    QFile datei(QStringLiteral(":/hilfe/Huffman.hhc"));
    if (!datei.open(QIODevice::ReadOnly))
        return;
    // Written in code page 1252, which agrees with Latin-1 on the letters used.
    const QString text = QString::fromLatin1(datei.readAll());
    static const QRegularExpression eintrag(
        QStringLiteral(R"re(<object\s+type="text/sitemap">(.*?)</object>)re"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression wert(
        QStringLiteral(R"re(<param\s+name="(\w+)"\s+value="([^"]*)")re"),
        QRegularExpression::CaseInsensitiveOption);
    for (auto treffer = eintrag.globalMatch(text); treffer.hasNext();) {
        QString name;
        QString seite;
        // The parameters may come in either order within an object, and their names are compared
        // without regard to case.
        for (auto p = wert.globalMatch(treffer.next().captured(1)); p.hasNext();) {
            const auto param = p.next();
            if (param.captured(1).compare(QStringLiteral("Name"), Qt::CaseInsensitive) == 0)
                name = param.captured(2);
            else if (param.captured(1).compare(QStringLiteral("Local"), Qt::CaseInsensitive) == 0)
                seite = param.captured(2);
        }
        // An entry without a page, such as a mere heading, could not be opened and gets no row.
        if (name.isEmpty() || seite.isEmpty())
            continue;
        auto* zeile = new QListWidgetItem(name, ListInhalt);
        // The page is resolved against the start page: baum.html becomes qrc:/hilfe/baum.html.
        // markiereSeite compares with this full address.
        zeile->setData(Qt::UserRole, QUrl(kStartseite).resolved(QUrl(seite)));
    }
}

// Runs after each change of page, also by a link or by back and forward, and brings the contents
// into line with it.
void THilfefenster::markiereSeite(const QUrl& seite) {
    const QUrl ohneAnker = seite.adjusted(QUrl::RemoveFragment);
    for (int i = 0; i < ListInhalt->count(); ++i) {
        if (ListInhalt->item(i)->data(Qt::UserRole).toUrl() == ohneAnker) {
            // Without the blocker, setCurrentRow would emit currentItemChanged and call the
            // opening handler in the middle of the page change.
            const QSignalBlocker still(ListInhalt);
            ListInhalt->setCurrentRow(i);
            return;
        }
    }
    // A page missing from the contents leaves no row selected. The current row stays, so clicking
    // it again arrives through itemClicked, not currentItemChanged.
    ListInhalt->clearSelection();
}

// Returns which way the help was opened. A file that exists but has no viewer, or that the desktop
// fails to open, leads to the program's own window without a message.
THilfeWeg zeigeHilfe(TDesktop& desktop, THilfefenster& eigenesFenster,
                     const THilfeUmgebung& umgebung) {
    const QString name = desktop.hilfeDatei();
    const auto datei = findeHilfeDatei(name, umgebung.ordner);
    // The order matters: the viewer is asked for only when there is a file, and the desktop is
    // told to open it only when a viewer was reported.
    if (datei && umgebung.zeigtChm() && desktop.oeffne(QUrl::fromLocalFile(*datei)))
        return THilfeWeg::ChmProgramm;
    // The system's own message for a missing file; the pages are compiled
    // in, so the help opens all the same.
    if (!datei)
        desktop.zeigeInfo(nullptr, QStringLiteral("Die Hilfedatei ") + name +
                                       QStringLiteral(" ist nicht vorhanden"));
    eigenesFenster.zeige();
    return THilfeWeg::EigenesFenster;
}
