#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>

#include "core/Outcome.h"
#include "core/PsiphonPageValues.h"
#include "settings/ConfigText.h"

namespace core {
class InstallationLayout;
class Sequencer;
struct UserSettings;
}  // namespace core

namespace settings {

using core::PsiphonPageValues;

// The four client configuration files under the base directory
// (Resources/PsiphonN/psiphonN.config): their shared server region (`EgressRegion`) and
// upstream proxy (`UpstreamProxyUrl`). The files are never parsed and re-serialised: two
// values are read out of file 1, and the files are changed by exact, case-sensitive
// replacement on file 1's text; files 2 to 4 are file 1's text with their own port pair.
class ClientConfigFiles {
  public:
    static constexpr const char* kSponsorId = "3E19C2F0A57D8E26";
    // In English as the users of the clients know it; shown translated.
    static constexpr const char* kSavedMessage =
        QT_TRANSLATE_NOOP("settings", "Psiphon Configuration Setting Saved Successfully!");

    // `settings`: the regions the clients reported (`regions`), which the page offers too.
    ClientConfigFiles(const core::InstallationLayout& layout, core::Sequencer& sequencer,
                      const core::UserSettings& settings);

    // File N's full path (N = 1..4). One spelling for every read and write, so that a
    // file system with case-sensitive names reaches the same file each time.
    QString configPath(int instance) const;

    // Whether something stands at file 1's place. Before the user has put the clients and
    // their files in place there is none, which is no error: the page keeps what it shows.
    bool file1Present() const;

    // Whether instance N's client prints its diagnostic notices (its connection attempts and
    // the servers it names), as file N's `EmitDiagnosticNotices` says: false when the member is
    // false or missing (the client's own default). Nothing when the file cannot be read, holds
    // no JSON object or gives the member another type: the client reports that itself.
    std::optional<bool> emitsDiagnosticNotices(int instance) const;

    // The `EgressRegion` value of file N, as each instance's own region drop-down shows it.
    // Nothing when the file cannot be read, holds no JSON object or no such string member.
    std::optional<QString> regionIn(int instance) const;

    // `getPpSt`: reads file 1 and gives the page values to show, starting from `current`
    // (what the page shows now: a region code that is not in the list leaves the
    // selection as it is; the list holds the regions the clients reported). Sets `configRegion` and
    // `configProxyUrl`. Throws when file 1 cannot be read or holds no JSON object, or its members
    // are not strings.
    PsiphonPageValues getPpSt(const PsiphonPageValues& current);

    // "OK": writes the four files from the page values; the step that writes the last of them
    // carries the success message as its notice. With `eachOwnRegion`, file N (N = 2..4) is
    // file 1's text with its own port pair in which the region member of file 1's code is
    // replaced by the member of instance N's code, by the same exact replacement; a region
    // that is no region code writes the empty code.
    // The proxy fields are checked first when "Upstream Proxy" is ticked; a bad one throws
    // core::OrvaneError naming it and no file changes. File 1 is read afresh first, as the
    // working text and the region and proxy that the edits replace (it may have been put in
    // place or changed since the page showed it); a missing, unreadable or unparsable file 1
    // throws core::OrvaneError naming it and no file changes. A file that cannot be written
    // throws core::OrvaneError naming it: the files before it stay written, the later ones
    // keep their content, no success message is shown and the working text,
    // `configRegion` and `configProxyUrl` stay as they were.
    core::Outcome Button1Click(const PsiphonPageValues& values);

    // File 1's text as the last "OK" read it.
    const ConfigText& clientConfigText() const { return m_workingText; }
    const QString& configRegion() const { return m_configRegion; }
    const QString& configProxyUrl() const { return m_configProxyUrl; }

    // The edits of "OK" on a text, without touching any file or state: the region and
    // proxy edits give file 1's text; `withPorts` gives the text of instance N from it.
    QString editedForPage(const QString& text, const PsiphonPageValues& values) const;
    QString withPorts(const QString& file1Text, int instance) const;
    // File N's text from file 1's: its ports, and with `eachOwnRegion` its own region.
    QString forInstance(const QString& file1Text, int instance,
                        const PsiphonPageValues& values) const;

  private:
    // The files of instances 2..4, the message, and the new working text: the end of "OK".
    core::Outcome writeOtherFiles(ConfigText& text, const QString& file1Text,
                                  const PsiphonPageValues& values);
    const core::InstallationLayout& m_layout;
    core::Sequencer& m_sequencer;
    const core::UserSettings& m_settings;
    ConfigText m_workingText;
    QString m_configRegion;
    QString m_configProxyUrl;
};

}  // namespace settings
