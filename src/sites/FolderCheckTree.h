#pragma once

// The folders of a site root with a check mark each, as the Exclusions
// dialog shows them: children are listed only when a node is opened (a large
// tree costs nothing until the user looks), symbolic links to folders are
// never followed, and the marks follow the dialog's rules: checking a folder
// checks everything below it; unchecking one unchecks everything below it
// and every folder above it up to the root, which has no mark of its own.
// Excluded folders below folders not opened yet are kept as given.

#include <QList>
#include <QString>
#include <QStringList>

namespace skelmar {

class TqsFolderCheckTree
{
public:
    struct Node
    {
        QString path; // with a trailing "/"
        QString name;
        int parent = -1;
        QList<int> children;
        bool checked = false;
        bool loaded = false; // its children have been listed
    };

    // Node 0 is the root, with its children listed.
    void SetRoot(const QString &rootFolder);
    // Marks the listed nodes at or below an excluded folder; the rest wait
    // until their nodes are listed.
    void SetExcludedFolders(const QStringList &folders);

    int Count() const { return int(m_nodes.size()); }
    const Node &At(int node) const { return m_nodes.at(node); }
    int Find(const QString &path) const;
    // Lists a node's subfolders once (links skipped); returns its children.
    const QList<int> &LoadChildren(int node);
    // Whether a folder has any subfolder, without listing them all.
    bool MayHaveChildren(int node) const;

    void SetChecked(int node, bool on);
    void Toggle(int node) { SetChecked(node, !At(node).checked); }
    // Checks every folder below the root whose name begins with "_", listed
    // or not, with what lies below it.
    void CheckUnderscoreFolders();

    // The checked folders (and the waiting ones), sorted, without
    // duplicates, each with a trailing "/".
    QStringList ExcludedFolders() const;

private:
    bool IsPendingAtOrBelow(const QString &path) const;
    void DropPendingBelow(const QString &path);
    void CheckSubtree(int node, bool on);

    QList<Node> m_nodes;
    QStringList m_pending; // exclusions below folders not listed yet
};

} // namespace skelmar
