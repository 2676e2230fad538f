// How the style memo shows things offscreen: property names coloured by the
// active definition, the mouse cursors of Ctrl+hover links, the placeholder
// of a folded rule (drawn where the editor says, unfolded by a double click),
// and the rule mark kept while the Style Inspector is active.
#include "common/TestSupport.h"
#include "definitions/u_StyleDefinition.h"
#include "editor/CssTokenizer.h"
#include "editor/gui/qsStyleMemo.h"
#include "editor/gui/qsStyleMemoCursors.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace skelmar;
namespace el = skelmar::css_element;

namespace {

class StyleMemoLookTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        memo.resize(600, 400);
        memo.show();
        memo.setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
    }

    void Load(const QString &text)
    {
        memo.SetText(text);
        memo.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1L);
    }

    int Offset(const QString &needle) const
    {
        const int at = int(memo.LfText().indexOf(needle));
        EXPECT_GE(at, 0) << needle.toStdString();
        return at;
    }

    // The style the editor holds now (no colouring is asked for here).
    int StyleOf(const QString &needle) const
    {
        return int(memo.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, memo.OffsetToPos(Offset(needle))));
    }

    // The middle of the character that `needle` begins with, in viewport coordinates.
    QPoint PointOf(const QString &needle) const
    {
        const long pos = memo.OffsetToPos(Offset(needle));
        const int x = int(memo.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, pos));
        const int y = int(memo.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, pos));
        const int height = int(memo.SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0UL));
        return {x + 2, y + height / 2};
    }

    void MoveMouse(const QPoint &point, Qt::KeyboardModifiers modifiers)
    {
        QMouseEvent move(QEvent::MouseMove, point, memo.viewport()->mapToGlobal(point), Qt::NoButton,
                         Qt::NoButton, modifiers);
        QApplication::sendEvent(memo.viewport(), &move);
    }

    // What a mouse sends for a double click. (A double click recorded here
    // makes the next press within the interval a triple click.)
    void DoubleClick(const QPoint &point)
    {
        QTest::mousePress(memo.viewport(), Qt::LeftButton, {}, point);
        QTest::mouseRelease(memo.viewport(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(memo.viewport(), Qt::LeftButton, {}, point);
        QTest::mouseRelease(memo.viewport(), Qt::LeftButton, {}, point);
    }

    bool Expanded(int line) const
    {
        return memo.SendScintilla(QsciScintillaBase::SCI_GETFOLDEXPANDED, line) != 0;
    }

    TqsStyleMemo memo;
};

void AddProperties(TqsStyleDefinition &definition, const QString &name, const QStringList &properties)
{
    definition.DisplayName = name;
    for (const QString &property : properties) {
        TqsCssPropertyDef def;
        def.Name = property;
        definition.Properties.append(def);
    }
}

TEST_F(StyleMemoLookTest, PropertyNamesFollowTheActiveDefinition)
{
    TqsStyleDefinition narrow;
    AddProperties(narrow, QStringLiteral("Narrow"), {QStringLiteral("color")});
    TqsStyleDefinition wide;
    AddProperties(wide, QStringLiteral("Wide"), {QStringLiteral("color"), QStringLiteral("Foo-Bar")});
    Load(QStringLiteral("p { foo-bar: 1; color: red }\n"));
    const int fooBar = Offset(QStringLiteral("foo-bar"));

    // No definition: every name is a property.
    EXPECT_EQ(StyleOf(QStringLiteral("foo-bar")), el::Property);
    EXPECT_EQ(StyleOf(QStringLiteral("color")), el::Property);

    // Setting a definition recolours the text at once; what it lacks is no
    // property, and so no property-help link either.
    memo.SetStyleDefinition(&narrow);
    EXPECT_EQ(StyleOf(QStringLiteral("foo-bar")), el::Plain);
    EXPECT_EQ(StyleOf(QStringLiteral("color")), el::Property);
    EXPECT_EQ(memo.LinkPropertyAt(fooBar), QString());
    EXPECT_EQ(memo.LinkPropertyAt(Offset(QStringLiteral("color"))), QStringLiteral("color"));

    // Another definition brings its own names (matched without regard to case).
    memo.SetStyleDefinition(&wide);
    EXPECT_EQ(StyleOf(QStringLiteral("foo-bar")), el::Property);
    EXPECT_EQ(memo.LinkPropertyAt(fooBar), QStringLiteral("foo-bar"));

    // Typed text is coloured with the same names.
    memo.SetStyleDefinition(&narrow);
    memo.SetCaretOffset(Offset(QStringLiteral("}")));
    QTest::keyClicks(&memo, QStringLiteral("; foo-bar: 2; color: blue"));
    memo.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1L); // typed text is styled when painted
    const int typed = int(memo.LfText().lastIndexOf(QStringLiteral("foo-bar")));
    EXPECT_EQ(int(memo.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, memo.OffsetToPos(typed))), el::Plain);
    const int typedColor = int(memo.LfText().lastIndexOf(QStringLiteral("color")));
    EXPECT_EQ(int(memo.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, memo.OffsetToPos(typedColor))),
              el::Property);

    // Back to none: all names are properties again.
    memo.SetStyleDefinition(nullptr);
    EXPECT_EQ(StyleOf(QStringLiteral("foo-bar")), el::Property);
}

