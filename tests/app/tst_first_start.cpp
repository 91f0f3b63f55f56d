// The first start of an installed Orvane, as a user meets it: the per-user folder laid out
// with empty instance folders, the window made without any client or configuration, then a
// client and its configuration copied in while Orvane runs, and Start.
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "WindowFixture.h"
#include "app/CommandLine.h"
#include "core/InstallationLayout.h"
#include "support/Loopback.h"

namespace {

using testsupport::fetchThrough;
using testsupport::freePortBase;

void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    QCOMPARE(file.write(content), content.size());
}

}  // namespace

class FirstStartTest : public QObject {
    Q_OBJECT
  private slots:
    void clientsPutInPlaceLaterAreStarted();
};

void FirstStartTest::clientsPutInPlaceLaterAreStarted() {
    const int portBase = freePortBase();
    QVERIFY2(portBase != 0, "no four free ports in a row");
    QTemporaryDir elsewhere;  // neither the current nor the program's folder holds Resources
    WindowFixture::Setup setup;
    setup.withClientConfig = false;
    setup.firstStart = true;
    setup.ports = core::InstallationPorts{{0, 0}, portBase};
    setup.beforeWindow = [&](const QString& baseDir) {
        auto outcome = app::CommandLine::parse({QStringLiteral("orvane")},
                                               {elsewhere.path(), elsewhere.path(), baseDir});
        QVERIFY(outcome.firstLayout);
        QCOMPARE(app::CommandLine::carryOut(outcome), -1);
    };
    WindowFixture f(setup);
    auto& w = *f.window;
    const core::InstallationLayout& layout = *f.layout;
    QVERIFY(QFileInfo(layout.instanceFolder(4)).isDir());
    QVERIFY(!QFileInfo::exists(layout.configFilePath(1)));

    // The window is complete: only the Read Me texts of a first start were shown.
    QCOMPARE(f.messages.shown.size(), 2);
    QVERIFY(f.messages.shown[0].startsWith(QStringLiteral("information: What's New")));
    QVERIFY(f.messages.shown[1].startsWith(QStringLiteral("plain: Orvane Notices")));
    QVERIFY(!w.StatusBar1->panelText(0).isEmpty());

    // The user copies a client and its configuration into instance 1's folder.
    const QString exe = layout.executablePath(1);
    QVERIFY(QFile::copy(QStringLiteral(SIM_CLIENT_PATH), exe));
    QVERIFY(QFile(exe).setPermissions(QFile::permissions(exe) | QFile::ExeOwner));
    writeFile(layout.configFilePath(1),
              QStringLiteral(
                  R"({"EgressRegion":"","EmitDiagnosticNotices":true,"LocalHttpProxyPort":%1})")
                  .arg(portBase + 1)
                  .toUtf8());
    writeFile(QDir(layout.instanceFolder(1)).filePath(QStringLiteral("sim.json")),
              R"({"instance":1,"linePacingMs":5,"addressesBeforeTunnel":1})");

    f.messages.shown.clear();
    QStringList logged;
    connect(&w.engine().state(), &core::RuntimeState::logAppended, this,
            [&logged](const QString& line) { logged << line; });
    w.startBtnClick();
    QCOMPARE(w.engine().state().commandLine(1),
             QStringLiteral("orvx1.exe -config psiphon1.config"));
    // The clients still missing are named; instance 1 is not among them.
    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY(f.messages.shown[0].contains(layout.executablePath(2)));
    QVERIFY(!f.messages.shown[0].contains(exe));
    QVERIFY(f.messages.errors.isEmpty());

    QTRY_VERIFY2_WITH_TIMEOUT(
        w.engine().state().instanceStatus(1) == core::InstanceStatus::Connected,
        qPrintable(logged.join(u'\n')), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(w.engine().parts().lines.target(1).port,
                              static_cast<std::uint16_t>(portBase + 1), 5000);
    const QByteArray answer =
        fetchThrough(w.engine().parts().lines.localPort(1), "http://orvane-instance.test/");
    QVERIFY2(answer.startsWith("instance 1 "), answer.constData());

    w.startBtnClick();  // Stop
    QVERIFY(!w.engine().parts().supervisor.runner(1).isRunning());
}

QTEST_MAIN(FirstStartTest)
#include "tst_first_start.moc"
