// Multi-line texts in a right-to-left language: each line runs from the right, whatever its
// first word, and tab-separated columns are laid out as a table.
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <QtTest>

#include "app/InfoTexts.h"
#include "app/PlainTextHtml.h"
#include "app/RightToLeftText.h"

using app::PlainTextHtml;
using app::RightToLeftText;

class MessageTextsTest : public QObject {
    Q_OBJECT
  private slots:
    void marksLinesThatStartLeftToRight_data();
    void marksLinesThatStartLeftToRight();
    void pathKeepsItsLeadingSlash();
    void everyLineOfTheInfoTextsRunsFromTheRight_data();
    void everyLineOfTheInfoTextsRunsFromTheRight();
    void columnsBecomeATable();
    void tableRunsFromTheRight();
};

namespace {

const QString kMark(QChar(RightToLeftText::kMark));
const QString kLtr(QChar(RightToLeftText::kLeftToRightMark));

// The directions Qt gives the paragraphs of `document`, in order, cells included.
QList<Qt::LayoutDirection> directions(const QTextDocument& document) {
    QList<Qt::LayoutDirection> found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!block.text().isEmpty()) {
            found << block.textDirection();
        }
    }
    return found;
}

}  // namespace

void MessageTextsTest::marksLinesThatStartLeftToRight_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("expected");
    const int rtl = Qt::RightToLeft;
    QTest::newRow("latin word") << "Bitvise SSH Client \u062c\u0627\u06cc" << rtl
                                << kMark + "Bitvise SSH Client \u062c\u0627\u06cc";
    QTest::newRow("file name after spaces")
        << "    psiphon2.config\u060c" << rtl << kMark + "    psiphon2.config\u060c";
    QTest::newRow("parenthesis then latin") << "(a.config)" << rtl << kMark + kLtr + "(a.config)";
    QTest::newRow("path") << "  /tmp/orvx1.exe" << rtl << kMark + "  " + kLtr + "/tmp/orvx1.exe";
    QTest::newRow("list mark") << "- KickStart" << rtl << kMark + "- KickStart";
    QTest::newRow("figure alone") << "1997" << rtl << kMark + "1997";
    QTest::newRow("number then persian")
        << "3. \u0644\u0637\u0641\u0627\u064b" << rtl << "3. \u0644\u0637\u0641\u0627\u064b";
    QTest::newRow("persian first")
        << "\u0646\u0633\u062e\u0647 1.2" << rtl << "\u0646\u0633\u062e\u0647 1.2";
    QTest::newRow("already marked") << kMark + "Orvane" << rtl << kMark + "Orvane";
    QTest::newRow("lines and empty ones") << "a\n\n\u0628\nc\n"
                                          << rtl << kMark + "a\n\n\u0628\n" + kMark + "c\n";
    QTest::newRow("left to right unchanged")
        << "Bitvise\n1. x" << int(Qt::LeftToRight) << "Bitvise\n1. x";
}

void MessageTextsTest::marksLinesThatStartLeftToRight() {
    QFETCH(QString, text);
    QFETCH(int, direction);
    QFETCH(QString, expected);
    const QString marked =
        RightToLeftText::markLines(text, static_cast<Qt::LayoutDirection>(direction));
    QCOMPARE(marked, expected);
    // Nothing else changes.
    const auto unmarked = [](QString text) {
        return text.remove(RightToLeftText::kMark).remove(RightToLeftText::kLeftToRightMark);
    };
    QCOMPARE(unmarked(marked), unmarked(text));
}

// A path alone on its line, in a right-to-left paragraph: its "/" stays before "tmp" instead
// of moving to the right end.
void MessageTextsTest::pathKeepsItsLeadingSlash() {
    const QString marked =
        RightToLeftText::markLines(QStringLiteral("/tmp/orvx1.exe"), Qt::RightToLeft);
    QTextLayout layout(marked, QFont());
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1000);
    layout.endLayout();
    QVERIFY(line.isValid());
    const int slash = static_cast<int>(marked.indexOf(u'/'));
    const int t = static_cast<int>(marked.indexOf(u't'));
    QVERIFY2(line.cursorToX(slash) < line.cursorToX(t),
             qPrintable(QStringLiteral("%1 %2").arg(line.cursorToX(slash)).arg(line.cursorToX(t))));
}

void MessageTextsTest::everyLineOfTheInfoTextsRunsFromTheRight_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("what's new") << app::InfoTexts::whatsNew();
    QTest::newRow("notices") << app::InfoTexts::notices();
    // The About page's lines have a Latin name and figures of their own.
    QTest::newRow("latin lines") << "LinkHop\u2122 1.1\n\n1997 & 1998\n(psiphon1.config)";
}

