/*
 * Reads and writes the registrations that make this program the style sheet editor of two other
 * HTML editors, through the shared RegistryStore instance. One registration is a single
 * comma-separated value written under both roots. The other is a numbered set of extension and
 * editor groups under each version key; each group is a key of counted, indexed values such as
 * "File Extension0" and "Editor Path0". The private helpers find the group whose extensions
 * include ".css", list its editor paths and rewrite a group whole, keeping "Number of Groups" in
 * the base key in step.
 */
#include "web/u_HtmlEditorIntegration.h"

#include "settings/RegistryStore.h"
#include "settings/RegistryTree.h"

#include <QFileInfo>
#include <QStringList>

namespace skelmar {

namespace {

const QString kFrontPageKey =
    QStringLiteral("SOFTWARE\\Microsoft\\FrontPage\\Explorer\\FrontPage Explorer\\Editors");
// The version keys examined, in this order; each is handled on its own, and when writing, versions
// with no key in the store are skipped.
const char *const kVersions[] = {"Dreamweaver 4", "Dreamweaver 3", "Dreamweaver UltraDev",
                                 "Dreamweaver UltraDev 4"};

RegistryStore &Store()
{
    return RegistryStore::Instance();
}

QString ReadText(const QString &key, const QString &name, RegRoot root = RegRoot::CurrentUser)
{
    // A value of any type other than String reads as empty, the same as a missing value.
    const RegValue *value = Store().ReadValue(root, key, name);
    return value && value->type == RegValue::Type::String ? value->text : QString();
}

// An integer value (a number written as text counts too); -1 when missing.
qint64 ReadNumber(const QString &key, const QString &name)
{
    const RegValue *value = Store().ReadValue(RegRoot::CurrentUser, key, name);
    if (!value)
        return -1;
    if (value->type == RegValue::Type::Integer)
        return value->integer;
    bool ok = false;
    // Text that does not parse, an empty text included, gives -1, so any loop bounded by the
    // result runs zero times.
    const qint64 number = value->text.toLongLong(&ok);
    return ok ? number : -1;
}

QString Group(const QString &base, const char *kind, qint64 g)
{
    // For example base "K", kind "Editor Group" and g 2 give "K\Editor Group2".
    return base + QStringLiteral("\\%1%2").arg(QLatin1String(kind)).arg(g);
}

// The first group whose extensions include ".css"; -1 when none.
qint64 FindCssGroup(const QString &base)
{
    // A missing count is -1, so no group is searched. Extensions are scanned while "File
    // Extension<i>" exists rather than up to "Number of Extensions", so the first gap in the
    // indices ends the scan.
    const qint64 groups = ReadNumber(base, QStringLiteral("Number of Groups"));
    for (qint64 g = 0; g < groups; ++g) {
        const QString key = Group(base, "Extension Group", g);
        for (int i = 0;
             Store().ValueExists(RegRoot::CurrentUser, key, QStringLiteral("File Extension%1").arg(i)); ++i) {
            if (ReadText(key, QStringLiteral("File Extension%1").arg(i))
                    .compare(u".css", Qt::CaseInsensitive) == 0)
                return g;
        }
    }
    return -1;
}

QStringList EditorPaths(const QString &editorKey)
{
    QStringList paths;
    const qint64 count = ReadNumber(editorKey, QStringLiteral("Number of Editors"));
    for (qint64 i = 0; i < count; ++i) {
        // Empty paths are dropped, so positions in the result can differ from the stored indices.
        const QString path = ReadText(editorKey, QStringLiteral("Editor Path%1").arg(i));
        if (!path.isEmpty())
            paths.append(path);
    }
    return paths;
}

void WriteGroup(const QString &base, qint64 g, const QStringList &paths)
{
    const QString extensions = Group(base, "Extension Group", g);
    const QString editors = Group(base, "Editor Group", g);
    // Both keys are deleted first so that indexed values left over from a longer earlier list do
    // not survive; afterwards the extension group holds only ".css".
    Store().DeleteKey(RegRoot::CurrentUser, editors);
    Store().DeleteKey(RegRoot::CurrentUser, extensions);
    Store().WriteValue(RegRoot::CurrentUser, extensions, QStringLiteral("File Extension0"),
                       RegValue::String(QStringLiteral(".css")));
    Store().WriteValue(RegRoot::CurrentUser, extensions, QStringLiteral("Number of Extensions"),
                       RegValue::Integer(1));
    for (qsizetype i = 0; i < paths.size(); ++i)
        Store().WriteValue(RegRoot::CurrentUser, editors, QStringLiteral("Editor Path%1").arg(i),
                           RegValue::String(paths.at(i)));
    Store().WriteValue(RegRoot::CurrentUser, editors, QStringLiteral("Number of Editors"),
                       RegValue::Integer(paths.size()));
    // Index 0 is made primary, which is where the enabling caller puts this program.
    Store().WriteValue(RegRoot::CurrentUser, editors, QStringLiteral("Primary Editor"), RegValue::Integer(0));
}

void SetGroupCount(const QString &base, qint64 count)
{
    Store().WriteValue(RegRoot::CurrentUser, base, QStringLiteral("Number of Groups"),
                       RegValue::Integer(count));
}

} // namespace

bool IsOwnExecutableName(const QString &path)
{
    // Backslashes become slashes first, so a path written for the other platform, such as
    // "C:\Tools\SKLITE25.EXE", still yields its file name here.
    const QString name =
        QFileInfo(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName().toLower();
    return name == QLatin1String("skelmar") || name == QLatin1String("skelmar25.exe") ||
           name == QLatin1String("sklite25.exe");
}

bool IsFrontPageCssEditor()
{
    for (RegRoot root : {RegRoot::LocalMachine, RegRoot::CurrentUser}) {
        // The value reads "<name>,<path>,..."; only the second field is checked, so a registration
        // naming this program at another path still counts.
        const QStringList parts =
            ReadText(kFrontPageKey, QStringLiteral("css"), root).split(QLatin1Char(','));
        if (parts.size() >= 2 && IsOwnExecutableName(parts.at(1)))
            return true;
    }
    return false;
}

void SetFrontPageCssEditor(bool enable, const QString &executable)
{
    for (RegRoot root : {RegRoot::LocalMachine, RegRoot::CurrentUser}) {
        // Both roots are written or cleared whatever each held before; the store's results are not
        // checked.
        if (enable)
            Store().WriteValue(root, kFrontPageKey, QStringLiteral("css"),
                               RegValue::String(QStringLiteral("Skelmar,%1,1").arg(executable)));
        else
            Store().DeleteValue(root, kFrontPageKey, QStringLiteral("css"));
    }
}

QString DreamweaverPreferencesKey(const QString &version)
{
    return QStringLiteral("Software\\Macromedia\\%1\\Helper Applications Preferences").arg(version);
}

bool IsDreamweaverCssEditor()
{
    for (const char *version : kVersions) {
        const QString base = DreamweaverPreferencesKey(QLatin1String(version));
        const qint64 g = FindCssGroup(base);
        if (g < 0)
            continue;
        const QString editors = Group(base, "Editor Group", g);
        const qint64 count = ReadNumber(editors, QStringLiteral("Number of Editors"));
        // The loop stops at the stored count or at the first missing index, whichever comes first.
        for (qint64 i = 0; i < count && Store().ValueExists(RegRoot::CurrentUser, editors,
                                                            QStringLiteral("Editor Path%1").arg(i));
             ++i) {
            // The first entry naming this program decides: true only when its index equals
            // "Primary Editor", and later version keys are not consulted.
            if (IsOwnExecutableName(ReadText(editors, QStringLiteral("Editor Path%1").arg(i))))
                return i == ReadNumber(editors, QStringLiteral("Primary Editor"));
        }
    }
    return false;
}

void SetDreamweaverCssEditor(bool enable, const QString &executable)
{
    for (const char *version : kVersions) {
        const QString base = DreamweaverPreferencesKey(QLatin1String(version));
        // Versions with no preferences key are left alone, so enabling never creates one.
        if (!Store().KeyExists(RegRoot::CurrentUser, base))
            continue;
        qint64 g = FindCssGroup(base);
        bool added = false;
        // With no ".css" group, disabling has nothing to remove. Enabling appends a group at index
        // "Number of Groups" (0 when missing), so 3 existing groups give group 3.
        if (g < 0) {
            if (!enable)
                continue;
            g = std::max<qint64>(0, ReadNumber(base, QStringLiteral("Number of Groups")));
            added = true;
        }
        QStringList paths = EditorPaths(Group(base, "Editor Group", g));
        // Every entry naming this program is removed before the new path is put first, so repeated
        // enabling leaves one copy, at index 0, the primary.
        paths.removeIf([](const QString &path) { return IsOwnExecutableName(path); });
        if (enable)
            paths.prepend(executable);
        const qint64 groups = std::max<qint64>(0, ReadNumber(base, QStringLiteral("Number of Groups")));
        // When this program was the only editor, disabling deletes both keys of the group and
        // lowers the group count by one instead of rewriting it empty.
        if (!enable && paths.isEmpty()) {
            Store().DeleteKey(RegRoot::CurrentUser, Group(base, "Editor Group", g));
            Store().DeleteKey(RegRoot::CurrentUser, Group(base, "Extension Group", g));
            SetGroupCount(base, std::max<qint64>(0, groups - 1));
            continue;
        }
        WriteGroup(base, g, paths);
        // The count is raised only for a newly added group; rewriting an existing group leaves it
        // as it was.
        if (added)
            SetGroupCount(base, groups + 1);
    }
}

} // namespace skelmar
