/*
 * Runs a tabbed dialog where the user builds CSS selectors and collects them in a side list: a
 * Start tab with insert options, element-list tabs that combine one or two picks, and an Advanced
 * tab that combines an element, a class or ID and a pseudo part. Element lists are filled only
 * when their tab is first shown (PageChanged calls FillElementLists) and are refilled in place
 * when the lowercase option changes. On Advanced, choosing an element, editing the class box or
 * picking a pseudo entry rewrites the current-selector box. Typing in that box moves the element
 * list, with m_settingCurrent keeping the typed text from being overwritten. SelectorList returns
 * the collected selectors either one per entry or joined into one.
 */
#include "wizards/gui/f_SelectorWizard.h"

#include "base/UserPrompt.h"
#include "settings/Settings.h"
#include "widgets/gui/qsRegCombo.h"
#include "wizards/SelectorWizard.h"
#include "wizards/WizardsTexts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace skelmar {

namespace {

// Holds the captions for one element-list page. An empty second field marks a page with a single
// list, and combinator is the text placed between the two picks.
struct PageText
{
    QStringView title;
    QStringView example;
    QStringView first;
    QStringView second; // empty: one list and a class name box
    QStringView combinator;
};

// The pages with element lists, by page number (Start and Advanced are built apart).
const PageText kPages[] = {
    {},
    {texts::sSelSimpleTitle, texts::sSelSimpleExample, texts::sSelSelectElement, {}, {}},
    {texts::sSelClassTitle, texts::sSelClassExample, texts::sSelSelectElement, {}, {}},
    {texts::sSelContextualTitle, texts::sSelContextualExample, texts::sSelAncestor, texts::sSelSecond, u" "},
    {texts::sSelChildTitle, texts::sSelChildExample, texts::sSelParent, texts::sSelChildElement, u" > "},
    {texts::sSelSiblingTitle, texts::sSelSiblingExample, texts::sSelFirst, texts::sSelSecond, u" + "},
};

// The 1.3 factor scales the point size, so the title grows with the user's font.
QLabel *Title(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.3);
    label->setFont(font);
    return label;
}

// Setting the buddy lets the label's mnemonic move focus to the list or box it names.
QLabel *Buddy(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

// Row 0 is always the none entry, so real entries start at row 1, which is why callers test row >=
// 1. Signals are blocked so that clearing the list and setting row 0 do not fire currentRowChanged
// handlers such as ElementChosen or PseudoChosen.
void FillNoneFirst(QListWidget *list, const QStringList &entries)
{
    const QSignalBlocker block(list);
    list->clear();
    list->addItem(texts::sNoneEntry.toString());
    list->addItems(entries);
    list->setCurrentRow(0);
}

} // namespace

