// Runs the HTML helpers over the real-world pages of the shared corpus: style
// blocks come from the page's own text, blanking filters keep every position
// and leave the unmatched text as it was, and class, ID and link attribute
// values are clean names read from the page.
#include "common/TestSupport.h"
#include "model/CssFilters.h"
#include "model/TextFile.h"
#include "model/u_CssClasses.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>

using namespace skelmar;

namespace {

QStringList CorpusPages()
{
    QStringList files =
        test::CorpusFiles(QStringLiteral("sites"), {QStringLiteral("*.html"), QStringLiteral("*.htm")});
    return files;
}

// The text without white space and HTML comment markers: what a style block
// keeps of the page once its indentation and comment markers are dropped.
QString Squeezed(QString text)
{
    text.remove(QStringLiteral("<!--")).remove(QStringLiteral("-->"));
    text.remove(QRegularExpression(QStringLiteral("\\s+")));
    return text;
}

// A blanking filter may only turn characters into blanks.
void ExpectOnlyBlanked(const QString &original, const QString &blanked, const char *filter)
{
    SCOPED_TRACE(filter);
    ASSERT_EQ(blanked.size(), original.size());
    for (qsizetype i = 0; i < original.size(); ++i) {
        if (blanked.at(i) != original.at(i)) {
            ASSERT_EQ(blanked.at(i), QChar(u' ')) << "at " << i;
        }
    }
}

void CheckStyleBlocks(const QString &html)
{
    QStringList blocks;
    const bool found = GetStyleBlocks(html, blocks);
    EXPECT_EQ(found, !blocks.isEmpty());
    if (found) {
        EXPECT_TRUE(HasStyleElement(html));
    }
    EXPECT_EQ(GetStyleBlocksText(html), blocks.join(QString()));
    EXPECT_LE(blocks.size(), html.count(QLatin1String("<style"), Qt::CaseInsensitive));
    const QString page = Squeezed(html);
    for (const QString &block : blocks) {
        EXPECT_FALSE(block.isEmpty());
        EXPECT_EQ(block, block.trimmed());
        EXPECT_FALSE(block.contains(QLatin1String("</style"), Qt::CaseInsensitive));
        EXPECT_TRUE(page.contains(Squeezed(block))) << block.left(200).toStdString();
    }
}

void CheckFilters(const QString &html)
{
    using Filter = void (*)(QString &, bool);
    const std::pair<Filter, const char *> filters[] = {
        {StripStyleElements, "style elements"},  {StripStylesheetLinks, "style sheet links"},
        {StripXmlStylesheets, "xml-stylesheet"}, {StripComments, "comments"},
        {StripBlocks, "brace blocks"},
    };
    for (const auto &[filter, name] : filters) {
        QString blanked = html;
        filter(blanked, true);
        ExpectOnlyBlanked(html, blanked, name);
        QString deleted = html;
        filter(deleted, false);
        EXPECT_LE(deleted.size(), html.size()) << name;
    }
    QString noComments = html;
    StripDelimited(noComments, QStringLiteral("<!--"), QStringLiteral("-->"), false, true);
    ExpectOnlyBlanked(html, noComments, "HTML comments");
    QString noScripts = html;
    StripDelimited(noScripts, QStringLiteral("<script"), QStringLiteral("</script>"), true, true);
    ExpectOnlyBlanked(html, noScripts, "scripts");

    // Once the style elements are blanked no style block is left to find.
    QString noStyles = html;
    StripStyleElements(noStyles, true);
    QStringList left;
    EXPECT_FALSE(GetStyleBlocks(noStyles, left)) << left.join(QLatin1String(" | ")).left(200).toStdString();
}

void CheckAttributeValues(const QString &html)
{
    for (const auto getter : {GetHtmlClasses, GetHtmlIds}) {
        QStringList sorted;
        QStringList ordered;
        getter(html, sorted, false);
        getter(html, ordered, true);
        QStringList expectedSorted = ordered;
        expectedSorted.removeDuplicates();
        std::sort(expectedSorted.begin(), expectedSorted.end());
        EXPECT_EQ(sorted.size(), expectedSorted.size());
        for (const QString &value : ordered) {
            ASSERT_FALSE(value.isEmpty());
            EXPECT_EQ(value, value.trimmed());
            EXPECT_FALSE(value.contains(u'"') || value.contains(u'\'')) << value.toStdString();
            EXPECT_TRUE(sorted.contains(value)) << value.toStdString();
        }
        for (qsizetype i = 1; i < ordered.size(); ++i)
            EXPECT_NE(ordered.at(i), ordered.at(i - 1));
    }
}

void CheckLinks(const QString &html)
{
    static const QRegularExpression linkTag(QStringLiteral("<link\\b[^>]*>"),
                                            QRegularExpression::CaseInsensitiveOption);
    for (auto it = linkTag.globalMatch(html); it.hasNext();) {
        const QString tag = it.next().captured();
        for (const QString &name : {QStringLiteral("rel"), QStringLiteral("href"), QStringLiteral("type")}) {
            const QString value = GetAttributeValue(tag, name);
            EXPECT_FALSE(value.contains(u'>')) << tag.toStdString();
            EXPECT_TRUE(Squeezed(tag).contains(Squeezed(value))) << tag.toStdString();
        }
    }
}

TEST(HtmlCorpus, HelpersKeepPositionsAndReadOnlyThePagesText)
{
    SKELMAR_REQUIRE_CORPUS();
    const QStringList files = CorpusPages();
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        const QString html = DecodeText(test::ReadAll(file)).text;
        if (IsHtmlDocument(html)) {
            EXPECT_TRUE(html.contains(u'<'));
        }
        CheckStyleBlocks(html);
        CheckFilters(html);
        CheckAttributeValues(html);
        CheckLinks(html);
    }
}

} // namespace
