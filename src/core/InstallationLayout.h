#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "core/InstanceStatus.h"
#include "core/WorkingMode.h"

namespace core {

// Where everything of an installation lies, built once from the base directory: the
// instance folders with their client programs and configuration files, the ports, and the
// companion programs with their profiles. Paths come with the platform's separator.
//
// Children run in their own folders: a client in its instance folder, a companion program
// in the base directory, so that the relative paths in their command lines resolve there.
// The ports of an installation. Only tests that run several installations side by side
// change them.
struct InstallationPorts {
    std::array<std::uint16_t, kLineCount> lines{1997, 1998};
    // Instance N's HTTP proxy listens on firstInstance + N, its SOCKS proxy on
    // firstInstanceSocks + N (as its configuration file says).
    int firstInstance = 2000;
    int firstInstanceSocks = 6160;
};

class InstallationLayout {
  public:
    using Ports = InstallationPorts;

    explicit InstallationLayout(const QString& baseDir, Ports ports = Ports());

    const QString& baseDir() const { return m_baseDir; }

    // "Resources": the folder under the base directory that holds the instance folders and
    // the companion programs; a folder that holds it is an installation.
    static QString resourcesFolderName() { return QStringLiteral("Resources"); }
    // Resources/PsiphonN under the base directory.
    QString instanceFolder(int instance) const;
    // "orvxN.exe", "psiphonN.config" and the command line that starts one from the other.
    static QString executableName(int instance);
    static QString configFileName(int instance);
    static QString commandLine(int instance);
    QString executablePath(int instance) const;
    QString configFilePath(int instance) const;

    std::uint16_t instanceProxyPort(int instance) const;
    std::uint16_t instanceSocksPort(int instance) const;
    std::uint16_t linePort(int line) const;
    // The host the lines relay to: the instances' proxies listen on loopback.
    static QString instanceProxyHost() { return QStringLiteral("127.0.0.1"); }

    // Companion programs and their files, relative to the base directory.
    static QString relative(CompanionImage program);
    static QString bitviseProfile(int line);  // the SSH client's profile for line 1 or 2
    static QString proxifierProfile(const QString& profileName);
    // The image name that Stop ends.
    static QString imageName(CompanionImage program);

  private:
    QString m_baseDir;
    Ports m_ports;
};

}  // namespace core
