// Style Insight on a real style memo, offscreen: keys go to the list first,
// the list floats without taking the focus, and an accepted entry lands in
// the text as one undo step.

#include "insight/gui/StyleInsightPopup.h"
#include "common/TestSupport.h"
#include "definitions/u_StyleDefinition.h"
#include "editor/gui/qsStyleMemo.h"
#include "insight/gui/InsightListWindow.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

// Fixture: a real memo is shown with the focus and has the popup attached, with a real 250 ms
// delay, so lists appear only after the event loop runs.
class StyleInsightPopupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            definition.LoadFromFile(test::BinDir() + QStringLiteral("/../data/cssdefs/CSS Level 2.def")));
        memo.SetStyleDefinition(&definition);
        memo.resize(600, 400);
        memo.show();
        memo.setFocus();
        popup.SetStyleDefinition(&definition);
        popup.SetDelay(250);
        // Attaching hooks the popup into the memo's keys, so the tests drive only the memo.
        popup.AttachTo(&memo);
    }
    void Load(const QString &text, int caret)
    {
        memo.SetText(text);
        memo.SetCaretOffset(caret);
    }
    // Runs the event loop for up to three seconds so the 250 ms timer can fire and the list can
    // show.
    bool WaitForList()
    {
        return QTest::qWaitFor([this] { return popup.ListVisible(); }, 3000);
    }
    QString SelectedEntry()
    {
        // The window's current row indexes the insight's entries; -1 means no row is current.
        const int row = popup.Window().CurrentRow();
        return row >= 0 ? popup.Insight().Entries()[row].Text : QString();
    }

    TqsStyleDefinition definition;
    TqsStyleMemo memo;
    TqsStyleInsightPopup popup;
};

TEST_F(StyleInsightPopupTest, TypingNarrowsEnterInsertsThePropertyAndTheValuesFollow)
{
    Load(QStringLiteral("p {\n}\n"), 3);
    QTest::keyClick(&memo, Qt::Key_Return);
    ASSERT_TRUE(WaitForList());
    EXPECT_TRUE(memo.hasFocus()); // the list never takes the focus
    QTest::keyClicks(&memo, QStringLiteral("co"));
    EXPECT_EQ(SelectedEntry(), QStringLiteral("color"));
    QTest::keyClick(&memo, Qt::Key_Return);
    // The memo hands back its text with "\r\n" line breaks, even though the text was loaded with
    // "\n".
    EXPECT_EQ(memo.Text(), QStringLiteral("p {\r\ncolor : \r\n}\r\n"));
    // The value list of "color" follows, with swatches.
    ASSERT_TRUE(WaitForList());
    EXPECT_EQ(popup.Insight().ValueProperty(), QStringLiteral("color"));
    const auto &entries = popup.Insight().Entries();
    EXPECT_TRUE(
        std::any_of(entries.begin(), entries.end(), [](const TqsInsightRecord &r) { return r.Swatch; }));
    // One undo takes the accepted entry back whole.
    memo.Undo();
    EXPECT_EQ(memo.Text(), QStringLiteral("p {\r\nco\r\n}\r\n"));
}

// A space after "display:" at offset 12 queues the value list, and "bl" narrows it to "block".
// Enter inserts it with ";", since none follows, and the rule update is signalled at least once.
TEST_F(StyleInsightPopupTest, AValueIsInsertedWithItsSemicolonAndUpdatesTheRule)
{
    Load(QStringLiteral("p { display: }"), 12);
    QSignalSpy updated(&memo, &TqsStyleMemo::OnRuleUpdated);
    QTest::keyClick(&memo, Qt::Key_Space);
    ASSERT_TRUE(WaitForList());
    QTest::keyClicks(&memo, QStringLiteral("bl"));
    EXPECT_EQ(SelectedEntry(), QStringLiteral("block"));
    QTest::keyClick(&memo, Qt::Key_Return);
    EXPECT_EQ(memo.Text(), QStringLiteral("p { display: block; }"));
    EXPECT_GE(updated.count(), 1);
}

// Escape and a click in the viewport each hide a shown list. A key while a list is pending stops
// it, and waiting 400 ms, past the 250 ms delay, shows nothing appears late.
TEST_F(StyleInsightPopupTest, EscapeAndMouseHideTheListAndAKeyCancelsAPendingOne)
{
    Load(QStringLiteral("p {\n}\n"), 3);
    QTest::keyClick(&memo, Qt::Key_Return);
    ASSERT_TRUE(WaitForList());
    QTest::keyClick(&memo, Qt::Key_Escape);
    EXPECT_FALSE(popup.ListVisible());

    QTest::keyClick(&memo, Qt::Key_Return);
    ASSERT_TRUE(WaitForList());
    QTest::mouseClick(memo.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(popup.ListVisible());

    QTest::keyClick(&memo, Qt::Key_Return);
    EXPECT_TRUE(popup.Insight().IsPending());
    QTest::keyClick(&memo, Qt::Key_A);
    EXPECT_FALSE(popup.Insight().IsPending());
    QTest::qWait(400);
    EXPECT_FALSE(popup.ListVisible());
}

// ShowInsight opens without waiting; caret 10 sits after "color:". On a read-only memo neither
// ShowInsight nor a trigger key leaves anything pending.
TEST_F(StyleInsightPopupTest, CtrlSpaceOpensAtOnceAndReadOnlyDocumentsGetNothing)
{
    Load(QStringLiteral("p { color: }"), 10);
    memo.ShowInsight();
    EXPECT_TRUE(popup.ListVisible());
    EXPECT_EQ(popup.Insight().ValueProperty(), QStringLiteral("color"));
    popup.HideList();

    memo.setReadOnly(true);
    memo.ShowInsight();
    EXPECT_FALSE(popup.ListVisible());
    QTest::keyClick(&memo, Qt::Key_Space);
    EXPECT_FALSE(popup.Insight().IsPending());
}

// With insight switched off, even the Enter-in-a-rule trigger leaves nothing pending.
TEST_F(StyleInsightPopupTest, ADisabledListStaysQuiet)
{
    memo.SetInsightEnabled(false);
    Load(QStringLiteral("p {\n}\n"), 3);
    QTest::keyClick(&memo, Qt::Key_Return);
    EXPECT_FALSE(popup.Insight().IsPending());
}

} // namespace
