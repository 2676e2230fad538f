/*
 * Keeps the three file-backed roots of the settings store in memory and saves a root's whole tree
 * after each change. State() creates and loads a root on first use, and every read and write goes
 * through it; Find() then walks the tree by path. Each change ends in Changed(), which either
 * defers the save while a Batch is open or writes the serialized tree atomically. A file that
 * cannot be read or parsed either blocks saving for that root or is renamed aside, and warnings go
 * to the prompt or wait in the pending list.
 */
#include "settings/RegistryStore.h"

#include "base/AppPaths.h"
#include "base/AtomicFile.h"
#include "base/UserPrompt.h"
#include "settings/SettingsTexts.h"
#include "settings/StoreFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <vector>

namespace skelmar {

// Every warning is logged under this category, whether or not a prompt also shows it.
Q_LOGGING_CATEGORY(lcStore, "skelmar.settings.store")

struct RegistryStore::RootState
{
    // Replaced wholesale on each load; Find() starts its walks from here.
    std::unique_ptr<RegKeyNode> tree;
    // Set before the file is read, so a root whose file failed is not read again on every access.
    bool loaded = false;
    // Set when the file exists but could not be read or moved aside: saving
    // would replace a file whose contents we never saw.
    bool saveBlocked = false;
    // The number of open Batch objects on this root; Changed() defers the save while it is above
    // zero.
    int batchDepth = 0;
    // A change arrived while a batch was open, so the outermost Commit() must save.
    bool dirty = false;
};

namespace {

// The slot in m_roots. Every other root gets -1, and State() turns that into nullptr, so reads
// find nothing and changes return false.
int RootIndex(RegRoot root)
{
    switch (root) {
    case RegRoot::CurrentUser:
        return 0;
    case RegRoot::LocalMachine:
        return 1;
    case RegRoot::ClassesRoot:
        return 2;
    default:
        return -1;
    }
}

// FilePath() turns the empty name of an unmapped root into an empty path.
QString RootFileName(RegRoot root)
{
    switch (root) {
    case RegRoot::CurrentUser:
        return QStringLiteral("current-user.store");
    case RegRoot::LocalMachine:
        return QStringLiteral("local-machine.store");
    case RegRoot::ClassesRoot:
        return QStringLiteral("classes-root.store");
    default:
        return QString();
    }
}

// Gives "<path>.bad-<UTC stamp to the second>", or that name with -2, -3 and so on appended when
// an earlier damaged file already took it within the same second.
QString AsideName(const QString &path)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString candidate = path + QStringLiteral(".bad-") + stamp;
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = path + QStringLiteral(".bad-") + stamp + QLatin1Char('-') + QString::number(n);
    return candidate;
}

} // namespace

// A function-local static, built on the first call.
RegistryStore &RegistryStore::Instance()
{
    static RegistryStore store;
    return store;
}

RegistryStore::RegistryStore() = default;
RegistryStore::~RegistryStore() = default;

void RegistryStore::SetFolder(const QString &folder)
{
    // FilePath() appends the file name to the folder directly, so the folder is stored with a
    // trailing separator.
    m_folder = WithTrailingSeparator(folder);
    Reload();
}

QString RegistryStore::Folder() const
{
    return m_folder.isEmpty() ? AppPaths::ConfigFolder() : m_folder;
}

void RegistryStore::Reload()
{
    // Dropping each RootState also clears saveBlocked, so a blocked root is read again and may
    // save again. Pending warnings stay in the list.
    for (auto &state : m_roots)
        state.reset();
}

QStringList RegistryStore::TakePendingWarnings()
{
    // Hands the list over and leaves it empty, so each warning is taken once.
    return std::exchange(m_pending, {});
}

QString RegistryStore::FilePath(RegRoot root) const
{
    const QString name = RootFileName(root);
    return name.isEmpty() ? QString() : Folder() + name;
}

void RegistryStore::Warn(const QString &text)
{
    qCWarning(lcStore).noquote() << text;
    // With no prompt set, the text waits in m_pending until TakePendingWarnings() is called.
    if (m_prompt)
        m_prompt->ShowMessage(MessageKind::Warning, text);
    else
        m_pending << text;
}

