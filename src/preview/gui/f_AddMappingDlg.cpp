/*
 * Builds the mapping dialog from two history-backed combo boxes (local folder and address) and a
 * browse button. Mapping reads both texts and accept relies on it to stay open until both sides
 * are filled. Accepted values go into each combo's history, and the destructor saves both
 * histories.
 */
#include "preview/gui/f_AddMappingDlg.h"

#include "preview/PreviewTexts.h"
#include "settings/u_SKSettings.h"
#include "widgets/gui/qsRegCombo.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

namespace skelmar {

TfAddMappingDlg::TfAddMappingDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfAddMappingDlg"));
    setWindowTitle(previewtext::sMappingCaption.toString());
    m_from = new TqsRegCombo(this);
    m_from->setObjectName(QStringLiteral("cboFrom"));
    // Each combo keeps its history under its own key below SettingsRootKey, so the From and To
    // lists stay apart.
    m_from->SetRegistryLoc(SettingsRootKey() + QStringLiteral("\\SavedCombo\\MapFrom"));
    // From starts blank while To starts with the preset text, so a new mapping only needs the
    // folder filled in.
    m_from->setEditText(QString());
    m_from->setMinimumWidth(360);
    m_to = new TqsRegCombo(this);
    m_to->setObjectName(QStringLiteral("cboTo"));
    m_to->SetRegistryLoc(SettingsRootKey() + QStringLiteral("\\SavedCombo\\MapTo"));
    m_to->setEditText(previewtext::sMapToInitial.toString());
    auto *browse = new QToolButton(this);
    browse->setObjectName(QStringLiteral("btnFolder"));
    browse->setText(QStringLiteral("..."));
    auto *fromLabel = new QLabel(previewtext::sMapFromLabel.toString(), this);
    fromLabel->setBuddy(m_from);
    auto *toLabel = new QLabel(previewtext::sMapToLabel.toString(), this);
    toLabel->setBuddy(m_to);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto *grid = new QGridLayout(this);
    grid->addWidget(fromLabel, 0, 0, 1, 2);
    grid->addWidget(m_from, 1, 0);
    grid->addWidget(browse, 1, 1);
    grid->addWidget(toLabel, 2, 0, 1, 2);
    grid->addWidget(m_to, 3, 0, 1, 2);
    grid->addWidget(buttons, 4, 0, 1, 2);
    connect(browse, &QToolButton::clicked, this, &TfAddMappingDlg::BrowseFolder);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfAddMappingDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfAddMappingDlg::reject);
}

TfAddMappingDlg::~TfAddMappingDlg()
{
    // The histories are kept when the dialog goes.
    m_from->Save();
    m_to->Save();
}

void TfAddMappingDlg::SetMapping(const TqsMappingRec &mapping)
{
    m_from->setEditText(mapping.MapFrom);
    m_to->setEditText(mapping.MapTo);
}

TqsMappingRec TfAddMappingDlg::Mapping() const
{
    // Trimming first means a side made only of spaces counts as empty.
    const QString from = m_from->currentText().trimmed();
    const QString to = m_to->currentText().trimmed();
    // An empty record marks "incomplete", not a half-filled pair. For example, From "C:\site" with
    // a blank To gives empty for both.
    if (from.isEmpty() || to.isEmpty())
        return {};
    return {MappingSideWithSeparator(from), MappingSideWithSeparator(to)};
}

void TfAddMappingDlg::accept()
{
    const TqsMappingRec mapping = Mapping();
    // Returning without QDialog::accept keeps the dialog open, and no history entry is added for
    // an incomplete pair.
    if (mapping.MapFrom.isEmpty() || mapping.MapTo.isEmpty())
        return;
    m_from->AddToHistory(mapping.MapFrom);
    m_to->AddToHistory(mapping.MapTo);
    QDialog::accept();
}

void TfAddMappingDlg::BrowseFolder()
{
    // Browsing starts at whatever is typed in From. If the text is not an existing folder, the
    // file dialog picks its own start.
    const QString folder = QFileDialog::getExistingDirectory(this, previewtext::sMapFromBrowse.toString(),
                                                             m_from->currentText());
    // A cancelled folder dialog returns an empty string and leaves the typed text untouched.
    if (!folder.isEmpty())
        m_from->setEditText(MappingSideWithSeparator(folder + u'/'));
}

} // namespace skelmar
