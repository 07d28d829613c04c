// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hilfe/Hilfefenster.h"
#include "ui/Zugang.h"

#include "ui/Bauteile.h"

#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

// The pages live in a static library, whose resource registration the
// linker would otherwise drop.
static void ladeHilfeSeiten() {
    // The initialiser of a static local runs once, so further windows skip the registration. It
    // has to come before the first access to a path under ":/hilfe".
    static const bool geladen = [] {
        Q_INIT_RESOURCE(hilfe);
        return true;
    }();
    (void)geladen;
}

namespace {

// Also the base against which the page names of the contents are resolved.
const QString kStartseite = QStringLiteral("qrc:/hilfe/index.html");

} // namespace

// The order of the steps matters: the signals are connected and the list is filled before the
// first page is set, so that this page already marks its entry through sourceChanged.
THilfefenster::THilfefenster(QWidget* parent) : QWidget(parent, Qt::Window) {
    ladeHilfeSeiten();
    setObjectName(QStringLiteral("FormHilfe"));
    setWindowTitle(tr("Bitwerk-Hilfe"));
    resize(780, 540);

    // The widgets are made without a parent; the splitter and the window's layout take them over
    // below, and the window deletes them with itself.
    ListInhalt = new QListWidget;
    ListInhalt->setObjectName(QStringLiteral("ListInhalt"));
    BrowserSeite = new QTextBrowser;
    BrowserSeite->setObjectName(QStringLiteral("BrowserSeite"));
    // Links with a scheme other than qrc or file go to the desktop's own handler; the help pages
    // stay in this browser.
    BrowserSeite->setOpenExternalLinks(true);
    auto* teiler = new QSplitter;
    teiler->addWidget(ListInhalt);
    teiler->addWidget(BrowserSeite);
    teiler->setStretchFactor(1, 1);

    ButtonZurueck = new QPushButton(tr("Zurück"));
    ButtonZurueck->setObjectName(QStringLiteral("ButtonZurueck"));
    ButtonVor = new QPushButton(tr("Vor"));
    ButtonVor->setObjectName(QStringLiteral("ButtonVor"));
    ButtonSchliessen = new QPushButton(tr("&Schließen"));
    ButtonSchliessen->setObjectName(QStringLiteral("ButtonSchliessen"));
    for (QPushButton* knopf : {ButtonZurueck, ButtonVor, ButtonSchliessen}) {
        knopf->setAutoDefault(false);
        // There is no history yet, so only the close button starts enabled; backwardAvailable and
        // forwardAvailable switch the other two later.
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

    connect(ButtonZurueck, &QPushButton::clicked, BrowserSeite, &QTextBrowser::backward);
    connect(ButtonVor, &QPushButton::clicked, BrowserSeite, &QTextBrowser::forward);
    connect(ButtonSchliessen, &QPushButton::clicked, this, &QWidget::close);
    connect(BrowserSeite, &QTextBrowser::backwardAvailable, ButtonZurueck, &QWidget::setEnabled);
    connect(BrowserSeite, &QTextBrowser::forwardAvailable, ButtonVor, &QWidget::setEnabled);
    // Comes for links and for the back and forward buttons as well, so the list follows the page
    // however it was reached.
    connect(BrowserSeite, &QTextBrowser::sourceChanged, this, &THilfefenster::markiereSeite);
    // A click, the arrow keys or Enter; several of them may come for one
    // choice, and the history should still get one entry.
    const auto oeffneEintrag = [this](QListWidgetItem* eintrag) {
        // currentItemChanged passes null when the list no longer has a current entry.
        if (eintrag == nullptr)
            return;
        const QUrl ziel = eintrag->data(Qt::UserRole).toUrl();
        // The first signal of a choice loads the page, and the next ones find it loaded. The
        // anchor is left out of the comparison, so choosing the entry of a page that is open at
        // one of its anchors does not load it again.
        if (BrowserSeite->source().adjusted(QUrl::RemoveFragment) != ziel)
            BrowserSeite->setSource(ziel);
    };
    connect(ListInhalt, &QListWidget::itemActivated, this, oeffneEintrag);
    connect(ListInhalt, &QListWidget::itemClicked, this, oeffneEintrag);
    connect(ListInhalt, &QListWidget::currentItemChanged, this,
            [oeffneEintrag](QListWidgetItem* eintrag) { oeffneEintrag(eintrag); });

    // The page's own style sheet link is not followed by the browser.
    QFile stil(QStringLiteral(":/hilfe/hilfe.css"));
    // Must come before the first setSource, since a default style sheet acts only on HTML set
    // after it. If the file cannot be opened, the pages appear without it.
    if (stil.open(QIODevice::ReadOnly))
        BrowserSeite->document()->setDefaultStyleSheet(QString::fromLatin1(stil.readAll()));
    fuelleInhalt();
    // The contents are read in full, without a scroll bar.
    const int inhaltBreite =
        std::max(170, ListInhalt->sizeHintForColumn(0) + 2 * ListInhalt->frameWidth() + 6);
    // The 780 is the window's width from above. An entry hint of 200 with a frame of 1 gives 200 +
    // 2 + 6 = 208 for the list and 572 for the page; a hint of 100 gives 108, which is raised to
    // 170.
    teiler->setSizes({inhaltBreite, 780 - inhaltBreite});
    BrowserSeite->setSource(QUrl(kStartseite));

    benenne(ListInhalt, tr("Inhalt"));
    benenne(BrowserSeite, tr("Hilfeseite"));
    gibAltBuchstabe(ButtonZurueck, QLatin1Char('Z'));
    gibAltBuchstabe(ButtonVor, QLatin1Char('V'));
    schliesseMitEscape(*this);
}

void THilfefenster::zeige() {
    zeigeVorn(this);
}

// The contents are those of the help file's contents file, so both show
// the same pages under the same names.
void THilfefenster::fuelleInhalt() {
    // If the contents cannot be read, the list stays empty and the window still shows the start
    // page.
    QFile datei(QStringLiteral(":/hilfe/Huffman.hhc"));
    if (!datei.open(QIODevice::ReadOnly))
        return;
    // Written in code page 1252, which agrees with Latin-1 on the letters used.
    const QString text = QString::fromLatin1(datei.readAll());
    // The lazy group ends at the nearest closing tag, so each match holds one entry; a greedy one
    // would run on to the last entry of the file. The dot has to match line breaks because an
    // entry may span several lines.
    static const QRegularExpression eintrag(
        QStringLiteral(R"re(<object\s+type="text/sitemap">(.*?)</object>)re"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // Expects the name directly before the value, with nothing but white space between them; the
    // value ends at the next quotation mark.
    static const QRegularExpression wert(
        QStringLiteral(R"re(<param\s+name="(\w+)"\s+value="([^"]*)")re"),
        QRegularExpression::CaseInsensitiveOption);
    for (auto treffer = eintrag.globalMatch(text); treffer.hasNext();) {
        QString name;
        QString seite;
        for (auto p = wert.globalMatch(treffer.next().captured(1)); p.hasNext();) {
            const auto param = p.next();
            if (param.captured(1).compare(QStringLiteral("Name"), Qt::CaseInsensitive) == 0)
                name = param.captured(2);
            else if (param.captured(1).compare(QStringLiteral("Local"), Qt::CaseInsensitive) == 0)
                seite = param.captured(2);
        }
        // An entry needs both a title and a page: a heading that only groups others and names no
        // page gets no row.
        if (name.isEmpty() || seite.isEmpty())
            continue;
        // Made with the list as its parent, the item appends itself and belongs to the list. The
        // rows keep the file's order, without its nesting.
        auto* zeile = new QListWidgetItem(name, ListInhalt);
        // A page "a.html" becomes "qrc:/hilfe/a.html", the full form that the browser's source has
        // too, so that the two can be compared.
        zeile->setData(Qt::UserRole, QUrl(kStartseite).resolved(QUrl(seite)));
    }
}

void THilfefenster::markiereSeite(const QUrl& seite) {
    // The entries are compared with the page alone, so "index.html#x" still marks the entry of
    // "index.html".
    const QUrl ohneAnker = seite.adjusted(QUrl::RemoveFragment);
    for (int i = 0; i < ListInhalt->count(); ++i) {
        if (ListInhalt->item(i)->data(Qt::UserRole).toUrl() == ohneAnker) {
            // Keeps setCurrentRow from calling oeffneEintrag back through currentItemChanged while
            // the page change is still being reported. The row is highlighted all the same, as the
            // selection model's signals are not blocked.
            const QSignalBlocker still(ListInhalt);
            ListInhalt->setCurrentRow(i);
            // If several entries name the same page, the first one is marked.
            return;
        }
    }
    // A page without an entry leaves no row highlighted. The current row stays as it was, so
    // choosing that row again brings no currentItemChanged; itemClicked and itemActivated still
    // open its page.
    ListInhalt->clearSelection();
}
