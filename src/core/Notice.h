#pragma once

#include <QString>
#include <utility>

namespace core {

// A message an operation of the engine has for the user: that something was saved, that a
// client could not be started. The engine never shows one itself: it travels with the
// operation's Outcome and is shown once the operation's steps are done.
struct Notice {
    enum class Kind {
        Plain,  // no icon, titled with the application title
        Error,  // error icon, titled with the application title
    };

    Kind kind = Kind::Plain;
    QString text;

    static Notice plain(QString text) { return {Kind::Plain, std::move(text)}; }
    static Notice error(QString text) { return {Kind::Error, std::move(text)}; }

    friend bool operator==(const Notice&, const Notice&) = default;
};

// Where notices go: the application's report shows them, the engine keeps those of a part
// that has no Outcome to carry them, a test records them.
class NoticeSink {
  public:
    virtual ~NoticeSink() = default;
    virtual void showNotice(const Notice& notice) = 0;
};

}  // namespace core
