// Which rule events caret moves and edits raise, recorded in order; and the
// remembered rule, kept up to date through edits, checked against a fresh
// scan after every step of random editing.
#include "common/TestSupport.h"
#include "editor/RuleSelectionState.h"

#include <gtest/gtest.h>

#include <random>

using namespace skelmar;

namespace skelmar {
void PrintTo(const TqsRuleEvent &e, std::ostream *os)
{
    static const char *const names[] = {"Enter", "Exit", "Updated", "Changed", "NewSelector"};
    *os << names[int(e.kind)];
    if (e.kind == TqsRuleEventKind::EnterRule)
        *os << '(' << e.ruleStart << ',' << e.ruleEnd << ')';
    if (e.kind == TqsRuleEventKind::NewSelector)
        *os << '(' << e.selector.toStdString() << ')';
}
} // namespace skelmar

namespace {

using Kind = TqsRuleEventKind;

TqsRuleEvent Enter(int start, int end)
{
    return {Kind::EnterRule, start, end, {}};
}
TqsRuleEvent Exit()
{
    return {Kind::ExitRule, -1, -1, {}};
}
TqsRuleEvent Updated()
{
    return {Kind::RuleUpdated, -1, -1, {}};
}
TqsRuleEvent Changed()
{
    return {Kind::RulesChanged, -1, -1, {}};
}

// A text source that counts the characters read, to show that a caret move
// inside the remembered rule reads none.
class CountingText final : public TqsRuleText
{
public:
    explicit CountingText(const QString &text) : m_text(text) {}
    int Length() const override { return int(m_text.size()); }
    char16_t At(int pos) const override
    {
        ++reads;
        return pos >= 0 && pos < m_text.size() ? m_text[pos].unicode() : char16_t(0);
    }
    QString Slice(int from, int to) const override { return m_text.mid(from, to - from); }
    mutable int reads = 0;

private:
    const QString &m_text;
};

// Drives the state over a QString the way the editor does.
struct Editor
{
    QString text;
    TqsRuleSelectionState state;
    TqsRuleEvents events;

