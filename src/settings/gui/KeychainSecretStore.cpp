/*
 * Keeps passwords in the desktop keyring through QtKeychain, with a ScrambledSecretFile as the
 * fallback. Each call runs one job to completion before it returns. A read moves a secret found
 * only in the fallback into the keyring, and a removal clears both places. When built without
 * keychain support, every call goes straight to the fallback and no keyring is ever reported
 * available, so InstallKeychainSecretStoreIfAvailable leaves the current store in place.
 */
#include "settings/gui/KeychainSecretStore.h"

#include <QLoggingCategory>

#ifdef SKELMAR_HAVE_KEYCHAIN
#include <QEventLoop>
#include <qt6keychain/keychain.h>
#endif

namespace skelmar {

Q_LOGGING_CATEGORY(lcKeychain, "skelmar.settings.keychain")

#ifdef SKELMAR_HAVE_KEYCHAIN

namespace {

// The keyring's jobs finish asynchronously; the settings API is synchronous,
// so each job runs in a local event loop. Some backends finish inside start(),
// hence the flag.
void RunJob(QKeychain::Job &job)
{
    // The job lives on the stack, so auto-deletion would free it a second time after it finishes.
    job.setAutoDelete(false);
    job.setInsecureFallback(false); // never a plain-text copy in a settings file
    bool done = false;
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        done = true;
        loop.quit();
    });
    job.start();
    if (!done)
        loop.exec();
}

} // namespace

KeychainSecretStore::KeychainSecretStore(const QString &service) : m_service(service) {}

std::optional<QString> KeychainSecretStore::Read(const QString &name)
{
    QKeychain::ReadPasswordJob job(m_service);
    job.setKey(name);
    RunJob(job);
    if (job.error() == QKeychain::NoError)
        return job.textData();
    // A keyring error other than a missing entry returns nothing and leaves the fallback
    // untouched.
    if (job.error() != QKeychain::EntryNotFound) {
        qCWarning(lcKeychain) << "cannot read" << name << "from the keyring:" << job.errorString();
        return std::nullopt;
    }
    const auto old = m_fallback.Read(name);
    // The fallback copy is dropped only once the keyring holds it. If the write fails, the copy
    // stays and the next read tries again, while this read still returns it.
    if (old && Write(name, *old))
        m_fallback.Remove(name);
    return old;
}

bool KeychainSecretStore::Write(const QString &name, const QString &secret)
{
    QKeychain::WritePasswordJob job(m_service);
    job.setKey(name);
    job.setTextData(secret);
    RunJob(job);
    if (job.error() != QKeychain::NoError) {
        qCWarning(lcKeychain) << "cannot store" << name << "in the keyring:" << job.errorString();
        return false;
    }
    return true;
}

bool KeychainSecretStore::Remove(const QString &name)
{
    // The fallback is cleared first, so a later Read cannot move the old secret back into the
    // keyring.
    m_fallback.Remove(name);
    QKeychain::DeletePasswordJob job(m_service);
    job.setKey(name);
    RunJob(job);
    if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound) {
        qCWarning(lcKeychain) << "cannot remove" << name << "from the keyring:" << job.errorString();
        return false;
    }
    return true;
}

bool KeychainSecretStore::IsAvailable(const QString &service)
{
    QKeychain::ReadPasswordJob job(service);
    job.setKey(QStringLiteral("keyring-probe"));
    RunJob(job);
    // A missing probe entry still shows that the keyring answered.
    return job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound;
}

#else

KeychainSecretStore::KeychainSecretStore(const QString &service) : m_service(service) {}
std::optional<QString> KeychainSecretStore::Read(const QString &name)
{
    return m_fallback.Read(name);
}
bool KeychainSecretStore::Write(const QString &name, const QString &secret)
{
    return m_fallback.Write(name, secret);
}
bool KeychainSecretStore::Remove(const QString &name)
{
    return m_fallback.Remove(name);
}
bool KeychainSecretStore::IsAvailable(const QString &)
{
    return false;
}

#endif

bool InstallKeychainSecretStoreIfAvailable()
{
    if (!KeychainSecretStore::IsAvailable()) {
        qCInfo(lcKeychain) << "no keyring answers; passwords stay in the owner-only fallback file";
        return false;
    }
    SetSecretStore(std::make_unique<KeychainSecretStore>());
    return true;
}

} // namespace skelmar
