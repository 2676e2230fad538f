// QScintilla's accessible object counts the characters from the
// start of the text to the caret on every change, so the editor hands out a
// plain one while no assistive technology is active, and QScintilla's full
// one (with the text a screen reader reads) once it is.
#include "common/TestSupport.h"
#include "editor/gui/qsStyleMemo.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

TEST(MemoAccessibility, FullTextInterfaceOnlyWhileAssistiveTechnologyIsActive)
{
    TqsStyleMemo memo;
    memo.resize(400, 300);
    memo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
    memo.SetText(QStringLiteral("p { color: red }\nh1 { margin: 0 }\n"));
    memo.SetCaretOffset(4);

    QAccessibleInterface *idle = QAccessible::queryAccessibleInterface(&memo);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->role(), QAccessible::EditableText);
    EXPECT_EQ(idle->object(), &memo);
    EXPECT_EQ(idle->textInterface(), nullptr);

    QAccessible::setActive(true);
    QAccessibleInterface *active = QAccessible::queryAccessibleInterface(&memo);
    ASSERT_NE(active, nullptr);
    ASSERT_NE(active->textInterface(), nullptr);
    EXPECT_EQ(active->textInterface()->characterCount(), memo.TextLength());
    EXPECT_EQ(active->textInterface()->text(0, 1), QStringLiteral("p"));

    // Made while active, it stays: a screen reader may hold on to it.
    QAccessible::setActive(false);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&memo), active);
}

} // namespace