TfSelectorWizard::TfSelectorWizard(Settings &settings, IUserPrompt *prompt, const QString &dataFolder,
                                   QWidget *parent)
    : QDialog(parent), m_settings(settings), m_prompt(prompt), m_dataFolder(dataFolder)
{
    setObjectName(QStringLiteral("TfSelectorWizard"));
    setWindowTitle(texts::sSelectorWizardCaption.toString());
    // The element names are read once here. Each list fill and the lowercase switch derive from
    // this copy and never read the file again.
    m_elements = ReadElementsFile(QDir(dataFolder).filePath(QStringLiteral("elements.dat")));

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pgcWizard"));
    const QStringView tabs[] = {texts::sSelPageStart,      texts::sSelPageSimple, texts::sSelPageClass,
                                texts::sSelPageContextual, texts::sSelPageChild,  texts::sSelPageSibling,
                                texts::sSelPageAdvanced};
    m_pages->addTab(BuildStartPage(), tabs[pgStart].toString());
    for (int page = pgSimple; page <= pgSibling; ++page)
        m_pages->addTab(BuildPage(page), tabs[page].toString());
    m_pages->addTab(BuildAdvancedPage(), tabs[pgAdvanced].toString());

    // The list of selectors made so far, beside every page but Start.
    m_selectorPanel = new QWidget(this);
    auto *panel = new QVBoxLayout(m_selectorPanel);
    panel->setContentsMargins(0, 0, 0, 0);
    m_selectors = new QListWidget(m_selectorPanel);
    m_selectors->setObjectName(QStringLiteral("lstSelectors"));
    panel->addWidget(Buddy(texts::sSelCurrentSelectors.toString(), m_selectors, m_selectorPanel));
    panel->addWidget(m_selectors, 1);
    auto *listButtons = new QHBoxLayout;
    auto *up = new QPushButton(texts::sSelMoveUp.toString(), m_selectorPanel);
    up->setObjectName(QStringLiteral("btnMoveUp"));
    auto *down = new QPushButton(texts::sSelMoveDown.toString(), m_selectorPanel);
    down->setObjectName(QStringLiteral("btnMoveDown"));
    auto *remove = new QPushButton(texts::sSelDelete.toString(), m_selectorPanel);
    remove->setObjectName(QStringLiteral("btnDelete"));
    listButtons->addWidget(up);
    listButtons->addWidget(down);
    listButtons->addWidget(remove);
    panel->addLayout(listButtons);
    // Moves the current selector one row. Nothing happens when no row is current or when the move
    // would pass either end: with 3 items and row 2, moving down gives 3, which is not below 3, so
    // it is ignored.
    auto move = [this](int by) {
        const int row = m_selectors->currentRow();
        if (row < 0 || row + by < 0 || row + by >= m_selectors->count())
            return;
        QListWidgetItem *item = m_selectors->takeItem(row);
        m_selectors->insertItem(row + by, item);
        m_selectors->setCurrentRow(row + by);
    };
    connect(up, &QPushButton::clicked, this, [move] { move(-1); });
    connect(down, &QPushButton::clicked, this, [move] { move(1); });
    // Deleting a null current item does nothing. The OK button is re-evaluated because the list
    // may now be empty.
    connect(remove, &QPushButton::clicked, this, [this] {
        delete m_selectors->currentItem();
        UpdateListButtons();
    });

    m_defaultPage = new QCheckBox(texts::sSelDefaultPage.toString(), this);
    m_defaultPage->setObjectName(QStringLiteral("chkDefaultPage"));
    // Connected to clicked rather than toggled, so PageChanged can set the check mark without
    // writing the setting. Unchecking stores 0.
    connect(m_defaultPage, &QCheckBox::clicked, this,
            [this](bool on) { m_settings.SetSelWizDefPage(on ? CurrentPage() : 0); });
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *body = new QHBoxLayout;
    body->addWidget(m_pages, 3);
    body->addWidget(m_selectorPanel, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(m_defaultPage);
    layout->addWidget(buttons);
    resize(800, 460);

    // Connected before the first page is shown, so a move away from tab 0 runs PageChanged through
    // the signal. The explicit call covers the case where tab 0 stays current and no signal fires.
    // A repeated call only saves history again, since FillElementLists skips lists that are
    // already filled.
    connect(m_pages, &QTabWidget::currentChanged, this, &TfSelectorWizard::PageChanged);
    const int first = m_settings.SelWizDefPage();
    // A stored default outside the page range falls back to Start.
    ShowPage(first >= 0 && first < kPageCount ? first : int(pgStart));
    PageChanged(CurrentPage());
    if (CurrentPage() == pgAdvanced)
        m_current->setFocus();
    UpdateListButtons();
}

// Saves the class history of the tab open at close. Other tabs save theirs when they are left, in
// PageChanged.
TfSelectorWizard::~TfSelectorWizard()
{
    SaveClassHistory(CurrentPage());
}

// Builds the Start tab. Only the separate button writes the insert setting; its toggled signal
// fires whichever button the user picks, storing 1 for separate and 0 for grouped. The lowercase
// box starts from the setting and relists the elements through SetLowercase.
QWidget *TfSelectorWizard::BuildStartPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(Title(texts::sSelStartTitle.toString(), page));
    auto *text = new QLabel(texts::sSelStartText.toString(), page);
    text->setWordWrap(true);
    connect(text, &QLabel::linkActivated, this, [this] {
        if (OnBasicsLink)
            OnBasicsLink();
    });
    layout->addWidget(text);
    auto *grouped = new QRadioButton(texts::sSelInsertGrouped.toString(), page);
    grouped->setObjectName(QStringLiteral("optGrouped"));
    auto *separate = new QRadioButton(texts::sSelInsertSeparate.toString(), page);
    separate->setObjectName(QStringLiteral("optSeparate"));
    (m_settings.SelectorWizInsert() == 1 ? separate : grouped)->setChecked(true);
    connect(separate, &QRadioButton::toggled, this,
            [this](bool on) { m_settings.SetSelectorWizInsert(on ? 1 : 0); });
    m_lowercase = new QCheckBox(texts::sSelLowercase.toString(), page);
    m_lowercase->setObjectName(QStringLiteral("chkLowercase"));
    m_lowercase->setChecked(m_settings.LowercaseElements());
    connect(m_lowercase, &QCheckBox::toggled, this, &TfSelectorWizard::SetLowercase);
    layout->addWidget(grouped);
    layout->addWidget(separate);
    layout->addWidget(m_lowercase);
    layout->addStretch(1);
    return page;
}

