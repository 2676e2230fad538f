/*
 * Runs an eight-page wizard in a QStackedWidget that collects colours, a font list, a generic
 * family, font size and alignment, text-style flags and link and hover formatting, then turns them
 * into CSS. Answers gathers the answers and GenerateStyleSheet turns them into text. The Next and
 * Previous buttons and the links inside page texts all move through GoToPage, which retitles the
 * dialog, updates the buttons and renders the preview whenever the preview page is entered. The
 * size, alignment and generic-family lists stay empty until SetStyleDefinition fills them. Finish
 * checks the file name, asks before replacing a file, writes the sheet atomically and accepts the
 * dialog.
 */
#include "wizards/gui/f_NewStyleSheetWizard.h"

#include "fonts/UserFonts.h"

#include "base/AppPaths.h"
#include "base/AtomicFile.h"
#include "base/TempFiles.h"
#include "base/UserPrompt.h"
#include "definitions/gui/DefinitionIcons.h"
#include "definitions/u_StyleDefinition.h"
#include "editor/EditorTexts.h"
#include "editor/FileTypes.h"
#include "editor/gui/DocumentCommands.h"
#include "fonts/FontGroups.h"
#include "fonts/gui/qsFontCheckListBox.h"
#include "model/TextFile.h"
#include "model/u_ColorProcs.h"
#include "model/u_CssColors.h"
#include "preview/gui/qsCssWebBrowser.h"
#include "settings/Settings.h"
#include "settings/u_RegProcs.h"
#include "wizards/WizardPreviewPage.h"
#include "wizards/WizardsTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace skelmar {

