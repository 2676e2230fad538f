/*
 * Builds and runs the seven-page welcome dialog, which has a banner with title and version, a
 * stack of pages and a navigation strip of flat buttons. Every page change goes through ShowPage:
 * m_navigation decides whether the target page is allowed, LeavePage runs on the old page and
 * EnterPage on the new one, and UpdateLabels then refreshes buttons and title. Most controls write
 * to Settings as soon as the user changes them, and EnterPage reloads a page's controls from
 * Settings each time the page is shown. The typed preview file name is the exception and is stored
 * only by LeavePage, which done() also runs. The file and browser choosers are callbacks that
 * default to a file dialog and the browser edit dialog.
 */
#include "welcome/gui/f_WelcomeWizard.h"

#include "definitions/StyleDefCatalogue.h"
#include "help/HelpTopics.h"
#include "settings/Settings.h"
#include "web/gui/f_AppEditDlg.h"
#include "web/u_ExternalBrowsers.h"
#include "welcome/WelcomeChoices.h"
#include "welcome/WelcomeTexts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace skelmar {

namespace {

// Half-period of the Next button's blink, in milliseconds: the text colour flips every 600 ms, so
// one full silver-and-white cycle takes 1200 ms.
constexpr int kBlinkMs = 600;

// Word wrap lets the long page texts fit the page width. The parent takes ownership of the label.
QLabel *TextLabel(QStringView text, QWidget *parent)
{
    auto *label = new QLabel(text.toString(), parent);
    label->setWordWrap(true);
    return label;
}

// "Caption|patterns|Caption|patterns|" as a Qt name filter list.
QString QtFilter(const QString &filter)
{
    // SkipEmptyParts drops the empty piece after the trailing pipe. For "A (*.a)|*.a;*.b|" the
    // parts are "A (*.a)" and "*.a;*.b", which give "A (*.a *.b)".
    const QStringList parts = filter.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    QStringList filters;
    // The loop takes the parts in caption/pattern pairs, so a last caption without patterns is
    // dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString caption = parts.at(i);
        // The caption's own parenthesised pattern text is cut off, so Qt does not show the
        // patterns twice. A caption that starts with "(" (open == 0) is kept as it is.
        const int open = caption.indexOf(QLatin1Char('('));
        if (open > 0)
            caption = caption.left(open).trimmed();
        filters << QStringLiteral("%1 (%2)").arg(
            caption, QString(parts.at(i + 1)).replace(QLatin1Char(';'), QLatin1Char(' ')));
    }
    // Qt separates the filters of a list with ";;".
    return filters.join(QStringLiteral(";;"));
}

QString DefaultChooseFile(QWidget *parent, const QString &folder, const QString &filter)
{
    // getOpenFileName returns an empty string when the dialog is cancelled, and BrowsePreviewFile
    // treats that as no choice.
    return QFileDialog::getOpenFileName(parent, QString(), folder, QtFilter(filter));
}

bool DefaultChooseBrowser(QWidget *parent, QString &name, QString &path)
{
    // Runs modally. name and path are written only when the dialog is accepted.
    TfBrowserEditDlg dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const TqsAppRec browser = dialog.App();
    name = browser.Name;
    path = browser.Path;
    return true;
}

// Gives every page the same margins and spacing.
QVBoxLayout *PageLayout(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->setSpacing(10);
    return layout;
}

// Choices, one button each, numbered from 0 in the order given.
QButtonGroup *AddChoices(QWidget *page, QVBoxLayout *layout, std::initializer_list<QStringView> choices)
{
    // The group is parented to the page so it is deleted with it. Its buttons are exclusive by
    // default, so only one choice is checked at a time.
    auto *group = new QButtonGroup(page);
    int id = 0;
    for (QStringView choice : choices) {
        auto *radio = new QRadioButton(choice.toString(), page);
        // The ids 0, 1, 2 follow the list order. Callers pass these ids on as layout number or
        // startup action.
        group->addButton(radio, id++);
        layout->addWidget(radio);
    }
    return group;
}

} // namespace

