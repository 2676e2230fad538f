#pragma once

// "Export Style Sheet": chooses the target definition and what to check, then
// writes a copy of the style sheet that keeps only what the target supports.

#include <QDialog>

#include <memory>

class QCheckBox;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace skelmar {

class IUserPrompt;
class Settings;

class TfExportDlg : public QDialog
{
    Q_OBJECT
public:
    // `definitions`: the display names to choose from. Each check box and
    // the choice write their setting as soon as they are clicked; `settings`
    // must outlive the dialog.
    TfExportDlg(Settings &settings, const QStringList &definitions, IUserPrompt *prompt = nullptr,
                QWidget *parent = nullptr);
    ~TfExportDlg() override;

    QString TargetDefinition() const;
    void accept() override;

private:
    void UpdateOk();

    Settings &m_settings;
    IUserPrompt *m_prompt;
    std::unique_ptr<IUserPrompt> m_ownPrompt;
    QListWidget *lstDefinitions = nullptr;
    QCheckBox *chkProperties = nullptr;
    QCheckBox *chkValues = nullptr;
    QCheckBox *chkSelectors = nullptr;
    QRadioButton *optComment = nullptr;
    QRadioButton *optRemove = nullptr;
    QPushButton *btnOK = nullptr;
};

// Shows the dialog, asks for the target file when `targetFile` is empty,
// exports and writes the file. True when the file was written (`targetFile`
// then names it). What export left out is shown in a message.
bool ExportStyleSheet(QWidget *parent, Settings &settings, const QString &sourceFileName, const QString &text,
                      QString &targetFile, IUserPrompt *prompt = nullptr);

} // namespace skelmar
