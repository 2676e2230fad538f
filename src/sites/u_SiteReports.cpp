/*
 * Builds the five site reports as trees of file and name nodes from read-only queries on
 * TqsSkelmarSite, and flattens such a tree into (file, name, detail) items for listings.
 * BuildSiteReport hands each report kind to one tree builder; the orphan and undefined reports
 * rest on GetUnusedClasses and GetUndefinedClasses, which fill a caller's list through NameList so
 * duplicates and sorting are handled in one place. FindNameOccurrences stands apart: it searches
 * raw text with a regular expression built from the name. GetUndefinedClasses is the only step
 * that may read a document from disk again, to check its own style blocks.
 */
#include "sites/u_SiteReports.h"

#include "model/CssFilters.h"
#include "model/TextFile.h"
#include "model/u_CssProcs.h"
#include "model/u_CssSelectors.h"
#include "sites/SitesTexts.h"
#include "sites/qsSkelmarSite.h"
#include "sites/u_HTMLProcs.h"

#include <QRegularExpression>
#include <QSet>

namespace skelmar {

namespace {

// A result list: exact and in order when case-sensitive, otherwise sorted
// with one spelling per name.
class NameList
{
public:
    // Clears the caller's list at once, so it holds only this call's results; the list is kept by
    // reference and must outlive the NameList.
    NameList(QStringList &list, bool caseSensitive) : m_list(list), m_caseSensitive(caseSensitive)
    {
        m_list.clear();
    }
    // Without case, "Nav" and "nav" count as one name, and the spelling added first is the one
    // kept.
    bool Holds(const QString &name) const
    {
        return m_caseSensitive ? m_exact.contains(name) : m_folded.contains(name.toLower());
    }
    void Add(const QString &name)
    {
        if (Holds(name))
            return;
        m_exact.insert(name);
        m_folded.insert(name.toLower());
        // Both sets are filled in either mode, so switching the check in Holds needs no other
        // change.
        if (m_caseSensitive)
            m_list << name;
        else
            AddSortedUnique(m_list, name);
    }

private:
    QStringList &m_list;
    bool m_caseSensitive;
    // Names added so far as written, and their lowercase forms for the case-insensitive check.
    QSet<QString> m_exact;
    QSet<QString> m_folded;
};

TqsReportNode FileNode(const QString &key)
{
    return {key, {}, 0, {}};
}

TqsReportNode NameNode(const QString &name, const QString &location = {})
{
    return {name, location, 0, {}};
}

// Orphans walk the style sheets and their unused classes, the other report walks the documents and
// their undefined classes, both without regard to case; a file with no names is left out, giving
// two levels.
QList<TqsReportNode> OrphanOrUndefinedTree(const TqsSkelmarSite &site, bool orphans)
{
    QList<TqsReportNode> tree;
    const QStringList keys = orphans ? site.GetCssFiles() : site.GetHtmlFiles();
    for (const QString &key : keys) {
        QStringList names;
        const bool any =
            orphans ? site.GetUnusedClasses(key, names, false) : site.GetUndefinedClasses(key, names, false);
        if (!any)
            continue;
        TqsReportNode file = FileNode(key);
        for (const QString &name : std::as_const(names))
            file.children << NameNode(name);
        tree << file;
    }
    return tree;
}

// Three levels: sheet, class, then each document that both links the sheet and uses the class; a
// class with no such document is dropped, and so is a sheet left with no class.
QList<TqsReportNode> UsageTree(const TqsSkelmarSite &site)
{
    QList<TqsReportNode> tree;
    for (const QString &sheet : site.GetCssFiles()) {
        const QStringList documents = site.GetLinkingDocuments(sheet, true);
        const QStringList classes = site.GetCssClasses(sheet);
        if (documents.isEmpty() || classes.isEmpty())
            continue;
        // A set makes the membership test for each user document a lookup instead of a scan of the
        // list.
        const QSet<QString> linking(documents.cbegin(), documents.cend());
        TqsReportNode file = FileNode(sheet);
        for (const QString &name : classes) {
            TqsReportNode node = NameNode(name);
            // Both lists are sorted alike, so the hits keep the order of the
            // linking documents.
            for (const QString &document : site.DocumentsUsingName(name, false)) {
                if (linking.contains(document))
                    node.children << FileNode(document);
            }
            node.hits = int(node.children.size());
            if (node.hits > 0)
                file.children << node;
        }
        if (!file.children.isEmpty())
            tree << file;
    }
    return tree;
}

// Unlike the usage tree, every ID is kept even when no document uses it, and every sheet with IDs
// appears; each linking document is asked through HtmlUsesId.
QList<TqsReportNode> IdTree(const TqsSkelmarSite &site)
{
    QList<TqsReportNode> tree;
    for (const QString &sheet : site.GetCssFiles()) {
        const QStringList ids = site.GetCssIds(sheet);
        if (ids.isEmpty())
            continue;
        const QStringList documents = site.GetLinkingDocuments(sheet, false);
        TqsReportNode file = FileNode(sheet);
        for (const QString &id : ids) {
            TqsReportNode node = NameNode(id);
            for (const QString &document : documents) {
                if (site.HtmlUsesId(document, id, false))
                    node.children << FileNode(document);
            }
            file.children << node;
        }
        tree << file;
    }
    return tree;
}

// A case mismatch is a class that is undefined under exact matching but that a linked sheet
// defines when case is ignored; the note gives the sheet's spelling and file name. A name can
// appear once per sheet that matches it.
QList<TqsReportNode> CaseTree(const TqsSkelmarSite &site)
{
    QList<TqsReportNode> tree;
    for (const QString &document : site.GetHtmlFiles()) {
        QStringList undefined;
        if (!site.GetUndefinedClasses(document, undefined, true))
            continue;
        const QStringList sheets = site.GetHtmlStyleSheets(document);
        TqsReportNode file = FileNode(document);
        for (const QString &name : std::as_const(undefined)) {
            for (const QString &sheet : sheets) {
                if (site.CssDefinesClass(sheet, name, false) && !site.CssDefinesClass(sheet, name, true))
                    file.children << NameNode(name, sitetexts::sDeclaredAs.toString().arg(
                                                        site.FindCssClass(sheet, name), NamePart(sheet)));
            }
        }
        if (!file.children.isEmpty())
            tree << file;
    }
    return tree;
}

} // namespace

// A class is unused when none of the documents that link the sheet uses it, matched by the same
// case rule; true when any unused class was found.
bool TqsSkelmarSite::GetUnusedClasses(const QString &cssKey, QStringList &list, bool caseSensitive) const
{
    NameList result(list, caseSensitive);
    const QStringList documents = GetLinkingDocuments(cssKey, true);
    const QSet<QString> linking(documents.cbegin(), documents.cend());
    for (const QString &name : GetCssClasses(cssKey)) {
        // A spelling already listed skips the lookup of its users.
        if (result.Holds(name))
            continue;
        const QStringList &users = DocumentsUsingName(name, caseSensitive);
        const bool used = std::any_of(users.cbegin(), users.cend(),
                                      [&](const QString &document) { return linking.contains(document); });
        if (!used)
            result.Add(name);
    }
    return !list.isEmpty();
}

bool TqsSkelmarSite::GetUndefinedClasses(const QString &htmlKey, QStringList &list, bool caseSensitive) const
{
    NameList result(list, caseSensitive);
    QStringList sheets = GetHtmlStyleSheets(htmlKey);
    // Only one level of imports is followed: a sheet imported by an imported sheet is not
    // searched.
    if (!sheets.isEmpty() && HasImports()) {
        const QStringList direct = sheets;
        for (const QString &sheet : direct)
            sheets += GetImportedFiles(sheet); // one level of imports
    }
    for (const QString &name : GetDocumentClasses(htmlKey)) {
        if (result.Holds(name))
            continue;
        const bool defined = std::any_of(sheets.cbegin(), sheets.cend(), [&](const QString &sheet) {
            return CssDefinesClass(sheet, name, caseSensitive);
        });
        if (!defined)
            result.Add(name);
    }
    const TqsFileRec *rec = m_htmlFiles.Find(htmlKey);
    DecodedText decoded;
    // Second pass, only for a local document recorded with a style block and only when the file
    // reads: a class its own style blocks define is not undefined. When the read fails the list
    // stays as computed.
    if (!list.isEmpty() && rec && rec->hasStyleBlock && IsLocalPath(htmlKey) &&
        ReadTextFile(htmlKey, &decoded, nullptr)) {
        QStringList blocks;
        GetStyleBlocks(decoded.text, blocks);
        const QString styles = blocks.join(QString());
        // Walking backward keeps removeAt from shifting entries not yet checked.
        for (qsizetype i = list.size() - 1; i >= 0; --i) {
            if (HasClassInSelectors(list.at(i), styles))
                list.removeAt(i);
        }
    }
    return !list.isEmpty();
}

QList<TqsReportNode> BuildSiteReport(const TqsSkelmarSite &site, TqsSiteReport report)
{
    switch (report) {
    case TqsSiteReport::OrphanClasses:
        return OrphanOrUndefinedTree(site, true);
    case TqsSiteReport::UndefinedClasses:
        return OrphanOrUndefinedTree(site, false);
    case TqsSiteReport::ClassUsage:
        return UsageTree(site);
    case TqsSiteReport::IdOverview:
        return IdTree(site);
    case TqsSiteReport::CaseMismatch:
        return CaseTree(site);
    }
    // Reached only for a value outside the enum.
    return {};
}

// Two-level reports give one item per name with its note as detail. Class Usage gives one item per
// document under each class, with the sheet in the detail; ID Overview first adds an item for the
// sheet itself, so an ID used nowhere still appears.
QList<TqsReportItem> SiteReportItems(TqsSiteReport report, const QList<TqsReportNode> &tree)
{
    QList<TqsReportItem> items;
    const bool threeLevels = report == TqsSiteReport::ClassUsage || report == TqsSiteReport::IdOverview;
    for (const TqsReportNode &file : tree) {
        for (const TqsReportNode &name : file.children) {
            if (!threeLevels) {
                items.append({file.text, name.text, name.location});
                continue;
            }
            if (report == TqsSiteReport::IdOverview)
                items.append({file.text, name.text, QStringLiteral("defined")});
            for (const TqsReportNode &document : name.children)
                items.append({document.text, name.text, QStringLiteral("defined in ") + file.text});
        }
    }
    return items;
}

QList<TqsTextRange> FindNameOccurrences(const QString &text, const QString &name, bool caseSensitive,
                                        bool asHtml)
{
    // A "#" anywhere makes the name an ID; every "#" or every "." is then removed, so ".nav"
    // becomes "nav".
    const bool isId = name.contains(u'#');
    QString bare = name;
    bare.remove(isId ? u'#' : u'.');
    // An empty name would let the pattern match at every attribute or dot.
    if (bare.isEmpty())
        return {};
    // The name is matched as written: a class such as "col-1.5" or "a+b"
    // holds characters a pattern would read as syntax.
    const QString literal = QRegularExpression::escape(bare);
    QString pattern;
    // The attribute letters are spelled in both cases so that a case-sensitive search still finds
    // "CLASS=". The name must follow "=" and an optional quote directly, and one closing character
    // is part of each match: in class="nav main" the match is class="nav plus the blank.
    if (asHtml)
        pattern = (isId ? QStringLiteral("[Ii][Dd]") : QStringLiteral("[Cc][Ll][Aa][Ss][Ss]")) +
                  QStringLiteral("[ \\n\\r\\t]*=[ \\n\\r\\t]*[\"']?") + literal +
                  QStringLiteral("[\"' \\n\\r\\t>]");
    else
        pattern = (isId ? QStringLiteral("#") : QStringLiteral("\\.")) + literal +
                  QStringLiteral("[ \\n\\r\\t:,{]");
    QRegularExpression re(pattern, caseSensitive ? QRegularExpression::NoPatternOption
                                                 : QRegularExpression::CaseInsensitiveOption);
    QList<TqsTextRange> ranges;
    auto it = re.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        ranges.append({match.capturedStart(), match.capturedLength()});
    }
    return ranges;
}

} // namespace skelmar
