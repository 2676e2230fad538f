#pragma once

// Pictures for style definitions and the seven style icons of completion
// lists and pickers. Each comes from the program's resources when a picture
// of that name is there (":/images/<NAME>.png"), otherwise it is drawn, so a
// missing picture never leaves a list without its marks.

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace skelmar {

class TqsStyleDefCatalogue;

// The kinds of style icon, in their fixed order.
enum class TqsStyleIconKind : int
{
    Property = 0,
    Value = 1,
    Font = 2,
    GenericFont = 3,
    FontGroup = 4,
    Color = 5,
    Inherit = 6,
};

// The picture of the definition at `path`; false (and `picture` untouched)
// when the file does not exist.
bool GetDefinitionIcon(TqsStyleDefCatalogue &catalogue, const QString &path, QPixmap &picture);

// The picture of a definition icon key ("w3c", "msie" ...), drawn when the
// resources have none. Kept for the run.
QPixmap DefinitionPictureForKey(const QString &iconKey);

// The icon of a kind; a null icon for a number outside 0-6. Kept for the run.
QIcon GetStyleIcon(int kind);

// The resource names of the style icons, by kind.
QString StyleIconResource(int kind);

} // namespace skelmar