TfWelcomeWizard::TfWelcomeWizard(Settings &settings, TqsStyleDefCatalogue *catalogue, QWidget *parent)
    : QDialog(parent), m_settings(settings), m_catalogue(catalogue)
{
    setWindowTitle(texts::sWelcomeCaption.toString());
    // The defaults capture this and are stored in the wizard's own members, so they cannot outlive
    // it. SetChooseFile and SetChooseBrowser can replace them, for example in tests.
    m_chooseFile = [this](const QString &folder, const QString &filter) {
        return DefaultChooseFile(this, folder, filter);
    };
    m_chooseBrowser = [this](QString &name, QString &path) { return DefaultChooseBrowser(this, name, path); };
    // This runs before any page is built and before the first EnterPage reads Settings.
    PrepareWelcomeChoices(m_settings);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *banner = new QWidget(this);
    banner->setObjectName(QStringLiteral("welcomeBanner"));
    // The object-name selector keeps the dark background on the banner itself and not on its
    // children. The QLabel rule turns the title and version text white.
    banner->setStyleSheet(QStringLiteral("#welcomeBanner { background: #1d3d5c; }"
                                         "QLabel { color: white; }"));
    auto *bannerLayout = new QHBoxLayout(banner);
    bannerLayout->setContentsMargins(24, 14, 24, 14);
    m_title = new QLabel(banner);
    QFont titleFont = m_title->font();
    // 1.6 times the normal size, so a 9 pt font becomes 14.4 pt.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    bannerLayout->addWidget(m_title, 1);
    // The version falls back to the compile-time SKELMAR_VERSION when the application version is
    // empty.
    auto *version =
        new QLabel(texts::sWelcomeVersion.toString().arg(QApplication::applicationVersion().isEmpty()
                                                             ? QStringLiteral(SKELMAR_VERSION)
                                                             : QApplication::applicationVersion()),
                   banner);
    version->setObjectName(QStringLiteral("welcomeVersion"));
    bannerLayout->addWidget(version);
    layout->addWidget(banner);

    // A single check box serves both the introduction and the Done page. PlaceShowWelcomeBox moves
    // it into the holder of whichever of the two is entered.
    m_showWelcome = new QCheckBox(texts::sAlwaysShowWelcome.toString(), this);
    connect(m_showWelcome, &QCheckBox::toggled, this, [this](bool on) { m_settings.SetShowWelcome(on); });

    // The pages are added in page-number order. ShowPage uses the navigation's page number
    // directly as the stack index, and UpdateLabels uses it as the title index.
    m_pages = new QStackedWidget(this);
    m_pages->addWidget(MakeIntroPage());
    m_pages->addWidget(MakeDefinitionPage());
    m_pages->addWidget(MakePropertyHelpPage());
    m_pages->addWidget(MakeLayoutPage());
    m_pages->addWidget(MakePreviewPage());
    m_pages->addWidget(MakeBrowsersPage());
    m_pages->addWidget(MakeDonePage());
    layout->addWidget(m_pages, 1);
    layout->addWidget(MakeNavigationStrip());

    m_blink = new QTimer(this);
    m_blink->setInterval(kBlinkMs);
    // The timer runs only while UpdateLabels finds blinkNext set for the page. Each tick
    // alternates the Next text between silver and white.
    connect(m_blink, &QTimer::timeout, this, [this] {
        m_blinkOn = !m_blinkOn;
        m_next->setStyleSheet(m_blinkOn ? QStringLiteral("color: silver;") : QStringLiteral("color: white;"));
    });
    resize(620, 440);
    // On this first call ShowPage skips LeavePage when there is no previous page (previous < 0).
    ShowPage(welcome::Introduction);
}

TfWelcomeWizard::~TfWelcomeWizard() = default;

QLabel *TfWelcomeWizard::MoreLabel(QStringView text, QWidget *parent)
{
    // The text is HTML-escaped so it cannot change the markup. The href is never read, because
    // RequestHelp picks the help topic from the current page.
    auto *label =
        new QLabel(QStringLiteral("<a href=\"help\">%1</a>").arg(text.toString().toHtmlEscaped()), parent);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(label, &QLabel::linkActivated, this, &TfWelcomeWizard::RequestHelp);
    return label;
}