QListWidget *TfSelectorWizard::NewElementList(const QString &name, QWidget *parent)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    return list;
}

// Builds an element-list page from kPages[pageNumber]. Lists are named lstPage<n>a and lstPage<n>b
// and stored in m_lists[pageNumber][0] and [1]. A single-list page gets either the class box (the
// Class page) or a double-click that adds at once (the Simple page). Two-list pages get a second
// list instead.
QWidget *TfSelectorWizard::BuildPage(int pageNumber)
{
    const PageText &text = kPages[pageNumber];
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    grid->addWidget(Title(text.title.toString(), page), 0, 0, 1, 2);
    auto *example = new QLabel(text.example.toString(), page);
    example->setTextFormat(Qt::RichText);
    grid->addWidget(example, 1, 0, 1, 2);
    const QString prefix = QStringLiteral("lstPage%1").arg(pageNumber);
    QListWidget *first = NewElementList(prefix + u'a', page);
    m_lists[pageNumber][0] = first;
    grid->addWidget(Buddy(text.first.toString(), first, page), 2, 0);
    grid->addWidget(first, 3, 0);
    if (text.second.isEmpty()) {
        if (pageNumber == pgClass) {
            auto *box = new TqsRegCombo(page);
            box->setObjectName(QStringLiteral("cboClassName"));
            box->setEditable(true);
            box->SetRegistryLoc(texts::sSelClassHistoryKey.toString());
            box->setEditText(QString());
            m_classBoxes[pgClass] = box;
            // A class name starts with a ".".
            connect(box, &QComboBox::editTextChanged, this, [box](const QString &typed) {
                if (typed.isEmpty() || typed.startsWith(u'.'))
                    return;
                box->setEditText(DottedClassName(typed));
                box->lineEdit()->setCursorPosition(int(box->currentText().size()));
            });
            grid->addWidget(Buddy(texts::sSelEnterClass.toString(), box, page), 2, 1);
            grid->addWidget(box, 3, 1, Qt::AlignTop);
        } else {
            connect(first, &QListWidget::itemDoubleClicked, this, [this] { AddFromPage(); });
        }
    } else {
        QListWidget *second = NewElementList(prefix + u'b', page);
        m_lists[pageNumber][1] = second;
        grid->addWidget(Buddy(text.second.toString(), second, page), 2, 1);
        grid->addWidget(second, 3, 1);
    }
    auto *add = new QPushButton(texts::sSelAdd.toString(), page);
    add->setObjectName(QStringLiteral("btnAdd%1").arg(pageNumber));
    connect(add, &QPushButton::clicked, this, [this] { AddFromPage(); });
    grid->addWidget(add, 4, 1, Qt::AlignRight);
    return page;
}

