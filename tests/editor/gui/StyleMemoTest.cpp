// The style memo offscreen: the order of its rule events while the caret
// moves and the user types, recorded with QSignalSpy; its rule queries on
// real editor text; and its rule commands.
#include "common/TestSupport.h"
#include "definitions/u_StyleDefinition.h"
#include "editor/AutoReplaceStore.h"
#include "editor/StyleMemoTexts.h"
#include "editor/gui/qsStyleMemo.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

// Records every rule event of a memo, in order, as short texts.
class EventLog : public QObject
{
public:
    // Connects to five rule signals. An entry reads "enter s e" with the rule's start and end
    // offsets, or "selector" followed by the new selector text.
    explicit EventLog(TqsStyleMemo &memo)
    {
        connect(&memo, &TqsStyleMemo::OnEnterRule, this,
                [this](TqsStyleMemo *, int s, int e) { log << QStringLiteral("enter %1 %2").arg(s).arg(e); });
        connect(&memo, &TqsStyleMemo::OnExitRule, this, [this] { log << QStringLiteral("exit"); });
        connect(&memo, &TqsStyleMemo::OnRuleUpdated, this, [this] { log << QStringLiteral("updated"); });
        connect(&memo, &TqsStyleMemo::OnRulesChanged, this, [this] { log << QStringLiteral("changed"); });
        connect(&memo, &TqsStyleMemo::OnNewSelector, this,
                [this](TqsStyleMemo *, const QString &s) { log << QStringLiteral("selector ") + s; });
    }
    QStringList Take()
    {
        // Edits made outside a key press are reported once control returns
        // to the event loop.
        QCoreApplication::processEvents();
        // Hands out the entries gathered so far and empties the log, so each check sees only the
        // events since the previous Take.
        return std::exchange(log, {});
    }
    QStringList log;
};

class StyleMemoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        memo.resize(600, 400);
        memo.show();
        memo.setFocus();
    }
    // The events raised by SetText itself are thrown away, so a test starts from an empty log.
    void Load(const QString &text)
    {
        memo.SetText(text);
        events.Take();
    }
    void Type(const QString &text) { QTest::keyClicks(&memo, text); }

    TqsStyleMemo memo;
    // Built after memo because it is declared after it, and destroyed before it, so the memo's
    // signals never reach a log that is gone.
    EventLog events{memo};
};

TEST_F(StyleMemoTest, CaretMovesRaiseEnterAndExitInOrder)
{
    // In the first line the braces sit at offsets 2 and 9, so putting the caret at 4 logs "enter 2
    // 9".
    Load(QStringLiteral("a { x: 1 }\nb { y: 2 }\n"));
    memo.SetCaretOffset(4);
    EXPECT_EQ(events.Take(), QStringList{QStringLiteral("enter 2 9")});
    // Moving within the same rule logs nothing.
    QTest::keyClick(&memo, Qt::Key_Right);
    QTest::keyClick(&memo, Qt::Key_Right);
    EXPECT_EQ(events.Take(), QStringList{});
    QTest::keyClick(&memo, Qt::Key_End); // after "}": outside
    EXPECT_EQ(events.Take(), QStringList{QStringLiteral("exit")});
    // The second line starts at offset 11, and its braces sit at 13 and 20. Moving left from the
    // line's end puts the caret before "}", inside the rule.
    QTest::keyClick(&memo, Qt::Key_Down); // line 2, at its end: after its "}"
    QTest::keyClick(&memo, Qt::Key_Left);
    EXPECT_EQ(events.Take(), QStringList{QStringLiteral("enter 13 20")});
    // Leaving b's rule for a's logs only the new enter, with no exit in between.
    memo.SetCaretOffset(5); // straight into the first rule
    EXPECT_EQ(events.Take(), QStringList{QStringLiteral("enter 2 9")});
}

TEST_F(StyleMemoTest, OffsetsCountCharactersNotBytes)
{
    // "{" sits at offset 11 and "}" at 15 because é and € count as one character each. A byte
    // count would put them further along.
    Load(QStringLiteral("/* é€ */ a { x }"));
    memo.SetCaretOffset(13);
    EXPECT_EQ(events.Take(), QStringList{QStringLiteral("enter 11 15")});
    QString text;
    // The rule text comes back trimmed of the spaces inside the braces.
    ASSERT_TRUE(memo.GetRuleText(text));
    EXPECT_EQ(text, QStringLiteral("x"));
}

