#pragma once

// The texts of the font picker and the font groups dialog.

#include <QStringView>

namespace skelmar::texts {

inline constexpr QStringView sFontPickerCaption = u"Font Picker";
inline constexpr QStringView sSelectedFontsHint = u"Selected fonts";
inline constexpr QStringView sAcceptHint = u"Accept";
inline constexpr QStringView sFontOK = u"OK";
inline constexpr QStringView sFontCancel = u"Cancel";
inline constexpr QStringView sEditFontGroups = u"&Edit font groups...";
inline constexpr QStringView sCreateFontGroup = u"&Create font group from current selection";
inline constexpr QStringView sFontSample = u"AaBbCc";

inline constexpr QStringView sFontGroupsCaption = u"Font Groups";
inline constexpr QStringView sFontGroupColumn = u"Font Group";
inline constexpr QStringView sMoveUp = u"Move Up";
inline constexpr QStringView sMoveDown = u"Move Down";
inline constexpr QStringView sEditGroup = u"&Edit";
inline constexpr QStringView sDeleteGroup = u"&Delete";

// A font group that could not be written. %1: the file, %2: the reason.
inline constexpr QStringView sFontGroupsNotSaved = u"The font groups could not be saved to %1: %2";

} // namespace skelmar::texts