QWidget *TfWelcomeWizard::MakeIntroPage()
{
    auto *page = new QWidget;
    QVBoxLayout *layout = PageLayout(page);
    auto *text = TextLabel(texts::sWelcomeIntroText, page);
    text->setTextFormat(Qt::RichText);
    text->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(text, &QLabel::linkActivated, this, &TfWelcomeWizard::OnLink);
    layout->addWidget(text);
    layout->addStretch(1);
    // The holder starts empty. The start-up check box is placed in it each time this page is
    // entered.
    m_introHolder = new QWidget(page);
    new QVBoxLayout(m_introHolder);
    m_introHolder->layout()->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_introHolder);
    return page;
}

QWidget *TfWelcomeWizard::MakeDefinitionPage()
{
    auto *page = new QWidget;
    QVBoxLayout *layout = PageLayout(page);
    layout->addWidget(TextLabel(texts::sWelcomeDefinitionText, page));
    auto *label = new QLabel(texts::sActiveDefinitionLabel.toString(), page);
    m_definition = new QComboBox(page);
    label->setBuddy(m_definition);
    layout->addWidget(label);
    layout->addWidget(m_definition);
    // activated fires only on a user choice and not on the setCurrentIndex in EnterPage, so
    // reloading the combo never writes back to Settings.
    connect(m_definition, &QComboBox::activated, this,
            [this](int index) { m_settings.SetActiveStyleDef(m_definition->itemText(index)); });
    layout->addWidget(TextLabel(texts::sActiveDefinitionNote, page));
    layout->addStretch(1);
    layout->addWidget(MoreLabel(texts::sMoreDefinitions, page));
    return page;
}

QWidget *TfWelcomeWizard::MakePropertyHelpPage()
{
    auto *page = new QWidget;
    QVBoxLayout *layout = PageLayout(page);
    layout->addWidget(TextLabel(texts::sWelcomePropertyHelpText, page));
    m_propertyHelp = new QCheckBox(texts::sEnablePropertyHelp.toString(), page);
    // toggled also fires on programmatic changes, so EnterPage blocks the box's signals while it
    // loads the stored value.
    connect(m_propertyHelp, &QCheckBox::toggled, this,
            [this](bool on) { m_settings.SetShowPropertyHelp(on); });
    layout->addWidget(m_propertyHelp);
    layout->addStretch(1);
    layout->addWidget(MoreLabel(texts::sMorePropertyHelp, page));
    return page;
}

QWidget *TfWelcomeWizard::MakeLayoutPage()
{
    auto *page = new QWidget;
    QVBoxLayout *layout = PageLayout(page);
    layout->addWidget(TextLabel(texts::sWelcomeLayoutText, page));
    m_layouts =
        AddChoices(page, layout, {texts::sLayoutBeginner, texts::sLayoutDefault, texts::sLayoutMinimal});
    // Beginner is checked at first. EnterPage stores layout 0 while it is still checked, so the
    // layout is applied even if the user never clicks.
    m_layouts->button(0)->setChecked(true);
    // idClicked fires only on user clicks, with the button's id 0 to 2.
    connect(m_layouts, &QButtonGroup::idClicked, this,
            [this](int choice) { ChooseWelcomeLayout(m_settings, WelcomeLayoutName(choice)); });
    layout->addWidget(TextLabel(texts::sLayoutNote, page));
    layout->addStretch(1);
    layout->addWidget(MoreLabel(texts::sMoreLayouts, page));
    return page;
}

