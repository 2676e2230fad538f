/*
 * Keeps password settings in the settings store's folder, in a file named "secrets.store" that
 * uses the settings store's text form, under a "Secrets" key, with each value passed through
 * ScrambleText. Read, Write and Remove each load the whole file again. Write and Remove change one
 * value and save the whole tree back by atomic replacement with owner-only permissions, so no
 * state is kept between calls. SecretStore() hands out one process-wide store and creates the
 * file-backed fallback on its first call; SetSecretStore replaces that store.
 */
#include "settings/SecretStore.h"

#include "base/AtomicFile.h"
#include "settings/RegistryStore.h"
#include "settings/RegistryTree.h"
#include "settings/StoreFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

namespace skelmar {

Q_LOGGING_CATEGORY(lcSecrets, "skelmar.settings.secrets")

namespace {

// Built from single characters so it does not stand in the binary as one
// string. It must never change: stored passwords would read back as garbage.
QString ScrambleKey()
{
    static const QString key =
        QString() + QChar(u'k') + QChar(u'7') + QChar(u'#') + QChar(u'R') + QChar(u'v') + QChar(u'q');
    return key;
}

const QString kSecretsKey = QStringLiteral("Secrets");

std::unique_ptr<ISecretStore> &Installed()
{
    static std::unique_ptr<ISecretStore> store;
    return store;
}

} // namespace

QString ScrambleText(const QString &text)
{
    const QString key = ScrambleKey();
    QString out = text;
    // The key is walked from its last character backwards and wraps around. With six characters,
    // text index 0 uses key[5], index 5 uses key[0], and index 6 uses key[5] again.
    qsizetype k = key.size() - 1;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const char16_t c = out[i].unicode();
        const char16_t kc = key[k].unicode();
        // A character equal to its key character would turn into zero under exclusive-or, so it is
        // left as it stands.
        if (c != kc)
            out[i] = QChar(char16_t(c ^ kc));
        k = k == 0 ? key.size() - 1 : k - 1;
    }
    return out;
}

ScrambledSecretFile::ScrambledSecretFile(const QString &folder) : m_folder(folder) {}

QString ScrambledSecretFile::FilePath() const
{
    // The empty folder is resolved on every call, so the file follows the settings store if that
    // store's folder changes.
    const QString folder = m_folder.isEmpty() ? RegistryStore::Instance().Folder() : m_folder;
    return QDir(folder).filePath(QStringLiteral("secrets.store"));
}

namespace {

// The file uses the settings store's text form: one key, one value per secret.
std::unique_ptr<RegKeyNode> LoadSecrets(const QString &path, bool *ok)
{
    *ok = true;
    QByteArray bytes;
    QString error;
    // A missing file gives an empty tree, meaning no secrets are stored. A file that cannot be
    // read gives null. A damaged file gives an empty tree, so the next Write saves only the new
    // value in place of the damaged content.
    switch (ReadStoreFile(path, &bytes, &error)) {
    case StoreFileRead::Missing:
        return std::make_unique<RegKeyNode>();
    case StoreFileRead::Refused:
        *ok = false;
        qCWarning(lcSecrets) << "cannot read" << path << error;
        return nullptr;
    case StoreFileRead::Read:
        break;
    }
    auto tree = ParseRegistryTree(bytes, &error);
    if (!tree) {
        qCWarning(lcSecrets) << "ignoring damaged" << path << error;
        return std::make_unique<RegKeyNode>();
    }
    return std::move(*tree);
}

bool SaveSecrets(const QString &path, const RegKeyNode &tree)
{
    // Creates the folder before the write. If creation fails, the failure shows up as a failed
    // write.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString error;
    // Owner-only read and write permissions; the scrambling alone does not hide the text.
    if (!WriteFileAtomically(path, SerializeRegistryTree(tree), QFile::ReadOwner | QFile::WriteOwner,
                             &error)) {
        qCWarning(lcSecrets).noquote() << "cannot save" << path << ":" << error;
        return false;
    }
    return true;
}

} // namespace

std::optional<QString> ScrambledSecretFile::Read(const QString &name)
{
    bool ok = false;
    const auto tree = LoadSecrets(FilePath(), &ok);
    // A null tree means the file could not be read, so no secret is reported.
    if (!tree)
        return std::nullopt;
    const RegKeyNode *key = tree->FindSubKey(kSecretsKey);
    const RegValue *value = key ? key->FindValue(name) : nullptr;
    // A value that is not stored as text counts as not stored.
    if (!value || value->type != RegValue::Type::String)
        return std::nullopt;
    // Scrambling is its own inverse, so the same call recovers the secret.
    return ScrambleText(value->text);
}

bool ScrambledSecretFile::Write(const QString &name, const QString &secret)
{
    bool ok = false;
    auto tree = LoadSecrets(FilePath(), &ok);
    if (!tree)
        return false;
    // The whole tree loaded above is saved back, so the other stored secrets are kept.
    tree->SubKey(kSecretsKey)->SetValue(name, RegValue::String(ScrambleText(secret)));
    return SaveSecrets(FilePath(), *tree);
}

bool ScrambledSecretFile::Remove(const QString &name)
{
    bool ok = false;
    auto tree = LoadSecrets(FilePath(), &ok);
    if (!tree)
        return false;
    RegKeyNode *key = tree->FindSubKey(kSecretsKey);
    // Nothing to remove counts as success and leaves the file untouched.
    if (!key || !key->RemoveValue(name))
        return true;
    return SaveSecrets(FilePath(), *tree);
}

ISecretStore &SecretStore()
{
    auto &store = Installed();
    // Created on the first call; with no folder given, it uses the settings store's current
    // folder.
    if (!store)
        store = std::make_unique<ScrambledSecretFile>();
    return *store;
}

void SetSecretStore(std::unique_ptr<ISecretStore> store)
{
    // Passing nullptr empties the slot, so the next SecretStore() call creates the fallback again.
    Installed() = std::move(store);
}

} // namespace skelmar
