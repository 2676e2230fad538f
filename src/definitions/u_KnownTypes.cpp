#include "definitions/u_KnownTypes.h"

#include <QStringView>

namespace skelmar {

namespace {

struct BuiltInType
{
    QStringView name;
    QStringView pattern;
};

// Each later entry may refer to earlier or later ones; references are
// resolved only when a value is matched.
constexpr BuiltInType kBuiltInTypes[] = {
    {u"<units>", uR"t((pt|in|pc|mm|cm|px|em|ex))t"},
    {u"<length>", uR"t((<number><units>)|0)t"},
    {u"<number>", uR"t([\+\-]?[\.]?[0-9]+[\.]?[0-9]*)t"},
    {u"<percentage>", uR"t(<number>\%)t"},
    {u"<generic-family>", uR"t((serif|sans\-serif|cursive|fantasy|monospace))t"},
    {u"<family-name>", uR"t(<string>|[a-zA-Z]+[a-zA-Z0-9_\-]*)t"},
    {u"<font-family>", uR"t((<family-name>\s*(\,\s*<family-name>\s*)*))t"},
    {u"<absolute-size>", uR"t((xx\-small|x\-small|small|medium|large|x\-large|xx\-large))t"},
    {u"<relative-size>", uR"t((larger|smaller))t"},
    {u"<integer>", uR"t([\+\-]?[0-9]+)t"},
    {u"<identifier>", uR"t([a-zA-Z0-9_\-]+)t"},
    {u"<string>", uR"t((\"[^\"]*\")|(\'[^\']*\'))t"},
    {u"<uri>", uR"t([Uu][Rr][Ll]\([^\)]*\))t"},
    {u"<url>", uR"t(<uri>)t"},
    {u"<rgb-percentage>", uR"t([Rr][Gg][Bb]\(<percentage>\s*,\s*<percentage>\s*,\s*<percentage>\s*\))t"},
    {u"<rgb-integer>", uR"t([Rr][Gg][Bb]\(<integer>\s*,\s*<integer>\s*,\s*<integer>\s*\))t"},
    {u"<rgbcolor>", uR"t(<rgb-percentage>|<rgb-integer>)t"},
    {u"<hexcolor>", uR"t(#([0-9a-fA-F]{6})|#([0-9a-fA-F]{3}))t"},
    {u"<shape>", uR"t([Rr][Ee][Cc][Tt]\([^\)]+\))t"},
    {u"<attr>", uR"t([Aa][Tt][Tt][Rr]\([^\)]+\))t"},
    {u"<angle>", uR"t(<number>(deg|grad|rad))t"},
    {u"<time>", uR"t(<number>(ms|s))t"},
    {u"<frequency>", uR"t(<number>(hz|khz))t"},
    {u"<generic-voice>", uR"t((male|female|child))t"},
    {u"<specific-voice>", uR"t(<identifier>|<string>)t"},
    {u"<counter-name>", uR"t([a-zA-Z0-9_\-]+)t"},
    {u"<counter>", uR"t([Cc][Oo][Uu][Nn][Tt][Ee][Rr]\([^\)]+\))t"},
    {u"<cursor-type>",
     uR"t(auto|crosshair|default|pointer|move|e\-resize|ne\-resize|nw\-resize|n\-resize|se\-resize|sw\-resize|s\-resize|w\-resize|text|wait|help)t"},
    {u"<system-font>", uR"t((caption|icon|menu|message\-box|small\-caption|status\-bar))t"},
};

} // namespace

void TqsKnownTypeTable::AddType(const QString &name, const QString &pattern)
{
    const QString key = name.toLower();
    if (!m_patterns.contains(key))
        m_names << name;
    m_patterns.insert(key, pattern);
}

std::optional<QString> TqsKnownTypeTable::FindType(const QString &name) const
{
    const auto it = m_patterns.constFind(name.toLower());
    if (it == m_patterns.constEnd())
        return std::nullopt;
    return it.value();
}

void TqsKnownTypeTable::Clear()
{
    m_patterns.clear();
    m_names.clear();
}

void TqsKnownTypeTable::AddBuiltInTypes()
{
    for (const BuiltInType &type : kBuiltInTypes)
        AddType(type.name.toString(), type.pattern.toString());
}

} // namespace skelmar