QWidget *TfWelcomeWizard::MakePreviewPage()
{
    auto *page = new QWidget;
    QVBoxLayout *layout = PageLayout(page);
    layout->addWidget(TextLabel(texts::sWelcomePreviewText, page));
    m_previewGenerate = new QRadioButton(texts::sPreviewGenerate.toString(), page);
    m_previewDocument = new QRadioButton(texts::sPreviewDocument.toString(), page);
    layout->addWidget(m_previewGenerate);
    layout->addWidget(m_previewDocument);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(20, 0, 0, 0);
    m_previewFile = new QLineEdit(page);
    m_previewBrowse = new QPushButton(QStringLiteral("..."), page);
    // autoDefault is off so this button never becomes the dialog's default button.
    m_previewBrowse->setAutoDefault(false);
    row->addWidget(m_previewFile, 1);
    row->addWidget(m_previewBrowse);
    layout->addLayout(row);
    m_removeLinks = new QCheckBox(texts::sPreviewRemoveLinks.toString(), page);
    // The 20-pixel indent matches the file row above, so the box reads as part of the document
    // option.
    m_removeLinks->setContentsMargins(20, 0, 0, 0);
    layout->addWidget(m_removeLinks);
    layout->addStretch(1);
    layout->addWidget(MoreLabel(texts::sMorePreviewFiles, page));

    // Both radio buttons share this handler. The generate button's state alone decides UseDefault.
    const auto chooseSource = [this] {
        m_settings.SetUseDefault(m_previewGenerate->isChecked());
        UpdatePreviewControls();
    };
    connect(m_previewGenerate, &QRadioButton::clicked, this, chooseSource);
    connect(m_previewDocument, &QRadioButton::clicked, this, chooseSource);
    // The name is stored when the page is left, not on every key: a half
    // typed name is no preview document.
    connect(m_previewFile, &QLineEdit::textEdited, this, [this] { m_previewFileEdited = true; });
    connect(m_previewBrowse, &QPushButton::clicked, this, &TfWelcomeWizard::BrowsePreviewFile);
    connect(m_removeLinks, &QCheckBox::toggled, this,
            [this](bool on) { m_settings.SetPreviewRemoveLinks(on); });
    return page;
}

QWidget *TfWelcomeWizard::MakeBrowsersPage()
{
    auto *page = new QWidget;
    QVBoxLayout *layout = PageLayout(page);
    layout->addWidget(TextLabel(texts::sWelcomeBrowsersText, page));
    auto *row = new QHBoxLayout;
    // There are two columns, browser name and program path. The first column is sized to fit the
    // names.
    m_browsers = new QTreeWidget(page);
    m_browsers->setRootIsDecorated(false);
    m_browsers->setHeaderHidden(true);
    m_browsers->setColumnCount(2);
    m_browsers->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    row->addWidget(m_browsers, 1);
    auto *buttons = new QVBoxLayout;
    m_addBrowser = new QPushButton(texts::sAddBrowser.toString(), page);
    m_removeBrowser = new QPushButton(texts::sRemoveBrowser.toString(), page);
    for (QPushButton *button : {m_addBrowser, m_removeBrowser}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    row->addLayout(buttons);
    layout->addLayout(row, 1);
    layout->addWidget(MoreLabel(texts::sMoreBrowsers, page));
    connect(m_addBrowser, &QPushButton::clicked, this, &TfWelcomeWizard::AddBrowser);
    connect(m_removeBrowser, &QPushButton::clicked, this, &TfWelcomeWizard::RemoveBrowser);
    // Remove is enabled only while an item is selected.
    connect(m_browsers, &QTreeWidget::itemSelectionChanged, this,
            [this] { m_removeBrowser->setEnabled(!m_browsers->selectedItems().isEmpty()); });
    // Remove starts disabled because nothing is selected yet.
    m_removeBrowser->setEnabled(false);
    return page;
}

QWidget *TfWelcomeWizard::MakeDonePage()
{
    auto *page = new QWidget;
    QVBoxLayout *layout = PageLayout(page);
    layout->addWidget(TextLabel(texts::sWelcomeDoneText, page));
    m_startActions = AddChoices(page, layout, {texts::sStartBlank, texts::sStartNew, texts::sStartOpen});
    connect(m_startActions, &QButtonGroup::idClicked, this,
            [this](int action) { m_settings.SetStartupAction(action); });
    layout->addStretch(1);
    m_doneHolder = new QWidget(page);
    new QVBoxLayout(m_doneHolder);
    m_doneHolder->layout()->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_doneHolder);
    return page;
}

