/*
 * Keeps the server mappings as two parallel lists, froms and tos. Lists() reads them from the
 * store once and holds them in a static cache until ForgetMappings clears it, which SaveMappings
 * does before writing. Lookups scan the lists in order and use the first pair whose side occurs
 * anywhere in the text, ignoring case. The result is that pair's other side followed by whatever
 * came after the match, with its separators switched.
 */
#include "preview/u_Mappings.h"

#include "preview/PreviewTexts.h"
#include "settings/u_RegProcs.h"
#include "settings/u_SKSettings.h"

#include <QDir>

#include <optional>

namespace skelmar {

namespace {

struct MappingLists
{
    QStringList froms;
    QStringList tos;
};

// A function-local static, so the cache exists on first use; an empty optional means the store has
// not been read yet.
std::optional<MappingLists> &Cache()
{
    static std::optional<MappingLists> cache;
    return cache;
}

const MappingLists &Lists()
{
    auto &cache = Cache();
    if (!cache) {
        MappingLists lists;
        RegPairList pairs;
        // Whatever pairs the read yields become the cache; with none, both lists stay empty until
        // ForgetMappings.
        RegReadPairList(MappingsKey(), pairs);
        for (const auto &[from, to] : std::as_const(pairs)) {
            lists.froms << from;
            lists.tos << to;
        }
        cache = lists;
    }
    return *cache;
}

// The first mapping whose side occurs in text: its index and where it stands.
int FindIn(const QStringList &sides, const QString &text, qsizetype *at)
{
    for (int i = 0; i < sides.size(); ++i) {
        // Empty sides are skipped, since an empty string matches at offset 0 of any text.
        const qsizetype found = text.indexOf(sides.at(i), 0, Qt::CaseInsensitive);
        if (!sides.at(i).isEmpty() && found >= 0) {
            *at = found;
            return i;
        }
    }
    return -1;
}

QString MapOne(const QString &path, const QString &from, const QString &to, qsizetype at)
{
    // Example: from "D:\site\" to "base/" found at 0 turns "D:\site\a\b.htm" into "base/" plus
    // "a/b.htm"; any text before the match is dropped.
    QString rest = path.mid(at + from.size());
    rest.replace(u'\\', u'/');
    return to + rest;
}

} // namespace

QString MappingsKey()
{
    return SettingsRootKey() + QStringLiteral("\\Mappings");
}

QString MappingSideWithSeparator(QString text)
{
    if (text.isEmpty() || text.endsWith(u'/') || text.endsWith(u'\\'))
        return text;
    return text + (text.contains(u'/') ? u'/' : u'\\');
}

int GetMappingCount()
{
    return int(Lists().froms.size());
}

bool GetMappings(QStringList &froms, QStringList &tos)
{
    froms = Lists().froms;
    tos = Lists().tos;
    return !froms.isEmpty();
}

bool SaveMappings(const QStringList &froms, const QStringList &tos, QString *errorMessage)
{
    // Checked before anything is touched: a bad list must not cost the
    // stored mappings.
    if (froms.size() != tos.size()) {
        if (errorMessage)
            *errorMessage = previewtext::sMappingsUnequal.toString();
        return false;
    }
    RegPairList pairs;
    for (qsizetype i = 0; i < froms.size(); ++i) {
        const QString from = MappingSideWithSeparator(froms.at(i).trimmed());
        QString to = tos.at(i).trimmed();
        // The folder side is stored ending in a separator, and the address side with forward
        // slashes only.
        to.replace(u'\\', u'/');
        if (from.isEmpty() || to.isEmpty())
            continue;
        pairs.append({from, to});
    }
    // Clearing the cache first means the next lookup rereads the store, whether or not the write
    // succeeds.
    ForgetMappings();
    // The old list goes and the new one comes in one save of the store.
    return RegWritePairList(MappingsKey(), pairs);
}

void ForgetMappings()
{
    Cache().reset();
}

bool IsMappedPath(const QString &path)
{
    qsizetype at = 0;
    return FindIn(Lists().froms, path, &at) >= 0;
}

QString MapToUrl(const QString &path)
{
    qsizetype at = 0;
    const int i = FindIn(Lists().froms, path, &at);
    return i < 0 ? path : MapOne(path, Lists().froms.at(i), Lists().tos.at(i), at);
}

QString MapToPath(const QString &address)
{
    qsizetype at = 0;
    const int i = FindIn(Lists().tos, address, &at);
    if (i < 0)
        return address;
    // The rest of the address takes this system's separator.
    const QString rest = QDir::toNativeSeparators(address.mid(at + Lists().tos.at(i).size()));
    // Reverse example: "base/a/b.htm" against "base/" gives "D:\site\" plus "a/b.htm" in native
    // separators, on Windows "D:\site\a\b.htm".
    return Lists().froms.at(i) + rest;
}

QString MapWithMapping(const QString &path, const TqsMappingRec &mapping)
{
    // Uses only the given record, not the stored lists; an empty MapFrom leaves the path
    // unchanged.
    const qsizetype at =
        mapping.MapFrom.isEmpty() ? -1 : path.indexOf(mapping.MapFrom, 0, Qt::CaseInsensitive);
    return at < 0 ? path : MapOne(path, mapping.MapFrom, mapping.MapTo, at);
}

QString GetMappingTo(const QString &from)
{
    for (int k = 0; k < Lists().froms.size(); ++k) {
        // Whole-text matches only, ignoring case, unlike the substring search the Map functions
        // use.
        if (Lists().froms.at(k).compare(from, Qt::CaseInsensitive) == 0)
            return Lists().tos.at(k);
    }
    return QString();
}

QString GetMappingFrom(const QString &to)
{
    for (int k = 0; k < Lists().tos.size(); ++k) {
        if (Lists().tos.at(k).compare(to, Qt::CaseInsensitive) == 0)
            return Lists().froms.at(k);
    }
    return QString();
}

} // namespace skelmar
