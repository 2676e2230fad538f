// Finding the rule, selector, property, value and declaration at the caret.
// Texts mark the caret with "|"; the marker is removed before the scan.
#include "common/TestSupport.h"
#include "editor/RuleLocator.h"

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

struct Marked
{
    QString text;
    int caret = 0;
};

Marked Mark(const char *withCaret)
{
    QString s = QString::fromUtf8(withCaret);
    const int caret = int(s.indexOf(u'|'));
    s.remove(caret, 1);
    return {s, caret};
}

TqsCaretState At(int caret)
{
    return {caret, caret, caret};
}

struct SpanCase
{
    const char *text;
    int start; // -1: not in a rule
    int end;
};

TEST(StyleMemoLocator, RuleAroundCaret)
{
    const SpanCase cases[] = {
        {"a { color: red |}", 2, 15},          // just before "}": inside
        {"a { color: red }|", -1, -1},         // just after it: outside
        {"a |{ color: red }", 2, 15},          // before "{": its rule
        {"|a { x }", -1, -1},                  // in the selector
        {"a { x } b { y| }", 10, 14},          // second rule
        {"a { x } |b { y }", -1, -1},          // between rules
        {"/* { */ a| }", 3, 10},               // "{" in a comment opens
        {"a { color: re|d", -1, -1},           // unterminated last rule
        {"@media print {| a { x } }", -1, -1}, // @media head holds rules
        {"@media print { a { x| } }", 17, 21}, // rule inside @media
        {"@media print { a { x } |}", -1, -1}, // closing of @media
        {"|", -1, -1},                         // empty text
        {"a{}|", -1, -1},
        {"a{|}", 1, 2},
        {"p { content: \"é\"; | }", 2, 19}, // non-ASCII inside
    };
    for (const SpanCase &c : cases) {
        SCOPED_TRACE(c.text);
        const Marked m = Mark(c.text);
        const TqsStringRuleText text(m.text);
        const auto span = FindRuleSpan(text, m.caret);
        if (c.start < 0) {
            EXPECT_FALSE(span.has_value());
            EXPECT_FALSE(IsInRule(text, At(m.caret)));
        } else {
            ASSERT_TRUE(span.has_value());
            EXPECT_EQ(span->start, c.start);
            EXPECT_EQ(span->end, c.end);
            EXPECT_TRUE(IsInRule(text, At(m.caret)));
        }
    }
}

TEST(StyleMemoLocator, SelectionThatIsExactlyARule)
{
    const QString s = QStringLiteral("a { x: 1 }\nb { y: 2 }");
    const TqsStringRuleText text(s);
    // The caret of a selection may sit at either end; the rule is the selection.
    for (int caret : {13, 21}) {
        const auto span = RuleAtCaret(text, {caret, 13, 21});
        ASSERT_TRUE(span.has_value());
        EXPECT_EQ(span->start, 13);
        EXPECT_EQ(span->end, 20);
        EXPECT_EQ(RuleDeclarationText(text, *span), QStringLiteral("y: 2"));
    }
    // A selection from one rule's "{" to the next one's "}" is not a rule:
    // the caret decides.
    const auto across = RuleAtCaret(text, {20, 2, 21});
    ASSERT_TRUE(across.has_value());
    EXPECT_EQ(across->start, 13);
    EXPECT_FALSE(SelectedRuleSpan(text, 2, 21).has_value());
}

TEST(StyleMemoLocator, DeclarationTextIsTrimmed)
{
    const QString s = QStringLiteral("h1 {\r\n\tcolor:red;  margin : 0\r\n}");
    const TqsStringRuleText text(s);
    const auto span = FindRuleSpan(text, 8);
    ASSERT_TRUE(span.has_value());
    EXPECT_EQ(RuleDeclarationText(text, *span), QStringLiteral("color:red;  margin : 0"));
}

struct SelectorCase
{
    const char *text;
    const char *selector; // nullptr: none
};

TEST(StyleMemoLocator, SelectorAtCaret)
{
    const SelectorCase cases[] = {
        {"h1, h2 { co|lor: red }", "h1, h2"},
        {"a { x }\n\np.note /* c */ { |y }", "p.note"},
        {"@charset \"utf-8\";\nbody { |x }", "body"},
        {"@import url(a.css);\r\nbody { |x }", "body"},
        {"@media print {\n  a:hover { |x } }", "a:hover"},
        {"{ |x }", nullptr},
        {"a { x } |b { y }", nullptr},
    };
    for (const SelectorCase &c : cases) {
        SCOPED_TRACE(c.text);
        const Marked m = Mark(c.text);
        QString selector = QStringLiteral("unchanged");
        const bool found = GetSelectorAtCaret(TqsStringRuleText(m.text), At(m.caret), selector);
        if (c.selector) {
            EXPECT_TRUE(found);
            EXPECT_EQ(selector, QString::fromUtf8(c.selector));
        } else {
            EXPECT_FALSE(found);
            EXPECT_EQ(selector, QStringLiteral("unchanged"));
        }
    }
}

