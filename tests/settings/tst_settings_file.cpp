#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "LoadWithPassword.h"
#include "core/OrvaneError.h"
#include "core/SettingsTable.h"
#include "fakes/OddFile.h"
#include "fakes/RecordingMessageSink.h"
#include "settings/IniProfile.h"
#include "settings/MemoryCredentialStore.h"
#include "settings/SettingsFile.h"

using settings::IniProfile;
using settings::MemoryCredentialStore;
using settings::SettingsFile;
using SettingsValues = core::UserSettings;

// Needed for a test table column of this type, since QtTest keeps table cells as QVariant-like
// typed data. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(SettingsValues)

namespace {

// A file that cannot be opened gives the same empty bytes as an empty file.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the folders above the file first, so callers can name a path whose folder does not exist
// yet. QVERIFY returns from this helper only: a failure is recorded, but the calling test goes on
// to its next line.
void writeAll(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The row of config.kfg's `key`; null for a key the table has no row for.
const core::SettingRow* rowNamed(const QString& key) {
    for (const core::SettingRow& row : core::SettingsTable::rows()) {
        if (row.key() == key) {
            return &row;
        }
    }
    return nullptr;
}

// One field of the loaded values as config.kfg writes it, named by its key, so that a table
// can name any of them. Which member a key stands for is pinned by saveWritesTheKnownFormat.
QString field(const SettingsValues& values, const QString& key) {
    const core::SettingRow* row = rowNamed(key);
    return row ? row->storedText(values) : QStringLiteral("?") + key;
}

// What a save writes for `v` into a new file, key by key and in this order: the format of the
// files users have, spelled out here on its own so that a key renamed, dropped or read into
// another member shows.
QByteArray knownFormat(const SettingsValues& v) {
    const auto flag = [](bool on) { return QByteArray(on ? "1" : "0"); };
    const auto number = [](int n) { return QByteArray::number(n); };
    return "[Orvane]\nhost=" + v.host.toUtf8() + "\nuser=" + v.user.toUtf8() +
           "\nlimit=" + v.limit.toUtf8() + "\ntimeout=" + v.timeout.toUtf8() +
           "\ntun=" + number(v.tun) + "\nskin=" + number(v.skin) + "\nauto=" + flag(v.autoReset) +
           "\ntos=" + flag(v.kickstart) + "\nlan=" + flag(v.shareOnLan) +
           "\npressstart=" + flag(v.pressStart) + "\ndevicenotice=" + flag(v.deviceNotice) +
           "\ncheck=" + flag(v.proxyCheck) +
           "\ncheckurl=" + v.checkUrls.section(u' ', 0, 0).toUtf8() +
           "\ncheckurls=" + v.checkUrls.toUtf8() + "\nchecktimeout=" + number(v.checkTimeoutSec) +
           "\ncheckidle=" + number(v.checkIdleSec) + "\nlanguage=" + v.language.toUtf8() +
           "\nline1use=" + v.line1Use.toUtf8() + "\nline2use=" + v.line2Use.toUtf8() +
           "\nsitememory=" + number(v.siteMemoryMin) + "\nownregions=" + flag(v.eachOwnRegion) +
           "\nregions=" + v.regions.toUtf8() + "\ngraphperiod=" + number(v.graphPeriod) +
           "\ngraphseries=" + number(v.graphSeries) +
           "\ntrafficwindow=" + v.trafficWindow.toUtf8() + "\nlanuser=" + v.lanUser.toUtf8() +
           "\nversion=1\n";
}

// The file's lines as a POSIX system writes them, whatever the system's line end.
QByteArray withNewlines(QByteArray bytes) {
    return bytes.replace("\r\n", "\n");
}

// A store that answers reads but keeps nothing, like a session bus with no keyring behind it.
class RefusingStore final : public settings::CredentialStore {
  public:
    // Claims to be available, so the refusal is only found out by the write itself. The read gives
    // an empty password, not a missing value, so it looks like a store that holds nothing.
    bool isAvailable() override { return true; }
    std::optional<QString> readPassword() override { return QString(); }
    bool writePassword(const QString&) override { return false; }
    bool removePassword() override { return false; }
};

// No store that keeps a password: none reachable at all, or one that refuses.
struct NoStore {
    explicit NoStore(bool refusingOne) : refusing(refusingOne) {}
    // The reference points into this object, which therefore has to outlive the SettingsFile that
    // uses it. The cast gives both branches a common type, as the two store classes are not
    // related to each other except through their base.
    settings::CredentialStore& store() {
        return refusing ? static_cast<settings::CredentialStore&>(refusingStore) : unreachable;
    }
    bool refusing;
    MemoryCredentialStore unreachable{false};
    RefusingStore refusingStore;
};

}  // namespace

class SettingsFileTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir m_dir;
    QString path() const { return m_dir.filePath(QStringLiteral("config.kfg")); }
    // The field named by key `name` of what `file` loads as.
    QString loadedField(const QByteArray& file, const QString& name) {
        writeAll(path(), file);
        MemoryCredentialStore store;
        fakes::RecordingMessageSink sink;
        return field(loadWithPassword(SettingsFile(path(), store, sink)), name);
    }

