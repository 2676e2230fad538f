// The luminosity box of the edit tool bar: it is offered only for a colour
// value under the caret that has a luminance of its own and may be edited,
// and a new number rewrites that value in its own notation as one undo step.
#include "app/gui/QuietUserInterface.h"
#include "app/gui/RuleSelectionFlow.h"
#include "app/gui/f_SKEditMain.h"
#include "base/UserPrompt.h"
#include "common/TestSupport.h"
#include "editor/gui/DocumentCommands.h"
#include "editor/gui/EditorPanes.h"
#include "editor/gui/qsStyleMemo.h"
#include "settings/Settings.h"
#include "settings/gui/SessionState.h"
#include "widgets/gui/qsBarHSLSpinEdit.h"

#include <QMainWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QWidgetAction>

#include <gtest/gtest.h>

using namespace skelmar;
using namespace skelmar::test;

namespace {

// A document with "|" where the caret goes.
struct CaretText
{
    QString text;
    int caret;
};

CaretText SplitCaret(const char *marked)
{
    QString text = QString::fromUtf8(marked);
    const int caret = int(text.indexOf(u'|'));
    text.remove(caret, 1);
    return {text, caret};
}

// One pane, the flow and the box on a tool bar, as the main window has them.
class LuminosityBoxTest : public ::testing::Test
{
protected:
    LuminosityBoxTest()
    {
        panes = new TqsEditorPanes(&prompt, &window);
        window.setCentralWidget(panes);
        flow = new TqsRuleSelectionFlow(
            window.statusBar(), [](Cmd, bool) {}, &prompt, nullptr, &window);
        flow->AttachPanes(panes);
        QToolBar *bar = window.addToolBar(QStringLiteral("Edit"));
        box = new TqsBarHSLSpinEdit(bar);
        action = new QWidgetAction(bar);
        action->setDefaultWidget(box);
        bar->addAction(action);
        flow->SetLuminosityBox(box, action);
        window.resize(800, 600);
        window.show();
    }
    TqsStyleMemo *Memo() { return panes->CurrentPane()->StyleMemo(); }
    // Loads the document and puts the caret at its "|".
    QString Load(const char *marked, bool readOnly = false)
    {
        const CaretText doc = SplitCaret(marked);
        Memo()->SetText(doc.text);
        Memo()->setReadOnly(readOnly);
        Memo()->SetCaretOffset(doc.caret);
        QCoreApplication::processEvents();
        flow->UpdateRuleCommands(Memo()->IsInRule());
        return doc.text;
    }

