/*
 * Saves and loads the site dictionaries as tagged streams, and supplies the key hash and ordering
 * helpers. Every table file holds the class name, "TStDictNode", the hash size and a list start.
 * Then comes each key with its value in KeysInHashOrder, followed by a list end. Reading checks
 * that header, resizes the table to the stored hash size and adds entries with Append, so buckets
 * come back in file order and writing again gives the same bytes. On any read failure the table is
 * left empty.
 */
#include "sites/SiteTables.h"

#include "sites/SiteStream.h"

#include <algorithm>

namespace skelmar {

namespace {

const QString kDictNode = QStringLiteral("TStDictNode");
// 1,048,576 buckets, the largest size a file may declare.
constexpr std::int32_t kMaxHashSize = 1 << 20;

// The field order must match ReadHeader.
void WriteHeader(TqsSiteStreamWriter &out, QStringView className, int hashSize)
{
    out.WriteString(className.toString());
    out.WriteString(kDictNode);
    out.WriteInteger(hashSize);
    out.WriteListBegin();
}

bool ReadHeader(TqsSiteStreamReader &in, QStringView className, std::int32_t *hashSize, QString *error)
{
    QString name, node;
    if (!in.ReadString(&name) || !in.ReadString(&node) || !in.ReadInteger(hashSize) || !in.ReadListBegin()) {
        *error = in.Error();
        return false;
    }
    // Compared with case, so a file of one table class is refused by the reader of another.
    if (name != className || node != kDictNode) {
        *error = QStringLiteral("not a %1 file").arg(className);
        return false;
    }
    // A corrupt size must not make the reader allocate without bound.
    if (*hashSize < 1 || *hashSize > kMaxHashSize) {
        *error = QStringLiteral("hash size %1").arg(*hashSize);
        return false;
    }
    return true;
}

bool ReadFileRec(TqsSiteStreamReader &in, TqsFileRec *rec)
{
    // The fields come in the same order that WriteFileTable writes them after each key.
    return in.ReadString(&rec->path) && in.ReadString(&rec->title) && in.ReadDateTime(&rec->modified) &&
           in.ReadDateTime(&rec->created) && in.ReadBool(&rec->hasStyleBlock) && in.ReadBool(&rec->hasImport);
}

bool ReadStringList(TqsSiteStreamReader &in, QStringList *list)
{
    std::int32_t count = 0;
    // Negative counts are refused; a large count fails at the first missing string.
    if (!in.ReadInteger(&count) || count < 0)
        return false;
    list->clear();
    for (std::int32_t i = 0; i < count; ++i) {
        QString value;
        if (!in.ReadString(&value))
            return false;
        list->append(value);
    }
    return true;
}

// Reads "key, value" entries up to the end of the list; a file that stops
// before it is refused.
template <typename Value, typename ReadValue>
bool ReadEntries(TqsSiteStreamReader &in, TqsSiteDictionary<Value> &table, ReadValue readValue,
                 QString *error)
{
    while (!in.AtListEnd()) {
        QString key;
        Value value{};
        // AtListEnd has already consumed an end tag if one is present. AtEnd catches a file cut
        // before that tag; in that case the reader has no error text of its own.
        if (in.AtEnd() || !in.ReadString(&key) || !readValue(in, &value)) {
            *error = in.Error().isEmpty() ? QStringLiteral("the file ends inside its list") : in.Error();
            return false;
        }
        // A key repeated in the file keeps its first place and its last value.
        table.Append(key, std::move(value));
    }
    return true;
}

} // namespace

// Example "ab": 'A' (65) at position 0 gives h = 65; 'B' (66) rotated by 1 is 132; 65 XOR 132 =
// 197, so the bucket is 197 of 199. Only ASCII a to z are folded; other bytes stay as they are.
std::uint32_t SiteKeyHash(const QString &key)
{
    const QByteArray bytes = key.toUtf8();
    std::uint32_t h = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        std::uint32_t c = std::uint8_t(bytes.at(i));
        if (c >= 'a' && c <= 'z')
            c -= 'a' - 'A';
        const unsigned shift = unsigned(i % 32);
        // Shift 0 is handled apart because shifting a 32-bit value by 32 is undefined.
        h ^= shift == 0 ? c : (c << shift) | (c >> (32 - shift));
    }
    return h;
}

