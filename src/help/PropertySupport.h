#pragma once

// How well each CSS level and browser supports a property: the support file
// (an INI text with one section per property and one key per column) and the
// columns the property help strip shows.

#include <QDateTime>
#include <QHash>
#include <QString>

#include <array>

namespace skelmar {

// Support levels, one per column.
enum class TqsSupportLevel : quint8
{
    Unknown = 0,
    NotSupported = 1,
    Supported = 2,
    Partial = 3,
};

// The twelve historic columns, then today's three browsers.
inline constexpr int kSupportColumnCount = 15;

struct TqsSupportColumn
{
    QStringView key;     // in the support file and the settings store
    QStringView caption; // in the levels pop-up
    QStringView iconKey; // the definition picture beside it
    bool shownByDefault;
};

// The columns in drawing order.
const std::array<TqsSupportColumn, kSupportColumnCount> &SupportColumns();

using TqsShownColumns = std::array<bool, kSupportColumnCount>;
TqsShownColumns DefaultShownColumns();

// Levels in column order (SupportColumns()).
struct TqsPropertySupportRec
{
    QString Name;
    std::array<TqsSupportLevel, kSupportColumnCount> Levels;

    // No name, every level "not supported".
    static TqsPropertySupportRec Empty();
};

// The level a support-file text gives: its first letter decides.
TqsSupportLevel SupportLevelFromText(const QString &text);

// The support file, read once and kept; read again only when the file
// changes on disk, so following the caret never touches the disk twice.
class TqsPropertySupportFile
{
public:
    void SetFileName(const QString &fileName);
    const QString &FileName() const { return m_fileName; }
    // Fills the record (the empty record first); true when the file has the
    // property. Names compare without case.
    bool GetPropertySupport(const QString &property, TqsPropertySupportRec &record);

private:
    void EnsureLoaded();

    QString m_fileName;
    QDateTime m_loadedStamp;
    qint64 m_loadedSize = -1;
    bool m_loaded = false;
    QHash<QString, TqsPropertySupportRec> m_records; // lower-case name -> record
};

// The shown columns kept in the settings store (integer values named by the
// column keys); reading starts from the defaults.
TqsShownColumns ReadShownColumns();
bool WriteShownColumns(const TqsShownColumns &shown);

} // namespace skelmar
