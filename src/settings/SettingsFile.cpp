#include "settings/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "core/Notice.h"
#include "core/OrvaneError.h"
#include "core/SettingsTable.h"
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

// A flag: 1 ticks the box, 0 clears it, anything else keeps the default.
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

// The stored value of `row` into `values`, which holds the default: a missing key keeps it,
// and so does a value the row's kind does not take.
void readRow(const IniProfile& ini, const core::SettingRow& row, core::UserSettings& values) {
    const QString key = row.key();
    switch (row.kind()) {
        case core::SettingKind::Text:
        case core::SettingKind::TypedNumber: {
            // A file of an older version has the first word alone, under the older key.
            const QString olderKey = row.olderKey();
            const bool fromOlderKey = !olderKey.isEmpty() && !ini.contains(kSectionName, key) &&
                                      ini.contains(kSectionName, olderKey);
            row.textIn(values) =
                ini.readString(kSectionName, fromOlderKey ? olderKey : key, row.textIn(values));
            break;
        }
        case core::SettingKind::Index:
        case core::SettingKind::Number: {
            const int stored = ini.readInteger(kSectionName, key, row.integerIn(values));
            if (row.range().contains(stored)) {
                row.integerIn(values) = stored;
            }
            break;
        }
        case core::SettingKind::Flag:
            row.flagIn(values) = readFlag(ini, key).value_or(row.flagIn(values));
            break;
        case core::SettingKind::Secret:
            break;  // the credential store's: see load() and savePassword()
    }
}

// The key of the clear-text password an older version left in the file.
QString legacyPasswordKey() {
    return core::SettingsTable::rowOf(&core::UserSettings::pass).key();
}

}  // namespace

SettingsFile::SettingsFile(QString path, CredentialStore& store, core::NoticeSink& notices,
                           CredentialStore* lanStore)
    : m_path(std::move(path)), m_store(store), m_sink(notices), m_lanStore(lanStore) {}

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
    const QString key = core::SettingsTable::rowOf(&core::UserSettings::language).key();
    return IniProfile::load(path).readString(kSectionName, key, QString());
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
    core::UserSettings values;  // the defaults, where nothing is stored
    for (const core::SettingRow& row : core::SettingsTable::rows()) {
        readRow(ini, row, values);
    }
    // A clear-text password left by an older version is known without asking the store; it
    // goes into the store at the next save. Otherwise the password is read at its first use
    // (loadPassword): asking the credential store loads its libraries and threads, and may
    // ask the user to unlock it.
    const QString legacyPassword = ini.readString(kSectionName, legacyPasswordKey(), QString());
    m_passwordPending = legacyPassword.isEmpty() || m_keptLegacyPassword;
    m_lanPasswordPending = true;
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

QString SettingsFile::loadLanPassword() {
    m_lanPasswordPending = false;
    if (m_lanStore != nullptr && !m_lanSessionOnly && m_lanStore->isAvailable()) {
        m_storedLanPassword = m_lanStore->readPassword();
        if (m_storedLanPassword) {
            return *m_storedLanPassword;
        }
    }
    return m_lanSessionStore.readPassword().value_or(QString());
}

void SettingsFile::saveLanPassword(const QString& password) {
    m_lanSessionStore.writePassword(password);
    if (m_lanStore != nullptr && !m_lanSessionOnly && m_lanStore->isAvailable()) {
        if (m_storedLanPassword == password) {
            return;
        }
        const bool kept =
            password.isEmpty() ? m_lanStore->removePassword() : m_lanStore->writePassword(password);
        if (kept) {
            m_storedLanPassword = password;
            return;
        }
        m_lanSessionOnly = true;
    }
    if (!password.isEmpty()) {
        tellOnce(
            m_toldLanSessionOnly,
            QCoreApplication::translate(
                "settings",
                "No credential store of the system is available, so the password of shared lines "
                "is kept for this session only and will be empty at the next start."));
    }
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

void SettingsFile::tellOnce(bool& told, const QString& text) {
    if (!told) {
        told = true;
        m_sink.showNotice(core::Notice::plain(text));
    }
}

void SettingsFile::save(const core::UserSettings& values) {
    // Keys this version does not know stay as they are, for the version that wrote them.
    IniProfile ini = IniProfile::load(m_path);
    for (const core::SettingRow& row : core::SettingsTable::rows()) {
        if (row.kind() == core::SettingKind::Secret) {
            continue;
        }
        if (!row.olderKey().isEmpty()) {
            ini.writeString(kSectionName, row.olderKey(), row.storedFirstWord(values));
        }
        ini.writeString(kSectionName, row.key(), row.storedText(values));
    }
    ini.writeInteger(kSectionName, QString::fromLatin1(core::SettingsTable::kVersionKey),
                     core::SettingsTable::kFormatVersion);

    // A password still pending was never read since the load: the store and any clear-text
    // entry keep what they hold.
    if (!m_passwordPending) {
        savePassword(ini, values.pass);
    }
    if (!m_lanPasswordPending) {
        saveLanPassword(values.lanPass);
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
    const QString legacyPassword = ini.readString(kSectionName, legacyPasswordKey(), QString());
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
        tellOnce(m_toldSessionOnly, notice);
    } else {
        ini.remove(kSectionName, legacyPasswordKey());
        if (!inStore && !password.isEmpty()) {
            tellOnce(
                m_toldSessionOnly,
                QCoreApplication::translate(
                    "settings",
                    "No credential store of the system is available, so the SSH password is kept "
                    "for this session only and will be empty at the next start."));
        }
    }
}

}  // namespace settings
