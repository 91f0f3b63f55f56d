#include "app/MessageBoxSink.h"

#include <QApplication>
#include <QMessageBox>

namespace app {

QString MessageBoxSink::applicationTitle() {
    return QStringLiteral("Orvane XE");
}

void MessageBoxSink::showPlain(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok, m_parent);
    box.exec();
}

void MessageBoxSink::showInformation(const QString& text) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), text, QMessageBox::Yes,
                    m_parent);
    box.exec();
}

void MessageBoxSink::showError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, applicationTitle(), text, QMessageBox::Ok, m_parent);
    box.exec();
}

}  // namespace app
