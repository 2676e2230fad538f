/*
 * Edits the list of preview documents and three preview switches, and offers a button that opens
 * the DOCTYPE editor. Between Load and Save the list lives only in the list widget, and
 * Documents() reads it back in row order for SavePreviewFiles. Add, remove and move change the
 * list directly and call MarkChanged themselves, and UpdateButtons enables Remove, Up and Down
 * according to the current row. Save always has the host refresh the preview files, and requests
 * QuickPreview only when that switch actually changed.
 */
#include "options/gui/PreviewOptionsPage.h"

#include "editor/FileTypes.h"
#include "editor/gui/DocumentCommands.h"
#include "options/OptionsPageTable.h"
#include "options/OptionsToolTexts.h"
#include "options/gui/OptionsControls.h"
#include "preview/gui/f_DocTypeEditor.h"
#include "preview/u_PreviewFiles.h"
#include "settings/Settings.h"
#include "sites/u_HTMLProcs.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace skelmar {

namespace ot = optionstext;

TqsPreviewOptionsPage::TqsPreviewOptionsPage(TqsOptionsContext &context, QWidget *parent)
    : TqsOptionsPage(optionspage::Preview, context, parent)
{
    setObjectName(QStringLiteral("pnlPreview"));
    // The default opens the DOCTYPE editor with this page's prompt and this page as parent.
    // EditDocTypes tells the host only when this returns true.
    editDocTypes = [this] { return skelmar::EditDocTypes(Prompt(), this); };

    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(ot::sPreviewDocuments.toString(), this);
    layout->addWidget(label);
    auto *row = new QHBoxLayout;
    lstPreviewFiles = new QListWidget(this);
    lstPreviewFiles->setObjectName(QStringLiteral("lstPreviewFiles"));
    label->setBuddy(lstPreviewFiles);
    row->addWidget(lstPreviewFiles, 1);
    auto *buttons = new QVBoxLayout;
    btnAdd = AddButton(buttons, this, "btnAddPreviewFile", ot::sAddDots);
    btnRemove = AddButton(buttons, this, "btnRemovePreviewFile", ot::sRemove);
    btnUp = AddButton(buttons, this, "btnPreviewFileUp", ot::sMoveUp);
    btnDown = AddButton(buttons, this, "btnPreviewFileDown", ot::sMoveDown);
    buttons->addStretch(1);
    row->addLayout(buttons);
    layout->addLayout(row, 1);

    chkRemoveLinks = AddCheckBox(layout, this, "chkRemoveLinks", ot::sRemoveLinks);
    chkAutoUpdate = AddCheckBox(layout, this, "chkAutoUpdatePreview", ot::sAutoUpdatePreview);
    chkQuickPreview = AddCheckBox(layout, this, "chkAllowBrowseStr", ot::sQuickPreview);
    // Built by hand rather than with AddButton so that it sits in its own row with a stretch and
    // keeps its natural width at the left.
    auto *docTypes = new QPushButton(ot::sEditDocTypes.toString(), this);
    docTypes->setObjectName(QStringLiteral("btnEditDocTypes"));
    auto *docTypesRow = new QHBoxLayout;
    docTypesRow->addWidget(docTypes);
    docTypesRow->addStretch(1);
    layout->addLayout(docTypesRow);

    connect(btnAdd, &QPushButton::clicked, this, &TqsPreviewOptionsPage::AddDocuments);
    connect(btnRemove, &QPushButton::clicked, this, &TqsPreviewOptionsPage::RemoveDocument);
    connect(btnUp, &QPushButton::clicked, this, [this] { MoveDocument(-1); });
    connect(btnDown, &QPushButton::clicked, this, [this] { MoveDocument(1); });
    connect(docTypes, &QPushButton::clicked, this, &TqsPreviewOptionsPage::EditDocTypes);
    connect(lstPreviewFiles, &QListWidget::currentRowChanged, this, &TqsPreviewOptionsPage::UpdateButtons);
    // Called after every control exists: the three check boxes report toggles, and the list
    // reports item edits through its model.
    WatchControls();
    UpdateButtons();
}

void TqsPreviewOptionsPage::Load()
{
    QStringList files;
    GetPreviewFiles(files);
    lstPreviewFiles->clear();
    lstPreviewFiles->addItems(files);
    // The first file is selected, or no row when the list is empty, which leaves Remove, Up and
    // Down disabled.
    lstPreviewFiles->setCurrentRow(files.isEmpty() ? -1 : 0);
    chkRemoveLinks->setChecked(AppSettings().PreviewRemoveLinks());
    chkAutoUpdate->setChecked(AppSettings().AutoUpdatePreview());
    chkQuickPreview->setChecked(AppSettings().AllowBrowseStr());
    UpdateButtons();
}