QWidget *TfWelcomeWizard::MakeNavigationStrip()
{
    auto *strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("welcomeStrip"));
    // The ID selector keeps the dark background on the strip only. The button rules make the
    // buttons flat, grey them when disabled, and underline the focused one, since they draw no
    // frame.
    strip->setStyleSheet(QStringLiteral("#welcomeStrip { background: #1d3d5c; }"
                                        "QPushButton { color: white; background: transparent; border: none;"
                                        " font-weight: bold; padding: 4px 10px; }"
                                        "QPushButton:disabled { color: grey; }"
                                        "QPushButton:focus { text-decoration: underline; }"));
    auto *layout = new QHBoxLayout(strip);
    layout->setContentsMargins(16, 8, 16, 8);
    m_skip = new QPushButton(texts::sWelcomeSkip.toString(), strip);
    m_previous = new QPushButton(texts::sWelcomePrevious.toString(), strip);
    m_next = new QPushButton(texts::sWelcomeNext.toString(), strip);
    m_finish = new QPushButton(texts::sWelcomeFinish.toString(), strip);
    layout->addWidget(m_skip);
    layout->addStretch(1);
    for (QPushButton *button : {m_skip, m_previous, m_next, m_finish}) {
        button->setAutoDefault(false);
        button->setCursor(Qt::PointingHandCursor);
    }
    layout->addWidget(m_previous);
    layout->addWidget(m_next);
    layout->addWidget(m_finish);
    connect(m_skip, &QPushButton::clicked, this, &TfWelcomeWizard::Skip);
    connect(m_previous, &QPushButton::clicked, this, &TfWelcomeWizard::PreviousPage);
    connect(m_next, &QPushButton::clicked, this, &TfWelcomeWizard::NextPage);
    connect(m_finish, &QPushButton::clicked, this, &TfWelcomeWizard::Finish);
    return strip;
}

QRadioButton *TfWelcomeWizard::LayoutChoice(int choice) const
{
    // Returns null for an id outside 0 to 2, because QButtonGroup::button returns null for an
    // unknown id.
    return qobject_cast<QRadioButton *>(m_layouts->button(choice));
}

QRadioButton *TfWelcomeWizard::StartChoice(int action) const
{
    return qobject_cast<QRadioButton *>(m_startActions->button(action));
}

void TfWelcomeWizard::ShowPage(int page)
{
    // The old page is captured before Show changes it. When Show refuses the target page nothing
    // else happens, so an out-of-range NextPage or PreviousPage does nothing.
    const int previous = m_navigation.Current();
    if (!m_navigation.Show(page))
        return;
    // Leaving comes before entering, so a typed preview file name is stored before the next page
    // reads Settings.
    if (previous >= 0)
        LeavePage(previous);
    const int current = m_navigation.Current();
    EnterPage(current);
    m_pages->setCurrentIndex(current);
    UpdateLabels();
}

void TfWelcomeWizard::NextPage()
{
    ShowPage(CurrentPage() + 1);
}

void TfWelcomeWizard::PreviousPage()
{
    ShowPage(CurrentPage() - 1);
}

void TfWelcomeWizard::Finish()
{
    // Finish and Skip both end in done(), so the wizard's cleanup runs the same way for both and
    // only the result differs.
    accept();
}

void TfWelcomeWizard::Skip()
{
    reject();
}

void TfWelcomeWizard::done(int result)
{
    // This also runs when the dialog is closed by Esc or the window frame, both of which go
    // through done(). A typed preview name is therefore saved however the wizard ends.
    LeavePage(CurrentPage());
    QDialog::done(result);
}

void TfWelcomeWizard::EnterPage(int page)
{
    switch (page) {
    case welcome::Introduction:
    case welcome::Done:
        PlaceShowWelcomeBox(page);
        break;
    case welcome::StyleDefinition: {
        // The combo is filled once and only when a catalogue was given. Later visits just reselect
        // the stored definition.
        if (m_definition->count() == 0 && m_catalogue) {
            QStringList names;
            m_catalogue->ListDefinitions(names);
            m_definition->addItems(names);
        }
        // MatchFixedString compares without case. When the stored name is not in the list,
        // findText returns -1, which clears the selection.
        m_definition->setCurrentIndex(
            m_definition->findText(m_settings.ActiveStyleDef(), Qt::MatchFixedString));
        break;
    }
    case welcome::PropertyHelp: {
        // The blocker stops the reload from firing toggled and writing the same value back.
        const QSignalBlocker quiet(m_propertyHelp);
        m_propertyHelp->setChecked(m_settings.ShowPropertyHelp());
        break;
    }
    case welcome::Layout:
        // This applies the beginner layout on entry only while choice 0 is still checked.
        if (m_layouts->checkedId() == 0)
            ChooseWelcomeLayout(m_settings, WelcomeLayoutName(0));
        break;
    case welcome::Preview: {
        // OfferSamplePreviewFile runs before the controls read Settings, so they show whatever it
        // stored.
        OfferSamplePreviewFile(m_settings);
        const bool generate = m_settings.UseDefault();
        m_previewGenerate->setChecked(generate);
        m_previewDocument->setChecked(!generate);
        // QDir::toNativeSeparators turns "C:/x/a.html" into "C:\x\a.html" on Windows.
        m_previewFile->setText(QDir::toNativeSeparators(m_settings.BrowsePreviewFile()));
        // The field now matches Settings, so there is nothing to save unless the user types again.
        m_previewFileEdited = false;
        const QSignalBlocker quiet(m_removeLinks);
        m_removeLinks->setChecked(m_settings.PreviewRemoveLinks());
        UpdatePreviewControls();
        break;
    }
    case welcome::Browsers:
        // The list is filled only while it is empty. After that, Add refills it and Remove deletes
        // single items.
        DetectBrowsersIfNone();
        if (m_browsers->topLevelItemCount() == 0)
            FillBrowserList();
        break;
    default:
        break;
    }
    // This is kept outside the switch because the Done case above only places the check box.
    if (page == welcome::Done) {
        ForgetRestoreFiles();
        // When the stored action is not 0 to 2, button() returns null and no choice is checked.
        if (QAbstractButton *chosen = m_startActions->button(m_settings.StartupAction()))
            chosen->setChecked(true);
    }
}

