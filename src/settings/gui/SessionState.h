#pragma once

// What the main window keeps from one run to the next besides the settings:
// the documents open at the last close (restore records) and its own
// position. Setting values are read through Settings (settings/Settings.h).
//
// Restore records are two lists in the store: value names "<pane>,<file>" in
// the order they were written, and one active file per pane. Beside them the
// value "SplitMode" (a name without a comma, which readers of the file
// records skip) keeps whether the panes stood stacked or side by side.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

class QWidget;

namespace skelmar {

class SessionState
{
public:
    virtual ~SessionState() = default;

    // Value names of the restore records, in store (insertion) order.
    virtual QStringList RestoreValueNames() const = 0;
    virtual void AddRestoreValue(const QString &name) = 0;
    virtual QString RestoreActiveFile(int pane) const = 0;
    virtual void SetRestoreActiveFile(int pane, const QString &file) = 0;
    // How the two editor panes stood (1 stacked, 2 side by side); 0 when
    // no split was recorded.
    virtual int RestoreSplitMode() const = 0;
    virtual void SetRestoreSplitMode(int mode) = 0;
    // Removes every restore record, every active-file value and the split.
    virtual void DeleteRestoreRecords() = 0;

    // The main window's position record: saved at destruction, put back at
    // creation (a window without a record keeps its place).
    virtual void SaveWindowPosition(QWidget *window) = 0;
    virtual void RestoreWindowPosition(QWidget *window) = 0;
};

// Held in memory: for tests.
class InMemorySessionState : public SessionState
{
public:
    QStringList RestoreValueNames() const override { return m_restoreNames; }
    void AddRestoreValue(const QString &name) override;
    QString RestoreActiveFile(int pane) const override { return m_activeFiles.value(pane); }
    void SetRestoreActiveFile(int pane, const QString &file) override { m_activeFiles.insert(pane, file); }
    int RestoreSplitMode() const override { return m_splitMode; }
    void SetRestoreSplitMode(int mode) override { m_splitMode = mode; }
    void DeleteRestoreRecords() override;

    void SaveWindowPosition(QWidget *window) override;
    void RestoreWindowPosition(QWidget *window) override;
    QByteArray WindowPos() const { return m_windowPos; }

private:
    QStringList m_restoreNames;
    QHash<int, QString> m_activeFiles;
    int m_splitMode = 0;
    QByteArray m_windowPos;
};

// The documents of one editor pane as the restore records hold them.
struct PaneRecords
{
    QStringList files; // in the order the pane had them
    QString activeFile;
    bool Exist() const { return !files.isEmpty(); }
};

// Collects the records of one pane: names "<pane>,<file>" whose part before the
// first comma is the pane's number. Names without a comma or with another
// prefix are skipped, a file named twice is kept once (first place).
PaneRecords ReadRestoreRecords(const SessionState &session, int pane);

// Writes one record per file and the active file; a pane without files writes
// nothing.
void WriteRestoreRecords(SessionState &session, int pane, const PaneRecords &records);

} // namespace skelmar
