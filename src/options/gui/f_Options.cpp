/*
 * Builds the Options dialog from the page table: one tree item per page, a stacked widget holding
 * each page in its own scroll area, and OK, Cancel and Apply buttons. Selecting a tree item calls
 * ShowPage, which creates a page through the factory on first use and has it load once per
 * session. Page changes go to the session, which can enable Apply. OK and Apply both go through
 * ApplyChanges. When a page refuses to save, ApplyChanges shows that page instead of letting OK
 * close the dialog or Apply be disabled.
 */
#include "options/gui/f_Options.h"

#include "options/OptionsPageTable.h"
#include "options/gui/OptionsPage.h"
#include "options/gui/OptionsPageFactory.h"
#include "widgets/gui/BusyCursor.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace skelmar {

namespace {

// The tree's pictures by the table's icon numbers (0: a plain child page).
QIcon PageIcon(int icon)
{
    static const char *const kNames[] = {
        "",                             // 0
        "preferences-system",           // 1 General
        "application-x-addon",          // 2 Third Party Integration
        "accessories-text-editor",      // 3 Editor
        "preferences-desktop-keyboard", // 4 Keyboard Shortcuts
        "tools-check-spelling",         // 5 Style Checker
        "document-preview",             // 6 Preview
        "help-contents",                // 7 Property Help
        "",                             // 8
        "edit-clear",                   // 9 Style Sweeper
        "folder-html",                  // 10 Site Options
        "preferences-desktop-sound",    // 11 Sounds
        "network-workgroup",            // 12 Connection
    };
    // Index 0, index 8, negatives and numbers past the table get no icon. A listed name falls back
    // to the theme's generic icon: 3 asks for "accessories-text-editor", then "preferences-other".
    if (icon <= 0 || icon >= int(std::size(kNames)) || !*kNames[icon])
        return {};
    // Every root page has a picture, so the titles line up.
    return QIcon::fromTheme(QLatin1String(kNames[icon]),
                            QIcon::fromTheme(QStringLiteral("preferences-other")));
}

// The page number of the dialog last closed after opening at LastPage.
int s_lastPage = optionspage::General;

} // namespace

TfOptionsDlg::TfOptionsDlg(TqsOptionsContext &context, QWidget *parent, PageFactory factory)
    : QDialog(parent), m_context(context),
      m_factory(factory ? std::move(factory) : PageFactory(CreateOptionsPage))
{
    setWindowTitle(tr("Options"));
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("trvOptionPages"));
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(true);
    m_tree->setMinimumWidth(190);
    m_tree->setMaximumWidth(240);
    BuildTree();

    m_stack = new QStackedWidget(this);
    m_missingPage = new QWidget(m_stack);
    m_stack->addWidget(m_missingPage);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(QDialogButtonBox::Ok);
    buttons->addButton(QDialogButtonBox::Cancel);
    m_apply = buttons->addButton(tr("&Apply"), QDialogButtonBox::ApplyRole);
    m_apply->setObjectName(QStringLiteral("btnApply"));
    m_apply->setEnabled(false);
    ok->setObjectName(QStringLiteral("btnOK"));
    // OK closes only when every modified page saved; otherwise ApplyChanges has already switched
    // to the refusing page.
    connect(ok, &QPushButton::clicked, this, [this] {
        if (ApplyChanges())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_apply, &QPushButton::clicked, this, [this] {
        if (ApplyChanges())
            m_apply->setEnabled(false);
    });
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &TfOptionsDlg::OnTreeSelection);

    auto *body = new QHBoxLayout;
    body->addWidget(m_tree);
    body->addWidget(m_stack, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(buttons);
    resize(780, 560);
}

void TfOptionsDlg::BuildTree()
{
    for (const TqsOptionsPageInfo &info : OptionsPages()) {
        // A parent is looked up among the items made so far, so the table must list a parent
        // before its children. A page whose parent is not found becomes a top-level item.
        QTreeWidgetItem *parentItem = m_items.value(info.Parent);
        auto *item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(m_tree);
        item->setText(0, info.Title.toString());
        item->setIcon(0, PageIcon(info.Icon));
        item->setData(0, Qt::UserRole, info.Number);
        m_items.insert(info.Number, item);
    }
    m_tree->expandAll();
}

