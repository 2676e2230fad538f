/*
 * Keeps the user's font list as a list under UserFonts below the settings root key, through the
 * registry list helpers.
 */
#include "fonts/UserFonts.h"

#include "settings/u_RegProcs.h"
#include "settings/u_SKSettings.h"

namespace skelmar {

QString UserFontsKey()
{
    return SettingsRootKey() + QStringLiteral("\\UserFonts");
}

QStringList UserFonts()
{
    QStringList fonts;
    RegReadList(UserFontsKey(), fonts);
    return fonts;
}

bool SaveUserFonts(const QStringList &families)
{
    return RegWriteList(UserFontsKey(), families);
}

} // namespace skelmar
