/*
 * Shows the program's messages as message boxes and blocks the caller until the user answers. The
 * show methods and the question all go through makeBox, which decides whether the text is laid out
 * as a table or as plain lines. They differ in icon, title and buttons, and share the parent set
 * by setParentWindow, which becomes null if that window is destroyed.
 */
#include "app/MessageBoxSink.h"

#include <QApplication>
#include <QCoreApplication>

#include "app/PlainTextHtml.h"
#include "app/RightToLeftText.h"
#include "platform/ProductNames.h"

namespace app {

QString MessageBoxSink::applicationTitle() {
    return QString::fromLatin1(platform::product::kName);
}

std::unique_ptr<QMessageBox> MessageBoxSink::makeBox(QMessageBox::Icon icon, const QString& title,
                                                     const QString& text,
                                                     QMessageBox::StandardButtons buttons,
                                                     QWidget* parent) {
    // The box starts without text because its format is chosen first; by default Qt guesses the
    // format from the text.
    auto box = std::make_unique<QMessageBox>(icon, title, QString(), buttons, parent);
    // A message is never taken for markup: a file name or an address may hold "<".
    if (PlainTextHtml::hasColumns(text)) {
        box->setTextFormat(Qt::RichText);
        box->setText(PlainTextHtml::toHtml(text, box->layoutDirection()));
    } else {
        box->setTextFormat(Qt::PlainText);
        box->setText(RightToLeftText::markLines(text, box->layoutDirection()));
    }
    return box;
}

void MessageBoxSink::showPlain(const QString& text) {
    makeBox(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok, m_parent)->exec();
}

void MessageBoxSink::showInformation(const QString& text) {
    makeBox(QMessageBox::Information,
            QCoreApplication::translate("app::MessageBoxSink", "Information"), text,
            QMessageBox::Yes, m_parent)
        ->exec();
}

void MessageBoxSink::showError(const QString& text) {
    makeBox(QMessageBox::Critical, applicationTitle(), text, QMessageBox::Ok, m_parent)->exec();
}

bool MessageBoxSink::askYesNo(const QString& text) {
    const auto box = makeBox(QMessageBox::Question, applicationTitle(), text,
                             QMessageBox::Yes | QMessageBox::No, m_parent);
    box->setDefaultButton(QMessageBox::No);
    // Only a click of Yes gives true. No is the default button, so pressing Enter at once
    // declines.
    return box->exec() == QMessageBox::Yes;
}

}  // namespace app
