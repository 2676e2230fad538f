/*
 * Builds the sweepers page: a confirmation check box, a list of sweeper files and six buttons,
 * each wired to one operation. Reload refills m_names from ListSweepers, rebuilds the list with
 * the default marked and selects a name. UpdateButtons then enables the buttons for that
 * selection. File operations reload the list afterwards, while m_default and the check box wait
 * for SaveSettings.
 */
#include "sweeper/gui/SweeperPage.h"

#include "base/UserPrompt.h"
#include "settings/Settings.h"
#include "sweeper/SweeperStoreOptions.h"
#include "sweeper/SweeperTexts.h"
#include "sweeper/gui/StyleSweeperDialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace skelmar {

namespace st = sweepertexts;

namespace {

// The list item's name travels in its data: the text may carry "(default)".
constexpr int kNameRole = Qt::UserRole;

} // namespace

TfSweeperPage::TfSweeperPage(Settings &settings, const QStringList &definitions, IUserPrompt *prompt,
                             QWidget *parent)
    : QWidget(parent), m_settings(settings), m_folders(SweeperFoldersFromSettings(settings)),
      m_definitions(definitions), m_prompt(prompt)
{
    setObjectName(QStringLiteral("TfSweeperPage"));
    // The default hooks run the dialog modally and ask with QInputDialog. getText returns an empty
    // string on cancel, which AskNewName treats as cancelling.
    runConfigDialog = [](TfStyleSweeperDlg &dialog) { return dialog.exec() == QDialog::Accepted; };
    askName = [this](const QString &title, const QString &proposal) {
        return QInputDialog::getText(this, title, st::sNewName.toString(), QLineEdit::Normal, proposal);
    };

    auto *layout = new QVBoxLayout(this);
    chkConfirmSweep = new QCheckBox(st::sConfirmSweepOption.toString(), this);
    chkConfirmSweep->setObjectName(QStringLiteral("chkConfirmSweep"));
    // Toggling the box emits Changed; LoadSettings blocks the page's signals so that loading does
    // not emit it.
    connect(chkConfirmSweep, &QCheckBox::toggled, this, &TfSweeperPage::Changed);
    layout->addWidget(chkConfirmSweep);
    layout->addWidget(new QLabel(st::sSweeperSettingsFiles.toString(), this));

    auto *row = new QHBoxLayout;
    lstSweepers = new QListWidget(this);
    lstSweepers->setObjectName(QStringLiteral("lstSweepers"));
    row->addWidget(lstSweepers, 1);
    auto *buttons = new QVBoxLayout;
    // Each button calls the given member function when clicked, and is created as a child of the
    // page.
    const auto addButton = [this, buttons](const char *name, QStringView text,
                                           void (TfSweeperPage::*work)()) {
        auto *button = new QPushButton(text.toString(), this);
        button->setObjectName(QLatin1String(name));
        connect(button, &QPushButton::clicked, this, work);
        buttons->addWidget(button);
        return button;
    };
    btnAdd = addButton("btnAdd", st::sAdd, &TfSweeperPage::AddSweeper);
    btnRemove = addButton("btnRemove", st::sRemove, &TfSweeperPage::RemoveSweeper);
    btnEdit = addButton("btnEdit", st::sEdit, &TfSweeperPage::EditSweeper);
    btnDefault = addButton("btnDefault", st::sSetDefault, &TfSweeperPage::SetDefaultSweeper);
    btnCopy = addButton("btnCopy", st::sCopy, &TfSweeperPage::CopySweeper);
    btnRename = addButton("btnRename", st::sRename, &TfSweeperPage::RenameSweeper);
    buttons->addStretch();
    row->addLayout(buttons);
    layout->addLayout(row);

    // Double-clicking a row edits that sweeper, as the Edit button does.
    connect(lstSweepers, &QListWidget::currentRowChanged, this, &TfSweeperPage::UpdateButtons);
    connect(lstSweepers, &QListWidget::itemDoubleClicked, this, &TfSweeperPage::EditSweeper);
    LoadSettings();
}

