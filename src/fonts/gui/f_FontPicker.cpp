/*
 * Font picker window shared by the whole program. One TfFontPicker is kept in g_fontPicker and
 * handed out by SharedFontPicker, and callers react through the OnAccept, OnSelectionChange and
 * OnCancel callbacks. The check list and the text field show one selection: checking an item
 * rebuilds the value in ItemChanged, and typed text is parsed back into check marks by SetFonts.
 * Before the groups menu, the groups dialog or a new group uses the user's groups file, that file
 * is created from the shipped default.
 */
#include "fonts/gui/f_FontPicker.h"

#include "fonts/UserFonts.h"

#include "base/AppPaths.h"
#include "base/UserPrompt.h"
#include "colors/gui/f_ColorPicker.h"
#include "fonts/FontGroups.h"
#include "fonts/FontValue.h"
#include "fonts/FontsTexts.h"
#include "fonts/gui/f_FontGroupDlg.h"
#include "fonts/gui/qsFontCheckListBox.h"
#include "settings/RegistryStore.h"
#include "settings/Settings.h"
#include "settings/u_RegProcs.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QGridLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace skelmar {

namespace {

// QPointer clears itself when the picker is deleted, so the next SharedFontPicker call builds a
// new one.
QPointer<TfFontPicker> g_fontPicker;

constexpr QStringView kSizeKey = u"Software\\Halvern\\Skelmar\\2.5\\WindowPos\\FontPicker";
constexpr int kDefaultSize = 240;

int StoredSize(const char *name)
{
    const RegValue *value =
        RegistryStore::Instance().ReadValue(RegRoot::CurrentUser, kSizeKey.toString(), QLatin1String(name));
    // A missing, non-integer, zero, negative or above-10000 value falls back to 240 pixels.
    if (!value || value->type != RegValue::Type::Integer || value->integer <= 0 || value->integer > 10000)
        return kDefaultSize;
    return int(value->integer);
}

} // namespace

// settings and prompt are used only when the picker is first created. reset clears all three
// callbacks, so a new caller gets none of the previous caller's events.
TfFontPicker &TfFontPicker::SharedFontPicker(Settings &settings, IUserPrompt *prompt, bool reset)
{
    if (!g_fontPicker)
        g_fontPicker = new TfFontPicker(settings, prompt);
    if (reset) {
        g_fontPicker->OnAccept = nullptr;
        g_fontPicker->OnSelectionChange = nullptr;
        g_fontPicker->OnCancel = nullptr;
    }
    return *g_fontPicker;
}

TfFontPicker *TfFontPicker::ExistingFontPicker()
{
    return g_fontPicker.data();
}

void TfFontPicker::DestroySharedFontPicker()
{
    // Does nothing when no picker exists; after a delete the QPointer reads null again.
    delete g_fontPicker.data();
}

