/*
 * Turns a TqsSiteInfo into INI text and back. WriteSiteInfo emits sections through IniWriter in a
 * fixed order, leaving out Mapping unless both of its values are set and ExcludedFolders when the
 * list is empty. ReadSiteInfo decodes the bytes, and ParseIni groups the key/value pairs under
 * lower-cased section names. Each field is then looked up with Find or FindBool, so an absent key
 * keeps the given fallback. Booleans go out as "1" and "0", and dates as fixed-width
 * month/day/year.
 */
#include "sites/SiteInfoFile.h"

#include "model/TextFile.h"

#include <QHash>
#include <QRegularExpression>

namespace skelmar {

namespace {

// These are the only two forms written; FindBool also reads any other non-empty text except "0" as
// true.
QString Bool(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// Collects the text in call order, ending each line with CR LF. Values are not escaped; ParseIni
// splits at the first '=', so a value may hold '=' but a key may not.
class IniWriter
{
public:
    void Section(const char *name) { m_text += u'[' + QLatin1String(name) + QLatin1String("]\r\n"); }
    void Value(const QString &key, const QString &value)
    {
        m_text += key + u'=' + value + QLatin1String("\r\n");
    }
    QByteArray Bytes() const { return m_text.toUtf8(); }

private:
    QString m_text;
};

// Sections and keys compare without case; the last of equal keys wins.
using IniSections = QHash<QString, QList<QPair<QString, QString>>>;

// Lines before the first "[...]" header land under the empty section name, and lines without a key
// are dropped, so blank lines and stray text never fail the parse.
IniSections ParseIni(const QString &text)
{
    IniSections sections;
    QString section;
    // With "\r\n" tried first, a CR LF pair counts as one break; a lone CR or LF still splits.
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            // Lower-cased so Find can look sections up without regard to case, e.g. "[Settings]"
            // becomes "settings".
            section = line.mid(1, line.size() - 2).trimmed().toLower();
            continue;
        }
        // Both -1 (no '=') and 0 (empty key) are skipped, and so are ';' lines even when they hold
        // '='. Only the key is trimmed: "ShowIDs = 1" gives the value " 1", which FindBool trims.
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0 || line.startsWith(u';'))
            continue;
        sections[section].append({line.left(equals).trimmed(), line.mid(equals + 1)});
    }
    return sections;
}

// Walks every pair, so a later duplicate key overrides an earlier one; a key present with an empty
// value returns empty, not the fallback.
QString Find(const IniSections &sections, const char *section, const char *key, const QString &fallback = {})
{
    QString value = fallback;
    for (const auto &pair : sections.value(QString::fromLatin1(section).toLower())) {
        if (pair.first.compare(QLatin1String(key), Qt::CaseInsensitive) == 0)
            value = pair.second;
    }
    return value;
}

// The fallback goes in as "1" or "0", so an absent key reads back as it. A present value is false
// only when it is "0" or blank after trimming, so "yes" or "2" read as true.
bool FindBool(const IniSections &sections, const char *section, const char *key, bool fallback)
{
    const QString value = Find(sections, section, key, Bool(fallback)).trimmed();
    return value != QLatin1String("0") && !value.isEmpty();
}

} // namespace

QString FormatRebuildDate(const QDate &date)
{
    // An invalid date gives an empty string, which ParseRebuildDate rejects for being shorter than
    // ten characters.
    return date.toString(QStringLiteral("MM/dd/yyyy"));
}

QDate ParseRebuildDate(const QString &text)
{
    // The fields sit at offsets 0, 3 and 6; anything past the tenth character is ignored.
    if (text.size() < 10)
        return {};
    const int month = text.mid(0, 2).toInt();
    const int day = text.mid(3, 2).toInt();
    const int year = text.mid(6, 4).toInt();
    // toInt yields 0 for non-digits, so a garbled field stops here; an out-of-range month or day
    // passes this check but makes an invalid QDate.
    if (month == 0 || day == 0 || year == 0)
        return {};
    return QDate(year, month, day);
}

QByteArray WriteSiteInfo(const TqsSiteInfo &info)
{
    IniWriter ini;
    ini.Section("Settings");
    ini.Value(QStringLiteral("RootFolder"), info.rootFolder);
    ini.Value(QStringLiteral("DtLastRebuild"), FormatRebuildDate(info.lastRebuild));
    ini.Value(QStringLiteral("ShowIDs"), Bool(info.showIds));
    ini.Value(QStringLiteral("IncludeSubDirs"), Bool(info.includeSubDirs));
    // The current kSiteVersion is written here, not info.siteVersion.
    ini.Value(QStringLiteral("SiteVersion"), kSiteVersion.toString());
    ini.Value(QStringLiteral("ServerRoot"), info.serverRoot);
    ini.Value(QStringLiteral("HtmlExcludePattern"), info.htmlExcludePattern);
    // A half-filled mapping is dropped entirely, so it reads back with both values empty.
    if (!info.mapFrom.isEmpty() && !info.mapTo.isEmpty()) {
        ini.Section("Mapping");
        ini.Value(QStringLiteral("MapFrom"), info.mapFrom);
        ini.Value(QStringLiteral("MapTo"), info.mapTo);
    }
    ini.Section("LinkOptions");
    ini.Value(QStringLiteral("SkipComments"), Bool(info.skipComments));
    ini.Value(QStringLiteral("SkipScripts"), Bool(info.skipScripts));
    // The keys run Folder1, Folder2 and on from 1; ReadSiteInfo ignores these names and takes the
    // values in file order.
    if (!info.excludedFolders.isEmpty()) {
        ini.Section("ExcludedFolders");
        for (qsizetype i = 0; i < info.excludedFolders.size(); ++i)
            ini.Value(QStringLiteral("Folder%1").arg(i + 1), info.excludedFolders.at(i));
    }
    return ini.Bytes();
}

TqsSiteInfo ReadSiteInfo(const QByteArray &bytes, const QDate &today)
{
    const IniSections ini = ParseIni(DecodeText(bytes).text);
    TqsSiteInfo info;
    info.rootFolder = Find(ini, "Settings", "RootFolder");
    info.lastRebuild = ParseRebuildDate(Find(ini, "Settings", "DtLastRebuild"));
    // Covers an absent, empty or unparsable date alike.
    if (!info.lastRebuild.isValid())
        info.lastRebuild = today;
    info.showIds = FindBool(ini, "Settings", "ShowIDs", true);
    info.includeSubDirs = FindBool(ini, "Settings", "IncludeSubDirs", true);
    info.siteVersion = Find(ini, "Settings", "SiteVersion", kSiteVersion.toString()).trimmed();
    info.serverRoot = Find(ini, "Settings", "ServerRoot");
    info.htmlExcludePattern = Find(ini, "Settings", "HtmlExcludePattern");
    info.mapFrom = Find(ini, "Mapping", "MapFrom");
    info.mapTo = Find(ini, "Mapping", "MapTo");
    info.skipComments = FindBool(ini, "LinkOptions", "SkipComments", false);
    info.skipScripts = FindBool(ini, "LinkOptions", "SkipScripts", false);
    // The section name is given lower-cased because ParseIni stores it that way; an absent section
    // yields an empty list.
    for (const auto &pair : ini.value(QStringLiteral("excludedfolders")))
        info.excludedFolders << pair.second;
    return info;
}

} // namespace skelmar
