#include <QSet>
#include <QtTest>

#include "core/SettingsTable.h"

using core::SettingKind;
using core::SettingRow;
using core::SettingsTable;
using core::UserSettings;

namespace {

// `values` with the member of `row` changed from its default.
UserSettings changedThrough(const SettingRow& row) {
    UserSettings values;
    switch (row.kind()) {
        case SettingKind::Text:
        case SettingKind::TypedNumber:
        case SettingKind::Secret:
            row.textIn(values) += QStringLiteral("changed");
            break;
        case SettingKind::Index:
        case SettingKind::Number: {
            const SettingRow::Range range = row.range();
            int& value = row.integerIn(values);
            value = value != range.max ? range.max : range.min;
            break;
        }
        case SettingKind::Flag:
            row.flagIn(values) = !row.flagIn(values);
            break;
    }
    return values;
}

}  // namespace

class SettingsTableTest : public QObject {
    Q_OBJECT

  private slots:
    // The file's names match regardless of case: two keys that differ only in case would be one.
    void keysAreDistinct() {
        QSet<QString> keys{QString::fromLatin1(SettingsTable::kVersionKey)};
        for (const SettingRow& row : SettingsTable::rows()) {
            QVERIFY2(!row.key().isEmpty(), "a row without a key");
            // A key an older version kept the first word under is the file's too.
            for (const QString& each : {row.key(), row.olderKey()}) {
                const QString key = each.toLower();
                QVERIFY2(!keys.contains(key), qPrintable(key));
                if (!key.isEmpty()) {
                    keys.insert(key);
                }
            }
        }
    }

    // Each row reads and writes its own member and no other: a change through one row shows in
    // that row alone.
    void eachRowHasAMemberOfItsOwn() {
        const UserSettings defaults;
        for (const SettingRow& row : SettingsTable::rows()) {
            const UserSettings changed = changedThrough(row);
            QVERIFY2(changed != defaults, qPrintable(row.key()));
            for (const SettingRow& other : SettingsTable::rows()) {
                QCOMPARE(other.storedText(changed) != other.storedText(defaults), &other == &row);
            }
        }
    }

    // Whatever the settings hold lies within its range, the defaults of a first start too: the
    // engine takes the values as they are, and a spin box could not show one outside.
    void defaultsLieWithinTheirRanges() {
        const UserSettings defaults;
        for (const SettingRow& row : SettingsTable::rows()) {
            if (row.kind() == SettingKind::Number) {
                QVERIFY2(row.range().min <= row.range().max, qPrintable(row.key()));
                QVERIFY2(row.range().contains(row.integerIn(defaults)), qPrintable(row.key()));
            }
        }
    }

    // What a line serves follows its own key; a value this version does not know (a later
    // version's, a hand edit) serves as before the choice existed.
    void lineUseReadsItsKey_data() {
        QTest::addColumn<QString>("line1");
        QTest::addColumn<QString>("line2");
        QTest::addColumn<core::LineUse>("use1");
        QTest::addColumn<core::LineUse>("use2");
        QTest::newRow("defaults") << "one"
                                  << "one" << core::LineUse::One << core::LineUse::One;
        QTest::newRow("each its own")
            << "site"
            << "connection" << core::LineUse::Site << core::LineUse::Connection;
        QTest::newRow("unknown and empty") << "Site"
                                           << "" << core::LineUse::One << core::LineUse::One;
    }

    void lineUseReadsItsKey() {
        QFETCH(QString, line1);
        QFETCH(QString, line2);
        QFETCH(core::LineUse, use1);
        QFETCH(core::LineUse, use2);
        UserSettings values;
        values.line1Use = line1;
        values.line2Use = line2;
        QCOMPARE(values.lineUse(1), use1);
        QCOMPARE(values.lineUse(2), use2);
        for (const core::LineUse use :
             {core::LineUse::One, core::LineUse::Site, core::LineUse::Connection}) {
            QCOMPARE(core::lineUseFromKey(core::lineUseKey(use)), use);
        }
    }
};

QTEST_GUILESS_MAIN(SettingsTableTest)
#include "tst_settings_table.moc"
