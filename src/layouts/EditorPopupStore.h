#pragma once

// The editor's pop-up menu as the user arranged it, kept in the settings
// store under the key EditorPopup: "ItemLinkCount", then per item i a sub-key
// "ItemLink" + i with the command's name, whether a group begins there and
// whether it is shown.

#include <QList>
#include <QString>

#include <optional>

namespace skelmar {

struct TqsPopupItemRec
{
    QString itemName; // the command's name (its action's objectName)
    bool beginGroup = false;
    bool visible = true;

    bool operator==(const TqsPopupItemRec &) const = default;
};

// The settings key of the store.
QString EditorPopupKey();

// The stored items in order; nullopt when the user never changed the menu.
std::optional<QList<TqsPopupItemRec>> LoadEditorPopup();
// Replaces the stored menu. False when the store could not be saved.
bool SaveEditorPopup(const QList<TqsPopupItemRec> &items);
// Forgets the user's menu: the next start builds the program's own.
bool ResetEditorPopup();

} // namespace skelmar
