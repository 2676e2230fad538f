#pragma once

// Where the two password settings live. They never go into the settings
// file: the editor keeps them in the desktop's keyring when one answers; the
// fallback keeps them scrambled in a file of their own that only the owner can
// read. The scrambling only keeps a password from being read at a glance; the
// file's permissions are what protect it.

#include <QString>

#include <memory>
#include <optional>

namespace skelmar {

class ISecretStore
{
public:
    virtual ~ISecretStore() = default;
    // nullopt when no secret is stored under the name.
    virtual std::optional<QString> Read(const QString &name) = 0;
    // False when the secret could not be stored.
    virtual bool Write(const QString &name, const QString &secret) = 0;
    virtual bool Remove(const QString &name) = 0;
};

// Exclusive-or with a six-character key, used from its last character
// backwards and cyclically; a character equal to its key character is kept.
// The same call unscrambles. Texts of any length are scrambled whole.
QString ScrambleText(const QString &text);

// The fallback: "secrets.store" in the settings store's folder, mode 0600,
// replaced atomically on every change.
class ScrambledSecretFile : public ISecretStore
{
public:
    // Empty folder: the settings store's current folder, looked up on each call.
    explicit ScrambledSecretFile(const QString &folder = QString());

    QString FilePath() const;

    std::optional<QString> Read(const QString &name) override;
    bool Write(const QString &name, const QString &secret) override;
    bool Remove(const QString &name) override;

private:
    QString m_folder;
};

// The store the settings use; the fallback until a front end installs another.
ISecretStore &SecretStore();
// Takes ownership; nullptr restores the fallback.
void SetSecretStore(std::unique_ptr<ISecretStore> store);

} // namespace skelmar