void TfSweeperPage::LoadSettings()
{
    // Blocks this page's signals, so setting the check box forwards no Changed while the settings
    // are loaded.
    const QSignalBlocker quiet(this);
    chkConfirmSweep->setChecked(m_settings.ConfirmStyleSweep());
    m_default = m_settings.ActiveSweeper();
    Reload(m_default);
}

void TfSweeperPage::SaveSettings()
{
    m_settings.SetConfirmStyleSweep(chkConfirmSweep->isChecked());
    // Writes the default as the page holds it, including a choice made since LoadSettings.
    m_settings.SetActiveSweeper(m_default);
}

QString TfSweeperPage::SelectedName() const
{
    const QListWidgetItem *item = lstSweepers->currentItem();
    // The name comes from kNameRole and not from the shown text, which may carry the default mark.
    return item ? item->data(kNameRole).toString() : QString();
}

void TfSweeperPage::SelectName(const QString &name)
{
    // indexOf is case-sensitive, and a name that is not listed gives -1, which clears the
    // selection. The buttons are refreshed directly, because currentRowChanged does not fire when
    // the row stays the same.
    const int row = int(m_names.indexOf(name));
    lstSweepers->setCurrentRow(row);
    UpdateButtons();
}

void TfSweeperPage::Reload(const QString &select)
{
    ListSweepers(m_folders, m_names);
    lstSweepers->clear();
    for (const QString &name : std::as_const(m_names)) {
        // The default is matched ignoring case. For example, a default of "Tidy" marks an entry
        // listed as "tidy".
        auto *item = new QListWidgetItem(
            name.compare(m_default, Qt::CaseInsensitive) == 0 ? st::sDefaultMark.toString().arg(name) : name,
            lstSweepers);
        item->setData(kNameRole, name);
    }
    // Keeps select if it is listed, otherwise picks the first name. With an empty list, select is
    // passed on and yields no selection. After a removal, Reload(QString()) selects the first
    // remaining sweeper.
    SelectName(m_names.contains(select) || m_names.isEmpty() ? select : m_names.first());
}

void TfSweeperPage::UpdateButtons()
{
    const QString name = SelectedName();
    const bool any = !name.isEmpty();
    btnEdit->setEnabled(any);
    btnCopy->setEnabled(any);
    btnDefault->setEnabled(any);
    // Only sweepers stored in the user folder may be removed or renamed; others can still be
    // edited, copied and made the default.
    btnRemove->setEnabled(any && IsUserSweeper(name));
    btnRename->setEnabled(any && IsUserSweeper(name));
}

bool TfSweeperPage::IsUserSweeper(const QString &name) const
{
    // A sweeper counts as the user's when its resolved file path starts with the user folder path,
    // tested as a plain string prefix.
    return SweeperFileName(m_folders, name).startsWith(m_folders.user);
}

void TfSweeperPage::AddSweeper()
{
    TfStyleSweeperDlg dialog(m_folders, m_definitions, m_prompt, this);
    // The dialog writes its own file; the page only reloads and selects the name that was saved.
    if (runConfigDialog(dialog))
        Reload(dialog.SweeperName());
}

void TfSweeperPage::EditSweeper()
{
    const QString name = SelectedName();
    TqsSweeperSettings settings;
    // A sweeper that cannot be loaded ends the edit with no message.
    if (name.isEmpty() || !LoadSweeper(m_folders, name, settings))
        return;
    TfStyleSweeperDlg dialog(m_folders, m_definitions, m_prompt, this);
    // Passing false makes the name read-only, so the edit is saved to the same file.
    dialog.SetSweeper(name, settings, false);
    if (runConfigDialog(dialog))
        Reload(name);
}

