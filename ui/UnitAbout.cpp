// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/UnitAbout.h"
#include "ui/Zugang.h"

#include "ui/Bauteile.h"
#include "ui/Schrift.h"
#include "ui/desktop/Desktop.h"
#include "ui/gemeinsam/Bilder.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

// Texts of the box start at the top left of their place.
QLabel* textEtikett(QWidget* eltern, const char* name, const QString& text, QRect lage,
                    bool umbrechen = false) {
    // Wrapping is off unless asked for: a text wider than its place is then cut off, not carried
    // to a second line.
    auto* etikett = neuesEtikett(eltern, name, text, lage);
    etikett->setWordWrap(umbrechen);
    etikett->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return etikett;
}

} // namespace

TAboutBox::TAboutBox(TDesktop* desktop)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      desktop_(desktop) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("Info"));
    setFont(fensterSchrift());
    setFixedSize(503, 432);
    setModal(false);

    // Places inside the panel count from its own corner, so the icon at 8, 8 stands at 16, 16 in
    // the box, and moving the panel moves all it holds.
    Panel1 = neuesBauteil<QFrame>(this, "Panel1", {8, 8, 401, 273});
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken); // lowered outside, raised inside
    // A child widget does not fill its own background by default; it takes both calls to give the
    // panel the palette's Base colour.
    Panel1->setAutoFillBackground(true);
    Panel1->setBackgroundRole(QPalette::Base);

    ProgramIcon = neuesBauteil<QLabel>(Panel1, "ProgramIcon", {8, 8, 121, 73});
    ProgramIcon->setPixmap(bitwerkBild());
    // Stretches the picture to 121 by 73 without keeping its proportions.
    ProgramIcon->setScaledContents(true);

    // The name gets a font of its own: enlarging this copy leaves the font of the box as it is.
    QFont gross = fensterSchrift();
    gross.setPointSizeF(12);
    gross.setBold(true);
    ProductName = textEtikett(Panel1, "ProductName", QStringLiteral("Bitwerk"), {136, 16, 200, 20});
    ProductName->setFont(gross);
    Version = textEtikett(Panel1, "Version", tr("Version 1.2"), {136, 40, 200, 16});
    Copyright =
        textEtikett(Panel1, "Copyright",
                    tr("Bitwerk-Team, Lehrmittelgruppe – ein Lehrprogramm zur Huffman-Codierung"),
                    {8, 88, 263, 39}, true);
    // The caption doubles as the address, since ButtonWebseiteClick only puts the scheme before
    // it. It is therefore not translated, and an Alt letter or a friendlier wording would end up
    // in the opened URL. The same holds for ButtonMail.
    ButtonWebseite = neuerKnopf(Panel1, "ButtonWebseite", QStringLiteral("bitwerk.example.org"),
                                {40, 136, 130, 25}, Qt::ClickFocus); // not a tab stop
    ButtonMail = neuerKnopf(Panel1, "ButtonMail", QStringLiteral("info@bitwerk.example.org"),
                            {184, 136, 170, 25});
    Comments = textEtikett(Panel1, "Comments", tr("Lizenz: GNU GPL, Version 3 oder später"),
                           {8, 184, 385, 16});
    Label1 = textEtikett(Panel1, "Label1",
                         tr("Keine Garantie auf Fehlerfreiheit Benutzung auf "
                            "eigenes Risiko"),
                         {8, 224, 200, 32}, true);

    BitBtnSchliessen = neuerKnopf(this, "BitBtnSchliessen", tr("&Schließen"), {16, 304, 89, 25});
    BitBtnSchliessen->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    setTabOrder(ButtonMail, BitBtnSchliessen);

    // A close button closes the window that holds it.
    connect(BitBtnSchliessen, &QPushButton::clicked, this, &QWidget::close);
    connect(ButtonWebseite, &QPushButton::clicked, this, &TAboutBox::ButtonWebseiteClick);
    connect(ButtonMail, &QPushButton::clicked, this, &TAboutBox::ButtonMailClick);

    benenne(ProgramIcon, tr("Bild von Bitwerk"));
    benenne(ButtonWebseite, ButtonWebseite->text(), tr("Öffnet die Webseite im Browser."));
    benenne(ButtonMail, ButtonMail->text(), tr("Öffnet eine neue E-Mail an diese Adresse."));
}

TAboutBox::~TAboutBox() = default;

// Closing only hides the box, since nothing here sets WA_DeleteOnClose; it can be shown again.
void TAboutBox::BitBtnSchliessenClick() {
    close();
}

void TAboutBox::ButtonWebseiteClick() {
    // What the user reads on the button is what is opened.
    desktop_->oeffne(QUrl(QStringLiteral("http://") + ButtonWebseite->text()));
}

// A mail URL takes no slashes after the colon. QUrl turns the scheme to lower case, so the capital
// M does not matter.
void TAboutBox::ButtonMailClick() {
    desktop_->oeffne(QUrl(QStringLiteral("Mailto:") + ButtonMail->text()));
}
