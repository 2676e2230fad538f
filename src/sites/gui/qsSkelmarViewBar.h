#pragma once

// TqsSkelmarViewBar: the bar at the left of the work area. Group "View"
// switches the work area, group "Sites" creates and opens sites, and the
// custom groups after them hold the user's shortcuts to files and
// addresses, kept in the settings store and saved at every change.
// TfViewBarItemDlg: the "Custom Item" dialog.

#include "sites/ViewBarGroups.h"

#include <QDialog>
#include <QWidget>

class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace skelmar {

class IUserPrompt;

class TqsSkelmarViewBar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int FirstCustomGroupIndex = 2;

    // customGroupKey: where the custom groups are stored; executableName
    // goes into the default group's addresses.
    TqsSkelmarViewBar(IUserPrompt &prompt, const QString &customGroupKey, const QString &executableName,
                      QWidget *parent = nullptr);

    void SetSites(const QStringList &names, const QString &current);
    void SetCurrentView(int view);
    const TqsViewBarGroups &CustomGroups() const { return m_groups; }
    QTreeWidget *Tree() const { return m_tree; }

    // The commands of the context menu.
    void AddCustomGroup(const QString &typedName);
    bool AddCustomItem(int group, const TqsViewBarItem &item);
    void RemoveCustomItem(int group, int item);
    void RemoveCustomGroup(int group);
    void ResetCustomGroups();

signals:
    void ViewChosen(int view);
    void NewSiteChosen();
    void SiteChosen(const QString &name);
    void SiteDeleteRequested(const QString &name);
    // A custom item was clicked; the handler opens what it knows and leaves
    // the rest to the desktop.
    void CustomItemClicked(const QString &target);
    // Group "Sites" was opened with no site listed.
    void SitesWanted();

private:
    void Rebuild();
    void ItemClicked(QTreeWidgetItem *item);
    void ShowMenu(const QPoint &pos);
    void ItemRenamed(QTreeWidgetItem *item);
    void SaveGroups();
    void AskForItem(int group);

    IUserPrompt &m_prompt;
    QString m_key;
    QString m_executableName;
    TqsViewBarGroups m_groups;
    QTreeWidget *m_tree = nullptr;
    QStringList m_sites;
    QString m_currentSite;
    int m_currentView = 0;
};

class TfViewBarItemDlg : public QDialog
{
    Q_OBJECT
public:
    TfViewBarItemDlg(const QString &startFolder, QWidget *parent = nullptr);
    TqsViewBarItem Item() const;
    void SetTarget(const QString &target);
    void accept() override;

private:
    QLineEdit *m_caption = nullptr;
    QLineEdit *m_target = nullptr;
    QString m_startFolder;
    bool m_captionTyped = false;
};

} // namespace skelmar
