#pragma once

// Helpers over the settings store for the parts of the program that keep
// their own keys: single string values, lists kept as the value names of one
// key, lists of name/data pairs, window positions and custom colours. Each
// takes the root last; it is the current user's unless a caller says otherwise.

#include "settings/RegistryStore.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

namespace skelmar {

using RegPairList = QList<QPair<QString, QString>>;

// The value as text, or the default when the key or value does not exist. A
// value that is not a string reads as the default and is logged.
QString RegReadString(const QString &key, const QString &name, const QString &def,
                      RegRoot root = RegRoot::CurrentUser);
bool RegValueExists(const QString &key, const QString &name, RegRoot root = RegRoot::CurrentUser);
// Creates the key when needed. False when the store could not be saved.
bool RegWriteString(const QString &key, const QString &name, const QString &text,
                    RegRoot root = RegRoot::CurrentUser);
bool RegDeleteValue(const QString &key, const QString &name, RegRoot root = RegRoot::CurrentUser);
// Deletes the key with all its sub-keys.
bool RegDeleteKey(const QString &key, RegRoot root = RegRoot::CurrentUser);
bool RegKeyExists(const QString &key, RegRoot root = RegRoot::CurrentUser);

// Binary values (window positions).
std::optional<QByteArray> RegReadBinary(const QString &key, const QString &name,
                                        RegRoot root = RegRoot::CurrentUser);
bool RegWriteBinary(const QString &key, const QString &name, const QByteArray &bytes,
                    RegRoot root = RegRoot::CurrentUser);

// Replaces the key by one value per text, named by the text, with empty data,
// in list order. The replacement is saved whole or not at all.
bool RegWriteList(const QString &key, const QStringList &list, RegRoot root = RegRoot::CurrentUser);
// Fills the list with the key's value names in list order; true when there is
// at least one.
bool RegReadList(const QString &key, QStringList &list, RegRoot root = RegRoot::CurrentUser);

// The same for lists of pairs: value name and string data.
bool RegWritePairList(const QString &key, const RegPairList &pairs, RegRoot root = RegRoot::CurrentUser);
bool RegReadPairList(const QString &key, RegPairList &pairs, RegRoot root = RegRoot::CurrentUser);

// "HKEY_CURRENT_USER" and its kin; roots without a name read as the current user.
QString RegRootName(RegRoot root);

// Registering the program's folder under the system's application paths has
// no meaning on this platform: nothing is registered and nothing is found.
QString AppPathsGet(const QString &exeName);
bool AppPathsSet(const QString &exeName, const QString &folder);

// Custom colours of the colour dialogs: 16 lines "ColorA=FFFFFF" .. "ColorP=..."
// with the colour as hexadecimal 0xBBGGRR, kept as "Color1".."Color16" under
// the sub-key "CustomColors" of the given key.
inline constexpr int kCustomColorCount = 16;
QStringList LoadCustomColorLines(const QString &key);
bool SaveCustomColorLines(const QString &key, const QStringList &lines);
// The 0xBBGGRR value of one line; nullopt when it is not "<name>=<hex>".
std::optional<quint32> CustomColorLineValue(const QString &line);
// The line for position index (0..15) and colour 0xBBGGRR.
QString CustomColorLine(int index, quint32 bgr);

} // namespace skelmar