void TfWelcomeWizard::LeavePage(int page)
{
    // The name is stored only if it was typed here. Text that was loaded or browsed is already in
    // Settings.
    if (page == welcome::Preview && m_previewFileEdited) {
        SetWelcomePreviewFile(m_settings, m_previewFile->text());
        m_previewFileEdited = false;
    }
}

void TfWelcomeWizard::PlaceShowWelcomeBox(int page)
{
    QWidget *holder = page == welcome::Done ? m_doneHolder : m_introHolder;
    // addWidget moves the single check box from the other page's holder into this one.
    holder->layout()->addWidget(m_showWelcome);
    m_showWelcome->show();
    // The blocker keeps the reload from firing toggled and writing to Settings.
    const QSignalBlocker quiet(m_showWelcome);
    m_showWelcome->setChecked(m_settings.ShowWelcome());
}

void TfWelcomeWizard::UpdateLabels()
{
    const int page = CurrentPage();
    const TqsWelcomeLabels labels = WelcomeLabels(page);
    m_previous->setEnabled(labels.previousEnabled);
    m_next->setVisible(labels.next);
    m_finish->setVisible(labels.finish);
    m_skip->setVisible(labels.skip);
    // The titles are in page-number order, so the current page indexes them directly.
    const QStringView titles[] = {texts::sWelcomeIntroTitle,        texts::sWelcomeDefinitionTitle,
                                  texts::sWelcomePropertyHelpTitle, texts::sWelcomeLayoutTitle,
                                  texts::sWelcomePreviewTitle,      texts::sWelcomeBrowsersTitle,
                                  texts::sWelcomeDoneTitle};
    m_title->setText(titles[page].toString());
    if (labels.blinkNext) {
        m_blink->start();
    } else {
        m_blink->stop();
        m_blinkOn = false;
        m_next->setStyleSheet(QString());
    }
}

void TfWelcomeWizard::OnLink(const QString &name)
{
    switch (WelcomeLinkOf(name)) {
    case TqsWelcomeLink::Tutorial:
        emit HelpRequested(help_topic::Tutorial);
        break;
    case TqsWelcomeLink::NextPage:
        NextPage();
        break;
    case TqsWelcomeLink::None:
        break;
    default:
        // Every other link kind is passed to the signal's receiver as a web page request. In the
        // introduction text those are faq, support and tshome.
        emit WebPageRequested(WelcomeLinkOf(name));
        break;
    }
}

void TfWelcomeWizard::RequestHelp()
{
    const int topic = WelcomeHelpTopic(CurrentPage());
    // A topic of 0 emits nothing.
    if (topic != 0)
        emit HelpRequested(topic);
}

