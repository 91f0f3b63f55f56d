#pragma once

#include <memory>

#include "settings/CredentialStore.h"

namespace settings {

// The system's own password store: the Credential Manager on Windows (a generic credential
// named "Orvane XE/ssh-password"), the Secret Service through QtKeychain elsewhere.
std::unique_ptr<CredentialStore> makeCredentialStore();

}  // namespace settings
