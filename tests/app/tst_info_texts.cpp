/*
 * Checks the form of the texts that InfoTexts supplies and the boxes they are shown in. Most tests
 * split a text at its newlines and look at single lines: the heading and rule on top, then
 * numbering, order or tabs below. The last two pass a recording sink to the show functions and
 * compare what it received with the same texts. No test depends on another.
 */
#include <QRegularExpression>
#include <QtTest>

#include "app/InfoTexts.h"
#include "fakes/RecordingMessageSink.h"

using app::InfoTexts;

class InfoTextsTest : public QObject {
    Q_OBJECT
  private slots:
    void eachTextOpensWithHeadingAndRule_data();
    void eachTextOpensWithHeadingAndRule();
    void whatsNewListsVersionsNewestFirst();
    void noticesAreNumberedOneToSix();
    void glossaryEntriesUseTabsAndContinuations();
    void readMeShowsWhatsNewThenNotices();
    void helpShowsTheGlossaryOnly();
};

void InfoTextsTest::eachTextOpensWithHeadingAndRule_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("heading");
    QTest::newRow("what's new") << InfoTexts::whatsNew()
                                << "What's New in this Version - Apa yang Baru";
    QTest::newRow("notices") << InfoTexts::notices() << "Orvane Notices - Baca Saya - Read Me";
    QTest::newRow("glossary") << InfoTexts::glossary() << "Kamus Orvane";
}

void InfoTextsTest::eachTextOpensWithHeadingAndRule() {
    QFETCH(QString, text);
    QFETCH(QString, heading);
    const QStringList lines = text.split(QLatin1Char('\n'));
    QVERIFY(lines.size() > 3);
    QCOMPARE(lines.at(0), heading);
    // The rule is 45 hyphens for each text, whatever the length of its heading.
    QCOMPARE(lines.at(1), QString(45, QLatin1Char('-')));
    QVERIFY(!text.contains(QLatin1Char('\r')));
    // A newline at the end would add an empty last element to the split, and the tests that read
    // lines.last() expect real words there.
    QVERIFY(!text.endsWith(QLatin1Char('\n')));
}

void InfoTextsTest::whatsNewListsVersionsNewestFirst() {
    const QStringList lines = InfoTexts::whatsNew().split(QLatin1Char('\n'));
    // indexOf matches a whole line and gives -1 when there is none.
    const qsizetype v12 = lines.indexOf(QStringLiteral("Versi 1.2 XE"));
    const qsizetype v11 = lines.indexOf(QStringLiteral("Versi 1.1 XE"));
    const qsizetype v10 = lines.indexOf(QStringLiteral("Versi 1.0 XE"));
    // The first two lines are the heading and the rule, so 1.2 must come after index 1. A missing
    // version fails as well: its -1 breaks the rising order.
    QVERIFY(v12 > 1 && v11 > v12 && v10 > v11);
    // Each section has numbered items starting at 1.
    for (const qsizetype heading : {v12, v11, v10}) {
        QVERIFY(lines.at(heading + 1).startsWith(QStringLiteral("1. ")));
        QVERIFY(lines.mid(heading + 1).join(QLatin1Char('\n')).contains(QStringLiteral("\n2. ")));
    }
    // Joined with spaces, so that a phrase split at a line end, such as "Bitvise SSH Client", can
    // still match.
    const QString v10Section = lines.mid(v10).join(QLatin1Char(' '));
    for (const char* word : {"1.4", "IP checker", "Plink", "multi-skin", "Bitvise SSH Client"}) {
        QVERIFY2(v10Section.contains(QLatin1String(word)), word);
    }
    QVERIFY(!lines.last().isEmpty());  // a closing line
}

void InfoTextsTest::noticesAreNumberedOneToSix() {
    const QStringList lines = InfoTexts::notices().split(QLatin1Char('\n'));
    QVERIFY(lines.at(2).isEmpty());
    // Matches only at the very start of a line, so numbers inside a sentence or on an indented
    // line are not counted.
    static const QRegularExpression numbered(QStringLiteral("^(\\d+)\\. "));
    QList<int> numbers;
    for (const QString& line : lines) {
        const auto match = numbered.match(line);
        if (match.hasMatch()) {
            numbers << match.captured(1).toInt();
        }
    }
    // Comparing the full list catches gaps, repeats and wrong order: 1, 2, 2, 3 would fail. The
    // outer parentheses keep the macro from splitting the list at its commas.
    QCOMPARE(numbers, (QList<int>{1, 2, 3, 4, 5, 6}));
    const QString text = InfoTexts::notices();
    for (const char* file : {"psiphon1.config", "psiphon2.config", "psiphon3.config"}) {
        QVERIFY2(text.contains(QLatin1String(file)), file);
    }
    // An indented closing line, then thanks.
    QVERIFY(lines.at(lines.size() - 2).startsWith(QLatin1Char(' ')));
    QVERIFY(lines.last().contains(QStringLiteral("Terima kasih")));
}

void InfoTextsTest::glossaryEntriesUseTabsAndContinuations() {
    // Drops the heading and the rule, so that each remaining line must be an entry or a
    // continuation.
    const QStringList lines = InfoTexts::glossary().split(QLatin1Char('\n')).mid(2);
    QStringList terms;
    for (const QString& line : lines) {
        if (line.startsWith(QStringLiteral("- "))) {
            // The tab ends the term. In a line starting with "- KickStart" and a tab, the tab is
            // at 11, and mid(2, 9) gives "KickStart". The term may not be empty, and something
            // must follow the tab.
            const qsizetype tab = line.indexOf(QLatin1Char('\t'));
            QVERIFY2(tab > 2 && tab + 1 < line.size(), qPrintable(line));
            terms << line.mid(2, tab - 2);
        } else {
            // A continuation has two tabs and at least one more character, so a blank line between
            // entries fails too.
            QVERIFY2(line.startsWith(QStringLiteral("\t\t")) && line.size() > 2, qPrintable(line));
        }
    }
    QCOMPARE(terms, (QStringList{"KickStart", "AutoResetLimit", "UpStreamProxy", "Server Region",
                                 "Working Mode", "O-Tunnel"}));
    QVERIFY(InfoTexts::glossary().contains(QStringLiteral("443")));
}

void InfoTextsTest::readMeShowsWhatsNewThenNotices() {
    fakes::RecordingMessageSink messages;
    InfoTexts::showReadMe(messages);
    // The list keeps the order of the calls, so this checks the sequence and the kind of each box
    // as well as the texts.
    QCOMPARE(messages.shown, (QStringList{QStringLiteral("information: ") + InfoTexts::whatsNew(),
                                          QStringLiteral("plain: ") + InfoTexts::notices()}));
}

void InfoTextsTest::helpShowsTheGlossaryOnly() {
    fakes::RecordingMessageSink messages;
    InfoTexts::showHelp(messages);
    QCOMPARE(messages.shown, QStringList{QStringLiteral("information: ") + InfoTexts::glossary()});
}

// A core application is enough, since the recording sink takes the place of real message boxes.
QTEST_GUILESS_MAIN(InfoTextsTest)
#include "tst_info_texts.moc"
