/*
 * Holds one site's file, link, import and class tables in memory, loads them from the site's data
 * folder, writes them back, and answers the queries the views make about style sheets, HTML
 * documents, links, imports, classes and ids. OpenSite reads info.dat and the table files, and
 * SaveSite writes all eight files into a staged folder that it then swaps in. ClearSite and
 * CloseSite reset the state, and CloseSite and the destructor first save any unsaved changes.
 * Queries read the tables directly or through caches (class indexes, documents by name, importers,
 * the summary), which SetModified and InvalidateIndexes drop so that they are rebuilt on next use.
 * Status and progress reach the owner only through optional callbacks.
 */
#include "sites/qsSkelmarSite.h"

#include "base/AppPaths.h"
#include "base/AtomicFile.h"
#include "base/UserPrompt.h"
#include "settings/Settings.h"
#include "sites/SiteInfoFile.h"
#include "sites/SitesTexts.h"
#include "sites/u_HTMLProcs.h"
#include "sites/u_SkelmarSites.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

#include <fcntl.h>
#include <stdio.h>

namespace skelmar {

namespace {

// Day zero of the day numbers used for modification times; 1.5 means noon on the day after it.
const QDate kDayZero(1899, 12, 30);

// File names inside a site's data folder: WriteSiteFolder writes all eight, LoadTables requires
// the two file tables and skips absent list tables, and OpenSite reads info.dat.
const QString kInfoFile = QStringLiteral("info.dat");
const QString kCssFilesFile = QStringLiteral("cssfiles.dat");
const QString kHtmlFilesFile = QStringLiteral("htmfiles.dat");
const QString kCssLinksFile = QStringLiteral("csslinks.dat");
const QString kHtmlLinksFile = QStringLiteral("htmlinks.dat");
const QString kCssClassFile = QStringLiteral("cssclass.dat");
const QString kHtmlClassFile = QStringLiteral("htmclass.dat");
const QString kCssImportFile = QStringLiteral("cssimprt.dat");

} // namespace

// Per-key lookup of class and id names: exact answers case-sensitive queries, and folded maps each
// lower-case form to the first spelling met, so "Nav" followed by "NAV" keeps "Nav".
struct TqsSkelmarSite::ClassIndex
{
    QSet<QString> exact;
    QHash<QString, QString> folded; // lower case to the first spelling
};

// True when a rebuild found no modified, deleted or new file of either kind.
bool TqsRebuildResults::IsEmpty() const
{
    return modifiedCss.isEmpty() && deletedCss.isEmpty() && newCss.isEmpty() && modifiedHtml.isEmpty() &&
           deletedHtml.isEmpty() && newHtml.isEmpty();
}

// Takes the three file-type settings and the HTML temp file from Settings; any other environment
// field keeps its default.
TqsSiteEnvironment SiteEnvironmentFromSettings(const Settings &settings)
{
    TqsSiteEnvironment environment;
    environment.types.CssExtensions = settings.CssExtensions();
    environment.types.HTMLExtensions = settings.HTMLExtensions();
    environment.types.NoExtIsHTML = settings.NoExtIsHTML();
    environment.htmlTempFile = settings.HTMLTempFile();
    return environment;
}

// Converts to local time and counts days since kDayZero, with the time of day as the fraction;
// noon two days after day zero gives 2.5. An invalid time gives 0.
double DateTimeToDays(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return 0;
    const QDateTime local = dateTime.toLocalTime();
    return double(kDayZero.daysTo(local.date())) + local.time().msecsSinceStartOfDay() / 86400000.0;
}

// Inverse of DateTimeToDays: floor splits whole days from the fraction, which is rounded to
// milliseconds. For -0.25, whole is -1 and the fraction is 0.75, giving 18:00 on the day before
// day zero.
QDateTime DaysToDateTime(double days)
{
    const qint64 whole = qint64(std::floor(days));
    const int ms = int(std::llround((days - double(whole)) * 86400000.0));
    return QDateTime(kDayZero.addDays(whole), QTime(0, 0)).addMSecs(ms);
}

// Starts with no site open; every write in WriteInfoFile and WriteSiteFolder goes through
// m_writeFile, which defaults to atomic file writes.
TqsSkelmarSite::TqsSkelmarSite(const QString &rootDataFolder, TqsSiteEnvironment environment)
    : m_environment(std::move(environment)), m_lastRebuild(QDate::currentDate())
{
    SetRootDataFolder(rootDataFolder);
    m_writeFile = [](const QString &path, const QByteArray &bytes, QString *error) {
        return WriteFileAtomically(path, bytes, std::nullopt, error);
    };
}

TqsSkelmarSite::~TqsSkelmarSite()
{
    // Saves unsaved changes of an open site; the result of the save is dropped.
    if (m_modified && IsOpen())
        SaveSite();
}

void TqsSkelmarSite::SetSiteRootFolder(const QString &folder)
{
    m_rootFolder = WithFolderSlash(folder);
}

void TqsSkelmarSite::SetRootDataFolder(const QString &folder)
{
    m_rootDataFolder = WithFolderSlash(folder);
}

QString TqsSkelmarSite::ServerRoot() const
{
    // An empty server root falls back to the site's root folder.
    return m_serverRoot.isEmpty() ? m_rootFolder : m_serverRoot;
}

void TqsSkelmarSite::SetServerRoot(const QString &root)
{
    m_serverRoot = WithFolderSlash(root);
}

// A non-empty pattern always ends in ';': "*.bak" becomes "*.bak;", "*.bak;" stays as it is, and
// an empty pattern stays empty.
void TqsSkelmarSite::SetHtmlExcludePattern(const QString &pattern)
{
    m_htmlExcludePattern = pattern;
    if (!m_htmlExcludePattern.isEmpty() && !m_htmlExcludePattern.endsWith(u';'))
        m_htmlExcludePattern += u';';
}

// Each folder goes through WithFolderSlash; empty results and exact duplicates are dropped, and
// the list is stored in SortedKeys order.
void TqsSkelmarSite::SetExcludedFolders(const QStringList &folders)
{
    m_excludedFolders.clear();
    for (const QString &folder : folders) {
        const QString path = WithFolderSlash(folder);
        if (!path.isEmpty() && !m_excludedFolders.contains(path))
            m_excludedFolders << path;
    }
    m_excludedFolders = SortedKeys(m_excludedFolders);
}

// Marks the site for saving and drops the summary and every lookup cache; the queries rebuild them
// on next use.
void TqsSkelmarSite::SetModified()
{
    m_modified = true;
    m_summaryStale = true;
    InvalidateIndexes();
}

// Only clears the caches; IndexOf, DocumentsUsingName and GetImportingFiles rebuild them on
// demand.
void TqsSkelmarSite::InvalidateIndexes()
{
    m_cssClassIndex.clear();
    m_htmlClassIndex.clear();
    m_documentsByName.clear();
    m_documentsByFoldedName.clear();
    m_documentsByNameValid = false;
    m_importersValid = false;
}

// Status and Progress do nothing when no callback is set.
void TqsSkelmarSite::Status(const QString &text)
{
    if (OnStatus)
        OnStatus(text);
}

void TqsSkelmarSite::Progress(int value)
{
    if (OnProgress)
        OnProgress(value);
}

// Empties all seven tables and the site's root and name, but keeps the data folder and the
// per-site options that CloseSite also resets; m_modified ends false, so nothing cleared is saved.
void TqsSkelmarSite::ClearSite()
{
    for (TqsSiteFileTable *table : {&m_cssFiles, &m_htmlFiles})
        table->Clear();
    for (TqsSiteLinkTable *table : {&m_cssLinks, &m_htmlLinks, &m_cssImports, &m_cssClasses, &m_htmlClasses})
        table->Clear();
    m_rootFolder.clear();
    m_name.clear();
    m_lastRebuild = QDate::currentDate();
    m_summary = {};
    m_summaryStale = true;
    InvalidateIndexes();
    m_modified = false;
}

// Saves unsaved changes first, then also resets what ClearSite leaves, returning the object to the
// no-site state.
void TqsSkelmarSite::CloseSite()
{
    if (m_modified && IsOpen())
        SaveSite();
    ClearSite();
    m_dataFolder.clear();
    m_excludedFolders.clear();
    m_linkOptions = 0;
    m_mapping = {};
    m_serverRoot.clear();
    m_htmlExcludePattern.clear();
    m_modified = false;
}

// The two file tables must exist and parse. For the five list tables, a missing file leaves the
// table empty, but an unreadable or malformed one fails. On failure, error gets the file name and
// the reason, and tables already read stay filled.
bool TqsSkelmarSite::LoadTables(const QString &folder, QString *error)
{
    struct ListFile
    {
        const QString &name;
        QStringView className;
        TqsSiteDictionary<QStringList> &table;
    };
    const ListFile lists[] = {{kCssLinksFile, kCssLinkTableClass, m_cssLinks},
                              {kHtmlLinksFile, kHtmlLinkTableClass, m_htmlLinks},
                              {kCssClassFile, kCssClassIdTableClass, m_cssClasses},
                              {kHtmlClassFile, kHtmlClassIdTableClass, m_htmlClasses},
                              {kCssImportFile, kCssImportTableClass, m_cssImports}};
    for (const auto &[name, table] :
         {std::pair{kCssFilesFile, &m_cssFiles}, {kHtmlFilesFile, &m_htmlFiles}}) {
        QFile file(folder + name);
        if (!file.open(QIODevice::ReadOnly)) {
            *error = sitetexts::sSiteTableUnreadable.toString().arg(file.fileName(), file.errorString());
            return false;
        }
        QString why;
        if (!ReadFileTable(file.readAll(), *table, &why)) {
            *error = sitetexts::sSiteTableUnreadable.toString().arg(file.fileName(), why);
            return false;
        }
    }
    for (const ListFile &list : lists) {
        QFile file(folder + list.name);
        if (!file.exists())
            continue; // an absent list leaves its table empty
        QString why;
        if (!file.open(QIODevice::ReadOnly) ||
            !ReadListTable(file.readAll(), list.className, list.table, &why)) {
            *error = sitetexts::sSiteTableUnreadable.toString().arg(file.fileName(),
                                                                    why.isEmpty() ? file.errorString() : why);
            return false;
        }
    }
    return true;
}

// Always starts from a cleared site. A missing data folder makes it close and return false
// silently; a wrong version or an unreadable table is reported through errorMessage and the
// prompt, if set, and also closes the site.
bool TqsSkelmarSite::OpenSite(const QString &name, QString *errorMessage)
{
    ClearSite();
    m_name = name;
    m_dataFolder = skelmar::SiteDataFolder(m_rootDataFolder, name);
    // Same name under which SwapInSiteFolder parks the current data during a two-rename save.
    const QString interrupted = m_rootDataFolder + u'.' + name + QStringLiteral(".old");
    if (!m_dataFolder.isEmpty() && !QFileInfo::exists(m_dataFolder) && QFileInfo(interrupted).isDir())
        QDir().rename(interrupted, m_dataFolder.chopped(1)); // a save stopped between its two renames
    if (m_dataFolder.isEmpty() || !QFileInfo(m_dataFolder).isDir()) {
        CloseSite();
        return false;
    }
    // m_modified is cleared before CloseSite, so the half-loaded site is never saved over the data
    // on disk.
    auto refuse = [&](const QString &message) {
        if (errorMessage)
            *errorMessage = message;
        if (m_prompt)
            m_prompt->ShowMessage(MessageKind::Error, message);
        m_modified = false;
        CloseSite();
        return false;
    };
    QFile infoFile(m_dataFolder + kInfoFile);
    // An info file that can't be opened is parsed as empty bytes, and the version check then
    // decides whether to go on.
    const TqsSiteInfo info = ReadSiteInfo(
        infoFile.open(QIODevice::ReadOnly) ? infoFile.readAll() : QByteArray(), QDate::currentDate());
    if (info.siteVersion != kSiteVersion)
        return refuse(sitetexts::sSiteVersionInvalid.toString().arg(name));
    m_rootFolder = WithFolderSlash(info.rootFolder);
    m_lastRebuild = info.lastRebuild;
    m_showIds = info.showIds;
    m_includeSubfolders = info.includeSubDirs;
    SetServerRoot(info.serverRoot);
    SetHtmlExcludePattern(info.htmlExcludePattern);
    m_mapping = {info.mapFrom, info.mapTo};
    // Two booleans from info.dat become the bit flags held in m_linkOptions; MakeInfo splits them
    // back.
    m_linkOptions = (info.skipComments ? gloSkipComments : 0) | (info.skipScripts ? gloSkipScripts : 0);
    SetExcludedFolders(info.excludedFolders);
    QString why;
    if (!LoadTables(m_dataFolder, &why))
        return refuse(sitetexts::sSiteOpenFailed.toString().arg(name) + QStringLiteral("\r\n\r\n") + why);
    // The summary is computed at once, so an opened site starts with a fresh summary and with
    // m_modified false.
    m_summary = ComputeSummary();
    m_summaryStale = false;
    m_modified = false;
    return true;
}

// Stores the raw m_serverRoot, not ServerRoot()'s fallback, so an empty server root stays empty on
// disk.
TqsSiteInfo TqsSkelmarSite::MakeInfo() const
{
    TqsSiteInfo info;
    info.rootFolder = m_rootFolder;
    info.lastRebuild = m_lastRebuild;
    info.showIds = m_showIds;
    info.includeSubDirs = m_includeSubfolders;
    info.serverRoot = m_serverRoot;
    info.htmlExcludePattern = m_htmlExcludePattern;
    info.mapFrom = m_mapping.MapFrom;
    info.mapTo = m_mapping.MapTo;
    info.skipComments = m_linkOptions & gloSkipComments;
    info.skipScripts = m_linkOptions & gloSkipScripts;
    info.excludedFolders = m_excludedFolders;
    return info;
}

// Rewrites only info.dat inside the data folder, without the staged swap; returns false with no
// error text when the data folder is missing.
bool TqsSkelmarSite::WriteInfoFile(QString *error)
{
    if (m_dataFolder.isEmpty() || !QFileInfo(m_dataFolder).isDir())
        return false;
    return m_writeFile(m_dataFolder + kInfoFile, WriteSiteInfo(MakeInfo()), error);
}

// folder must end with a separator, because names are appended directly. The first failed write
// stops the loop, and files written before it stay.
bool TqsSkelmarSite::WriteSiteFolder(const QString &folder, QString *error)
{
    const TqsSiteInfo info = MakeInfo();
    // All bytes are serialised before any write starts; each name refers to one of the file-level
    // constants.
    const std::pair<const QString &, QByteArray> files[] = {
        {kInfoFile, WriteSiteInfo(info)},
        {kCssFilesFile, WriteFileTable(m_cssFiles)},
        {kHtmlFilesFile, WriteFileTable(m_htmlFiles)},
        {kHtmlLinksFile, WriteListTable(m_htmlLinks, kHtmlLinkTableClass)},
        {kCssLinksFile, WriteListTable(m_cssLinks, kCssLinkTableClass)},
        {kCssClassFile, WriteListTable(m_cssClasses, kCssClassIdTableClass)},
        {kHtmlClassFile, WriteListTable(m_htmlClasses, kHtmlClassIdTableClass)},
        {kCssImportFile, WriteListTable(m_cssImports, kCssImportTableClass)},
    };
    for (const auto &[name, bytes] : files) {
        if (!m_writeFile(folder + name, bytes, error))
            return false;
    }
    return true;
}

// Returns false with no message when no site is open. Only after the swap succeeds is the summary
// recomputed and m_modified cleared; on failure the staged folder is deleted and the site stays
// marked modified.
bool TqsSkelmarSite::SaveSite(QString *errorMessage)
{
    if (m_name.isEmpty() || m_dataFolder.isEmpty())
        return false;
    QString error;
    // The eight files go into a new folder beside the site's, which then takes
    // the old one's place in one step: a crash leaves the old site or the new
    // one, never a mix.
    const QString staged = m_rootDataFolder + u'.' + m_name + QStringLiteral(".new");
    // A staged folder left from an earlier failed save is removed first, so no stale file ends up
    // in the new site.
    QDir(staged).removeRecursively();
    bool saved =
        QDir().mkpath(staged) && WriteSiteFolder(staged + u'/', &error) && SwapInSiteFolder(staged, &error);
    if (!saved) {
        QDir(staged).removeRecursively();
        if (errorMessage)
            *errorMessage = sitetexts::sSiteSaveFailed.toString().arg(m_name, error);
        return false;
    }
    m_summary = ComputeSummary();
    m_summaryStale = false;
    m_modified = false;
    return true;
}

// target is the data folder without its trailing separator; when it does not exist yet, a plain
// rename is enough. On failure, error receives the folder path, which SaveSite puts into its
// message.
bool TqsSkelmarSite::SwapInSiteFolder(const QString &staged, QString *error)
{
    const QString target = m_dataFolder.chopped(1);
    if (!QFileInfo::exists(target)) {
        if (QDir().rename(staged, target))
            return true;
        *error = target;
        return false;
    }
    // One atomic exchange where the file system offers it; the old site then
    // sits where the new one was staged.
    if (::renameat2(AT_FDCWD, QFile::encodeName(staged).constData(), AT_FDCWD,
                    QFile::encodeName(target).constData(), RENAME_EXCHANGE) == 0) {
        // After the exchange, the staged path holds the old data, which is deleted.
        QDir(staged).removeRecursively();
        return true;
    }
    // Used when the exchange fails: a leftover .old folder is removed so that the rename below has
    // a free name.
    const QString old = m_rootDataFolder + u'.' + m_name + QStringLiteral(".old");
    QDir(old).removeRecursively();
    // Between these two renames the site folder is missing for a moment;
    // OpenSite puts the old folder back if a crash left it so.
    if (!QDir().rename(target, old)) {
        *error = target;
        return false;
    }
    if (!QDir().rename(staged, target)) {
        // Moves the old data back, so the site stays as it was before the save.
        QDir().rename(old, target);
        *error = target;
        return false;
    }
    QDir(old).removeRecursively();
    return true;
}

// Queries.

TqsFileRecArray TqsSkelmarSite::RecsWhere(const TqsSiteFileTable &table,
                                          const std::function<bool(const TqsFileRec &)> &keep) const
{
    // Walks the table in SortedKeys order, so every query built on this returns records sorted by
    // key; keep decides which ones are copied.
    TqsFileRecArray recs;
    for (const QString &key : SortedKeys(table.Values().keys())) {
        const TqsFileRec &rec = *table.Find(key);
        if (keep(rec))
            recs << rec;
    }
    return recs;
}

QStringList TqsSkelmarSite::GetCssFiles() const
{
    return SortedKeys(m_cssFiles.Values().keys());
}

QStringList TqsSkelmarSite::GetHtmlFiles() const
{
    return SortedKeys(m_htmlFiles.Values().keys());
}

TqsFileRecArray TqsSkelmarSite::GetCssFileRecs() const
{
    return RecsWhere(m_cssFiles, [](const TqsFileRec &) { return true; });
}

TqsFileRecArray TqsSkelmarSite::GetHtmlFileRecs() const
{
    return RecsWhere(m_htmlFiles, [](const TqsFileRec &) { return true; });
}

TqsFileRecArray TqsSkelmarSite::GetOrphanStyleSheets() const
{
    return RecsWhere(m_cssFiles, [this](const TqsFileRec &rec) {
        // A sheet is an orphan when no document links it and no other sheet imports it.
        return !m_cssLinks.Contains(rec.path) && GetImportingFiles(rec.path).isEmpty();
    });
}

TqsFileRecArray TqsSkelmarSite::GetRemoteStyleSheets() const
{
    return RecsWhere(m_cssFiles, [](const TqsFileRec &rec) { return IsAddress(rec.path); });
}

TqsFileRecArray TqsSkelmarSite::GetImportingStyleSheets() const
{
    return RecsWhere(m_cssFiles, [this](const TqsFileRec &rec) { return m_cssImports.Contains(rec.path); });
}

TqsFileRecArray TqsSkelmarSite::GetLinkingHtmlFiles() const
{
    return RecsWhere(m_htmlFiles, [this](const TqsFileRec &rec) { return m_htmlLinks.Contains(rec.path); });
}

TqsFileRecArray TqsSkelmarSite::GetMultiLinkHtmlFiles() const
{
    return RecsWhere(m_htmlFiles,
                     [this](const TqsFileRec &rec) { return GetHtmlStyleSheets(rec.path).size() > 1; });
}

TqsFileRecArray TqsSkelmarSite::GetUnlinkedHtmlFiles() const
{
    return RecsWhere(m_htmlFiles, [this](const TqsFileRec &rec) { return !m_htmlLinks.Contains(rec.path); });
}

bool TqsSkelmarSite::HasBrokenLink(const QString &htmlKey) const
{
    const QStringList sheets = GetHtmlStyleSheets(htmlKey);
    return std::any_of(sheets.cbegin(), sheets.cend(),
                       [](const QString &key) { return IsLocalPath(key) && !QFileInfo::exists(key); });
}

TqsFileRecArray TqsSkelmarSite::GetBrokenLinkHtmlFiles() const
{
    return RecsWhere(m_htmlFiles, [this](const TqsFileRec &rec) { return HasBrokenLink(rec.path); });
}

TqsFileRecArray TqsSkelmarSite::GetStyleBlockHtmlFiles() const
{
    return RecsWhere(m_htmlFiles, [](const TqsFileRec &rec) { return rec.hasStyleBlock; });
}

TqsFileRecArray TqsSkelmarSite::GetRecentHtmlFiles(int days) const
{
    // Compares whole days: with days = 0 only records from today count, and future times give a
    // negative difference and also count.
    const qint64 today = kDayZero.daysTo(QDate::currentDate());
    return RecsWhere(m_htmlFiles,
                     [&](const TqsFileRec &rec) { return today - qint64(std::floor(rec.modified)) <= days; });
}

TqsFileRecArray TqsSkelmarSite::GetRecentCssFiles(int days) const
{
    const qint64 today = kDayZero.daysTo(QDate::currentDate());
    return RecsWhere(m_cssFiles,
                     [&](const TqsFileRec &rec) { return today - qint64(std::floor(rec.modified)) <= days; });
}

TqsSiteSummary TqsSkelmarSite::ComputeSummary() const
{
    TqsSiteSummary s;
    s.styleSheets = int(m_cssFiles.Count());
    s.orphanStyleSheets = int(GetOrphanStyleSheets().size());
    s.remoteStyleSheets = int(GetRemoteStyleSheets().size());
    s.importingStyleSheets = int(m_cssImports.Count());
    s.htmlFiles = int(m_htmlFiles.Count());
    s.linkingHtmlFiles = int(m_htmlLinks.Count());
    s.multiLinkHtmlFiles = int(GetMultiLinkHtmlFiles().size());
    s.unlinkedHtmlFiles = int(GetUnlinkedHtmlFiles().size());
    s.brokenLinkHtmlFiles = int(GetBrokenLinkHtmlFiles().size());
    s.styleBlockHtmlFiles = int(GetStyleBlockHtmlFiles().size());
    return s;
}

TqsSiteSummary TqsSkelmarSite::GetSummary()
{
    if (m_summaryStale) {
        m_summary = ComputeSummary();
        m_summaryStale = false;
    }
    return m_summary;
}

QStringList TqsSkelmarSite::GetHtmlStyleSheets(const QString &htmlKey) const
{
    const QStringList *list = m_htmlLinks.Find(htmlKey);
    return list ? *list : QStringList();
}

QStringList TqsSkelmarSite::GetCommonStyleSheets(const QStringList &htmlKeys) const
{
    QStringList common;
    for (qsizetype i = 0; i < htmlKeys.size(); ++i) {
        const QStringList sheets = GetHtmlStyleSheets(htmlKeys.at(i));
        if (sheets.isEmpty())
            return {};
        if (i == 0) {
            common = sheets;
            continue;
        }
        common.erase(std::remove_if(common.begin(), common.end(),
                                    [&](const QString &key) { return !sheets.contains(key); }),
                     common.end());
    }
    return common;
}

QStringList TqsSkelmarSite::GetImportingFiles(const QString &cssKey) const
{
    if (!m_importersValid) {
        m_importers.clear();
        for (auto it = m_cssImports.Values().cbegin(); it != m_cssImports.Values().cend(); ++it) {
            for (const QString &imported : it.value())
                AddLinkKey(m_importers[imported], it.key());
        }
        m_importersValid = true;
    }
    return m_importers.value(cssKey);
}

QStringList TqsSkelmarSite::GetImportedFiles(const QString &cssKey) const
{
    const QStringList *list = m_cssImports.Find(cssKey);
    return list ? *list : QStringList();
}

QStringList TqsSkelmarSite::GetLinkingDocuments(const QString &cssKey, bool throughImports) const
{
    const QStringList *direct = m_cssLinks.Find(cssKey);
    QStringList documents = direct ? *direct : QStringList();
    if (throughImports && HasImports()) {
        for (const QString &importer : GetImportingFiles(cssKey)) {
            if (const QStringList *linking = m_cssLinks.Find(importer)) {
                for (const QString &document : *linking)
                    AddLinkKey(documents, document);
            }
        }
    }
    return documents;
}

QStringList TqsSkelmarSite::GetDocumentsNotLinking(const QString &cssKey) const
{
    const QStringList *linking = m_cssLinks.Find(cssKey);
    QStringList documents;
    for (const QString &key : GetHtmlFiles()) {
        if (!linking || !linking->contains(key))
            documents << key;
    }
    return documents;
}

namespace {

QStringList NamesWhere(const QStringList *list, bool ids)
{
    QStringList names;
    if (!list)
        return names;
    for (const QString &name : *list) {
        if (name.startsWith(u'#') == ids)
            names << name;
    }
    return names;
}

} // namespace

QStringList TqsSkelmarSite::GetDocumentClasses(const QString &htmlKey) const
{
    return NamesWhere(m_htmlClasses.Find(htmlKey), false);
}

QStringList TqsSkelmarSite::GetDocumentIds(const QString &htmlKey) const
{
    return NamesWhere(m_htmlClasses.Find(htmlKey), true);
}

QStringList TqsSkelmarSite::GetCssClasses(const QString &cssKey) const
{
    return NamesWhere(m_cssClasses.Find(cssKey), false);
}

QStringList TqsSkelmarSite::GetCssIds(const QString &cssKey) const
{
    return NamesWhere(m_cssClasses.Find(cssKey), true);
}

const TqsSkelmarSite::ClassIndex *TqsSkelmarSite::IndexOf(const TqsSiteClassIdTable &table,
                                                          const QString &key) const
{
    auto &cache = &table == &m_cssClasses ? m_cssClassIndex : m_htmlClassIndex;
    auto it = cache.constFind(key);
    if (it != cache.cend())
        return it.value().get();
    auto index = std::make_shared<ClassIndex>();
    if (const QStringList *names = table.Find(key)) {
        for (const QString &name : *names) {
            index->exact.insert(name);
            const QString folded = name.toLower();
            if (!index->folded.contains(folded))
                index->folded.insert(folded, name);
        }
    }
    return cache.insert(key, index).value().get();
}

const QStringList &TqsSkelmarSite::DocumentsUsingName(const QString &name, bool caseSensitive) const
{
    if (!m_documentsByNameValid) {
        for (auto it = m_htmlClasses.Values().cbegin(); it != m_htmlClasses.Values().cend(); ++it) {
            QSet<QString> folded;
            for (const QString &each : it.value()) {
                m_documentsByName[each] << it.key();
                const QString lower = each.toLower();
                if (!folded.contains(lower)) {
                    folded.insert(lower);
                    m_documentsByFoldedName[lower] << it.key();
                }
            }
        }
        for (QStringList &documents : m_documentsByName)
            documents = SortedKeys(documents);
        for (QStringList &documents : m_documentsByFoldedName)
            documents = SortedKeys(documents);
        m_documentsByNameValid = true;
    }
    static const QStringList kNone;
    const auto &index = caseSensitive ? m_documentsByName : m_documentsByFoldedName;
    const auto it = index.constFind(caseSensitive ? name : name.toLower());
    return it == index.cend() ? kNone : it.value();
}

bool TqsSkelmarSite::HtmlUsesClass(const QString &htmlKey, const QString &name, bool caseSensitive) const
{
    const ClassIndex *index = IndexOf(m_htmlClasses, htmlKey);
    return caseSensitive ? index->exact.contains(name) : index->folded.contains(name.toLower());
}

bool TqsSkelmarSite::HtmlUsesId(const QString &htmlKey, const QString &id, bool caseSensitive) const
{
    return HtmlUsesClass(htmlKey, id.startsWith(u'#') ? id : u'#' + id, caseSensitive);
}

bool TqsSkelmarSite::CssDefinesClass(const QString &cssKey, const QString &name, bool caseSensitive) const
{
    const ClassIndex *index = IndexOf(m_cssClasses, cssKey);
    return caseSensitive ? index->exact.contains(name) : index->folded.contains(name.toLower());
}

QString TqsSkelmarSite::FindCssClass(const QString &cssKey, const QString &name) const
{
    return IndexOf(m_cssClasses, cssKey)->folded.value(name.toLower());
}

QStringList TqsSkelmarSite::FileRecsToKeys(const TqsFileRecArray &recs) const
{
    QStringList keys;
    for (const TqsFileRec &rec : recs)
        keys << rec.path;
    return keys;
}

TqsFileRecArray TqsSkelmarSite::KeysToFileRecs(const QStringList &keys) const
{
    TqsFileRecArray recs;
    for (const QString &key : keys) {
        if (const TqsFileRec *rec = m_htmlFiles.Find(key))
            recs << *rec;
        else if (const TqsFileRec *css = m_cssFiles.Find(key))
            recs << *css;
    }
    return recs;
}

QList<QStringList> TqsSkelmarSite::CaseCollisions() const
{
    QHash<QString, QStringList> byFolded;
    for (const TqsSiteFileTable *table : {&m_cssFiles, &m_htmlFiles}) {
        for (auto it = table->Values().cbegin(); it != table->Values().cend(); ++it)
            AddLinkKey(byFolded[it.key().toLower()], it.key());
    }
    QList<QStringList> groups;
    for (const QStringList &keys : std::as_const(byFolded)) {
        if (keys.size() > 1)
            groups << keys;
    }
    std::sort(groups.begin(), groups.end(),
              [](const QStringList &a, const QStringList &b) { return a.first() < b.first(); });
    return groups;
}

} // namespace skelmar
