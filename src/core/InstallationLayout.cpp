/*
 * Works out the names, paths and ports of an installation from its base directory and port
 * settings, without touching the disk. Member functions that need the base directory or the ports
 * are const methods of an instance; the static ones give bare names or paths relative to the base
 * directory. Instances and lines are counted from 1.
 */
#include "core/InstallationLayout.h"

#include <QDir>

namespace core {
namespace {

// A path below the base directory in the platform's spelling: on Windows exactly
// "Resources\Tools\...", elsewhere with slashes so that the started program can open it.
QString native(const QString& slashPath) {
    return QDir::toNativeSeparators(slashPath);
}

std::size_t lineIndex(int line) {
    Q_ASSERT(line >= 1 && line <= kLineCount);
    return static_cast<std::size_t>(line - 1);
}

}  // namespace

InstallationLayout::InstallationLayout(const QString& baseDir, Ports ports)
    : m_baseDir(native(baseDir)), m_ports(ports) {}

QString InstallationLayout::instanceFolder(int instance) const {
    // Converted after joining, because QDir joins with a slash even when the base directory
    // already has backslashes.
    return native(QDir(m_baseDir).filePath(resourcesFolderName() +
                                           QStringLiteral("/Psiphon%1").arg(instance)));
}

QString InstallationLayout::executableName(int instance) {
    return QStringLiteral("orvx%1.exe").arg(instance);
}

QString InstallationLayout::configFileName(int instance) {
    return QStringLiteral("psiphon%1.config").arg(instance);
}

QString InstallationLayout::commandLine(int instance) {
    // Instance 2 gives "orvx2.exe -config psiphon2.config". The configuration name has no folder,
    // so it is found only when the client's working directory is the instance folder.
    return executableName(instance) + QStringLiteral(" -config ") + configFileName(instance);
}

QString InstallationLayout::executablePath(int instance) const {
    return native(QDir(instanceFolder(instance)).filePath(executableName(instance)));
}

QString InstallationLayout::configFilePath(int instance) const {
    return native(QDir(instanceFolder(instance)).filePath(configFileName(instance)));
}

std::uint16_t InstallationLayout::instanceProxyPort(int instance) const {
    // The configured number lies one below the port of instance 1: with 8080, instance 1 gets
    // 8081. The sum must stay within 65535, or the cast wraps it round.
    return static_cast<std::uint16_t>(m_ports.firstInstance + instance);
}

std::uint16_t InstallationLayout::instanceSocksPort(int instance) const {
    return static_cast<std::uint16_t>(m_ports.firstInstanceSocks + instance);
}

std::uint16_t InstallationLayout::linePort(int line) const {
    return m_ports.lines[lineIndex(line)];
}

QString InstallationLayout::relative(CompanionImage program) {
    switch (program) {
        case CompanionImage::Bitvise:
            return native(QStringLiteral("Resources/Tools/Bitvise/BvSSH.exe"));
        case CompanionImage::Proxifier:
            break;
    }
    // Reached by the Proxifier case through its break; placed after the switch, it gives every
    // path a return value.
    return native(QStringLiteral("Resources/Tools/Proxifier/Proxifier.exe"));
}

QString InstallationLayout::bitviseProfile(int line) {
    // Any line other than 1 gets the second profile.
    return native(QStringLiteral("Resources/Tools/Bitvise/")) +
           (line == 1 ? QStringLiteral("Wendal.bscp") : QStringLiteral("Wendal2.bscp"));
}

QString InstallationLayout::proxifierProfile(const QString& profileName) {
    // The name is appended as given, so it must already carry its extension.
    return native(QStringLiteral("Resources/Tools/Proxifier/Profiles/")) + profileName;
}

QString InstallationLayout::imageName(CompanionImage program) {
    switch (program) {
        case CompanionImage::Bitvise:
            // Lower case here but "BvSSH.exe" in relative(), so a case-sensitive comparison of the
            // two fails.
            return QStringLiteral("bvssh.exe");
        case CompanionImage::Proxifier:
            break;
    }
    return QStringLiteral("Proxifier.exe");
}

}  // namespace core
