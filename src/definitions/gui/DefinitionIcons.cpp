#include "definitions/gui/DefinitionIcons.h"

#include "definitions/StyleDefCatalogue.h"

#include <QColor>
#include <QFile>
#include <QHash>
#include <QPainter>

namespace skelmar {

namespace {

constexpr int kPictureSize = 16;

struct StyleIconRec
{
    QStringView resource;
    QRgb color;
    char letter;
};

constexpr StyleIconRec kStyleIcons[] = {
    {u"IDI_CSS_PROPERTY", 0x2060a0, 'P'},   {u"IDI_CSS_VALUE", 0x208040, 'V'},
    {u"IDI_CSS_FONT", 0x805020, 'F'},       {u"IDI_CSS_FONT_GENERIC", 0x806040, 'G'},
    {u"IDI_CSS_FONT_GROUP", 0x604080, 'L'}, {u"IDI_CSS_COLOR", 0xc03030, 'C'},
    {u"IDI_CSS_INHERIT", 0x707070, 'I'},
};

// A stand-in picture: a coloured square with one letter, drawn when the
// resources hold no picture of that name.
QPixmap DrawnPicture(const QString &resource, QRgb color, QChar letter)
{
    const QString file = QStringLiteral(":/images/") + resource + QStringLiteral(".png");
    if (QFile::exists(file))
        return QPixmap(file);
    QPixmap pixmap(kPictureSize, kPictureSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(color));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(1, 1, kPictureSize - 2, kPictureSize - 2), 3, 3);
    QFont font = painter.font();
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString(letter));
    return pixmap;
}

QRgb DefinitionColor(const QString &resource)
{
    return qRgb(40 + int(qHash(resource) % 160), 90, 150);
}

} // namespace

QPixmap DefinitionPictureForKey(const QString &iconKey)
{
    static QHash<QString, QPixmap> pictures; // one per resource, for the run
    const QString resource = TqsStyleDefCatalogue::DefinitionIconResource(iconKey);
    auto it = pictures.find(resource);
    if (it == pictures.end()) {
        const QString word = resource.section(QLatin1Char('_'), -1);
        it = pictures.insert(resource, DrawnPicture(resource, DefinitionColor(resource), word.at(0)));
    }
    return it.value();
}

bool GetDefinitionIcon(TqsStyleDefCatalogue &catalogue, const QString &path, QPixmap &picture)
{
    const std::optional<QString> key = catalogue.DefinitionIconKey(path);
    if (!key)
        return false;
    picture = DefinitionPictureForKey(*key);
    return true;
}

QString StyleIconResource(int kind)
{
    if (kind < 0 || kind >= int(std::size(kStyleIcons)))
        return {};
    return kStyleIcons[kind].resource.toString();
}

QIcon GetStyleIcon(int kind)
{
    if (kind < 0 || kind >= int(std::size(kStyleIcons)))
        return {};
    static QHash<int, QIcon> icons;
    auto it = icons.find(kind);
    if (it == icons.end()) {
        const StyleIconRec &rec = kStyleIcons[kind];
        it = icons.insert(kind,
                          QIcon(DrawnPicture(rec.resource.toString(), rec.color, QLatin1Char(rec.letter))));
    }
    return it.value();
}

} // namespace skelmar