bool TqsPreviewOptionsPage::Save()
{
    // The old value is read before SetAllowBrowseStr overwrites it below; this order is what makes
    // the comparison meaningful.
    const bool quickPreview = AppSettings().AllowBrowseStr() != chkQuickPreview->isChecked();
    SavePreviewFiles(Documents());
    AppSettings().SetPreviewRemoveLinks(chkRemoveLinks->isChecked());
    AppSettings().SetAutoUpdatePreview(chkAutoUpdate->isChecked());
    AppSettings().SetAllowBrowseStr(chkQuickPreview->isChecked());
    Host().ApplyOptions(TqsOptionsEffect::PreviewFiles);
    // For example, a switch that was on and is still checked sends only PreviewFiles.
    if (quickPreview)
        Host().ApplyOptions(TqsOptionsEffect::QuickPreview);
    return true;
}

QStringList TqsPreviewOptionsPage::Documents() const
{
    QStringList files;
    for (int row = 0; row < lstPreviewFiles->count(); ++row)
        files << lstPreviewFiles->item(row)->text();
    return files;
}

// The chosen files are appended unless the list holds them already (names
// compare as the stored list compares them).
void TqsPreviewOptionsPage::AddDocuments()
{
    const Settings &settings = AppSettings();
    // The filter lists the HTML and XML extensions from the settings, followed by an all-files
    // entry.
    const QString filter = DialogFilter(ot::sHtmlFilesCaption.toString(), settings.HTMLExtensions()) +
                           DialogFilter(ot::sXmlFilesCaption.toString(), settings.XMLExtensions()) +
                           ot::sAllFilesFilter.toString();
    const QStringList chosen = Context().fileDialogs.ChooseOpenFiles(ot::sChoosePreviewDocument.toString(),
                                                                     settings.PreviewFileDir(), filter, true);
    if (chosen.isEmpty())
        return;
    // The folder of the first chosen file, with a trailing slash, is remembered as the starting
    // folder for the next time.
    AppSettings().SetPreviewFileDir(
        WithFolderSlash(QFileInfo(NormalizedPreviewName(chosen.first())).absolutePath()));
    // Existing names are normalised and lowercased, so the duplicate test ignores case.
    QStringList known;
    for (const QString &file : Documents())
        known << NormalizedPreviewName(file).toLower();
    for (const QString &file : chosen) {
        const QString name = NormalizedPreviewName(file);
        // Each added name joins `known`, so duplicates within one selection are skipped too;
        // choosing "Index.html" while the list holds "index.html" adds nothing.
        if (known.contains(name.toLower()))
            continue;
        known << name.toLower();
        lstPreviewFiles->addItem(name);
        // Each added file becomes current in turn, so the last one added ends up selected.
        lstPreviewFiles->setCurrentRow(lstPreviewFiles->count() - 1);
        // The page is marked changed only when a file is actually added; a selection made up
        // entirely of duplicates changes nothing.
        MarkChanged();
    }
}

void TqsPreviewOptionsPage::RemoveDocument()
{
    const int row = lstPreviewFiles->currentRow();
    if (row < 0)
        return;
    delete lstPreviewFiles->takeItem(row);
    // The selection moves to the row that took the removed row's place, or to the last row;
    // removing the only file gives -1, so nothing is selected.
    lstPreviewFiles->setCurrentRow(qMin(row, lstPreviewFiles->count() - 1));
    MarkChanged();
    UpdateButtons();
}

void TqsPreviewOptionsPage::MoveDocument(int step)
{
    const int row = lstPreviewFiles->currentRow();
    const int target = row + step;
    if (row < 0 || target < 0 || target >= lstPreviewFiles->count())
        return;
    // Taking the item shifts the rows below it up by one, so inserting at row+1 places the item
    // after its former neighbour.
    lstPreviewFiles->insertItem(target, lstPreviewFiles->takeItem(row));
    lstPreviewFiles->setCurrentRow(target);
    MarkChanged();
}

void TqsPreviewOptionsPage::UpdateButtons()
{
    // Add is always enabled; only Remove, Up and Down depend on the current row.
    const int row = lstPreviewFiles->currentRow();
    btnRemove->setEnabled(row >= 0);
    btnUp->setEnabled(row > 0);
    btnDown->setEnabled(row >= 0 && row + 1 < lstPreviewFiles->count());
}

// The DOCTYPE editor saves its own list; the main window's DOCTYPE drop-down
// follows at once, whatever becomes of this dialog.
void TqsPreviewOptionsPage::EditDocTypes()
{
    if (editDocTypes())
        Host().ApplyOptions(TqsOptionsEffect::PreviewFiles);
}

} // namespace skelmar