TEST_F(StyleMemoTest, TypingANewRuleRaisesNewSelector)
{
    // With brace completion on, typing "{" adds a line break, a tab, a line break and "}". Text()
    // returns CRLF breaks, while offsets count LF: "{" is at 18, the caret at 21 and "}" at 22.
    memo.AutoCompleteBraces = true;
    Load(QStringLiteral("a { x: 1 }\n"));
    memo.SetCaretOffset(11);
    events.Take();
    Type(QStringLiteral("p.note {"));
    EXPECT_EQ(memo.Text(), QStringLiteral("a { x: 1 }\r\np.note {\r\n\t\r\n}"));
    EXPECT_EQ(memo.CaretOffset(), 21);
    // The order expected after the "{": the new selector, the rule update, the rules change, and
    // finally the enter for the new rule.
    const QStringList expected{QStringLiteral("selector p.note"), QStringLiteral("updated"),
                               QStringLiteral("changed"), QStringLiteral("enter 18 22")};
    EXPECT_EQ(events.Take(), expected);
    // Typing the declaration: letters raise nothing, ";" updates the rule.
    Type(QStringLiteral("color: red"));
    EXPECT_EQ(events.Take(), QStringList{});
    Type(QStringLiteral(";"));
    EXPECT_EQ(events.Take(), QStringList{QStringLiteral("updated")});
    // One undo takes the whole brace completion back as one step.
    memo.Undo();
    memo.Undo();
    EXPECT_TRUE(memo.Text().endsWith(QStringLiteral("p.note {"))) << memo.Text().toStdString();
}

TEST_F(StyleMemoTest, EnterIsRaisedAfterEditsMovedTheRule)
{
    // The braces of a's rule sit at 8 and 12.
    Load(QStringLiteral("aaaaaaaa{ x } b{ y }"));
    memo.SetCaretOffset(10);
    EXPECT_EQ(events.Take(), QStringList{QStringLiteral("enter 8 12")});
    // Text in front of the rule goes (the caret stays in a's rule); b's rule
    // lands on the offsets the editor remembered for a's.
    memo.SendScintilla(QsciScintillaBase::SCI_DELETERANGE, 0UL, 7L);
    EXPECT_EQ(memo.CaretOffset(), 3);
    EXPECT_EQ(events.Take(), QStringList{});
    memo.SetCaretOffset(10);
    // The enter must be logged even though the offsets equal the remembered ones, because it is a
    // different rule.
    EXPECT_EQ(events.Take(), QStringList{QStringLiteral("enter 8 12")});
}

TEST_F(StyleMemoTest, DeletingBracesReportsRulesChangedOnce)
{
    Load(QStringLiteral("a { x }\nb { y }\nc { z }"));
    // The selection from 0 to 16 covers the first two rules, their braces included.
    memo.SetSelection(0, 16);
    events.Take();
    QTest::keyClick(&memo, Qt::Key_Delete);
    const QStringList log = events.Take();
    EXPECT_EQ(log.count(QStringLiteral("changed")), 1) << log.join(u'|').toStdString();
    // A deleted selection of declarations updates the rule.
    Load(QStringLiteral("a { x: 1; y: 2 }"));
    memo.SetCaretOffset(4);
    events.Take();
    // The selection from 4 to 9 covers "x: 1;" inside the rule.
    memo.SetSelection(4, 9);
    QTest::keyClick(&memo, Qt::Key_Backspace);
    EXPECT_TRUE(events.Take().contains(QStringLiteral("updated")));
}

TEST_F(StyleMemoTest, AwkwardPlacesAreHandled)
{
    // Unterminated last rule, an @media head, a selection that is a rule.
    Load(QStringLiteral("@media print {\n  a { x: 1 }\n}\nb { y"));
    // The last rule has no closing brace, so the caret inside it is not in a rule and no rule text
    // is found.
    memo.SetCaretOffset(int(memo.Text().size()) - 3); // inside "b { y"
    EXPECT_FALSE(memo.IsInRule());
    QString text;
    EXPECT_FALSE(memo.GetRuleText(text));
    // Offset 14 is just after the "{" of "@media print {", which is the head of the block and not
    // a rule.
    memo.SetCaretOffset(14); // the @media block's head, before "a"
    EXPECT_FALSE(memo.IsInRule());
    // The inner rule starts at offset 15 after two spaces; "{" is at 19 and x at 21.
    memo.SetCaretOffset(21); // inside the inner rule
    EXPECT_TRUE(memo.GetRuleText(text));
    EXPECT_EQ(text, QStringLiteral("x: 1"));
    QString selector;
    ASSERT_TRUE(memo.GetSelectorAtCaret(selector));
    EXPECT_EQ(selector, QStringLiteral("a"));
    memo.SetSelection(19, 27); // exactly "{ x: 1 }"
    int start = -1;
    int end = -1;
    // start and end are the offsets of the two braces themselves: "}" is at 26, not one past it.
    ASSERT_TRUE(memo.FindRule(start, end, frQuery, text));
    EXPECT_EQ(start, 19);
    EXPECT_EQ(end, 26);
    EXPECT_EQ(text, QStringLiteral("x: 1"));
}