  private slots:
    void init() {
        QVERIFY(m_dir.isValid());
        // This removes a file but not a folder, so a test that puts a folder at this path has to
        // clear it away itself.
        QFile::remove(path());
    }

    void roundTrip_data() {
        QTest::addColumn<SettingsValues>("values");
        SettingsValues typical;
        typical.host = "ssh.example.org";
        typical.user = "ana";
        typical.pass = "s3cret";
        typical.limit = "250";
        typical.timeout = "45";
        typical.tun = 5;
        typical.skin = 12;
        typical.autoReset = false;
        typical.kickstart = true;
        QTest::newRow("all nine keys") << typical;

        SettingsValues unusual = typical;
        unusual.host = QStringLiteral("höst.ëxample");
        unusual.user = QStringLiteral("Юлия 用户");
        unusual.pass = QStringLiteral(" pässwörd with = and ; ");
        unusual.limit = "12 MiB";
        unusual.timeout = "soon";
        unusual.tun = -1;  // what a working mode past the list is saved as
        unusual.skin = -1;
        unusual.autoReset = true;
        unusual.kickstart = false;
        unusual.shareOnLan = true;
        unusual.pressStart = true;
        unusual.deviceNotice = false;
        unusual.proxyCheck = false;
        unusual.checkUrls = QStringLiteral("https://check.example:8443/ http://second.example/");
        unusual.checkTimeoutSec = 60;
        unusual.checkIdleSec = 1;
        unusual.language = QStringLiteral("zh_CN");
        unusual.line1Use = QStringLiteral("site");
        unusual.line2Use = QStringLiteral("a later version's use");
        unusual.siteMemoryMin = 1440;
        unusual.eachOwnRegion = true;
        unusual.regions = QStringLiteral("AT FR");
        unusual.graphPeriod = 4;
        unusual.graphSeries = 4095;
        unusual.trafficWindow = QStringLiteral("-1920,-20,800,600");
        unusual.lanUser = QStringLiteral("Gäste ونوس");
        QTest::newRow("non-ASCII, non-numeric limits, nothing selected") << unusual;

        SettingsValues blankEdged = typical;
        blankEdged.host = "  padded host  ";
        blankEdged.user = "\"quoted\"";
        blankEdged.pass.clear();
        QTest::newRow("blank-edged text, empty password") << blankEdged;

        SettingsValues injected = typical;
        injected.host = "h\n[Orvane]\ntun=3";
        QTest::newRow("line breaks cannot add keys") << injected;
    }

    void roundTrip() {
        QFETCH(SettingsValues, values);
        // Both SettingsFile objects below share this store, because the password comes back from
        // here and not from the file.
        MemoryCredentialStore store;
        fakes::RecordingMessageSink sink;
        SettingsFile(path(), store, sink).save(values);

        const SettingsValues loaded = loadWithPassword(SettingsFile(path(), store, sink));
        // A value enclosed in quotes loses them, as the profile routines read it.
        SettingsValues expected = values;
        // Reading drops one enclosing pair of quotes, and saving adds none to make up for it, so
        // "quoted" comes back as the bare word.
        if (expected.user == "\"quoted\"") {
            expected.user = "quoted";
        }
        expected.host.replace(u'\n', u' ');
        // These two fields are compared on their own first because a failure then prints both
        // texts; the comparison of the whole struct only says that something differs.
        QCOMPARE(field(loaded, "host"), field(expected, "host"));
        QCOMPARE(field(loaded, "user"), field(expected, "user"));
        QVERIFY(loaded == expected);
        // The search covers the whole file, values included, so no row may use "pass" in a field
        // other than the password.
        QVERIFY(!readAll(path()).contains("pass"));
        // The fallback "?" tells a read that failed from an empty password, which the last but one
        // row really stores.
        QCOMPARE(store.readPassword().value_or("?"), values.pass);
        QVERIFY(sink.shown.isEmpty());
    }

    // Three sets of values in which every two members differ somewhere, so that a key written
    // for another member than its own shows.
    void saveWritesTheKnownFormat_data() {
        QTest::addColumn<SettingsValues>("values");
        QTest::newRow("defaults") << SettingsValues{};
        SettingsValues first;
        first.host = "h.example";
        first.user = "ana";
        first.limit = "11";
        first.timeout = "22";
        first.tun = 3;
        first.skin = 4;
        first.autoReset = false;
        first.shareOnLan = true;
        first.deviceNotice = false;
        first.proxyCheck = false;
        first.checkUrls = "http://c.example/";
        first.checkTimeoutSec = 7;
        first.checkIdleSec = 8;
        first.language = "fa";
        first.line1Use = "connection";
        first.siteMemoryMin = 1;
        first.eachOwnRegion = true;
        first.regions = "IT";
        first.graphPeriod = 2;
        first.graphSeries = 3;
        first.trafficWindow = "10,20,640,480";
        first.lanUser = "phone";
        QTest::newRow("first") << first;
        SettingsValues second = first;
        second.autoReset = true;
        second.kickstart = false;
        second.pressStart = true;
        second.deviceNotice = true;
        second.user = "bo";
        second.limit = "33";
        second.timeout = "44";
        second.tun = 5;
        second.skin = 6;
        second.checkTimeoutSec = 9;
        second.checkIdleSec = 10;
        second.line2Use = "site";
        second.siteMemoryMin = 2;
        second.eachOwnRegion = false;
        second.regions = "AT BE CH";
        second.graphPeriod = 1;
        second.graphSeries = 48;
        second.trafficWindow = "30,40,700,500";
        second.lanUser = "guest";
        QTest::newRow("second") << second;
    }

