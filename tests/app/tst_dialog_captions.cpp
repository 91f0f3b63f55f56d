#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include "app/MessageBoxSink.h"
#include "app/OrvaneApplication.h"

// The program's message boxes carry exactly their own captions, in the box and in the
// title bar the window manager draws. Run on an X display (the test is registered a second
// time under a virtual one), the title bar's text is read back from the X server.
class DialogCaptionsTest : public QObject {
    Q_OBJECT
  private slots:
    void captionIsExact_data();
    void captionIsExact();
};

namespace {

// The title the window manager shows for `window`, or a null text off X11.
QString titleBarText(QWidget* window) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return {};
    }
    QGuiApplication::sync();
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()),
                                          QStringLiteral("_NET_WM_NAME")});
    if (!xprop.waitForFinished(10000)) {
        return QStringLiteral("(xprop did not answer)");
    }
    // _NET_WM_NAME(UTF8_STRING) = "Information"
    const auto match = QRegularExpression(QStringLiteral("= \"(.*)\"\\s*$"))
                           .match(QString::fromUtf8(xprop.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1) : QStringLiteral("(no title)");
}

}  // namespace

void DialogCaptionsTest::captionIsExact_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("caption");
    QTest::newRow("information") << 0 << "Information";
    QTest::newRow("plain") << 1 << "Orvane XE";
    QTest::newRow("error") << 2 << "Orvane XE";
}

void DialogCaptionsTest::captionIsExact() {
    QFETCH(int, kind);
    QFETCH(QString, caption);
    app::MessageBoxSink sink;
    QString boxTitle;
    QString titleBar;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        seen = true;
        boxTitle = box->windowTitle();
        titleBar = titleBarText(box);
        box->done(0);
    });

    switch (kind) {
        case 0:
            sink.showInformation(QStringLiteral("text"));
            break;
        case 1:
            sink.showPlain(QStringLiteral("text"));
            break;
        default:
            sink.showError(QStringLiteral("text"));
    }

    QVERIFY(seen);
    QCOMPARE(boxTitle, caption);
    if (!titleBar.isNull()) {
        QCOMPARE(titleBar, caption);
    }
}

int main(int argc, char** argv) {
    app::OrvaneApplication application(argc, argv);
    DialogCaptionsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dialog_captions.moc"