// Builds the Advanced tab: an element list, class or ID choice and text, pseudo-element and
// pseudo-class lists, and the editable current-selector box. Its lists are filled later, in
// FillElementLists. Class is the starting choice.
QWidget *TfSelectorWizard::BuildAdvancedPage()
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    QListWidget *elements = NewElementList(QStringLiteral("lstAdvElement"), page);
    m_lists[pgAdvanced][0] = elements;
    grid->addWidget(Buddy(texts::sSelHtmlElement.toString(), elements, page), 0, 0);
    grid->addWidget(elements, 1, 0, 5, 1);
    m_classOption = new QRadioButton(texts::sSelClassOption.toString(), page);
    m_classOption->setObjectName(QStringLiteral("optClass"));
    m_classOption->setChecked(true);
    m_idOption = new QRadioButton(texts::sSelIdOption.toString(), page);
    m_idOption->setObjectName(QStringLiteral("optID"));
    auto *options = new QHBoxLayout;
    options->addWidget(m_classOption);
    options->addWidget(m_idOption);
    grid->addLayout(options, 0, 1);
    auto *box = new TqsRegCombo(page);
    box->setObjectName(QStringLiteral("cboAdvClass"));
    box->setEditable(true);
    box->SetRegistryLoc(texts::sSelClassHistoryKey.toString());
    box->setEditText(QString());
    m_classBoxes[pgAdvanced] = box;
    grid->addWidget(box, 1, 1);
    m_pseudoElements = NewElementList(QStringLiteral("lstPseudoElement"), page);
    grid->addWidget(Buddy(texts::sSelPseudoElement.toString(), m_pseudoElements, page), 2, 1);
    grid->addWidget(m_pseudoElements, 3, 1);
    m_pseudoClasses = NewElementList(QStringLiteral("lstPseudoClass"), page);
    grid->addWidget(Buddy(texts::sSelPseudoClass.toString(), m_pseudoClasses, page), 4, 1);
    grid->addWidget(m_pseudoClasses, 5, 1);
    m_current = new QLineEdit(page);
    m_current->setObjectName(QStringLiteral("txtCurrentSelector"));
    grid->addWidget(Buddy(texts::sSelCurrentSelector.toString(), m_current, page), 6, 0);
    grid->addWidget(m_current, 7, 0);
    auto *add = new QPushButton(texts::sSelAdd.toString(), page);
    add->setObjectName(QStringLiteral("btnAdd%1").arg(int(pgAdvanced)));
    connect(add, &QPushButton::clicked, this, [this] { AddFromPage(); });
    grid->addWidget(add, 7, 1, Qt::AlignRight);

    connect(elements, &QListWidget::currentRowChanged, this, &TfSelectorWizard::ElementChosen);
    // Double-clicking adds just the element name. Row 0, the none entry, is ignored.
    connect(elements, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        if (m_lists[pgAdvanced][0]->row(item) >= 1)
            AddSelector(item->text());
    });
    // Fires on both radio switches. Any class or ID mark is stripped from the box first, so
    // switching kinds does not leave the old mark in the text.
    connect(m_classOption, &QRadioButton::toggled, this, [this, box] {
        box->setEditText(WithoutClassOrIdMark(box->currentText()));
        UpdateCurrentSelector();
    });
    connect(box, &QComboBox::editTextChanged, this, [this] { UpdateCurrentSelector(); });
    connect(m_pseudoElements, &QListWidget::currentRowChanged, this,
            [this] { PseudoChosen(m_pseudoElements, m_pseudoClasses); });
    connect(m_pseudoClasses, &QListWidget::currentRowChanged, this,
            [this] { PseudoChosen(m_pseudoClasses, m_pseudoElements); });
    connect(m_current, &QLineEdit::textEdited, this, &TfSelectorWizard::CurrentSelectorTyped);
    return page;
}

