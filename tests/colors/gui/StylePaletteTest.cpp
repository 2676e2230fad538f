// The Style Palette panel: what it lists, stepping through occurrences, and
// the text it hands back for the editor.
#include "colors/gui/qsStylePalette.h"
#include "common/FakePrompt.h"
#include "common/TestSupport.h"
#include "model/u_ColorProcs.h"
#include "settings/Settings.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

QString Q(const char *s)
{
    return QString::fromUtf8(s);
}

// The palette fetches the editor's text through OnRequestEditor; answering with editorText lets
// each test set that field to control what the operations read.
class StylePaletteTest : public ::testing::Test
{
protected:
    StylePaletteTest()
    {
        palette.OnRequestEditor = [this] { return editorText; };
    }
    // Returns the first top-level item whose column 0 text matches exactly, or null when none
    // does.
    QTreeWidgetItem *Row(const char *text) const
    {
        const auto found = palette.Tree()->findItems(Q(text), Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }
    // The editor's text as it would be after taking every update.
    void FollowUpdates()
    {
        // Copies each updated text into editorText, so the next request for the editor's text
        // returns the last update, as a real editor would.
        QObject::connect(&palette, &TqsStylePalette::OnSourceUpdated,
                         [this](QObject *, const QString &text) { editorText = text; });
    }

    Settings settings = Settings::InMemory();
    test::FakePrompt prompt;
    TqsStylePalette palette{settings, &prompt};
    QString editorText;
};

// Three distinct colours, with column 1 holding counts. Black, used in body and h1, is bold and
// underlined; White, used only in body, is bold only; #336699 is plain and has one child for each
// of its 2 occurrences.
TEST_F(StylePaletteTest, ListsEachColourWithItsCountAndMarksBodyColours)
{
    palette.SetStyleSheetSource(Q("body { color: black; background: white }\r\np { color: #336699 }\r\n"
                                  "h1 { color: #336699; border: 1px solid black }"));
    ASSERT_EQ(palette.Tree()->topLevelItemCount(), 3);
    QTreeWidgetItem *black = Row("Black");
    QTreeWidgetItem *white = Row("White");
    QTreeWidgetItem *blue = Row("#336699");
    ASSERT_TRUE(black && white && blue);
    EXPECT_EQ(black->text(1), Q("2"));
    EXPECT_EQ(white->text(1), Q("1"));
    EXPECT_EQ(blue->text(1), Q("2"));
    EXPECT_TRUE(black->font(0).bold());
    EXPECT_TRUE(black->font(0).underline());
    EXPECT_TRUE(white->font(0).bold());
    EXPECT_FALSE(white->font(0).underline());
    EXPECT_FALSE(blue->font(0).bold());
    EXPECT_EQ(blue->childCount(), 2);
    EXPECT_TRUE(palette.HasColors());
}

// The text was compared without letter case, so an edit that changed only
// case left the palette on the old text, and the next operation handed the
// old text back to the editor, undoing the edit.
TEST_F(StylePaletteTest, CaseOnlyEditIsNotLostByTheNextOperation)
{
    // The palette's source is upper case, but Lighten works on the lower-case editorText it
    // requests; argument 1 of the signal carries the new text.
    palette.SetStyleSheetSource(Q("P { COLOR: #336699 }"));
    editorText = Q("p { color: #336699 }");
    QSignalSpy updated(&palette, &TqsStylePalette::OnSourceUpdated);
    ASSERT_TRUE(palette.Lighten(cpfAll));
    ASSERT_EQ(updated.count(), 1);
    EXPECT_EQ(updated.at(0).at(1).toString(), Q("p { color: #3872A9 }"));

    // A source that differs from the last update only in letter case must still replace the stored
    // source.
    palette.SetStyleSheetSource(Q("p { color: #3872a9 }"));
    EXPECT_EQ(palette.StyleSheetSource(), Q("p { color: #3872a9 }"));
}

TEST_F(StylePaletteTest, ClickingAColourAgainVisitsItsNextOccurrence)
{
    const QString sheet = Q("a { color: red }\r\nb { color: red }\r\n");
    palette.SetStyleSheetSource(sheet);
    QSignalSpy shown(&palette, &TqsStylePalette::OnShowOccurrence);
    QTreeWidgetItem *red = Row("Red");
    ASSERT_TRUE(red);
    // Three clicks on Red visit the first occurrence, the second, then the first again; argument 1
    // is the 1-based position and argument 2 the length 3 of "red".
    for (int i = 0; i < 3; ++i)
        emit palette.Tree()->itemClicked(red, 0);
    ASSERT_EQ(shown.count(), 3);
    const int first = int(sheet.indexOf(Q("red"))) + 1;
    const int second = int(sheet.lastIndexOf(Q("red"))) + 1;
    EXPECT_EQ(shown.at(0).at(1).toInt(), first);
    EXPECT_EQ(shown.at(1).at(1).toInt(), second);
    EXPECT_EQ(shown.at(2).at(1).toInt(), first);
    EXPECT_EQ(shown.at(0).at(2).toInt(), 3);
}

// #f00, red and rgb(255, 0, 0) all count as the focused colour, and all three become #123456 in a
// single update; the focus then follows to the new colour.
TEST_F(StylePaletteTest, ReplaceRewritesEveryOccurrenceInOneUpdate)
{
    FollowUpdates();
    editorText = Q("a { color: #f00 }\r\nb { background: red; border: 2px solid rgb(255, 0, 0) }");
    palette.SetStyleSheetSource(editorText);
    palette.FocusColor(RgbHex(0xFF0000));
    QSignalSpy updated(&palette, &TqsStylePalette::OnSourceUpdated);
    ASSERT_TRUE(palette.ReplaceFocusedWith(RgbHex(0x123456), cpfAll));
    ASSERT_EQ(updated.count(), 1);
    EXPECT_EQ(editorText, Q("a { color: #123456 }\r\nb { background: #123456; border: 2px solid #123456 }"));
    EXPECT_EQ(palette.FocusedColor(), std::optional<TColor>(RgbHex(0x123456)));
}

// No source is set, so Darken works on the editor text. #8A8A8A becomes Gray and #808080 becomes
// #757575, each changed once from the original, and the rebuilt tree counts Gray once.
TEST_F(StylePaletteTest, DarkenChangesEachOccurrenceOnce)
{
    FollowUpdates();
    editorText = Q("a { color: #8A8A8A }\r\nb { color: #808080 }");
    QSignalSpy updated(&palette, &TqsStylePalette::OnSourceUpdated);
    ASSERT_TRUE(palette.Darken(cpfAll));
    ASSERT_EQ(updated.count(), 1);
    EXPECT_EQ(editorText, Q("a { color: Gray }\r\nb { color: #757575 }"));
    ASSERT_TRUE(Row("Gray") && Row("#757575"));
    EXPECT_EQ(Row("Gray")->text(1), Q("1"));
}

// An ascending sort on column 0 orders black, gray, white by luminance; setting a shorter source
// rebuilds the tree, and the test checks that the user's sort is kept.
TEST_F(StylePaletteTest, SortingByColourOrdersByLuminance)
{
    palette.SetStyleSheetSource(
        Q("a { color: white } b { color: black } c { color: gray; background: gray }"));
    palette.Tree()->sortByColumn(0, Qt::AscendingOrder);
    ASSERT_EQ(palette.Tree()->topLevelItemCount(), 3);
    EXPECT_EQ(palette.Tree()->topLevelItem(0)->text(0), Q("Black"));
    EXPECT_EQ(palette.Tree()->topLevelItem(2)->text(0), Q("White"));
    // The user's sort survives a rebuild.
    palette.SetStyleSheetSource(Q("a { color: white } b { color: black }"));
    EXPECT_EQ(palette.Tree()->topLevelItem(0)->text(0), Q("Black"));
}

} // namespace
