#pragma once

#include <QString>

#include "core/Outcome.h"
#include "settings/ConfigText.h"
#include "settings/PsiphonPageValues.h"

namespace core {
class InstallationLayout;
class MessageSink;
class Sequencer;
}  // namespace core

namespace settings {

// The four client configuration files under the base directory
// (Resources/PsiphonN/psiphonN.config): their shared server region (`EgressRegion`) and
// upstream proxy (`UpstreamProxyUrl`). The files are never parsed and re-serialised: two
// values are read out of file 1, and the files are changed by exact, case-sensitive
// replacement on file 1's text; files 2 to 4 are file 1's text with their own port pair.
class ClientConfigFiles {
  public:
    static constexpr const char* kSponsorId = "3E19C2F0A57D8E26";
    static constexpr const char* kSavedMessage =
        "Psiphon Configuration Setting Saved Successfully!";

    ClientConfigFiles(const core::InstallationLayout& layout, core::MessageSink& sink,
                      core::Sequencer& sequencer);

    // File N's full path (N = 1..4). One spelling for every read and write, so that a
    // file system with case-sensitive names reaches the same file each time.
    QString configPath(int instance) const;

    // Whether something stands at file 1's place. Before the user has put the clients and
    // their files in place there is none, which is no error: the page keeps what it shows.
    bool file1Present() const;

    // `getPpSt`: reads file 1 and gives the page values to show, starting from `current`
    // (what the page shows now: a region code that is not in the list leaves the
    // selection as it is). Sets `configRegion` and `configProxyUrl`. Throws when file 1
    // cannot be read or holds no JSON object, or its members are not strings.
    PsiphonPageValues getPpSt(const PsiphonPageValues& current);

    // The `enDis` selector that a click of "Upstream Proxy" applies: 2 enables the proxy
    // fields, 1 empties and disables them.
    static int CheckBox1Click(bool checked) { return checked ? 2 : 1; }

    // "OK": writes the four files from the page values and shows the success message.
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

  private:
    // The files of instances 2..4, the message, and the new working text: the end of "OK".
    void writeOtherFiles(ConfigText& text, const QString& file1Text,
                         const PsiphonPageValues& values);
    const core::InstallationLayout& m_layout;
    core::MessageSink& m_sink;
    core::Sequencer& m_sequencer;
    ConfigText m_workingText;
    QString m_configRegion;
    QString m_configProxyUrl;
};

}  // namespace settings
