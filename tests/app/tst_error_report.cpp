/*
 * Checks how errors reach the user: their wording, their queueing while a box is open, and the
 * reporting of exceptions that escape a timer's handler. A recording sink stands in for the
 * message boxes and keeps the shown texts, while its whileOpen hook plays the time a box stays on
 * screen. Two tests build their own ErrorReport; the last one borrows that of the running
 * application, so main creates an OrvaneApplication and the test has to give the sink back.
 */
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "app/OrvaneApplication.h"
#include "core/OrvaneError.h"
#include "fakes/RecordingMessageSink.h"

class ErrorReportTest : public QObject {
    Q_OBJECT
  private slots:
    void text_data();
    void text();
    void reportsWaitWhileOneIsOpen();
    void escapingErrorEndsOnlyItsTick();
};

void ErrorReportTest::text_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("full stop added") << "'abc' is not a valid integer value"
                                     << "error: 'abc' is not a valid integer value.";
    QTest::newRow("full stop kept")
        << "Could not bind socket. Address and port are already in use."
        << "error: Could not bind socket. Address and port are already in use.";
    // Even an empty message is shown, as the prefix followed by the added full stop.
    QTest::newRow("empty message") << ""
                                   << "error: .";
}

void ErrorReportTest::text() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    fakes::RecordingMessageSink sink;
    app::ErrorReport report(sink);
    QVERIFY(report.report(message));
    QCOMPARE(sink.shown, QStringList{shown});
    QVERIFY(!report.isOpen());
}

void ErrorReportTest::reportsWaitWhileOneIsOpen() {
    fakes::RecordingMessageSink sink;
    app::ErrorReport report(sink);
    int shownNow = 0;
    // The hook runs for the later boxes as well; without this flag they would report the five
    // texts again.
    bool acted = false;
    sink.whileOpen = [&] {
        if (acted) {
            return;  // only the first box acts
        }
        acted = true;
        // A timer failing again the same way, and two other errors, one of them twice.
        for (const char* text : {"first", "limit bad", "first.", "kickstart bad", "limit bad"}) {
            // "first" and "first." both match the open box once the full stop is added, and the
            // second "limit bad" matches a waiting one. Two of the five are queued, and none
            // counts as shown now.
            shownNow += report.report(QString::fromLatin1(text)) ? 1 : 0;
        }
        QVERIFY(report.isOpen());
    };
    // Returns only after the waiting errors have been shown too, which is why the full list can be
    // compared right below.
    QVERIFY(report.report(QStringLiteral("first")));
    QCOMPARE(shownNow, 0);
    // Each waiting error was shown once the box before it closed, in order; repeats of the
    // open one or of a waiting one were not queued again.
    QCOMPARE(sink.shown,
             QStringList({"error: first.", "error: limit bad.", "error: kickstart bad."}));
    QVERIFY(!report.isOpen());
    QVERIFY(report.report(QStringLiteral("later")));
    QCOMPARE(sink.shown.last(), QStringLiteral("error: later."));
}

void ErrorReportTest::escapingErrorEndsOnlyItsTick() {
    auto* application = app::OrvaneApplication::instance();
    QVERIFY(application);
    fakes::RecordingMessageSink sink;
    application->errorReport().setSink(sink);

    QTimer failing;
    failing.setInterval(1);
    int ticks = 0;
    bool afterThrowReached = false;
    QObject::connect(&failing, &QTimer::timeout, [&] {
        ++ticks;
        // Ticks 1 and 2 throw and tick 3 gets past this block, which proves that the timer
        // survived both exceptions.
        if (ticks <= 2) {
            throw core::OrvaneError(QStringLiteral("tick %1 failed").arg(ticks));
        }
        afterThrowReached = true;
        failing.stop();
    });
    failing.start();
    QTRY_VERIFY(afterThrowReached);
    // Both failing ticks were reported (one at a time), and the timer went on afterwards.
    QCOMPARE(sink.shown, QStringList({"error: tick 1 failed.", "error: tick 2 failed."}));

    QTimer alsoFailing;
    // An exception that is not the program's own type is reported by its what() text, with the
    // same prefix and full stop.
    QObject::connect(&alsoFailing, &QTimer::timeout,
                     [] { throw std::runtime_error("plain failure"); });
    alsoFailing.setSingleShot(true);
    alsoFailing.start(0);
    QTRY_COMPARE(sink.shown.size(), 3);
    QCOMPARE(sink.shown.last(), QStringLiteral("error: plain failure."));
    // The sink is local and the application outlives it, so the reference must be replaced before
    // this function returns.
    application->errorReport().setSink(application->messageBoxes());
}

int main(int argc, char** argv) {
    // The platform plugin is chosen while the application object is constructed, so this has to
    // come first. With "offscreen" the test needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app::OrvaneApplication application(argc, argv);
    ErrorReportTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_error_report.moc"
