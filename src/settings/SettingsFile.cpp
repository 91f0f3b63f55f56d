#include "settings/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "core/MessageSink.h"
#include "core/OrvaneError.h"
#include "platform/ProductNames.h"
#include "settings/CredentialStore.h"
#include "settings/IniProfile.h"

namespace settings {
namespace {

const QString kSectionName = QString::fromLatin1(SettingsFile::kSection);

// Whether a new file can be made in `folder`: tried for real, since permission bits say
// nothing about read-only mounts, access lists or a folder that does not exist.
bool canCreateFileIn(const QString& folder) {
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        return false;
    }
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("config.kfg.XXXXXX")));
    return probe.open();
}

// "auto" and "tos": 1 ticks the box, 0 clears it, anything else keeps the default.
std::optional<bool> readFlag(const IniProfile& ini, const QString& key) {
    switch (ini.readInteger(kSectionName, key, -1)) {
        case 0:
            return false;
        case 1:
            return true;
        default:
            return std::nullopt;
    }
}

// A number of seconds: a value outside its range, or no number, keeps the default.
int readSeconds(const IniProfile& ini, const QString& key, int defaultValue,
                core::UserSettings::SecondsRange range) {
    const int value = ini.readInteger(kSectionName, key, defaultValue);
    return value >= range.min && value <= range.max ? value : defaultValue;
}

}  // namespace

SettingsFile::SettingsFile(QString path, CredentialStore& store, core::MessageSink& sink)
    : m_path(std::move(path)), m_store(store), m_sink(sink) {}

QString SettingsFile::locate(const QString& programDir, const QString& userConfigDir) {
    const QString fileName = QString::fromLatin1(kFileName);
    QString besideProgram = QDir(programDir).filePath(fileName);
    QString perUser = QDir(userConfigDir).filePath(fileName);
    if (QFileInfo(besideProgram).isFile()) {
        return besideProgram;
    }
    if (QFileInfo(perUser).isFile()) {
        return perUser;
    }
    return canCreateFileIn(programDir) ? besideProgram : perUser;
}

QString SettingsFile::storedLanguage(const QString& path) {
    return IniProfile::load(path).readString(kSectionName, QStringLiteral("language"), QString());
}

QString SettingsFile::defaultPath() {
    // The per-user folder keeps the name it has always had, whatever the application's
    // name for its data folder, so that stored settings are found after an update.
    const QString userConfigDir =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
            .filePath(QString::fromLatin1(platform::product::kName));
    return locate(QCoreApplication::applicationDirPath(), userConfigDir);
}

CredentialStore& SettingsFile::passwordStore() {
    return !m_sessionOnly && m_store.isAvailable() ? m_store : m_sessionStore;
}

core::UserSettings SettingsFile::load() {
    const IniProfile ini = IniProfile::load(m_path);
    const auto text = [&](const char* key, const QString& defaultValue) {
        return ini.readString(kSectionName, QString::fromLatin1(key), defaultValue);
    };

    core::UserSettings values;  // the defaults, where nothing is stored
    values.host = text("host", values.host);
    values.user = text("user", values.user);
    values.limit = text("limit", values.limit);
    values.timeout = text("timeout", values.timeout);
    values.tun = ini.readInteger(kSectionName, QStringLiteral("tun"), values.tun);
    values.skin = ini.readInteger(kSectionName, QStringLiteral("skin"), values.skin);
    values.autoReset = readFlag(ini, QStringLiteral("auto")).value_or(values.autoReset);
    values.kickstart = readFlag(ini, QStringLiteral("tos")).value_or(values.kickstart);
    values.shareOnLan = readFlag(ini, QStringLiteral("lan")).value_or(values.shareOnLan);
    values.pressStart = readFlag(ini, QStringLiteral("pressstart")).value_or(values.pressStart);
    values.proxyCheck = readFlag(ini, QStringLiteral("check")).value_or(values.proxyCheck);
    values.checkUrl = text("checkurl", values.checkUrl);
    values.language = text("language", values.language);
    values.checkTimeoutSec =
        readSeconds(ini, QStringLiteral("checktimeout"), values.checkTimeoutSec,
                    core::UserSettings::kCheckTimeoutRange);
    values.checkIdleSec = readSeconds(ini, QStringLiteral("checkidle"), values.checkIdleSec,
                                      core::UserSettings::kCheckIdleRange);
    // A clear-text password left by an older version is known without asking the store; it
    // goes into the store at the next save. Otherwise the password is read at its first use
    // (loadPassword): asking the credential store loads its libraries and threads, and may
    // ask the user to unlock it.
    const QString legacyPassword = text("pass", QString());
    m_passwordPending = legacyPassword.isEmpty() || m_keptLegacyPassword;
    if (!m_passwordPending) {
        values.pass = legacyPassword;
    }
    return values;
}