namespace {

// The Options dialog's pages the links open (the dialog sits above this
// folder, so the numbers are written out).
constexpr int kOptionsColorsPage = 5;
constexpr int kOptionsFontsPage = 6;

// Indexed by page index, so the order must match the order in which the constructor adds pages,
// and there must be kPageCount entries.
const QStringView kPageTitles[] = {
    texts::sWizPageIntro,     texts::sWizPageColors, texts::sWizPageFontFamily, texts::sWizPageGenericFont,
    texts::sWizPageFontStyle, texts::sWizPageLinks,  texts::sWizPagePreview,    texts::sWizPageDone};

// Paints a colour answer onto its swatch label. Empty text shows the no-colour caption and clears
// any earlier background. Otherwise the text is parsed to RGB, the label background takes that
// colour, and the ink is white when the luminance is below 120 and black otherwise, so the
// colour's own text stays readable on it.
void ShowSwatch(QLabel *swatch, const QString &colorText)
{
    if (colorText.isEmpty()) {
        swatch->setText(texts::sWizNoColor.toString());
        swatch->setStyleSheet(QString());
        return;
    }
    const TColor rgb = ColorToRgb(ColorFromText(colorText));
    const QColor color(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
    const QColor ink = GetLuminance(rgb) < 120 ? Qt::white : Qt::black;
    swatch->setText(colorText);
    swatch->setStyleSheet(
        QStringLiteral("QLabel { background-color: %1; color: %2; }").arg(color.name(), ink.name()));
}

} // namespace

// The constructor builds every page up front. Widgets that later methods read, such as m_fonts,
// m_generic and m_fileName, exist from here on, so no method needs a null check for them.
TfNewStyleSheetWizard::TfNewStyleSheetWizard(Settings &settings, IUserPrompt *prompt, IFileDialogs *dialogs,
                                             QWidget *parent)
    : QDialog(parent), m_settings(settings), m_prompt(prompt), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("TfNewStyleSheetWizard"));
    setWindowTitle(texts::sStyleSheetWizardCaption.toString());
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("lblTitle"));
    QFont big = m_title->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.4);
    m_title->setFont(big);
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("pgcPages"));
    // The add order fixes each page's index: intro 0, colours 1, font family 2, generic font 3,
    // font style 4, links 5, preview 6 (kPreviewPage) and done 7 (kPageCount - 1), matching
    // kPageTitles.
    m_pages->addWidget(BuildTextPage(texts::sWizIntroText.toString()));
    m_pages->addWidget(BuildColorsPage());
    m_pages->addWidget(BuildFontFamilyPage());
    m_pages->addWidget(BuildGenericPage());
    m_pages->addWidget(BuildFontStylePage());
    m_pages->addWidget(BuildLinksPage());
    m_pages->addWidget(BuildPreviewPage());
    m_pages->addWidget(BuildDonePage());

    m_previous = new QPushButton(texts::sWizPrevious.toString(), this);
    m_previous->setObjectName(QStringLiteral("btnPrevious"));
    m_next = new QPushButton(texts::sWizNext.toString(), this);
    m_next->setObjectName(QStringLiteral("btnNext"));
    m_next->setDefault(true);
    auto *cancel = new QPushButton(texts::sWizCancel.toString(), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    // On page 0 the button is already disabled by UpdateButtons, and GoToPage ignores -1 in any
    // case.
    connect(m_previous, &QPushButton::clicked, this, [this] { GoToPage(PageIndex() - 1); });
    // On the last page Next acts as Finish. Its result is ignored because each failing path in
    // Finish leaves the dialog open for another try.
    connect(m_next, &QPushButton::clicked, this, [this] {
        if (PageIndex() == kPageCount - 1)
            Finish();
        else
            GoToPage(PageIndex() + 1);
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_previous);
    buttons->addWidget(m_next);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addWidget(m_pages, 1);
    layout->addLayout(buttons);
    resize(560, 420);
    // Sets the first title and disables Previous. Without this call the title would stay blank
    // until the first page change.
    GoToPage(0);
}

TfNewStyleSheetWizard::~TfNewStyleSheetWizard() = default;

// Wraps a rich text in a word-wrapped label whose links go through FollowLink, so the intro and
// done texts can hold next, previous and finish links.
QWidget *TfNewStyleSheetWizard::BuildTextPage(const QString &text)
{
    auto *label = new QLabel(text, this);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    connect(label, &QLabel::linkActivated, this, &TfNewStyleSheetWizard::FollowLink);
    return label;
}

// Builds one colour answer's row: a framed swatch and a button that opens ChooseColor for that
// answer. The swatch is stored in m_swatches[which] so SetColorAnswer can repaint it later. kNames
// and kButtons are indexed by the ColorAnswer value, so their order must follow the enum. Each row
// starts showing no colour.
QWidget *TfNewStyleSheetWizard::ColorRow(ColorAnswer which, const QString &caption, const QString &buttonText,
                                         QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!caption.isEmpty())
        layout->addWidget(new QLabel(caption, row));
    auto *swatch = new QLabel(row);
    static const char *const kNames[] = {"lblTextColor", "lblBackgroundColor", "lblLinkColor",
                                         "lblHoverColor"};
    swatch->setObjectName(QString::fromLatin1(kNames[which]));
    swatch->setMinimumWidth(120);
    swatch->setFrameShape(QFrame::Box);
    swatch->setAlignment(Qt::AlignCenter);
    m_swatches[which] = swatch;
    ShowSwatch(swatch, QString());
    auto *button = new QPushButton(buttonText, row);
    static const char *const kButtons[] = {"btnTextColor", "btnBackgroundColor", "btnLinkColor",
                                           "btnHoverColor"};
    button->setObjectName(QString::fromLatin1(kButtons[which]));
    connect(button, &QPushButton::clicked, this, [this, which] { ChooseColor(which); });
    layout->addWidget(swatch, 1);
    layout->addWidget(button);
    return row;
}

