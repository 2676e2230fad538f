#pragma once

// Passwords in the desktop's keyring (Secret Service, KWallet). The editor
// installs this store at start when a keyring answers; otherwise the settings
// keep using the scrambled owner-only file.

#include "settings/SecretStore.h"

namespace skelmar {

class KeychainSecretStore : public ISecretStore
{
public:
    explicit KeychainSecretStore(const QString &service = QStringLiteral("skelmar"));

    // A secret still in the fallback file (kept there while no keyring ran)
    // is moved into the keyring the first time it is read.
    std::optional<QString> Read(const QString &name) override;
    bool Write(const QString &name, const QString &secret) override;
    bool Remove(const QString &name) override;

    // True when a keyring answers a read.
    static bool IsAvailable(const QString &service = QStringLiteral("skelmar"));

private:
    QString m_service;
    ScrambledSecretFile m_fallback;
};

// Installs the keyring store when one answers; returns whether it did.
bool InstallKeychainSecretStoreIfAvailable();

} // namespace skelmar