QString TfSweeperPage::AskNewName(const QString &title, const QString &proposal)
{
    // Blank and cancelled answers give an empty name. Invalid and taken names are reported and
    // also give an empty name, so callers only need to test isEmpty.
    const QString name = askName(title, proposal).trimmed();
    if (name.isEmpty())
        return QString();
    if (!IsValidSweeperName(name)) {
        m_prompt->ShowMessage(MessageKind::Warning, st::sEnterName.toString());
        return QString();
    }
    if (SweeperExists(m_folders, name)) {
        m_prompt->ShowMessage(MessageKind::Warning, st::sNameTaken.toString().arg(name));
        return QString();
    }
    return name;
}

void TfSweeperPage::CopySweeper()
{
    const QString name = SelectedName();
    TqsSweeperSettings settings;
    if (name.isEmpty() || !LoadSweeper(m_folders, name, settings))
        return;
    // The current name is offered as the proposal, so accepting it unchanged is reported as taken.
    const QString copy = AskNewName(st::sCopyTitle.toString(), name);
    if (copy.isEmpty())
        return;
    QString error;
    if (!SaveSweeper(m_folders, copy, settings, &error)) {
        m_prompt->ShowMessage(MessageKind::Error, error);
        return;
    }
    Reload(copy);
}

void TfSweeperPage::RenameSweeper()
{
    const QString name = SelectedName();
    TqsSweeperSettings settings;
    if (name.isEmpty() || !LoadSweeper(m_folders, name, settings))
        return;
    // RenameSweeper is public, so it checks the folder itself and does not rely on the button's
    // enabled state.
    if (!IsUserSweeper(name)) {
        m_prompt->ShowMessage(MessageKind::Information, st::sShippedSweeper.toString().arg(name));
        return;
    }
    const QString renamed = AskNewName(st::sRenameTitle.toString(), name);
    if (renamed.isEmpty())
        return;
    // The new file is written before the old one goes: a failure keeps the
    // sweeper under one of its names.
    QString error;
    if (!SaveSweeper(m_folders, renamed, settings, &error)) {
        m_prompt->ShowMessage(MessageKind::Error, error);
        return;
    }
    // If the delete fails, the new file remains; the default is still moved and both names then
    // appear in the list.
    if (!DeleteSweeper(m_folders, name))
        m_prompt->ShowMessage(MessageKind::Error, st::sCannotRemove.toString().arg(name));
    // The stored default must not name a file that is gone, whatever
    // becomes of the page; the page's own choice follows the name too.
    if (m_settings.ActiveSweeper().compare(name, Qt::CaseInsensitive) == 0)
        m_settings.SetActiveSweeper(renamed);
    if (m_default.compare(name, Qt::CaseInsensitive) == 0) {
        m_default = renamed;
        emit Changed();
    }
    Reload(renamed);
}

void TfSweeperPage::RemoveSweeper()
{
    const QString name = SelectedName();
    if (name.isEmpty())
        return;
    if (!IsUserSweeper(name)) {
        m_prompt->ShowMessage(MessageKind::Information, st::sShippedSweeper.toString().arg(name));
        return;
    }
    // Nothing is deleted unless the user answers Yes.
    if (m_prompt->Ask(MessageKind::Confirmation, st::sConfirmRemove.toString().arg(name),
                      PromptButtons::YesNo) != PromptAnswer::Yes)
        return;
    if (!DeleteSweeper(m_folders, name))
        m_prompt->ShowMessage(MessageKind::Error, st::sCannotRemove.toString().arg(name));
    // An empty name makes Reload select the first remaining sweeper.
    Reload(QString());
}

void TfSweeperPage::SetDefaultSweeper()
{
    const QString name = SelectedName();
    if (name.isEmpty())
        return;
    // Only the page's copy of the default changes; SaveSettings stores it, and Reload redraws the
    // default mark.
    m_default = name;
    Reload(name);
    emit Changed();
}

} // namespace skelmar
