#include <QtTest>

#include "supervision/LineCutter.h"

using supervision::LineCutter;
using supervision::OutputLine;

// Expected lines are written "type:text", so that a table row reads like the output.
static QStringList render(const std::vector<OutputLine>& lines) {
    QStringList rendered;
    for (const auto& line : lines) {
        rendered << QStringLiteral("%1:%2").arg(line.type).arg(line.text);
    }
    return rendered;
}

class LineCutterTest : public QObject {
    Q_OBJECT
  private slots:
    void cutsBlocks_data();
    void cutsBlocks();
    void decodesCharactersSplitAcrossBlocks();
    void megabytesWithoutBreakCostNoMoreThanTheLimit();
    void decodesUtf8WhateverTheCodePage_data();
    void decodesUtf8WhateverTheCodePage();
};

void LineCutterTest::cutsBlocks_data() {
    QTest::addColumn<QList<QByteArray>>("blocks");
    QTest::addColumn<QStringList>("expected");  // after every block, then at the end

    using Blocks = QList<QByteArray>;
    QTest::newRow("LF, CR and CR LF each end one line")
        << Blocks{"a\nb\rc\r\nd\n"} << QStringList{"0:a", "0:b", "0:c", "0:d"};
    QTest::newRow("breaks in a row give empty lines")
        << Blocks{"a\n\n\r\rb\n"} << QStringList{"0:a", "0:", "0:", "0:", "0:b"};
    QTest::newRow("LF CR is two breaks") << Blocks{"a\n\rb\n"} << QStringList{"0:a", "0:", "0:b"};
    QTest::newRow("CR LF split across blocks is one break")
        << Blocks{"a\r", "\nb\n"} << QStringList{"0:a", "0:b"};
    QTest::newRow("LF after a CR LF pair is a new break")
        << Blocks{"a\r\n", "\nb\n"} << QStringList{"0:a", "0:", "0:b"};
    QTest::newRow("NUL dropped, also within a line")
        << Blocks{QByteArray("a\0b\n\0\n", 6)} << QStringList{"0:ab", "0:"};
    QTest::newRow("block ending inside a line gives its beginning, then the whole")
        << Blocks{"{\"noti", "ceType\"", ":1}\nnext\n"}
        << QStringList{"1:{\"noti", "1:{\"noticeType\"", "0:{\"noticeType\":1}", "0:next"};
    QTest::newRow("several lines and a beginning in one block")
        << Blocks{"one\ntwo\nthr", "ee\n"} << QStringList{"0:one", "0:two", "1:thr", "0:three"};
    QTest::newRow("a block of NULs repeats the beginning")
        << Blocks{"ab", QByteArray("\0\0", 2), "c\n"} << QStringList{"1:ab", "1:ab", "0:abc"};
    QTest::newRow("unfinished last line is whole at the end")
        << Blocks{"a\nlast"} << QStringList{"0:a", "1:last", "0:last"};
    QTest::newRow("nothing pending at the end gives nothing")
        << Blocks{"a\n"} << QStringList{"0:a"};
    QTest::newRow("trailing CR then end") << Blocks{"a\r"} << QStringList{"0:a"};
    QTest::newRow("no output") << Blocks{} << QStringList{};
    QTest::newRow("invalid UTF-8 becomes replacement characters")
        << Blocks{"a\xff\xfe\xc3(\xed\xa0\x80" "b\n"}
        << QStringList{QStringLiteral("0:a\ufffd\ufffd\ufffd(\ufffd\ufffd\ufffdb")};

    // A line past the limit: its beginning comes while it grows up to the limit, then the
    // line comes whole, cut there, when its break arrives.
    const qsizetype limit = LineCutter::kMaxLineBytes;
    const QByteArray nearly(limit - 1, 'x');
    QTest::newRow("a line past the limit is cut there")
        << Blocks{nearly, "ab", "cd\nnext\n"}
        << QStringList{"1:" + nearly, "0:" + nearly + "a", "0:next"};
    QTest::newRow("a line exactly at the limit is whole")
        << Blocks{nearly, "a\n"} << QStringList{"1:" + nearly, "0:" + nearly + "a"};
    QTest::newRow("a cut line ends at the end of the output")
        << Blocks{nearly + "abc"} << QStringList{"0:" + nearly + "a"};
}

