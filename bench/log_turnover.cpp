// log-turnover: the O-Log's heap once it is full, line after line. It fills the log's 5,000
// lines, then goes on appending lines like a client start's (in batches, each flushed as the
// window's timer would) and prints the heap in use (glibc's count of allocated bytes, mapped blocks
// included) against the moment the log was full, every `--report` lines past it. The log keeps its
// lines' text and nothing per line besides, so a healthy log's figures stay within a few kilobytes
// of zero (the kept lines' lengths vary) however many lines pass.
//
//   log-turnover [--lines N] [--batch N] [--report N] [--shown]
#include <malloc.h>
#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>

#include "app/LogView.h"

namespace {

// Small blocks in use and the large ones glibc maps on their own (a long text's buffer).
long long heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
}

QString clientLine(int i) {
    return QStringLiteral("P%1: connecting to server 51.71.%2.%3 in DE via OSSH")
        .arg(1 + i % 4)
        .arg(i % 250)
        .arg(i % 97);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption lines(QStringLiteral("lines"), QStringLiteral("past full"),
                                   QStringLiteral("N"), QStringLiteral("40000"));
    const QCommandLineOption batch(QStringLiteral("batch"), QStringLiteral("lines a flush"),
                                   QStringLiteral("N"), QStringLiteral("5"));
    const QCommandLineOption report(QStringLiteral("report"), QStringLiteral("every N lines"),
                                    QStringLiteral("N"), QStringLiteral("5000"));
    const QCommandLineOption shown(QStringLiteral("shown"), QStringLiteral("the log on screen"));
    parser.addOptions({lines, batch, report, shown});
    parser.process(application);
    const int total = std::max(1, parser.value(lines).toInt());
    const int perBatch = std::max(1, parser.value(batch).toInt());
    const int every = std::max(1, parser.value(report).toInt());

    LogView log;
    log.resize(600, 300);
    if (parser.isSet(shown)) {
        log.show();
    }
    const long long empty = heapInUse();
    int written = 0;
    const auto appendBatch = [&] {
        for (int i = 0; i < perBatch; ++i) {
            log.appendLine(clientLine(written++));
        }
        log.flush();
        QCoreApplication::processEvents();
    };
    while (written < LogView::kMaxLines) {
        appendBatch();
    }
    const long long full = heapInUse();
    std::printf("log full (%d lines, %s): heap in use %.2f MB, %.2f MB above the empty log\n",
                LogView::kMaxLines, parser.isSet(shown) ? "shown" : "hidden", double(full) / 1e6,
                double(full - empty) / 1e6);
    for (int past = 0; past < total;) {
        appendBatch();
        past = written - LogView::kMaxLines;
        if (past % every < perBatch) {
            std::printf("%7d lines past full: %+8.1f KB\n", past, double(heapInUse() - full) / 1e3);
        }
    }
    return 0;
}
