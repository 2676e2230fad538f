#pragma once

// A site: a root folder whose HTML documents and style sheets are
// catalogued, with the links, imports, classes and IDs of each, kept in
// seven tables and stored as eight files in the site's data folder. The
// views, reports and the Link Wizard answer their questions from this cache;
// only a build or rebuild reads the documents again.
//
// Used from one thread. Keys are full local paths ("/srv/site/a.css") or
// addresses, compared with case.

#include "editor/FileTypes.h"
#include "sites/SiteTables.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>

#include "sites/MappingRec.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace skelmar {

class IUserPrompt;
class Settings;
struct TqsSiteInfo;

enum TqsGetLinkOption : std::uint8_t
{
    gloSkipComments = 0x01,
    gloSkipScripts = 0x02,
    gloExcludeRemote = 0x04,
    gloIncludeImports = 0x08,
};
using TqsGetLinkOptions = std::uint8_t;

struct TqsSiteSummary
{
    int styleSheets = 0;
    int orphanStyleSheets = 0;
    int remoteStyleSheets = 0;
    int importingStyleSheets = 0;
    int htmlFiles = 0;
    int linkingHtmlFiles = 0;
    int multiLinkHtmlFiles = 0;
    int unlinkedHtmlFiles = 0;
    int brokenLinkHtmlFiles = 0;
    int styleBlockHtmlFiles = 0;

    bool operator==(const TqsSiteSummary &) const = default;
};

// What a rebuild found, in the order of the six counters.
struct TqsRebuildResults
{
    QStringList modifiedCss, deletedCss, newCss;
    QStringList modifiedHtml, deletedHtml, newHtml;

    bool IsEmpty() const;
};

// Fetches a document by address for a build (HTTP GET); tests inject one.
class ISiteDocumentFetcher
{
public:
    virtual ~ISiteDocumentFetcher() = default;
    // The text, or false with an error text "status: reason".
    virtual bool GetDocument(const QString &address, QString *text, QString *error) = 0;
    virtual void Abort() {}
};

// The settings a site reads while it builds.
struct TqsSiteEnvironment
{
    TqsFileTypeSettings types;
    QString htmlTempFile = setting_default::HTMLTempFile.toString();
};
TqsSiteEnvironment SiteEnvironmentFromSettings(const Settings &settings);

// Converts between file times and the cache's day numbers (days since
// 1899-12-30, local time, the fraction the time of day).
double DateTimeToDays(const QDateTime &dateTime);
QDateTime DaysToDateTime(double days);

class TqsSkelmarSite
{
public:
    // rootDataFolder is the sites folder.
    explicit TqsSkelmarSite(const QString &rootDataFolder, TqsSiteEnvironment environment = {});
    // Saves a modified open site first.
    ~TqsSkelmarSite();
    TqsSkelmarSite(const TqsSkelmarSite &) = delete;
    TqsSkelmarSite &operator=(const TqsSkelmarSite &) = delete;

    // Properties.
    QString SiteName() const { return m_name; }
    QString SiteRootFolder() const { return m_rootFolder; }
    void SetSiteRootFolder(const QString &folder);
    QString RootDataFolder() const { return m_rootDataFolder; }
    void SetRootDataFolder(const QString &folder);
    QString SiteDataFolder() const { return m_dataFolder; }
    // The site root unless a server root is set.
    QString ServerRoot() const;
    QString ServerRootAsSet() const { return m_serverRoot; }
    void SetServerRoot(const QString &root);
    QString HtmlExcludePattern() const { return m_htmlExcludePattern; }
    void SetHtmlExcludePattern(const QString &pattern);
    TqsMappingRec Mapping() const { return m_mapping; }
    void SetMapping(const TqsMappingRec &mapping) { m_mapping = mapping; }
    TqsGetLinkOptions GetLinkOptions() const { return m_linkOptions; }
    void SetGetLinkOptions(TqsGetLinkOptions options) { m_linkOptions = options; }
    QStringList ExcludedFolders() const { return m_excludedFolders; }
    void SetExcludedFolders(const QStringList &folders);
    bool IncludeSubfolders() const { return m_includeSubfolders; }
    bool ShowIds() const { return m_showIds; }
    void SetShowIds(bool show) { m_showIds = show; }
    QDate LastRebuild() const { return m_lastRebuild; }
    bool IsModified() const { return m_modified; }
    bool IsOpen() const { return !m_name.isEmpty(); }
    bool IsBuilding() const { return m_building; }

