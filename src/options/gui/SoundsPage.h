#pragma once

// The Sounds page of the Options dialog: the master switch and one row per
// event with the wave file attached to it, edited through the Edit Sound
// dialog and written back when the page is saved.

#include "options/gui/OptionsPage.h"

#include <memory>

class QCheckBox;
class QPushButton;
class QTreeWidget;

namespace skelmar {

class ISoundPlayer;

class TqsSoundsPage : public TqsOptionsPage
{
    Q_OBJECT
public:
    TqsSoundsPage(TqsOptionsContext &context, QWidget *parent = nullptr);
    ~TqsSoundsPage() override;

    void Load() override;
    bool Save() override;

    QCheckBox *EnableBox() const { return m_enable; }
    QTreeWidget *EventList() const { return m_list; }
    QPushButton *EditButton() const { return m_edit; }

    // The event number a row stands for.
    static int EventOfRow(int row, const QTreeWidget *list);
    // Opens the Edit Sound dialog on the selected row.
    void EditSelected();

private:
    void UpdateButtons();

    std::unique_ptr<ISoundPlayer> m_player;
    QCheckBox *m_enable = nullptr;
    QTreeWidget *m_list = nullptr;
    QPushButton *m_edit = nullptr;
};

} // namespace skelmar