    void MoveTo(int caret) { state.CaretMoved(TqsStringRuleText(text), {caret, caret, caret}, events); }
    void Replace(int pos, int removed, const QString &inserted)
    {
        const bool braces = ContainsBrace(QStringView(text).mid(pos, removed)) || ContainsBrace(inserted);
        text.replace(pos, removed, inserted);
        state.TextEdited(pos, removed, int(inserted.size()), braces);
    }
    TqsRuleEvents Take() { return std::exchange(events, {}); }
};

TEST(StyleMemoEvents, CaretWalkThroughRules)
{
    Editor ed;
    ed.text = QStringLiteral("a { x }\nb { y }");
    ed.MoveTo(0);
    EXPECT_EQ(ed.Take(), TqsRuleEvents{});
    ed.MoveTo(4);
    EXPECT_EQ(ed.Take(), TqsRuleEvents{Enter(2, 6)});
    ed.MoveTo(6); // before "}": same rule
    EXPECT_EQ(ed.Take(), TqsRuleEvents{});
    ed.MoveTo(8); // between the rules
    EXPECT_EQ(ed.Take(), TqsRuleEvents{Exit()});
    ed.MoveTo(12);
    EXPECT_EQ(ed.Take(), TqsRuleEvents{Enter(10, 14)});
    ed.MoveTo(4); // straight from one rule into another
    EXPECT_EQ(ed.Take(), TqsRuleEvents{Enter(2, 6)});
}

TEST(StyleMemoEvents, MoveInsideRememberedRuleReadsNothing)
{
    const QString s = QStringLiteral("a { color: red; margin: 0 }");
    CountingText text(s);
    TqsRuleSelectionState state;
    TqsRuleEvents events;
    state.CaretMoved(text, {5, 5, 5}, events);
    ASSERT_EQ(events.size(), 1u);
    text.reads = 0;
    for (int caret = 2; caret <= 26; ++caret)
        state.CaretMoved(text, {caret, caret, caret}, events);
    EXPECT_EQ(text.reads, 0);
    EXPECT_EQ(events.size(), 1u);
}

TEST(StyleMemoEvents, TypingInsideARuleRaisesNoEnter)
{
    Editor ed;
    ed.text = QStringLiteral("a { x }\nb { y }");
    ed.MoveTo(4);
    ed.Take();
    for (int i = 0; i < 5; ++i) {
        ed.Replace(5 + i, 0, QStringLiteral("z"));
        ed.MoveTo(6 + i);
    }
    EXPECT_EQ(ed.Take(), TqsRuleEvents{});
    EXPECT_EQ(ed.state.Span(), (TqsRuleSpan{2, 11}));
}

// The editor once compared the new rule with offsets remembered before an
// edit; after deleting text in front of the rule, the next rule landed on
// exactly the remembered offsets and moving into it raised nothing.
TEST(StyleMemoEvents, EnterAfterEditsMovedTheRememberedOffsets)
{
    Editor ed;
    ed.text = QStringLiteral("aaaaaaaa{ x } b{ y }");
    ed.MoveTo(10);
    EXPECT_EQ(ed.Take(), TqsRuleEvents{Enter(8, 12)});
    ed.Replace(0, 7, {}); // "a{ x } b{ y }": b's rule is now at 8..12
    ed.MoveTo(10);
    EXPECT_EQ(ed.Take(), TqsRuleEvents{Enter(8, 12)});
    ed.MoveTo(3);
    EXPECT_EQ(ed.Take(), TqsRuleEvents{Enter(1, 5)});
}

TEST(StyleMemoEvents, BraceEditsInsideTheRule)
{
    Editor ed;
    ed.text = QStringLiteral("a { x: 1; y: 2 }");
    ed.MoveTo(5);
    ed.Take();
    // A "}" typed after the caret ends the rule earlier: another extent.
    ed.Replace(8, 0, QStringLiteral("}"));
    ed.MoveTo(5);
    EXPECT_EQ(ed.Take(), TqsRuleEvents{Enter(2, 8)});
    // Deleting the rule's "{" leaves the caret in no rule.
    ed.Replace(2, 1, {});
    ed.MoveTo(4);
    EXPECT_EQ(ed.Take(), TqsRuleEvents{Exit()});
}

TEST(StyleMemoEvents, ActionsReportRulesChangedOnceThenCheckTheCaret)
{
    Editor ed;
    ed.text = QStringLiteral("a { x }");
    ed.MoveTo(4);
    ed.Take();
    // A paste of two rules at the end: many edits, one rules-changed, then
    // the caret's new rule.
    ed.state.BeginAction();
    ed.Replace(7, 0, QStringLiteral("\nb { y }"));
    ed.Replace(15, 0, QStringLiteral("\nc { z }"));
    ed.MoveTo(21);
    EXPECT_EQ(ed.Take(), TqsRuleEvents{});
    ed.state.EndAction(TqsStringRuleText(ed.text), {21, 21, 21}, ed.events);
    EXPECT_EQ(ed.Take(), (TqsRuleEvents{Changed(), Enter(18, 22)}));
    // An action without braces raises nothing more.
    ed.state.BeginAction();
    ed.Replace(20, 0, QStringLiteral("w"));
    ed.state.EndAction(TqsStringRuleText(ed.text), {21, 21, 21}, ed.events);
    EXPECT_EQ(ed.Take(), TqsRuleEvents{});
}

TEST(StyleMemoEvents, BraceCompletionOrder)
{
    Editor ed;
    ed.text = QStringLiteral("a { x }\n");
    ed.MoveTo(8);
    ed.Take();
    ed.state.BeginAction();
    ed.Replace(8, 0, QStringLiteral("p {"));
    ed.Replace(11, 0, QStringLiteral("\n\t\n}"));
    ed.MoveTo(13);
    ed.state.RuleOpened(TqsStringRuleText(ed.text), {13, 13, 13}, ed.events);
    ed.state.EndAction(TqsStringRuleText(ed.text), {13, 13, 13}, ed.events);
    const TqsRuleEvents expected{
        {Kind::NewSelector, -1, -1, QStringLiteral("p")}, Updated(), Changed(), Enter(10, 14)};
    EXPECT_EQ(ed.Take(), expected);
}

TEST(StyleMemoEvents, TypingReportsUpdates)
{
    Editor ed;
    ed.text = QStringLiteral("a { x }\nb { y }");
    ed.MoveTo(4);
    ed.Take();
    ed.state.CharTyped(u'c', ed.events);
    ed.state.CharTyped(u':', ed.events);
    EXPECT_EQ(ed.Take(), TqsRuleEvents{});
    ed.state.CharTyped(u';', ed.events);
    EXPECT_EQ(ed.Take(), TqsRuleEvents{Updated()});
    // Letters typed, then an arrow key into the next rule: the update comes
    // first, then the enter.
    ed.state.CharTyped(u'q', ed.events);
    ed.state.NavigationDone(TqsStringRuleText(ed.text), {12, 12, 12}, ed.events);
    EXPECT_EQ(ed.Take(), (TqsRuleEvents{Updated(), Enter(10, 14)}));
    // Nothing typed since: the next key-up only checks the caret.
    ed.state.NavigationDone(TqsStringRuleText(ed.text), {13, 13, 13}, ed.events);
    EXPECT_EQ(ed.Take(), TqsRuleEvents{});
}

TEST(StyleMemoEvents, DeletingASelection)
{
    TqsRuleSelectionState state;
    TqsRuleEvents events;
    state.SelectionDeleted(QStringLiteral("color: red;"), events);
    EXPECT_EQ(events, TqsRuleEvents{Updated()});
    events.clear();
    state.SelectionDeleted(QStringLiteral("red"), events);
    state.SelectionDeleted(QStringLiteral("} b { c: d;"), events); // reported as rules-changed instead
    EXPECT_EQ(events, TqsRuleEvents{});
}

TEST(StyleMemoEvents, QuietWhileSettingTextOrSwitchedOff)
{
    Editor ed;
    ed.text = QStringLiteral("a { x }\nb { y }");
    ed.state.SetSettingText(true);
    ed.Replace(0, int(ed.text.size()), QStringLiteral("a { x }\nb { y }"));
    ed.MoveTo(4);
    ed.state.SetSettingText(false);
    EXPECT_EQ(ed.Take(), TqsRuleEvents{});
    EXPECT_TRUE(ed.state.InRule()); // the state still followed
    ed.MoveTo(5);
    EXPECT_EQ(ed.Take(), TqsRuleEvents{});

    ed.state.NotifyOnRuleEnterExit = false;
    ed.MoveTo(12);
    ed.MoveTo(8);
    EXPECT_EQ(ed.Take(), TqsRuleEvents{});
}

// Random edits and caret moves. Every character carries an identity; a rule
// is the same rule exactly when its "{" and "}" are the same characters.
// After every caret move the remembered rule must equal a fresh scan, and
// enter and exit must follow the identities.
TEST(StyleMemoEvents, IncrementalStateMatchesFullRescan)
{
    std::mt19937 rng(8);
    const QString alphabet = QStringLiteral("ab {};:\n");
    auto randomText = [&](int maxLength) {
        QString s;
        const int n = std::uniform_int_distribution<int>(0, maxLength)(rng);
        for (int i = 0; i < n; ++i)
            s += alphabet[std::uniform_int_distribution<int>(0, int(alphabet.size()) - 1)(rng)];
        return s;
    };

    Editor ed;
    std::vector<int> ids;
    int nextId = 0;
    ed.text = QStringLiteral("a { x } b { y }\nc { z }");
    for (int i = 0; i < ed.text.size(); ++i)
        ids.push_back(nextId++);

    bool wasIn = false;
    std::pair<int, int> wasRule{-1, -1};
    for (int step = 0; step < 20000; ++step) {
        const int op = std::uniform_int_distribution<int>(0, 3)(rng);
        const int length = int(ed.text.size());
        if (op == 0 && length < 400) {
            const int pos = std::uniform_int_distribution<int>(0, length)(rng);
            const QString inserted = randomText(4);
            ed.Replace(pos, 0, inserted);
            for (int i = 0; i < inserted.size(); ++i)
                ids.insert(ids.begin() + pos + i, nextId++);
            continue;
        }
        if (op == 1 && length > 0) {
            const int pos = std::uniform_int_distribution<int>(0, length - 1)(rng);
            const int removed = std::uniform_int_distribution<int>(1, std::min(4, length - pos))(rng);
            ed.Replace(pos, removed, {});
            ids.erase(ids.begin() + pos, ids.begin() + pos + removed);
            continue;
        }
        const int caret = std::uniform_int_distribution<int>(0, int(ed.text.size()))(rng);
        ed.MoveTo(caret);
        const TqsRuleEvents events = ed.Take();
        const auto fresh = FindRuleSpan(TqsStringRuleText(ed.text), caret);
        SCOPED_TRACE(testing::Message()
                     << "step " << step << " caret " << caret << " text \"" << ed.text.toStdString() << '"');
        ASSERT_EQ(ed.state.InRule(), fresh.has_value());
        TqsRuleEvents expected;
        if (fresh) {
            ASSERT_EQ(ed.state.Span(), *fresh);
            const std::pair<int, int> rule{ids[fresh->start], ids[fresh->end]};
            if (!wasIn || rule != wasRule)
                expected.push_back(Enter(fresh->start, fresh->end));
            wasRule = rule;
        } else if (wasIn) {
            expected.push_back(Exit());
        }
        wasIn = fresh.has_value();
        ASSERT_EQ(events, expected);
    }
}

} // namespace
