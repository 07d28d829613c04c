// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/arbeitsblatt/FormArbeitsblatt.h"
#include "practice/Art.h"

#include "practice/TexteAufgabe.h"
#include "practice/TexteBefehl.h"
#include "teaching/Texte.h"
#include "ui/Fehlerbericht.h"
#include "ui/arbeitsblatt/Blattdruck.h"
#include "ui/arbeitsblatt/MoodleExport.h"
#include "ui/desktop/Desktop.h"
#include "ui/gemeinsam/Dateiausgabe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString utf8(const std::string& text) {
    return QString::fromStdString(text);
}

// The names of the kinds' check boxes: "ArtBaum", "ArtCodieren" …
QString artName(TAufgabenArt art) {
    QString kurz = QString::fromStdString(artKurzname(art));
    kurz[0] = kurz[0].toUpper();
    return QStringLiteral("Art") + kurz;
}

std::unique_ptr<QPrinter> druckerAusDialog(QWidget* fenster) {
    auto drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
    drucker->setPageSize(QPageSize(QPageSize::A4));
    drucker->setPageOrientation(QPageLayout::Portrait);
    drucker->setPageMargins(QMarginsF(18, 15, 18, 12), QPageLayout::Millimeter);
    QPrintDialog dialog(drucker.get(), fenster);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return drucker;
}

} // namespace

