#pragma once

// The Link Wizard's windows: TfLinkWizard chooses the documents (hand-picked
// files, a folder, or a site's HTML documents) and the options;
// TfLinkResults shows what the run did. RunLinkWizard puts them together
// with the run itself and the site update afterwards.

#include "sites/LinkRun.h"

#include <QDialog>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace skelmar {

class IUserPrompt;
class Settings;
class TqsFileListView;
class TqsRegCombo;
class TqsSkelmarSite;

class TfLinkWizard : public QDialog
{
    Q_OBJECT
public:
    TfLinkWizard(Settings &settings, IUserPrompt &prompt, const QString &sitesFolder,
                 const QString &styleSheet, QWidget *parent = nullptr);
    // Stores the dialog's settings, confirmed or cancelled.
    ~TfLinkWizard() override;

    enum Page
    {
        pgFiles,
        pgFolder,
        pgSite
    };
    int CurrentPage() const;
    void SetPage(int page);
    TqsLinkWizardOptions Options() const;
    // Where the documents come from, as chosen.
    TqsLinkDocumentSource Source() const;

    TqsFileListView *FileList() const { return m_files; }
    void AddFiles(const QStringList &files);
    TqsRegCombo *FolderField() const { return m_folder; }
    QComboBox *FilterField() const { return m_filter; }
    QComboBox *SiteField() const { return m_site; }
    QComboBox *SiteFilterField() const { return m_siteFilter; }
    QCheckBox *SkipNoHeadBox() const { return m_skipNoHead; }

    void accept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *MakeFilesPage();
    QWidget *MakeFolderPage();
    QWidget *MakeSitePage();
    void SaveSettings();

    Settings &m_settings;
    IUserPrompt &m_prompt;
    QString m_sitesFolder;
    QButtonGroup *m_pages = nullptr;
    QStackedWidget *m_stack = nullptr;
    TqsFileListView *m_files = nullptr;
    QPushButton *m_remove = nullptr;
    TqsRegCombo *m_folder = nullptr;
    QCheckBox *m_subfolders = nullptr;
    QComboBox *m_filter = nullptr;
    QComboBox *m_site = nullptr;
    QComboBox *m_siteFilter = nullptr;
    QRadioButton *m_link = nullptr;
    QRadioButton *m_block = nullptr;
    QCheckBox *m_backups = nullptr;
    QCheckBox *m_skipNoHead = nullptr;
    QCheckBox *m_removeBlocks = nullptr;
    QCheckBox *m_removeLinks = nullptr;
};

class TfLinkResults : public QDialog
{
    Q_OBJECT
public:
    TfLinkResults(const TqsLinkRunResult &result, TqsLinkWizardAction action, QWidget *parent = nullptr);
signals:
    void OpenInHtmlEditor(const QString &file);
};

// What the wizard needs of the main window.
struct TqsLinkWizardHost
{
    Settings *settings = nullptr;
    IUserPrompt *prompt = nullptr;
    QString sitesFolder;
    // The one open site (not owned); may be closed.
    TqsSkelmarSite *openSite = nullptr;
    // After the open site changed on disk and in memory: refresh its views.
    std::function<void()> openSiteChanged;
    std::function<void(const QString &)> openInHtmlEditor;
};

// The whole wizard for one style sheet: dialog, run, site update, results.
void RunLinkWizard(const QString &styleSheet, const TqsLinkWizardHost &host, QWidget *parent);

} // namespace skelmar
