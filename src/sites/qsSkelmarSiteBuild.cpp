// Filling and refreshing a site's cache from the documents on disk.
#include "sites/qsSkelmarSite.h"

#include "base/UserPrompt.h"
#include "model/CssFilters.h"
#include "model/TextFile.h"
#include "model/u_CssClasses.h"
#include "sites/SitesTexts.h"
#include "sites/u_CssLinks.h"
#include "sites/u_HTMLProcs.h"
#include "sites/u_SkelmarSites.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

namespace skelmar {

namespace {

// Takes the name part of the path and drops the last dot and what follows. For example,
// "a.min.css" gives "a.min", and a name with no dot comes back whole.
QString BaseName(const QString &path)
{
    const QString name = NamePart(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

// Whether a name (without folder and extension) matches one exclusion
// pattern: "*" ends the comparison, "?" stands for any one character.
bool MatchesExcludePattern(QString name, QString pattern)
{
    // Both strings are cut at the star, so "draft*" matches "Draft_01" as "draft" against "Draft".
    // Each "?" position in the name is overwritten with "?" before a case-insensitive comparison,
    // so "dr?ft" matches "draft". A name shorter than the pattern never matches, because the
    // lengths then differ.
    const qsizetype star = pattern.indexOf(u'*');
    if (star >= 0) {
        pattern.truncate(star);
        name.truncate(star);
    }
    for (qsizetype i = 0; i < pattern.size() && i < name.size(); ++i) {
        if (pattern.at(i) == u'?')
            name[i] = u'?';
    }
    return name.compare(pattern, Qt::CaseInsensitive) == 0;
}

// The title a page shows, cleaned for a one-line list, at most 255 bytes.
QString ExtractTitle(const QString &html)
{
    // Accepts "<title>" or "<title" followed by white space and attributes, but not "<titlex>".
    // The closing tag is searched case-insensitively from the end of the opening tag. A page with
    // no closing tag gets an empty title.
    static const QRegularExpression start(QStringLiteral("<title(\\s[^>]*)?>"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch open = start.match(html);
    if (!open.hasMatch())
        return {};
    const qsizetype from = open.capturedEnd();
    const qsizetype to = html.indexOf(QLatin1String("</title>"), from, Qt::CaseInsensitive);
    if (to < 0)
        return {};
    QString title = html.mid(from, to - from);
    title.remove(u'\n').replace(u'\r', u' ').replace(u'\t', u' ');
    // "&amp;" is replaced last, so "&amp;lt;" becomes "&lt;" rather than "<".
    title.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
    title = title.trimmed();
    // The limit is counted in UTF-8 bytes, so a title of 200 three-byte characters is cut to 85
    // characters.
    while (title.toUtf8().size() > 255) {
        // Cut a whole character, never half of a surrogate pair.
        title.chop(title.size() >= 2 && title.at(title.size() - 1).isLowSurrogate() ? 2 : 1);
    }
    return title;
}

qint64 TwoSecondUnits(double days)
{
    // Days times 43200 is the count of two-second steps, so 1.5 days gives 64800. The small
    // epsilon keeps a value that lands just below a whole step, through floating-point error, in
    // that step.
    return qint64(std::floor(days * 86400.0 / 2.0 + 1e-6));
}

std::uint8_t LinkedOptions(TqsGetLinkOptions options)
{
    // Translates each site option into its link-finder flag one at a time; any bit not listed here
    // is dropped.
    std::uint8_t out = 0;
    if (options & gloSkipComments)
        out |= loSkipComments;
    if (options & gloSkipScripts)
        out |= loSkipScripts;
    if (options & gloExcludeRemote)
        out |= loLocalOnly;
    if (options & gloIncludeImports)
        out |= loImports;
    return out;
}

// Every folder below `folder`, depth first, in name order; links to folders
// are not followed and hidden folders are left out.
void CollectFolders(const QString &folder, QStringList &folders)
{
    // Expects `folder` to end in a slash, because child paths are built by appending the child
    // name and "/".
    const QStringList children =
        QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QString &child : children) {
        const QString path = folder + child + u'/';
        folders << path;
        CollectFolders(path, folders);
    }
}

} // namespace

bool TqsSkelmarSite::IsStyleSheetKey(const QString &key) const
{
    // Decided by the file name alone, against the configured file types.
    return IsStyleSheetFile(NamePart(key), m_environment.types);
}

bool TqsSkelmarSite::IsExcludedFolder(const QString &folder) const
{
    // A prefix match, case-sensitive, after the folder slash is added, so an excluded folder also
    // excludes every folder below it.
    const QString path = WithFolderSlash(folder);
    return std::any_of(m_excludedFolders.cbegin(), m_excludedFolders.cend(),
                       [&](const QString &excluded) { return path.startsWith(excluded); });
}

bool TqsSkelmarSite::IsExcludedHtmlFile(const QString &file) const
{
    // Looks at the two characters just before the last "~"; for example, "pagehs~.htm" gives "hs".
    const qsizetype tilde = file.lastIndexOf(u'~');
    if (tilde >= 2) {
        const QString marker = file.mid(tilde - 2, 2).toLower();
        if (marker == QLatin1String("hs") || marker == QLatin1String("cf"))
            return true; // the temporary copies HTML editors write
    }
    const QString name = BaseName(file);
    // The temp file name is compared with the base name, so any extension of it is excluded.
    if (!m_environment.htmlTempFile.isEmpty() &&
        name.compare(m_environment.htmlTempFile, Qt::CaseInsensitive) == 0)
        return true;
    // Patterns are separated by ";"; empty entries are skipped and each pattern is trimmed before
    // it is matched.
    const QStringList patterns = m_htmlExcludePattern.split(u';', Qt::SkipEmptyParts);
    return std::any_of(patterns.cbegin(), patterns.cend(), [&](const QString &pattern) {
        return MatchesExcludePattern(name, pattern.trimmed());
    });
}

bool TqsSkelmarSite::ListSiteFiles(const QString &folder, bool includeSubfolders, bool quiet,
                                   QStringList &list)
{
    const QString root = WithFolderSlash(folder);
    QStringList folders{root};
    if (includeSubfolders)
        CollectFolders(root, folders);
    if (!quiet) {
        Progress(0);
        Status(sitetexts::sBuildingFileList.toString());
    }
    // Progress advances once every fourth folder. With 20 folders the step is 100/5 = 20, reaching
    // 80 at folder 16; with three or fewer folders it never advances before the end.
    const double step = folders.size() > 3 ? 100.0 / qMax<qsizetype>(1, folders.size() / 4) : 100.0;
    double progress = 0;
    for (qsizetype i = 0; i < folders.size(); ++i) {
        if (!quiet && i > 0 && i % 4 == 0) {
            progress += step;
            Progress(int(std::lround(qMin(progress, 100.0))));
        }
        const QString &each = folders.at(i);
        // Subfolders of an excluded folder are still listed, but they fail the same prefix test
        // and are skipped.
        if (IsExcludedFolder(each))
            continue;
        const QStringList files = QDir(each).entryList(QDir::Files, QDir::Name);
        for (const QString &file : files) {
            if (IsStyleSheetFile(file, m_environment.types) || IsHtmlFile(file, m_environment.types))
                list << each + file;
        }
    }
    if (!quiet) {
        Status(QString());
        Progress(-1);
    }
    // True only when at least one style sheet or HTML file was found; CreateSite treats false as
    // nothing to build.
    return !list.isEmpty();
}

bool TqsSkelmarSite::FetchDocument(const QString &address, QString *text)
{
    Status(sitetexts::sRetrieving.toString().arg(address));
    // Preset so that a site with no fetcher still reports a reason.
    QString error = sitetexts::sNoFetcher.toString();
    const bool fetched = m_fetcher && m_fetcher->GetDocument(address, text, &error);
    Status(QString());
    if (fetched)
        return true;
    text->clear();
    // Silent when the build is already cancelled, when "Yes to all" was chosen earlier in this
    // build, or when there is no prompt. Any answer other than Yes or Yes to all cancels the whole
    // build.
    if (!m_cancelRequested && !m_dontReportServerErrors && m_prompt) {
        switch (m_prompt->Ask(MessageKind::Error, sitetexts::sServerError.toString().arg(error, address),
                              PromptButtons::YesYesToAllCancel)) {
        case PromptAnswer::Yes:
            break;
        case PromptAnswer::YesToAll:
            m_dontReportServerErrors = true;
            break;
        default:
            CancelBuild();
            break;
        }
    }
    return false;
}

bool TqsSkelmarSite::ReadDocument(const QString &key, QString *text, bool *throughServer)
{
    if (throughServer)
        *throughServer = false;
    QString source = key;
    if (!IsAddress(key) && !m_mapping.MapFrom.isEmpty() && !m_mapping.MapTo.isEmpty()) {
        const qsizetype at = key.indexOf(m_mapping.MapFrom);
        if (at >= 0)
            source = m_mapping.MapTo + QString(key.mid(at + m_mapping.MapFrom.size())).replace(u'\\', u'/');
    }
    if (IsAddress(source)) {
        // Set only for a local key that mapping turned into an address.
        if (throughServer)
            *throughServer = !IsAddress(key);
        return FetchDocument(source, text);
    }
    DecodedText decoded;
    // On failure the text is cleared, so callers that ignore the result catalogue an empty
    // document.
    if (!ReadTextFile(source, &decoded, nullptr)) {
        text->clear();
        return false;
    }
    *text = decoded.text;
    return true;
}

TqsFileRec TqsSkelmarSite::MakeFileRec(const QString &key, const QString &text, bool isHtml) const
{
    TqsFileRec rec;
    rec.path = key;
    // Dates are set only for an existing local file; otherwise they keep the record's defaults.
    // RebuildSite reads a zero modified date as "missing when catalogued".
    if (IsLocalPath(key)) {
        const QFileInfo info(key);
        if (info.exists()) {
            rec.modified = DateTimeToDays(info.lastModified());
            const QDateTime born = info.birthTime();
            // The creation date falls back to the modification time where the file system reports
            // no birth time.
            rec.created = DateTimeToDays(born.isValid() ? born : info.lastModified());
        }
    }
    if (isHtml) {
        rec.title = ExtractTitle(text);
        // Both flags come from a plain case-insensitive substring search of the whole text.
        rec.hasStyleBlock = text.contains(QLatin1String("<style"), Qt::CaseInsensitive);
        rec.hasImport = text.contains(QLatin1String("@import"), Qt::CaseInsensitive);
    }
    return rec;
}

void TqsSkelmarSite::CollectCssNames(const QString &key, const QString &text)
{
    // Old names go first, so a sheet that no longer defines any name has no entry at all.
    m_cssClasses.Remove(key);
    QStringList names;
    GetSelectorNameSpellings(text, u'.', names);
    // IDs share the class list, marked by a leading "#", and are collected only while IDs are
    // shown.
    if (m_showIds) {
        QStringList ids;
        GetSelectorNameSpellings(text, u'#', ids);
        for (const QString &id : std::as_const(ids))
            names << u'#' + id;
    }
    if (!names.isEmpty())
        m_cssClasses.Insert(key, names);
    SetModified();
}

void TqsSkelmarSite::CollectHtmlNames(const QString &key, const QString &text)
{
    // One rule for new and changed documents: every spelling, in document
    // order, each once; a class attribute names one class per word.
    m_htmlClasses.Remove(key);
    QStringList values, names;
    QSet<QString> seen;
    // Duplicates are detected by exact spelling, so "Nav" and "nav" are both kept.
    auto add = [&](const QString &name) {
        if (!name.isEmpty() && !seen.contains(name)) {
            seen.insert(name);
            names << name;
        }
    };
    GetHtmlClasses(text, values, true);
    static const QRegularExpression white(QStringLiteral("\\s+"));
    for (const QString &value : std::as_const(values)) {
        for (const QString &word : value.split(white, Qt::SkipEmptyParts))
            add(word);
    }
    if (m_showIds) {
        GetHtmlIds(text, values, true);
        for (const QString &id : std::as_const(values))
            add(u'#' + id.trimmed());
    }
    if (!names.isEmpty())
        m_htmlClasses.Insert(key, names);
    SetModified();
}

void TqsSkelmarSite::CollectImports(const QString &key, const QString &text)
{
    // Dropped first so that a sheet whose imports disappeared loses its entry.
    m_cssImports.Remove(key);
    if (!HasImport(text))
        return;
    QString code = text;
    // Comments are stripped from a copy, so an import that is commented out does not count.
    StripComments(code, false);
    QStringList imported;
    for (const QString &reference : ImportReferences(code))
        AddLinkKey(imported, ResolveReference(reference, key, ServerRoot()));
    if (!imported.isEmpty())
        m_cssImports.Insert(key, imported);
    SetModified();
}

QStringList TqsSkelmarSite::FindHtmlLinks(const QString &key, const QString &text) const
{
    QStringList found, links;
    GetLinkedStyleSheets(text, key, ServerRoot(), LinkedOptions(m_linkOptions), found);
    for (const QString &link : std::as_const(found))
        AddLinkKey(links, link);
    return links;
}

void TqsSkelmarSite::AddCssFile(const QString &key)
{
    // A work list rather than recursion: a long chain of imports cannot
    // exhaust the stack, and a sheet that imports itself is read once.
    QStringList pending{key};
    // Cancelling stops before the sheets still waiting; the ones already read stay catalogued.
    while (!pending.isEmpty() && !m_cancelRequested) {
        const QString next = pending.takeFirst();
        if (m_cssFiles.Contains(next))
            continue;
        QString text;
        ReadDocument(next, &text);
        // A sheet that cannot be read is still catalogued, with empty text and no dates when it is
        // missing.
        m_cssFiles.Insert(next, MakeFileRec(next, text, false));
        CollectCssNames(next, text);
        CollectImports(next, text);
        for (const QString &imported : GetImportedFiles(next)) {
            if (imported != next && !m_cssFiles.Contains(imported))
                pending << imported;
        }
    }
    SetModified();
}

void TqsSkelmarSite::AddHtmlFile(const QString &key)
{
    QString text;
    ReadDocument(key, &text);
    // The record is inserted even when the read failed, so an unreadable page still appears with
    // no links.
    m_htmlFiles.Insert(key, MakeFileRec(key, text, true));
    const QStringList links = FindHtmlLinks(key, text);
    if (!links.isEmpty())
        m_htmlLinks.Insert(key, links);
    for (const QString &sheet : links) {
        // Each sheet is catalogued before the reverse link from the sheet to this page is
        // recorded.
        AddCssFile(sheet);
        AddLink(m_cssLinks, sheet, key);
    }
    CollectHtmlNames(key, text);
    SetModified();
}

bool TqsSkelmarSite::UpdateCssFile(const QString &key)
{
    // Read first: a document that cannot be read now keeps what was known
    // of it, and its old date makes the next rebuild try again.
    QString text;
    if (!ReadDocument(key, &text))
        return false;
    m_cssFiles.Insert(key, MakeFileRec(key, text, false));
    CollectCssNames(key, text);
    CollectImports(key, text);
    // AddCssFile skips sheets already catalogued, so an imported sheet that changed is refreshed
    // by its own pass, not here.
    for (const QString &imported : GetImportedFiles(key)) {
        if (imported != key)
            AddCssFile(imported);
    }
    SetModified();
    return true;
}

void TqsSkelmarSite::DropUnneededOutsideSheet(const QString &cssKey)
{
    // Kept while any page links to it or any sheet imports it.
    if (m_cssLinks.Contains(cssKey) || !GetImportingFiles(cssKey).isEmpty())
        return;
    if (!m_rootFolder.isEmpty() && cssKey.startsWith(m_rootFolder))
        return; // inside the site: stays, as an orphan
    RemoveCssFile(cssKey);
}

bool TqsSkelmarSite::UpdateHtmlFile(const QString &key)
{
    QString text;
    if (!ReadDocument(key, &text))
        return false;
    m_htmlFiles.Insert(key, MakeFileRec(key, text, true));
    // Read before the table is replaced; these old links are needed to undo the reverse links.
    const QStringList oldLinks = GetHtmlStyleSheets(key);
    const QStringList newLinks = FindHtmlLinks(key, text);
    for (const QString &sheet : oldLinks)
        RemoveLink(m_cssLinks, sheet, key);
    m_htmlLinks.Remove(key);
    if (!newLinks.isEmpty())
        m_htmlLinks.Insert(key, newLinks);
    for (const QString &sheet : newLinks) {
        AddCssFile(sheet);
        AddLink(m_cssLinks, sheet, key);
    }
    SetModified();
    // Checked only after the new links are in, so a sheet the page still links to is never
    // dropped.
    for (const QString &sheet : oldLinks) {
        if (!newLinks.contains(sheet))
            DropUnneededOutsideSheet(sheet);
    }
    CollectHtmlNames(key, text);
    return true;
}

void TqsSkelmarSite::RemoveCssFile(const QString &key)
{
    // Only the sheet's own tables change; pages that link to it keep those links.
    m_cssFiles.Remove(key);
    m_cssClasses.Remove(key);
    m_cssImports.Remove(key);
    SetModified();
}

void TqsSkelmarSite::RemoveHtmlFile(const QString &key)
{
    // Read before the link entry is removed, since it is the only record of which sheets to
    // unlink.
    const QStringList oldLinks = GetHtmlStyleSheets(key);
    m_htmlFiles.Remove(key);
    m_htmlClasses.Remove(key);
    m_htmlLinks.Remove(key);
    for (const QString &sheet : oldLinks)
        RemoveLink(m_cssLinks, sheet, key);
    SetModified();
    for (const QString &sheet : oldLinks)
        DropUnneededOutsideSheet(sheet);
}

void TqsSkelmarSite::CancelBuild()
{
    // Checked by the build loops between documents; Abort ends a fetch already under way.
    m_cancelRequested = true;
    if (m_fetcher)
        m_fetcher->Abort();
}

bool TqsSkelmarSite::CreateSite(const QString &name, const QString &rootFolder, bool includeSubfolders)
{
    // Any open site is cleared first. If no data folder can be made for the name, the function
    // returns false with no site open.
    ClearSite();
    const QString dataFolder = skelmar::SiteDataFolder(m_rootDataFolder, name);
    if (dataFolder.isEmpty())
        return false;
    m_name = name;
    m_dataFolder = dataFolder;
    SetSiteRootFolder(rootFolder);
    m_includeSubfolders = includeSubfolders;
    m_cancelRequested = false;
    m_dontReportServerErrors = false;
    m_building = true;

    QStringList files;
    bool complete = false;
    if (ListSiteFiles(m_rootFolder, includeSubfolders, false, files)) {
        Progress(0);
        // Progress advances every tenth file; for 250 files the step is 100/25 = 4.
        const double step = 100.0 / qMax<qsizetype>(1, files.size() / 10);
        double progress = 0;
        qsizetype handled = 0;
        for (const QString &file : std::as_const(files)) {
            if (m_cancelRequested)
                break;
            if (IsStyleSheetKey(file)) {
                // Sheets with the HTML temp file's base name are never catalogued.
                if (BaseName(file).compare(m_environment.htmlTempFile, Qt::CaseInsensitive) != 0)
                    AddCssFile(file);
            } else if (!m_htmlFiles.Contains(file) && !IsExcludedHtmlFile(file)) {
                AddHtmlFile(file);
            }
            if (++handled % 10 == 0) {
                progress += step;
                Progress(int(std::lround(qMin(progress, 100.0))));
            }
        }
        // An empty listing leaves this false, so a site with no documents is closed rather than
        // saved.
        complete = !m_cancelRequested;
    }
    bool result = false;
    if (complete) {
        m_lastRebuild = QDate::currentDate();
        result = SaveSite();
    } else {
        // Cleared before closing and again at the end, so an abandoned build leaves nothing marked
        // modified.
        m_modified = false;
        CloseSite();
    }
    m_building = false;
    Status(QString());
    Progress(-1);
    m_modified = false;
    return result;
}

bool TqsSkelmarSite::RebuildSite(TqsRebuildResults &results, bool quiet)
{
    m_cancelRequested = false;
    m_dontReportServerErrors = false;
    // Clears the previous results and the cancel and "Yes to all" flags, so each rebuild starts
    // fresh. It runs three phases: catalogued sheets, then catalogued documents, then files new on
    // disk. Returning false means either cancelled (nothing saved) or nothing changed, in which
    // case only the info file is written.
    results = {};
    if (!quiet)
        Progress(0);
    // Walks a sorted snapshot of the keys because update and remove change the table while it
    // runs. Progress goes from 0 to 100 within each table. Only local keys are checked; addresses
    // are never re-fetched here.
    auto pass = [&](const TqsSiteFileTable &table, auto update, auto remove, QStringList &modified,
                    QStringList &deleted) {
        const QStringList keys = SortedKeys(table.Values().keys());
        double progress = 0;
        for (const QString &key : keys) {
            if (m_cancelRequested)
                return false;
            if (!quiet) {
                progress += 100.0 / double(keys.size());
                Progress(int(std::lround(progress)));
            }
            if (!IsLocalPath(key))
                continue;
            const QFileInfo info(key);
            // Bound before any remove, and read only before it; the record's stored date decides
            // between deletion and change.
            const TqsFileRec &rec = *table.Find(key);
            if (!info.exists()) {
                // A linked sheet that was already missing when catalogued
                // (no date) has not been deleted since: it stays, as a broken
                // link, instead of counting as a change on every rebuild.
                if (rec.modified != 0) {
                    (this->*remove)(key);
                    deleted << key;
                }
            } else if (TwoSecondUnits(DateTimeToDays(info.lastModified())) != TwoSecondUnits(rec.modified)) {
                // An update that cannot read the document returns false, so it keeps its old
                // record and is not listed as modified.
                if ((this->*update)(key))
                    modified << key;
            }
        }
        return !m_cancelRequested;
    };
    if (!pass(m_cssFiles, &TqsSkelmarSite::UpdateCssFile, &TqsSkelmarSite::RemoveCssFile, results.modifiedCss,
              results.deletedCss) ||
        !pass(m_htmlFiles, &TqsSkelmarSite::UpdateHtmlFile, &TqsSkelmarSite::RemoveHtmlFile,
              results.modifiedHtml, results.deletedHtml))
        return false;

    QStringList files;
    // Its result is ignored: an empty listing simply adds nothing, while the two passes above
    // still count.
    ListSiteFiles(m_rootFolder, m_includeSubfolders, quiet, files);
    for (const QString &file : std::as_const(files)) {
        if (m_cancelRequested)
            return false;
        if (IsStyleSheetKey(file)) {
            // Sheets named like the HTML temp file are skipped here as in CreateSite. Because of
            // that, the Contains check would not stop them from being re-added on every rebuild.
            if (!m_cssFiles.Contains(file) &&
                BaseName(file).compare(m_environment.htmlTempFile, Qt::CaseInsensitive) != 0) {
                AddCssFile(file);
                results.newCss << file;
            }
        } else if (!m_htmlFiles.Contains(file) && !IsExcludedHtmlFile(file)) {
            AddHtmlFile(file);
            results.newHtml << file;
        }
    }
    if (m_cancelRequested)
        return false;
    // Set only after all three phases ran uncancelled; a cancelled rebuild keeps the older date.
    m_lastRebuild = QDate::currentDate();
    if (!quiet)
        Progress(-1);
    if (results.IsEmpty()) {
        WriteInfoFile();
        return false;
    }
    return SaveSite();
}

} // namespace skelmar
