#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "LoadWithPassword.h"
#include "fakes/RecordingMessageSink.h"
#include "settings/KeychainCredentialStore.h"
#include "settings/SettingsFile.h"

using settings::KeychainCredentialStore;
using Answer = KeychainCredentialStore::Answer;
using Operation = KeychainCredentialStore::Operation;

namespace {

constexpr std::chrono::milliseconds kTimeout{200};

// A store that answers each request after `delay`, or never when `delay` is empty, as a
// store that waits for the user to unlock it does. Its answers can also be sent by hand
// later, after the caller has given up.
class SlowBackend final : public KeychainCredentialStore::Backend {
  public:
    struct Shared {
        std::optional<std::chrono::milliseconds> delay;
        QList<Operation> requests;
        std::vector<std::function<void(const Answer&)>> unanswered;
        QString stored;
    };

    explicit SlowBackend(std::shared_ptr<Shared> shared) : m_shared(std::move(shared)) {}

    void request(Operation operation, const QString& password,
                 std::function<void(const Answer&)> answer) override {
        m_shared->requests << operation;
        if (!m_shared->delay) {
            m_shared->unanswered.push_back(std::move(answer));
            return;
        }
        const auto shared = m_shared;
        QTimer::singleShot(*shared->delay, [shared, operation, password, answer] {
            if (operation == Operation::Write) {
                shared->stored = password;
            }
            answer(
                {Answer::Outcome::Done, operation == Operation::Read ? shared->stored : QString()});
        });
    }

  private:
    std::shared_ptr<Shared> m_shared;
};

}  // namespace

// The credential store as the window meets it: every call waits for the store's answer in
// an event loop that keeps the program going, and a store that does not answer in time is
// given up for the session.
class CredentialStoreWaitTest : public QObject {
    Q_OBJECT
  private slots:
    void waitsForASlowAnswerWithoutStoppingEvents();
    void storeThatNeverAnswersIsGivenUp();
    void settingsSurviveAStoreThatNeverAnswers();
};

void CredentialStoreWaitTest::waitsForASlowAnswerWithoutStoppingEvents() {
    auto shared = std::make_shared<SlowBackend::Shared>();
    shared->delay = std::chrono::milliseconds(60);
    KeychainCredentialStore store(std::make_unique<SlowBackend>(shared), kTimeout);
    // A timer of the window (its painting, a click) due while the store is asked.
    int ticks = 0;
    QTimer window;
    QObject::connect(&window, &QTimer::timeout, [&] { ++ticks; });
    window.start(5);

    QVERIFY(store.writePassword(QStringLiteral("secret")));
    QCOMPARE(store.readPassword().value_or("?"), QStringLiteral("secret"));
    QVERIFY(store.isAvailable());
    QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
}

void CredentialStoreWaitTest::storeThatNeverAnswersIsGivenUp() {
    auto shared = std::make_shared<SlowBackend::Shared>();
    int ticks = 0;
    QTimer window;
    QObject::connect(&window, &QTimer::timeout, [&] { ++ticks; });
    window.start(5);
    QElapsedTimer clock;
    clock.start();
    {
        KeychainCredentialStore store(std::make_unique<SlowBackend>(shared), kTimeout);
        QVERIFY(!store.isAvailable());
        QVERIFY(clock.elapsed() >= kTimeout.count() / 2);  // it waited (the timer is coarse)
        QVERIFY(ticks > 0);                                // the program went on meanwhile
        QVERIFY(store.lastError().contains("did not answer"));
        // Given up for the session: no call waits again.
        QVERIFY(!store.writePassword(QStringLiteral("secret")));
        QVERIFY(!store.readPassword());
        QVERIFY(!store.isAvailable());
        QCOMPARE(shared->requests, QList<Operation>{Operation::Read});
    }
    QVERIFY(clock.elapsed() < 5 * kTimeout.count());
    // An answer that comes after everyone gave up goes nowhere.
    for (auto& answer : shared->unanswered) {
        answer({Answer::Outcome::Done, QStringLiteral("late")});
    }
}

void CredentialStoreWaitTest::settingsSurviveAStoreThatNeverAnswers() {
    auto shared = std::make_shared<SlowBackend::Shared>();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config.kfg"));
    KeychainCredentialStore store(std::make_unique<SlowBackend>(shared), kTimeout);
    fakes::RecordingMessageSink sink;
    settings::SettingsFile file(path, store, sink);
    core::UserSettings values = loadWithPassword(file);
    values.pass = QStringLiteral("typed");
    values.user = QStringLiteral("ana");
    file.save(values);

    // Kept for the session, the user told so, everything else saved.
    QCOMPARE(loadWithPassword(file).pass, QStringLiteral("typed"));
    QCOMPARE(loadWithPassword(file).user, QStringLiteral("ana"));
    QCOMPARE(sink.shown.size(), 1);
    QVERIFY(sink.shown.first().contains("session only"));
    QCOMPARE(shared->requests.size(), 1);
}

QTEST_GUILESS_MAIN(CredentialStoreWaitTest)
#include "tst_credential_store_wait.moc"
