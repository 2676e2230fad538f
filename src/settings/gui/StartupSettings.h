#pragma once

// The settings the program entry and the main window read and write, behind a
// small interface: the settings store plugs in here, and tests use the
// in-memory implementation. Settings are named by their numbers
// (shell/SettingIds.h).
//
// Restore records (the documents open at the last close) are two lists in the
// store: value names "<pane>,<file>" in the order they were written, and one
// active file per pane.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

class QWidget;

namespace skelmar {

class StartupSettings
{
public:
    virtual ~StartupSettings() = default;

    virtual bool Bool(int id) const = 0;
    virtual int Int(int id) const = 0;
    virtual QString Str(int id) const = 0;
    virtual void SetBool(int id, bool value) = 0;
    virtual void SetInt(int id, int value) = 0;
    // Removes a stored value, so the default applies again.
    virtual void Delete(int id) = 0;

    // Value names of the restore records, in store (insertion) order.
    virtual QStringList RestoreValueNames() const = 0;
    virtual void AddRestoreValue(const QString &name) = 0;
    virtual QString RestoreActiveFile(int pane) const = 0;
    virtual void SetRestoreActiveFile(int pane, const QString &file) = 0;
    // Removes every restore record and every active-file value.
    virtual void DeleteRestoreRecords() = 0;

    // The main window's position record: saved at destruction, put back at
    // creation (a window without a record keeps its place).
    virtual void SaveWindowPosition(QWidget *window) = 0;
    virtual void RestoreWindowPosition(QWidget *window) = 0;
};

// Settings held in memory, with the documented defaults of the settings the
// shell uses. For tests, and for a run whose settings store cannot be opened.
class InMemoryStartupSettings : public StartupSettings
{
public:
    bool Bool(int id) const override;
    int Int(int id) const override;
    QString Str(int id) const override;
    void SetBool(int id, bool value) override { m_values.insert(id, value); }
    void SetInt(int id, int value) override { m_values.insert(id, value); }
    void SetStr(int id, const QString &value) { m_values.insert(id, value); }
    void Delete(int id) override { m_values.remove(id); }
    bool Has(int id) const { return m_values.contains(id); }

    QStringList RestoreValueNames() const override { return m_restoreNames; }
    void AddRestoreValue(const QString &name) override;
    QString RestoreActiveFile(int pane) const override { return m_activeFiles.value(pane); }
    void SetRestoreActiveFile(int pane, const QString &file) override { m_activeFiles.insert(pane, file); }
    void DeleteRestoreRecords() override;

    void SaveWindowPosition(QWidget *window) override;
    void RestoreWindowPosition(QWidget *window) override;
    QByteArray WindowPos() const { return m_windowPos; }

private:
    QVariant Value(int id) const;

    QHash<int, QVariant> m_values;
    QStringList m_restoreNames;
    QHash<int, QString> m_activeFiles;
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
PaneRecords ReadRestoreRecords(const StartupSettings &settings, int pane);

// Writes one record per file and the active file; a pane without files writes
// nothing.
void WriteRestoreRecords(StartupSettings &settings, int pane, const PaneRecords &records);

} // namespace skelmar
