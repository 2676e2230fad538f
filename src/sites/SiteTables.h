#pragma once

// The seven keyed tables of a site and their cache files. Each is a hashed
// dictionary from a document key (its full path, or its address) to a value;
// keys compare with case, as file names do here. The dictionary keeps the
// order of its hash buckets, which is the order the cache files list the
// entries in: a file written, read and written again is the same bytes.

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace skelmar {

inline constexpr int kSiteHashSize = 199;

// The bucket of a key: over the bytes of its upper-case UTF-8 form, h starts
// at 0 and each byte c at position i turns h into h XOR (c rotated left by
// i mod 32 within 32 bits); the bucket is h modulo the hash size.
std::uint32_t SiteKeyHash(const QString &key);
int SiteKeyBucket(const QString &key, int hashSize);

// A catalogued document.
struct TqsFileRec
{
    QString path;        // the document's key, whole
    QString title;       // HTML only
    double modified = 0; // days since 1899-12-30, local time; 0 when unknown
    double created = 0;
    bool hasStyleBlock = false;
    bool hasImport = false;

    bool operator==(const TqsFileRec &) const = default;
};
using TqsFileRecArray = QList<TqsFileRec>;

template <typename Value> class TqsSiteDictionary
{
public:
    explicit TqsSiteDictionary(int hashSize = kSiteHashSize) { Clear(hashSize); }

    void Clear(int hashSize = kSiteHashSize)
    {
        m_values.clear();
        m_buckets.assign(std::size_t(qMax(1, hashSize)), QStringList());
    }
    int HashSize() const { return int(m_buckets.size()); }
    qsizetype Count() const { return m_values.size(); }
    bool IsEmpty() const { return m_values.isEmpty(); }
    bool Contains(const QString &key) const { return m_values.contains(key); }
    const Value *Find(const QString &key) const
    {
        const auto it = m_values.constFind(key);
        return it == m_values.cend() ? nullptr : &it.value();
    }
    Value *FindMutable(const QString &key)
    {
        const auto it = m_values.find(key);
        return it == m_values.end() ? nullptr : &it.value();
    }
    // A new key goes first in its bucket (the most recent); an existing one
    // keeps its place and takes the new value.
    void Insert(const QString &key, Value value)
    {
        if (!m_values.contains(key))
            m_buckets[Bucket(key)].prepend(key);
        m_values.insert(key, std::move(value));
    }
    // As read from a file: after the entries already in its bucket.
    void Append(const QString &key, Value value)
    {
        if (!m_values.contains(key))
            m_buckets[Bucket(key)].append(key);
        m_values.insert(key, std::move(value));
    }
    bool Remove(const QString &key)
    {
        if (!m_values.remove(key))
            return false;
        m_buckets[Bucket(key)].removeOne(key);
        return true;
    }
    // Bucket 0 to the last, each bucket most recent first.
    QStringList KeysInHashOrder() const
    {
        QStringList keys;
        keys.reserve(m_values.size());
        for (const QStringList &bucket : m_buckets)
            keys += bucket;
        return keys;
    }
    const QHash<QString, Value> &Values() const { return m_values; }

private:
    std::size_t Bucket(const QString &key) const { return std::size_t(SiteKeyBucket(key, HashSize())); }
    QHash<QString, Value> m_values;
    std::vector<QStringList> m_buckets;
};

// Style sheets or HTML documents and their records.
using TqsSiteFileTable = TqsSiteDictionary<TqsFileRec>;
// Documents and a sorted list of keys without duplicates (links, imports).
using TqsSiteLinkTable = TqsSiteDictionary<QStringList>;
// Documents and their classes (bare) then IDs (with "#").
using TqsSiteClassIdTable = TqsSiteDictionary<QStringList>;

// Keys sorted without regard to case, then by case.
QStringList SortedKeys(QStringList keys);

// Adds a key to a link list kept sorted (letter case second) without
// duplicates.
void AddLinkKey(QStringList &list, const QString &key);

// Adds a value to a link table entry, creating it; removes a value and drops
// the entry when it becomes empty.
void AddLink(TqsSiteLinkTable &table, const QString &key, const QString &value);
void RemoveLink(TqsSiteLinkTable &table, const QString &key, const QString &value);

// The class names of the tables' files.
inline constexpr QStringView kFileTableClass = u"TqsSiteFileTable";
inline constexpr QStringView kCssLinkTableClass = u"TqsSiteCssLinkTable";
inline constexpr QStringView kHtmlLinkTableClass = u"TqsSiteHtmlLinkTable";
inline constexpr QStringView kCssImportTableClass = u"TqsSiteCssImportTable";
inline constexpr QStringView kCssClassIdTableClass = u"TqsSiteCssClassIdTable";
inline constexpr QStringView kHtmlClassIdTableClass = u"TqsSiteHtmlClassIdTable";

QByteArray WriteFileTable(const TqsSiteFileTable &table);
QByteArray WriteListTable(const TqsSiteDictionary<QStringList> &table, QStringView className);
// False, with the reason, when the bytes are not a table of that class or
// are cut short; the table is then empty.
bool ReadFileTable(const QByteArray &bytes, TqsSiteFileTable &table, QString *error);
bool ReadListTable(const QByteArray &bytes, QStringView className, TqsSiteDictionary<QStringList> &table,
                   QString *error);

} // namespace skelmar