QWidget *TfNewStyleSheetWizard::BuildColorsPage()
{
    auto *page = new QWidget(this);
    auto *form = new QFormLayout(page);
    form->addRow(texts::sWizTextColor.toString(),
                 ColorRow(TextColor, QString(), texts::sWizChooseColor.toString(), page));
    form->addRow(texts::sWizBackgroundColor.toString(),
                 ColorRow(BackgroundColor, QString(), texts::sWizChooseBackground.toString(), page));
    form->addRow(LinkLabel(texts::sWizColorFormatLink.toString(), "lblOptColor", page));
    return page;
}

// Link labels share FollowLink with the text pages, so a link href means the same thing on every
// page.
QLabel *TfNewStyleSheetWizard::LinkLabel(const QString &text, const char *name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    connect(label, &QLabel::linkActivated, this, &TfNewStyleSheetWizard::FollowLink);
    return label;
}

// The font page pairs a checkable font list with an editable group box. Checking fonts writes
// their ordered list into the box's edit text through FontChecked. Choosing a group rewrites the
// checks to match the group. Answers later reads the box's text, so text typed into the box counts
// as well.
QWidget *TfNewStyleSheetWizard::BuildFontFamilyPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    m_fontGroups = new QComboBox(page);
    m_fontGroups->setObjectName(QStringLiteral("cboFontGroups"));
    m_fontGroups->setEditable(true);
    m_fonts = new TqsFontCheckListBox(page);
    m_fonts->setObjectName(QStringLiteral("lstFonts"));
    m_fonts->SetFontListType(fltSystem);
    // Called at each refill, so a change to the show-all setting takes effect the next time the
    // list is refilled.
    m_fonts->OnRequestFontList = [this] {
        if (m_settings.FontPickerShowAll())
            return InstalledFontFamilies();
        return UserFonts();
    };
    m_fonts->RefillFontList(false);
    connect(m_fonts, &QListWidget::itemChanged, this, [this] { FontChecked(); });
    // Each check change emits itemChanged and so runs FontChecked. Clearing m_checkOrder before
    // the group's fonts are checked makes the rebuilt order follow the group's own order. For
    // example, the group text "Verdana", 'Arial' yields Verdana then Arial once quotes and spaces
    // are stripped. Names missing from the list are skipped, and the final FontChecked replaces
    // the box text with the fonts actually found.
    connect(m_fontGroups, &QComboBox::activated, this, [this](int index) {
        // A group checks its fonts, in its own order.
        const QString group = m_fontGroups->itemText(index);
        for (int i = 0; i < m_fonts->count(); ++i)
            m_fonts->item(i)->setCheckState(Qt::Unchecked);
        m_checkOrder.clear();
        for (QString font : group.split(u',', Qt::SkipEmptyParts)) {
            font = font.trimmed().remove(u'"').remove(u'\'');
            if (QListWidgetItem *item = m_fonts->FindFamily(font))
                item->setCheckState(Qt::Checked);
        }
        FontChecked();
    });
    layout->addWidget(m_fontGroups);
    layout->addWidget(m_fonts, 1);
    layout->addWidget(LinkLabel(texts::sWizFontListLink.toString(), "lblOptFont", page));
    // EnsureFontGroupsFile is given the configured path and the data folder's user/fontgrp.dat,
    // and the groups are then read from the configured path. Clearing the edit text afterwards
    // means no group looks chosen at the start.
    const QString groupsFile = m_settings.FontGroupsFile();
    EnsureFontGroupsFile(groupsFile,
                         QDir(AppPaths::DataFolder()).filePath(QStringLiteral("user/fontgrp.dat")));
    QStringList groups;
    LoadFontGroups(groupsFile, groups);
    m_fontGroups->addItems(groups);
    m_fontGroups->setEditText(QString());
    return page;
}

// The list stays empty until SetStyleDefinition fills it with generic families.
QWidget *TfNewStyleSheetWizard::BuildGenericPage()
{
    m_generic = new QListWidget(this);
    m_generic->setObjectName(QStringLiteral("lstGeneric"));
    return m_generic;
}

