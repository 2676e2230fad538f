// Export for a target definition: the written form, unsupported selectors,
// properties and values, and what happens to @media, @import and comments.
#include "export/Export.h"
#include "common/TestSupport.h"
#include "definitions/u_StyleDefinition.h"
#include "export/ExportTexts.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

class ExportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            target.LoadFromFile(test::FixturePath(QStringLiteral("export/fixtures/Export Target.def"))));
        options.lineBreak = QStringLiteral("\n");
    }

    // The exported text after the header.
    QString Body(const QString &sheet)
    {
        const QString text =
            ExportStyleSheetText(target, QStringLiteral("/site/a.css"), sheet, options, &report);
        const qsizetype end = text.indexOf(QStringLiteral(" */\n\n"));
        return end < 0 ? text : text.mid(end + 5);
    }

    TqsStyleDefinition target;
    ExportOptions options;
    ExportReport report;
};

} // namespace

TEST_F(ExportTest, Header)
{
    const QString text = ExportStyleSheetText(target, QStringLiteral("/site/a.css"),
                                              QStringLiteral("p { color: red }"), options);
    const QString rule(48, QChar(u'='));
    EXPECT_TRUE(text.startsWith(
        QStringLiteral("/* %1\n\tSkelmar Export\n\tSource File: /site/a.css\n\tTarget: Export "
                       "Target\n%1 */\n\np {")
            .arg(rule)))
        << text.toStdString();
    // A "*/" in the path cannot end the comment early.
    const QString tricky = ExportStyleSheetText(target, QStringLiteral("/tmp/x*/y.css"),
                                                QStringLiteral("p{color:red}"), options);
    EXPECT_EQ(tricky.indexOf(QStringLiteral("*/")), tricky.indexOf(rule + QStringLiteral(" */")) + 49);
    EXPECT_TRUE(ExportStyleSheetText(target, QStringLiteral("a.css"), QString(), options).isEmpty());
}

TEST_F(ExportTest, UnsupportedPropertyCommentedOrRemoved)
{
    EXPECT_EQ(Body(QStringLiteral("p { color: red; cursor: hand }")),
              QStringLiteral("p {\n\tcolor : red;\n\t/* Unsupported property: cursor : hand; */\n}"));
    EXPECT_EQ(report.commentedOut, 1);
    options.commentErrors = false;
    report = {};
    EXPECT_EQ(Body(QStringLiteral("p { color: red; cursor: hand }")),
              QStringLiteral("p {\n\tcolor : red;\n}"));
    EXPECT_EQ(report.removed, QStringList{exporttexts::sReportRemovedProperty.toString().arg(
                                  QStringLiteral("cursor : hand;"))});
}

TEST_F(ExportTest, InvalidValue)
{
    EXPECT_EQ(Body(QStringLiteral("p { margin: 5 }")),
              QStringLiteral("p {\n\t/* Invalid value: margin : 5; */\n}"));
    options.checkValues = false;
    EXPECT_EQ(Body(QStringLiteral("p { margin: 5 }")), QStringLiteral("p {\n\tmargin : 5;\n}"));
}

TEST_F(ExportTest, UnsupportedSelector)
{
    options.checkSelectors = true;
    EXPECT_EQ(Body(QStringLiteral("ul > li { margin: 0 }")),
              QStringLiteral("/* Unsupported selector type(s): Child\nul > li\n{ margin: 0 }\n*/"));
    // A comment or a "*/" in a string cannot end the commented-out rule early.
    const QString body = Body(QStringLiteral("ul > li { color: red /* note */; content: \"*/\" }"));
    EXPECT_EQ(body.count(QStringLiteral("*/")), 1) << body.toStdString();
    options.checkSelectors = false;
    EXPECT_EQ(Body(QStringLiteral("ul > li { margin: 0 }")), QStringLiteral("ul > li {\n\tmargin : 0;\n}"));
}

