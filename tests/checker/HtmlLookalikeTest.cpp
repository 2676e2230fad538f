/*
 * Checks that LooksLikeHtml gives the same answer as a rule of five case-insensitive searches.
 * Under that rule, a text qualifies if it holds all of "<html", "<head" and "<body", or both
 * "<style" and "</style". One test runs hand-picked edge cases, including texts that stop mid-tag
 * and letters whose case folding differs from ASCII. The other runs every corpus sheet when a
 * corpus is present.
 */
#include "checker/HtmlLookalike.h"

#include "common/TestSupport.h"

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

// What the checker asked before: five case-insensitive searches of the whole
// text. The one-pass test must agree with it on every text.
bool ByFiveSearches(const QString &text)
{
    const auto has = [&text](const char *tag) {
        return text.contains(QLatin1String(tag), Qt::CaseInsensitive);
    };
    // Each search is independent, so tag order does not matter: "<body><head><html>" meets the
    // first branch.
    return (has("<html") && has("<head") && has("<body")) || (has("<style") && has("</style"));
}

TEST(HtmlLookalike, AgreesWithCaseInsensitiveSearches)
{
    const QString cases[] = {
        QString(),
        QStringLiteral("p { color: red }"),
        QStringLiteral("<HTML><Head></head><BODY>"),
        QStringLiteral("<html><head>no body"),
        QStringLiteral("a::before { content: \"<style>\" } b::after { content: \"</STYLE>\" }"),
        QStringLiteral("<style> only the opening"),
        QStringLiteral("</style> then <style"),
        QStringLiteral("<<style</style"),
        QStringLiteral("ends in <styl"),
        QStringLiteral("<"),
        // Letters that fold to ASCII ones: the long s and the Kelvin sign.
        QStringLiteral("<\u017Ftyle></\u017FTYLE>"),
        QStringLiteral("<\u212Aey>"),
        QStringLiteral("<h\u0130tml>"),
        QStringLiteral("<body><head><html>"),
    };
    for (const QString &text : cases) {
        // Names the failing text, since one loop covers every case.
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(LooksLikeHtml(text), ByFiveSearches(text));
    }
    // These two checks pin the expected answer, so the comparison above cannot pass with both
    // functions wrong in the same way.
    EXPECT_TRUE(LooksLikeHtml(QStringLiteral("<HTML><Head></head><BODY>")));
    EXPECT_FALSE(LooksLikeHtml(QStringLiteral("<html><head>no body")));
}

TEST(HtmlLookalike, CorpusSheetsAgree)
{
    // Skips rather than fails when no corpus is present.
    if (!test::CorpusAvailable())
        GTEST_SKIP() << "no corpus";
    for (const QString &path : test::CorpusFiles(QStringLiteral("css"), {QStringLiteral("*.css")})) {
        const QString text = QString::fromUtf8(test::ReadAll(path));
        EXPECT_EQ(LooksLikeHtml(text), ByFiveSearches(text)) << path.toStdString();
    }
}

} // namespace
