/*
 * Keeps one process-wide list of the temporary files this program created, plus a private folder
 * made on first use, and deletes them at exit. PrivateFolder makes the folder once with
 * QTemporaryDir and keeps it until DeleteTempFiles. CreateUniqueFile gets a new name through
 * QTemporaryFile's exclusive open and may add that name to the list. FileBeside reuses a listed
 * file that matches its name pattern before it makes a new one. DeleteTempFiles removes the listed
 * files and then the folder; the destructor of the function-local instance runs it once more at
 * process exit.
 */
#include "base/TempFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>

namespace skelmar {

namespace {
constexpr QStringView kTempFileFailed = u"Unable to create a temporary file in %1: %2";
} // namespace

namespace {

// Accepts an extension with or without its dot: "html" becomes ".html", while ".html" and "" stay
// as they are.
QString DottedExtension(const QString &extension)
{
    if (extension.isEmpty() || extension.startsWith(u'.'))
        return extension;
    return u'.' + extension;
}

// Joins a folder and a name with exactly one slash: "/tmp" becomes "/tmp/", and "/tmp/" stays.
QString WithSlash(const QString &folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace

TqsTempFiles::TqsTempFiles() = default;

// The end of the process is the last chance: what is still listed goes.
TqsTempFiles::~TqsTempFiles()
{
    DeleteTempFiles();
}

TqsTempFiles &TqsTempFiles::Instance()
{
    // The instance is made on the first call and destroyed at process exit, and its destructor
    // then deletes whatever is still listed.
    static TqsTempFiles instance;
    return instance;
}

QString TqsTempFiles::PrivateFolder(QString *errorMessage)
{
    // A failed attempt stores nothing, so the next call tries to make the folder again.
    if (!m_folder) {
        auto folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/skelmar-XXXXXX"));
        if (!folder->isValid()) {
            if (errorMessage)
                *errorMessage = folder->errorString();
            return QString();
        }
        // DeleteTempFiles removes it; a crash leaves it for the system's cleaner.
        folder->setAutoRemove(false);
        m_folder = std::move(folder);
    }
    return WithSlash(m_folder->path());
}

QString TqsTempFiles::CreateUniqueFile(const QString &folder, const QString &prefix, const QString &extension,
                                       bool registerIt, QString *errorMessage)
{
    QString where = folder;
    if (where.isEmpty()) {
        where = PrivateFolder(errorMessage);
        if (where.isEmpty())
            return QString();
    }
    // Only the name part of the prefix counts: it must not lead elsewhere.
    const QString name = QFileInfo(prefix).fileName();
    // QTemporaryFile replaces the six X with characters of its own and opens the file exclusively.
    // With prefix "sk~" and extension "html", the name is the folder, "sk~", six characters, then
    // ".html".
    QTemporaryFile file(WithSlash(where) + name + QStringLiteral("XXXXXX") + DottedExtension(extension));
    // The file must outlive this object. Closing it below only releases the handle, and deleting
    // it is left to the list.
    file.setAutoRemove(false);
    if (!file.open()) {
        if (errorMessage)
            *errorMessage = kTempFileFailed.toString().arg(where, file.errorString());
        return QString();
    }
    const QString path = file.fileName();
    file.close();
    if (registerIt)
        AddTempFile(path);
    return path;
}

QString TqsTempFiles::FileBeside(const QString &folder, const QString &base, const QString &extension,
                                 QString *errorMessage)
{
    const QString stem = WithSlash(folder) + QFileInfo(base).fileName() + u'-';
    const QString ext = DottedExtension(extension);
    // A listed path counts only when it is the stem, exactly six characters, then the extension.
    // For folder "/doc", base "page.html" and extension "css", that is 15 + 6 + 4 = 25 characters.
    // The isFile check passes over entries whose file has since gone.
    for (const QString &path : std::as_const(m_files)) {
        if (path.startsWith(stem) && path.endsWith(ext) && path.size() == stem.size() + 6 + ext.size() &&
            QFileInfo(path).isFile())
            return path;
    }
    // The same stem is passed as the prefix and the file is registered, so the next call with
    // these arguments finds it in the list.
    return CreateUniqueFile(folder, QFileInfo(base).fileName() + u'-', extension, true, errorMessage);
}

void TqsTempFiles::AddTempFile(const QString &path)
{
    if (!Holds(path))
        m_files.append(path);
}

bool TqsTempFiles::Holds(const QString &path) const
{
    // Paths compare with case here, as the file system does.
    return m_files.contains(path);
}

void TqsTempFiles::DeleteTempFiles()
{
    QStringList kept;
    for (const QString &path : std::as_const(m_files)) {
        const QFileInfo info(path);
        // A dangling symlink reports exists() as false, so it is checked on its own and still
        // removed. A path with nothing behind it is dropped from the list.
        if (!info.exists() && !info.isSymLink())
            continue;
        if (!QFile::remove(path))
            kept.append(path);
    }
    m_files = kept;
    if (m_folder) {
        // Removes the folder together with any files still in it, listed or not.
        m_folder->remove();
        m_folder.reset();
    }
}

} // namespace skelmar
