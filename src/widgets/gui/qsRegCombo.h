#pragma once

// TqsRegCombo: an editable, unsorted drop-down whose items are a history kept
// in the settings store, one value per entry under RegistryLoc (the value
// name is the entry, the order of the values is the list order). Dialogs call
// AddToHistory after the user has used the text.

#include <QComboBox>

namespace skelmar {

class TqsRegCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit TqsRegCombo(QWidget *parent = nullptr);

    // Setting a location loads its history at once; empty: an ordinary combo
    // that stores nothing.
    QString RegistryLoc() const { return m_registryLoc; }
    void SetRegistryLoc(const QString &key);
    int MaxItems() const { return m_maxItems; }
    void SetMaxItems(int count) { m_maxItems = count; }
    bool EnableQuickDelete() const { return m_quickDelete; }
    void SetEnableQuickDelete(bool on) { m_quickDelete = on; }
    // Long path entries are shortened in the middle to fit.
    bool MinimizePaths() const { return m_minimizePaths; }
    void SetMinimizePaths(bool on);

    // Clears the items and reads the first MaxItems entries.
    void Load();
    // Writes every item (the key is rewritten whole); false when the store
    // could not be saved.
    bool Save();
    void Reload() { Load(); }
    // The edit text (or the given text) goes to the top, replacing an entry
    // that differs only in letter case; the edit text stays as typed.
    void AddToHistory();
    void AddToHistory(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void QuickDelete();

    QString m_registryLoc;
    int m_maxItems = 15;
    bool m_quickDelete = true;
    bool m_minimizePaths = false;
};

} // namespace skelmar
