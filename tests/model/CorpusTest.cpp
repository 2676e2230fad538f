// Runs the whole-sheet scans over the real-world style sheets of the shared
// corpus: blanking filters keep every position, and every selector position
// points into the text at the selector's first character.
#include "common/TestSupport.h"
#include "model/CssFilters.h"
#include "model/TextFile.h"
#include "model/u_CssColorExtract.h"
#include "model/u_CssSelectors.h"

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

QStringList CorpusSheets()
{
    QStringList files = test::CorpusFiles(QStringLiteral("css"), {QStringLiteral("*.css")});
    // big/ holds the others concatenated; the benchmark reads it.
    files.removeIf([](const QString &path) { return path.contains(QLatin1String("/big/")); });
    return files;
}

TEST(Corpus, FiltersKeepLengthsAndSelectorPositionsLieInTheText)
{
    SKELMAR_REQUIRE_CORPUS();
    const QStringList files = CorpusSheets();
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        const QString text = DecodeText(test::ReadAll(file)).text;
        for (const auto filter : {StripComments, StripAtStatements, StripMediaWrappers, StripBlocks}) {
            QString blanked = text;
            filter(blanked, true);
            ASSERT_EQ(blanked.size(), text.size());
        }
        QStringList selectors;
        ExtractSelectors(text, selectors);
        const QList<SelectorPos> positions = ExtractSelectorPositions(text);
        ASSERT_EQ(positions.size(), selectors.size());
        for (qsizetype i = 0; i < positions.size(); ++i) {
            const SelectorPos &p = positions.at(i);
            ASSERT_GE(p.position, 1);
            ASSERT_LE(p.position, text.size());
            EXPECT_EQ(p.selector, selectors.at(i));
            EXPECT_EQ(text.at(p.position - 1), p.selector.at(0)) << p.selector.toStdString();
        }
        TqsExtractColorRecArray colors;
        TqsExtractColorSummaryRecArray summary;
        ExtractColors(text, colors, summary);
        qint64 counted = 0;
        for (const auto &entry : summary)
            counted += entry.Count;
        EXPECT_EQ(counted, colors.size());
        for (const auto &c : colors)
            ASSERT_EQ(text.at(c.RulePos - 1), QChar(u'{'));
    }
}

} // namespace