    // Events; a status text of "" clears it, progress -1 ends it.
    std::function<void(const QString &)> OnStatus;
    std::function<void(int)> OnProgress;
    // Not owned; may be null (no questions are asked, failures are skipped).
    void SetPrompt(IUserPrompt *prompt) { m_prompt = prompt; }
    void SetFetcher(ISiteDocumentFetcher *fetcher) { m_fetcher = fetcher; }
    // How the cache files are written; tests replace it to simulate a crash.
    using FileWriter = std::function<bool(const QString &path, const QByteArray &bytes, QString *error)>;
    void SetFileWriter(FileWriter writer) { m_writeFile = std::move(writer); }

    // Lifecycle.
    bool OpenSite(const QString &name, QString *errorMessage = nullptr);
    bool SaveSite(QString *errorMessage = nullptr);
    void CloseSite();
    void ClearSite();

    // Building (qsSkelmarSiteBuild.cpp).
    bool CreateSite(const QString &name, const QString &rootFolder, bool includeSubfolders);
    bool RebuildSite(TqsRebuildResults &results, bool quiet);
    void CancelBuild();
    bool ListSiteFiles(const QString &folder, bool includeSubfolders, bool quiet, QStringList &list);
    bool IsExcludedFolder(const QString &folder) const;
    bool IsExcludedHtmlFile(const QString &file) const;
    bool ReadDocument(const QString &key, QString *text, bool *throughServer = nullptr);
    void AddCssFile(const QString &key);
    void AddHtmlFile(const QString &key);
    bool UpdateCssFile(const QString &key);
    bool UpdateHtmlFile(const QString &key);
    void RemoveCssFile(const QString &key);
    void RemoveHtmlFile(const QString &key);
    bool IsStyleSheetKey(const QString &key) const;

    // Queries.
    QStringList GetCssFiles() const;
    QStringList GetHtmlFiles() const;
    TqsFileRecArray GetCssFileRecs() const;
    TqsFileRecArray GetHtmlFileRecs() const;
    TqsFileRecArray GetOrphanStyleSheets() const;
    TqsFileRecArray GetRemoteStyleSheets() const;
    TqsFileRecArray GetImportingStyleSheets() const;
    TqsFileRecArray GetLinkingHtmlFiles() const;
    TqsFileRecArray GetMultiLinkHtmlFiles() const;
    TqsFileRecArray GetUnlinkedHtmlFiles() const;
    TqsFileRecArray GetBrokenLinkHtmlFiles() const;
    TqsFileRecArray GetStyleBlockHtmlFiles() const;
    TqsFileRecArray GetRecentHtmlFiles(int days) const;
    TqsFileRecArray GetRecentCssFiles(int days) const;
    TqsSiteSummary GetSummary();
    QStringList GetHtmlStyleSheets(const QString &htmlKey) const;
    QStringList GetCommonStyleSheets(const QStringList &htmlKeys) const;
    QStringList GetLinkingDocuments(const QString &cssKey, bool throughImports) const;
    QStringList GetDocumentsNotLinking(const QString &cssKey) const;
    QStringList GetImportingFiles(const QString &cssKey) const;
    QStringList GetImportedFiles(const QString &cssKey) const;
    bool HasImports() const { return !m_cssImports.IsEmpty(); }
    QStringList GetDocumentClasses(const QString &htmlKey) const;
    QStringList GetDocumentIds(const QString &htmlKey) const;
    QStringList GetCssClasses(const QString &cssKey) const;
    QStringList GetCssIds(const QString &cssKey) const;
    bool HtmlUsesClass(const QString &htmlKey, const QString &name, bool caseSensitive) const;
    bool HtmlUsesId(const QString &htmlKey, const QString &id, bool caseSensitive) const;
    bool CssDefinesClass(const QString &cssKey, const QString &name, bool caseSensitive) const;
    QString FindCssClass(const QString &cssKey, const QString &name) const;
    // The HTML documents whose class/ID list holds the name (an ID with its
    // "#"), sorted like the link lists; from an index built once per change
    // of the site, so reports never scan every document for every name.
    const QStringList &DocumentsUsingName(const QString &name, bool caseSensitive) const;
    // Reports (u_SiteReports.cpp).
    bool GetUnusedClasses(const QString &cssKey, QStringList &list, bool caseSensitive) const;
    bool GetUndefinedClasses(const QString &htmlKey, QStringList &list, bool caseSensitive) const;
    QStringList FileRecsToKeys(const TqsFileRecArray &recs) const;
    TqsFileRecArray KeysToFileRecs(const QStringList &keys) const;
    const TqsFileRec *FindHtmlRec(const QString &key) const { return m_htmlFiles.Find(key); }
    const TqsFileRec *FindCssRec(const QString &key) const { return m_cssFiles.Find(key); }
    // Groups of catalogued keys that differ only in letter case: on a file
    // system that tells them apart they are different documents, but a page
    // that names one may have meant the other.
    QList<QStringList> CaseCollisions() const;