void RegistryStore::Load(RootState &state, RegRoot root)
{
    // The empty tree is set first, so every early return below leaves an empty but usable root.
    state.tree = std::make_unique<RegKeyNode>();
    state.loaded = true;
    const QString path = FilePath(root);
    QByteArray bytes;
    QString error;
    switch (ReadStoreFile(path, &bytes, &error)) {
    case StoreFileRead::Missing:
        // No file yet: the root starts empty and stays savable, so the first change creates the
        // file.
        return;
    case StoreFileRead::Refused:
        // Not replaced either: it may be something the user put there.
        state.saveBlocked = true;
        Warn(texts::sSettingsFileUnreadable.toString().arg(path, error));
        return;
    case StoreFileRead::Read:
        break;
    }
    auto parsed = ParseRegistryTree(bytes, &error);
    bytes.clear();
    // Only a successful parse replaces the empty tree.
    if (parsed) {
        state.tree = std::move(*parsed);
        return;
    }
    const QString aside = AsideName(path);
    // Saving stays allowed only when the damaged file has been moved out of the way, so the next
    // save cannot overwrite it.
    if (!QFile::rename(path, aside)) {
        state.saveBlocked = true;
        Warn(texts::sSettingsFileUnreadable.toString().arg(path, error));
        return;
    }
    // This warning names the aside file, so the user can still recover the old contents.
    Warn(texts::sSettingsFileDamaged.toString().arg(path, error, aside));
}

RegistryStore::RootState *RegistryStore::State(RegRoot root)
{
    const int index = RootIndex(root);
    if (index < 0)
        return nullptr;
    // The slot is allocated lazily and then loaded from disk on the first access.
    auto &state = m_roots[size_t(index)];
    if (!state)
        state = std::make_unique<RootState>();
    if (!state->loaded)
        Load(*state, root);
    return state.get();
}

RegKeyNode *RegistryStore::Find(RegRoot root, const QString &key)
{
    RootState *state = State(root);
    if (!state)
        return nullptr;
    RegKeyNode *node = state->tree.get();
    // An empty key has no parts, so it yields the root node itself. Each lookup ignores case.
    for (const QString &part : SplitKeyPath(key)) {
        node = node->FindSubKey(part);
        if (!node)
            return nullptr;
    }
    return node;
}

