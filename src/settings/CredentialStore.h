#pragma once

#include <QString>
#include <optional>

namespace settings {

// Where the SSH password is kept at rest, out of the settings file.
class CredentialStore {
  public:
    virtual ~CredentialStore() = default;

    // Whether the store can be reached. A store that cannot keeps nothing.
    virtual bool isAvailable() = 0;
    // The stored password, empty when none is stored; nullopt when the store cannot be
    // reached.
    virtual std::optional<QString> readPassword() = 0;
    // Stores `password`, replacing any earlier one. False when it could not be stored.
    virtual bool writePassword(const QString& password) = 0;
    // Forgets the stored password. True also when there was none.
    virtual bool removePassword() = 0;
};

}  // namespace settings