QWidget *TfNewStyleSheetWizard::BuildFontStylePage()
{
    auto *page = new QWidget(this);
    auto *form = new QFormLayout(page);
    m_fontSize = new QComboBox(page);
    m_fontSize->setObjectName(QStringLiteral("cboFontSize"));
    m_fontSize->setEditable(true);
    m_textAlign = new QComboBox(page);
    m_textAlign->setObjectName(QStringLiteral("cboTextAlign"));
    m_textAlign->setEditable(true);
    // Suggestions below the box rather than completed in it: typing "small"
    // must not turn into "smaller".
    for (QComboBox *box : {m_fontSize, m_textAlign})
        box->completer()->setCompletionMode(QCompleter::PopupCompletion);
    form->addRow(texts::sWizFontSize.toString(), m_fontSize);
    form->addRow(texts::sWizTextAlign.toString(), m_textAlign);
    m_bold = new QCheckBox(texts::sWizBold.toString(), page);
    m_bold->setObjectName(QStringLiteral("chkBold"));
    m_italic = new QCheckBox(texts::sWizItalic.toString(), page);
    m_italic->setObjectName(QStringLiteral("chkItalic"));
    m_underline = new QCheckBox(texts::sWizUnderline.toString(), page);
    m_underline->setObjectName(QStringLiteral("chkUnderline"));
    m_smallCaps = new QCheckBox(texts::sWizSmallCaps.toString(), page);
    m_smallCaps->setObjectName(QStringLiteral("chkSmallCaps"));
    for (QCheckBox *box : {m_bold, m_italic, m_underline, m_smallCaps})
        form->addRow(box);
    form->addRow(LinkLabel(texts::sWizUnitsLink.toString(), "lblUnits", page));
    return page;
}

// The link and hover groups each get a colour row and an underline box. Both boxes start checked,
// so links are underlined unless the user says otherwise.
QWidget *TfNewStyleSheetWizard::BuildLinksPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    auto *link = new QGroupBox(texts::sWizLinkFormat.toString(), page);
    auto *linkLayout = new QVBoxLayout(link);
    linkLayout->addWidget(ColorRow(LinkColor, QString(), texts::sWizChooseLinkColor.toString(), link));
    m_linkUnderline = new QCheckBox(texts::sWizLinkUnderline.toString(), link);
    m_linkUnderline->setObjectName(QStringLiteral("chkLinkUnderline"));
    m_linkUnderline->setChecked(true);
    linkLayout->addWidget(m_linkUnderline);
    auto *hover = new QGroupBox(texts::sWizHoverFormat.toString(), page);
    auto *hoverLayout = new QVBoxLayout(hover);
    hoverLayout->addWidget(ColorRow(HoverColor, QString(), texts::sWizChooseLinkColor.toString(), hover));
    m_hoverUnderline = new QCheckBox(texts::sWizLinkUnderline.toString(), hover);
    m_hoverUnderline->setObjectName(QStringLiteral("chkHoverUnderline"));
    m_hoverUnderline->setChecked(true);
    hoverLayout->addWidget(m_hoverUnderline);
    layout->addWidget(link);
    layout->addWidget(hover);
    layout->addStretch(1);
    return page;
}

QWidget *TfNewStyleSheetWizard::BuildPreviewPage()
{
    m_browser = new TqsCssWebBrowser(this, QStringLiteral("wizard-preview.htm"));
    m_browser->setObjectName(QStringLiteral("htmlPreview"));
    return m_browser;
}

// The last page holds the target file name. Finish reads it through FileName, and ChooseFileName
// fills it from a save dialog.
QWidget *TfNewStyleSheetWizard::BuildDonePage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(BuildTextPage(texts::sWizDoneText.toString()));
    auto *row = new QHBoxLayout;
    auto *label = new QLabel(texts::sWizFileName.toString(), page);
    m_fileName = new QLineEdit(page);
    m_fileName->setObjectName(QStringLiteral("txtFileName"));
    label->setBuddy(m_fileName);
    auto *choose = new QPushButton(texts::sWizChooseFilename.toString(), page);
    choose->setObjectName(QStringLiteral("btnChooseFilename"));
    connect(choose, &QPushButton::clicked, this, &TfNewStyleSheetWizard::ChooseFileName);
    row->addWidget(label);
    row->addWidget(m_fileName, 1);
    row->addWidget(choose);
    layout->addLayout(row);
    layout->addStretch(1);
    return page;
}