FormArbeitsblatt::FormArbeitsblatt(TDesktop* desktop, QWidget* parent)
    : QDialog(parent), desktop_(desktop), druckerWahl_(druckerAusDialog),
      zufall_(QRandomGenerator::global()->generate64()) {
    setObjectName(QStringLiteral("FormArbeitsblatt"));
    setWindowTitle(tr("Arbeitsblatt erstellen"));

    auto* arten = new QGroupBox(tr("Aufgabenarten"), this);
    arten->setObjectName(QStringLiteral("GruppeArten"));
    auto* artenGitter = new QGridLayout(arten);
    ArtWahl.resize(alleArten().size());
    for (int i = 0; i < artenAnzahl(); ++i) {
        const auto art = static_cast<TAufgabenArt>(i);
        ArtWahl[i] = new QCheckBox(utf8(name(art)), arten);
        ArtWahl[i]->setObjectName(artName(art));
        ArtWahl[i]->setChecked(true);
        // As wide as box and name: a click beside them changes nothing.
        ArtWahl[i]->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        artenGitter->addWidget(ArtWahl[i], i % 5, i / 5, Qt::AlignLeft);
        connect(ArtWahl[i], &QCheckBox::toggled, this, &FormArbeitsblatt::geaendert);
    }

    AnzahlAufgaben = new QSpinBox(this);
    AnzahlAufgaben->setObjectName(QStringLiteral("AnzahlAufgaben"));
    AnzahlAufgaben->setRange(kMinBlattAufgaben, kMaxBlattAufgaben);
    AnzahlAufgaben->setValue(4);
    AuswahlStufe = new QComboBox(this);
    AuswahlStufe->setObjectName(QStringLiteral("AuswahlStufe"));
    for (const TStufe s : {TStufe::Leicht, TStufe::Mittel, TStufe::Schwer})
        AuswahlStufe->addItem(utf8(name(s)));
    AuswahlStufe->setCurrentIndex(static_cast<int>(TStufe::Mittel));
    AuswahlGleichstand = new QComboBox(this);
    AuswahlGleichstand->setObjectName(QStringLiteral("AuswahlGleichstand"));
    for (const TGleichstand g : {TGleichstand::Eindeutig, TGleichstand::MitGleichstaenden})
        AuswahlGleichstand->addItem(utf8(name(g)));
    EditCodes = new QLineEdit(this);
    EditCodes->setObjectName(QStringLiteral("EditCodes"));
    EditCodes->setPlaceholderText(tr("leer: neue Aufgaben ziehen"));
    EditCodes->setToolTip(tr("Aufgabencodes, durch Kommas getrennt: genau diese Aufgaben, in "
                             "dieser Reihenfolge"));
    connect(AnzahlAufgaben, &QSpinBox::valueChanged, this, &FormArbeitsblatt::geaendert);
    connect(AuswahlStufe, &QComboBox::currentIndexChanged, this, &FormArbeitsblatt::geaendert);
    connect(AuswahlGleichstand, &QComboBox::currentIndexChanged, this,
            &FormArbeitsblatt::geaendert);
    connect(EditCodes, &QLineEdit::textChanged, this, &FormArbeitsblatt::geaendert);

    auto* formular = new QFormLayout;
    formular->addRow(tr("Anzahl der Aufgaben:"), AnzahlAufgaben);
    formular->addRow(tr("Stufe:"), AuswahlStufe);
    formular->addRow(tr("Gleichstände:"), AuswahlGleichstand);
    formular->addRow(tr("Aufgabencodes:"), EditCodes);

    LabelStatus = new QLabel(this);
    LabelStatus->setObjectName(QStringLiteral("LabelStatus"));
    LabelStatus->setWordWrap(true);
    LabelStatus->setTextFormat(Qt::PlainText);

    BtnErstellen = new QPushButton(tr("Arbeitsblatt erstellen …"), this);
    BtnErstellen->setObjectName(QStringLiteral("BtnErstellen"));
    BtnErstellen->setDefault(true);
    BtnDrucken = new QPushButton(tr("Drucken …"), this);
    BtnDrucken->setObjectName(QStringLiteral("BtnDrucken"));
    BtnMoodle = new QPushButton(tr("Für Moodle exportieren …"), this);
    BtnMoodle->setObjectName(QStringLiteral("BtnMoodle"));
    BtnSchliessen = new QPushButton(tr("Schließen"), this);
    BtnSchliessen->setObjectName(QStringLiteral("BtnSchliessen"));
    connect(BtnErstellen, &QPushButton::clicked, this, &FormArbeitsblatt::erstellen);
    connect(BtnDrucken, &QPushButton::clicked, this, &FormArbeitsblatt::drucken);
    connect(BtnMoodle, &QPushButton::clicked, this, &FormArbeitsblatt::exportiereMoodle);
    connect(BtnSchliessen, &QPushButton::clicked, this, &QDialog::close);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(BtnErstellen);
    knoepfe->addWidget(BtnDrucken);
    knoepfe->addWidget(BtnMoodle);
    knoepfe->addStretch();
    knoepfe->addWidget(BtnSchliessen);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(arten);
    spalte->addLayout(formular);
    spalte->addWidget(LabelStatus);
    spalte->addLayout(knoepfe);
    aktualisiere();
}

FormArbeitsblatt::~FormArbeitsblatt() = default;

TBlattWahl FormArbeitsblatt::wahl() const {
    TBlattWahl w;
    for (int i = 0; i < artenAnzahl(); ++i)
        if (ArtWahl[i]->isChecked())
            w.arten.push_back(static_cast<TAufgabenArt>(i));
    w.anzahl = AnzahlAufgaben->value();
    w.stufe = static_cast<TStufe>(AuswahlStufe->currentIndex());
    w.gleichstand = static_cast<TGleichstand>(AuswahlGleichstand->currentIndex());
    for (const QString& code : EditCodes->text().split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!code.trimmed().isEmpty())
            w.codes.push_back(code.trimmed().toStdString());
    return w;
}

void FormArbeitsblatt::setzeWahl(const TBlattWahl& w) {
    for (int i = 0; i < artenAnzahl(); ++i)
        ArtWahl[i]->setChecked(w.arten.empty() ||
                               std::find(w.arten.begin(), w.arten.end(),
                                         static_cast<TAufgabenArt>(i)) != w.arten.end());
    AnzahlAufgaben->setValue(w.anzahl);
    AuswahlStufe->setCurrentIndex(static_cast<int>(w.stufe));
    AuswahlGleichstand->setCurrentIndex(static_cast<int>(w.gleichstand));
    QStringList codes;
    for (const std::string& c : w.codes)
        codes << QString::fromStdString(c);
    EditCodes->setText(codes.join(QStringLiteral(", ")));
}