    void saveWritesTheKnownFormat() {
        QFETCH(SettingsValues, values);
        MemoryCredentialStore store;
        fakes::RecordingMessageSink sink;
        SettingsFile file(path(), store, sink);
        file.save(values);
        QCOMPARE(withNewlines(readAll(path())), knownFormat(values));
        QCOMPARE(loadWithPassword(file), values);
    }

    // A file keeps its own lines as they are, in their order, with keys of older or newer
    // versions among them; a save changes only the values and says which format it wrote.
    void saveKeepsTheFileLineForLine_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("saved");
        const QByteArray older =
            "[Orvane]\nuser=ana\nhost=h\nlimit=10\ntimeout=20\ntun=2\n"
            "skin=-1\nauto=0\ntos=1\nextra=kept\n[Elsewhere]\nkey=v\n";
        // The profile puts two blank lines before a later section.
        QTest::newRow("older version")
            << older
            << QByteArray(
                   "[Orvane]\nuser=ana\nhost=h\nlimit=10\ntimeout=20\ntun=2\n"
                   "skin=-1\nauto=0\ntos=1\nextra=kept\nlan=0\npressstart=0\ndevicenotice=1\n"
                   "check=1\ncheckurl=http://connectivitycheck.gstatic.com/generate_204\n"
                   "checkurls=http://connectivitycheck.gstatic.com/generate_204 "
                   "http://cp.cloudflare.com/generate_204 "
                   "http://www.msftconnecttest.com/connecttest.txt\n"
                   "checktimeout=5\ncheckidle=60\nlanguage=\nline1use=one\nline2use=one\n"
                   "sitememory=30\nownregions=0\nregions=\ngraphperiod=0\ngraphseries=15\n"
                   "trafficwindow=\nlanuser=\nversion=1\n\n\n"
                   "[Elsewhere]\nkey=v\n");
        const QByteArray current = knownFormat(SettingsValues{});
        QTest::newRow("this version") << current << current;
        // A newer version's keys stay; the version names what this one wrote.
        QByteArray newer = current;
        newer.replace("version=1\n", "version=7\ntunnels=3\n");
        QByteArray newerSaved = current;
        newerSaved.replace("version=1\n", "version=1\ntunnels=3\n");
        QTest::newRow("newer version") << newer << newerSaved;
    }

    void saveKeepsTheFileLineForLine() {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, saved);
        writeAll(path(), file);
        MemoryCredentialStore store;
        fakes::RecordingMessageSink sink;
        SettingsFile settingsFile(path(), store, sink);
        settingsFile.save(loadWithPassword(settingsFile));
        QCOMPARE(withNewlines(readAll(path())), saved);
        // Saved again, it stays as it is.
        settingsFile.save(loadWithPassword(settingsFile));
        QCOMPARE(withNewlines(readAll(path())), saved);
    }

    // The rules of each row's kind, for every row of the table: what a file without the key,
    // or with a value the kind does not take, reads as.
    void everyRowKeepsItsDefault_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        const SettingsValues defaults;
        for (const core::SettingRow& row : core::SettingsTable::rows()) {
            const QString key = row.key();
            const QByteArray line = "[Orvane]\n" + key.toLatin1() + "=";
            const QString byDefault = row.storedText(defaults);
            const auto add = [&](const char* what, const QByteArray& file, const QString& read) {
                QTest::addRow("%s %s", qPrintable(key), what) << file << key << read;
            };
            add("missing", QByteArray("[Orvane]\nother=1\n"),
                row.kind() == core::SettingKind::Secret ? QString() : byDefault);
            switch (row.kind()) {
                case core::SettingKind::Flag:
                    add("0", line + "0\n", QStringLiteral("0"));
                    add("1", line + "1\n", QStringLiteral("1"));
                    add("2", line + "2\n", byDefault);
                    add("no number", line + "yes\n", byDefault);
                    break;
                case core::SettingKind::Number: {
                    const core::SettingRow::Range range = row.range();
                    add("lowest", line + QByteArray::number(range.min) + "\n",
                        QString::number(range.min));
                    add("highest", line + QByteArray::number(range.max) + "\n",
                        QString::number(range.max));
                    add("below", line + QByteArray::number(range.min - 1) + "\n", byDefault);
                    add("above", line + QByteArray::number(range.max + 1) + "\n", byDefault);
                    add("no number", line + "soon\n", byDefault);
                    break;
                }
                case core::SettingKind::Index:
                    add("past any list", line + "999\n", QStringLiteral("999"));
                    add("no number", line + "two\n", byDefault);
                    break;
                case core::SettingKind::Text:
                case core::SettingKind::TypedNumber:
                    add("as stored", line + "x y\n", QStringLiteral("x y"));
                    add("empty", line + "\n", QString());
                    break;
                case core::SettingKind::Secret:
                    break;  // the password's own tests below
            }
        }
    }

    void everyRowKeepsItsDefault() {
        QFETCH(QByteArray, file);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(loadedField(file, name), expected);
    }

    void defaultsWithoutFile() {
        MemoryCredentialStore store;
        fakes::RecordingMessageSink sink;
        const SettingsValues loaded = loadWithPassword(SettingsFile(path(), store, sink));
        QVERIFY(loaded == SettingsValues{});
        // The literal numbers are checked besides the struct, as a changed default would change
        // both sides of the comparison above.
        QCOMPARE(loaded.limit, QStringLiteral("10"));
        QCOMPARE(loaded.timeout, QStringLiteral("20"));
        QCOMPARE(loaded.skin, -1);
        QVERIFY(loaded.autoReset && loaded.kickstart);  // both boxes ticked
    }

    // Something else in the file's place reads as no file: never opened (a FIFO would wait
    // for a writer for ever) nor read whole. A save then replaces it or says it cannot.
    void fileOfAnotherKindGivesDefaults_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder";
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("larger than allowed") << "large";
    }

    void fileOfAnotherKindGivesDefaults() {
        QFETCH(QString, kind);
        // One byte more than the reader accepts. The content is a valid profile, so a file that
        // was parsed after all would show up as the host "read".
        if (!fakes::makeOddFile(kind, path(), IniProfile::kMaxFileBytes + 1,
                                "[Orvane]\nhost=read\n")) {
            QSKIP("no such file can be made here");
        }
        MemoryCredentialStore store;
        fakes::RecordingMessageSink sink;
        SettingsFile file(path(), store, sink);
        QVERIFY(loadWithPassword(file) == SettingsValues{});

        SettingsValues values;
        values.host = QStringLiteral("saved");
        if (kind == "folder") {
            // A folder cannot be replaced by a file, so the save has to raise an error and not end
            // silently. The folder is then removed here because init() removes files only.
            QVERIFY_THROWS_EXCEPTION(core::OrvaneError, file.save(values));
            QDir(path()).removeRecursively();
        } else {
            file.save(values);
            // Getting the saved host back shows that an ordinary file of readable size has taken
            // the place of the odd one.
            QCOMPARE(loadWithPassword(file).host, QStringLiteral("saved"));
        }
    }

    // What a hand-written or older file reads as.
    void readRules_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        const QByteArray s = "[Orvane]\n";
        QTest::newRow("tun past the list") << s + "tun=7\n"
                                           << "tun"
                                           << "7";
        QTest::newRow("hex integer") << s + "skin=0x1A\n"
                                     << "skin"
                                     << "26";
        QTest::newRow("hex upper case prefix") << s + "tun=0X2\n"
                                               << "tun"
                                               << "2";
        QTest::newRow("hex spells 32 bits") << s + "skin=0xFFFFFFFF\n"
                                            << "skin"
                                            << "-1";
        QTest::newRow("not an integer") << s + "tun=two\n"
                                        << "tun"
                                        << "0";
        QTest::newRow("integer with tail") << s + "skin=3x\n"
                                           << "skin"
                                           << "-1";
        QTest::newRow("integer too large") << s + "tun=4294967296\n"
                                           << "tun"
                                           << "0";
        QTest::newRow("empty integer") << s + "skin=\n"
                                       << "skin"
                                       << "-1";
        QTest::newRow("blanks trimmed") << s + "host =   spaced out  \n"
                                        << "host"
                                        << "spaced out";
        QTest::newRow("one pair of quotes") << s + "user=\"\"x\"\"\n"
                                            << "user"
                                            << "\"x\"";
        QTest::newRow("lone quote kept") << s + "user=\"\n"
                                         << "user"
                                         << "\"";
        QTest::newRow("names ignore case") << QByteArray("[ORVANE]\nHOST=big\n") << "host"
                                           << "big";
        QTest::newRow("other section ignored") << QByteArray("[Other]\nhost=no\n") << "host"
                                               << "";
        QTest::newRow("empty limit is not the default") << s + "limit=\n"
                                                        << "limit"
                                                        << "";
        QTest::newRow("missing limit") << s << "limit"
                                       << "10";
        QTest::newRow("auto 0 clears") << s + "auto=0\n"
                                       << "auto"
                                       << "0";
        QTest::newRow("auto 1 ticks") << s + "auto=1\n"
                                      << "auto"
                                      << "1";
        QTest::newRow("auto 2 keeps the ticked default") << s + "auto=2\n"
                                                         << "auto"
                                                         << "1";
        QTest::newRow("tos missing keeps the ticked default") << s << "tos"
                                                              << "1";
        QTest::newRow("tos 0 clears") << s + "tos=0\n"
                                      << "tos"
                                      << "0";
        QTest::newRow("lan missing shares nothing") << s << "lan"
                                                    << "0";
        // A file of an older version has no check keys: the defaults hold.
        QTest::newRow("check missing checks") << s << "check"
                                              << "1";
        // An older version kept one check address; the list of this one wins where both are.
        const QString defaultList = SettingsValues{}.checkUrls;
        QTest::newRow("check addresses missing") << s << "checkurls" << defaultList;
        QTest::newRow("an older version's one check address")
            << s + "checkurl=http://old.example/\n"
            << "checkurls"
            << "http://old.example/";
        QTest::newRow("an older version's address cleared") << s + "checkurl=\n"
                                                            << "checkurls"
                                                            << "";
        QTest::newRow("the list wins over the older key")
            << s + "checkurl=http://old.example/\ncheckurls=http://a.example/ http://b.example/\n"
            << "checkurls"
            << "http://a.example/ http://b.example/";
        QTest::newRow("the list wins, written before the older key")
            << s + "checkurls=http://a.example/\ncheckurl=http://old.example/\n"
            << "checkurls"
            << "http://a.example/";
        QTest::newRow("check timeout in range") << s + "checktimeout=12\n"
                                                << "checktimeout"
                                                << "12";
        QTest::newRow("check timeout out of range") << s + "checktimeout=0\n"
                                                    << "checktimeout"
                                                    << "5";
        QTest::newRow("check interval not a number") << s + "checkidle=soon\n"
                                                     << "checkidle"
                                                     << "60";
        QTest::newRow("check interval too long") << s + "checkidle=3601\n"
                                                 << "checkidle"
                                                 << "60";
        QTest::newRow("lan 1 shares") << s + "lan=1\n"
                                      << "lan"
                                      << "1";
        // A file of an older version has no such key: Orvane waits for a click of Start.
        QTest::newRow("pressstart missing waits") << s << "pressstart"
                                                  << "0";
        QTest::newRow("pressstart 1 presses") << s + "pressstart=1\n"
                                              << "pressstart"
                                              << "1";
        QTest::newRow("pressstart 2 waits") << s + "pressstart=2\n"
                                            << "pressstart"
                                            << "0";
        // A file of an older version has no language: Orvane follows the system's.
        QTest::newRow("language missing follows the system") << s << "language"
                                                             << "";
        QTest::newRow("language kept as stored") << s + "language=fa\n"
                                                 << "language"
                                                 << "fa";
        QTest::newRow("UTF-8 signature") << "\xEF\xBB\xBF" + s + "user=J\xC3\xBCrgen\n"
                                         << "user" << QStringLiteral("Jürgen");
        QTest::newRow("legacy code page") << s + "user=J\xFCrgen\n"
                                          << "user" << QStringLiteral("Jürgen");
        QTest::newRow("long value cut") << s + "host=" + QByteArray(3000, 'h') + "\n"
                                        << "host" << QString(IniProfile::kMaxValueLength, 'h');
    }

    void readRules() {
        QFETCH(QByteArray, file);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(loadedField(file, name), expected);
    }

    // The language is read before anything else, straight from the file.
    void storedLanguageIsReadAlone() {
        // Works without a store or a message sink, so it can run before either exists. A missing
        // file gives an empty language, the same answer as a file without the key.
        QCOMPARE(SettingsFile::storedLanguage(path()), QString());
        writeAll(path(), "[Orvane]\nhost=h\nlanguage=ar\n");
        QCOMPARE(SettingsFile::storedLanguage(path()), QStringLiteral("ar"));
    }

    void saveKeepsOtherContent() {
        // Neither "extra" nor "Elsewhere" belongs to the settings. A save has to change its own
        // keys within the existing content, not write the file anew from the values.
        writeAll(path(), "[Orvane]\nhost=old\nextra=kept\n[Elsewhere]\nkey=value\n");
        MemoryCredentialStore store;
        fakes::RecordingMessageSink sink;
        SettingsValues values;
        values.host = "new";
        SettingsFile(path(), store, sink).save(values);
        // Read past SettingsFile on purpose: it would fill a missing key with its default, while
        // an empty fallback here shows whether the key is really in the file.
        const IniProfile ini = IniProfile::load(path());
        QCOMPARE(ini.readString("Orvane", "host", ""), QStringLiteral("new"));
        QCOMPARE(ini.readString("Orvane", "extra", ""), QStringLiteral("kept"));
        QCOMPARE(ini.readString("Elsewhere", "key", ""), QStringLiteral("value"));
        // Both boxes are always written, ticked by default.
        QCOMPARE(ini.readString("Orvane", "auto", ""), QStringLiteral("1"));
        QCOMPARE(ini.readString("Orvane", "tos", ""), QStringLiteral("1"));
    }

    // A UTF-8 sequence cut short at the very end makes the file legacy text like any other
    // invalid byte: kept as it was, the save would put lines after it, and the next load
    // would read every value of the file differently.
    void fileCutShortInASequenceReadsTheSameAfterASave() {
        writeAll(path(), "[Orvane]\nuser=J\xC3\xBCrgen\nextra=x\xC3");
        MemoryCredentialStore store;
        fakes::RecordingMessageSink sink;
        SettingsFile file(path(), store, sink);
        const SettingsValues loaded = loadWithPassword(file);
        QCOMPARE(loaded.user, QStringLiteral("J\u00C3\u00BCrgen"));  // read as Latin-1
        file.save(loaded);
        QCOMPARE(loadWithPassword(file), loaded);
    }

    void oldClearTextPasswordMovesToStore() {
        writeAll(path(), "[Orvane]\nhost=h\npass=old secret\n");
        MemoryCredentialStore store;
        fakes::RecordingMessageSink sink;
        SettingsFile first(path(), store, sink);
        // Known from the file alone, and moved at the next save without a read of the store.
        SettingsValues values = first.load();
        // Pending means that the password has not been looked up yet. A file that still holds one
        // answers the question by itself, so the store need not be asked.
        QVERIFY(!first.passwordPending());
        QCOMPARE(values.pass, QStringLiteral("old secret"));

        // The password is unchanged since loading, yet it has to be written, because it came from
        // the file and the store does not have it. Only then may the entry leave the file.
        first.save(values);
        QVERIFY(!readAll(path()).contains("pass"));
        QVERIFY(!readAll(path()).contains("old secret"));
        QCOMPARE(store.readPassword().value_or("?"), QStringLiteral("old secret"));

        // Stands for the next start: the file has no password any more, so this one comes from the
        // store.
        SettingsFile next(path(), store, sink);
        values = loadWithPassword(next);
        QCOMPARE(values.pass, QStringLiteral("old secret"));
        const int writes = store.writeCount();
        next.save(values);  // unchanged: the store is not asked again
        QCOMPARE(store.writeCount(), writes);
        // Emptying the field is a change like any other, so this save does reach the store and
        // nothing of the old password is left there.
        values.pass.clear();
        next.save(values);
        QCOMPARE(store.readPassword().value_or("?"), QString());
        QVERIFY(sink.shown.isEmpty());
    }

    void withoutStorePasswordLastsTheSession_data() {
        QTest::addColumn<bool>("refusing");
        QTest::newRow("no store at all") << false;
        // This store looks usable until the write fails, so the fallback has to depend on the
        // result of the write and not only on whether a store is available.
        QTest::newRow("store refuses to keep it") << true;
    }

    void withoutStorePasswordLastsTheSession() {
        QFETCH(bool, refusing);
        NoStore noStore(refusing);
        settings::CredentialStore& store = noStore.store();
        fakes::RecordingMessageSink sink;
        SettingsFile file(path(), store, sink);
        SettingsValues values = loadWithPassword(file);
        QCOMPARE(values.pass, QString());

        values.pass = "typed";
        file.save(values);
        // The second save meets the same obstacle again; it is there to show that the message is
        // not repeated.
        file.save(values);
        QCOMPARE(sink.shown.size(), 1);  // told once
        QVERIFY(sink.shown.first().startsWith("plain: "));
        QVERIFY(sink.shown.first().contains("session only"));
        QVERIFY(!readAll(path()).contains("pass"));
        QCOMPARE(loadWithPassword(file).pass, QStringLiteral("typed"));  // still there this session

        fakes::RecordingMessageSink nextSink;
        // A new SettingsFile over the same file and store knows nothing of the typed password,
        // which lived only in the memory of the first one.
        QCOMPARE(loadWithPassword(SettingsFile(path(), store, nextSink)).pass, QString());
    }

    void oldClearTextPasswordStaysUntilAStoreTakesIt_data() {
        QTest::addColumn<bool>("refusing");
        QTest::addColumn<QString>("typed");  // the password at the close without a store
        QTest::newRow("no store, unchanged") << false << "old secret";
        QTest::newRow("store refuses, unchanged") << true << "old secret";
        // Here the session and the file hold different passwords, which the two other rows never
        // reach.
        QTest::newRow("no store, changed in the session") << false << "new one";
    }

    // While no store takes the password, the entry in the file is its only lasting copy. The test
    // follows it through three starts: a session without a store, another one without, and one
    // with a store that finally moves it.
    void oldClearTextPasswordStaysUntilAStoreTakesIt() {
        QFETCH(bool, refusing);
        QFETCH(QString, typed);
        const QByteArray original = "[Orvane]\nhost=h\npass=old secret\n";
        writeAll(path(), original);
        NoStore none(refusing);
        settings::CredentialStore& noStore = none.store();
        fakes::RecordingMessageSink sink;
        {
            SettingsFile file(path(), noStore, sink);
            SettingsValues values = loadWithPassword(file);
            QCOMPARE(values.pass, QStringLiteral("old secret"));
            values.pass = typed;
            values.host = "h2";
            file.save(values);
            file.save(values);
            // The entry is left exactly as it was; the other settings are saved.
            QVERIFY(readAll(path()).contains("pass=old secret"));
            // Keeping the old entry must not hold back the rest of the save.
            QVERIFY(readAll(path()).contains("host=h2"));
            QCOMPARE(sink.shown.size(), 1);  // told once
            QVERIFY(sink.shown.first().contains("stays there in clear text"));
            // Both sides are yes-or-no answers: the message mentions a typed password only in the
            // row where it differs from the one in the file.
            QCOMPARE(sink.shown.first().contains("typed in this session"), typed != "old secret");
            // This session goes on with what was typed.
            QCOMPARE(loadWithPassword(file).pass, typed);
        }

        // A later start without a store still finds the password.
        {
            SettingsFile file(path(), noStore, sink);
            // What was typed ended with the object above, so the last row, too, is back at the
            // password in the file.
            QCOMPARE(loadWithPassword(file).pass, QStringLiteral("old secret"));
        }

        // A later close with a store moves it there and out of the file.
        MemoryCredentialStore store;
        // A sink of its own, because the first one already holds a message and could not show that
        // this save stays silent.
        fakes::RecordingMessageSink laterSink;
        SettingsFile later(path(), store, laterSink);
        // Loading takes the password from the file, and saving the same value hands it to the
        // store before the entry is dropped.
        later.save(loadWithPassword(later));
        QVERIFY(!readAll(path()).contains("pass"));
        QCOMPARE(store.readPassword().value_or("?"), QStringLiteral("old secret"));
        QVERIFY(laterSink.shown.isEmpty());
    }

    void clearedPasswordDropsTheOldEntry() {
        // An emptied field is the user's choice: nothing to keep, also without a store.
        writeAll(path(), "[Orvane]\npass=old secret\n");
        // Unlike the case of an unchanged or newly typed password, there is nothing a store would
        // have to keep, so the entry goes at once and without a message.
        MemoryCredentialStore unreachable(false);
        fakes::RecordingMessageSink sink;
        SettingsFile file(path(), unreachable, sink);
        SettingsValues values = loadWithPassword(file);
        values.pass.clear();
        file.save(values);
        QVERIFY(!readAll(path()).contains("pass"));
        QVERIFY(sink.shown.isEmpty());
    }

    // Loading the settings does not read the password from the store. A save before it has been
    // read must therefore not take the empty field for a password the user cleared.
    void passwordNeverReadIsLeftAsStored() {
        writeAll(path(), "[Orvane]\nhost=h\n");
        MemoryCredentialStore store;
        // Written directly, this is the one write that the count below allows; a second would come
        // from the save.
        QVERIFY(store.writePassword("kept"));
        fakes::RecordingMessageSink sink;
        SettingsFile settingsFile(path(), store, sink);
        SettingsValues values = settingsFile.load();
        // The empty password in the values only means "not known yet" here, and this flag is what
        // tells it from a really empty one.
        QVERIFY(settingsFile.passwordPending());
        QCOMPARE(values.pass, QString());
        values.host = "changed";
        values.pass = "not the user's";  // whatever it holds, it was never read
        // While the password is pending, the save has to ignore the field and leave the store
        // alone, but still write the changed host.
        settingsFile.save(values);
        QCOMPARE(store.readPassword().value_or("?"), QStringLiteral("kept"));
        QCOMPARE(store.writeCount(), 1);
        QCOMPARE(IniProfile::load(path()).readString("Orvane", "host", ""),
                 QStringLiteral("changed"));
        // Read at last, it is what was stored all along.
        QCOMPARE(settingsFile.loadPassword(), QStringLiteral("kept"));
        // Reading the password ends the pending state; from then on the object knows what the
        // store holds.
        QVERIFY(!settingsFile.passwordPending());
        QVERIFY(sink.shown.isEmpty());
    }

    // The password of shared lines has a store entry of its own beside the SSH password and
    // never reaches the file; one never read since the load stays as stored, whatever the
    // values hold; without a store it lasts the session, and the user is told.
    void lanPasswordKeptApart() {
        MemoryCredentialStore sshStore;
        MemoryCredentialStore lanStore;
        fakes::RecordingMessageSink sink;
        {
            SettingsFile settingsFile(path(), sshStore, sink, &lanStore);
            SettingsValues values = settingsFile.load();
            settingsFile.loadPassword();
            QVERIFY(settingsFile.lanPasswordPending());
            QCOMPARE(settingsFile.loadLanPassword(), QString());
            values.pass = "ssh secret";
            values.lanUser = "phone";
            values.lanPass = "lan secret";
            settingsFile.save(values);
        }
        QCOMPARE(sshStore.readPassword().value_or("?"), QStringLiteral("ssh secret"));
        QCOMPARE(lanStore.readPassword().value_or("?"), QStringLiteral("lan secret"));
        QVERIFY(!readAll(path()).contains("secret"));
        QVERIFY(!readAll(path()).contains("lanpass"));
        QCOMPARE(IniProfile::load(path()).readString("Orvane", "lanuser", ""),
                 QStringLiteral("phone"));

        SettingsFile reopened(path(), sshStore, sink, &lanStore);
        SettingsValues values = reopened.load();
        QVERIFY(reopened.lanPasswordPending());
        QCOMPARE(values.lanPass, QString());
        reopened.save(values);
        QCOMPARE(lanStore.readPassword().value_or("?"), QStringLiteral("lan secret"));
        QCOMPARE(reopened.loadLanPassword(), QStringLiteral("lan secret"));
        // Cleared, it is removed from the store.
        values.lanPass.clear();
        reopened.save(values);
        QCOMPARE(lanStore.readPassword().value_or("?"), QString());
        QVERIFY(sink.shown.isEmpty());

        MemoryCredentialStore unreachable(false);
        SettingsFile withoutStore(path(), sshStore, sink, &unreachable);
        values = withoutStore.load();
        withoutStore.loadLanPassword();
        values.lanPass = "for now";
        withoutStore.save(values);
        QCOMPARE(withoutStore.loadLanPassword(), QStringLiteral("for now"));
        QVERIFY(!readAll(path()).contains("for now"));
        QCOMPARE(sink.shown.size(), 1);
        QVERIFY(sink.shown.front().contains("shared lines"));
    }

    // Without any store, each password is told once: the SSH password's notice does not
    // stand for the password of shared lines, nor the other way round.
    void eachPasswordWithoutStoreIsToldOnce() {
        MemoryCredentialStore unreachable(false);
        MemoryCredentialStore unreachableLan(false);
        fakes::RecordingMessageSink sink;
        SettingsFile file(path(), unreachable, sink, &unreachableLan);
        SettingsValues values = loadWithPassword(file);
        file.loadLanPassword();
        values.pass = "ssh for now";
        file.save(values);
        values.lanPass = "lan for now";
        file.save(values);
        file.save(values);
        QCOMPARE(sink.shown.size(), 2);
        QVERIFY(sink.shown.at(0).contains("SSH password"));
        QVERIFY(sink.shown.at(1).contains("shared lines"));
        QVERIFY(!readAll(path()).contains("for now"));
    }

    void unwritableFileReportsFullPath() {
        // A folder that is a plain file can never be written, not even by root.
        writeAll(m_dir.filePath("blocker"), "x");
        const QString blocked = m_dir.filePath("blocker/config.kfg");
        MemoryCredentialStore store;
        fakes::RecordingMessageSink sink;
        // Caught by hand because the text of the error matters too: it has to name the absolute
        // path with the platform's own separators.
        try {
            SettingsFile(blocked, store, sink).save(SettingsValues{});
            // Reached only if no error was raised.
            QFAIL("the save did not fail");
        } catch (const core::OrvaneError& error) {
            QCOMPARE(error.message(),
                     QStringLiteral("Unable to write to %1")
                         .arg(QDir::toNativeSeparators(QFileInfo(blocked).absoluteFilePath())));
        }
    }

    void location_data() {
        QTest::addColumn<QString>("setup");  // what exists before: "program", "user", "both"
        QTest::addColumn<bool>("programWritable");
        QTest::addColumn<QString>("expected");  // "program" or "user"
        QTest::newRow("portable folder") << "" << true << "program";
        QTest::newRow("unwritable program folder") << "" << false << "user";
        QTest::newRow("file beside the program") << "program" << true << "program";
        // A writable program folder alone does not win: settings saved earlier in the user's
        // folder would otherwise seem lost.
        QTest::newRow("earlier per-user file kept") << "user" << true << "user";
        QTest::newRow("both: the program's wins") << "both" << true << "program";
    }

    void location() {
        QFETCH(QString, setup);
        QFETCH(bool, programWritable);
        QFETCH(QString, expected);
        // A new root for each row, so that files laid out for one row cannot decide the next.
        QTemporaryDir root;
        const QString userDir = root.filePath("user/Orvane XE");
        QString programDir = root.filePath("program");
        QDir().mkpath(programDir);
        if (setup == "program" || setup == "both") {
            writeAll(programDir + "/config.kfg", "[Orvane]\n");
        }
        if (setup == "user" || setup == "both") {
            writeAll(userDir + "/config.kfg", "[Orvane]\n");
        }
        // The unwritable folder is only staged without any existing file, the one such combination
        // in the table.
        if (!programWritable && setup.isEmpty()) {
            // A folder nobody can create files in, whatever the user's rights.
            writeAll(root.filePath("file"), "x");
            programDir = root.filePath("file/program");
        }
        // The answer is a path, not a promise that the file exists: in the first two rows there is
        // none yet.
        const QString located = SettingsFile::locate(programDir, userDir);
        QCOMPARE(located, (expected == "program" ? programDir : userDir) + "/config.kfg");
    }

    // Joins the choice of place with a real save: the program folder lies below a plain file and
    // cannot be created, so the settings have to end up in the user's folder and be found there
    // again.
    void readOnlyProgramFolderStillSaves() {
        QTemporaryDir root;
        writeAll(root.filePath("file"), "x");
        const QString path =
            SettingsFile::locate(root.filePath("file/program"), root.filePath("user/Orvane XE"));
        MemoryCredentialStore store;
        fakes::RecordingMessageSink sink;
        SettingsValues values;
        values.user = "kept";
        SettingsFile(path, store, sink).save(values);  // creates the per-user folder
        QCOMPARE(loadWithPassword(SettingsFile(path, store, sink)).user, QStringLiteral("kept"));
    }
};

// Runs the tests with a core application only, so no display is needed. The generated file
// included after it is required because the class with Q_OBJECT is defined in a source file and
// not in a header.
QTEST_GUILESS_MAIN(SettingsFileTest)
#include "tst_settings_file.moc"
