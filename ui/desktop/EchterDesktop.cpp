// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/EchterDesktop.h"

#include "ui/desktop/Einstellungen.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

// The help file, looked up in the current folder.
constexpr const char* kHilfeDatei = "Huffman.chm";

// A box without an owner would appear anywhere: take the active window.
QWidget* besitzer(QWidget* fenster) {
    return fenster ? fenster : QApplication::activeWindow();
}

// The dialogs open in the folder of the last code file, where there is one.
std::optional<QString> dateiDialog(QWidget* fenster, QFileDialog::AcceptMode modus,
                                   const TDateiArt& art, TEinstellungen* einstellungen) {
    QFileDialog dialog(besitzer(fenster));
    if (einstellungen && !einstellungen->ordner().isEmpty())
        dialog.setDirectory(einstellungen->ordner());
    dialog.setAcceptMode(modus);
    dialog.setFileMode(modus == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                        : QFileDialog::ExistingFile);
    dialog.setNameFilter(art.filter);
    // A name typed without an extension receives this one.
    dialog.setDefaultSuffix(art.endung);
    dialog.setSizeGripEnabled(true);
    // The overwrite question is on by default; say so for the reader.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString name = dialog.selectedFiles().constFirst();
    if (einstellungen)
        einstellungen->setOrdner(QFileInfo(name).absolutePath());
    return name;
}

class TEchterDesktop : public TDesktop {
  public:
    void zeigeInfo(QWidget* fenster, const QString& text) override {
        QMessageBox box(QMessageBox::Information,
                        QCoreApplication::translate("TDesktop", "Informationen"), text,
                        QMessageBox::Ok, besitzer(fenster));
        // File names and input characters stay literal, "<b>" too.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }

    void zeigeFehler(QWidget* fenster, const QString& text) override {
        QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("TDesktop", "Fehler"),
                        text, QMessageBox::Ok, fenster);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }

    bool oeffne(const QUrl& ziel) override { return QDesktopServices::openUrl(ziel); }

    bool frage(QWidget* fenster, const QString& text) override {
        QMessageBox box(QMessageBox::Question, QCoreApplication::translate("TDesktop", "Frage"),
                        text, QMessageBox::Yes | QMessageBox::No, besitzer(fenster));
        box.setDefaultButton(QMessageBox::No);
        box.setTextFormat(Qt::PlainText);
        return box.exec() == QMessageBox::Yes;
    }

    std::optional<QString> speichernUnter(QWidget* fenster, const TDateiArt& art) override {
        return dateiDialog(fenster, QFileDialog::AcceptSave, art, einstellungen_);
    }

    std::optional<QString> oeffnen(QWidget* fenster, const TDateiArt& art) override {
        return dateiDialog(fenster, QFileDialog::AcceptOpen, art, einstellungen_);
    }

    QString hilfeDatei() const override { return QString::fromLatin1(kHilfeDatei); }

    void setEinstellungen(TEinstellungen* einstellungen) override {
        einstellungen_ = einstellungen;
    }

  private:
    TEinstellungen* einstellungen_ = nullptr;
};

} // namespace

std::unique_ptr<TDesktop> echterDesktop() {
    return std::make_unique<TEchterDesktop>();
}
