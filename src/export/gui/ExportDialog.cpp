/*
 * Runs the export of a style sheet for a chosen target definition. ExportStyleSheet lists the
 * catalogue's definitions, shows TfExportDlg, asks for a file name unless the caller gave one,
 * then exports through ExportStyleSheetText and writes the result atomically. The dialog holds no
 * choices of its own. Each check box, radio button and list selection writes its Settings value as
 * soon as the user changes it, and ExportOptionsFromSettings reads those values back after the
 * dialog is accepted.
 */
#include "export/gui/ExportDialog.h"
#include "base/DialogFolders.h"

#include "definitions/DefinitionFolder.h"
#include "definitions/StyleDefCatalogue.h"
#include "export/Export.h"
#include "export/ExportStoreOptions.h"
#include "export/ExportTexts.h"
#include "model/TextFile.h"
#include "settings/Settings.h"
#include "widgets/gui/QtUserPrompt.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace skelmar {

namespace et = exporttexts;

TfExportDlg::TfExportDlg(Settings &settings, const QStringList &definitions, IUserPrompt *prompt,
                         QWidget *parent)
    : QDialog(parent), m_settings(settings), m_prompt(prompt)
{
    // Without a prompt from the caller the dialog makes its own and keeps it in m_ownPrompt, so
    // m_prompt is never null after this.
    if (!m_prompt) {
        m_ownPrompt = std::make_unique<QtUserPrompt>(this);
        m_prompt = m_ownPrompt.get();
    }
    setObjectName(QStringLiteral("TfExportDlg"));
    setWindowTitle(et::sExportTitle.toString());
    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(et::sExportIntro.toString(), this);
    intro->setObjectName(QStringLiteral("lblIntro"));
    intro->setTextFormat(Qt::RichText);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto *listLabel = new QLabel(et::sTargetLabel.toString(), this);
    lstDefinitions = new QListWidget(this);
    lstDefinitions->setObjectName(QStringLiteral("lstDefinitions"));
    lstDefinitions->addItems(definitions);
    listLabel->setBuddy(lstDefinitions);
    layout->addWidget(listLabel);
    layout->addWidget(lstDefinitions);

    using Read = bool (Settings::*)() const;
    using Write = bool (Settings::*)(const bool &);
    // Builds one check box from a Settings getter and setter pair. The box starts from the stored
    // value and writes back on clicked, which fires only for user clicks, so setting its state
    // here does not write the setting again.
    auto makeCheck = [&](QCheckBox *&box, QStringView text, const char *name, Read read, Write write) {
        box = new QCheckBox(text.toString(), this);
        box->setObjectName(QLatin1String(name));
        box->setChecked((m_settings.*read)());
        connect(box, &QCheckBox::clicked, this, [this, write](bool on) { (m_settings.*write)(on); });
        layout->addWidget(box);
    };
    makeCheck(chkProperties, et::sCheckProperties, "chkProperties", &Settings::ExportCheckProperties,
              &Settings::SetExportCheckProperties);
    makeCheck(chkValues, et::sCheckValues, "chkValues", &Settings::ExportCheckValues,
              &Settings::SetExportCheckValues);
    makeCheck(chkSelectors, et::sCheckSelectors, "chkSelectors", &Settings::ExportCheckSelectors,
              &Settings::SetExportCheckSelectors);

    optComment = new QRadioButton(et::sCommentOut.toString(), this);
    optComment->setObjectName(QStringLiteral("optComment"));
    optRemove = new QRadioButton(et::sRemove.toString(), this);
    optRemove->setObjectName(QStringLiteral("optRemove"));
    (m_settings.ExportCommentErrs() ? optComment : optRemove)->setChecked(true);
    connect(optComment, &QRadioButton::clicked, this, [this] { m_settings.SetExportCommentErrs(true); });
    connect(optRemove, &QRadioButton::clicked, this, [this] { m_settings.SetExportCommentErrs(false); });
    layout->addWidget(optComment);
    layout->addWidget(optRemove);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    btnOK = buttons->button(QDialogButtonBox::Ok);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TfExportDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfExportDlg::reject);
    layout->addWidget(buttons);

    // Restores the last target by exact display name; a stored name no longer in the list leaves
    // nothing selected and OK disabled. This runs before the selection handler is connected, so
    // restoring does not write the setting back.
    const QList<QListWidgetItem *> stored =
        lstDefinitions->findItems(m_settings.ExportTargetStyleDef(), Qt::MatchExactly);
    if (!stored.isEmpty())
        lstDefinitions->setCurrentItem(stored.first());
    // Selection, not the current item: a list that merely has the focus has a
    // current item without the user having chosen one.
    connect(lstDefinitions, &QListWidget::itemSelectionChanged, this, [this] {
        // An empty name means the selection was cleared; the stored target is then kept, not
        // overwritten with nothing.
        const QString chosen = TargetDefinition();
        if (!chosen.isEmpty())
            m_settings.SetExportTargetStyleDef(chosen);
        UpdateOk();
    });
    connect(lstDefinitions, &QListWidget::itemDoubleClicked, this, &TfExportDlg::accept);
    UpdateOk();
}