// Comments between rules (at the top and inside @media) are notes on the
// source, not part of the copy; one inside a rule stays with it.
TEST_F(ExportTest, MediaImportAndRuleCommentsAreKept)
{
    const QString sheet = QStringLiteral(
        "@import url(\"a;b.css\");\n/* top */\n@media print {\n /* inner */ p { color: red }\n}\n"
        "q { /* why */ color: blue; cursor: x }");
    EXPECT_EQ(Body(sheet),
              QStringLiteral(
                  "@import url(\"a;b.css\");\n\n@media print {\np {\n\tcolor : red;\n}\n\n}"
                  "\n\nq {\n\t/* why */\n\tcolor : blue;\n\t/* Unsupported property: cursor : x; */\n}"));
    // A target without @media and @import, when selectors are checked: the
    // wrapper goes with its rules and the report says so.
    options.checkSelectors = true;
    options.commentErrors = false;
    report = {};
    const QString body = Body(sheet);
    EXPECT_FALSE(body.contains(QStringLiteral("@media")));
    EXPECT_FALSE(body.contains(QStringLiteral("color : red")));
    ASSERT_EQ(report.removed.size(), 3);
    EXPECT_TRUE(report.removed[0].startsWith(
        exporttexts::sReportRemovedAtRule.toString().arg(QStringLiteral("@import"))));
    EXPECT_TRUE(report.removed[1].startsWith(
        exporttexts::sReportRemovedAtRule.toString().arg(QStringLiteral("@media"))));
}

// 30,000 nested blocks crashed the export (a recursion per level).
// Every level exports, however deep, with the same shape as a shallow one.
TEST_F(ExportTest, BlocksNestedToAnyDepthExport)
{
    struct Row
    {
        const char *name;
        int depth;
    };
    for (const Row row : {Row{"shallow", 3}, Row{"deep", 30000}}) {
        SCOPED_TRACE(row.name);
        const QString sheet = QStringLiteral("@media print {").repeated(row.depth) +
                              QStringLiteral("p { color: red }") + QStringLiteral("}").repeated(row.depth);
        EXPECT_EQ(Body(sheet), QStringLiteral("@media print {\n").repeated(row.depth) +
                                   QStringLiteral("p {\n\tcolor : red;\n}\n\n") +
                                   QStringLiteral("}\n\n").repeated(row.depth - 1) + QStringLiteral("}"));
    }
}

// Sheets of today's CSS for a target that knows them: a nesting parent keeps
// its own declarations, blocks of descriptors are copied as they are, and a
// prefixed property goes with the target whose engine understands it.
TEST_F(ExportTest, ModernSheetForATargetThatKnowsIt)
{
    QByteArray text = test::ReadAll(test::FixturePath(QStringLiteral("export/fixtures/Export Target.def")));
    text.replace("[definition]", "[definition]\nCustomProperties=1\nNesting=1\nEngine=webkit");
    text += "\n[prefixed]\n-webkit-appearance=webkit blink\n-moz-appearance=gecko\n";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Modern Target.def"));
    ASSERT_TRUE(test::WriteAll(path, text));
    ASSERT_TRUE(target.LoadFromFile(path));
    options.commentErrors = false;
    const QString body = Body(QStringLiteral(".nest { color: red; & .child { color: blue; } margin: 1px }\n"
                                             "@property --x { syntax: '<length>'; inherits: false; }\n"
                                             ".a { -webkit-appearance: none; -moz-appearance: none; }\n"));
    EXPECT_TRUE(body.contains(QStringLiteral(".nest {\n\tcolor : red;\n"))) << body.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("\tmargin : 1px;\n"))) << body.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("\tsyntax : '<length>';\n"))) << body.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("-webkit-appearance")));
    EXPECT_FALSE(body.contains(QStringLiteral("-moz-appearance")));
    for (const QString &removed : report.removed)
        EXPECT_FALSE(removed.contains(QStringLiteral("color: red"))) << removed.toStdString();
}

// Any target: a nesting parent's declarations are never dropped as stray text.
TEST_F(ExportTest, NestingParentKeepsItsDeclarations)
{
    const QString body = Body(QStringLiteral(".nest { color: red; .child { color: blue; } }\n"));
    EXPECT_TRUE(body.contains(QStringLiteral("color : red;"))) << body.toStdString();
}
