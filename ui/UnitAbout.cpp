#include "ui/UnitAbout.h"

#include "ui/Bilder.h"
#include "ui/Schrift.h"
#include "ui/Shell.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

QLabel* neuesEtikett(QWidget* eltern, const char* name, const QString& text, QRect lage,
                     bool umbrechen = false) {
    auto* etikett = new QLabel(text, eltern);
    etikett->setObjectName(QString::fromLatin1(name));
    etikett->setGeometry(lage);
    etikett->setWordWrap(umbrechen);
    etikett->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return etikett;
}

} // namespace

TAboutBox::TAboutBox()
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Info"));
    setFont(fensterSchrift());
    setFixedSize(503, 432);
    setModal(false);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 8, 401, 273);
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken); // lowered outside, raised inside
    Panel1->setAutoFillBackground(true);
    Panel1->setBackgroundRole(QPalette::Base);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(8, 8, 121, 73);
    ProgramIcon->setPixmap(bitwerkBild());
    ProgramIcon->setScaledContents(true);

    QFont gross = fensterSchrift();
    gross.setPointSizeF(12);
    gross.setBold(true);
    ProductName =
        neuesEtikett(Panel1, "ProductName", QStringLiteral("Bitwerk"), {136, 16, 200, 20});
    ProductName->setFont(gross);
    Version = neuesEtikett(Panel1, "Version", QStringLiteral("Version 1.2"), {136, 40, 200, 16});
    Copyright = neuesEtikett(
        Panel1, "Copyright",
        QStringLiteral("Bitwerk-Team, Lehrmittelgruppe – ein Lehrprogramm zur Huffman-Codierung"),
        {8, 88, 263, 39}, true);
    ButtonWebseite = new QPushButton(QStringLiteral("bitwerk.example.org"), Panel1);
    ButtonWebseite->setObjectName(QStringLiteral("ButtonWebseite"));
    ButtonWebseite->setGeometry(40, 136, 130, 25);
    ButtonWebseite->setFocusPolicy(Qt::ClickFocus); // not a tab stop
    ButtonWebseite->setAutoDefault(false);
    ButtonMail = new QPushButton(QStringLiteral("info@bitwerk.example.org"), Panel1);
    ButtonMail->setObjectName(QStringLiteral("ButtonMail"));
    ButtonMail->setGeometry(184, 136, 170, 25);
    ButtonMail->setFocusPolicy(Qt::StrongFocus);
    ButtonMail->setAutoDefault(false);
    Comments =
        neuesEtikett(Panel1, "Comments", QStringLiteral("Frei für Unterricht und Selbststudium"),
                     {8, 184, 385, 16});
    Label1 = neuesEtikett(Panel1, "Label1",
                          QStringLiteral("Keine Garantie auf Fehlerfreiheit Benutzung auf "
                                         "eigenes Risiko"),
                          {8, 224, 200, 32}, true);

    BitBtnSchliessen = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton),
                                       QStringLiteral("&Schließen"), this);
    BitBtnSchliessen->setObjectName(QStringLiteral("BitBtnSchliessen"));
    BitBtnSchliessen->setGeometry(16, 304, 89, 25);
    BitBtnSchliessen->setFocusPolicy(Qt::StrongFocus);
    BitBtnSchliessen->setAutoDefault(false);
    setTabOrder(ButtonMail, BitBtnSchliessen);

    // A close button closes the window that holds it.
    connect(BitBtnSchliessen, &QPushButton::clicked, this, &QWidget::close);
    connect(ButtonWebseite, &QPushButton::clicked, this, &TAboutBox::ButtonWebseiteClick);
    connect(ButtonMail, &QPushButton::clicked, this, &TAboutBox::ButtonMailClick);
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::BitBtnSchliessenClick() {
    close();
}

void TAboutBox::ButtonWebseiteClick() {
    // What the user reads on the button is what is opened.
    oeffneUrl(QUrl(QStringLiteral("http://") + ButtonWebseite->text()));
}

void TAboutBox::ButtonMailClick() {
    oeffneUrl(QUrl(QStringLiteral("Mailto:") + ButtonMail->text()));
}