TEST_F(StyleMemoLookTest, LinkCursorsFollowTheKindOfLink)
{
    Load(QStringLiteral("@import url(\"print.css\");\np { color: red; background: url(a.png) }\n"));
    memo.SetFilename(QStringLiteral("/site/css/main.css"));
    struct Step
    {
        const char *needle;
        bool ctrl;
        Qt::CursorShape shape;
    };
    // In this order: each step starts from the cursor the one before left.
    const Step steps[] = {
        {"color", true, Qt::BitmapCursor},           // property help
        {"url(a", true, Qt::PointingHandCursor},     // a URL value
        {"color", true, Qt::BitmapCursor},           // from one link straight to another
        {"p {", true, Qt::IBeamCursor},              // a selector is no link
        {"print.css", true, Qt::PointingHandCursor}, // @import
        {"print.css", false, Qt::IBeamCursor},       // Ctrl let go
        {"color", false, Qt::IBeamCursor},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(std::string(step.needle) + (step.ctrl ? " with Ctrl" : ""));
        MoveMouse(PointOf(QString::fromLatin1(step.needle)),
                  step.ctrl ? Qt::ControlModifier : Qt::NoModifier);
        const QCursor cursor = memo.viewport()->cursor();
        EXPECT_EQ(cursor.shape(), step.shape);
        if (step.shape == Qt::BitmapCursor) {
            EXPECT_EQ(cursor.hotSpot(), PropertyHelpCursor().hotSpot());
            EXPECT_EQ(cursor.pixmap().toImage(), PropertyHelpCursor().pixmap().toImage());
        }
    }
    // The help cursor is drawn once and kept.
    EXPECT_EQ(&PropertyHelpCursor(), &PropertyHelpCursor());
    EXPECT_FALSE(PropertyHelpCursor().pixmap().isNull());
}