// Laid out as a message box's text document lays out plain text: each line a paragraph whose
// direction its first strong character decides.
void MessageTextsTest::everyLineOfTheInfoTextsRunsFromTheRight() {
    QFETCH(QString, text);
    QTextDocument document;
    document.setPlainText(RightToLeftText::markLines(text, Qt::RightToLeft));
    const QList<Qt::LayoutDirection> found = directions(document);
    QVERIFY(found.size() >= 3);
    QCOMPARE(found.count(Qt::RightToLeft), found.size());
    // Unmarked, the Latin lines would run from the left: the mark is what turns them.
    document.setPlainText(text);
    QVERIFY(directions(document).contains(Qt::LeftToRight));
}

void MessageTextsTest::columnsBecomeATable() {
    const QString glossary = app::InfoTexts::glossary();
    QVERIFY(PlainTextHtml::hasColumns(glossary));
    QVERIFY(!PlainTextHtml::hasColumns(app::InfoTexts::notices()));
    QVERIFY(!PlainTextHtml::hasColumns(QStringLiteral("\tindented only\n\t\tmore")));

    QTextDocument document;
    document.setHtml(PlainTextHtml::toHtml(
        QStringLiteral("Heading <b>\n\n- A&B\tfirst\n\t\tgoes on\n- C\tsecond\nAfter"),
        Qt::LeftToRight));
    QStringList paragraphs;
    QTextTable* table = nullptr;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (QTextTable* in = qobject_cast<QTextTable*>(document.frameAt(block.position()))) {
            table = in;
        } else if (!block.text().isEmpty()) {  // not the empty block after a table
            paragraphs << block.text();
        }
    }
    // Markup in the text stays text; the empty line keeps its place.
    QCOMPARE(paragraphs.first(), QStringLiteral("Heading <b>"));
    QCOMPARE(paragraphs.size(), 3);
    QCOMPARE(paragraphs.at(1), QString(QChar::Nbsp));
    QCOMPARE(paragraphs.last(), QStringLiteral("After"));
    QVERIFY(table);
    QCOMPARE(table->rows(), 2);
    QCOMPARE(table->columns(), 2);
    const auto cell = [&](int row, int column) {
        return table->cellAt(row, column).firstCursorPosition().block().text().trimmed();
    };
    QCOMPARE(cell(0, 0), QStringLiteral("- A&B"));
    QCOMPARE(cell(0, 1), QStringLiteral("first goes on"));
    QCOMPARE(cell(1, 0), QStringLiteral("- C"));
    QCOMPARE(cell(1, 1), QStringLiteral("second"));

    // The explanations start at one place: the second column lines up.
    document.setTextWidth(400);
    const QAbstractTextDocumentLayout* layout = document.documentLayout();
    QCOMPARE(layout->blockBoundingRect(table->cellAt(0, 1).firstCursorPosition().block()).x(),
             layout->blockBoundingRect(table->cellAt(1, 1).firstCursorPosition().block()).x());
}

void MessageTextsTest::tableRunsFromTheRight() {
    QTextDocument document;
    document.setHtml(PlainTextHtml::toHtml(
        QStringLiteral("\u0641\u0631\u0647\u0646\u06af\n- KickStart\tRestart\n\t\tPsiphon 2"),
        Qt::RightToLeft));
    document.setTextWidth(400);
    const QList<Qt::LayoutDirection> found = directions(document);
    QCOMPARE(found.size(), 3);
    QCOMPARE(found.count(Qt::RightToLeft), 3);
    QTextTable* table =
        qobject_cast<QTextTable*>(document.frameAt(document.begin().next().position()));
    QVERIFY(table);
    // The term stands at the right, its explanation to its left.
    QCOMPARE(table->columns(), 2);
    const QAbstractTextDocumentLayout* layout = document.documentLayout();
    QRectF term;
    QRectF text;
    for (int column = 0; column < 2; ++column) {
        const QTextBlock block = table->cellAt(0, column).firstCursorPosition().block();
        (block.text().contains(QStringLiteral("KickStart")) ? term : text) =
            layout->blockBoundingRect(block);
    }
    QVERIFY(!term.isNull() && !text.isNull());
    QVERIFY2(term.x() > text.x(), qPrintable(QStringLiteral("%1 %2").arg(term.x()).arg(text.x())));
}

QTEST_MAIN(MessageTextsTest)
#include "tst_message_texts.moc"
