#pragma once

// The welcome wizard: seven pages shown once before the main window exists,
// each storing its choices at once. Finishing and skipping differ only in
// the result (Accepted / Rejected).

#include "welcome/WelcomeNavigation.h"

#include <QDialog>

#include <functional>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTimer;
class QTreeWidget;

namespace skelmar {

class Settings;
class TqsStyleDefCatalogue;

class TfWelcomeWizard : public QDialog
{
    Q_OBJECT
public:
    // Asks for one file: starting folder and "Caption|patterns|" filter;
    // empty when cancelled.
    using ChooseFile = std::function<QString(const QString &folder, const QString &filter)>;
    // Asks for a browser's name and program; false when cancelled.
    using ChooseBrowser = std::function<bool(QString &name, QString &path)>;

    // catalogue: lists the style definitions; may be null (no choice then).
    TfWelcomeWizard(Settings &settings, TqsStyleDefCatalogue *catalogue, QWidget *parent = nullptr);
    ~TfWelcomeWizard() override;

    void SetChooseFile(ChooseFile choose) { m_chooseFile = std::move(choose); }
    void SetChooseBrowser(ChooseBrowser choose) { m_chooseBrowser = std::move(choose); }

    int CurrentPage() const { return m_navigation.Current(); }
    void ShowPage(int page);
    void NextPage();
    void PreviousPage();
    void Finish();
    void Skip();

    // For tests and screenshots.
    QPushButton *PreviousButton() const { return m_previous; }
    QPushButton *NextButton() const { return m_next; }
    QPushButton *FinishButton() const { return m_finish; }
    QPushButton *SkipButton() const { return m_skip; }
    QCheckBox *ShowWelcomeBox() const { return m_showWelcome; }
    QComboBox *DefinitionCombo() const { return m_definition; }
    QCheckBox *PropertyHelpBox() const { return m_propertyHelp; }
    QRadioButton *LayoutChoice(int choice) const;
    QRadioButton *PreviewGenerateChoice() const { return m_previewGenerate; }
    QRadioButton *PreviewDocumentChoice() const { return m_previewDocument; }
    QLineEdit *PreviewFileEdit() const { return m_previewFile; }
    QPushButton *PreviewBrowseButton() const { return m_previewBrowse; }
    QCheckBox *PreviewRemoveLinksBox() const { return m_removeLinks; }
    QTreeWidget *BrowserList() const { return m_browsers; }
    QPushButton *AddBrowserButton() const { return m_addBrowser; }
    QPushButton *RemoveBrowserButton() const { return m_removeBrowser; }
    QRadioButton *StartChoice(int action) const;

signals:
    // The help topic of a page (0: the help set's start page).
    void HelpRequested(int topic);
    // The maker's support, questions or home page.
    void WebPageRequested(skelmar::TqsWelcomeLink link);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void done(int result) override;

private:
    QWidget *MakeIntroPage();
    QWidget *MakeDefinitionPage();
    QWidget *MakePropertyHelpPage();
    QWidget *MakeLayoutPage();
    QWidget *MakePreviewPage();
    QWidget *MakeBrowsersPage();
    QWidget *MakeDonePage();
    QWidget *MakeNavigationStrip();
    QLabel *MoreLabel(QStringView text, QWidget *parent);

    void EnterPage(int page);
    void LeavePage(int page);
    void UpdateLabels();
    void PlaceShowWelcomeBox(int page);
    void OnLink(const QString &name);
    void RequestHelp();
    void BrowsePreviewFile();
    void UpdatePreviewControls();
    void FillBrowserList();
    void AddBrowser();
    void RemoveBrowser();
    void RunKey(TqsWelcomeKey key);
    TqsWelcomeFocus FocusKind() const;

    Settings &m_settings;
    TqsStyleDefCatalogue *m_catalogue;
    TqsWelcomeNavigation m_navigation;
    ChooseFile m_chooseFile;
    ChooseBrowser m_chooseBrowser;

    QStackedWidget *m_pages = nullptr;
    QLabel *m_title = nullptr;
    QWidget *m_introHolder = nullptr; // where the start-up check box sits on page 0
    QWidget *m_doneHolder = nullptr;  // ... and on page 6
    QCheckBox *m_showWelcome = nullptr;
    QComboBox *m_definition = nullptr;
    QCheckBox *m_propertyHelp = nullptr;
    QButtonGroup *m_layouts = nullptr;
    QRadioButton *m_previewGenerate = nullptr;
    QRadioButton *m_previewDocument = nullptr;
    QLineEdit *m_previewFile = nullptr;
    QPushButton *m_previewBrowse = nullptr;
    QCheckBox *m_removeLinks = nullptr;
    bool m_previewFileEdited = false;
    QTreeWidget *m_browsers = nullptr;
    QPushButton *m_addBrowser = nullptr;
    QPushButton *m_removeBrowser = nullptr;
    QButtonGroup *m_startActions = nullptr;
    QPushButton *m_previous = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_finish = nullptr;
    QPushButton *m_skip = nullptr;
    QTimer *m_blink = nullptr;
    bool m_blinkOn = false;
};

} // namespace skelmar