    QMainWindow window;
    FakePrompt prompt{PromptAnswer::No};
    TqsEditorPanes *panes = nullptr;
    TqsRuleSelectionFlow *flow = nullptr;
    TqsBarHSLSpinEdit *box = nullptr;
    QWidgetAction *action = nullptr;
};

TEST_F(LuminosityBoxTest, OfferedOnlyForAnEditableColourWithALuminance)
{
    struct Case
    {
        const char *text;
        bool readOnly;
        bool shown;
        TqsHsl hsl; // when shown
    };
    const Case cases[] = {
        {"p { color: #ff|0000 }", false, true, {0, 240, 120}},
        {"p { color: #ff0000| }", false, true, {0, 240, 120}},
        {"p { color: rgb(0, |0, 255) !important }", false, true, {159, 240, 120}},
        {"p { border: 1px solid #80|8080 }", false, true, {0, 0, 120}},
        {"p { color: #f|00 /* brand */ }", false, true, {0, 240, 120}},
        {"p { color: #ff|0000 }", true, false, {}},             // read-only document
        {"p { color: r|ed }", false, false, {}},                // a named colour
        {"p { color: Butt|onFace }", false, false, {}},         // a system colour
        {"p { border: 1|px solid #808080 }", false, false, {}}, // the word is no colour
        {"p { margin: |0 }", false, false, {}},
        {"p { color: #ff0000 }\n|", false, false, {}}, // out of the rule
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        Load(c.text, c.readOnly);
        ASSERT_EQ(flow->LuminosityBoxShown(), c.shown);
        EXPECT_EQ(action->isVisible(), c.shown);
        EXPECT_EQ(box->isEnabled(), c.shown);
        if (c.shown) {
            EXPECT_EQ(box->HSL(), c.hsl);
            EXPECT_EQ(box->value(), c.hsl.luminance);
        }
    }
}

TEST_F(LuminosityBoxTest, NewLuminosityRewritesTheColourInItsNotationAsOneUndoStep)
{
    struct Case
    {
        const char *text;
        const char *expected;
    };
    // Luminosity 180 turns pure red into #FF8080.
    const Case cases[] = {
        {"p { color: #ff|0000 }", "p { color: #FF8080 }"},
        {"p { color: #f|00 }", "p { color: #FF8080 }"},
        {"p { color: rgb(255, |0, 0) !important }", "p { color: rgb(255, 128, 128) !important }"},
        {"p { color: rgb(100%, 0%, |0%) }", "p { color: rgb(100%, 50.2%, 50.2%) }"},
        {"p { color:#ff|0000!important; }", "p { color:#FF8080 !important; }"},
        // One word of several: "!important" stays once, after the other words.
        {"p { border: 1px solid #ff|0000 !important }", "p { border: 1px solid #FF8080 !important }"},
        // A comment in the value is kept.
        {"p { color: #f|00 /* brand */ }", "p { color: #FF8080 /* brand */ }"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const QString original = Load(c.text);
        ASSERT_TRUE(flow->LuminosityBoxShown());
        box->setValue(180);
        const QString expected = QString::fromUtf8(c.expected);
        EXPECT_EQ(Memo()->Text(), expected);
        EXPECT_TRUE(flow->ColorEdited());
        // The caret is before the new value.
        const qsizetype valueStart =
            expected.indexOf(u'#') >= 0 ? expected.indexOf(u'#') : expected.indexOf(u"rgb");
        EXPECT_EQ(Memo()->CaretOffset(), int(valueStart));
        Memo()->Undo();
        EXPECT_EQ(Memo()->Text(), original);
        flow->EndColorEdit();
    }
}

TEST_F(LuminosityBoxTest, BoxFollowsTheCaretToAnotherValueOfTheSameRule)
{
    const QString original = Load("p { color: #ff|0000; background: #800000; margin: 0 }");
    EXPECT_EQ(box->value(), 120);
    const int navy = int(original.indexOf(u"#800000")) + 2;
    Memo()->SetCaretOffset(navy);
    QCoreApplication::processEvents();
    ASSERT_TRUE(flow->LuminosityBoxShown());
    EXPECT_EQ(box->value(), 60);
    box->setValue(120);
    EXPECT_EQ(Memo()->Text(), QStringLiteral("p { color: #ff0000; background: #FF0000; margin: 0 }"));
    flow->EndColorEdit();
    Memo()->SetCaretOffset(int(original.indexOf(u"0 }")));
    QCoreApplication::processEvents();
    EXPECT_FALSE(flow->LuminosityBoxShown());
}

TEST_F(LuminosityBoxTest, SpinningThroughWhiteKeepsTheHueUntilTheBoxIsLeft)
{
    const QString original = Load("p { color: #33|66cc }");
    const TqsHsl start = box->HSL();
    box->setValue(240);
    EXPECT_EQ(Memo()->Text(), QStringLiteral("p { color: #FFFFFF }"));
    // Back down: the box still has the old hue and saturation, which white
    // itself no longer carries.
    box->setValue(start.luminance);
    EXPECT_EQ(Memo()->Text(), QStringLiteral("p { color: #3366CC }"));
    EXPECT_EQ(box->HSL(), start);
    Memo()->Undo();
    Memo()->Undo();
    EXPECT_EQ(Memo()->Text(), original);

    // Once the box is left, it follows the text again.
    Memo()->SetCaretOffset(13);
    box->setValue(240);
    Q_EMIT box->editingFinished();
    EXPECT_FALSE(flow->ColorEdited());
    EXPECT_EQ(box->HSL(), (TqsHsl{0, 0, 240}));
}

TEST_F(LuminosityBoxTest, TypedNumberRewritesOnceWhenComplete)
{
    const QString original = Load("p { color: #ff|0000 }");
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("180"));
    EXPECT_EQ(Memo()->Text(), original); // nothing per digit
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(Memo()->Text(), QStringLiteral("p { color: #FF8080 }"));
    Memo()->Undo();
    EXPECT_EQ(Memo()->Text(), original);
}

TEST(BarHSLSpinEditTest, NumberEditsItsComponentAndOnlyUserChangesAreReported)
{
    TqsBarHSLSpinEdit box;
    QSignalSpy changed(&box, &TqsBarHSLSpinEdit::OnColorChanged);
    box.SetColor(0x0000FF); // red, in the 0x00BBGGRR layout
    box.SetHSL({10, 20, 30});
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(box.value(), 30);

    struct Case
    {
        TqsHSLSpinType type;
        int shown; // the component the number shows for red
        TqsHsl afterStepUp;
        int reports;
    };
    const Case cases[] = {
        {qscsHue, 0, {1, 240, 120}, 1},
        {qscsSaturation, 240, {0, 240, 120}, 0}, // already at the top of the range
        {qscsLuminosity, 120, {0, 240, 121}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.type));
        changed.clear();
        box.SetHSLSpinType(c.type);
        box.SetColor(0x0000FF);
        EXPECT_EQ(box.value(), c.shown);
        box.stepUp();
        EXPECT_EQ(box.HSL(), c.afterStepUp);
        EXPECT_EQ(changed.count(), c.reports);
    }
    EXPECT_EQ(box.maximum(), 240);
    box.SetHSLSpinType(qscsHue);
    EXPECT_EQ(box.maximum(), 239);
}

