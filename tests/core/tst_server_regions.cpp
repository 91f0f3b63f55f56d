/*
 * Checks three static functions of ServerRegions against tables: QtTest runs each test slot once
 * per row that its _data twin fills, so the rows don't depend on one another. The kept regions are
 * one string of codes with spaces between them, the form merged() returns and offered() takes,
 * while newly reported regions reach merged() as a list. nameOf() turns one code into the text
 * shown.
 */
#include <QtTest>

#include "core/ServerRegions.h"

using core::ServerRegions;

// The regions offered, the reported ones kept, and the names shown: only region codes ever
// reach a list (and so a client's file), whatever a client or config.kfg holds.
class ServerRegionsTest : public QObject {
    Q_OBJECT
  private slots:
    void offered_data() {
        QTest::addColumn<QString>("reported");
        QTest::addColumn<QStringList>("offered");
        const QStringList builtIn{"", "CA", "DE", "GB", "JP", "NL", "SG", "US"};
        QTest::newRow("none reported: the built-in list") << "" << builtIn;
        // US is built in and FR is reported twice, yet each shows once. AT and FR are sorted in
        // among the built-in codes, and the empty entry stays first.
        QTest::newRow("reported ones in code order, each once")
            << "US FR AT FR"
            << QStringList{"", "AT", "CA", "DE", "FR", "GB", "JP", "NL", "SG", "US"};
        // Wrong case, wrong length, digits and a stray quote: fr is dropped, not raised to FR,
        // which would otherwise show up in the list.
        QTest::newRow("what is no region code is left out") << "fr F FRA \"x 12 A\"" << builtIn;
    }

    void offered() {
        QFETCH(QString, reported);
        QFETCH(QStringList, offered);
        QCOMPARE(ServerRegions::offered(reported), offered);
    }

    void merged_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("reported");
        QTest::addColumn<QString>("kept");
        // Unlike offered(), this adds no built-in codes: US FR with AT and US gives just AT FR US.
        QTest::newRow("added in code order") << "US FR" << QStringList{"AT", "US"} << "AT FR US";
        QTest::newRow("an empty list keeps what was kept") << "DE" << QStringList{} << "DE";
        QTest::newRow("odd entries dropped from both")
            << "DE x\"y" << QStringList{"it", "IT", "", "I T"} << "DE IT";
    }

    void merged() {
        QFETCH(QString, stored);
        QFETCH(QStringList, reported);
        QFETCH(QString, kept);
        QCOMPARE(ServerRegions::merged(stored, reported), kept);
    }

    void nameOf_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("best performance") << ""
                                          << "Best Performance";
        QTest::newRow("built in") << "JP"
                                  << "Japan";
        QTest::newRow("named beyond the built-in ones") << "CH"
                                                        << "Switzerland";
        QTest::newRow("no translated name: English and the code") << "IS"
                                                                  << "Iceland (IS)";
        QTest::newRow("no country known by it: the code") << "ZZ"
                                                          << "ZZ";
    }

    void nameOf() {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QCOMPARE(ServerRegions::nameOf(code), name);
    }
};

QTEST_GUILESS_MAIN(ServerRegionsTest)
#include "tst_server_regions.moc"
