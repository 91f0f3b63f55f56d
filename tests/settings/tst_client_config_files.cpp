#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "core/InstallationLayout.h"

#include "core/OrvaneError.h"
#include "core/ServerRegions.h"
#include "core/UserSettings.h"
#include "fakes/FakeServices.h"
#include "fakes/OddFile.h"
#include "fakes/RecordingMessageSink.h"
#include "settings/ClientConfigFiles.h"
#include "settings/SplitDelimited.h"

using core::PsiphonPageValues;
using settings::ClientConfigFiles;
using settings::ConfigText;

// Makes the struct a meta type, by which addColumn and QFETCH store a column and check its type.
// The macro has to stand at global scope, outside the settings namespace.
Q_DECLARE_METATYPE(PsiphonPageValues)

namespace settings {
// How a failing comparison shows the page.
char* toString(const PsiphonPageValues& values) {
    return QTest::toString(
        QStringLiteral("{region %1, proxy %2, \"%3\", \"%4\"}")
            .arg(values.region)
            .arg(values.upstreamProxy ? "on" : "off", values.proxyHost, values.proxyPort));
}
}  // namespace settings

namespace {

// File 1 as the installation ships it, compact, with `region` ("" for no member, else the
// code) and an upstream proxy member when `proxy` is not empty.
QString configJson(const QString& region, const QString& proxy = QString(),
                   bool withRegion = true) {
    QString json = QStringLiteral("{\"ClientPlatform\":\"Windows\",");
    // An empty `region` still writes the member, with an empty code, which is how best performance
    // is stored. Leaving the member out takes withRegion = false.
    if (withRegion) {
        json += QStringLiteral("\"EgressRegion\":\"%1\",").arg(region);
    }
    // The two port numbers are the digits forInstance looks for, so they must not turn up anywhere
    // else in the text.
    json += QStringLiteral(
        "\"LocalHttpProxyPort\":2001,\"LocalSocksProxyPort\":6161,"
        "\"PropagationChannelId\":\"92AACC5BABE0944C\",\"SponsorId\":\"3E19C2F0A57D8E26\"");
    // The proxy member comes directly after SponsorId because that is where "OK" inserts it;
    // another position would break the byte comparisons. The value goes in unescaped, so callers
    // pass text that needs no JSON escaping.
    if (!proxy.isEmpty()) {
        json += QStringLiteral(",\"UpstreamProxyUrl\":\"%1\"").arg(proxy);
    }
    json += QStringLiteral(",\"UseIndistinguishableTLS\":true}");
    return json;
}

// Instance N's copy of a file 1 text made by configJson: only the port pair differs.
QString forInstance(QString text, int instance) {
    // Works on a copy, so the caller's text stays as it was. Instance 1 gives the same text back;
    // instance 4 gets 2004 and 6164. Each occurrence of the digits is replaced, not just the port
    // members.
    return text.replace("2001", QString::number(2000 + instance))
        .replace("6161", QString::number(6160 + instance));
}

// `region`: the place in the built-in list ("Best Performance" first, then CA, DE, GB, JP, NL,
// SG, US), as the page's drop-down shows it without reported regions.
PsiphonPageValues page(int region, bool proxy = false, const QString& host = QString(),
                       const QString& port = QString()) {
    return {core::ServerRegions::offered(QString()).value(region), proxy, host, port};
}

// An installation in a temporary base folder: four client folders, file 1 as given and
// files 2 to 4 holding something else, as if edited by hand.
class Installation {
  public:
    explicit Installation(const QByteArray& file1) {
        for (int n = 1; n <= 4; ++n) {
            // The folder has to exist before write runs, because opening a QFile for writing
            // creates the file but not its parent folders.
            QDir().mkpath(m_base.filePath(QStringLiteral("Resources/Psiphon%1").arg(n)));
            // Files 2 to 4 get a text that "OK" would not produce, for example "hand-made 2", so a
            // test can tell an untouched file from a rewritten one.
            write(n, n == 1 ? file1 : QByteArray("hand-made ") + QByteArray::number(n));
        }
    }
    QString base() const { return m_base.path(); }
    const core::InstallationLayout& layout() const { return m_layout; }
    // arg replaces both %1 markers at once: n = 3 gives Resources/Psiphon3/psiphon3.config.
    // Instances count from 1.
    QString path(int n) const {
        return m_base.filePath(QStringLiteral("Resources/Psiphon%1/psiphon%1.config").arg(n));
    }
    QByteArray read(int n) const {
        QFile file(path(n));
        // The marker keeps a file that cannot be opened apart from an empty one, which would
        // otherwise both read as no bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    void write(int n, const QByteArray& bytes) const {
        QFile file(path(n));
        // Opened without the Text flag, so line ends reach the disk exactly as given on every
        // platform. Truncate keeps the tail of a longer earlier text from surviving.
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            file.write(bytes);
        }
    }
    // Index 0 is instance 1. Used as a snapshot, to show in one comparison that none of the four
    // files changed.
    QList<QByteArray> readAll() const { return {read(1), read(2), read(3), read(4)}; }

