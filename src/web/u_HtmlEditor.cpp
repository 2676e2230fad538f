/*
 * Routes a local document to the program that should open it. Style sheets come back to this
 * program through a callback, and HTML and XML go to the user's editor, taken from the setting or
 * looked up on PATH. Anything else goes to the desktop's program unless it looks executable. The
 * prompt and launcher ports carry every outward effect, so EditInHtmlEditor only chooses the path.
 * DetectHtmlEditors fills the editor history key and the default editor setting from what the
 * desktop-entry search finds.
 */
#include "web/u_HtmlEditor.h"

#include "base/UserPrompt.h"
#include "settings/Settings.h"
#include "settings/u_RegProcs.h"
#include "settings/u_SKSettings.h"
#include "web/DesktopEntries.h"
#include "web/ProcessLauncher.h"
#include "web/WebTexts.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace skelmar {

namespace {

// The program's own executable names: an editor setting naming one of these
// means "this program".
bool IsSkelmarExecutable(const QString &path)
{
    // Compared by lower-cased file name only, so a file of that name in any folder counts:
    // "/opt/x/Skelmar" matches.
    const QString name = QFileInfo(path).fileName().toLower();
    return name == QLatin1String("skelmar") || name == QLatin1String("skelmar25.exe");
}

QString LocalPathOf(const QString &file)
{
    // A file: URL becomes a local path; any other text, other schemes included, passes through
    // unchanged for the caller to check.
    if (file.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return QUrl(file).toLocalFile();
    return file;
}

} // namespace

bool IsProgramOrLauncher(const QString &file)
{
    const QFileInfo info(file);
    // A .desktop suffix is refused even when the file is missing or not executable; otherwise
    // refusal needs an existing regular file with execute permission.
    if (info.suffix().compare(QLatin1String("desktop"), Qt::CaseInsensitive) == 0)
        return true;
    return info.isFile() && info.isExecutable();
}

QString ResolveHtmlEditor(const QString &defaultHtmlEditor, const QStringList &pathFolders)
{
    // Trimmed first, so a setting of only spaces means no editor.
    const QString editor = defaultHtmlEditor.trimmed();
    if (editor.isEmpty())
        return {};
    // An absolute path is taken only as given: a missing or non-executable file gives empty and is
    // never looked up on PATH instead.
    if (QDir::isAbsolutePath(editor)) {
        const QFileInfo info(editor);
        return info.isFile() && info.isExecutable() ? editor : QString();
    }
    // A relative path with a folder part, such as "bin/editor", is neither a path nor a bare name
    // and yields empty.
    if (editor.contains(QLatin1Char('/')))
        return {};
    return QStandardPaths::findExecutable(editor, pathFolders);
}

bool EditInHtmlEditor(const QString &file, const QString &defaultHtmlEditor, const TqsFileTypeSettings &types,
                      const TqsHtmlEditorPorts &ports)
{
    const QString path = LocalPathOf(file);
    // The checks run on the converted path: a remote URL still contains "://" and a relative name
    // is not absolute, so both are refused.
    if (path.contains(QLatin1String("://")) || !QDir::isAbsolutePath(path)) {
        ports.prompt->ShowMessage(MessageKind::Error, webtext::sRemoteNotEditable.toString().arg(file));
        return false;
    }
    if (!QFileInfo(path).isFile()) {
        ports.prompt->ShowMessage(MessageKind::Information, webtext::sFileMissing.toString().arg(path));
        return false;
    }
    // Style sheets are tested before HTML and XML; without an openInSkelmar callback the result is
    // false and no message is shown.
    if (IsStyleSheetFile(path, types))
        return ports.openInSkelmar && ports.openInSkelmar(path);
    if (!IsHtmlFile(path, types) && !IsXmlFile(path, types)) {
        if (IsProgramOrLauncher(path)) {
            ports.prompt->ShowMessage(MessageKind::Error, webtext::sRefuseProgram.toString().arg(path));
            return false;
        }
        return ports.launcher->OpenWithSystem(path);
    }
    const QString editor = ResolveHtmlEditor(defaultHtmlEditor, ports.pathFolders);
    // Without an editor of the user's the desktop's program for HTML
    // documents stands in, as a plain text editor would elsewhere.
    if (editor.isEmpty())
        return ports.launcher->OpenWithSystem(path);
    // An editor setting that names this program opens the document here instead of starting a
    // second copy.
    if (IsSkelmarExecutable(editor))
        return ports.openInSkelmar && ports.openInSkelmar(path);
    // Start gets no working folder; only a failure to start is reported, not how the editor later
    // exits.
    if (ports.launcher->Start(editor, {path}, QString()))
        return true;
    ports.prompt->ShowMessage(MessageKind::Error, webtext::sCannotShell.toString().arg(editor));
    return false;
}

QString HtmlEditorsKey()
{
    return SettingsRootKey() + QStringLiteral("\\ExternalEditors\\HtmlEditors");
}

QStringList DetectHtmlEditors(Settings &settings, const QStringList &dataFolders,
                              const QStringList &pathFolders)
{
    QStringList editors;
    for (const TqsFoundProgram &found : FindHtmlEditors(dataFolders, pathFolders))
        editors.append(found.path);
    // The stored list is overwritten even when nothing was found, but the default editor changes
    // only when at least one was found.
    RegWriteList(HtmlEditorsKey(), editors);
    if (!editors.isEmpty())
        settings.SetDefaultHtmlEditor(editors.first());
    return editors;
}

} // namespace skelmar
