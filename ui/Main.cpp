#include "ui/Main.h"

#include "platform/Meldung.h"
#include "ui/Fehlerbericht.h"
#include "ui/Haeufigkeit.h"
#include "ui/Memo.h"
#include "ui/Schrift.h"
#include "ui/Shell.h"
#include "ui/UnitAbout.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

namespace {

// Client area below the menu bar, in pixels at 96 dpi.
constexpr int kClientBreite = 846;
constexpr int kClientHoehe = 446;

QPushButton* neuerKnopf(QWidget* eltern, const char* name, const char* text, QRect lage) {
    auto* knopf = new QPushButton(QString::fromUtf8(text), eltern);
    knopf->setObjectName(QString::fromLatin1(name));
    knopf->setGeometry(lage);
    knopf->setAutoDefault(false);
    knopf->setDefault(false);
    knopf->setFocusPolicy(Qt::NoFocus);
    return knopf;
}

QLabel* neuesEtikett(QWidget* eltern, const char* name, const char* text, QRect lage) {
    auto* etikett = new QLabel(QString::fromUtf8(text), eltern);
    etikett->setObjectName(QString::fromLatin1(name));
    etikett->setGeometry(lage);
    return etikett;
}

template <class Memo> Memo* neuesMemo(QWidget* eltern, const char* name, QRect lage) {
    auto* memo = new Memo(eltern);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setGeometry(lage);
    return memo;
}

// The file name as the file system spells it.
std::string dateiName(const QString& name) {
    return QFile::encodeName(name).toStdString();
}

QString hilfeDateiName() {
    return qApp->property("HelpFile").toString();
}

std::string nichtCodierbar(char32_t zeichen) {
    // Control characters have no glyph: name them by their picture.
    const char32_t sichtbar = zeichen < 32 ? 0x2400 + zeichen : zeichen;
    const QString nummer =
        QStringLiteral("%1").arg(static_cast<uint>(zeichen), 4, 16, QLatin1Char('0')).toUpper();
    const QString text =
        QStringLiteral("Das Zeichen „%1“ (U+%2) kann nicht codiert werden, weil es im "
                       "Zeichensatz Windows-1252 nicht vorkommt. Es wurde nichts codiert.")
            .arg(QString::fromUcs4(&sichtbar, 1), nummer);
    return text.toStdString();
}

} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Huffman-Algorithmus"));
    setFont(fensterSchrift());
    createMenu();
    createControls();
    setDecodierenSpeichernEnabled(false);
    SaveDialog = neuerSpeicherDialog();
    OpenDialog = neuerOeffnenDialog();
    connectHandlers();
    move(140, 107);
    resize(kClientBreite, kClientHoehe + MainMenu->sizeHint().height());
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::setFenster(TForm2* form2, TAboutBox* aboutBox) {
    form2_ = form2;
    aboutBox_ = aboutBox;
}

