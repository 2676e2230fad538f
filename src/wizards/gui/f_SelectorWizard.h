#pragma once

// TfSelectorWizard ("Selector Wizard"): builds a list of selectors of six
// kinds from the element, pseudo-element and pseudo-class data files; on OK
// SelectorList() gives what to insert (one grouped entry, or one per
// selector, as the user chose).

#include <QDialog>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace skelmar {

class IUserPrompt;
class Settings;
class TqsRegCombo;

class TfSelectorWizard : public QDialog
{
    Q_OBJECT
public:
    enum Page
    {
        pgStart,
        pgSimple,
        pgClass,
        pgContextual,
        pgChild,
        pgSibling,
        pgAdvanced,
        kPageCount
    };

    // settings and prompt must outlive the wizard. The data files are read
    // from dataFolder.
    TfSelectorWizard(Settings &settings, IUserPrompt *prompt, const QString &dataFolder,
                     QWidget *parent = nullptr);
    ~TfSelectorWizard() override;

    QStringList SelectorList() const;
    QStringList CurrentSelectors() const;
    int CurrentPage() const;
    void ShowPage(int page);
    // Adds what the shown page makes; false (and why, to the user) when it
    // makes nothing or the selector is already listed.
    bool AddFromPage();
    void SetLowercase(bool lowercase);

    // The lists of a page: which 0 is its first element list, 1 its second.
    QListWidget *ElementList(int page, int which = 0) const;
    TqsRegCombo *ClassBox(int page) const;
    QListWidget *PseudoElementList() const { return m_pseudoElements; }
    QListWidget *PseudoClassList() const { return m_pseudoClasses; }
    QLineEdit *CurrentSelectorBox() const { return m_current; }
    void SetIdChoice(bool id);

    // The "CSS Basics" link.
    std::function<void()> OnBasicsLink;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *BuildStartPage();
    QWidget *BuildPage(int page);
    QWidget *BuildAdvancedPage();
    QListWidget *NewElementList(const QString &name, QWidget *parent);
    void FillElementLists(int page);
    QString Selected(QListWidget *list) const;
    bool Require(QListWidget *list, QString &element);
    bool AddSelector(const QString &selector);
    void PageChanged(int page);
    void SaveClassHistory(int page);
    void ElementChosen(int row);
    void UpdateCurrentSelector();
    void PseudoChosen(QListWidget *list, QListWidget *other);
    void CurrentSelectorTyped(const QString &text);
    void UpdateListButtons();

    Settings &m_settings;
    IUserPrompt *m_prompt;
    QString m_dataFolder;
    QStringList m_elements;    // as read; shown in the chosen letter case
    QStringList m_pseudoLines; // "element:pseudo-class" lines
    QTabWidget *m_pages = nullptr;
    QListWidget *m_lists[kPageCount][2] = {};
    TqsRegCombo *m_classBoxes[kPageCount] = {};
    bool m_filled[kPageCount] = {};
    QListWidget *m_selectors = nullptr;
    QWidget *m_selectorPanel = nullptr;
    QPushButton *m_ok = nullptr;
    QCheckBox *m_defaultPage = nullptr;
    QCheckBox *m_lowercase = nullptr;
    // The "Advanced" page.
    QRadioButton *m_classOption = nullptr;
    QRadioButton *m_idOption = nullptr;
    QListWidget *m_pseudoElements = nullptr;
    QListWidget *m_pseudoClasses = nullptr;
    QLineEdit *m_current = nullptr;
    QString m_advancedElement;
    bool m_advancedBuilt = false;
    bool m_settingCurrent = false;
    int m_lastPage = pgStart;
};

} // namespace skelmar
