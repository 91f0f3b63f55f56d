#include "app/MessageBoxSink.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>

#include "platform/ProductNames.h"

namespace app {

QString MessageBoxSink::applicationTitle() {
    return QString::fromLatin1(platform::product::kName);
}

void MessageBoxSink::showPlain(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok, m_parent);
    box.exec();
}

void MessageBoxSink::showInformation(const QString& text) {
    QMessageBox box(QMessageBox::Information,
                    QCoreApplication::translate("app::MessageBoxSink", "Information"), text,
                    QMessageBox::Yes, m_parent);
    box.exec();
}

void MessageBoxSink::showError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, applicationTitle(), text, QMessageBox::Ok, m_parent);
    box.exec();
}

bool MessageBoxSink::askYesNo(const QString& text) {
    QMessageBox box(QMessageBox::Question, applicationTitle(), text,
                    QMessageBox::Yes | QMessageBox::No, m_parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace app