void TForm1::createMenu() {
    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    setMenuBar(MainMenu);
    const auto befehl = [this](const char* name, const char* text) {
        QAction* action = MainMenu->addAction(QString::fromUtf8(text));
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    Hilfe = befehl("Hilfe", "&Hilfe");
    Hufigkeitstabelle = befehl("Hufigkeitstabelle", "Häufigkeits&tabelle");
    Hufigkeitstabelle->setEnabled(false);
    Info = befehl("Info", "&Info");
    Beenden = befehl("Beenden", "&Beenden");
}

void TForm1::createControls() {
    auto* flaeche = new QWidget(this);
    flaeche->setObjectName(QStringLiteral("Flaeche"));
    setCentralWidget(flaeche);

    MemoEingabe = neuesMemo<TEingabeMemo>(flaeche, "MemoEingabe", {16, 56, 200, 241});
    MemoBinaerCode = neuesMemo<TAnzeigeMemo>(flaeche, "MemoBinaerCode", {224, 56, 200, 241});
    BitBtnMemoEingabeLoeschen =
        neuerKnopf(flaeche, "BitBtnMemoEingabeLoeschen", "Eingabe löschen", {16, 304, 105, 25});
    BitBtnCodieren = neuerKnopf(flaeche, "BitBtnCodieren", "Codieren", {16, 336, 105, 25});
    BitBtnMemoCodeLoeschen =
        neuerKnopf(flaeche, "BitBtnMemoCodeLoeschen", "Codierung löschen", {384, 304, 105, 25});
    BitBtnDecodieren = neuerKnopf(flaeche, "BitBtnDecodieren", "Decodieren", {384, 336, 105, 25});
    MemoASCIICode = neuesMemo<TAnzeigeMemo>(flaeche, "MemoASCIICode", {432, 56, 200, 241});
    MemoDecodierung = neuesMemo<TAnzeigeMemo>(flaeche, "MemoDecodierung", {640, 56, 200, 241});
    BitBtnMemoDecodierungLoeschen = neuerKnopf(flaeche, "BitBtnMemoDecodierungLoeschen",
                                               "Decodierung löschen", {640, 304, 121, 25});
    BitBtnSpeichern = neuerKnopf(flaeche, "BitBtnSpeichern", "Speichern", {512, 304, 75, 25});
    BitBtnLaden = neuerKnopf(flaeche, "BitBtnLaden", "Laden", {512, 336, 75, 25});

    EditGrad = new QLineEdit(flaeche);
    EditGrad->setObjectName(QStringLiteral("EditGrad"));
    EditGrad->setGeometry(160, 336, 121, 21);
    EditGrad->setReadOnly(true);
    EditGrad->setFocusPolicy(Qt::ClickFocus);

    LabelEingabe = neuesEtikett(flaeche, "LabelEingabe", "Texteingabe", {16, 40, 200, 13});
    LabelBinaer = neuesEtikett(flaeche, "LabelBinaer", "Binäre Codierung", {224, 40, 200, 13});
    LabelASCII = neuesEtikett(flaeche, "LabelASCII", "ASCII-Codierung", {432, 40, 200, 13});
    LabelDecodierung =
        neuesEtikett(flaeche, "LabelDecodierung", "Decodierter Text", {640, 40, 200, 13});
    LabelGrad = neuesEtikett(flaeche, "LabelGrad", "Komprimierungsgrad", {160, 320, 121, 13});
}

void TForm1::connectHandlers() {
    connect(BitBtnMemoEingabeLoeschen, &QPushButton::clicked, this,
            &TForm1::BitBtnMemoEingabeLoeschenClick);
    connect(BitBtnCodieren, &QPushButton::clicked, this, &TForm1::BitBtnCodierenClick);
    connect(BitBtnMemoCodeLoeschen, &QPushButton::clicked, this,
            &TForm1::BitBtnMemoCodeLoeschenClick);
    connect(BitBtnDecodieren, &QPushButton::clicked, this, &TForm1::BitBtnDecodierenClick);
    connect(BitBtnMemoDecodierungLoeschen, &QPushButton::clicked, this,
            &TForm1::BitBtnMemoDecodierungLoeschenClick);
    connect(BitBtnSpeichern, &QPushButton::clicked, this, &TForm1::BitBtnSpeichernClick);
    connect(BitBtnLaden, &QPushButton::clicked, this, &TForm1::BitBtnLadenClick);
    connect(Hilfe, &QAction::triggered, this, &TForm1::HilfeClick);
    connect(Hufigkeitstabelle, &QAction::triggered, this, &TForm1::HufigkeitstabelleClick);
    connect(Info, &QAction::triggered, this, &TForm1::InfoClick);
    connect(Beenden, &QAction::triggered, this, &TForm1::BeendenClick);
}

void TForm1::setDecodierenSpeichernEnabled(bool aktiv) {
    BitBtnDecodieren->setEnabled(aktiv);
    BitBtnSpeichern->setEnabled(aktiv);
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program, also with other windows open.
    event->accept();
    QCoreApplication::quit();
}

void TForm1::FormCreate() {
    komprimierung = std::make_unique<Tkomprimierung>();
    qApp->setProperty("HelpFile", QString::fromLatin1(kHilfeDatei));
}

void TForm1::FormShow() {
    MemoEingabe->setFocus();
}

void TForm1::BitBtnMemoEingabeLoeschenClick() {
    mitFehlerbericht(this, [&] {
        MemoEingabe->Clear();
        EditGrad->clear();
        MemoEingabe->setFocus();
    });
}

void TForm1::BitBtnCodierenClick() {
    mitFehlerbericht(this, [&] {
        const TEingabeMemo::Zeilen eingabe = MemoEingabe->Lines();
        if (eingabe.unzulaessig) {
            // Replacing the character would corrupt the text, so nothing is coded.
            platform::showInfo(nichtCodierbar(*eingabe.unzulaessig));
            MemoEingabe->setFocus();
            return;
        }
        {
            TZeilenAnzeige anzeige{MemoBinaerCode, MemoASCIICode};
            komprimierung = std::make_unique<Tkomprimierung>();
            komprimierung->codieren(eingabe.zeilen, MemoBinaerCode->Lines(),
                                    MemoASCIICode->Lines());
        }
        Hufigkeitstabelle->setEnabled(false);
        switch (komprimierung->fehler) {
        case Tkomprimierung::kWenigerAlsZweiZeichen:
            platform::showInfo(kMeldungZweiZeichen);
            break;
        case Tkomprimierung::kZeileZuLang:
            platform::showInfo(kMeldungZeileZuLang);
            break;
        case Tkomprimierung::kZuVieleGruppen:
            platform::showInfo(kMeldungZuVieleGruppen);
            break;
        default:
            Hufigkeitstabelle->setEnabled(true);
            EditGrad->setText(QString::number(komprimierung->getKomprimierungsgrad()) +
                              QLatin1Char('%'));
            setDecodierenSpeichernEnabled(true);
            break;
        }
        MemoEingabe->setFocus();
    });
}

void TForm1::BitBtnMemoCodeLoeschenClick() {
    mitFehlerbericht(this, [&] {
        MemoBinaerCode->Clear();
        MemoASCIICode->Clear();
        EditGrad->clear();
        setDecodierenSpeichernEnabled(false);
        MemoEingabe->setFocus();
    });
}

void TForm1::BitBtnDecodierenClick() {
    mitFehlerbericht(this, [&] {
        {
            TZeilenAnzeige anzeige{MemoDecodierung};
            komprimierung->decodieren(MemoASCIICode->Lines(), MemoDecodierung->Lines());
        }
        MemoEingabe->setFocus();
    });
}

void TForm1::BitBtnMemoDecodierungLoeschenClick() {
    mitFehlerbericht(this, [&] {
        MemoDecodierung->Clear();
        MemoEingabe->setFocus();
    });
}

void TForm1::BitBtnSpeichernClick() {
    mitFehlerbericht(this, [&] {
        if (const auto name = SaveDialog->Execute(this))
            komprimierung->speichern(MemoASCIICode->Lines(), dateiName(*name));
        MemoEingabe->setFocus();
    });
}

void TForm1::BitBtnLadenClick() {
    mitFehlerbericht(this, [&] {
        if (const auto name = OpenDialog->Execute(this)) {
            TZeilenAnzeige anzeige{MemoBinaerCode, MemoASCIICode};
            MemoBinaerCode->Lines().clear();
            MemoASCIICode->Lines().clear();
            EditGrad->clear();
            komprimierung->laden(MemoASCIICode->Lines(), dateiName(*name));
            setDecodierenSpeichernEnabled(true);
        }
        MemoEingabe->setFocus();
    });
}

void TForm1::HilfeClick() {
    mitFehlerbericht(this, [&] {
        const QString name = hilfeDateiName();
        // A bare name: it is looked up in the current folder.
        const QFileInfo datei(name);
        if (!datei.exists()) {
            platform::showInfo(
                (QStringLiteral("Die Hilfedatei ") + name + QStringLiteral(" ist nicht vorhanden"))
                    .toStdString());
            return;
        }
        if (!oeffneUrl(QUrl::fromLocalFile(datei.absoluteFilePath())))
            platform::showInfo((QStringLiteral("Die Hilfedatei ") + name +
                                QStringLiteral(" kann nicht geöffnet werden. Bitte ein Programm "
                                               "zum Anzeigen von CHM-Dateien installieren, "
                                               "zum Beispiel xCHM."))
                                   .toStdString());
    });
}

void TForm1::HufigkeitstabelleClick() {
    mitFehlerbericht(this, [&] {
        if (!form2_)
            return;
        form2_->show();
        form2_->raise();
        form2_->activateWindow();
    });
}

void TForm1::InfoClick() {
    mitFehlerbericht(this, [&] {
        // Already visible: nothing changes, it is not brought to the front.
        if (aboutBox_ && !aboutBox_->isVisible())
            aboutBox_->show();
    });
}

void TForm1::BeendenClick() {
    QCoreApplication::quit();
}
