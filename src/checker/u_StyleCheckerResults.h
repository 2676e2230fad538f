#pragma once

// The results of style-checker runs as a tree of nodes: file nodes (when
// several documents were checked), group nodes (one per pass: "(General)" or a
// definition's display name), "No errors found" nodes and findings. The results
// tree widget shows this model and the HTML report is written from it, so both
// always agree. Also here: the picture, explanation and report class of a
// finding, which depend only on its record.

#include "checker/u_StyleCheckerTypes.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

namespace skelmar {

enum class TqsCheckerNodeKind
{
    File = 0,
    Group = 1,
    NoErrors = 2,
    Finding = 3
};

// A file, group or "No errors found" node. The findings of a group are kept as
// records (a finding node shows its selector and message), which keeps large
// results small.
struct TqsCheckerResultNode
{
    TqsCheckerNodeKind Kind = TqsCheckerNodeKind::Group;
    QString Text;     // first column: file name without folder, group name or "No errors found"
    QString Detail;   // second column of a group: "%1 errors, %2 warnings"
    QString Data;     // the full path of a file node, the group name of a group node
    int Errors = 0;   // group nodes only
    int Warnings = 0; // group nodes only
    QList<TqsCheckerResultNode> Children;    // file nodes: their groups and "No errors found"
    QList<TqsStyleCheckerErrorRec> Findings; // group nodes: one finding node each
};

// The model behind the results tree. A QObject so that the widget can follow it;
// it owns its nodes (plain values).
class TqsStyleCheckerResults : public QObject
{
    Q_OBJECT
public:
    explicit TqsStyleCheckerResults(QObject *parent = nullptr);

    bool ShowFileNodes() const { return m_showFileNodes; }
    void SetShowFileNodes(bool on) { m_showFileNodes = on; }

    int TotalErrors() const { return m_totalErrors; }
    int TotalWarnings() const { return m_totalWarnings; }

    // Adds a group of findings; does nothing for an empty list. With file nodes,
    // the group goes under the last file node when it is for the same file,
    // otherwise under a new one.
    void AddResults(const QString &fileName, const QString &groupName,
                    QList<TqsStyleCheckerErrorRec> findings);
    // A front end that writes findings out as they come (the command line)
    // takes each group here instead: the model then keeps only the totals, so
    // a run's memory does not grow with its findings.
    using GroupConsumer = std::function<void(const QString &fileName, const QString &groupName,
                                             const QList<TqsStyleCheckerErrorRec> &findings)>;
    // With a consumer, the findings of one pass may come in several pieces,
    // one after the other, each under the pass's group name.
    void SetGroupConsumer(GroupConsumer consumer) { m_groupConsumer = std::move(consumer); }
    bool StreamsGroups() const { return bool(m_groupConsumer); }
    // A "No errors found" node: under a new file node with file nodes and a file
    // name, otherwise at the top.
    void AddNoErrors(const QString &fileName);
    void Clear();

    const QList<TqsCheckerResultNode> &Roots() const { return m_roots; }
    bool IsEmpty() const { return m_roots.isEmpty(); }
    // The tree has nodes and the first is not "No errors found": what enables
    // export, "Expand All" and "Collapse All".
    bool HasFindings() const;

signals:
    void Cleared();
    // A new top-level node was appended at this index.
    void RootAdded(int index);
    // The children of an existing top-level node changed (a group was added
    // under the last file node).
    void RootChanged(int index);

private:
    static TqsCheckerResultNode MakeGroup(const QString &groupName, QList<TqsStyleCheckerErrorRec> findings);

    QList<TqsCheckerResultNode> m_roots;
    bool m_showFileNodes = false;
    int m_totalErrors = 0;
    int m_totalWarnings = 0;
    int m_lastFileRoot = -1; // index of the last file node, -1 when none
    QString m_lastFilePath;
    GroupConsumer m_groupConsumer;
};

// The shared image number of a finding (by code, else by level).
int FindingImageIndex(const TqsStyleCheckerErrorRec &finding);

// The report's cell class of a finding, from its image.
QString FindingReportClass(const TqsStyleCheckerErrorRec &finding);

// The explanation of a finding (HTML with the program's own link schemes), or
// empty. callerName fills the "caller" key of outside links.
QString FindingExplanation(const TqsStyleCheckerErrorRec &finding, const QString &callerName);

} // namespace skelmar
