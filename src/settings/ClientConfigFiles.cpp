#include "settings/ClientConfigFiles.h"

#include <QCoreApplication>

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <chrono>

#include "core/InstallationLayout.h"
#include "core/JsonMembers.h"
#include "core/OrvaneError.h"
#include "core/Sequencer.h"
#include "core/ServerRegions.h"
#include "core/UserSettings.h"
#include "settings/SplitDelimited.h"
#include "settings/UpstreamProxyCheck.h"

namespace settings {
namespace {

constexpr std::chrono::milliseconds kAfterFirstFile{200};

// These member builders give both the text searched for and its replacement, so a member is found
// only when written exactly like this, without spaces around the colon.
QString regionMember(const QString& code) {
    return QStringLiteral("\"EgressRegion\":\"") + code + u'"';
}

QString proxyMember(const QString& url) {
    return QStringLiteral("\"UpstreamProxyUrl\":\"") + url + u'"';
}

QString sponsorMember() {
    return QStringLiteral("\"SponsorId\":\"") + QLatin1String(ClientConfigFiles::kSponsorId) + u'"';
}

QString proxyUrl(const PsiphonPageValues& values) {
    return QStringLiteral("http://") + values.proxyHost + u':' + values.proxyPort;
}

// The run of instance N's two port members, which tells the four files apart.
QString portRun(const core::InstallationLayout& layout, int instance) {
    return QStringLiteral(",\"LocalHttpProxyPort\":%1,\"LocalSocksProxyPort\":%2,")
        .arg(layout.instanceProxyPort(instance))
        .arg(layout.instanceSocksPort(instance));
}

// Only a region code (or the empty code) is ever written: anything else would be put into
// the JSON text as it stands.
QString writtenCode(const QString& region) {
    return core::ServerRegions::isCode(region) ? region : QString();
}

QString ownRegionOf(const PsiphonPageValues& values, int instance) {
    return instance == 1 ? values.region
                         : values.ownRegions[static_cast<std::size_t>(instance - 1)];
}

}  // namespace

ClientConfigFiles::ClientConfigFiles(const core::InstallationLayout& layout,
                                     core::Sequencer& sequencer, const core::UserSettings& settings)
    : m_layout(layout), m_sequencer(sequencer), m_settings(settings) {}

QString ClientConfigFiles::configPath(int instance) const {
    return m_layout.configFilePath(instance);
}

bool ClientConfigFiles::file1Present() const {
    return QFileInfo::exists(configPath(1));
}

std::optional<bool> ClientConfigFiles::emitsDiagnosticNotices(int instance) const {
    const QString name = QStringLiteral("EmitDiagnosticNotices");
    try {
        const core::JsonMembers file(ConfigText::readFile(configPath(instance)).text());
        if (!file.has(name)) {
            return false;
        }
        return file.boolean(name);
    } catch (const core::OrvaneError&) {
        return std::nullopt;
    }
}

PsiphonPageValues ClientConfigFiles::getPpSt(const PsiphonPageValues& current) {
    const QString text = ConfigText::readFile(configPath(1)).text();
    PsiphonPageValues page = current;

    const QString region = core::getJsTxt(text, QStringLiteral("EgressRegion"));
    if (core::ServerRegions::offered(m_settings.regions).contains(region)) {
        page.region = region;
    }
    m_configRegion = region;

    const QString url = core::getJsTxt(text, QStringLiteral("UpstreamProxyUrl"));
    if (!url.isEmpty()) {
        QString stripped = url;
        stripped.remove(QStringLiteral("http://"), Qt::CaseSensitive);
        QStringList segments;
        splitDelimited(u':', stripped, segments);
        // A value without a port (or with nothing but blanks) shows what there is; the
        // check at the next "OK" asks for the missing part.
        page.proxyHost = segments.value(0);
        page.proxyPort = segments.value(1);
        m_configProxyUrl = url;
        page.upstreamProxy = true;
    }
    if (!page.upstreamProxy) {
        // What unticking does to the two fields.
        page.proxyHost.clear();
        page.proxyPort.clear();
    }
    return page;
}

QString ClientConfigFiles::editedForPage(const QString& text,
                                         const PsiphonPageValues& values) const {
    QString edited = text;
    edited.replace(regionMember(m_configRegion), regionMember(writtenCode(values.region)),
                   Qt::CaseSensitive);

    if (values.upstreamProxy && !m_configProxyUrl.isEmpty()) {
        edited.replace(proxyMember(m_configProxyUrl), proxyMember(proxyUrl(values)),
                       Qt::CaseSensitive);
    } else if (values.upstreamProxy) {
        edited.replace(sponsorMember(), sponsorMember() + u',' + proxyMember(proxyUrl(values)),
                       Qt::CaseSensitive);
    } else {
        edited.remove(u',' + proxyMember(m_configProxyUrl), Qt::CaseSensitive);
    }
    return edited;
}

QString ClientConfigFiles::forInstance(const QString& file1Text, int instance,
                                       const PsiphonPageValues& values) const {
    QString text = withPorts(file1Text, instance);
    if (values.eachOwnRegion) {
        text.replace(regionMember(writtenCode(values.region)),
                     regionMember(writtenCode(ownRegionOf(values, instance))), Qt::CaseSensitive);
    }
    return text;
}

std::optional<QString> ClientConfigFiles::regionIn(int instance) const {
    try {
        const core::JsonMembers file(ConfigText::readFile(configPath(instance)).text());
        if (!file.has(QStringLiteral("EgressRegion"))) {
            return std::nullopt;
        }
        return file.text(QStringLiteral("EgressRegion"));
    } catch (const core::OrvaneError&) {
        return std::nullopt;
    }
}

QString ClientConfigFiles::withPorts(const QString& file1Text, int instance) const {
    // Each file's text comes from the one before, so the chain rests on file 1's run.
    QString text = file1Text;
    // For instance 3 the run of instance 1 becomes that of 2, then that of 3. For instance 1 the
    // loop does not run and the text comes back as it is.
    for (int next = 2; next <= instance; ++next) {
        text.replace(portRun(m_layout, next - 1), portRun(m_layout, next), Qt::CaseSensitive);
    }
    return text;
}

core::Outcome ClientConfigFiles::Button1Click(const PsiphonPageValues& values) {
    return core::attempt([&] {
        if (values.upstreamProxy) {
            UpstreamProxyCheck::check(values.proxyHost, values.proxyPort);
        }
        if (!file1Present()) {
            throw core::OrvaneError(
                QCoreApplication::translate(
                    "settings",
                    "The Psiphon settings cannot be saved: \"%1\" is not there yet. "
                    "Put the client's configuration file there first")
                    .arg(configPath(1)));
        }
        // The edits replace what file 1 holds now.
        ConfigText current = ConfigText::readFile(configPath(1));
        const QString currentText = current.text();
        m_configRegion = core::getJsTxt(currentText, QStringLiteral("EgressRegion"));
        m_configProxyUrl = core::getJsTxt(currentText, QStringLiteral("UpstreamProxyUrl"));
        m_workingText = std::move(current);

        // The edits work on a copy: a failing write leaves the working text as it was.
        ConfigText text = m_workingText;
        text.setText(editedForPage(m_workingText.text(), values));
        const QString file1Text = text.text();
        text.writeFile(configPath(1));
        // Instance 1's client may read its file at once; the others follow a moment later.
        m_sequencer.wait(kAfterFirstFile);
        m_sequencer.step([this, text, file1Text, values]() mutable {
            return core::attempt([&] { return writeOtherFiles(text, file1Text, values); });
        });
    });
}

core::Outcome ClientConfigFiles::writeOtherFiles(ConfigText& text, const QString& file1Text,
                                                 const PsiphonPageValues& values) {
    for (int instance = 2; instance <= core::kInstanceCount; ++instance) {
        text.setText(forInstance(file1Text, instance, values));
        text.writeFile(configPath(instance));
    }

    // The four files are written: the message stands even if reading file 1 back fails.
    core::Outcome outcome = core::attempt([&] {
        m_configRegion = writtenCode(values.region);
        m_configProxyUrl = values.upstreamProxy ? proxyUrl(values) : QString();
        m_workingText = ConfigText::readFile(configPath(1));
    });
    outcome.add(core::Notice::plain(QCoreApplication::translate("settings", kSavedMessage)));
    return outcome;
}

}  // namespace settings