TEST(LuminosityToolBarTest, MainWindowShowsTheBoxOnTheEditToolBar)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Settings settings = Settings::InMemory();
    InMemorySessionState session;
    settings.SetShortcutFile(dir.filePath(QStringLiteral("shortcut.dat")));
    settings.SetLCaseColorHex(true);
    TfSKEditMain window(settings, session, QStringList{}, dir.path());
    window.SetUserInterface(std::make_unique<FakePrompt>(PromptAnswer::No),
                            std::make_unique<NoFileDialogs>());
    ASSERT_TRUE(window.Create());
    QWidgetAction *luminosity = window.LuminosityAction();
    ASSERT_NE(luminosity, nullptr);
    EXPECT_EQ(luminosity->objectName(), QStringLiteral("Luminosity"));
    auto *bar = window.findChild<QToolBar *>(QStringLiteral("tbEdit"));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->actions().contains(luminosity));
    EXPECT_FALSE(luminosity->isVisible());

    TqsStyleMemo *memo = window.findChild<TqsEditorPanes *>()->CurrentPane()->StyleMemo();
    const CaretText doc = SplitCaret("h1 { color: red }\np { background: #80|0000 }\n");
    memo->SetText(doc.text);
    memo->SetCaretOffset(doc.caret);
    QCoreApplication::processEvents();
    ASSERT_TRUE(luminosity->isVisible());
    ASSERT_TRUE(luminosity->isEnabled());
    auto *box = qobject_cast<TqsBarHSLSpinEdit *>(luminosity->defaultWidget());
    ASSERT_NE(box, nullptr);
    QCoreApplication::processEvents(); // the tool bar lays out the shown box
    EXPECT_TRUE(box->isVisible());     // not pushed into the bar's overflow menu
    EXPECT_EQ(box->value(), 60);
    box->setValue(120);
    // The settings' lower-case hex applies to the rewritten value.
    EXPECT_TRUE(memo->Text().contains(QStringLiteral("background: #ff0000 }"))) << memo->Text().toStdString();

    // Another view hides the box; back in the editor it follows the caret again.
    window.SwitchView(TfSKEditMain::ViewSiteSummary);
    EXPECT_FALSE(luminosity->isVisible());
    window.SwitchView(TfSKEditMain::ViewEdit);
    EXPECT_TRUE(luminosity->isVisible());

    memo->SetCaretOffset(int(doc.text.indexOf(u"red")) + 1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(luminosity->isVisible());
}

} // namespace
