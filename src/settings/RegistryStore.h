#pragma once

// The program's hierarchical settings store: three roots (current user, local
// machine, classes root), each a tree of keys holding string, integer and
// binary values, each kept in one text file in the configuration folder.
//
// Every change is saved at once, atomically (the old file stays whole until the
// new one is complete) and readable by the owner only. A file that cannot be
// parsed is moved aside, the root starts empty and the user is told once.
// Used from the main thread only.

#include "settings/RegistryTree.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>

namespace skelmar {

class IUserPrompt;

enum class RegRoot
{
    ClassesRoot,
    CurrentUser,
    LocalMachine,
    Users,
    PerformanceData,
    CurrentConfig,
    DynData,
};

class RegistryStore
{
public:
    // The store all helpers use.
    static RegistryStore &Instance();

    RegistryStore();
    ~RegistryStore();
    RegistryStore(const RegistryStore &) = delete;
    RegistryStore &operator=(const RegistryStore &) = delete;

    // The folder of the store files; empty means AppPaths::ConfigFolder().
    // Changing it forgets everything loaded, so the next access reads the
    // files of the new folder.
    void SetFolder(const QString &folder);
    QString Folder() const;
    // Forgets what was loaded; the next access reads the files again.
    void Reload();

    // Where a warning about a damaged file goes. Without a prompt, warnings
    // wait in a list until a front end takes them.
    void SetUserPrompt(IUserPrompt *prompt) { m_prompt = prompt; }
    QStringList TakePendingWarnings();

    // The file that holds a root ("current-user.store" ...); empty for roots
    // that have no file and are always empty.
    QString FilePath(RegRoot root) const;

    bool KeyExists(RegRoot root, const QString &key);
    bool ValueExists(RegRoot root, const QString &key, const QString &name);
    const RegValue *ReadValue(RegRoot root, const QString &key, const QString &name);
    QStringList ValueNames(RegRoot root, const QString &key);
    QStringList SubKeyNames(RegRoot root, const QString &key);

    // Each change returns false when the root could not be saved; the change
    // then stays in memory for this run. Writing creates missing keys.
    bool CreateKey(RegRoot root, const QString &key);
    bool WriteValue(RegRoot root, const QString &key, const QString &name, const RegValue &value);
    bool DeleteValue(RegRoot root, const QString &key, const QString &name);
    bool DeleteKey(RegRoot root, const QString &key);

    // Groups several changes into one save, so that a list rewritten as
    // "delete the key, write every entry" is replaced whole or not at all.
    class Batch
    {
    public:
        Batch(RegistryStore &store, RegRoot root);
        ~Batch();
        // Saves now; false when the save failed.
        bool Commit();

    private:
        RegistryStore &m_store;
        RegRoot m_root;
        bool m_done = false;
    };

    // The tree of a root below a key, under its full path, serialized; used by
    // the export command.
    QByteArray ExportKey(RegRoot root, const QString &key);

private:
    struct RootState;

    RootState *State(RegRoot root);
    RegKeyNode *Find(RegRoot root, const QString &key);
    bool Changed(RegRoot root);
    void Load(RootState &state, RegRoot root);
    void Warn(const QString &text);

    QString m_folder;
    IUserPrompt *m_prompt = nullptr;
    QStringList m_pending;
    std::array<std::unique_ptr<RootState>, 3> m_roots;
};

} // namespace skelmar