int SiteKeyBucket(const QString &key, int hashSize)
{
    // qMax keeps a zero or negative size from dividing by zero.
    return int(SiteKeyHash(key) % std::uint32_t(qMax(1, hashSize)));
}

namespace {

bool KeyLess(const QString &a, const QString &b)
{
    // Compares without case first and with case only on ties, so "A", "a" and "B" sort in that
    // order.
    const int folded = a.compare(b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
}

} // namespace

QStringList SortedKeys(QStringList keys)
{
    std::sort(keys.begin(), keys.end(), KeyLess);
    return keys;
}

void AddLinkKey(QStringList &list, const QString &key)
{
    // The list must already be in KeyLess order. Because KeyLess tells case apart, an exact
    // duplicate can only sit at it, and a case variant is inserted beside it.
    const auto it = std::lower_bound(list.begin(), list.end(), key, KeyLess);
    if (it == list.end() || *it != key)
        list.insert(it, key);
}

void AddLink(TqsSiteLinkTable &table, const QString &key, const QString &value)
{
    QStringList *list = table.FindMutable(key);
    if (list) {
        AddLinkKey(*list, value);
        return;
    }
    // A missing entry starts as a one-value list, which is already sorted.
    table.Insert(key, QStringList{value});
}

void RemoveLink(TqsSiteLinkTable &table, const QString &key, const QString &value)
{
    QStringList *list = table.FindMutable(key);
    if (!list)
        return;
    // Removes only exact-case matches.
    list->removeAll(value);
    if (list->isEmpty())
        table.Remove(key);
}

QByteArray WriteFileTable(const TqsSiteFileTable &table)
{
    TqsSiteStreamWriter out;
    WriteHeader(out, kFileTableClass, table.HashSize());
    for (const QString &key : table.KeysInHashOrder()) {
        // Never null, since the key came from this table.
        const TqsFileRec &rec = *table.Find(key);
        out.WriteString(key);
        out.WriteString(rec.path);
        out.WriteString(rec.title);
        out.WriteDateTime(rec.modified);
        out.WriteDateTime(rec.created);
        out.WriteBool(rec.hasStyleBlock);
        out.WriteBool(rec.hasImport);
    }
    out.WriteListEnd();
    return out.Bytes();
}

QByteArray WriteListTable(const TqsSiteDictionary<QStringList> &table, QStringView className)
{
    TqsSiteStreamWriter out;
    WriteHeader(out, className, table.HashSize());
    for (const QString &key : table.KeysInHashOrder()) {
        const QStringList &values = *table.Find(key);
        out.WriteString(key);
        // The count comes first so ReadStringList knows how many strings follow.
        out.WriteInteger(std::int32_t(values.size()));
        for (const QString &value : values)
            out.WriteString(value);
    }
    out.WriteListEnd();
    return out.Bytes();
}

bool ReadFileTable(const QByteArray &bytes, TqsSiteFileTable &table, QString *error)
{
    TqsSiteStreamReader in(bytes);
    std::int32_t hashSize = 0;
    // Cleared first so that a bad header leaves an empty table of the default size.
    table.Clear();
    if (!ReadHeader(in, kFileTableClass, &hashSize, error))
        return false;
    // Resized to the stored size so that keys fall into the same buckets as when the file was
    // written.
    table.Clear(hashSize);
    if (ReadEntries(in, table, ReadFileRec, error))
        return true;
    // Entries read before the failure are dropped as well.
    table.Clear();
    return false;
}

bool ReadListTable(const QByteArray &bytes, QStringView className, TqsSiteDictionary<QStringList> &table,
                   QString *error)
{
    TqsSiteStreamReader in(bytes);
    std::int32_t hashSize = 0;
    table.Clear();
    if (!ReadHeader(in, className, &hashSize, error))
        return false;
    // Same steps as ReadFileTable, with each value read as a counted string list.
    table.Clear(hashSize);
    if (ReadEntries(in, table, ReadStringList, error))
        return true;
    table.Clear();
    return false;
}

} // namespace skelmar
