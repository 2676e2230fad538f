#pragma once

// The in-place editor of a value row: an editable pick list, and at its
// right the spin button (for numbers) and the edit button (colour and font
// rows, opening the picker).

#include "definitions/u_StyleDefinition.h"

#include <QWidget>

class QComboBox;
class QToolButton;

namespace skelmar {

class TqsInspectorValueEditor : public QWidget
{
    Q_OBJECT
public:
    explicit TqsInspectorValueEditor(QWidget *parent = nullptr);

    // The entries of the pick list; `initial` is drawn bold.
    void SetPickList(const TqsCssDisplayValueArray &entries, const QString &initial);
    const TqsCssDisplayValueArray &PickList() const { return m_entries; }
    void SetValue(const QString &value);
    QString Value() const;
    // The value the row had when editing began (or since the last apply).
    QString ValueBeforeEditing() const { return m_before; }
    void SetValueBeforeEditing(const QString &value) { m_before = value; }
    void SetSpinVisible(bool on);
    void SetEditButtonVisible(bool on);
    bool SpinVisible() const;
    bool EditButtonVisible() const;
    QComboBox *Combo() const { return m_combo; }

Q_SIGNALS:
    // An entry of the pick list was chosen.
    void EntryChosen(int entry);
    // Up (+1) or down (-1).
    void SpinStepped(int step);
    void EditButtonClicked();

private:
    QComboBox *m_combo;
    QToolButton *m_up;
    QToolButton *m_down;
    QToolButton *m_edit;
    TqsCssDisplayValueArray m_entries;
    QString m_before;
};

} // namespace skelmar
