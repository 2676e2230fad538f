// The Options dialog's editor pages against in-memory settings: what each
// page shows of the stored values, what it writes back, and what it asks the
// main window to put into effect.

#include "options/OptionsEditorConverters.h"
#include "options/OptionsPageTable.h"
#include "options/gui/AutoReplacePage.h"
#include "options/gui/ColorCodingPage.h"
#include "options/gui/ColorSwatchButton.h"
#include "options/gui/EditorPage.h"
#include "options/gui/EditorPagesTexts.h"
#include "options/gui/OptionsPageFactory.h"
#include "options/gui/f_AutoReplaceItem.h"
#include "options/gui/f_Options.h"

#include "OptionsTestSupport.h"
#include "common/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>

namespace skelmar::test {
namespace {

// Builds the page for the given number through the editor page factory with no parent, so the
// returned pointer alone owns it, and loads it from the fixture's settings; the static_cast relies
// on that number producing a Page.
template <typename Page> std::unique_ptr<Page> MakePage(OptionsFixture &f, int number)
{
    auto page = std::unique_ptr<Page>(static_cast<Page *>(CreateEditorPage(number, f.context, nullptr)));
    page->Load();
    return page;
}

// True when the page asked the fixture's host for this effect at least once; the order and repeats
// of recorded effects don't matter.
bool Asked(const OptionsFixture &f, TqsOptionsEffect effect)
{
    return std::find(f.host.effects.begin(), f.host.effects.end(), effect) != f.host.effects.end();
}

// Finds a control below the page by object name; a missing one records a failure naming it and
// yields null, which is why tests that go on to use it assert first.
template <typename W> W *Child(QWidget *page, const char *name)
{
    W *w = page->findChild<W *>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// --- Editor -----------------------------------------------------------

TEST(EditorOptionsPageTest, EachCheckBoxShowsAndSavesItsSetting)
{
    using Read = bool (Settings::*)() const;
    using Write = bool (Settings::*)(const bool &);
    // One check box with the getter and setter of the setting it shows; inverted marks a box whose
    // checked state is the opposite of the stored value.
    struct Row
    {
        const char *box;
        Read read;
        Write write;
        bool inverted;
    };
    const Row rows[] = {
        {"chkAutoIndent", &Settings::AutoIndent, &Settings::SetAutoIndent, false},
        {"chkAutoCompleteBraces", &Settings::AutoCompleteBraces, &Settings::SetAutoCompleteBraces, false},
        {"chkTabsAsSpaces", &Settings::UseTabs, &Settings::SetUseTabs, true},
        {"chkLineNumbers", &Settings::LineNumbers, &Settings::SetLineNumbers, false},
        {"chkSyntaxHighlight", &Settings::SyntaxHighlight, &Settings::SetSyntaxHighlight, false},
        {"chkCursorAfterEOL", &Settings::CursorAfterEOL, &Settings::SetCursorAfterEOL, false},
        {"chkShowGutter", &Settings::ShowGutter, &Settings::SetShowGutter, false},
        {"chkShowHidden", &Settings::ShowHidden, &Settings::SetShowHidden, false},
        {"chkTripleClickRule", &Settings::TripleClickRule, &Settings::SetTripleClickRule, false},
        {"chkNativeWheel", &Settings::IgnoreWheelEvents, &Settings::SetIgnoreWheelEvents, false},
        {"chkAllowDragDrop", &Settings::AllowDragDrop, &Settings::SetAllowDragDrop, false},
        {"chkUndoAfterSave", &Settings::UndoAfterSave, &Settings::SetUndoAfterSave, false},
        {"chkMoveAfterSplit", &Settings::MoveAfterSplit, &Settings::SetMoveAfterSplit, false},
        {"chkAllowTabDrag", &Settings::AllowTabDrag, &Settings::SetAllowTabDrag, false},
    };
    // The round trip runs once with every setting true and once with every setting false, so each
    // box is checked against both stored values.
    for (const bool stored : {true, false}) {
        OptionsFixture f;
        for (const Row &row : rows)
            (f.settings.*row.write)(stored);
        auto page = MakePage<TqsEditorOptionsPage>(f, optionspage::Editor);
        for (const Row &row : rows) {
            QCheckBox *box = Child<QCheckBox>(page.get(), row.box);
            ASSERT_NE(box, nullptr);
            // Expected state: for the inverted row, stored true gives unchecked (true != true is
            // false); every other box shows the stored value. Each box is then flipped so that
            // Save must write the opposite.
            EXPECT_EQ(box->isChecked(), stored != row.inverted) << row.box;
            box->setChecked(!box->isChecked());
        }
        // After the flip every setting must read !stored; for the inverted box this holds because
        // the page writes the negation of its checked state.
        ASSERT_TRUE(page->Save());
        for (const Row &row : rows)
            EXPECT_EQ((f.settings.*row.read)(), !stored) << row.box << " stored " << stored;
        // Changing any box here asks the host for EditorLook.
        EXPECT_TRUE(Asked(f, TqsOptionsEffect::EditorLook));
    }
}

TEST(EditorOptionsPageTest, TabWidthAndFontRoundTrip)
{
    OptionsFixture f;
    f.settings.SetTabWidth(3);
    f.settings.SetFontName(QStringLiteral("Courier New"));
    // The font size is kept as text, not as a number.
    f.settings.SetFontSize(QStringLiteral("11"));
    auto page = MakePage<TqsEditorOptionsPage>(f, optionspage::Editor);
    EXPECT_EQ(Child<QSpinBox>(page.get(), "edtTabWidth")->value(), 3);
    QLabel *sample = Child<QLabel>(page.get(), "pnlFontSample");
    // The sample caption is a leading space, the font name, then the size followed by "pt".
    EXPECT_EQ(sample->text(), QStringLiteral(" Courier New 11pt"));

    Child<QSpinBox>(page.get(), "edtTabWidth")->setValue(6);
    // ChooseFont replaces the font dialog: it receives the font built from the stored name and
    // size and returns the chosen font.
    page->ChooseFont = [](const QFont &current) {
        EXPECT_EQ(current.family(), QStringLiteral("Courier New"));
        QFont font(QStringLiteral("Monospace"));
        font.setPointSize(14);
        return std::optional<QFont>(font);
    };
    // ChangeFont takes the chosen font into the sample label; Save then writes its family and
    // point size.
    page->ChangeFont();
    EXPECT_TRUE(f.prompt.messages.isEmpty()); // a regular font needs no word
    EXPECT_EQ(sample->text(), QStringLiteral(" Monospace 14pt"));
    ASSERT_TRUE(page->Save());
    EXPECT_EQ(f.settings.TabWidth(), 6);
    EXPECT_EQ(f.settings.FontName(), QStringLiteral("Monospace"));
    // The point size goes back as text, 14 becoming "14".
    EXPECT_EQ(f.settings.FontSize(), QStringLiteral("14"));
}

TEST(EditorOptionsPageTest, BoldOrItalicFontKeepsNameAndSizeAndIsReset)
{
    // One pass chooses a bold-only font and the other an italic-only font; both must take the same
    // path.
    for (const bool bold : {true, false}) {
        OptionsFixture f;
        auto page = MakePage<TqsEditorOptionsPage>(f, optionspage::Editor);
        page->ChooseFont = [bold](const QFont &) {
            QFont font(QStringLiteral("Serif"));
            font.setPointSize(12);
            font.setBold(bold);
            font.setItalic(!bold);
            return std::optional<QFont>(font);
        };
        page->ChangeFont();
        // A styled choice gives exactly one message, the style-reset notice.
        ASSERT_EQ(f.prompt.messages.size(), 1);
        EXPECT_EQ(f.prompt.messages[0], editorpagetext::sFontStyleReset.toString());
        // The sample drops bold and italic, but keeps the chosen family and size, which Save
        // stores as "Serif" and "12".
        const QFont shown = Child<QLabel>(page.get(), "pnlFontSample")->font();
        EXPECT_FALSE(shown.bold());
        EXPECT_FALSE(shown.italic());
        ASSERT_TRUE(page->Save());
        EXPECT_EQ(f.settings.FontName(), QStringLiteral("Serif"));
        EXPECT_EQ(f.settings.FontSize(), QStringLiteral("12"));
    }
}

TEST(EditorOptionsPageTest, WheelNoteComesWithTheUsersClickOnly)
{
    OptionsFixture f;
    f.settings.SetIgnoreWheelEvents(true);
    auto page = MakePage<TqsEditorOptionsPage>(f, optionspage::Editor);
    // Loading again with the stored value true still raises no note; the note comes only from
    // click(), which emits clicked, unlike setting the box's state during Load.
    page->Load();
    EXPECT_TRUE(f.prompt.messages.isEmpty());
    Child<QCheckBox>(page.get(), "chkNativeWheel")->click();
    ASSERT_EQ(f.prompt.messages.size(), 1);
    EXPECT_EQ(f.prompt.messages[0], editorpagetext::sWheelRestartNote.toString());
}

// --- Color Coding -----------------------------------------------------

TEST(ColorCodingOptionsPageTest, ChoosingASchemeStoresItAtOnce)
{
    OptionsFixture f;
    auto page = MakePage<TqsColorCodingOptionsPage>(f, optionspage::ColorCoding);
    auto *combo = Child<QComboBox>(page.get(), "cboColorScheme");
    // With no scheme stored, the combo shows Default.
    EXPECT_EQ(combo->currentText(), QStringLiteral("Default"));

    // Combo index 2 must be the same entry as PredefinedColorSchemes()[2], so the combo's order
    // follows that list.
    const TqsStyleMemoColorScheme &deepBlue = PredefinedColorSchemes()[2];
    combo->setCurrentIndex(2);
    // setCurrentIndex doesn't emit activated, so the signal is emitted here to act as the user's
    // choice; the scheme is stored at once, without Save.
    emit combo->activated(2);
    // Choosing a scheme writes its scheme text and all five of its base colors into the settings.
    EXPECT_EQ(f.settings.CSSColorCodingV25(), deepBlue.Scheme);
    EXPECT_EQ(TColor(f.settings.ForeColor()), deepBlue.ForeColor);
    EXPECT_EQ(TColor(f.settings.BackColor()), deepBlue.BackColor);
    EXPECT_EQ(TColor(f.settings.HighlightTextColor()), deepBlue.SelForeColor);
    EXPECT_EQ(TColor(f.settings.HighlightColor()), deepBlue.SelBackColor);
    EXPECT_EQ(TColor(f.settings.RuleMarkColor()), deepBlue.RuleMarkColor);
    // The page also shows the applied scheme again: elements, combo index and default background
    // swatch.
    EXPECT_TRUE(Asked(f, TqsOptionsEffect::EditorLook));
    // The page shows the scheme it applied.
    EXPECT_EQ(page->Elements().GetSchemeText(), ColorCodingFromStored(deepBlue.Scheme).GetSchemeText());
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_EQ(Child<TqsColorSwatchButton>(page.get(), "btnDefaultBackground")->Color(), deepBlue.BackColor);

    // Back to the default removes the setting.
    combo->setCurrentIndex(0);
    // Choosing Default (index 0) removes the stored key instead of storing empty text, and reading
    // the key back then gives an empty string.
    emit combo->activated(0);
    EXPECT_FALSE(f.settings.StoredText(setting::CSSColorCodingV25).has_value());
    EXPECT_TRUE(f.settings.CSSColorCodingV25().isEmpty());
}

TEST(ColorCodingOptionsPageTest, EditedElementsAreSavedAndTheDefaultIsStoredAsNothing)
{
    OptionsFixture f;
    f.settings.SetCSSColorCodingV25(PredefinedColorSchemes()[1].Scheme); // Midnight
    auto page = MakePage<TqsColorCodingOptionsPage>(f, optionspage::ColorCoding);
    auto *combo = Child<QComboBox>(page.get(), "cboColorScheme");
    // A stored scheme text equal to Midnight's is recognised and named in the combo.
    EXPECT_EQ(combo->currentText(), QStringLiteral("Midnight"));

    // Element 5 (at-rules) is bold in Midnight; the boxes follow the list.
    auto *elements = Child<QListWidget>(page.get(), "lstElements");
    auto *bold = Child<QCheckBox>(page.get(), "chkBold");
    // Selecting a list row fills the style boxes from that element.
    elements->setCurrentRow(5);
    EXPECT_TRUE(bold->isChecked());
    EXPECT_TRUE(Child<QCheckBox>(page.get(), "chkUseDefaultBackground")->isChecked());
    // Row 2 is not bold in Midnight, so the same box now shows unchecked.
    elements->setCurrentRow(2);
    EXPECT_FALSE(bold->isChecked());
    // Showing another element changed nothing.
    EXPECT_EQ(StoredColorCoding(page->Elements()),
              ColorCodingFromStored(PredefinedColorSchemes()[1].Scheme).GetSchemeText());

    bold->setChecked(true);
    Child<QCheckBox>(page.get(), "chkUnderline")->setChecked(true);
    // Any style edit leaves the elements matching no predefined scheme, so the combo shows no
    // entry (-1).
    EXPECT_EQ(combo->currentIndex(), -1); // no longer a predefined scheme
    // ChooseColor replaces the color dialog and answers each swatch click with the same color, so
    // both the foreground of element 2 and the rule highlight get it.
    page->ChooseColor = [](TColor) { return std::optional<TColor>(0x123456); };
    Child<TqsColorSwatchButton>(page.get(), "btnForeground")->click();
    Child<TqsColorSwatchButton>(page.get(), "btnRuleHighlightColor")->click();
    ASSERT_TRUE(page->Save());
    // The saved text is parsed back: element 2 carries all three edits, while element 5 is still
    // exactly as in Midnight.
    const TqsStyleMemoParser saved = ColorCodingFromStored(f.settings.CSSColorCodingV25());
    EXPECT_TRUE(saved.Element(2).Bold);
    EXPECT_TRUE(saved.Element(2).Underline);
    EXPECT_EQ(saved.Element(2).Foreground, TColor(0x123456));
    EXPECT_EQ(saved.Element(5), ColorCodingFromStored(PredefinedColorSchemes()[1].Scheme).Element(5));
    // The rule highlight swatch is saved to RuleMarkColor, a setting separate from the scheme
    // text.
    EXPECT_EQ(TColor(f.settings.RuleMarkColor()), TColor(0x123456));
    EXPECT_TRUE(Asked(f, TqsOptionsEffect::EditorLook));

    // Edited back to the default scheme's elements: the setting goes.
    OptionsFixture g;
    // Once element 1's italic is cleared these elements match the default scheme, so the combo
    // switches to Default and Save removes the key instead of storing text.
    g.settings.SetCSSColorCodingV25(QStringLiteral("e=1;f=32768;b=16777215;db=1;s=i;|"));
    auto again = MakePage<TqsColorCodingOptionsPage>(g, optionspage::ColorCoding);
    Child<QListWidget>(again.get(), "lstElements")->setCurrentRow(1);
    auto *italic = Child<QCheckBox>(again.get(), "chkItalic");
    EXPECT_TRUE(italic->isChecked());
    italic->setChecked(false);
    EXPECT_EQ(Child<QComboBox>(again.get(), "cboColorScheme")->currentText(), QStringLiteral("Default"));
    ASSERT_TRUE(again->Save());
    EXPECT_FALSE(g.settings.StoredText(setting::CSSColorCodingV25).has_value());
}

TEST(ColorCodingOptionsPageTest, SwatchCaptionsStayReadable)
{
    OptionsFixture f;
    auto page = MakePage<TqsColorCodingOptionsPage>(f, optionspage::ColorCoding);
    auto *swatch = Child<TqsColorSwatchButton>(page.get(), "btnDefaultForeground");
    const std::pair<TColor, QColor> cases[] = {
        {0x000000, Qt::white},
        {0xFFFFFF, Qt::black},
        {0x800000, Qt::white}, // navy
        {0xAAD5FF, Qt::black}, // light orange
    };
    // For each color the swatch must pick the listed caption color and also write that color's
    // name into its style sheet.
    for (const auto &[color, caption] : cases) {
        swatch->SetColor(color);
        EXPECT_EQ(swatch->CaptionColor(), caption) << color;
        EXPECT_TRUE(swatch->styleSheet().contains(caption.name())) << color;
    }
}

// --- Auto Replace -----------------------------------------------------

class AutoReplaceOptionsPageTest : public ::testing::Test
{
protected:
    // Each test gets a fresh temporary directory holding a two-entry auto-replace file with CRLF
    // line ends, which Rows then shows as fs: and fw: with their replacements; the settings point
    // at that file before any page loads.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("autorepl.dat"));
        ASSERT_TRUE(WriteAll(m_path, "[fs: | ]\r\nfont-style:\r\n[fw: | ]\r\nfont-weight:\r\n"));
        f.settings.SetAutoReplaceFile(m_path);
    }
    // Lists the rows in display order as "abbreviation=replacement", taken from columns 0 and 1.
    QStringList Rows(QWidget *page)
    {
        QStringList rows;
        auto *list = Child<QTreeWidget>(page, "lvwAutoReplace");
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            rows << list->topLevelItem(i)->text(0) + QLatin1Char('=') + list->topLevelItem(i)->text(1);
        return rows;
    }

    // The directory and the file in it are removed together with the fixture.
    QTemporaryDir m_dir;
    QString m_path;
    OptionsFixture f;
};

TEST_F(AutoReplaceOptionsPageTest, AddEditDeleteThenSaveWritesTheFile)
{
    auto page = MakePage<TqsAutoReplaceOptionsPage>(f, optionspage::AutoReplace);
    EXPECT_EQ(Rows(page.get()), (QStringList{"fs:=font-style:", "fw:=font-weight:"}));

    // EditItem hands these answers out one per call, in order; the second reuses the existing
    // abbreviation fs:.
    std::deque<TqsAutoReplaceItem> answers = {
        {QStringLiteral("bg:"), QString(), QStringLiteral("background:\r\nnone")},
        {QStringLiteral("fs:"), QString(), QStringLiteral("font-size:")}, // an existing text
    };
    page->EditItem = [&answers](const TqsAutoReplaceItem &) {
        TqsAutoReplaceItem next = answers.front();
        answers.pop_front();
        return std::optional<TqsAutoReplaceItem>(next);
    };
    // The first AddItem appends bg:; the second, carrying fs:, replaces the existing fs: row in
    // place instead of adding a duplicate.
    page->AddItem();
    page->AddItem();
    auto *list = Child<QTreeWidget>(page.get(), "lvwAutoReplace");
    EXPECT_EQ(
        Rows(page.get()),
        (QStringList{"fs:=font-size:", "fw:=font-weight:", QStringLiteral("bg:=background: \u00B6 none")}));
    // After a replacement, the replaced row becomes the current one.
    EXPECT_EQ(list->indexOfTopLevelItem(list->currentItem()), 0); // the replaced row is selected

    list->setCurrentItem(list->topLevelItem(1));
    // Removes fw:, leaving fs: then bg:.
    page->DeleteSelectedItem();
    // Cancelling the editor changes nothing.
    page->EditItem = [](const TqsAutoReplaceItem &) { return std::optional<TqsAutoReplaceItem>(); };
    page->EditSelectedItem();
    page->AddItem();

    // Save writes the file and asks for the AutoReplace effect; the reloaded file holds the two
    // rows in list order, with the CRLF in the replacement kept.
    ASSERT_TRUE(page->Save());
    EXPECT_TRUE(Asked(f, TqsOptionsEffect::AutoReplace));
    TqsAutoReplaceStore written;
    ASSERT_TRUE(written.Load(m_path));
    ASSERT_EQ(written.Items().size(), 2);
    EXPECT_EQ(written.Items()[0].replacement, QStringLiteral("font-size:"));
    EXPECT_EQ(written.Items()[1].abbreviation, QStringLiteral("bg:"));
    EXPECT_EQ(written.Items()[1].replacement, QStringLiteral("background:\r\nnone"));
}

TEST_F(AutoReplaceOptionsPageTest, ReadOnlyFileIsRefusedAndThePageStays)
{
    // The file's bytes are kept to prove later that the refused save wrote nothing.
    const QByteArray before = ReadAll(m_path);
    ASSERT_TRUE(QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    // Runs through the whole dialog, so the refusal must show in ApplyChanges and in which page
    // ends up current.
    TfOptionsDlg dialog(f.context);
    dialog.ShowPage(optionspage::AutoReplace);
    auto *page = static_cast<TqsAutoReplaceOptionsPage *>(dialog.Page(optionspage::AutoReplace));
    page->EditItem = [](const TqsAutoReplaceItem &) {
        return std::optional<TqsAutoReplaceItem>(
            {QStringLiteral("m:"), QString(), QStringLiteral("margin:")});
    };
    page->AddItem();
    // Leaving the page before applying means the dialog itself has to bring the refusing page
    // back.
    dialog.ShowPage(optionspage::StyleInsight);

    EXPECT_FALSE(dialog.ApplyChanges());
    EXPECT_EQ(dialog.currentPageNumber(), optionspage::AutoReplace);
    ASSERT_EQ(f.prompt.messages.size(), 1);
    EXPECT_EQ(
        f.prompt.messages[0],
        QStringLiteral("The file used for storing auto-replace settings (%1) is read-only.  In order to "
                       "save your changes, you'll need to make this file writable.")
            .arg(m_path));
    EXPECT_EQ(ReadAll(m_path), before);
    EXPECT_FALSE(Asked(f, TqsOptionsEffect::AutoReplace));
    // The edits are still there to save once the file is writable.
    EXPECT_EQ(Rows(page).size(), 3);
    QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Once the file is writable, applying the same unchanged edits succeeds and the file's
    // contents change.
    EXPECT_TRUE(dialog.ApplyChanges());
    EXPECT_NE(ReadAll(m_path), before);
}

TEST_F(AutoReplaceOptionsPageTest, AnItemTheFileCannotHoldIsRefusedWithItsMessage)
{
    const QByteArray before = ReadAll(m_path);
    auto page = MakePage<TqsAutoReplaceOptionsPage>(f, optionspage::AutoReplace);
    page->EditItem = [](const TqsAutoReplaceItem &) {
        // The abbreviation contains '|', which the file cannot hold.
        return std::optional<TqsAutoReplaceItem>({QStringLiteral("a|b"), QString(), QStringLiteral("x")});
    };
    page->AddItem();
    // Save refuses the whole list, shows one message naming the item, leaves the file as it was
    // and asks for no effect.
    EXPECT_FALSE(page->Save());
    ASSERT_EQ(f.prompt.messages.size(), 1);
    EXPECT_TRUE(f.prompt.messages[0].contains(QStringLiteral("a|b"))) << f.prompt.messages[0].toStdString();
    EXPECT_EQ(ReadAll(m_path), before);
    EXPECT_FALSE(Asked(f, TqsOptionsEffect::AutoReplace));
}

TEST(AutoReplaceItemDialogTest, OkNeedsTextAndLinesComeBackWithCrLf)
{
    // The dialog is built from abbreviation, description and replacement, in that order.
    TfAutoReplaceItem dialog(
        {QStringLiteral("fs:"), QStringLiteral("kept"), QStringLiteral("font-style:\r\nitalic")});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Auto Replace Item"));
    auto *text = Child<QLineEdit>(&dialog, "edtText");
    auto *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    EXPECT_TRUE(ok->isEnabled());
    text->setText(QStringLiteral("  "));
    // A text that is blank after trimming disables OK.
    EXPECT_FALSE(ok->isEnabled());
    text->setText(QStringLiteral(" fv: "));
    Child<QPlainTextEdit>(&dialog, "edtReplacement")
        ->setPlainText(QStringLiteral("font-variant:\nsmall-caps"));
    // Item() trims the abbreviation, keeps the description it was given and turns each LF in the
    // replacement into CRLF.
    const TqsAutoReplaceItem item = dialog.Item();
    EXPECT_EQ(item.abbreviation, QStringLiteral("fv:"));
    EXPECT_EQ(item.description, QStringLiteral("kept"));
    EXPECT_EQ(item.replacement, QStringLiteral("font-variant:\r\nsmall-caps"));
}

// --- Rule Collapsing and Style Insight ---------------------------------

TEST(RuleCollapsingOptionsPageTest, CollapseOnOpenOnlyWithCollapsing)
{
    OptionsFixture f;
    f.settings.SetCollapseRulesOnOpen(true);
    std::unique_ptr<TqsOptionsPage> page(CreateEditorPage(optionspage::RuleCollapsing, f.context, nullptr));
    page->Load();
    auto *enable = Child<QCheckBox>(page.get(), "chkEnableRuleCollapsing");
    auto *onOpen = Child<QCheckBox>(page.get(), "chkCollapseRulesOnOpen");
    // Collapse-on-open shows its stored value but stays disabled while rule collapsing is off;
    // turning collapsing on enables it.
    EXPECT_FALSE(enable->isChecked());
    EXPECT_TRUE(onOpen->isChecked());
    EXPECT_FALSE(onOpen->isEnabled());
    enable->setChecked(true);
    EXPECT_TRUE(onOpen->isEnabled());
    onOpen->setChecked(false);
    ASSERT_TRUE(page->Save());
    EXPECT_TRUE(f.settings.EnableRuleCollapsing());
    EXPECT_FALSE(f.settings.CollapseRulesOnOpen());
    EXPECT_TRUE(Asked(f, TqsOptionsEffect::RuleCollapsing));
}

TEST(StyleInsightOptionsPageTest, DelayPositionsRoundTrip)
{
    struct Case
    {
        int stored;
        int position;
    };
    // Positions are steps of 250 ms from 0 to 8 (0 to 2000 ms). 333 is not a multiple of 250, and
    // -40 and 5000 lie outside that range, so all three show position 5 and are saved as 1250.
    const Case cases[] = {{0, 0}, {250, 1}, {1250, 5}, {2000, 8}, {333, 5}, {-40, 5}, {5000, 5}};
    for (const Case &c : cases) {
        OptionsFixture f;
        f.settings.SetInsightDelay(c.stored);
        // Insight is stored off, so the check box must show it unchecked for every delay.
        f.settings.SetInsightEnabled(false);
        std::unique_ptr<TqsOptionsPage> page(CreateEditorPage(optionspage::StyleInsight, f.context, nullptr));
        page->Load();
        auto *slider = Child<QSlider>(page.get(), "trkInsightDelay");
        EXPECT_EQ(slider->value(), c.position) << c.stored;
        EXPECT_FALSE(Child<QCheckBox>(page.get(), "chkInsightEnabled")->isChecked());
        // Saved as the position's value: an odd stored delay becomes 1250.
        ASSERT_TRUE(page->Save());
        EXPECT_EQ(f.settings.InsightDelay(), c.position * 250) << c.stored;
    }
    OptionsFixture f;
    std::unique_ptr<TqsOptionsPage> page(CreateEditorPage(optionspage::StyleInsight, f.context, nullptr));
    page->Load();
    // Position 2 is saved as 2 × 250 = 500 ms.
    Child<QSlider>(page.get(), "trkInsightDelay")->setValue(2);
    Child<QCheckBox>(page.get(), "chkInsightEnabled")->setChecked(false);
    ASSERT_TRUE(page->Save());
    EXPECT_EQ(f.settings.InsightDelay(), 500);
    EXPECT_FALSE(f.settings.InsightEnabled());
    EXPECT_TRUE(Asked(f, TqsOptionsEffect::Insight));
}

} // namespace
} // namespace skelmar::test

namespace skelmar::test {
namespace {

// Each editor page number opens a page that is visible within the dialog.
TEST(EditorPagesInDialogTest, EachEditorPageIsTheOneShown)
{
    OptionsFixture f;
    TfOptionsDlg dialog(f.context);
    for (int number : {optionspage::Editor, optionspage::ColorCoding, optionspage::AutoReplace,
                       optionspage::RuleCollapsing, optionspage::StyleInsight}) {
        dialog.ShowPage(number);
        ASSERT_NE(dialog.Page(number), nullptr) << number;
        EXPECT_TRUE(dialog.Page(number)->isVisibleTo(&dialog)) << number;
    }
}

} // namespace
} // namespace skelmar::test