TfFontPicker::TfFontPicker(Settings &settings, IUserPrompt *prompt, QWidget *parent)
    : TqsPickerDialog(parent), m_settings(settings), m_prompt(prompt)
{
    setObjectName(QStringLiteral("TfFontPicker"));
    setWindowTitle(texts::sFontPickerCaption.toString());
    setSizeGripEnabled(true);
    setMinimumSize(170, 100);
    auto *layout = new QGridLayout(this);
    m_list = new TqsFontCheckListBox(this);
    m_list->setObjectName(QStringLiteral("lstFonts"));
    // The list asks for its fonts each time it is filled. With FontPickerShowAll on it gets every
    // installed family, and with it off it gets the user's own list.
    m_list->OnRequestFontList = [this] {
        if (m_settings.FontPickerShowAll())
            return InstalledFontFamilies();
        return UserFonts();
    };
    m_list->RefillFontList(false);
    connect(m_list, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        // m_settingFonts is set while SetFonts changes check marks, so those changes do not
        // rebuild the value the caller just gave.
        if (!m_settingFonts)
            ItemChanged(item->text(), item->checkState() == Qt::Checked);
    });
    layout->addWidget(m_list, 0, 0, 1, 4);

    m_value = new QLineEdit(this);
    m_value->setObjectName(QStringLiteral("txtFonts"));
    m_value->setToolTip(texts::sSelectedFontsHint.toString());
    m_value->installEventFilter(this);
    // textEdited fires for typing but not for setText, so m_valueEdited marks text not yet parsed
    // into check marks.
    connect(m_value, &QLineEdit::textEdited, this, [this] { m_valueEdited = true; });
    layout->addWidget(m_value, 1, 0);

    m_groups = new QToolButton(this);
    m_groups->setObjectName(QStringLiteral("btnFontGroups"));
    m_groups->setText(QStringLiteral("\u2261"));
    m_groupsMenu = new QMenu(m_groups);
    m_groupsMenu->addSeparator();
    m_groupsMenu->addAction(texts::sEditFontGroups.toString(), this, &TfFontPicker::EditGroups);
    m_groupsMenu->addAction(texts::sCreateFontGroup.toString(), this,
                            &TfFontPicker::CreateGroupFromSelection);
    connect(m_groupsMenu, &QMenu::aboutToShow, this, &TfFontPicker::FillGroupsMenu);
    connect(m_groups, &QToolButton::clicked, this,
            [this] { m_groupsMenu->popup(m_groups->mapToGlobal(QPoint(0, m_groups->height()))); });
    layout->addWidget(m_groups, 1, 1);

    auto *ok = new QPushButton(texts::sFontOK.toString(), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setToolTip(texts::sAcceptHint.toString());
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TfFontPicker::Accept);
    auto *cancel = new QPushButton(texts::sFontCancel.toString(), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setToolTip(texts::sFontCancel.toString());
    connect(cancel, &QPushButton::clicked, this, &TfFontPicker::Cancel);
    layout->addWidget(ok, 1, 2);
    layout->addWidget(cancel, 1, 3);
    layout->setColumnStretch(0, 1);

    resize(std::max(StoredSize("Width"), 170), std::max(StoredSize("Height"), 100));
    // A picker shown without a modal loop cancels itself on any application state change while it
    // is visible.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this] {
        if (!IsShownModally() && isVisible())
            Cancel();
    });
}

TfFontPicker::~TfFontPicker()
{
    RegistryStore &store = RegistryStore::Instance();
    RegistryStore::Batch batch(store, RegRoot::CurrentUser);
    store.WriteValue(RegRoot::CurrentUser, kSizeKey.toString(), QStringLiteral("Width"),
                     RegValue::Integer(width()));
    store.WriteValue(RegRoot::CurrentUser, kSizeKey.toString(), QStringLiteral("Height"),
                     RegValue::Integer(height()));
    batch.Commit();
}

void TfFontPicker::SetStyleDefinition(const TqsStyleDefinition *definition)
{
    m_list->SetStyleDefinition(definition);
}

// The value text is kept as given, not rebuilt. Each parsed family joins m_selection even when the
// list lacks it: for Arial, "My Font" with only Arial listed, Arial is checked and both stay
// selected.
void TfFontPicker::SetFonts(const QString &value)
{
    m_settingFonts = true;
    m_selection.clear();
    m_value->setText(value);
    m_value->setCursorPosition(0);
    m_valueEdited = false;
    for (int i = 0; i < m_list->count(); ++i)
        m_list->item(i)->setCheckState(Qt::Unchecked);
    for (const QString &family : ParseFontFamilies(value)) {
        m_selection << family;
        if (QListWidgetItem *item = m_list->FindFamily(family))
            item->setCheckState(Qt::Checked);
    }
    m_settingFonts = false;
}

QString TfFontPicker::SelectedFontsText() const
{
    return m_value->text();
}

void TfFontPicker::ItemChanged(const QString &family, bool checked)
{
    // Membership ignores case, so checking arial while Arial is selected adds nothing.
    if (checked) {
        if (!m_selection.contains(family, Qt::CaseInsensitive))
            m_selection << family;
    } else {
        m_selection.removeIf(
            [&family](const QString &s) { return s.compare(family, Qt::CaseInsensitive) == 0; });
    }
    // With serif generic, a selection of Arial, serif, Times New Roman becomes Arial, "Times New
    // Roman", serif.
    const QString value = BuildFontValue(m_selection, m_list->GenericFamilies());
    m_value->setText(value);
    m_value->setCursorPosition(0);
    m_valueEdited = false;
    if (OnSelectionChange)
        OnSelectionChange(this, value);
}

