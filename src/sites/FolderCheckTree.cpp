#include "sites/FolderCheckTree.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace skelmar {

namespace {

QString WithSlash(QString path)
{
    if (!path.isEmpty() && !path.endsWith(u'/'))
        path += u'/';
    return path;
}

constexpr QDir::Filters kFolders = QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks;

} // namespace

void TqsFolderCheckTree::SetRoot(const QString &rootFolder)
{
    m_nodes.clear();
    m_pending.clear();
    Node root;
    root.path = WithSlash(QDir::cleanPath(rootFolder));
    QString shown = root.path;
    if (shown.size() > 1)
        shown.chop(1);
    root.name = shown;
    m_nodes.append(root);
    LoadChildren(0);
}

void TqsFolderCheckTree::SetExcludedFolders(const QStringList &folders)
{
    m_pending.clear();
    for (const QString &folder : folders) {
        const QString path = WithSlash(QDir::cleanPath(folder));
        if (!path.isEmpty() && !m_pending.contains(path))
            m_pending << path;
    }
    for (int i = 1; i < m_nodes.size(); ++i) {
        if (IsPendingAtOrBelow(m_nodes.at(i).path))
            m_nodes[i].checked = true;
    }
}

int TqsFolderCheckTree::Find(const QString &path) const
{
    const QString wanted = WithSlash(QDir::cleanPath(path));
    for (int i = 0; i < m_nodes.size(); ++i) {
        if (m_nodes.at(i).path == wanted)
            return i;
    }
    return -1;
}

bool TqsFolderCheckTree::IsPendingAtOrBelow(const QString &path) const
{
    return std::any_of(m_pending.cbegin(), m_pending.cend(),
                       [&](const QString &excluded) { return path.startsWith(excluded); });
}

void TqsFolderCheckTree::DropPendingBelow(const QString &path)
{
    m_pending.erase(std::remove_if(m_pending.begin(), m_pending.end(),
                                   [&](const QString &excluded) { return excluded.startsWith(path); }),
                    m_pending.end());
}

const QList<int> &TqsFolderCheckTree::LoadChildren(int node)
{
    if (m_nodes.at(node).loaded)
        return m_nodes.at(node).children;
    m_nodes[node].loaded = true;
    const QString parentPath = m_nodes.at(node).path;
    const bool parentChecked = node != 0 && m_nodes.at(node).checked;
    const QStringList names = QDir(parentPath).entryList(kFolders, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names) {
        Node child;
        child.name = name;
        child.path = parentPath + name + u'/';
        child.parent = node;
        child.checked = parentChecked || IsPendingAtOrBelow(child.path);
        m_nodes.append(child);
        m_nodes[node].children.append(int(m_nodes.size()) - 1);
    }
    return m_nodes.at(node).children;
}

bool TqsFolderCheckTree::MayHaveChildren(int node) const
{
    const Node &n = m_nodes.at(node);
    if (n.loaded)
        return !n.children.isEmpty();
    QDirIterator it(n.path, kFolders);
    return it.hasNext();
}

void TqsFolderCheckTree::CheckSubtree(int node, bool on)
{
    // A stack of our own: no depth of folders exhausts the call stack.
    QList<int> stack{node};
    while (!stack.isEmpty()) {
        const int n = stack.takeLast();
        m_nodes[n].checked = on;
        stack.append(m_nodes.at(n).children);
    }
}

void TqsFolderCheckTree::SetChecked(int node, bool on)
{
    if (node <= 0 || node >= m_nodes.size())
        return; // the root has no mark
    CheckSubtree(node, on);
    DropPendingBelow(m_nodes.at(node).path);
    if (on)
        return;
    for (int up = m_nodes.at(node).parent; up > 0; up = m_nodes.at(up).parent)
        m_nodes[up].checked = false;
    // An exclusion waiting above this folder no longer holds.
    const QString path = m_nodes.at(node).path;
    m_pending.erase(std::remove_if(m_pending.begin(), m_pending.end(),
                                   [&](const QString &excluded) { return path.startsWith(excluded); }),
                    m_pending.end());
}

void TqsFolderCheckTree::CheckUnderscoreFolders()
{
    QStringList stack{m_nodes.at(0).path};
    while (!stack.isEmpty()) {
        const QString folder = stack.takeLast();
        for (const QString &name : QDir(folder).entryList(kFolders, QDir::Name)) {
            const QString path = folder + name + u'/';
            if (!name.startsWith(u'_')) {
                stack << path;
                continue;
            }
            const int node = Find(path);
            if (node > 0)
                SetChecked(node, true);
            else if (!IsPendingAtOrBelow(path))
                m_pending << path;
        }
    }
}

QStringList TqsFolderCheckTree::ExcludedFolders() const
{
    QStringList result = m_pending;
    for (int i = 1; i < m_nodes.size(); ++i) {
        if (m_nodes.at(i).checked && !result.contains(m_nodes.at(i).path))
            result << m_nodes.at(i).path;
    }
    std::sort(result.begin(), result.end());
    return result;
}

} // namespace skelmar
