#pragma once

// The user's own font list: the installed fonts the font lists offer when
// FontPickerShowAll is off. One value per family under its key.

#include <QStringList>

namespace skelmar {

QString UserFontsKey();
QStringList UserFonts();
bool SaveUserFonts(const QStringList &families);

} // namespace skelmar