void TfWelcomeWizard::BrowsePreviewFile()
{
    // When no chooser is set, the result is empty and the method returns without changes.
    const QString chosen =
        m_chooseFile ? m_chooseFile(m_settings.PreviewFileDir(), texts::sPreviewFileFilter.toString())
                     : QString();
    if (chosen.isEmpty())
        return;
    SetWelcomePreviewFile(m_settings, chosen);
    // The file's folder is remembered as the starting folder for the next browse.
    m_settings.SetPreviewFileDir(QFileInfo(chosen).absolutePath());
    m_settings.SetUseDefault(false);
    m_previewFile->setText(QDir::toNativeSeparators(chosen));
    m_previewFileEdited = false;
    // setChecked does not emit clicked, so chooseSource does not run. UseDefault is set and the
    // controls are updated explicitly instead.
    m_previewDocument->setChecked(true);
    UpdatePreviewControls();
}

void TfWelcomeWizard::UpdatePreviewControls()
{
    const bool document = m_previewDocument->isChecked();
    m_previewFile->setEnabled(document);
    m_previewBrowse->setEnabled(document);
    m_removeLinks->setEnabled(document);
}

void TfWelcomeWizard::FillBrowserList()
{
    // The list is rebuilt from scratch from the stored browsers. paths.value(i) yields an empty
    // string when there are fewer paths than names.
    m_browsers->clear();
    QStringList names, paths;
    GetExternalBrowsers(names, paths);
    QFileIconProvider icons;
    for (int i = 0; i < names.size(); ++i) {
        auto *item = new QTreeWidgetItem(m_browsers, {names.at(i), paths.value(i)});
        // The icon comes from the program file at the path.
        item->setIcon(0, icons.icon(QFileInfo(paths.value(i))));
    }
}

void TfWelcomeWizard::AddBrowser()
{
    QString name, path;
    if (!m_chooseBrowser || !m_chooseBrowser(name, path))
        return;
    // The list is refilled only when the browser was actually added.
    if (AddExternalBrowser(name, path))
        FillBrowserList();
}

void TfWelcomeWizard::RemoveBrowser()
{
    QTreeWidgetItem *item = m_browsers->currentItem();
    // The current item must also be selected, so a current but unselected row is not removed.
    if (!item || !item->isSelected())
        return;
    if (RemoveExternalBrowser(item->text(0)))
        delete item;
}

TqsWelcomeFocus TfWelcomeWizard::FocusKind() const
{
    // The checks run in order. A line edit counts as an edit field even inside the definition
    // combo. An item view is matched directly or through its viewport, whose parent is the view.
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return TqsWelcomeFocus::Page;
    if (qobject_cast<QLineEdit *>(focus))
        return TqsWelcomeFocus::EditField;
    if (focus == m_definition || focus->parentWidget() == m_definition)
        return TqsWelcomeFocus::Definition;
    if (qobject_cast<QAbstractItemView *>(focus) || qobject_cast<QAbstractItemView *>(focus->parentWidget()))
        return TqsWelcomeFocus::List;
    if (qobject_cast<QPushButton *>(focus))
        return TqsWelcomeFocus::Button;
    return TqsWelcomeFocus::Page;
}

void TfWelcomeWizard::RunKey(TqsWelcomeKey key)
{
    switch (key) {
    case TqsWelcomeKey::Next:
        NextPage();
        break;
    case TqsWelcomeKey::Previous:
        PreviousPage();
        break;
    case TqsWelcomeKey::Finish:
        Finish();
        break;
    case TqsWelcomeKey::Skip:
        Skip();
        break;
    case TqsWelcomeKey::None:
        break;
    }
}

void TfWelcomeWizard::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // Return and Enter never reach QDialog's default-button handling here. The page decides
    // through WelcomeEnterKey what they do.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        RunKey(WelcomeEnterKey(CurrentPage()));
        return;
    }
    if (key == Qt::Key_F1) {
        RequestHelp();
        return;
    }
    // Letter keys count only without modifiers or with Shift alone, so Ctrl and Alt shortcuts and
    // mnemonics pass through.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::ShiftModifier) {
        const QString text = event->text();
        // A size of exactly 1 skips keys that produce no text, such as arrows.
        if (text.size() == 1) {
            const TqsWelcomeKey action = WelcomeLetterKey(CurrentPage(), text.at(0), FocusKind());
            if (action != TqsWelcomeKey::None) {
                RunKey(action);
                return;
            }
        }
    }
    // Unhandled keys go to QDialog, where Esc rejects and so passes through done().
    QDialog::keyPressEvent(event);
}

} // namespace skelmar