TEST_F(StyleMemoTest, SelectMarkAndFormatARule)
{
    Load(QStringLiteral("h1 { color:red;  margin : 0 }\np { }"));
    memo.SetCaretOffset(8);
    // "{" sits at 3 and "}" at 28. The selection covers both braces, so it ends at 29.
    ASSERT_TRUE(memo.SelectRule());
    EXPECT_EQ(memo.SelStart(), 3);
    EXPECT_EQ(memo.SelEnd(), 29);
    memo.MarkRule();
    EXPECT_TRUE(memo.IsRuleMarked());
    memo.ClearRuleMark();
    EXPECT_FALSE(memo.IsRuleMarked());

    memo.SetCaretOffset(8);
    // FormatRule(true) puts each declaration on its own tab-indented line, and the caret lands at
    // 4, just after "{".
    memo.RuleFormat.colonStr = QStringLiteral(":");
    memo.FormatRule(true);
    EXPECT_EQ(memo.Text(), QStringLiteral("h1 {\r\n\tcolor:red;\r\n\tmargin : 0\r\n}\r\np { }"));
    EXPECT_EQ(memo.CaretOffset(), 4);
    memo.Undo(); // one step
    EXPECT_EQ(memo.Text(), QStringLiteral("h1 { color:red;  margin : 0 }\r\np { }"));
}

TEST_F(StyleMemoTest, ToggleCommentTwiceRestores)
{
    Load(QStringLiteral("a { x: 1 }"));
    // The selection 4 to 8 is "x: 1". Wrapping it in a comment grows it by the four comment
    // characters, to a length of 8.
    memo.SetSelection(4, 8);
    memo.ToggleComment();
    EXPECT_EQ(memo.Text(), QStringLiteral("a { /*x: 1*/ }"));
    EXPECT_EQ(memo.SelEnd() - memo.SelStart(), 8);
    memo.ToggleComment();
    EXPECT_EQ(memo.Text(), QStringLiteral("a { x: 1 }"));
    memo.SetCaretOffset(0);
    memo.ToggleComment();
    EXPECT_EQ(memo.Text(), QStringLiteral("/*  */a { x: 1 }"));
    EXPECT_EQ(memo.CaretOffset(), 3);
}

TEST_F(StyleMemoTest, InsertAndFindRules)
{
    Load(QStringLiteral("a { x: 1 }\nbody.x { y: 2 }\n"));
    memo.SetCaretOffset(4);
    events.Take();
    // The caret is in a's rule. The new rule is inserted after it with blank lines on both sides,
    // and the caret then sits inside the new rule, as the rule text shows.
    memo.InsertRule(QStringLiteral("p"), QStringLiteral("color: red;"));
    EXPECT_EQ(memo.Text(),
              QStringLiteral("a { x: 1 }\r\n\r\np {\r\n\tcolor: red;\r\n}\r\n\r\nbody.x { y: 2 }\r\n"));
    QString text;
    ASSERT_TRUE(memo.GetRuleText(text));
    EXPECT_EQ(text, QStringLiteral("color: red;"));
    EXPECT_TRUE(events.Take().contains(QStringLiteral("changed")));

    ASSERT_TRUE(memo.FindSelector(QStringLiteral("body.x"), true));
    // A match selects the whole rule, from the selector to its "}".
    EXPECT_EQ(memo.selectedText(), QStringLiteral("body.x { y: 2 }"));
    EXPECT_FALSE(memo.FindSelector(QStringLiteral("x"), true)); // ".x" is not at a line start
    EXPECT_FALSE(memo.FindSelector(QStringLiteral("nothing"), false));
}

TEST_F(StyleMemoTest, NextAndPreviousBlock)
{
    Load(QStringLiteral("a { x }\nb { y }\nc { z }"));
    memo.SetCaretOffset(0);
    // Each jump lands just after a "{": 3 in a's rule and 11 in b's. From a's block there is no
    // earlier one, so PrevDeclarationBlock returns false.
    ASSERT_TRUE(memo.NextDeclarationBlock());
    EXPECT_EQ(memo.CaretOffset(), 3);
    ASSERT_TRUE(memo.NextDeclarationBlock());
    EXPECT_EQ(memo.CaretOffset(), 11);
    ASSERT_TRUE(memo.PrevDeclarationBlock());
    EXPECT_EQ(memo.CaretOffset(), 3);
    EXPECT_FALSE(memo.PrevDeclarationBlock());
}

