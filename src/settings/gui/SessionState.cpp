#include "settings/gui/SessionState.h"

#include <QWidget>

namespace skelmar {

void InMemorySessionState::AddRestoreValue(const QString &name)
{
    // Overwriting a value keeps its place, as in the store.
    if (!m_restoreNames.contains(name))
        m_restoreNames.append(name);
}

void InMemorySessionState::DeleteRestoreRecords()
{
    m_restoreNames.clear();
    m_activeFiles.clear();
    m_splitMode = 0;
}

PaneRecords ReadRestoreRecords(const SessionState &session, int pane)
{
    PaneRecords records;
    for (const QString &name : session.RestoreValueNames()) {
        // Example: "2,a,b.css" splits at the first comma into pane 2 and file "a,b.css";
        // "SplitMode" has no comma, and "x,a" fails the number test.
        const qsizetype comma = name.indexOf(QLatin1Char(','));
        if (comma < 0)
            continue;
        bool isNumber = false;
        const int number = QStringView(name).left(comma).toInt(&isNumber);
        if (!isNumber || number != pane)
            continue;
        const QString file = name.mid(comma + 1);
        if (!file.isEmpty() && !records.files.contains(file))
            records.files.append(file);
    }
    // The active file is looked up only for a pane that has files.
    if (records.Exist())
        records.activeFile = session.RestoreActiveFile(pane);
    return records;
}

void WriteRestoreRecords(SessionState &session, int pane, const PaneRecords &records)
{
    if (!records.Exist())
        return;
    for (const QString &file : records.files)
        session.AddRestoreValue(QString::number(pane) + QLatin1Char(',') + file);
    session.SetRestoreActiveFile(pane, records.activeFile);
}

void InMemorySessionState::SaveWindowPosition(QWidget *window)
{
    m_windowPos = window->saveGeometry();
}

void InMemorySessionState::RestoreWindowPosition(QWidget *window)
{
    if (!m_windowPos.isEmpty())
        window->restoreGeometry(m_windowPos);
}

} // namespace skelmar