  private:
    // Must be declared before m_layout, whose initializer asks it for the path. Its destructor
    // deletes the folder with everything in it.
    QTemporaryDir m_base;
    core::InstallationLayout m_layout{m_base.path()};
};

// The page and the files as the window has them after creation.
struct Session {
    explicit Session(const Installation& installation)
        : files(installation.layout(), sequencing.sequencer, settings) {
        // The notices of "OK" reach the sink once its steps are done, as the window shows them.
        sequencing.errors.shownIn = &sink;
        shown = files.getPpSt(page(0));
    }
    fakes::RecordingMessageSink sink;
    fakes::Sequencing sequencing;
    fakes::RecordingStepTimer& pause = sequencing.pause;
    core::UserSettings settings;
    ClientConfigFiles files;
    PsiphonPageValues shown;

    // "OK" pressed, as the window runs it: a sequence of its own. Gives the message of the
    // failure it reported, empty when it went through.
    QString ok(const PsiphonPageValues& values) {
        // Drops what an earlier press reported; otherwise a second "OK" that succeeds would return
        // the failure of the first.
        sequencing.errors.reported.clear();
        sequencing.sequencer.handle([&] { return files.Button1Click(values); });
        // value(0) gives an empty string when nothing was reported, where indexing an empty list
        // would be invalid. Callers compare with QString() to demand success.
        return sequencing.errors.reported.value(0);
    }
};

// A file 1 of two lines: the compact body with a non-ASCII value, and the closing brace.
QStringList twoLineFile(const QString& region) {
    QString body = configJson(region);
    body.chop(1);
    return QStringList{body + QStringLiteral(",\"Note\":\"Zürich\""), "}"};
}

// twoLineFile with `lineBreak` after each line ("\n\r" alternates LF and CR), the last one
// only with `finalBreak`.
QString writtenByHand(const QString& region, const QString& lineBreak, bool finalBreak) {
    QString input;
    const QStringList inputLines = twoLineFile(region);
    for (int i = 0; i < inputLines.size(); ++i) {
        const QString end = lineBreak == "\n\r" ? QString(i % 2 ? "\r" : "\n") : lineBreak;
        input += inputLines[i] + (i + 1 < inputLines.size() || finalBreak ? end : "");
    }
    return input;
}

// `text` in the encoding of an encodings_data() row, with its byte-order mark.
QByteArray encoded(const QString& encoding, const QString& text) {
    if (encoding == "utf8bom")
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    if (encoding == "utf16le")
        return QByteArray("\xFF\xFE") + QStringEncoder(QStringEncoder::Utf16LE)(text);
    if (encoding == "utf16be")
        return QByteArray("\xFE\xFF") + QStringEncoder(QStringEncoder::Utf16BE)(text);
    if (encoding == "latin1")
        return text.toLatin1();
    return text.toUtf8();
}

// Settings without reported regions.
const core::UserSettings kSettings;

// The form "OK" gives a file: the fixture text has no final line break, the written file ends with
// CRLF.
QByteArray crlf(const QString& text) {
    return (text + "\r\n").toUtf8();
}

}  // namespace

class ClientConfigFilesTest : public QObject {
    Q_OBJECT

