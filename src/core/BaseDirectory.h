#pragma once

#include <QString>
#include <optional>

namespace core {

// The base directory: the folder whose Resources/Psiphon1..4 hold the four clients and their
// configuration files.
//
// A folder given on the command line is used as it is, or refused when it is missing, not a
// folder or cannot be read. Otherwise a portable installation wins: the current directory
// when it holds Resources/, else the program's own folder when that holds Resources/. An
// installed program started from a desktop menu has neither (its current directory is the
// home folder), and uses the per-user data folder, where the first start lays out the
// instance folders for the user to fill.
class BaseDirectory {
  public:
    enum class Source { CommandLine, CurrentDir, ProgramDir, UserData };

    struct Choice {
        QString path;  // absolute; empty when refused
        Source source = Source::CommandLine;
        QString error;  // why a folder given on the command line is refused
        bool ok() const { return error.isEmpty(); }
    };

    // Reads only whether folders exist and can be read; creates nothing.
    static Choice choose(const QString& currentDir, const QString& programDir,
                         const QString& userDataDir, const std::optional<QString>& given);

    // Creates every instance folder of the installation in `dir` that is missing, with a note
    // in each new one that says which files go there. Folders that already exist are left as
    // they are. Returns an error text, empty on success.
    static QString createLayout(const QString& dir);

    static constexpr const char* kNoteFileName = "PUT-CLIENT-HERE.txt";
};

}  // namespace core
