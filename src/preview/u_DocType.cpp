/*
 * Builds, reads, saves and searches the named DOCTYPE declarations kept under the DTDs key as
 * name/declaration pairs, and swaps a document's declaration for a chosen one. The built-in table
 * is turned into declaration text on demand and is used whenever the store gives no list. Saving
 * writes the whole list, in order.
 */
#include "preview/u_DocType.h"

#include "settings/u_RegProcs.h"
#include "settings/u_SKSettings.h"

namespace skelmar {

namespace {

// One built-in entry: the list name, the root element, the public identifier and an optional
// system identifier.
struct DefaultDocType
{
    const char16_t *name;
    const char16_t *root;
    const char16_t *publicId;
    const char16_t *systemId; // empty: none
};

// The system identifiers are the ones the HTML 4.01 and XHTML 1.0
// recommendations publish.
const DefaultDocType kDefaults[] = {
    {u"HTML 4.0 Strict", u"HTML", u"-//W3C//DTD HTML 4.0 Strict//EN", u""},
    {u"HTML 4.0 Transitional", u"HTML", u"-//W3C//DTD HTML 4.0 Transitional//EN", u""},
    {u"HTML 4.01 Strict", u"HTML", u"-//W3C//DTD HTML 4.01 Strict//EN", u""},
    {u"HTML 4.01 Transitional", u"HTML", u"-//W3C//DTD HTML 4.01 Transitional//EN", u""},
    {u"HTML 4.01 Strict (URL)", u"HTML", u"-//W3C//DTD HTML 4.01//EN",
     u"http://www.w3.org/TR/html4/strict.dtd"},
    {u"HTML 4.01 Transitional (URL)", u"HTML", u"-//W3C//DTD HTML 4.01 Transitional//EN",
     u"http://www.w3.org/TR/html4/loose.dtd"},
    {u"XHTML 1.0 Strict (URL)", u"html", u"-//W3C//DTD XHTML 1.0 Strict//EN",
     u"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd"},
    {u"XHTML 1.0 Transitional (URL)", u"html", u"-//W3C//DTD XHTML 1.0 Transitional//EN",
     u"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd"},
};

} // namespace

QString DocTypesKey()
{
    return SettingsRootKey() + QStringLiteral("\\Preview\\DTDs");
}

TqsDocTypeArray GetDefaultDocTypes()
{
    TqsDocTypeArray list;
    // Each entry becomes <!DOCTYPE root PUBLIC "publicId">, with a quoted system identifier before
    // the closing bracket only when it is non-empty.
    for (const DefaultDocType &d : kDefaults) {
        QString text = QStringLiteral("<!DOCTYPE %1 PUBLIC \"%2\"")
                           .arg(QString::fromUtf16(d.root), QString::fromUtf16(d.publicId));
        const QString systemId = QString::fromUtf16(d.systemId);
        if (!systemId.isEmpty())
            text += QStringLiteral(" \"%1\"").arg(systemId);
        text += u'>';
        list.append({QString::fromUtf16(d.name), text});
    }
    return list;
}

TqsDocTypeArray GetDocTypes()
{
    RegPairList pairs;
    // When RegReadPairList reports false the built-in list is returned; a successful read of zero
    // pairs gives an empty list.
    if (!RegReadPairList(DocTypesKey(), pairs))
        return GetDefaultDocTypes();
    TqsDocTypeArray list;
    for (const auto &[name, text] : std::as_const(pairs))
        list.append({name, text});
    return list;
}

bool SaveDocTypes(const TqsDocTypeArray &docTypes)
{
    RegPairList pairs;
    for (const TqsDocType &d : docTypes)
        pairs.append({d.Name, d.Text});
    return RegWritePairList(DocTypesKey(), pairs);
}

QString GetDocTypeText(const TqsDocTypeArray &docTypes, const QString &name)
{
    for (const TqsDocType &d : docTypes) {
        if (d.Name.compare(name, Qt::CaseInsensitive) == 0)
            return d.Text;
    }
    return QString();
}

QString GetDocTypeText(const QString &name)
{
    return GetDocTypeText(GetDocTypes(), name);
}

int FindDocTypeByText(const TqsDocTypeArray &docTypes, const QString &text)
{
    // The loop does not stop at a match, so found ends as the last matching index.
    int found = -1;
    for (int i = 0; i < docTypes.size(); ++i) {
        if (docTypes.at(i).Text.compare(text, Qt::CaseInsensitive) == 0)
            found = i;
    }
    return found;
}

QString ReplaceDocType(const QString &declaration, const QString &documentText)
{
    QString text = documentText;
    // Only the first declaration goes, from "<!DOCTYPE" through the next ">": in "<!doctype
    // html><p>" it starts at 0 and ends at 14, so 15 characters go. With no ">" after it nothing
    // is removed, yet the declaration is still prepended.
    const qsizetype start = text.indexOf(QLatin1String("<!DOCTYPE"), 0, Qt::CaseInsensitive);
    if (start >= 0) {
        const qsizetype end = text.indexOf(u'>', start);
        if (end >= 0)
            text.remove(start, end - start + 1);
    }
    if (!declaration.isEmpty())
        text.prepend(declaration);
    return text;
}

} // namespace skelmar