TfExportDlg::~TfExportDlg() = default;

// The text of the first selected item, or an empty string when nothing is selected; OK enabling
// and accept both depend on it.
QString TfExportDlg::TargetDefinition() const
{
    const QList<QListWidgetItem *> selected = lstDefinitions->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

void TfExportDlg::UpdateOk()
{
    btnOK->setEnabled(!TargetDefinition().isEmpty());
}

void TfExportDlg::accept()
{
    // A double click reaches accept without going through OK, so the target is checked again here.
    if (TargetDefinition().isEmpty())
        return;
    // With all three checks off the dialog shows a warning and stays open instead of closing.
    if (!chkProperties->isChecked() && !chkValues->isChecked() && !chkSelectors->isChecked()) {
        m_prompt->ShowMessage(MessageKind::Warning, et::sNoCheckBox.toString());
        return;
    }
    QDialog::accept();
}

bool ExportStyleSheet(QWidget *parent, Settings &settings, const QString &sourceFileName, const QString &text,
                      QString &targetFile, IUserPrompt *prompt)
{
    if (text.isEmpty())
        return false;
    // A message-box prompt is built on the stack every time but used only when the caller passed
    // none; it lives until return, so it covers the catalogue, the dialog and the messages below.
    QtUserPrompt boxes(parent);
    if (!prompt)
        prompt = &boxes;
    TqsStyleDefCatalogue catalogue(DefinitionFolderFromSettings(settings), prompt);
    QStringList definitions;
    catalogue.ListDefinitions(definitions);
    TfExportDlg dialog(settings, definitions, prompt, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;

    // A target file given by the caller skips the save dialog and leaves the remembered export
    // folder unchanged; only a name chosen in the dialog updates that folder.
    if (targetFile.isEmpty()) {
        const QFileInfo source(sourceFileName);
        const QString folder = SaveDialogFolder(sourceFileName, settings.StyleSheetExportDir());
        // A source of site.css proposes Export of site.css in the chosen folder; a sheet with no
        // file name proposes export.css.
        const QString proposal = sourceFileName.isEmpty()
                                     ? et::sDefaultExportName.toString()
                                     : et::sExportOfPrefix.toString() + source.fileName();
        const QString filter = et::sCssDocuments.toString() + QStringLiteral(" (*.css);;All Files (*)");
        targetFile = QFileDialog::getSaveFileName(parent, et::sExportFileTitle.toString(),
                                                  QDir(folder).filePath(proposal), filter);
        if (targetFile.isEmpty())
            return false;
        settings.SetStyleSheetExportDir(QFileInfo(targetFile).absolutePath());
    }

    // The display name from the dialog is mapped back to its definition file; if no definition
    // comes back, the result is false and no file is written.
    const TqsStyleDefinition *target =
        catalogue.GetDefinition(catalogue.DefinitionFileName(dialog.TargetDefinition()));
    if (!target)
        return false;
    ExportOptions options = ExportOptionsFromSettings(settings);
    ExportReport report;
    const QString exported = ExportStyleSheetText(*target, sourceFileName, text, options, &report);
    TextFileFormat format;
    // The exported file keeps the line breaks detected in the source text.
    format.lineBreak = DetectLineBreak(text);
    QString error;
    // On a failed write the reason is shown as an error and false returned, and the report is not
    // shown.
    if (!WriteTextAtomically(targetFile, exported, format, &error)) {
        prompt->ShowMessage(MessageKind::Error, error);
        return false;
    }
    // Every report entry becomes one line of a single information message; an empty report shows
    // nothing.
    if (!report.removed.isEmpty())
        prompt->ShowMessage(MessageKind::Information, report.removed.join(QLatin1Char('\n')));
    return true;
}

} // namespace skelmar
