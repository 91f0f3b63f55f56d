#pragma once

#include <QList>
#include <utility>

#include "core/Notice.h"
#include "core/Outcome.h"

namespace engine {

// Keeps the notices of a part that has no Outcome to carry them (the settings file tells its
// notice from deep inside a save), until the engine puts them into the operation's Outcome.
class NoticeCollector final : public core::NoticeSink {
  public:
    void showNotice(const core::Notice& notice) override { m_notices.push_back(notice); }

    // `outcome` with every notice kept since the last call, which are then forgotten.
    core::Outcome into(core::Outcome outcome) {
        outcome.add(std::exchange(m_notices, {}));
        return outcome;
    }

  private:
    QList<core::Notice> m_notices;
};

}  // namespace engine
