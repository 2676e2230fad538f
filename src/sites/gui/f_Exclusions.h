#pragma once

// TfExclusions: the "Exclusions" dialog of a new site: the pattern of HTML
// file names to leave out and a tree of the root's folders to check. The
// tree lists a folder's subfolders when it is opened and never follows a
// symbolic link.

#include "sites/FolderCheckTree.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace skelmar {

class IUserPrompt;

class TfExclusions : public QDialog
{
    Q_OBJECT
public:
    TfExclusions(IUserPrompt &prompt, QWidget *parent = nullptr);

    void SetRootFolder(const QString &folder);
    void SetPattern(const QString &pattern);
    void SetExcludedFolders(const QStringList &folders);
    QString Pattern() const;
    QStringList ExcludedFolders() const { return m_model.ExcludedFolders(); }

    QTreeWidget *FolderTree() const { return m_tree; }
    const TqsFolderCheckTree &Model() const { return m_model; }
    // The tree item of a listed folder (null when it is not listed).
    QTreeWidgetItem *ItemOf(const QString &path) const;
    void ExcludeUnderscoreFolders();

    void accept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildTree();
    void AddChildren(QTreeWidgetItem *item);
    void SyncChecks();
    void ItemChanged(QTreeWidgetItem *item);

    IUserPrompt &m_prompt;
    TqsFolderCheckTree m_model;
    QString m_root;
    QStringList m_initialExcluded;
    QLineEdit *m_pattern = nullptr;
    QTreeWidget *m_tree = nullptr;
    bool m_syncing = false;
};

} // namespace skelmar
