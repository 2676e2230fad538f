/*
 * Reads the property support file into a table keyed by lower-case property name, and keeps the
 * set of shown columns in the settings store. GetPropertySupport calls EnsureLoaded, which parses
 * the whole file again only when its modification time or size differs from the last read, so
 * repeated lookups cost just a file check. ParseSupportText fills one record per section. It maps
 * each key to a column index through ColumnOfKey and each value to a level through
 * SupportLevelFromText. ReadShownColumns and WriteShownColumns keep one integer per column under a
 * single settings key, with each value named by its column key.
 */
#include "help/PropertySupport.h"

#include "settings/RegistryStore.h"

#include <QFile>
#include <QFileInfo>

namespace skelmar {

namespace {

constexpr QStringView kShownColumnsKey = u"Software\\Halvern\\Skelmar\\2.5\\PropertyHelp";

// The order here is the index order of Levels, TqsShownColumns and the popup rows, so reordering
// entries changes what parsed levels and stored shown flags refer to; the last field is the
// shownByDefault flag.
const std::array<TqsSupportColumn, kSupportColumnCount> kColumns = {{
    {u"CSS1", u" CSS1", u"w3c", true},
    {u"CSS2", u" CSS2", u"w3c", false},
    {u"IE3", u" IE3", u"msie", false},
    {u"IE4", u" IE4", u"msie", true},
    {u"IE5", u" IE5", u"msie", false},
    {u"IE55", u" IE5.5", u"msie", false},
    {u"IE6", u" IE6", u"msie", false},
    {u"NS4", u" NS4", u"netscape", true},
    {u"NS6", u" NS6", u"netscape", true},
    {u"O35", u" O35", u"opera", false},
    {u"O4", u" O4", u"opera", false},
    {u"O5", u" O5", u"opera", true},
    {u"Chrome", u" Chrome", u"chrome", false},
    {u"Firefox", u" Firefox", u"firefox", false},
    {u"Safari", u" Safari", u"safari", false},
}};

// Case-insensitive linear search over the column keys; -1 for a key no column has, which makes the
// parser skip that line.
int ColumnOfKey(QStringView key)
{
    for (int i = 0; i < kSupportColumnCount; ++i) {
        if (kColumns[size_t(i)].key.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Sections of an INI text: "[name]" lines open a section, "key=value" lines
// fill it; ";" starts a comment line.
void ParseSupportText(const QString &text, QHash<QString, TqsPropertySupportRec> &records)
{
    // Stays null until the first section header, so key=value lines above it are dropped.
    TqsPropertySupportRec *current = nullptr;
    for (QStringView raw : QStringView(text).split(u'\n')) {
        const QStringView line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            const QString name = line.mid(1, line.size() - 2).trimmed().toString();
            const QString key = name.toLower();
            // A section name repeated in any case reuses the existing record: "[Color]" and later
            // "[color]" both fill record "color", later keys overwrite earlier ones, and Name
            // keeps the first spelling "Color".
            if (!records.contains(key)) {
                TqsPropertySupportRec record = TqsPropertySupportRec::Empty();
                record.Name = name;
                records.insert(key, record);
            }
            // Taken after the insert, because inserting into the hash may move stored records; the
            // next header reassigns it.
            current = &records[key];
            continue;
        }
        // The split is at the first '=': "IE4 = Yes=1" gives key "IE4" and value "Yes=1", which
        // reads as Supported.
        const qsizetype eq = line.indexOf(u'=');
        if (!current || eq < 0)
            continue;
        const int column = ColumnOfKey(line.left(eq).trimmed());
        if (column >= 0)
            current->Levels[size_t(column)] = SupportLevelFromText(line.mid(eq + 1).trimmed().toString());
    }
}

} // namespace

const std::array<TqsSupportColumn, kSupportColumnCount> &SupportColumns()
{
    return kColumns;
}

TqsShownColumns DefaultShownColumns()
{
    TqsShownColumns shown{};
    for (int i = 0; i < kSupportColumnCount; ++i)
        shown[size_t(i)] = kColumns[size_t(i)].shownByDefault;
    return shown;
}

// Every level is set explicitly, since the array member has no default initialiser.
TqsPropertySupportRec TqsPropertySupportRec::Empty()
{
    TqsPropertySupportRec record;
    record.Levels.fill(TqsSupportLevel::NotSupported);
    return record;
}

// Only the first character counts, in either case: "yes" gives Supported, "p" gives Partial,
// "Unknown" gives Unknown; empty text, "N" or any other letter gives NotSupported, not the enum's
// zero value Unknown.
TqsSupportLevel SupportLevelFromText(const QString &text)
{
    if (text.isEmpty())
        return TqsSupportLevel::NotSupported;
    switch (text[0].toUpper().unicode()) {
    case u'Y':
        return TqsSupportLevel::Supported;
    case u'P':
        return TqsSupportLevel::Partial;
    case u'U':
        return TqsSupportLevel::Unknown;
    default:
        return TqsSupportLevel::NotSupported;
    }
}

// Only a different name drops the cache, so SupportFile() can pass the setting on every call
// without forcing a reread.
void TqsPropertySupportFile::SetFileName(const QString &fileName)
{
    if (fileName == m_fileName)
        return;
    m_fileName = fileName;
    m_loaded = false;
}

void TqsPropertySupportFile::EnsureLoaded()
{
    const QFileInfo info(m_fileName);
    // A missing file gets a null stamp and size -1; after one read it stays an empty table until
    // the file appears and its stamp or size differs.
    const QDateTime stamp = info.exists() ? info.lastModified() : QDateTime();
    const qint64 size = info.exists() ? info.size() : -1;
    if (m_loaded && stamp == m_loadedStamp && size == m_loadedSize)
        return;
    // Cleared and marked loaded before opening, so a file that fails to open yields an empty table
    // until it changes on disk.
    m_records.clear();
    m_loaded = true;
    m_loadedStamp = stamp;
    m_loadedSize = size;
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    ParseSupportText(QString::fromUtf8(file.readAll()), m_records);
}

bool TqsPropertySupportFile::GetPropertySupport(const QString &property, TqsPropertySupportRec &record)
{
    // The record is reset before any check, so a false result always leaves the empty record.
    record = TqsPropertySupportRec::Empty();
    if (property.isEmpty())
        return false;
    EnsureLoaded();
    const auto found = m_records.constFind(property.toLower());
    if (found == m_records.constEnd())
        return false;
    record = *found;
    return true;
}

TqsShownColumns ReadShownColumns()
{
    // Starting from the defaults means a column with no stored value keeps its default. Integer
    // values count as shown when non-zero; string values are parsed as a number, so "1" shows the
    // column and non-numeric text hides it.
    TqsShownColumns shown = DefaultShownColumns();
    RegistryStore &store = RegistryStore::Instance();
    const QString key = kShownColumnsKey.toString();
    for (int i = 0; i < kSupportColumnCount; ++i) {
        const RegValue *value =
            store.ReadValue(RegRoot::CurrentUser, key, kColumns[size_t(i)].key.toString());
        if (!value)
            continue;
        if (value->type == RegValue::Type::Integer)
            shown[size_t(i)] = value->integer != 0;
        else if (value->type == RegValue::Type::String)
            shown[size_t(i)] = value->text.toLongLong() != 0;
    }
    return shown;
}

bool WriteShownColumns(const TqsShownColumns &shown)
{
    RegistryStore &store = RegistryStore::Instance();
    // All column writes share one batch, and the result is that of its commit.
    RegistryStore::Batch batch(store, RegRoot::CurrentUser);
    const QString key = kShownColumnsKey.toString();
    for (int i = 0; i < kSupportColumnCount; ++i)
        store.WriteValue(RegRoot::CurrentUser, key, kColumns[size_t(i)].key.toString(),
                         RegValue::Integer(shown[size_t(i)] ? 1 : 0));
    return batch.Commit();
}

} // namespace skelmar
