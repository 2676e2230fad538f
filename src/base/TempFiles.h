#pragma once

// The program's temporary files: one process-wide list of the files the
// program itself created, deleted at exit. Nothing else is ever deleted:
// a file enters the list only when this process made it (a unique name,
// created exclusively), so a user's file that happens to carry a name the
// preview likes survives every preview and every exit.
//
// Temporary files live in the program's private temporary folder (made on
// first use, owner-only, removed at exit). A file that must stand beside a
// document for its relative links gets a unique name there instead.

#include <QString>
#include <QStringList>

#include <memory>

class QTemporaryDir;

namespace skelmar {

class TqsTempFiles
{
public:
    TqsTempFiles();
    ~TqsTempFiles();
    TqsTempFiles(const TqsTempFiles &) = delete;
    TqsTempFiles &operator=(const TqsTempFiles &) = delete;

    // The one list of the process.
    static TqsTempFiles &Instance();

    // The private folder with its final "/"; empty (and the reason) when it
    // cannot be made.
    QString PrivateFolder(QString *errorMessage = nullptr);

    // A new, empty file with a unique name "<prefix>XXXXXX<extension>" in
    // folder (the private folder when empty), created so that no existing
    // file is ever opened. extension with or without its ".". Registered
    // when asked. Empty (and the reason) on failure.
    QString CreateUniqueFile(const QString &folder, const QString &prefix, const QString &extension,
                             bool registerIt, QString *errorMessage = nullptr);
    // A file of ours beside a document: the same name again while it is
    // still there, else a new unique one ("<base>-XXXXXX<extension>").
    QString FileBeside(const QString &folder, const QString &base, const QString &extension,
                       QString *errorMessage = nullptr);

    // Adds a path to the list once.
    void AddTempFile(const QString &path);
    bool Holds(const QString &path) const;
    QStringList Files() const { return m_files; }

    // Deletes every listed file that exists; entries whose file is gone are
    // dropped, entries whose deletion failed stay. Then the private folder
    // goes, with what is left in it.
    void DeleteTempFiles();

private:
    QStringList m_files;
    std::unique_ptr<QTemporaryDir> m_folder;
};

// The names the rest of the program uses.
inline QString GetTempFolder()
{
    return TqsTempFiles::Instance().PrivateFolder();
}
inline QString CreateTempFileName(const QString &folder, const QString &extension, bool registerIt)
{
    return TqsTempFiles::Instance().CreateUniqueFile(folder, QStringLiteral("sk~"), extension, registerIt);
}
inline void AddTempFile(const QString &path)
{
    TqsTempFiles::Instance().AddTempFile(path);
}
inline void DeleteTempFiles()
{
    TqsTempFiles::Instance().DeleteTempFiles();
}

} // namespace skelmar