QString SettingsFile::loadPassword() {
    CredentialStore& store = passwordStore();
    const std::optional<QString> stored = store.readPassword();
    if (&store == &m_store) {
        m_storedPassword = stored;
    }
    // Pending until the store has answered: a save while it is asked (its wait lets the
    // window be closed) leaves the stored password alone.
    m_passwordPending = false;
    return stored.value_or(QString());
}

bool SettingsFile::keepPassword(const QString& password) {
    if (&passwordStore() == &m_store) {
        if (m_storedPassword == password) {
            return true;
        }
        const bool kept =
            password.isEmpty() ? m_store.removePassword() : m_store.writePassword(password);
        if (kept) {
            m_storedPassword = password;
            return true;
        }
        m_sessionOnly = true;
    }
    m_sessionStore.writePassword(password);
    return false;
}

void SettingsFile::tellOnce(const QString& text) {
    if (!m_toldSessionOnly) {
        m_toldSessionOnly = true;
        m_sink.showPlain(text);
    }
}

void SettingsFile::save(const core::UserSettings& values) {
    IniProfile ini = IniProfile::load(m_path);
    const auto text = [&](const char* key, const QString& value) {
        ini.writeString(kSectionName, QString::fromLatin1(key), value);
    };
    text("host", values.host);
    text("user", values.user);
    text("limit", values.limit);
    text("timeout", values.timeout);
    ini.writeInteger(kSectionName, QStringLiteral("tun"), values.tun);
    ini.writeInteger(kSectionName, QStringLiteral("skin"), values.skin);
    ini.writeInteger(kSectionName, QStringLiteral("auto"), values.autoReset ? 1 : 0);
    ini.writeInteger(kSectionName, QStringLiteral("tos"), values.kickstart ? 1 : 0);
    ini.writeInteger(kSectionName, QStringLiteral("lan"), values.shareOnLan ? 1 : 0);
    ini.writeInteger(kSectionName, QStringLiteral("pressstart"), values.pressStart ? 1 : 0);
    ini.writeInteger(kSectionName, QStringLiteral("check"), values.proxyCheck ? 1 : 0);
    text("checkurl", values.checkUrl);
    ini.writeInteger(kSectionName, QStringLiteral("checktimeout"), values.checkTimeoutSec);
    ini.writeInteger(kSectionName, QStringLiteral("checkidle"), values.checkIdleSec);
    text("language", values.language);

    // A password still pending was never read since the load: the store and any clear-text
    // entry keep what they hold.
    if (!m_passwordPending) {
        savePassword(ini, values.pass);
    }

    QDir().mkpath(QFileInfo(m_path).absolutePath());
    if (!ini.save(m_path)) {
        throw core::OrvaneError(
            QCoreApplication::translate("settings", "Unable to write to %1")
                .arg(QDir::toNativeSeparators(QFileInfo(m_path).absoluteFilePath())));
    }
}

void SettingsFile::savePassword(IniProfile& ini, const QString& password) {
    const bool inStore = keepPassword(password);
    // The password is never put into the file in clear text. A clear-text entry that an
    // older version left is removed once a store has taken the password; until then it
    // stays exactly as it is, so that no start ever finds the password gone.
    const QString legacyPassword = ini.readString(kSectionName, QStringLiteral("pass"), QString());
    m_keptLegacyPassword = !inStore && !legacyPassword.isEmpty() && !password.isEmpty();
    if (m_keptLegacyPassword) {
        QString notice = QCoreApplication::translate(
            "settings",
            "No credential store of the system is available, so the SSH password that an "
            "earlier version saved in config.kfg stays there in clear text. It moves into the "
            "system's credential store at a later close, once one is available.");
        if (password != legacyPassword) {
            notice += QCoreApplication::translate(
                "settings", " The password typed in this session is kept for this session only.");
        }
        tellOnce(notice);
    } else {
        ini.remove(kSectionName, QStringLiteral("pass"));
        if (!inStore && !password.isEmpty()) {
            tellOnce(QCoreApplication::translate(
                "settings",
                "No credential store of the system is available, so the SSH password is kept "
                "for this session only and will be empty at the next start."));
        }
    }
}

}  // namespace settings