TEST_F(StyleMemoTest, CollapseAllLeavesMediaBlocksOpen)
{
    memo.SetAllowRuleCollapse(true);
    Load(QStringLiteral("a {\n x: 1\n}\n@media print {\n b {\n  y: 2\n }\n}\n"));
    memo.CollapseAll();
    auto expanded = [&](int line) {
        return memo.SendScintilla(QsciScintillaBase::SCI_GETFOLDEXPANDED, line) != 0;
    };
    EXPECT_FALSE(expanded(0)); // a
    EXPECT_TRUE(expanded(3));  // @media
    EXPECT_FALSE(expanded(4)); // b inside it
    memo.ExpandAll();
    EXPECT_TRUE(expanded(0));
    EXPECT_TRUE(expanded(4));
}

TEST_F(StyleMemoTest, ValidationWhileTyping)
{
    TqsStyleDefinition definition;
    // The definition file is found relative to the test binary's folder, and a missing file ends
    // the test here.
    ASSERT_TRUE(definition.LoadFromFile(test::BinDir() + QStringLiteral("/../data/cssdefs/CSS Level 2.def")));
    memo.SetStyleDefinition(&definition);
    TqsAutoReplaceStore store;
    store.Add({QStringLiteral("fs:"), QString(), QStringLiteral("font-style:")});
    // "fs:" expands to "font-style:". The second argument lists the characters that trigger a
    // replacement.
    memo.SetAutoReplace(&store, QStringLiteral("\n\t "));
    QSignalSpy spy(&memo, &TqsStyleMemo::OnValidate);
    Load(QStringLiteral("p {  }"));
    memo.SetCaretOffset(4);
    Type(QStringLiteral("colr:"));
    ASSERT_EQ(spy.count(), 1);
    // Argument 1 is the property name typed, argument 3 the message and argument 4 false, for a
    // name the definition lacks.
    EXPECT_EQ(spy.at(0).at(1).toString(), QStringLiteral("colr"));
    EXPECT_EQ(spy.at(0).at(3).toString(), stylememotext::sPropertyNotInDefinition.toString().arg(u"colr"));
    EXPECT_FALSE(spy.at(0).at(4).toBool());
    spy.clear();
    Load(QStringLiteral("p {  }"));
    memo.SetCaretOffset(4);
    Type(QStringLiteral("color: blue;"));
    // Argument 4 of the second signal is true for the valid declaration, and argument 2 holds its
    // value.
    ASSERT_EQ(spy.count(), 2); // the property on ":", the declaration on ";"
    EXPECT_TRUE(spy.at(1).at(4).toBool());
    EXPECT_EQ(spy.at(1).at(2).toString(), QStringLiteral("blue"));
    spy.clear();
    // An abbreviation is not validated; a trigger replaces it.
    Load(QStringLiteral("p {  }"));
    memo.SetCaretOffset(4);
    Type(QStringLiteral("fs:"));
    EXPECT_EQ(spy.count(), 0);
    // A space, one of the trigger characters, replaces the abbreviation with its expansion.
    Type(QStringLiteral(" "));
    EXPECT_EQ(memo.Text(), QStringLiteral("p { font-style:  }"));
}

TEST_F(StyleMemoTest, LinksResolveAgainstTheDocumentFolder)
{
    Load(QStringLiteral("@import url(\"print.css\");\np { background: url(../img/a.png) }"));
    memo.SetFilename(QStringLiteral("/site/css/main.css"));
    // The whole text is styled before links are asked for.
    memo.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1L);
    // Offset 15 lies inside "print.css", and the link is resolved against the folder of main.css.
    EXPECT_EQ(memo.LinkUrlAt(15), QStringLiteral("/site/css/print.css"));
    const int url = int(memo.Text().indexOf(QStringLiteral("url(..")));
    // url + 2 lands inside the "url(" token. Going up one folder from /site/css gives
    // /site/img/a.png.
    EXPECT_EQ(memo.LinkUrlAt(url - 2 + 4), QStringLiteral("/site/img/a.png"));
    // Eight characters before "url(" lands inside the word "background", whose name is the
    // property link.
    EXPECT_EQ(memo.LinkPropertyAt(url - 8), QStringLiteral("background"));
}

} // namespace
