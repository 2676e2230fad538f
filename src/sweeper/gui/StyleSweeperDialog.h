#pragma once

// "Style Sweeper Configuration": edits the settings of one sweeper and saves
// them as "<name>.sks" in the user's sweeper folder.

#include "sweeper/SweeperSettings.h"

#include <QDialog>

#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;

namespace skelmar {

class IUserPrompt;

class TfStyleSweeperDlg : public QDialog
{
    Q_OBJECT
public:
    // `definitions`: display names offered for the group order. `prompt`
    // shows the dialog's messages (not owned; null: message boxes).
    TfStyleSweeperDlg(const SweeperFolders &folders, const QStringList &definitions,
                      IUserPrompt *prompt = nullptr, QWidget *parent = nullptr);
    ~TfStyleSweeperDlg() override;

    // Fills the controls. An existing sweeper's name cannot be changed.
    void SetSweeper(const QString &name, const TqsSweeperSettings &settings, bool isNew);
    QString SweeperName() const;
    TqsSweeperSettings Settings() const;

    // Checks and saves; true when the sweeper was saved (OK then closes).
    bool Save();
    void accept() override;

private:
    void Build();
    QWidget *BuildGeneralPage();
    QWidget *BuildSelectorsPage();
    QWidget *BuildPropertiesPage();
    QWidget *BuildShorthandPage();

    SweeperFolders m_folders;
    QStringList m_definitions;
    IUserPrompt *m_prompt;
    std::unique_ptr<IUserPrompt> m_ownPrompt;
    bool m_isNew = true;

    QLineEdit *txtName = nullptr;
    QTabWidget *pages = nullptr;
    QButtonGroup *m_ruleFormat = nullptr;
    QLineEdit *txtRuleLength = nullptr;
    QButtonGroup *m_colorFormat = nullptr;
    QCheckBox *chkRemoveExtraSpaces = nullptr;
    QCheckBox *chkRemoveOptSemiColons = nullptr;
    QButtonGroup *m_selectorCase = nullptr;
    QButtonGroup *m_selectorOrder = nullptr;
    QButtonGroup *m_propertyCase = nullptr;
    QButtonGroup *m_propertyOrder = nullptr;
    QComboBox *cboGroupDef = nullptr;
    QCheckBox *chkFont = nullptr;
    QCheckBox *chkBackground = nullptr;
    QCheckBox *chkMargin = nullptr;
    QCheckBox *chkPadding = nullptr;
};

} // namespace skelmar
