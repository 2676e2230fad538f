// The Options dialog's editor pages from the main window: what the user
// saves is on the open editor at once, without a restart.

#include "app/gui/QuietUserInterface.h"
#include "app/gui/RuleSelectionFlow.h"
#include "app/gui/f_SKEditMain.h"
#include "common/TestSupport.h"
#include "editor/gui/qsStyleMemo.h"
#include "insight/gui/StyleInsightPopup.h"
#include "options/OptionsPageTable.h"
#include "options/gui/AutoReplacePage.h"
#include "options/gui/EditorPage.h"
#include "options/gui/f_Options.h"
#include "settings/Settings.h"
#include "settings/gui/SessionState.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <Qsci/qscilexer.h>

#include <gtest/gtest.h>

using namespace skelmar;
using namespace skelmar::test;

namespace {

// Each test gets its own temporary folder, in-memory settings and session, and a main window that
// has already opened a small sheet, so saved options land on a live editor.
class EditorOptionsTest : public ::testing::Test
{
protected:
    // The shortcut and auto-replace files are pointed into the temporary folder before the window
    // is built, and the prompt answers Yes while file dialogs and the system opener are replaced,
    // so nothing waits for a user.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_settings.SetShortcutFile(m_dir.filePath(QStringLiteral("shortcut.dat")));
        m_settings.SetAutoReplaceFile(m_dir.filePath(QStringLiteral("autorepl.dat")));
        m_window = std::make_unique<TfSKEditMain>(m_settings, m_session, QStringList(), m_dir.path());
        m_window->SetUserInterface(std::make_unique<FakePrompt>(PromptAnswer::Yes),
                                   std::make_unique<NoFileDialogs>(), std::make_unique<NoOpener>());
        ASSERT_TRUE(m_window->Create());
        const QString path = m_dir.filePath(QStringLiteral("sheet.css"));
        // The sheet has two spaces inside the braces; offset 4 falls between them, which the
        // typing check in the first test relies on.
        ASSERT_TRUE(test::WriteAll(path, "p {  }\n"));
        // The file is opened through the window's request signal, as a user would open it, and
        // processEvents lets the queued handling finish before the editor is read.
        emit m_window->OpenDocumentRequested(path);
        QApplication::processEvents();
    }
    // Looked up on every call, so a test always gets the editor of the document open at that
    // moment, for example after a file is reopened.
    TqsStyleMemo *Editor() const { return m_window->RuleSelectionFlow()->CurrentEditor(); }
    // Actions are found by object name; findChild gives null when no action has that name.
    QAction *Action(const char *name) const { return m_window->findChild<QAction *>(QLatin1String(name)); }
    // Shows the page before looking for the named child; a missing control is recorded as a
    // failure without stopping the test, and null is returned.
    template <typename W> W *Control(TfOptionsDlg &dialog, int page, const char *name)
    {
        dialog.ShowPage(page);
        W *w = dialog.Page(page)->findChild<W *>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    QTemporaryDir m_dir;
    Settings m_settings = Settings::InMemory();
    InMemorySessionState m_session;
    // This prompt and these dialogs are separate from the ones the window owns; the tests hand
    // them to the options dialog's context.
    FakePrompt m_prompt;
    NoFileDialogs m_dialogs;
    std::unique_ptr<TfSKEditMain> m_window;
};

TEST_F(EditorOptionsTest, SavedPagesChangeTheOpenEditorAtOnce)
{
    ASSERT_NE(Editor(), nullptr);
    TqsOptionsContext context{m_settings, m_prompt, m_dialogs, *m_window, nullptr};
    TfOptionsDlg dialog(context, m_window.get());

    // Editor: font, tab width, undo after save.
    dialog.ShowPage(optionspage::Editor);
    auto *editorPage = static_cast<TqsEditorOptionsPage *>(dialog.Page(optionspage::Editor));
    // The font chooser is replaced, so ChangeFont takes Monospace at 15 points without showing a
    // dialog; the font checks after Apply expect exactly these values.
    editorPage->ChooseFont = [](const QFont &) {
        QFont font(QStringLiteral("Monospace"));
        font.setPointSize(15);
        return std::optional<QFont>(font);
    };
    editorPage->ChangeFont();
    Control<QSpinBox>(dialog, optionspage::Editor, "edtTabWidth")->setValue(7);
    Control<QCheckBox>(dialog, optionspage::Editor, "chkUndoAfterSave")->setChecked(true);
    // Later read back as Scintilla's user-accessible virtual space option.
    Control<QCheckBox>(dialog, optionspage::Editor, "chkCursorAfterEOL")->setChecked(true);

    // Color Coding: a predefined scheme applies as soon as it is chosen.
    auto *scheme = Control<QComboBox>(dialog, optionspage::ColorCoding, "cboColorScheme");
    // setCurrentIndex does not emit activated, since Qt sends that signal only for a user's
    // choice, so the test emits it to run the scheme handler.
    scheme->setCurrentIndex(1);
    emit scheme->activated(1);
    // These colours are checked before ApplyChanges, which shows that choosing a scheme takes
    // effect at once.
    EXPECT_EQ(Editor()->lexer()->paper(0), QColor(Qt::black)); // Midnight
    EXPECT_EQ(Editor()->lexer()->color(0), QColor(Qt::white));
    Control<QCheckBox>(dialog, optionspage::ColorCoding, "chkItalic")->setChecked(true); // plain text

    // Rule folding, Style Insight and the auto-replace list.
    Control<QCheckBox>(dialog, optionspage::RuleCollapsing, "chkEnableRuleCollapsing")->setChecked(true);
    Control<QSlider>(dialog, optionspage::StyleInsight, "trkInsightDelay")->setValue(2);
    Control<QCheckBox>(dialog, optionspage::StyleInsight, "chkInsightEnabled")->setChecked(false);
    dialog.ShowPage(optionspage::AutoReplace);
    auto *replacePage = static_cast<TqsAutoReplaceOptionsPage *>(dialog.Page(optionspage::AutoReplace));
    // The item editor is stubbed: adding an item yields the abbreviation "zq:" expanding to
    // "z-index:", with the middle field left empty.
    replacePage->EditItem = [](const TqsAutoReplaceItem &) {
        return std::optional<TqsAutoReplaceItem>(
            {QStringLiteral("zq:"), QString(), QStringLiteral("z-index:")});
    };
    replacePage->AddItem();

    // Every page is saved in one call, and the call must succeed before any of the editor checks.
    ASSERT_TRUE(dialog.ApplyChanges());

    EXPECT_EQ(Editor()->lexer()->font(0).family(), QStringLiteral("Monospace"));
    EXPECT_EQ(Editor()->lexer()->font(0).pointSize(), 15);
    EXPECT_TRUE(Editor()->lexer()->font(0).italic());
    EXPECT_EQ(Editor()->lexer()->paper(0), QColor(Qt::black));
    EXPECT_EQ(Editor()->tabWidth(), 7);
    EXPECT_TRUE(Editor()->AllowUndoAfterSave());
    EXPECT_EQ(Editor()->SendScintilla(QsciScintillaBase::SCI_GETVIRTUALSPACEOPTIONS),
              long(QsciScintillaBase::SCVS_USERACCESSIBLE));
    // Menu check marks follow the saved options as well, not only the editor.
    EXPECT_TRUE(Action("actEditEnableUndoAfterSave")->isChecked());
    EXPECT_TRUE(Editor()->AllowRuleCollapse());
    EXPECT_TRUE(Action("actViewEnableRuleCollapsing")->isChecked());
    // Slider position 2 is expected to read back as a delay of 500 from the window's insight
    // object.
    EXPECT_EQ(m_window->StyleInsight()->Insight().Delay(), 500);
    EXPECT_FALSE(Editor()->InsightEnabled());

    // "p {  }" with the caret at 4 becomes "p { zq: 1 }" as typed; the new auto-replace entry
    // turns "zq:" into "z-index:", giving "p { z-index: 1 }".
    Editor()->SetCaretOffset(4);
    Editor()->setFocus();
    QTest::keyClicks(Editor(), QStringLiteral("zq: 1"));
    EXPECT_EQ(Editor()->LfText(), QStringLiteral("p { z-index: 1 }\n"));

    // Back to the default scheme: the stored colour coding goes and the
    // editor shows the default colours again.
    scheme = Control<QComboBox>(dialog, optionspage::ColorCoding, "cboColorScheme");
    scheme->setCurrentIndex(0);
    emit scheme->activated(0);
    // Choosing the default removes the stored colour coding instead of saving default colours.
    EXPECT_TRUE(m_settings.CSSColorCodingV25().isEmpty());
    EXPECT_EQ(Editor()->lexer()->paper(0), QColor(Qt::white));
    EXPECT_FALSE(Editor()->lexer()->font(0).italic());
}

// Three of the four combinations are tried, and only enable plus on-open should leave the rule
// folded.
TEST_F(EditorOptionsTest, RulesFoldOnOpenOnlyWithFoldingOn)
{
    TqsOptionsContext context{m_settings, m_prompt, m_dialogs, *m_window, nullptr};
    const QString path = m_dir.filePath(QStringLiteral("folded.css"));
    ASSERT_TRUE(test::WriteAll(path, "a {\n  color: red;\n}\nb {\n  margin: 0;\n}\n"));
    // Each case opens the sheet afresh after saving the two boxes.
    const std::pair<bool, bool> cases[] = {{true, true}, {false, true}, {true, false}};
    for (const auto &[enable, onOpen] : cases) {
        TfOptionsDlg dialog(context, m_window.get());
        auto *enableBox = Control<QCheckBox>(dialog, optionspage::RuleCollapsing, "chkEnableRuleCollapsing");
        enableBox->setChecked(!enable); // so that either value counts as a change
        enableBox->setChecked(enable);
        Control<QCheckBox>(dialog, optionspage::RuleCollapsing, "chkCollapseRulesOnOpen")->setChecked(onOpen);
        ASSERT_TRUE(dialog.ApplyChanges());
        emit m_window->OpenDocumentRequested(path);
        QApplication::processEvents();
        ASSERT_EQ(Editor()->Filename(), path);
        const bool folded = !Editor()->SendScintilla(QsciScintillaBase::SCI_GETLINEVISIBLE, 1);
        EXPECT_EQ(folded, enable && onOpen) << enable << onOpen;
        // Folding is no edit the user could undo.
        EXPECT_FALSE(Editor()->isUndoAvailable());
        // The file is closed after each case, so the next case opens it afresh with the newly
        // saved options.
        Action("actFileClose")->trigger();
        QApplication::processEvents();
    }
}

} // namespace