// Can be called again: every list is cleared before it is refilled. The edit texts are emptied so
// no size or alignment is preselected. A null definition leaves the generic list empty.
void TfNewStyleSheetWizard::SetStyleDefinition(const TqsStyleDefinition *definition)
{
    m_fontSize->clear();
    m_fontSize->addItems(PlainValueTexts(definition, QStringLiteral("font-size")));
    m_fontSize->setEditText(QString());
    m_textAlign->clear();
    m_textAlign->addItems(PlainValueTexts(definition, QStringLiteral("text-align")));
    m_textAlign->setEditText(QString());
    m_generic->clear();
    const QStringList families = definition ? definition->GenericFamilies : QStringList();
    const QIcon icon = GetStyleIcon(int(TqsStyleIconKind::GenericFont));
    // Walks the families backwards, so the definition's last family is listed first: serif,
    // sans-serif, monospace shows as monospace, sans-serif, serif.
    for (auto it = families.crbegin(); it != families.crend(); ++it)
        m_generic->addItem(new QListWidgetItem(icon, *it));
}

// Reads the answers straight from the widgets at call time, so the preview and Finish always see
// the current state. The font list is whatever text the group box holds. A generic family counts
// only if the current item is also selected, because a list can have a current item with nothing
// selected.
TqsStyleSheetAnswers TfNewStyleSheetWizard::Answers() const
{
    TqsStyleSheetAnswers answers;
    answers.textColor = m_colors[TextColor];
    answers.backgroundColor = m_colors[BackgroundColor];
    answers.linkColor = m_colors[LinkColor];
    answers.hoverColor = m_colors[HoverColor];
    answers.fonts = m_fontGroups->currentText();
    if (const QListWidgetItem *generic = m_generic->currentItem(); generic && generic->isSelected())
        answers.genericFamily = generic->text();
    answers.fontSize = m_fontSize->currentText();
    answers.textAlign = m_textAlign->currentText();
    answers.bold = m_bold->isChecked();
    answers.italic = m_italic->isChecked();
    answers.underline = m_underline->isChecked();
    answers.smallCaps = m_smallCaps->isChecked();
    answers.linkUnderline = m_linkUnderline->isChecked();
    answers.hoverUnderline = m_hoverUnderline->isChecked();
    return answers;
}

// The colon text comes from the settings, so the generated declarations follow the user's
// formatting choice.
QString TfNewStyleSheetWizard::StyleSheetText() const
{
    return GenerateStyleSheet(Answers(), m_settings.ColonStr());
}

QString TfNewStyleSheetWizard::FileName() const
{
    return m_fileName->text().trimmed();
}

void TfNewStyleSheetWizard::SetFileName(const QString &fileName)
{
    m_fileName->setText(fileName);
}

int TfNewStyleSheetWizard::PageIndex() const
{
    return m_pages->currentIndex();
}

// Out-of-range indexes are ignored, which keeps Previous on page 0 and any stray link harmless.
// The preview is rebuilt each time its page is entered, so changes made on earlier pages always
// show up.
void TfNewStyleSheetWizard::GoToPage(int index)
{
    if (index < 0 || index >= kPageCount)
        return;
    m_pages->setCurrentIndex(index);
    m_title->setText(kPageTitles[index].toString());
    UpdateButtons();
    if (index == kPreviewPage)
        ShowPreview();
    else if (index == kPageCount - 1)
        m_fileName->setFocus();
}

