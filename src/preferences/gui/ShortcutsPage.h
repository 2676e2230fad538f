#pragma once

// The Keyboard Shortcuts page of the Options dialog: the commands that may be
// re-assigned with their shortcuts, a hot-key field, "Assign" and "Reset to
// Defaults". Every change is saved to the shortcut file at once and announced
// with ShortcutsChanged so the main window puts it on its actions.

#include "preferences/Shortcuts.h"

#include <QWidget>

class QKeySequenceEdit;
class QTreeWidget;

namespace skelmar {

class IUserPrompt;

class TfShortcutsPage : public QWidget
{
    Q_OBJECT

public:
    // prompt is not owned and must outlive the page.
    TfShortcutsPage(const ShortcutSet &current, const QString &shortcutFile,
                    const QString &defaultShortcutFile, IUserPrompt &prompt, QWidget *parent = nullptr);

    const ShortcutSet &Shortcuts() const { return m_set; }

    // The hot-key field's value; for the page's own use and for tests.
    ShortcutValue HotKey() const;
    void SetHotKey(ShortcutValue value);

    void Assign();
    void Reset();

signals:
    void ShortcutsChanged(const ShortcutSet &set);

private:
    void RebuildList();
    void OnRowSelected();
    int SelectedCommand() const;

    ShortcutSet m_set;
    QString m_file;
    QString m_defaultFile;
    IUserPrompt &m_prompt;
    QTreeWidget *m_list = nullptr;        // child
    QKeySequenceEdit *m_hotKey = nullptr; // child
};

} // namespace skelmar
