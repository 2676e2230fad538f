/*
 * Tests reading of a regular-expression list. ParseRegexList keeps "name=expression" lines from
 * the [regex] section of an INI-like text, and LoadRegexFile reads such a file from disk into the
 * same record list. The last test loads the list shipped in the data folder and compiles each
 * entry with QRegularExpression.
 */
#include "search/RegexList.h"

#include "base/AppPaths.h"
#include "common/TestSupport.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace skelmar;

TEST(RegexList, OnlyTheRegexSectionAndValidEntries)
{
    // Only lines between [regex] and the next section count. Lines starting with "'" and lines
    // without "=" are skipped. The split is at the first "=" and both sides are trimmed, so
    // "Pair=a=b" gives "a=b". LineIndex counts every line of the section, skipped ones included:
    // comment 0, Hex colour 1, no equals 2, Pair 3.
    const QString text = QStringLiteral("[other]\r\nx=y\r\n[regex]\r\n'comment=skipped\r\n"
                                        "  Hex colour  =  #[0-9a-f]{6}  \r\nno equals sign\r\n"
                                        "Pair=a=b\r\n[more]\r\nz=w\r\n");
    const TqsRegexRecArray list = ParseRegexList(text);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Name, QStringLiteral("Hex colour"));
    EXPECT_EQ(list[0].Expression, QStringLiteral("#[0-9a-f]{6}"));
    EXPECT_EQ(list[0].LineIndex, 1);
    EXPECT_EQ(list[1].Name, QStringLiteral("Pair"));
    EXPECT_EQ(list[1].Expression, QStringLiteral("a=b"));
    EXPECT_EQ(list[1].LineIndex, 3);
}

TEST(RegexList, MissingFileIsEmpty)
{
    // A missing file or an empty path gives an empty list, not a failure.
    EXPECT_TRUE(LoadRegexFile(test::IsolatedHome() + QStringLiteral("/no/regex.dat")).empty());
    EXPECT_TRUE(LoadRegexFile(QString()).empty());
}

// The shipped list seeds the user folder; every entry must compile.
TEST(RegexList, ShippedExpressionsCompile)
{
    const TqsRegexRecArray list = LoadRegexFile(AppPaths::DataFolder() + QStringLiteral("user/regex.dat"));
    ASSERT_FALSE(list.empty());
    for (const TqsRegexRec &rec : list) {
        SCOPED_TRACE(rec.Name.toStdString());
        EXPECT_FALSE(rec.Name.isEmpty());
        const QRegularExpression re(rec.Expression);
        EXPECT_TRUE(re.isValid()) << re.errorString().toStdString();
    }
}
