#pragma once

// Which files count as style sheets, HTML, XML or images, by the extension
// lists of the settings, and the file-dialog filters built from them.

#include "settings/SettingDefaults.h"

#include <QString>

namespace skelmar {

// The extension lists (FileTypesFromSettings fills them); until then the
// settings' defaults.
struct TqsFileTypeSettings
{
    QString CssExtensions = setting_default::CssExtensions.toString();
    QString HTMLExtensions = setting_default::HTMLExtensions.toString();
    QString XMLExtensions = setting_default::XMLExtensions.toString();
    QString ImgExtensions = setting_default::ImgExtensions.toString();
    bool NoExtIsHTML = setting_default::NoExtIsHTML;
};

// The text after the last "." of the file name (not of a folder); empty if none.
QString FileExtension(const QString &fileName);

// True when ext (a leading "." allowed) is one of the ";"-separated list entries, case ignored.
bool ExtensionInList(const QString &ext, const QString &list);

bool IsStyleSheetFile(const QString &fileName, const TqsFileTypeSettings &types);
bool IsHtmlFile(const QString &fileName, const TqsFileTypeSettings &types);
bool IsXmlFile(const QString &fileName, const TqsFileTypeSettings &types);
bool IsImageFile(const QString &fileName, const TqsFileTypeSettings &types);

// "Caption|*.a;*.b|" from an extension list.
QString DialogFilter(const QString &caption, const QString &list);

// Converts a "Caption|pattern|Caption|pattern|" filter to the form Qt's file
// dialogs take ("Caption (pattern);;...").
QString ToQtFilter(const QString &barFilter);

} // namespace skelmar