void LineCutterTest::cutsBlocks() {
    QFETCH(QList<QByteArray>, blocks);
    QFETCH(QStringList, expected);

    LineCutter cutter;
    QStringList got;
    for (const auto& block : blocks) {
        got << render(cutter.feed(block));
    }
    got << render(cutter.finish());
    QCOMPARE(got, expected);
}

void LineCutterTest::decodesCharactersSplitAcrossBlocks() {
    // "Größe €" in UTF-8, cut inside the two-byte ö and inside the three-byte €.
    const QByteArray text = QStringLiteral("Gr\u00f6\u00dfe \u20ac").toUtf8();
    const qsizetype insideO = text.indexOf('\xc3') + 1;
    const qsizetype insideEuro = text.indexOf('\xe2') + 2;

    LineCutter cutter;
    const auto first = cutter.feed(text.left(insideO));
    const auto second = cutter.feed(text.mid(insideO, insideEuro - insideO));
    const auto third = cutter.feed(text.mid(insideEuro) + "\n");

    // A beginning never shows half a character; the whole line is intact.
    QCOMPARE(render(first), QStringList{"1:Gr"});
    QCOMPARE(render(second), QStringList{QStringLiteral("1:Gr\u00f6\u00dfe ")});
    QCOMPARE(render(third), QStringList{QStringLiteral("0:Gr\u00f6\u00dfe \u20ac")});
}

void LineCutterTest::megabytesWithoutBreakCostNoMoreThanTheLimit() {
    // 64 MiB in read blocks of 1 KiB: without the limit every block would hand out an ever
    // longer beginning, gigabytes of text in all.
    LineCutter cutter;
    const QByteArray block(1024, '[');
    qsizetype beginnings = 0;
    qsizetype longest = 0;
    for (int i = 0; i < 64 * 1024; ++i) {
        for (const OutputLine& line : cutter.feed(block)) {
            QCOMPARE(line.type, int(OutputLine::Beginning));
            ++beginnings;
            longest = std::max(longest, line.text.size());
        }
    }
    QCOMPARE(beginnings, LineCutter::kMaxLineBytes / block.size());
    QCOMPARE(longest, LineCutter::kMaxLineBytes);
    const auto last = cutter.feed("]\nafter\n");
    QCOMPARE(last.size(), std::size_t(2));
    QCOMPARE(last[0].text, QString(LineCutter::kMaxLineBytes, u'['));
    QCOMPARE(last[1].text, QStringLiteral("after"));
}

void LineCutterTest::decodesUtf8WhateverTheCodePage_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    // The client writes UTF-8 whatever the system's code page is (on Windows, cp1252 would
    // read these bytes as "Ã©" and the like).
    QTest::newRow("accents") << QByteArray("caf\xc3\xa9 \xc3\xbc")
                             << QStringLiteral("caf\u00e9 \u00fc");
    QTest::newRow("Persian and CJK") << QByteArray("\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85 \xe5\xaf\x86")
                                     << QStringLiteral("\u0633\u0644\u0627\u0645 \u5bc6");
    QTest::newRow("outside the basic plane")
        << QByteArray("\xf0\x9f\x94\x91 key") << QStringLiteral("\U0001F511 key");
    // A byte that is no UTF-8 is a replacement character, not a code-page letter.
    QTest::newRow("a stray Latin-1 byte") << QByteArray("caf\xe9!") << QStringLiteral("caf\ufffd!");
}

void LineCutterTest::decodesUtf8WhateverTheCodePage() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    LineCutter cutter;
    const auto lines = cutter.feed(bytes + "\r\n");
    QCOMPARE(lines.size(), std::size_t{1});
    QCOMPARE(lines.front().text, expected);
    QCOMPARE(lines.front().type, int(supervision::OutputLine::Whole));
}

QTEST_GUILESS_MAIN(LineCutterTest)
#include "tst_line_cutter.moc"
