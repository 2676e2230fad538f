#pragma once

// The Auto Replace page of the Options dialog: the abbreviations and their
// replacements, edited on the page's own copy of the list and written to
// the auto-replace file on save, after which both editor panes reload it.

#include "editor/AutoReplaceStore.h"
#include "options/gui/OptionsPage.h"

#include <functional>
#include <optional>

class QTreeWidget;

namespace skelmar {

class TqsAutoReplaceOptionsPage : public TqsOptionsPage
{
    Q_OBJECT
public:
    TqsAutoReplaceOptionsPage(TqsOptionsContext &context, QWidget *parent = nullptr);

    void Load() override;
    bool Save() override;

    // Edits an item; nullopt when cancelled. The "Auto Replace Item" dialog
    // by default; tests put their own.
    std::function<std::optional<TqsAutoReplaceItem>(const TqsAutoReplaceItem &)> EditItem;

    void AddItem();
    void EditSelectedItem();
    void DeleteSelectedItem();

    const QList<TqsAutoReplaceItem> &Items() const { return m_items; }

private:
    void Put(const TqsAutoReplaceItem &item, int editedRow);
    void ShowItems(int selectRow);
    void UpdateButtons();

    QList<TqsAutoReplaceItem> m_items;
    QTreeWidget *m_list = nullptr;
    QWidget *m_edit = nullptr;
    QWidget *m_delete = nullptr;
};

} // namespace skelmar
