// Each shipped definition judged on two small sheets of its own: one written
// only with what the definition supports, which its pass must accept without
// an error or warning, and one using at-rules, selectors, pseudo-classes,
// properties and values it lacks, which its pass must report exactly.

#include "base/AppPaths.h"
#include "checker/u_StyleChecker.h"
#include "checker/u_StyleCheckerResults.h"
#include "common/TestSupport.h"
#include "definitions/StyleDefCatalogue.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

using namespace skelmar;

namespace {

// A finding as "<code> <property>", or "<code> <selector>" when it concerns
// no property (selectors, pseudo-classes, at-rules).
using FindingKey = std::string;

// One shipped definition by its catalogue name, together with every error key its lacking sheet
// must give. The name also selects the fixture folder checker/fixtures/sheets/<name>, which holds
// valid.css and lacking.css.
struct SheetCase
{
    const char *definition;
    // Order is free, because the test sorts both lists before comparing; duplicates still count.
    std::vector<FindingKey> lackingErrors; // every error the lacking sheet must give
};

const SheetCase kCases[] = {
    {"CSS Level 1",
     {"19 @media", "22 ul > li", "22 h1 + h2", "17 a:hover", "7 cursor", "7 position", "6 color",
      "15 @font-face"}},
    {"CSS Level 2",
     {"17 p::first-line", "17 li:nth-child(2)", "7 zoom", "7 scrollbar-face-color", "6 display"}},
    {"Internet Explorer 3",
     {"19 @import", "17 a:active", "7 padding", "7 border", "7 background-color", "7 font-variant",
      "6 font-weight"}},
    {"Internet Explorer 4",
     {"19 @page", "22 ul > li", "17 a:focus", "7 white-space", "7 min-height", "7 text-shadow"}},
    {"Internet Explorer 5",
     {"19 @page", "22 p[title]", "17 p:first-line", "7 white-space", "7 zoom", "7 word-wrap"}},
    {"Internet Explorer 5.5",
     {"22 ul > li", "22 h1 + h2", "17 a:focus", "7 min-width", "7 text-overflow", "7 word-spacing",
      "6 white-space"}},
    {"Internet Explorer 6",
     {"22 input[type]", "22 ul > li", "17 a:focus", "7 max-width", "7 content", "7 outline"}},
    {"Netscape 4",
     {"19 @import", "19 @media", "22 *", "17 a:hover", "7 cursor", "7 background-attachment",
      "7 background-position"}},
    {"Netscape 6.1", {"19 @page", "15 @font-face", "17 p::after", "7 zoom", "7 outline", "7 word-wrap"}},
    {"Opera 5", {"19 @page", "15 @font-face", "17 a:focus", "7 cursor", "7 direction", "7 table-layout"}},
};

// Lets gtest print a case by its definition name instead of its raw bytes.
void PrintTo(const SheetCase &sheetCase, std::ostream *os)
{
    *os << sheetCase.definition;
}

// Builds a test name gtest accepts by replacing each non-alphanumeric character with an
// underscore: "Internet Explorer 5.5" becomes "Internet_Explorer_5_5". The cast to unsigned char
// keeps isalnum defined for bytes above 127.
std::string CaseName(const ::testing::TestParamInfo<SheetCase> &info)
{
    std::string name = info.param.definition;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

// Uses the property name when there is one, else the selector. A code 7 finding on property cursor
// gives "7 cursor", and a code 17 finding with no property on selector a:hover gives "17 a:hover".
FindingKey KeyOf(const TqsStyleCheckerErrorRec &rec)
{
    const QString subject = rec.PropertyName.isEmpty() ? rec.Selector : rec.PropertyName;
    return std::to_string(rec.Code) + ' ' + subject.toStdString();
}

// Adds level and message to the key, only for failure output.
std::string Describe(const TqsStyleCheckerErrorRec &rec)
{
    return KeyOf(rec) + " (level " + std::to_string(rec.Level) + "): " + rec.Message.toStdString();
}

class ShippedDefinitionSheets : public ::testing::TestWithParam<SheetCase>
{
protected:
    void SetUp() override
    {
        m_name = QString::fromUtf8(GetParam().definition);
        // The name is resolved through the same catalogue that the checker is given below.
        m_defPath = m_catalogue.DefinitionFileName(m_name);
        // Without the definition its pass is skipped and every sheet would
        // look clean.
        ASSERT_NE(m_catalogue.GetDefinition(m_defPath), nullptr) << m_defPath.toStdString();
        m_checker.SetResults(&m_results);
        m_checker.SetCatalogue(&m_catalogue);
        m_checker.Options.CheckLocalURLs = false;
        m_checker.SetDefinitions({m_defPath});
    }

    // The findings of the definition's own pass over a fixture sheet.
    QList<TqsStyleCheckerErrorRec> CheckSheet(const QString &sheet)
    {
        const QString path =
            test::FixturePath(QStringLiteral("checker/fixtures/sheets/%1/%2").arg(m_name, sheet));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        EXPECT_FALSE(text.isEmpty()) << path.toStdString();
        m_results.Clear();
        m_checker.CheckDocument(text, path);
        QList<TqsStyleCheckerErrorRec> found;
        // Keeps only the Group root whose text is the definition name, so findings of the general
        // pass and any other group are ignored.
        for (const TqsCheckerResultNode &root : m_results.Roots()) {
            if (root.Kind == TqsCheckerNodeKind::Group && root.Text == m_name)
                found += root.Findings;
        }
        return found;
    }

    QString m_name;
    QString m_defPath;
    // Reads from the application's data folder rather than a fixture copy, so these tests judge
    // the definitions found there.
    TqsStyleDefCatalogue m_catalogue{AppPaths::DataFolder() + QStringLiteral("cssdefs/")};
    TqsStyleCheckerResults m_results;
    TqsStyleChecker m_checker;
};

TEST_P(ShippedDefinitionSheets, SupportedSheetHasNoErrorOrWarning)
{
    for (const TqsStyleCheckerErrorRec &rec : CheckSheet(QStringLiteral("valid.css"))) {
        // A finding passes only if its level is Hint or ranks numerically above it; the test
        // relies on Error and Warning being below Hint.
        EXPECT_GE(rec.Level, static_cast<std::uint8_t>(TqsCheckLevel::Hint)) << Describe(rec);
    }
}

TEST_P(ShippedDefinitionSheets, LackingSheetReportsEachUnsupportedItem)
{
    std::vector<FindingKey> errors;
    std::string all;
    for (const TqsStyleCheckerErrorRec &rec : CheckSheet(QStringLiteral("lacking.css"))) {
        all += Describe(rec) + '\n';
        // Warnings and hints on the lacking sheet are allowed and only appear in the failure text.
        if (rec.Level == static_cast<std::uint8_t>(TqsCheckLevel::Error))
            errors.push_back(KeyOf(rec));
    }
    std::vector<FindingKey> expected = GetParam().lackingErrors;
    // Sorting makes the comparison independent of order, but a finding reported twice still fails.
    std::sort(errors.begin(), errors.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(errors, expected) << all;
}

// Each kCases entry yields both tests, named by CaseName.
INSTANTIATE_TEST_SUITE_P(Shipped, ShippedDefinitionSheets, ::testing::ValuesIn(kCases), CaseName);

} // namespace
