#include "settings/gui/StartupSettings.h"

#include "base/AppPaths.h"
#include "settings/SettingIds.h"

#include <QWidget>

namespace skelmar {

namespace {

// The defaults of the settings the shell reads.
QVariant DefaultOf(int id)
{
    switch (id) {
    case setting::FirstRun:
    case setting::ShowWelcome:
    case setting::RestoreFiles:
    case setting::DefaultCheck:
        return true;
    case setting::DockingStyle:
        return 1;
    case setting::ShortcutFile:
        return AppPaths::UserFolder() + QStringLiteral("shortcut.dat");
    case setting::ErrorLog:
        // The program folder is read-only here: the log lives with the
        // user's files.
        return AppPaths::UserFolder() + QStringLiteral("skerror.log");
    case setting::DefaultShortcutFile:
        return AppPaths::DataFolder() + QStringLiteral("shortcut.def");
    // Any other id gives an invalid QVariant, which reads as false, 0 or an empty string.
    default:
        return {};
    }
}

} // namespace

QVariant InMemoryStartupSettings::Value(int id) const
{
    const auto found = m_values.constFind(id);
    // A stored value wins over the default; Delete removes it, so the default applies again.
    return found != m_values.constEnd() ? *found : DefaultOf(id);
}

bool InMemoryStartupSettings::Bool(int id) const
{
    // There is no kind check: QVariant converts whatever was stored, so a string "true" set with
    // SetStr reads as true, and "7" reads as 7 through Int.
    return Value(id).toBool();
}

int InMemoryStartupSettings::Int(int id) const
{
    return Value(id).toInt();
}

QString InMemoryStartupSettings::Str(int id) const
{
    return Value(id).toString();
}

void InMemoryStartupSettings::AddRestoreValue(const QString &name)
{
    // Overwriting a value keeps its place, as in the store.
    if (!m_restoreNames.contains(name))
        m_restoreNames.append(name);
}

void InMemoryStartupSettings::DeleteRestoreRecords()
{
    m_restoreNames.clear();
    // Unlike the session state, there is no split mode to reset here.
    m_activeFiles.clear();
}

PaneRecords ReadRestoreRecords(const StartupSettings &settings, int pane)
{
    PaneRecords records;
    for (const QString &name : settings.RestoreValueNames()) {
        const qsizetype comma = name.indexOf(QLatin1Char(','));
        if (comma < 0)
            continue;
        bool isNumber = false;
        // Example: for pane 1, "1,style.css" is kept as "style.css", but "10,x.css" is not, since
        // the whole prefix must equal the pane number.
        const int number = QStringView(name).left(comma).toInt(&isNumber);
        if (!isNumber || number != pane)
            continue;
        const QString file = name.mid(comma + 1);
        if (!file.isEmpty() && !records.files.contains(file))
            records.files.append(file);
    }
    if (records.Exist())
        records.activeFile = settings.RestoreActiveFile(pane);
    return records;
}

void WriteRestoreRecords(StartupSettings &settings, int pane, const PaneRecords &records)
{
    // An empty pane also leaves its active-file value untouched.
    if (!records.Exist())
        return;
    for (const QString &file : records.files)
        settings.AddRestoreValue(QString::number(pane) + QLatin1Char(',') + file);
    settings.SetRestoreActiveFile(pane, records.activeFile);
}

void InMemoryStartupSettings::SaveWindowPosition(QWidget *window)
{
    m_windowPos = window->saveGeometry();
}

void InMemoryStartupSettings::RestoreWindowPosition(QWidget *window)
{
    if (!m_windowPos.isEmpty())
        window->restoreGeometry(m_windowPos);
}

} // namespace skelmar