void TfOptionsDlg::ShowPage(int number)
{
    if (number == optionspage::NoPage)
        return;
    // Besides 0 or less, a number the page table does not know also falls back to General.
    if (number <= 0 || !OptionsPageInfo(number))
        number = optionspage::General;
    if (QTreeWidgetItem *item = m_items.value(number)) {
        // setCurrentItem emits currentItemChanged; the flag makes OnTreeSelection ignore it, so
        // ShowPage is not re-entered.
        m_selectingInTree = true;
        m_tree->setCurrentItem(item);
        m_tree->setFocus();
        m_selectingInTree = false;
    }
    // m_current takes the number even when the factory made no page; the empty m_missingPage is
    // shown then.
    TqsOptionsPage *page = EnsurePage(number);
    m_current = number;
    m_stack->setCurrentWidget(page ? m_frames.value(number) : m_missingPage);
}

TqsOptionsPage *TfOptionsDlg::EnsurePage(int number)
{
    TqsOptionsPage *page = m_pages.value(number);
    if (!page) {
        // Each page scrolls on its own: some are taller than the dialog.
        auto *scroll = new QScrollArea(m_stack);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        // The factory parents the page to the scroll area. On a null result the unused scroll area
        // is deleted and nothing is cached, so the next ShowPage asks the factory again.
        page = m_factory(number, m_context, scroll);
        if (!page) {
            delete scroll;
            return nullptr;
        }
        page->setObjectName(QStringLiteral("OptionsPage%1").arg(number));
        scroll->setWidget(page);
        m_stack->addWidget(scroll);
        m_pages.insert(number, page);
        m_frames.insert(number, scroll);
        connect(page, &TqsOptionsPage::Changed, this, &TfOptionsDlg::OnPageChanged);
        connect(page, &TqsOptionsPage::PageRequested, this, &TfOptionsDlg::ShowPage);
    }
    // Load runs for a new page and for a cached one alike, whenever the session has not recorded
    // the page as loaded.
    if (!m_session.IsLoaded(number))
        LoadPage(page);
    return page;
}

void TfOptionsDlg::LoadPage(TqsOptionsPage *page)
{
    m_session.BeginLoad();
    page->Load();
    m_session.EndLoad(page->PageNumber());
}

void TfOptionsDlg::OnPageChanged(int number)
{
    if (m_session.MarkModified(number))
        m_apply->setEnabled(true);
}

void TfOptionsDlg::OnTreeSelection()
{
    if (m_selectingInTree || !m_tree->currentItem())
        return;
    ShowPage(m_tree->currentItem()->data(0, Qt::UserRole).toInt());
}

bool TfOptionsDlg::SavePage(int number)
{
    TqsOptionsPage *page = m_pages.value(number);
    // A page never created cannot have sent Changed, so it counts as saved.
    return !page || page->Save();
}

bool TfOptionsDlg::ApplyChanges()
{
    const int refused = m_session.SaveModified([this](int number) { return SavePage(number); });
    if (refused == 0)
        return true;
    // SaveModified returns 0 when all pages saved, else the refusing page's number, which is shown
    // so the user can correct it.
    ShowPage(refused);
    return false;
}

int TfOptionsDlg::Run(TqsOptionsContext &context, int page, QWidget *parent)
{
    // The busy cursor covers building the dialog and loading the first page. It is reset before
    // exec, so the modal loop runs with the normal cursor.
    std::optional<TqsBusyCursor> busy(std::in_place);
    TfOptionsDlg dialog(context, parent);
    const bool rememberPage = page == optionspage::LastPage;
    dialog.ShowPage(rememberPage ? s_lastPage : page);
    busy.reset();
    const int result = dialog.exec();
    // Only a run opened at LastPage updates the remembered page; opening at a fixed page leaves it
    // alone.
    if (rememberPage)
        s_lastPage = dialog.currentPageNumber();
    return result;
}

} // namespace skelmar