    // The tables, for the cache files and tests.
    const TqsSiteFileTable &CssFileTable() const { return m_cssFiles; }
    const TqsSiteFileTable &HtmlFileTable() const { return m_htmlFiles; }
    const TqsSiteLinkTable &CssLinkTable() const { return m_cssLinks; }
    const TqsSiteLinkTable &HtmlLinkTable() const { return m_htmlLinks; }
    const TqsSiteLinkTable &CssImportTable() const { return m_cssImports; }
    const TqsSiteClassIdTable &CssClassTable() const { return m_cssClasses; }
    const TqsSiteClassIdTable &HtmlClassTable() const { return m_htmlClasses; }

private:
    struct ClassIndex; // per document: its names folded and exact
    void SetModified();
    void Status(const QString &text);
    void Progress(int value);
    TqsSiteSummary ComputeSummary() const;
    TqsFileRecArray RecsWhere(const TqsSiteFileTable &table,
                              const std::function<bool(const TqsFileRec &)> &keep) const;
    bool HasBrokenLink(const QString &htmlKey) const;
    const ClassIndex *IndexOf(const TqsSiteClassIdTable &table, const QString &key) const;
    void InvalidateIndexes();
    bool LoadTables(const QString &folder, QString *error);
    TqsSiteInfo MakeInfo() const;
    bool WriteInfoFile(QString *error = nullptr);
    bool WriteSiteFolder(const QString &folder, QString *error);
    bool SwapInSiteFolder(const QString &staged, QString *error);
    TqsFileRec MakeFileRec(const QString &key, const QString &text, bool isHtml) const;
    void CollectCssNames(const QString &key, const QString &text);
    void CollectHtmlNames(const QString &key, const QString &text);
    void CollectImports(const QString &key, const QString &text);
    QStringList FindHtmlLinks(const QString &key, const QString &text) const;
    bool FetchDocument(const QString &address, QString *text);
    void DropUnneededOutsideSheet(const QString &cssKey);

    QString m_rootDataFolder;
    TqsSiteEnvironment m_environment;
    QString m_name;
    QString m_dataFolder;
    QString m_rootFolder;
    QString m_serverRoot;
    QString m_htmlExcludePattern;
    TqsMappingRec m_mapping;
    TqsGetLinkOptions m_linkOptions = 0;
    QStringList m_excludedFolders;
    bool m_includeSubfolders = true;
    bool m_showIds = true;
    QDate m_lastRebuild;
    bool m_modified = false;
    bool m_summaryStale = true;
    bool m_building = false;
    bool m_cancelRequested = false;
    bool m_dontReportServerErrors = false;
    TqsSiteSummary m_summary;
    IUserPrompt *m_prompt = nullptr;
    ISiteDocumentFetcher *m_fetcher = nullptr;
    FileWriter m_writeFile;

    TqsSiteFileTable m_cssFiles;
    TqsSiteFileTable m_htmlFiles;
    TqsSiteLinkTable m_cssLinks;
    TqsSiteLinkTable m_htmlLinks;
    TqsSiteLinkTable m_cssImports;
    TqsSiteClassIdTable m_cssClasses;
    TqsSiteClassIdTable m_htmlClasses;
    // Built on first use after a change, so that reports look names up
    // instead of scanning lists.
    mutable QHash<QString, std::shared_ptr<ClassIndex>> m_cssClassIndex;
    mutable QHash<QString, std::shared_ptr<ClassIndex>> m_htmlClassIndex;
    mutable QHash<QString, QStringList> m_documentsByName; // exact names
    mutable QHash<QString, QStringList> m_documentsByFoldedName;
    mutable bool m_documentsByNameValid = false;
    mutable QHash<QString, QStringList> m_importers;
    mutable bool m_importersValid = false;
};

} // namespace skelmar
