#include "common/TestSupport.h"
#include "model/u_RegexProcs.h"

#include <gtest/gtest.h>

using namespace skelmar;

TEST(TqsRegexObj, GreedyAndMinimalPositionsAreOneBased)
{
    const QString text = QStringLiteral("a{b}c{d}");
    const RegexMatch greedy = TqsRegexObj(QStringLiteral("\\{.*\\}")).Search(text);
    EXPECT_EQ(greedy.start, 2);
    EXPECT_EQ(greedy.length, 7);
    const RegexMatch minimal = TqsRegexObj(QStringLiteral("\\{.*\\}"), RegexMode::Minimal).Search(text);
    EXPECT_EQ(minimal.start, 2);
    EXPECT_EQ(minimal.length, 3);
    const RegexMatch fromSix = TqsRegexObj(QStringLiteral("\\{[^}]*\\}")).Search(text, 6);
    EXPECT_EQ(fromSix.start, 6);
}

TEST(TqsRegexObj, MatchingIsCaseSensitive)
{
    EXPECT_FALSE(TqsRegexObj(QStringLiteral("url")).Search(QStringLiteral("URL(x)")).Found());
    EXPECT_EQ(TqsRegexObj(QStringLiteral("[Uu][Rr][Ll]")).Search(QStringLiteral("a URL(x)")).start, 3);
}

TEST(TqsRegexObj, SearchOutsideTheTextFindsNothingAndEmptyMatchesTerminate)
{
    const TqsRegexObj any(QStringLiteral("x*"));
    EXPECT_FALSE(any.Search(QStringLiteral("abc"), 0).Found());
    EXPECT_FALSE(any.Search(QStringLiteral("abc"), 5).Found());
    EXPECT_EQ(any.SearchAll(QStringLiteral("abc")).size(), 4);
}

TEST(TqsRegexObj, InvalidPatternReportsInsteadOfMatching)
{
    const TqsRegexObj broken(QStringLiteral("a(b"));
    EXPECT_FALSE(broken.IsValid());
    EXPECT_FALSE(broken.ErrorString().isEmpty());
    EXPECT_FALSE(broken.Search(QStringLiteral("a(b")).Found());
}

TEST(TqsRegexObj, ReplaceAllExpandsGroupReferences)
{
    const TqsRegexObj swap(QStringLiteral("(\\w+)=(\\w+)"));
    EXPECT_EQ(swap.ReplaceAll(QStringLiteral("a=b; c=d"), QStringLiteral("$2=\\1")),
              QStringLiteral("b=a; d=c"));
}

TEST(CaseInsensitivePattern, EscapesEveryCharacterThatIsNotALetter)
{
    EXPECT_EQ(CaseInsensitivePattern(QStringLiteral("border-color")),
              QStringLiteral("[Bb][Oo][Rr][Dd][Ee][Rr]\\-[Cc][Oo][Ll][Oo][Rr]"));
    const QString weird = QStringLiteral("a.b*c(d");
    const TqsRegexObj re(CaseInsensitivePattern(weird));
    ASSERT_TRUE(re.IsValid());
    EXPECT_EQ(re.Search(QStringLiteral("xA.B*C(Dx")).start, 2);
    EXPECT_FALSE(re.Search(QStringLiteral("aXbbc(d")).Found());
}