// A current item counts only while it is selected, so a list the user has deselected yields an
// empty string. A null list also yields an empty string.
QString TfSelectorWizard::Selected(QListWidget *list) const
{
    const QListWidgetItem *item = list ? list->currentItem() : nullptr;
    return item && item->isSelected() ? item->text() : QString();
}

// On an empty pick it warns and moves focus to the list, so the user sees which choice is missing.
bool TfSelectorWizard::Require(QListWidget *list, QString &element)
{
    element = Selected(list);
    if (!element.isEmpty())
        return true;
    if (m_prompt)
        m_prompt->ShowMessage(MessageKind::Warning, texts::sSelSelectAnElement.toString());
    list->setFocus();
    return false;
}

// Builds and adds the selector for the current tab. The Class page takes an element if one is
// selected (it may be empty) and rejects an empty name or a bare "." as a class. Two-list pages
// need a pick in both lists, joined by the page's combinator, such as " > " on the child page.
// Advanced takes the trimmed current-selector text. Start and any other tab add nothing.
bool TfSelectorWizard::AddFromPage()
{
    const int page = CurrentPage();
    QString first;
    QString second;
    switch (page) {
    case pgSimple:
        return Require(m_lists[page][0], first) && AddSelector(first);
    case pgClass: {
        TqsRegCombo *box = m_classBoxes[pgClass];
        const QString name = box->currentText().trimmed();
        if (name.isEmpty() || name == QLatin1String(".")) {
            if (m_prompt)
                m_prompt->ShowMessage(MessageKind::Warning, texts::sSelEnterAClassName.toString());
            box->setFocus();
            return false;
        }
        return AddSelector(ElementWithClass(Selected(m_lists[page][0]), DottedClassName(name)));
    }
    case pgContextual:
    case pgChild:
    case pgSibling:
        return Require(m_lists[page][0], first) && Require(m_lists[page][1], second) &&
               AddSelector(JoinedSelector(first, kPages[page].combinator.toString(), second));
    case pgAdvanced:
        if (m_current->text().trimmed().isEmpty()) {
            if (m_prompt)
                m_prompt->ShowMessage(MessageKind::Warning, texts::sSelSelectAnElement.toString());
            m_lists[pgAdvanced][0]->setFocus();
            return false;
        }
        return AddSelector(m_current->text().trimmed());
    default:
        return false;
    }
}

// Empty text and exact duplicates are refused, the latter with a notice. A new selector goes to
// the end, becomes current and enables OK.
bool TfSelectorWizard::AddSelector(const QString &selector)
{
    if (selector.isEmpty())
        return false;
    if (CurrentSelectors().contains(selector)) {
        if (m_prompt)
            m_prompt->ShowMessage(MessageKind::Information, texts::sSelAlreadyInList.toString());
        return false;
    }
    m_selectors->addItem(selector);
    m_selectors->setCurrentRow(m_selectors->count() - 1);
    UpdateListButtons();
    return true;
}

QStringList TfSelectorWizard::CurrentSelectors() const
{
    QStringList selectors;
    for (int i = 0; i < m_selectors->count(); ++i)
        selectors << m_selectors->item(i)->text();
    return selectors;
}

// With insert mode 1 each selector is its own entry. Otherwise they are joined into one entry:
// [h1, p.note] becomes ["h1, p.note"]. An empty list gives no entries rather than one empty
// string.
QStringList TfSelectorWizard::SelectorList() const
{
    const QStringList selectors = CurrentSelectors();
    if (selectors.isEmpty())
        return {};
    if (m_settings.SelectorWizInsert() == 1)
        return selectors;
    return {selectors.join(QStringLiteral(", "))};
}

