// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/uebung/BilanzLeiste.h"

#include "ui/Bauteile.h"
#include "ui/Fehlerbericht.h"
#include "ui/desktop/Desktop.h"
#include "ui/desktop/Einstellungen.h"
#include "ui/gemeinsam/Dateiausgabe.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// Shows the tally for one kind of task and keeps it, together with a name, in the settings.
// aktualisiere is the central step: it notes the kind, renews the label and the buttons and stores
// everything through merke, so it has to follow a change to bilanz_. Saving and resetting go
// through desktop_, which must be valid by then. Without settings the tally lives only as long as
// the widget.
const QString kBilanz = QStringLiteral("Ueben/Bilanz");
const QString kName = QStringLiteral("Ueben/Name");

} // namespace

TBilanzLeiste::TBilanzLeiste(TDesktop* desktop, QWidget* eltern)
    : QWidget(eltern), desktop_(desktop) {
    LabelBilanz = new QLabel(this);
    LabelBilanz->setObjectName(QStringLiteral("LabelBilanz"));
    EditName = new QLineEdit(this);
    EditName->setObjectName(QStringLiteral("EditName"));
    EditName->setPlaceholderText(tr("Name für die Bilanz"));
    EditName->setMaxLength(80);
    EditName->setAccessibleName(tr("Name"));
    BtnBilanzSpeichern =
        neuerKnopf(this, "BtnBilanzSpeichern", tr("Bilanz speichern …"),
                   tr("Alle gezählten Aufgaben mit Name, Zeit und Code als CSV-Datei speichern"));
    BtnBilanzZuruecksetzen = neuerKnopf(this, "BtnBilanzZuruecksetzen", tr("Bilanz zurücksetzen"),
                                        tr("Die Bilanz aller Aufgabenarten löschen"));
    auto* zeile = new QHBoxLayout(this);
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->addWidget(LabelBilanz);
    zeile->addWidget(EditName);
    zeile->addWidget(BtnBilanzSpeichern);
    zeile->addWidget(BtnBilanzZuruecksetzen);
    connect(BtnBilanzSpeichern, &QPushButton::clicked, this, &TBilanzLeiste::speichern);
    connect(BtnBilanzZuruecksetzen, &QPushButton::clicked, this, &TBilanzLeiste::zuruecksetzen);
    // editingFinished comes on Enter or when the field loses focus, so the name is not stored at
    // each key press.
    connect(EditName, &QLineEdit::editingFinished, this, &TBilanzLeiste::merke);
    setTabOrder(EditName, BtnBilanzSpeichern);
    setTabOrder(BtnBilanzSpeichern, BtnBilanzZuruecksetzen);
}

void TBilanzLeiste::setEinstellungen(TEinstellungen* einstellungen) {
    einstellungen_ = einstellungen;
    if (!einstellungen_)
        return;
    // Tally and name must both be loaded before aktualisiere, which writes them back: called
    // earlier, it would overwrite the stored values with those of the widget.
    bilanz_ = TBilanz::ausText(einstellungen_->wert(kBilanz).toString().toStdString());
    EditName->setText(einstellungen_->wert(kName).toString().left(EditName->maxLength()));
    aktualisiere(art_);
}

void TBilanzLeiste::aktualisiere(TAufgabenArt art) {
    // Kept for callers that have no kind at hand, such as zuruecksetzen.
    art_ = art;
    LabelBilanz->setText(QString::fromStdString(bilanz_.text(art)));
    // With nothing counted there is nothing to save or to reset.
    BtnBilanzSpeichern->setEnabled(!bilanz_.ergebnisse().empty());
    BtnBilanzZuruecksetzen->setEnabled(!bilanz_.ergebnisse().empty());
    merke();
}

void TBilanzLeiste::merke() {
    if (!einstellungen_)
        return;
    einstellungen_->setWert(kBilanz, QString::fromStdString(bilanz_.alsText()));
    einstellungen_->setWert(kName, EditName->text());
}

void TBilanzLeiste::speichern() {
    mitFehlerbericht(*desktop_, window(), [this] {
        const std::optional<QString> datei = desktop_->speichernUnter(
            window(), TDateiArt{tr("CSV-Datei (*.csv)"), QStringLiteral("csv")});
        // No file name was chosen, so nothing is written.
        if (!datei)
            return;
        // The text is complete before speichereDatei is called; the callback only passes its bytes
        // on.
        const std::string csv = bilanzCsv(bilanz_, EditName->text().trimmed().toStdString());
        speichereDatei(*datei, [&csv](platform::TByteSenke& senke) {
            senke.writeBuffer(csv.data(), csv.size());
        });
    });
}

void TBilanzLeiste::zuruecksetzen() {
    if (!desktop_->frage(window(), tr("Die Bilanz aller Aufgabenarten löschen? Gespeicherte "
                                      "CSV-Dateien bleiben, wie sie sind.")))
        return;
    bilanz_.zuruecksetzen();
    // Also stores the emptied tally, so the old one does not return at the next start, and
    // disables both buttons.
    aktualisiere(art_);
}