bool TfFontPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_value && event->type() == QEvent::FocusOut && m_valueEdited)
        SetFonts(m_value->text());
    return QDialog::eventFilter(watched, event);
}

QString TfFontPicker::GroupsFile() const
{
    return m_settings.FontGroupsFile();
}

QString TfFontPicker::ShippedGroupsFile() const
{
    return QDir(AppPaths::DataFolder()).filePath(QStringLiteral("user/fontgrp.dat"));
}

void TfFontPicker::ReportGroupsNotSaved(const QString &error)
{
    if (m_prompt)
        m_prompt->ShowMessage(MessageKind::Error, texts::sFontGroupsNotSaved.toString().arg(
                                                      QDir::toNativeSeparators(GroupsFile()), error));
}

void TfFontPicker::FillGroupsMenu()
{
    // Group actions from the last opening are deleted first. That leaves the separator and the two
    // fixed actions; fixed.first() is the separator, and groups are inserted above it.
    for (QAction *action : std::as_const(m_groupActions))
        delete action;
    m_groupActions.clear();
    const QList<QAction *> fixed = m_groupsMenu->actions();
    // The last fixed action, creating a group, is enabled only while the field holds text.
    fixed.last()->setEnabled(!m_value->text().isEmpty());
    // Errors in making the file are ignored here; the menu then lists no groups.
    EnsureFontGroupsFile(GroupsFile(), ShippedGroupsFile());
    QStringList groups;
    LoadFontGroups(GroupsFile(), groups);
    for (const QString &group : std::as_const(groups)) {
        auto *action = new QAction(group, m_groupsMenu);
        // The group text is captured by value, so the action applies the text it showed.
        connect(action, &QAction::triggered, this, [this, group] {
            SetFonts(group);
            if (OnSelectionChange)
                OnSelectionChange(this, group);
        });
        m_groupsMenu->insertAction(fixed.first(), action);
        m_groupActions << action;
    }
}

void TfFontPicker::CreateGroupFromSelection()
{
    const QString value = m_value->text();
    if (value.isEmpty())
        return;
    QString error;
    // A group already in the file, compared without case, is neither added nor reported.
    if (!EnsureFontGroupsFile(GroupsFile(), ShippedGroupsFile(), &error) ||
        AddFontGroup(GroupsFile(), value, &error) == TqsAddFontGroupResult::Failed)
        ReportGroupsNotSaved(error);
}

void TfFontPicker::EditGroups()
{
    QString error;
    if (!EnsureFontGroupsFile(GroupsFile(), ShippedGroupsFile(), &error)) {
        ReportGroupsNotSaved(error);
        return;
    }
    TfFontGroupDlg dialog(GroupsFile(), this);
    // Nothing is written unless the dialog is accepted; a failed write is reported with the file
    // name and the reason.
    if (dialog.exec() == QDialog::Accepted && !dialog.Save(&error))
        ReportGroupsNotSaved(error);
}

void TfFontPicker::Accept()
{
    // Typed text not yet parsed is synced first, so OnAccept gets the field's text with check
    // marks to match it.
    if (m_valueEdited)
        SetFonts(m_value->text());
    if (OnAccept)
        OnAccept(this, m_value->text());
    CloseAccepted();
}

bool TfFontPicker::HasOwnWindowOpen() const
{
    return m_groupsMenu->isVisible() || QApplication::activeModalWidget();
}

void CancelOpenPickers()
{
    if (TfColorPicker *colors = TfColorPicker::ExistingColorPicker(); colors && colors->isVisible())
        colors->Cancel();
    if (TfFontPicker *fonts = TfFontPicker::ExistingFontPicker(); fonts && fonts->isVisible())
        fonts->Cancel();
}

} // namespace skelmar