struct DeclarationCase
{
    const char *text;
    const char *property; // nullptr: none
    const char *value;    // nullptr: none
};

TEST(StyleMemoLocator, PropertyValueAndDeclarationAtCaret)
{
    const DeclarationCase cases[] = {
        {"a { col|or: red; }", "color", "red"},
        {"a { color: r|ed; }", "color", "red"},
        {"a { color: red|; margin: 0 }", "color", "red"},
        {"a { margin: 0 |}", "margin", "0"},
        {"a { /* note */ color : blue| }", "color", "blue"},
        {"a { background: url(c:/img/a.png)|; }", "background", "url(c:/img/a.png)"},
        {"a {| }", nullptr, nullptr},
        {"x: 1; |", nullptr, nullptr},
    };
    for (const DeclarationCase &c : cases) {
        SCOPED_TRACE(c.text);
        const Marked m = Mark(c.text);
        const TqsStringRuleText text(m.text);
        QString property;
        QString value;
        int declEnd = -1;
        const bool found = GetDeclarationAtCaret(text, At(m.caret), false, property, value, declEnd);
        QString name;
        const bool named = GetPropertyAtCaret(text, At(m.caret), name);
        if (c.property) {
            ASSERT_TRUE(found);
            EXPECT_EQ(property, QString::fromUtf8(c.property));
            EXPECT_EQ(value, QString::fromUtf8(c.value));
            EXPECT_TRUE(named);
            EXPECT_EQ(name, QString::fromUtf8(c.property));
        } else {
            EXPECT_FALSE(found);
        }
    }
}

TEST(StyleMemoLocator, ValueOffsets)
{
    const Marked m = Mark("a { color:  #f00 |; }");
    QString value;
    int start = -1;
    int end = -1;
    ASSERT_TRUE(GetValueAtCaret(TqsStringRuleText(m.text), At(m.caret), value, start, end));
    EXPECT_EQ(value, QStringLiteral("#f00"));
    EXPECT_EQ(m.text.mid(start, 4), QStringLiteral("#f00"));
    EXPECT_EQ(m.text[end], u';');
}

TEST(StyleMemoLocator, DeclarationJustTypedSkipsBack)
{
    // The caret right after a typed ";": the declaration before it.
    const Marked m = Mark("a { color: red;  width: 1px;|\n}");
    QString property;
    QString value;
    int declEnd = -1;
    ASSERT_TRUE(
        GetDeclarationAtCaret(TqsStringRuleText(m.text), At(m.caret), true, property, value, declEnd));
    EXPECT_EQ(property, QStringLiteral("width"));
    EXPECT_EQ(value, QStringLiteral("1px"));
    EXPECT_EQ(declEnd, m.caret);
}

TEST(StyleMemoLocator, NextAndPreviousBlock)
{
    const QString s = QStringLiteral("a { x }\nb { y }\nc { z }");
    const TqsStringRuleText text(s);
    EXPECT_EQ(NextDeclarationBlock(text, 0), 3);
    EXPECT_EQ(NextDeclarationBlock(text, 3), 11);
    EXPECT_EQ(NextDeclarationBlock(text, 20), -1);
    EXPECT_EQ(PrevDeclarationBlock(text, 12), 3); // inside b: back to a
    EXPECT_EQ(PrevDeclarationBlock(text, int(s.size())), 19);
    EXPECT_EQ(PrevDeclarationBlock(text, 5), -1);
}

TEST(StyleMemoLocator, RemoveComments)
{
    const std::pair<const char *, const char *> cases[] = {
        {"a /* b */ c", "a  c"}, {"a /* b", "a "},           {"x */ y", " y"},
        {"/**/a/* */b", "ab"},   {"a /* b */ c */ d", " d"},
    };
    for (const auto &[in, out] : cases) {
        SCOPED_TRACE(in);
        EXPECT_EQ(RemoveComments(QString::fromUtf8(in)), QString::fromUtf8(out));
    }
}

} // namespace
