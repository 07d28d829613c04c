/*
 * Asks the user for one file name through Qt's file dialog. The two factory functions at the end
 * fix the mode and the name filter; the object keeps only these, and each Execute builds a fresh
 * modal dialog from them, so no choice is carried in the object from one call to the next.
 */
#include "ui/Dateidialog.h"

#include <QFileDialog>

namespace {

class TQtDateiDialog : public TDateiDialog {
  public:
    TQtDateiDialog(QFileDialog::AcceptMode modus, QString filter)
        : modus_(modus), filter_(std::move(filter)) {}

    std::optional<QString> Execute(QWidget* fenster) override {
        QFileDialog dialog(fenster);
        dialog.setAcceptMode(modus_);
        // Saving may name a file that does not exist yet, opening may not. Both modes yield a
        // single name, so the first selected file is the whole answer.
        dialog.setFileMode(modus_ == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                             : QFileDialog::ExistingFile);
        dialog.setNameFilter(filter_);
        // A name typed without an extension receives ".hfm".
        dialog.setDefaultSuffix(QStringLiteral("hfm"));
        dialog.setSizeGripEnabled(true);
        // The overwrite question is on by default; say so for the reader.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst();
    }

  private:
    QFileDialog::AcceptMode modus_;
    QString filter_;
};

} // namespace

std::unique_ptr<TDateiDialog> neuerSpeicherDialog() {
    return std::make_unique<TQtDateiDialog>(QFileDialog::AcceptSave,
                                            QStringLiteral("Huffman (*.hfm)"));
}

std::unique_ptr<TDateiDialog> neuerOeffnenDialog() {
    return std::make_unique<TQtDateiDialog>(QFileDialog::AcceptOpen,
                                            QStringLiteral("Huffman(*.hfm)"));
}
