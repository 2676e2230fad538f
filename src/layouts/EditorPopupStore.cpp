/*
 * Reads and writes the user's arrangement of the editor pop-up menu in the current-user part of
 * the registry store, with one sub-key per item under the EditorPopup key. Loading tells a missing
 * key (nullopt: the program's own menu) from a present one. Saving deletes the whole key first and
 * then writes the count and every item.
 */
#include "layouts/EditorPopupStore.h"

#include "settings/RegistryStore.h"
#include "settings/u_SKSettings.h"

namespace skelmar {

namespace {

// A menu of more items than this is not one the program wrote.
constexpr qint64 kMaxItems = 1000;

RegistryStore &Store()
{
    return RegistryStore::Instance();
}

// Gives the fallback both when the value is absent and when it is stored with a non-integer type,
// so a text "5" counts as missing.
qint64 ReadInteger(const QString &key, const QString &name, qint64 fallback)
{
    const RegValue *value = Store().ReadValue(RegRoot::CurrentUser, key, name);
    return value && value->type == RegValue::Type::Integer ? value->integer : fallback;
}

QString ReadText(const QString &key, const QString &name)
{
    const RegValue *value = Store().ReadValue(RegRoot::CurrentUser, key, name);
    return value && value->type == RegValue::Type::String ? value->text : QString();
}

QString ItemKey(int index)
{
    return EditorPopupKey() + QStringLiteral("\\ItemLink") + QString::number(index);
}

} // namespace

QString EditorPopupKey()
{
    return SettingsRootKey() + QStringLiteral("\\EditorPopup");
}

std::optional<QList<TqsPopupItemRec>> LoadEditorPopup()
{
    const QString key = EditorPopupKey();
    if (!Store().KeyExists(RegRoot::CurrentUser, key))
        return std::nullopt;
    // The count is clamped to 0..1000, so a negative count loads nothing and a count of 5000 reads
    // only the first 1000 sub-keys.
    const qint64 count =
        std::clamp<qint64>(ReadInteger(key, QStringLiteral("ItemLinkCount"), 0), 0, kMaxItems);
    QList<TqsPopupItemRec> items;
    for (int i = 0; i < count; ++i) {
        const QString item = ItemKey(i);
        TqsPopupItemRec rec;
        rec.itemName = ReadText(item, QStringLiteral("ItemName"));
        rec.beginGroup = ReadInteger(item, QStringLiteral("BeginGroup"), 0) != 0;
        // A missing Visible value reads as shown, while a missing BeginGroup reads as no group.
        rec.visible = ReadInteger(item, QStringLiteral("Visible"), 1) != 0;
        // Items without a name are dropped, so the returned list can be shorter than the stored
        // count.
        if (!rec.itemName.isEmpty())
            items << rec;
    }
    return items;
}

bool SaveEditorPopup(const QList<TqsPopupItemRec> &items)
{
    const QString key = EditorPopupKey();
    // Deleting first means a menu cut from 8 items to 5 leaves no ItemLink5 to ItemLink7 behind.
    // The result of the delete does not affect the returned value.
    Store().DeleteKey(RegRoot::CurrentUser, key);
    bool saved = Store().WriteValue(RegRoot::CurrentUser, key, QStringLiteral("ItemLinkCount"),
                                    RegValue::Integer(items.size()));
    for (int i = 0; i < items.size(); ++i) {
        const QString item = ItemKey(i);
        // Each write runs even after an earlier one failed, because the call comes before "&&
        // saved". The result is false if any write failed.
        saved = Store().WriteValue(RegRoot::CurrentUser, item, QStringLiteral("ItemName"),
                                   RegValue::String(items[i].itemName)) &&
                saved;
        saved = Store().WriteValue(RegRoot::CurrentUser, item, QStringLiteral("BeginGroup"),
                                   RegValue::Integer(items[i].beginGroup ? 1 : 0)) &&
                saved;
        saved = Store().WriteValue(RegRoot::CurrentUser, item, QStringLiteral("Visible"),
                                   RegValue::Integer(items[i].visible ? 1 : 0)) &&
                saved;
    }
    return saved;
}

bool ResetEditorPopup()
{
    // Once the key is gone, LoadEditorPopup returns nullopt.
    return Store().DeleteKey(RegRoot::CurrentUser, EditorPopupKey());
}

} // namespace skelmar
