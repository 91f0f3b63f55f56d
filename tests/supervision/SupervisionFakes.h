#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "core/InstanceStarter.h"
#include "core/MessageSink.h"
#include "core/Pause.h"
#include "core/UserInputs.h"
#include "platform/ProcessTable.h"

// Test doubles for the seams that supervision reaches the outside world through. All of
// them record what they were asked, in order, into one shared journal when given one, so a
// test can check the order of kills, pauses and starts across them.

class Journal {
  public:
    void add(const QString& entry) { entries << entry; }
    QStringList entries;
};

class RecordingProcessTable final : public platform::ProcessTable {
  public:
    explicit RecordingProcessTable(Journal& journal) : m_journal(journal) {}
    int killByImageName(const std::string& imageName) override {
        m_journal.add(QStringLiteral("kill ") + QString::fromStdString(imageName));
        return 0;
    }

  private:
    Journal& m_journal;
};

class RecordingPause final : public core::Pause {
  public:
    explicit RecordingPause(Journal& journal) : m_journal(journal) {}
    void pause(std::chrono::milliseconds duration) override {
        m_journal.add(QStringLiteral("pause %1").arg(duration.count()));
    }

  private:
    Journal& m_journal;
};

class RecordingMessages final : public core::MessageSink {
  public:
    void showPlain(const QString& text) override { plain << text; }
    void showInformation(const QString& text) override { information << text; }
    void showError(const QString& text) override { errors << text; }

    QStringList plain;
    QStringList information;
    QStringList errors;
};

class FakeInputs final : public core::UserInputs {
  public:
    QString limitText() const override { return limit; }
    bool limitEnabled() const override { return limitOn; }
    QString kickstartLimitText() const override { return kickstartLimit; }
    bool kickstartEnabled() const override { return kickstartOn; }
    int workingMode() const override { return mode; }
    QString sshHost() const override { return {}; }
    QString sshUser() const override { return {}; }
    QString sshPassword() const override { return {}; }

    QString limit = QStringLiteral("100");
    bool limitOn = false;
    QString kickstartLimit = QStringLiteral("20");
    bool kickstartOn = true;
    int mode = 0;
};

// Records every restart; `onStart` lets a test make a restart fail.
class RecordingStarter final : public core::InstanceStarter {
  public:
    void startInstance(int instance) override {
        if (onStart) {
            onStart(instance);
        }
        started.push_back(instance);
    }

    std::vector<int> started;
    std::function<void(int)> onStart;
};
