#pragma once

// The five site reports, computed from the site cache alone (only documents
// with undefined classes and a style block are read again), as trees of
// file and name nodes, and the occurrences of a class or ID in a file's text.

#include <QList>
#include <QString>

namespace skelmar {

class TqsSkelmarSite;

enum class TqsSiteReport
{
    OrphanClasses,
    UndefinedClasses,
    ClassUsage,
    IdOverview,
    CaseMismatch
};

// A node of a report tree: a file node carries a document key, a name node
// a class (bare) or an ID (with "#").
struct TqsReportNode
{
    QString text;
    QString location; // the Case Mismatch note; empty otherwise
    int hits = 0;     // Class Usage: the documents under a class node
    QList<TqsReportNode> children;
};

// Top-level nodes of a report; empty when the report is.
QList<TqsReportNode> BuildSiteReport(const TqsSkelmarSite &site, TqsSiteReport report);

// One (file, name) pair of a report, for listings: the file of the leaf, the
// class or ID, and a detail (the Case Mismatch note, or the style sheet that
// defines the name in Class Usage and ID Overview).
struct TqsReportItem
{
    QString file;
    QString name;
    QString detail;
};
QList<TqsReportItem> SiteReportItems(TqsSiteReport report, const QList<TqsReportNode> &tree);

struct TqsTextRange
{
    qsizetype start = 0; // 0-based character index
    qsizetype length = 0;
};

// Where a class (bare or with ".") or an ID (with "#") occurs in a file's
// text, as the report's source pane marks it: in HTML the attribute, "=",
// the name and one character after it; in a style sheet the "." or "#", the
// name and one character after it. The name is matched literally.
QList<TqsTextRange> FindNameOccurrences(const QString &text, const QString &name, bool caseSensitive,
                                        bool asHtml);

} // namespace skelmar
