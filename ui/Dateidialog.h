// The file dialogs of the main window behind a small interface, so that
// tests can answer with a chosen name or a cancel.
#pragma once

#include <QString>

#include <memory>
#include <optional>

class QWidget;

class TDateiDialog {
  public:
    virtual ~TDateiDialog() = default;
    // The confirmed file name, or nothing when the user cancelled.
    virtual std::optional<QString> Execute(QWidget* fenster) = 0;
};

// "Huffman (*.hfm)" for saving, asks before an existing file is replaced.
std::unique_ptr<TDateiDialog> neuerSpeicherDialog();
// "Huffman(*.hfm)" for opening; only existing files.
std::unique_ptr<TDateiDialog> neuerOeffnenDialog();