TEST_F(StyleMemoLookTest, FoldPlaceholderLooksLikeAnAtRuleAndUnfoldsOnDoubleClick)
{
    // A colour nothing else on screen has shows exactly where the placeholder is drawn.
    const TColor magenta = 0xFF00FF;
    TqsStyleMemoParser parser;
    TqsColorElementRec atRule = parser.Element(el::AtRule);
    atRule.Foreground = magenta;
    atRule.UseDefaultForeground = false;
    parser.SetElement(el::AtRule, atRule);
    TqsColorElementRec plain = parser.Element(el::Plain);
    plain.Background = 0xF0F0F0;
    parser.SetElement(el::Plain, plain);
    memo.SetColorParser(&parser);
    TqsEditorSettings settings;
    settings.FontName = QStringLiteral("DejaVu Sans Mono");
    settings.FontSize = 14;
    memo.SetEditorSettings(settings);
    EXPECT_EQ(
        memo.SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, QsciScintillaBase::STYLE_FOLDDISPLAYTEXT),
        long(magenta));
    EXPECT_EQ(
        memo.SendScintilla(QsciScintillaBase::SCI_STYLEGETBACK, QsciScintillaBase::STYLE_FOLDDISPLAYTEXT),
        0xF0F0F0L);
    EXPECT_EQ(memo.FoldPlaceholder(), QStringLiteral("{ + }"));

    memo.SetAllowRuleCollapse(true);
    Load(QStringLiteral("a.first {\n x: 1\n}\nb {\n y: 2\n}\nc { z: 3 }\n"));
    memo.CollapseAll();
    ASSERT_FALSE(Expanded(0));
    ASSERT_FALSE(Expanded(3));
    EXPECT_TRUE(memo.FoldPlaceholderRect(6).isEmpty()); // one line: nothing folds
    const QRect box = memo.FoldPlaceholderRect(0);
    ASSERT_FALSE(box.isEmpty());

    // Every pixel of the placeholder colour (mostly covered by a glyph) lies
    // in the box the clicks are tested against.
    const QImage image = memo.viewport()->grab().toImage();
    const auto magentaish = [](QColor c) { return c.red() > 200 && c.blue() > 200 && c.green() < 100; };
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (magentaish(image.pixelColor(x, y)))
                (box.contains(x, y) || memo.FoldPlaceholderRect(3).contains(x, y) ? inside : outside)++;
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);

    // The hand over the placeholder, the text cursor beside it.
    MoveMouse(box.center(), Qt::NoModifier);
    EXPECT_EQ(memo.viewport()->cursor().shape(), Qt::PointingHandCursor);
    MoveMouse(PointOf(QStringLiteral("first")), Qt::NoModifier);
    EXPECT_EQ(memo.viewport()->cursor().shape(), Qt::IBeamCursor);

    // A double click on the placeholder unfolds that rule only; one on a
    // folded header's text leaves its rule folded.
    DoubleClick(box.center());
    EXPECT_TRUE(Expanded(0));
    EXPECT_FALSE(Expanded(3));
    EXPECT_TRUE(memo.FoldPlaceholderRect(0).isEmpty());
    DoubleClick(PointOf(QStringLiteral("b {")));
    EXPECT_FALSE(Expanded(3));
    EXPECT_EQ(memo.LfText(), QStringLiteral("a.first {\n x: 1\n}\nb {\n y: 2\n}\nc { z: 3 }\n"));
}

TEST_F(StyleMemoLookTest, RuleMarkStaysWhileTheInspectorIsActive)
{
    Load(QStringLiteral("a { x: 1 }\nb { y: 2 }\n"));
    struct Action
    {
        const char *name;
        std::function<void()> run;
    };
    const QPoint inText = PointOf(QStringLiteral("x:"));
    const Action actions[] = {
        {"key press", [&] { QTest::keyClick(&memo, Qt::Key_Right); }},
        {"left click", [&] { QTest::mouseClick(memo.viewport(), Qt::LeftButton, {}, inText); }},
        {"right click", [&] { QTest::mouseClick(memo.viewport(), Qt::RightButton, {}, inText); }},
        {"focus leaves", [&] { memo.clearFocus(); }},
    };
    for (const bool active : {true, false}) {
        memo.SetInspectorActive(active);
        EXPECT_EQ(memo.InspectorActive(), active);
        for (const Action &action : actions) {
            SCOPED_TRACE(std::string(action.name) + (active ? ", inspector active" : ", inspector inactive"));
            memo.SetCaretOffset(4);
            memo.MarkRule();
            ASSERT_TRUE(memo.IsRuleMarked());
            action.run();
            // Losing the focus never ends the mark; keys and clicks do unless the inspector is active.
            const bool kept = active || std::string(action.name) == "focus leaves";
            EXPECT_EQ(memo.IsRuleMarked(), kept);
            EXPECT_EQ(memo.markersAtLine(0) != 0, kept);
        }
    }
    // An explicit request still clears it.
    memo.SetInspectorActive(true);
    memo.MarkRule();
    memo.ClearRuleMark();
    EXPECT_FALSE(memo.IsRuleMarked());
}

} // namespace
