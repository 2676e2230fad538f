#pragma once

// TfOpenSiteDlg: the "Open Site" dialog: the stored sites as large icons,
// opened, renamed in place (F2) or deleted.

#include <QDialog>

#include <functional>

class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace skelmar {

class IUserPrompt;

class TfOpenSiteDlg : public QDialog
{
    Q_OBJECT
public:
    TfOpenSiteDlg(IUserPrompt &prompt, const QString &sitesFolder, QWidget *parent = nullptr);

    // The site open in the main window: its item gets the focus, and
    // deleting it closes it first (through CloseCurrentSite).
    void SetCurrentSiteName(const QString &name);
    QString SelectedSiteName() const;
    std::function<void()> CloseCurrentSite;

    QListWidget *Sites() const { return m_list; }
    void DeleteSelected();
    // Renames the item's site to its edited caption; the old caption stays
    // when that fails.
    void RenameItem(QListWidgetItem *item);

signals:
    // A site was deleted or renamed: the site lists elsewhere are stale.
    void SitesChanged();
    // The open site was closed for a rename: open it again by this name.
    void CurrentSiteRenamed(const QString &name);

private:
    void Fill();
    void UpdateButtons();

    IUserPrompt &m_prompt;
    QString m_sitesFolder;
    QString m_current;
    QListWidget *m_list = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_delete = nullptr;
};

// Asks and deletes a site as the Open Site dialog and the view bar do; true
// when it was deleted. closeCurrent runs first when it is the open site.
bool AskAndDeleteSite(IUserPrompt &prompt, const QString &sitesFolder, const QString &name,
                      const QString &currentSite, const std::function<void()> &closeCurrent);

} // namespace skelmar