int TfSelectorWizard::CurrentPage() const
{
    return m_pages->currentIndex();
}

void TfSelectorWizard::ShowPage(int page)
{
    if (page >= 0 && page < kPageCount)
        m_pages->setCurrentIndex(page);
}

// The class history of the tab being left is saved before m_lastPage moves on. The selector panel
// is hidden on Start, and the default-page box shows whether this tab is the stored default.
void TfSelectorWizard::PageChanged(int page)
{
    SaveClassHistory(m_lastPage);
    m_lastPage = page;
    FillElementLists(page);
    m_selectorPanel->setVisible(page != pgStart);
    m_defaultPage->setChecked(m_settings.SelWizDefPage() == page);
}

// Tabs without a class box and empty class text are skipped. Otherwise the text joins the box's
// history and the history is saved.
void TfSelectorWizard::SaveClassHistory(int page)
{
    if (page < 0 || page >= kPageCount || !m_classBoxes[page])
        return;
    TqsRegCombo *box = m_classBoxes[page];
    const QString name = box->currentText().trimmed();
    if (name.isEmpty())
        return;
    box->AddToHistory();
    box->Save();
}

// Fills each tab's lists once, tracked by m_filled. Advanced gets a none row first, and its pseudo
// data files are read only on the first fill; ElementChosen(0) then sets the no-element state with
// the pseudo-element list disabled. Other tabs get the plain element list, and empty second slots
// are skipped.
void TfSelectorWizard::FillElementLists(int page)
{
    if (page <= pgStart || page >= kPageCount || m_filled[page])
        return;
    m_filled[page] = true;
    const QStringList shown = InCase(m_elements, m_lowercase->isChecked());
    if (page == pgAdvanced) {
        FillNoneFirst(m_lists[page][0], shown);
        if (!m_advancedBuilt) {
            m_advancedBuilt = true;
            m_pseudoLines = ReadPseudoClassLines(QDir(m_dataFolder).filePath(QStringLiteral("pseudocl.dat")));
            FillNoneFirst(m_pseudoElements, ReadPseudoElementsFile(
                                                QDir(m_dataFolder).filePath(QStringLiteral("pseudoel.dat"))));
            ElementChosen(0);
        }
        return;
    }
    for (QListWidget *list : m_lists[page]) {
        if (!list)
            continue;
        list->clear();
        list->addItems(shown);
    }
}

// Saves the setting and relists only tabs already filled; the others pick up the new case when
// first shown. Each list keeps its row and its selected state, and the Advanced list keeps its
// none row at 0 so each row still names the same element. Signals are blocked, so the element is
// re-read here by hand; rebuilding the selector then also resets both pseudo lists to none.
void TfSelectorWizard::SetLowercase(bool lowercase)
{
    m_settings.SetLowercaseElements(lowercase);
    const QStringList shown = InCase(m_elements, lowercase);
    for (int page = pgSimple; page < kPageCount; ++page) {
        if (!m_filled[page])
            continue;
        for (QListWidget *list : m_lists[page]) {
            if (!list)
                continue;
            const int row = list->currentRow();
            const bool selected = list->currentItem() && list->currentItem()->isSelected();
            const QSignalBlocker block(list);
            const bool none = page == pgAdvanced;
            list->clear();
            if (none)
                list->addItem(texts::sNoneEntry.toString());
            list->addItems(shown);
            list->setCurrentRow(row);
            if (list->currentItem())
                list->currentItem()->setSelected(selected);
        }
    }
    if (m_filled[pgAdvanced]) {
        const int row = m_lists[pgAdvanced][0]->currentRow();
        m_advancedElement = row >= 1 ? m_lists[pgAdvanced][0]->item(row)->text() : QString();
        UpdateCurrentSelector();
    }
}

