// A number field read at every tick: a bad text is reported once, until it changes, a good
// number comes between, or a new run forgets it.
#include <QtTest>

#include "core/FieldNumber.h"

namespace {

std::optional<int> digits(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

QString bad(const QString& text) {
    return QStringLiteral("bad %1").arg(text);
}

}  // namespace

class FieldNumberTest : public QObject {
    Q_OBJECT
  private slots:
    void reportsEachBadTextOnce_data();
    void reportsEachBadTextOnce();
};

void FieldNumberTest::reportsEachBadTextOnce_data() {
    // Each read: the text ("forget" forgets instead), and what comes of it: the number, the
    // report, or "quiet" for a tick that ends without one.
    QTest::addColumn<QStringList>("reads");
    QTest::addColumn<QStringList>("results");
    QTest::newRow("the same bad text")
        << QStringList{"x", "x", "x"} << QStringList{"bad x", "quiet", "quiet"};
    QTest::newRow("a changed bad text")
        << QStringList{"x", "x", "y", "x"} << QStringList{"bad x", "quiet", "bad y", "bad x"};
    QTest::newRow("a good number between")
        << QStringList{"x", "7", "x"} << QStringList{"bad x", "7", "bad x"};
    QTest::newRow("a new run") << QStringList{"x", "forget", "x", "x"}
                               << QStringList{"bad x", "", "bad x", "quiet"};
}

void FieldNumberTest::reportsEachBadTextOnce() {
    QFETCH(QStringList, reads);
    QFETCH(QStringList, results);

    core::FieldNumber<int> field(digits, bad);
    QStringList seen;
    for (const QString& text : reads) {
        if (text == QLatin1String("forget")) {
            field.forget();
            seen << QString();
            continue;
        }
        const auto reading = field.read(text);
        if (reading.number) {
            QVERIFY(!reading.end.failed());
            seen << QString::number(*reading.number);
        } else {
            // No number always ends the tick; only the first read of a text says why.
            QVERIFY(reading.end.failed());
            seen << (reading.end.needsReport() ? reading.end.message() : QStringLiteral("quiet"));
        }
    }
    QCOMPARE(seen, results);
}

QTEST_GUILESS_MAIN(FieldNumberTest)
#include "tst_field_number.moc"