void FormArbeitsblatt::setzeDruckerWahl(TDruckerWahl wahl) {
    druckerWahl_ = std::move(wahl);
}

void FormArbeitsblatt::geaendert() {
    // New choices draw new tasks; the same choices keep the sheet, so that
    // the printed sheet is the one just saved.
    blatt_.reset();
    zufall_ = QRandomGenerator::global()->generate64();
    aktualisiere();
    emit wahlGeaendert();
}

void FormArbeitsblatt::aktualisiere() {
    const TBlattWahl w = wahl();
    const bool mitCodes = !w.codes.empty();
    // Typed codes fix the tasks; kinds and count do not apply then.
    for (QCheckBox* art : ArtWahl)
        art->setEnabled(!mitCodes);
    AnzahlAufgaben->setEnabled(!mitCodes);
    AuswahlStufe->setEnabled(!mitCodes);
    AuswahlGleichstand->setEnabled(!mitCodes);
    const bool moeglich = mitCodes || !w.arten.empty();
    BtnErstellen->setEnabled(moeglich);
    BtnDrucken->setEnabled(moeglich);
    BtnMoodle->setEnabled(moeglich);
    if (!moeglich)
        LabelStatus->setText(tr("Bitte mindestens eine Aufgabenart wählen."));
    else
        LabelStatus->clear();
}

const TArbeitsblatt& FormArbeitsblatt::blatt() {
    if (!blatt_)
        blatt_ = std::make_unique<TArbeitsblatt>(erstelleArbeitsblatt(wahl(), zufall_));
    return *blatt_;
}

void FormArbeitsblatt::erstellen() {
    mitFehlerbericht(*desktop_, this, [&] {
        const TArbeitsblatt& b = blatt();
        const auto datei =
            desktop_->speichernUnter(this, {tr("PDF-Dokument (*.pdf)"), QStringLiteral("pdf")});
        if (!datei)
            return;
        const QByteArray daten = arbeitsblatt::pdf(b);
        speichereDatei(*datei, [&](platform::TByteSenke& senke) {
            senke.writeBuffer(daten.constData(), static_cast<std::size_t>(daten.size()));
        });
        LabelStatus->setText(tr("Gespeichert: %1").arg(QDir::toNativeSeparators(*datei)));
    });
}

void FormArbeitsblatt::drucken() {
    mitFehlerbericht(*desktop_, this, [&] {
        const TArbeitsblatt& b = blatt();
        const std::unique_ptr<QPrinter> drucker = druckerWahl_(this);
        if (!drucker)
            return;
        const int seiten = arbeitsblatt::zeichne(*drucker, b);
        LabelStatus->setText(seiten == 1 ? tr("Gedruckt: 1 Seite")
                                         : tr("Gedruckt: %1 Seiten").arg(seiten));
    });
}

void FormArbeitsblatt::exportiereMoodle() {
    mitFehlerbericht(*desktop_, this, [&] {
        // The same tasks as the sheet of these choices.
        const TArbeitsblatt& b = blatt();
        const auto datei =
            desktop_->speichernUnter(this, {tr("Moodle-XML (*.xml)"), QStringLiteral("xml")});
        if (!datei)
            return;
        const std::string daten = arbeitsblatt::moodle(b);
        speichereDatei(*datei, [&](platform::TByteSenke& senke) {
            senke.writeBuffer(daten.data(), daten.size());
        });
        LabelStatus->setText(tr("Gespeichert: %1").arg(QDir::toNativeSeparators(*datei)));
    });
}