  private slots:
    void splitDelimited_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("segments");
        QTest::newRow("host and port") << "10.0.0.1:3128" << QStringList{"10.0.0.1", "3128"};
        QTest::newRow("lone colon") << ":" << QStringList{"", ""};
        QTest::newRow("path after port") << "host:8080/x" << QStringList{"host", "8080/x"};
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("only blanks") << " \t " << QStringList{};
        QTest::newRow("leading blanks skipped") << " \t a:b" << QStringList{"a", "b"};
        // A blank separates like the colon does, but blanks next to a colon add no empty segment,
        // as the next row shows.
        QTest::newRow("blank separates") << "a b:c" << QStringList{"a", "b", "c"};
        QTest::newRow("blanks around colon") << "a : b" << QStringList{"a", "b"};
        // A colon as the very last character leaves an empty segment behind it. With a blank after
        // the colon, as in the next row, that segment is not produced.
        QTest::newRow("trailing colon") << "a:" << QStringList{"a", ""};
        QTest::newRow("colon then blank at end") << "a: " << QStringList{"a"};
        QTest::newRow("empty middle") << "a::b" << QStringList{"a", "", "b"};
        QTest::newRow("quoted with colon") << "\"a:b\":80" << QStringList{"a:b", "80"};
        // Inside quotes a doubled quote stands for one quote character, and colons and blanks are
        // plain text.
        QTest::newRow("doubled quote") << "\"a\"\"b\"" << QStringList{"a\"b"};
        QTest::newRow("quoted blanks") << "\" a b \":1" << QStringList{" a b ", "1"};
        // The closing quote ends the segment by itself, so "cd" starts a new one although no
        // delimiter stands between them.
        QTest::newRow("text after quote") << "\"ab\"cd:1" << QStringList{"ab", "cd", "1"};
        QTest::newRow("unclosed quote") << "\"open:1" << QStringList{"open:1"};
        QTest::newRow("empty quotes") << "\"\":1" << QStringList{"", "1"};
        // The NUL is appended as a QChar because a C string literal would end there and the ":c"
        // behind it would never reach the function.
        QTest::newRow("NUL ends the text")
            << QString("a:b") + QChar(0) + ":c" << QStringList{"a", "b"};
    }

    void splitDelimited() {
        QFETCH(QString, text);
        QFETCH(QStringList, segments);
        // Starts out filled to prove that the function replaces the list's content rather than
        // appending; the rows with no segments must end up with an empty list.
        QStringList list{"left over"};
        settings::splitDelimited(u':', text, list);
        QCOMPARE(list, segments);
    }

    void getPpSt_data() {
        QTest::addColumn<QString>("file1");
        // The selection the page has before the read. It matters when the code in the file is not
        // in the list: the selection then stays, while an empty code or an absent member moves it
        // to 0.
        QTest::addColumn<int>("regionBefore");
        QTest::addColumn<PsiphonPageValues>("shown");
        QTest::addColumn<QString>("configRegion");
        QTest::addColumn<QString>("configProxyUrl");
        QTest::newRow("Japan") << configJson("JP") << 0 << page(4) << "JP"
                               << "";
        QTest::newRow("best performance") << configJson("") << 6 << page(0) << ""
                                          << "";
        // The page cannot show FR, yet configRegion still reports the code as it stands in the
        // file.
        QTest::newRow("code not in list") << configJson("FR") << 0 << page(0) << "FR"
                                          << "";
        QTest::newRow("code not in list keeps selection")
            << configJson("FR") << 3 << page(3) << "FR"
            << "";
        // "jp" counts as a code not in the list, so the selection stays at 0 instead of moving to
        // 4.
        QTest::newRow("codes match case") << configJson("jp") << 0 << page(0) << "jp"
                                          << "";
        QTest::newRow("no region member") << configJson("", "", false) << 5 << page(0) << ""
                                          << "";
        QTest::newRow("proxy") << configJson("US", "http://10.0.0.1:3128") << 0
                               << page(7, true, "10.0.0.1", "3128") << "US"
                               << "http://10.0.0.1:3128";
        QTest::newRow("proxy without port")
            << configJson("", "http://proxyhost") << 0 << page(0, true, "proxyhost", "") << ""
            << "http://proxyhost";
        // Only a blank follows the scheme. The proxy counts as on because the member has a value,
        // and host and port both come out empty.
        QTest::newRow("proxy of blanks")
            << configJson("", "http:// ") << 0 << page(0, true, "", "") << ""
            << "http:// ";
        // Both members starting with Local move to a new line, which makes three lines; the region
        // must still be found.
        QTest::newRow("multi-line file")
            << configJson("GB").replace(",\"Local", ",\r\n\"Local") << 0 << page(3) << "GB"
            << "";
    }

    void getPpSt() {
        QFETCH(QString, file1);
        QFETCH(int, regionBefore);
        QFETCH(PsiphonPageValues, shown);
        QFETCH(QString, configRegion);
        QFETCH(QString, configProxyUrl);
        Installation installation(file1.toUtf8());
        fakes::Sequencing sequencing;
        ClientConfigFiles files(installation.layout(), sequencing.sequencer, kSettings);
        QCOMPARE(files.getPpSt(page(regionBefore, false, "typed", "1")), shown);
        QCOMPARE(files.configRegion(), configRegion);
        QCOMPARE(files.configProxyUrl(), configProxyUrl);
    }

    void unreadableFile1_data() {
        QTest::addColumn<QByteArray>("file1");
        QTest::newRow("not JSON") << QByteArray("EgressRegion=JP");
        QTest::newRow("region not a string") << QByteArray("{\"EgressRegion\":7}");
        // The empty array is a flag for the test body, which deletes file 1 in this case.
        QTest::newRow("missing") << QByteArray();
    }

    void unreadableFile1() {
        QFETCH(QByteArray, file1);
        Installation installation(file1);
        if (file1.isEmpty()) {
            QFile::remove(installation.path(1));
        }
        fakes::Sequencing sequencing;
        ClientConfigFiles files(installation.layout(), sequencing.sequencer, kSettings);
        QVERIFY_THROWS_EXCEPTION(core::OrvaneError, files.getPpSt(page(0)));
        QCOMPARE(files.file1Present(), !file1.isEmpty());
        // "OK" reads file 1 afresh: it names the file and writes none of the four.
        const core::Outcome ok = files.Button1Click(page(4));
        QVERIFY2(ok.failed(), "\"OK\" went through without a readable file 1");
        if (file1.isEmpty()) {
            QVERIFY2(ok.message().contains(QDir::toNativeSeparators(installation.path(1))),
                     qPrintable(ok.message()));
        }
        QCOMPARE(installation.read(2), QByteArray("hand-made 2"));
        QVERIFY(ok.notices().isEmpty());
    }

    // A file 1 changed by hand after the page showed it: "OK" edits what the file holds now.
    void okEditsTheFileAsItIsNow() {
        Installation installation(configJson("JP").toUtf8());
        Session session(installation);
        installation.write(1, configJson("CA", "http://old.lan:8080").toUtf8());
        // page(7) means US with the proxy off, so the CA code is replaced and the proxy member
        // written by hand is taken out.
        QCOMPARE(session.ok(page(7)), QString());
        QCOMPARE(installation.read(1), crlf(configJson("US")));
        QCOMPARE(installation.read(4), crlf(forInstance(configJson("US"), 4)));
    }

    // Something else in file 1's place is reported with the file's name and never opened
    // (a FIFO would wait for a writer for ever) nor read whole.
    void file1OfAnotherKind_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("folder") << "folder"
                                << "Cannot open file \"%1\": It is a folder, not a file";
        QTest::newRow("FIFO") << "fifo"
                              << "Cannot open file \"%1\": It is not a regular file";
        QTest::newRow("larger than allowed")
            << "large"
            << "Cannot read file \"%1\": The file is larger than 4 MiB";
    }

    void file1OfAnotherKind() {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        Installation installation(configJson("JP").toUtf8());
        const QString path = installation.path(1);
        QVERIFY(QFile::remove(path));
        if (!fakes::makeOddFile(kind, path, ConfigText::kMaxFileBytes + 1)) {
            QSKIP("no such file can be made here");
        }
        fakes::Sequencing sequencing;
        ClientConfigFiles files(installation.layout(), sequencing.sequencer, kSettings);
        const QString expected = message.arg(QDir::toNativeSeparators(path));
        QCOMPARE(files.Button1Click(page(0)).message(), expected);
        try {
            files.getPpSt(page(0));
            QFAIL("file 1 was read");
        } catch (const core::OrvaneError& error) {
            QCOMPARE(error.message(), expected);
        }
    }

    void ok_data() {
        QTest::addColumn<QString>("file1");
        QTest::addColumn<PsiphonPageValues>("values");
        QTest::addColumn<QString>("written");  // file 1 after "OK"
        QTest::addColumn<QString>("configRegion");
        QTest::addColumn<QString>("configProxyUrl");
        // Best performance keeps the region member and empties its value rather than removing it.
        QTest::newRow("best performance writes empty code")
            << configJson("JP") << page(0) << configJson("") << ""
            << "";
        QTest::newRow("unknown code to best performance")
            << configJson("FR") << page(0) << configJson("") << ""
            << "";
        QTest::newRow("unknown code to Japan")
            << configJson("FR") << page(4) << configJson("JP") << "JP"
            << "";
        // A file without the region member does not get one, yet configRegion afterwards reports
        // SG, the code of the page's choice.
        QTest::newRow("no region member stays without")
            << configJson("", "", false) << page(6) << configJson("", "", false) << "SG"
            << "";
        QTest::newRow("proxy changed")
            << configJson("DE", "http://10.0.0.1:3128") << page(2, true, "proxy.lan", "8080")
            << configJson("DE", "http://proxy.lan:8080") << "DE"
            << "http://proxy.lan:8080";
        QTest::newRow("proxy inserted after sponsor")
            << configJson("CA") << page(1, true, "192.168.1.9", "3128")
            << configJson("CA", "http://192.168.1.9:3128") << "CA"
            << "http://192.168.1.9:3128";
        // The comma in front of the member must go with it, or the text would differ from
        // configJson("NL").
        QTest::newRow("proxy removed")
            << configJson("NL", "http://10.0.0.1:3128") << page(5) << configJson("NL") << "NL"
            << "";
        QTest::newRow("no proxy stays without")
            << configJson("NL") << page(5) << configJson("NL") << "NL"
            << "";
        // With a different sponsor value there is no insertion: the files are written without the
        // proxy member, while configProxyUrl still reports the address from the page.
        QTest::newRow("other sponsor: never inserted")
            << configJson("US").replace("3E19C2F0A57D8E26", "0000000000000000")
            << page(7, true, "h", "1")
            << configJson("US").replace("3E19C2F0A57D8E26", "0000000000000000") << "US"
            << "http://h:1";
    }

    void ok() {
        QFETCH(QString, file1);
        QFETCH(PsiphonPageValues, values);
        QFETCH(QString, written);
        QFETCH(QString, configRegion);
        QFETCH(QString, configProxyUrl);
        Installation installation(file1.toUtf8());
        Session session(installation);

        QCOMPARE(session.ok(values), QString());

        // Includes n = 1, for which forInstance changes nothing, so one loop covers file 1 and the
        // three copies made from it.
        for (int n = 1; n <= 4; ++n) {
            QCOMPARE(installation.read(n), crlf(forInstance(written, n)));
        }
        // Comparing whole lists demands exactly one message, and the next check exactly one pause.
        QCOMPARE(session.sink.shown,
                 QStringList{"plain: Psiphon Configuration Setting Saved Successfully!"});
        QCOMPARE(session.pause.pauses, std::vector<int>{200});
        QCOMPARE(session.files.configRegion(), configRegion);
        QCOMPARE(session.files.configProxyUrl(), configProxyUrl);
        // After a success the text held in memory equals file 1 on disk, including the final CRLF.
        // toUtf8 is enough for this because the fixture has no byte-order mark.
        QCOMPARE(session.files.clientConfigText().text().toUtf8(), installation.read(1));
    }

    void okAgainChangesNothing() {
        Installation installation(configJson("JP", "http://10.0.0.1:3128").toUtf8());
        Session session(installation);
        QCOMPARE(session.ok(session.shown), QString());
        const auto first = installation.readAll();
        // Saving unchanged values still adds the final CRLF, so the comparison for the second "OK"
        // starts from this form. The second run must add neither another line break nor another
        // proxy member.
        QCOMPARE(first[0], crlf(configJson("JP", "http://10.0.0.1:3128")));
        QCOMPARE(session.ok(session.shown), QString());
        QCOMPARE(installation.readAll(), first);
    }

    void proxyRemovedThenAddedInOneRun() {
        Installation installation(configJson("JP", "http://10.0.0.1:3128").toUtf8());
        Session session(installation);
        // page(4) has the proxy off, which removes the member. The same ClientConfigFiles object
        // must then find the place for it again, right after SponsorId.
        QCOMPARE(session.ok(page(4)), QString());
        QCOMPARE(installation.read(1), crlf(configJson("JP")));
        QCOMPARE(session.ok(page(4, true, "proxy.lan", "3128")), QString());
        QCOMPARE(installation.read(1), crlf(configJson("JP", "http://proxy.lan:3128")));
        QCOMPARE(installation.read(4),
                 crlf(forInstance(configJson("JP", "http://proxy.lan:3128"), 4)));
    }

    void encodings_data() {
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QString>("lineBreak");
        QTest::addColumn<bool>("finalBreak");
        QTest::newRow("UTF-8 with BOM") << "utf8bom"
                                        << "\r\n"
                                        << true;
        QTest::newRow("UTF-16 LE") << "utf16le"
                                   << "\r\n"
                                   << true;
        QTest::newRow("UTF-16 BE") << "utf16be"
                                   << "\n"
                                   << false;
        QTest::newRow("no BOM, no final break") << "plain"
                                                << "\r\n"
                                                << false;
        // "\n\r" is not used as one line end: the test body takes LF for the first line and CR for
        // the second.
        QTest::newRow("no BOM, LF and CR lines") << "plain"
                                                 << "\n\r" << true;
        // In Latin-1 the "ü" is a single byte that is not valid UTF-8, so the reader must neither
        // reject nor replace it.
        QTest::newRow("bytes of another code page kept") << "latin1"
                                                         << "\n"
                                                         << true;
    }

    void encodings() {
        QFETCH(QString, encoding);
        QFETCH(QString, lineBreak);
        QFETCH(bool, finalBreak);
        Installation installation(encoded(encoding, writtenByHand("JP", lineBreak, finalBreak)));
        Session session(installation);
        QCOMPARE(session.shown.region, QStringLiteral("JP"));
        QCOMPARE(session.ok(page(7)), QString());

        const QStringList outputLines = twoLineFile("US");
        for (int n = 1; n <= 4; ++n) {
            const QString expected = forInstance(outputLines.join("\r\n") + "\r\n", n);
            QCOMPARE(installation.read(n), encoded(encoding, expected));
        }
    }

    // A region the clients reported is offered, so file 1 holding it shows it; one that no
    // client reported leaves the page's choice as it is.
    void getPpStOffersReportedRegions_data() {
        QTest::addColumn<QString>("reported");
        QTest::addColumn<QString>("shown");
        QTest::newRow("reported") << "AT FR"
                                  << "FR";
        QTest::newRow("not reported") << "AT"
                                      << "JP";
    }

    void getPpStOffersReportedRegions() {
        QFETCH(QString, reported);
        QFETCH(QString, shown);
        Installation installation(crlf(configJson("FR")));
        fakes::Sequencing sequencing;
        core::UserSettings settings;
        settings.regions = reported;
        ClientConfigFiles files(installation.layout(), sequencing.sequencer, settings);
        QCOMPARE(files.getPpSt(page(4)).region, shown);
        QCOMPARE(files.configRegion(), QStringLiteral("FR"));
    }

    // Each instance its own region: file N is file 1's text with its own ports and region, in
    // file 1's encoding, byte-order mark and CR LF line ends, as the shared region writes them.
    void eachOwnRegion_data() { encodings_data(); }

    void eachOwnRegion() {
        QFETCH(QString, encoding);
        QFETCH(QString, lineBreak);
        QFETCH(bool, finalBreak);
        Installation installation(encoded(encoding, writtenByHand("JP", lineBreak, finalBreak)));
        Session session(installation);
        const std::array<QString, 4> regions{"DE", "DE", "NL", ""};
        PsiphonPageValues values = page(2);
        values.eachOwnRegion = true;
        values.ownRegions = regions;
        QCOMPARE(session.ok(values), QString());

        for (int n = 1; n <= 4; ++n) {
            const QStringList outputLines = twoLineFile(regions[static_cast<std::size_t>(n - 1)]);
            const QString expected = forInstance(outputLines.join("\r\n") + "\r\n", n);
            QCOMPARE(installation.read(n), encoded(encoding, expected));
            QCOMPARE(session.files.regionIn(n),
                     std::optional(regions[static_cast<std::size_t>(n - 1)]));
        }
        QCOMPARE(session.files.configRegion(), QStringLiteral("DE"));
        QCOMPARE(session.sink.shown,
                 QStringList{QStringLiteral("plain: ") + ClientConfigFiles::kSavedMessage});
    }

    // The file's own byte-order mark is taken off once; one more at the start of the text is
    // a character of the text and survives a read and a write.
    void secondByteOrderMarkIsText_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("UTF-8") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF{}")
                               << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF{}\r\n");
        // One mark belongs to the file and two to the text. The expected bytes contain NULs, so
        // the length is given: 6 bytes of marks and 4 for CR and LF in UTF-16 make 10.
        QTest::newRow("UTF-16 LE, three marks")
            << QByteArray("\xFF\xFE\xFF\xFE\xFF\xFE")
            << QByteArray("\xFF\xFE\xFF\xFE\xFF\xFE\r\0\n\0", 10);
        QTest::newRow("UTF-16 BE") << QByteArray("\xFE\xFF\xFE\xFF\0{", 6)
                                   << QByteArray("\xFE\xFF\xFE\xFF\0{\0\r\0\n", 10);
    }

    void secondByteOrderMarkIsText() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, written);
        const ConfigText text = ConfigText::decode(bytes);
        QVERIFY(text.lines().value(0).startsWith(QChar(0xFEFF)));
        QCOMPARE(text.encode(), written);
        // A second round must give the same lines; if decoding took off more than one mark, each
        // save would lose another.
        QCOMPARE(ConfigText::decode(text.encode()).lines(), text.lines());
    }

    void failingWriteInTheMiddle() {
        Installation installation(configJson("JP").toUtf8());
        Session session(installation);
        // File 3 cannot be replaced: a folder stands in its place.
        QVERIFY(QFile::remove(installation.path(3)));
        QVERIFY(QDir().mkdir(installation.path(3)));
        // The working text stays file 1 as this "OK" found it.
        const QString textBefore = QString::fromUtf8(crlf(configJson("JP")));
        const QString failure = session.ok(page(7));
        QVERIFY2(failure.contains(QDir::toNativeSeparators(installation.path(3))),
                 qPrintable(failure));
        // Files are written in the order 1 to 4 and nothing is rolled back: 1 and 2 already hold
        // the new region, while 4 keeps its old text.
        QCOMPARE(installation.read(1), crlf(configJson("US")));
        QCOMPARE(installation.read(2), crlf(forInstance(configJson("US"), 2)));
        QCOMPARE(installation.read(4), QByteArray("hand-made 4"));
        QVERIFY(session.sink.shown.isEmpty());
        // The object's own state moves on only after a complete success, so it still says JP
        // although file 1 on disk says US.
        QCOMPARE(session.files.configRegion(), QStringLiteral("JP"));
        QCOMPARE(session.files.clientConfigText().text(), textBefore);

        // Once the way is clear, "OK" again completes what the failed one began.
        QVERIFY(QDir().rmdir(installation.path(3)));
        // This run starts from a file 1 that already says US and must still write the copies that
        // were left out.
        QCOMPARE(session.ok(page(7)), QString());
        QCOMPARE(installation.read(3), crlf(forInstance(configJson("US"), 3)));
        QCOMPARE(installation.read(4), crlf(forInstance(configJson("US"), 4)));
    }

    void rejectedProxy_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("field");  // the field the message names
        // The port is empty too, but the message names the host: the host is checked first.
        QTest::newRow("both empty") << ""
                                    << ""
                                    << "host is empty";
        QTest::newRow("quote") << "bad\"host"
                               << "80"
                               << "host must";
        // Put between the quotes of the JSON value, this host would end the string and add a
        // member "x" to the file.
        QTest::newRow("JSON breaking") << "h\",\"x\":\"y"
                                       << "80"
                                       << "host must";
        QTest::newRow("backslash") << "back\\slash"
                                   << "80"
                                   << "host must";
        QTest::newRow("blank") << "a host"
                               << "80"
                               << "host must";
        QTest::newRow("control character") << "a\thost"
                                           << "80"
                                           << "host must";
        // A colon separates host and port in the address, so "h:1" with port 80 could not be split
        // back into the same two fields.
        QTest::newRow("colon") << "h:1"
                               << "80"
                               << "host must";
        // Digits and dots are accepted in dotted names, but an address of four numbers must also
        // keep each within its range.
        QTest::newRow("IPv4 out of range") << "10.0.0.999"
                                           << "80"
                                           << "host must";
        QTest::newRow("empty label") << "a..b"
                                     << "80"
                                     << "host must";
        // Together with acceptedProxy this row and the next fix the range: 1 and 65535 pass, 0 and
        // 65536 do not.
        QTest::newRow("port zero") << "proxy.lan"
                                   << "0"
                                   << "port";
        QTest::newRow("port too large") << "proxy.lan"
                                        << "65536"
                                        << "port";
        QTest::newRow("port empty") << "proxy.lan"
                                    << ""
                                    << "port";
        QTest::newRow("port with text") << "10.0.0.1"
                                        << "80a"
                                        << "port";
        // QString::toInt would accept a leading blank or a plus sign, so a numeric conversion
        // alone is not enough to refuse this row and the next.
        QTest::newRow("port with blank") << "10.0.0.1"
                                         << " 80"
                                         << "port";
        QTest::newRow("port with sign") << "10.0.0.1"
                                        << "+80"
                                        << "port";
    }

    void rejectedProxy() {
        QFETCH(QString, host);
        QFETCH(QString, port);
        QFETCH(QString, field);
        Installation installation(configJson("JP", "http://10.0.0.1:3128").toUtf8());
        Session session(installation);
        // File 1 has no final CRLF yet, so even a rewrite with unchanged values would show in the
        // comparison below.
        const auto before = installation.readAll();
        // The page also asks for another region; a refused proxy must stop that change from being
        // written as well.
        const QString failure = session.ok(page(7, true, host, port));
        QVERIFY2(failure.startsWith("The upstream proxy " + field), qPrintable(failure));
        QCOMPARE(installation.readAll(), before);
        QVERIFY(session.sink.shown.isEmpty());
        // No pause was recorded, so the refusal comes before the step that waits.
        QVERIFY(session.pause.pauses.empty());
        QCOMPARE(session.files.configProxyUrl(), QStringLiteral("http://10.0.0.1:3128"));
    }

    void acceptedProxy_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("port");
        QTest::newRow("IPv4") << "10.0.0.1"
                              << "1";
        QTest::newRow("single label") << "localhost"
                                      << "65535";
        QTest::newRow("dotted name") << "proxy-1.corp_net.example"
                                     << "3128";
    }

    void acceptedProxy() {
        QFETCH(QString, host);
        QFETCH(QString, port);
        Installation installation(configJson("JP").toUtf8());
        Session session(installation);
        QCOMPARE(session.ok(page(4, true, host, port)), QString());
        // The region is the one already in the file, so the inserted address is the only change
        // besides the final CRLF.
        QCOMPARE(installation.read(1), crlf(configJson("JP", "http://" + host + ":" + port)));
    }
};

// Runs the tests on a QCoreApplication, so no display is needed. The include after it brings in
// the moc output, which a Q_OBJECT class defined in a .cpp file needs in order to link.
QTEST_GUILESS_MAIN(ClientConfigFilesTest)
#include "tst_client_config_files.moc"