// Row 0 (none) or an out-of-range row means no element. Without an element the pseudo-element list
// is disabled. The pseudo-class list is refilled with the classes m_pseudoLines gives for the
// element, and it is disabled when there are none.
void TfSelectorWizard::ElementChosen(int row)
{
    QListWidget *elements = m_lists[pgAdvanced][0];
    m_advancedElement = row >= 1 && row < elements->count() ? elements->item(row)->text() : QString();
    {
        const QSignalBlocker block(m_pseudoElements);
        m_pseudoElements->setCurrentRow(0);
    }
    m_pseudoElements->setEnabled(!m_advancedElement.isEmpty());
    const QStringList pseudo = PseudoClassesOf(m_pseudoLines, m_advancedElement);
    FillNoneFirst(m_pseudoClasses, pseudo);
    m_pseudoClasses->setEnabled(!pseudo.isEmpty());
    UpdateCurrentSelector();
}

// Returns null for an out-of-range page or for a slot other than 0 or 1.
QListWidget *TfSelectorWizard::ElementList(int page, int which) const
{
    if (page < 0 || page >= kPageCount || which < 0 || which > 1)
        return nullptr;
    return m_lists[page][which];
}

TqsRegCombo *TfSelectorWizard::ClassBox(int page) const
{
    return page >= 0 && page < kPageCount ? m_classBoxes[page] : nullptr;
}

void TfSelectorWizard::SetIdChoice(bool id)
{
    (id ? m_idOption : m_classOption)->setChecked(true);
}

// Skipped while CurrentSelectorTyped moves the element list, so the user's typing is not replaced.
// Otherwise it writes element plus class or ID part, and resets both pseudo lists to none with
// their signals blocked so PseudoChosen does not append a stale pseudo part.
void TfSelectorWizard::UpdateCurrentSelector()
{
    if (m_settingCurrent)
        return;
    const QString part = ClassOrIdPart(m_classBoxes[pgAdvanced]->currentText(), m_idOption->isChecked());
    m_current->setText(ElementWithClass(m_advancedElement, part));
    const QSignalBlocker blockElements(m_pseudoElements);
    const QSignalBlocker blockClasses(m_pseudoClasses);
    m_pseudoElements->setCurrentRow(0);
    m_pseudoClasses->setCurrentRow(0);
}

// Row 0 (none) leaves the box as it is. A real pick appends its text to the element and class
// part, and the other pseudo list goes back to none, so only one pseudo part is ever shown.
void TfSelectorWizard::PseudoChosen(QListWidget *list, QListWidget *other)
{
    const int row = list->currentRow();
    if (row < 1)
        return;
    const QString part = ClassOrIdPart(m_classBoxes[pgAdvanced]->currentText(), m_idOption->isChecked());
    m_current->setText(ElementWithClass(m_advancedElement, part) + list->item(row)->text());
    const QSignalBlocker block(other);
    other->setCurrentRow(0);
}

// textEdited fires only for user typing, never for setText, so the rewrites in
// UpdateCurrentSelector do not loop back here. The choices include the none row so an index maps
// straight to a row. ElementChosen still updates the element and the pseudo lists while the flag
// is set.
void TfSelectorWizard::CurrentSelectorTyped(const QString &text)
{
    QStringList choices;
    QListWidget *elements = m_lists[pgAdvanced][0];
    for (int i = 0; i < elements->count(); ++i)
        choices << elements->item(i)->text();
    const int index = TypedElementChoice(choices, text);
    // The list follows the typing; the typed text stays as it is.
    m_settingCurrent = true;
    elements->setCurrentRow(index);
    m_settingCurrent = false;
}

// OK stays disabled until at least one selector is in the list.
void TfSelectorWizard::UpdateListButtons()
{
    m_ok->setEnabled(m_selectors->count() > 0);
}

// Delete removes the current selector only while the selector list has focus. Every other key,
// including Enter and Escape, gets the dialog's default handling.
void TfSelectorWizard::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete && m_selectors->hasFocus()) {
        delete m_selectors->currentItem();
        UpdateListButtons();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace skelmar