// The Next button's caption becomes Finish on the last page. Its click handler checks the same
// index to decide whether to finish or move on.
void TfNewStyleSheetWizard::UpdateButtons()
{
    const int index = PageIndex();
    m_previous->setEnabled(index > 0);
    m_next->setText(index == kPageCount - 1 ? texts::sWizFinish.toString() : texts::sWizNext.toString());
}

// Unknown hrefs are ignored.
void TfNewStyleSheetWizard::FollowLink(const QString &link)
{
    if (link == QLatin1String("next"))
        GoToPage(PageIndex() + 1);
    else if (link == QLatin1String("previous"))
        GoToPage(PageIndex() - 1);
    else if (link == QLatin1String("finish"))
        Finish();
    else if (link == QLatin1String("optcolor"))
        emit OptionsPageRequested(kOptionsColorsPage);
    else if (link == QLatin1String("optfont")) {
        // Emitted before the refill. With a direct connection the handler, for example the Options
        // dialog, finishes first, so fonts the user added there appear in the refilled list.
        emit OptionsPageRequested(kOptionsFontsPage);
        m_fonts->RefillFontList(true);
    } else if (link == QLatin1String("units"))
        emit UnitsHelpRequested();
}

// Takes an int so callers outside the class can set answers, which is why the index is
// range-checked. The text is trimmed before it is stored, and an empty text resets the swatch to
// no colour.
void TfNewStyleSheetWizard::SetColorAnswer(int which, const QString &colorText)
{
    if (which < 0 || which >= ColorAnswerCount)
        return;
    m_colors[which] = colorText.trimmed();
    ShowSwatch(m_swatches[which], m_colors[which]);
}

// Nothing happens when PickColor is unset or reports a cancel, so the earlier answer stays in
// place.
void TfNewStyleSheetWizard::ChooseColor(ColorAnswer which)
{
    QString chosen;
    if (PickColor && PickColor(m_colors[which], chosen))
        SetColorAnswer(which, chosen);
}

// Rebuilds the check order from the current checks. Fonts that are still checked keep their
// earlier positions, and newly checked ones are appended in list order. For example, with an order
// of [C] and a newly checked A listed before C, the list yields [A, C] but the order becomes [C,
// A]. Unchecked fonts drop out.
void TfNewStyleSheetWizard::FontChecked()
{
    QStringList checked;
    for (int i = 0; i < m_fonts->count(); ++i) {
        if (m_fonts->item(i)->checkState() == Qt::Checked)
            checked << m_fonts->item(i)->text();
    }
    // Fonts keep the order they were checked in; new ones go last.
    QStringList order;
    for (const QString &font : std::as_const(m_checkOrder)) {
        if (checked.contains(font))
            order << font;
    }
    for (const QString &font : std::as_const(checked)) {
        if (!order.contains(font))
            order << font;
    }
    m_checkOrder = order;
    m_fontGroups->setEditText(SelectedFontsText(m_checkOrder));
}

// Does nothing without a dialogs object or when the user cancels. The current name and the stored
// style-sheet folder seed the dialog, with css as the default suffix. The chosen folder is saved
// as the next default, and the name is shown with native separators.
void TfNewStyleSheetWizard::ChooseFileName()
{
    if (!m_dialogs)
        return;
    const QString filter = DialogFilter(editortext::sCssFilterCaption.toString(), m_settings.CssExtensions());
    const QString chosen = m_dialogs->ChooseSaveFile(QString(), m_settings.CssFileDir(), FileName(), filter,
                                                     QStringLiteral("css"));
    if (chosen.isEmpty())
        return;
    m_settings.SetCssFileDir(QFileInfo(chosen).absolutePath());
    m_fileName->setText(QDir::toNativeSeparators(chosen));
}

