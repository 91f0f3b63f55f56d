#pragma once

#include <QString>
#include <QStringList>

namespace fakes {

// What several fakes were asked, in the order they were asked, so that a test can check the
// order of kills, pauses, restarts and program opens across them.
class Journal {
  public:
    QStringList entries;
};

// A fake that notes each call in a journal when it was given one. Built without one, it only
// keeps its own records.
class Journaled {
  public:
    Journaled() = default;
    explicit Journaled(Journal& journal) : m_journal(&journal) {}

  protected:
    void note(const QString& entry) {
        if (m_journal) {
            m_journal->entries << entry;
        }
    }

  private:
    Journal* m_journal = nullptr;
};

}  // namespace fakes
