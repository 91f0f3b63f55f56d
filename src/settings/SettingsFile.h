#pragma once

#include <QString>

#include "core/UserSettings.h"
#include "settings/MemoryCredentialStore.h"

namespace core {
class NoticeSink;
}

namespace settings {

class CredentialStore;
class IniProfile;

// The settings file "config.kfg": section "Orvane" with one key per row of core::SettingsTable
// (the table gives each key, its kind and its range) and "version", the format it is written
// in. A key that a file lacks, as one of an older version does, keeps its default; keys this
// version does not know are kept as they are. The password is not kept in the file but in the
// credential store; a "pass" key left by an older version is read and moved into the store at
// the first save that a store takes it, and left as it is until then.
class SettingsFile {
  public:
    static constexpr const char* kFileName = "config.kfg";
    static constexpr const char* kSection = "Orvane";

    // `notices`: where the once-only notice of a save goes; the engine shows it after the save.
    // `lanStore`: where the password of shared lines is kept, under a key of its own beside the
    // SSH password (none: for the session only).
    SettingsFile(QString path, CredentialStore& store, core::NoticeSink& notices,
                 CredentialStore* lanStore = nullptr);

    // Where the settings file lives: beside the executable (`programDir`) when a
    // config.kfg is already there (a portable installation) or that folder is writable;
    // otherwise in the user's configuration folder (`userConfigDir`), which is also kept
    // when it already holds a config.kfg and the program's folder does not.
    static QString locate(const QString& programDir, const QString& userConfigDir);
    // The same for the running program: its own folder and the platform's per-user
    // configuration folder for this application.
    static QString defaultPath();

    const QString& path() const { return m_path; }

    // The "language" key of the settings file at `path`, read before anything else so that
    // the program speaks it from its first word on; empty for the system's language.
    static QString storedLanguage(const QString& path);

    // `confLoader`: the stored values, with the defaults of core::UserSettings for a missing
    // file or key, and for a value its row does not take (a flag other than 0 or 1, a number
    // outside its range or no number at all). The password
    // is an older version's clear-text entry if there is one; otherwise it is left empty and
    // pending: it comes from loadPassword when it is first needed.
    core::UserSettings load();

    // The password in the credential store (the session's memory when no store can be
    // reached). An older version's clear-text entry is load()'s: it leaves nothing pending.
    QString loadPassword();
    // From a load that found no clear-text entry until loadPassword, the password is
    // pending: save() then leaves the stored password as it is, whatever `values.pass` holds.
    bool passwordPending() const { return m_passwordPending; }

    // The password of shared lines in its store (the session's memory when none can be
    // reached). Pending from each load until this is called: save() then leaves the stored
    // one as it is, whatever `values.lanPass` holds.
    QString loadLanPassword();
    bool lanPasswordPending() const { return m_lanPasswordPending; }

    // `confSaver`: writes all values at once, through a temporary file that replaces the
    // settings file. Throws core::OrvaneError "Unable to write to <path>" when the file
    // cannot be written; the file then keeps its earlier content. When no credential store
    // can be reached, the password is kept for this session only (an older version's
    // clear-text entry stays in the file as it is) and the user is told so, once.
    void save(const core::UserSettings& values);

  private:
    // The store that keeps the password: the system's when it can be reached, otherwise
    // the session's memory.
    CredentialStore& passwordStore();
    // Keeps `password` in the system store when it can, otherwise for the session. True when
    // the system store holds it.
    bool keepPassword(const QString& password);
    // The password's part of a save: into the store, and an older clear-text entry out of
    // `ini` once a store has taken it.
    void savePassword(IniProfile& ini, const QString& password);
    // Shows `text` unless `told` says it was shown this session; each password has its own
    // flag, so that the notice of one never hides the other's.
    void tellOnce(bool& told, const QString& text);
    // Keeps the password of shared lines in its store when it can, otherwise for the session
    // (and says so once).
    void saveLanPassword(const QString& password);

    QString m_path;
    CredentialStore& m_store;
    core::NoticeSink& m_sink;
    MemoryCredentialStore m_sessionStore;
    // What the system store holds as far as this session knows, so that an unchanged
    // password is not written again (each write may ask the user to unlock the store).
    std::optional<QString> m_storedPassword;
    // Set once the system store has refused the password: the session keeps it from then on.
    bool m_sessionOnly = false;
    bool m_toldSessionOnly = false;
    bool m_toldLanSessionOnly = false;
    // Set when the last save left an older version's clear-text password in the file.
    bool m_keptLegacyPassword = false;
    bool m_passwordPending = false;
    CredentialStore* m_lanStore;
    MemoryCredentialStore m_lanSessionStore;
    std::optional<QString> m_storedLanPassword;
    bool m_lanSessionOnly = false;
    bool m_lanPasswordPending = true;
};

}  // namespace settings