// Each failure returns false and keeps the dialog open. An invalid name or a directory jumps to
// the done page with a warning.
bool TfNewStyleSheetWizard::Finish()
{
    QString name = FileName();
    if (!IsValidStyleSheetFileName(name) || QFileInfo(name).isDir()) {
        if (m_prompt)
            m_prompt->ShowMessage(MessageKind::Warning, texts::sInvalidStyleSheetFileName.toString());
        GoToPage(kPageCount - 1);
        m_fileName->setFocus();
        return false;
    }
    // A bare name goes into the style sheet folder.
    if (QFileInfo(name).isRelative())
        name = QDir(m_settings.CssFileDir()).absoluteFilePath(name);
    // Without a prompt object the answer counts as No, so an existing file is never replaced
    // unasked.
    if (QFileInfo::exists(name)) {
        const PromptAnswer answer =
            m_prompt ? m_prompt->Ask(
                           MessageKind::Confirmation,
                           texts::sConfirmOverwriteStyleSheet.toString().arg(QDir::toNativeSeparators(name)),
                           PromptButtons::YesNo)
                     : PromptAnswer::No;
        if (answer != PromptAnswer::Yes)
            return false;
    }
    QString error;
    // The write is atomic, so a failed write leaves any existing file intact. The error text from
    // the writer is shown to the user as is.
    if (!WriteTextAtomically(name, StyleSheetText(), TextFileFormat{}, &error)) {
        if (m_prompt)
            m_prompt->ShowMessage(MessageKind::Error, error);
        return false;
    }
    // Stores the resolved absolute path, so the caller's FileName() returns the file actually
    // written. For example, sheet.css with the folder /home/u/css becomes /home/u/css/sheet.css.
    m_fileName->setText(name);
    accept();
    return true;
}

// Uses the configured preview page, or the data folder's user/preview/wizard.htm when that file is
// missing. If the page cannot be read, the browser keeps whatever it showed before.
void TfNewStyleSheetWizard::ShowPreview()
{
    QString pageFile = m_settings.StyleWizPreview();
    if (!QFileInfo::exists(pageFile))
        pageFile = QDir(AppPaths::DataFolder()).filePath(QStringLiteral("user/preview/wizard.htm"));
    DecodedText page;
    QString error;
    if (!ReadTextFile(pageFile, &page, &error))
        return;
    // The sheet goes to our own temporary file, never beside the user's page.
    if (m_previewSheet.isEmpty())
        m_previewSheet = CreateTempFileName(QString(), QStringLiteral(".css"), true);
    // The temporary names are created once and reused for the rest of the dialog's life, so
    // repeated previews overwrite the same two files.
    if (m_previewFile.isEmpty())
        m_previewFile = CreateTempFileName(QString(), QStringLiteral(".htm"), true);
    if (m_previewSheet.isEmpty() || m_previewFile.isEmpty() ||
        !WriteFileAtomically(m_previewSheet, StyleSheetText().toUtf8()))
        return;
    // WizardPreviewPage builds the page text so it refers to the temporary sheet. m_lastPreview is
    // updated before loading, so LastPreviewPage reflects this attempt even if the browser fails
    // to show it.
    m_lastPreview = WizardPreviewPage(page.text, pageFile, m_previewSheet);
    // Switches to the Microsoft engine only when no engine is set and that one is installed. An
    // engine the user already chose is left alone.
    if (m_browser->BrowserType() == TqsBrowserType::qwbNone &&
        IsBrowserEngineInstalled(TqsBrowserType::qwbMicrosoft))
        m_browser->SetBrowserType(TqsBrowserType::qwbMicrosoft);
    m_browser->SetScriptsEnabled(false);
    // Loading from a string uses m_previewFile as the page's location. Only when that is not
    // possible is the page written to that file, with a fixed three-byte prefix ahead of the UTF-8
    // text, and then navigated to.
    if (m_browser->CanLoadFromString() && m_browser->LoadFromString(m_lastPreview, m_previewFile))
        return;
    if (WriteFileAtomically(m_previewFile, QByteArray("\xEF\xBB\xBF") + m_lastPreview.toUtf8()))
        m_browser->Navigate(m_previewFile);
}

} // namespace skelmar
