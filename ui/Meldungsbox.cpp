/*
 * Routes the platform's information messages to a modal Qt box while a TInformationsbox lives.
 */
#include "ui/Meldungsbox.h"

#include "platform/Meldung.h"

#include <QApplication>
#include <QMessageBox>

void zeigeInformationsbox(const std::string& text) {
    // With no active window the parent is null.
    QMessageBox box(QMessageBox::Information, QStringLiteral("Informationen"),
                    QString::fromStdString(text), QMessageBox::Ok, QApplication::activeWindow());
    // Runs a nested event loop, so timers still fire meanwhile.
    box.exec();
}

TInformationsbox::TInformationsbox() {
    platform::setInfoHandler(zeigeInformationsbox);
}

TInformationsbox::~TInformationsbox() {
    platform::setInfoHandler({});
}