bool RegistryStore::Changed(RegRoot root)
{
    RootState *state = State(root);
    if (!state)
        return false;
    // The mark is set before the batch check, so the outermost Commit() knows a save is owed.
    state->dirty = true;
    if (state->batchDepth > 0)
        return true;
    // The mark is cleared even when the save below fails or is blocked, so the change then lives
    // only in memory until a later change writes the whole tree again.
    state->dirty = false;
    if (state->saveBlocked)
        return false;

    const QString path = FilePath(root);
    const QString folder = QFileInfo(path).absolutePath();
    // A missing folder is created and made owner-only; an existing folder keeps its permissions.
    if (!QFileInfo(folder).isDir()) {
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Owner-only from the first byte: the settings are never readable by
    // others, not even briefly.
    QString error;
    if (!WriteFileAtomically(path, SerializeRegistryTree(*state->tree), QFile::ReadOwner | QFile::WriteOwner,
                             &error)) {
        qCWarning(lcStore).noquote() << "cannot save" << path << ":" << error;
        return false;
    }
    return true;
}

bool RegistryStore::KeyExists(RegRoot root, const QString &key)
{
    return Find(root, key) != nullptr;
}

bool RegistryStore::ValueExists(RegRoot root, const QString &key, const QString &name)
{
    return ReadValue(root, key, name) != nullptr;
}

const RegValue *RegistryStore::ReadValue(RegRoot root, const QString &key, const QString &name)
{
    const RegKeyNode *node = Find(root, key);
    return node ? node->FindValue(name) : nullptr;
}

QStringList RegistryStore::ValueNames(RegRoot root, const QString &key)
{
    QStringList names;
    if (const RegKeyNode *node = Find(root, key)) {
        for (const auto &value : node->Values())
            names << value.first;
    }
    return names;
}

QStringList RegistryStore::SubKeyNames(RegRoot root, const QString &key)
{
    QStringList names;
    if (const RegKeyNode *node = Find(root, key)) {
        for (const auto &sub : node->SubKeys())
            names << sub->Name();
    }
    return names;
}

bool RegistryStore::CreateKey(RegRoot root, const QString &key)
{
    RootState *state = State(root);
    if (!state)
        return false;
    RegKeyNode *node = state->tree.get();
    bool created = false;
    for (const QString &part : SplitKeyPath(key)) {
        RegKeyNode *next = node->FindSubKey(part);
        if (!next) {
            next = node->SubKey(part);
            created = true;
        }
        node = next;
    }
    // Nothing new on the path, such as an empty key or one that already exists, means success with
    // no write.
    return created ? Changed(root) : true;
}

bool RegistryStore::WriteValue(RegRoot root, const QString &key, const QString &name, const RegValue &value)
{
    RootState *state = State(root);
    if (!state)
        return false;
    RegKeyNode *node = state->tree.get();
    // Keys missing on the path are created as it is walked, and an empty key writes to the root
    // itself.
    for (const QString &part : SplitKeyPath(key))
        node = node->SubKey(part);
    // An identical value skips the save. Comparison is by type and by that type's field only.
    if (const RegValue *old = node->FindValue(name); old && *old == value)
        return true;
    node->SetValue(name, value);
    return Changed(root);
}

bool RegistryStore::DeleteValue(RegRoot root, const QString &key, const QString &name)
{
    RegKeyNode *node = Find(root, key);
    // A missing key or value counts as success and triggers no save.
    if (!node || !node->RemoveValue(name))
        return true;
    return Changed(root);
}

bool RegistryStore::DeleteKey(RegRoot root, const QString &key)
{
    const QList<QString> parts = SplitKeyPath(key);
    if (parts.isEmpty())
        return false; // the root itself cannot be deleted
    // For example, "A\B\C" gives the parent "A\B", from which "C" is removed. Find() splits the
    // joined path again.
    QStringList parentParts(parts.begin(), parts.end() - 1);
    RegKeyNode *parent = Find(root, parentParts.join(QLatin1Char('\\')));
    if (!parent || !parent->RemoveSubKey(parts.last()))
        return true;
    return Changed(root);
}

QByteArray RegistryStore::ExportKey(RegRoot root, const QString &key)
{
    const RegKeyNode *node = Find(root, key);
    // Re-root a copy of the key under its full path so the export names it.
    RegKeyNode top;
    RegKeyNode *leaf = &top;
    for (const QString &part : SplitKeyPath(key))
        leaf = leaf->SubKey(part);
    // A copy with a stack of its own: no recursion on the depth of the key.
    std::vector<std::pair<const RegKeyNode *, RegKeyNode *>> pending;
    // A missing key copies nothing, so the export holds just its path as an empty key. An empty
    // key copies the whole root.
    if (node)
        pending.emplace_back(node, leaf);
    while (!pending.empty()) {
        const auto [from, to] = pending.back();
        pending.pop_back();
        for (const auto &[name, value] : from->Values())
            to->SetValue(name, value);
        for (const auto &sub : from->SubKeys())
            pending.emplace_back(sub.get(), to->SubKey(sub->Name()));
    }
    return SerializeRegistryTree(top);
}

RegistryStore::Batch::Batch(RegistryStore &store, RegRoot root) : m_store(store), m_root(root)
{
    // An unmapped root has no state, so the batch counts nothing and Commit() returns false.
    if (RootState *state = m_store.State(m_root))
        ++state->batchDepth;
}

RegistryStore::Batch::~Batch()
{
    // A batch left without a call to Commit() still saves when it goes out of scope.
    Commit();
}

bool RegistryStore::Batch::Commit()
{
    // m_done makes a second call, including the one from the destructor, a no-op.
    if (m_done)
        return true;
    m_done = true;
    RootState *state = m_store.State(m_root);
    if (!state)
        return false;
    --state->batchDepth;
    // A nested batch or an unchanged root returns true without saving; only the outermost batch
    // writes, and it does so through Changed() with the depth back at zero.
    if (state->batchDepth > 0 || !state->dirty)
        return true;
    return m_store.Changed(m_root);
}

} // namespace skelmar
