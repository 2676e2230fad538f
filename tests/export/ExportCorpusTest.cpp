// Exporting every sheet of the corpus for shipped targets: what export writes
// (outside the comments it adds) passes the target's own checks for every
// kind of item export was asked to check.
#include "base/AppPaths.h"
#include "common/TestSupport.h"
#include "definitions/u_StyleDefinition.h"
#include "export/Export.h"
#include "export/ExportSelectors.h"

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

QStringList CorpusSheets()
{
    // Every *.css file in the corpus's css folder, as test::CorpusFiles lists it.
    QStringList files = test::CorpusFiles(QStringLiteral("css"), {QStringLiteral("*.css")});
    return files;
}

// One innermost block as read back: selector is the simplified text before its '{', declarations
// the name and value pairs split at the first colon.
struct Rule
{
    QString selector;
    QList<QPair<QString, QString>> declarations;
};

// Reads the exported text back: comments skipped, strings kept whole; the
// innermost blocks are rules, the text before them their selectors.
QList<Rule> ReadRules(const QString &text, QStringList *atRules)
{
    QList<Rule> rules;
    QString segment;
    Rule current;
    bool inBlock = false;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'/' && i + 1 < n && text[i + 1] == u'*') {
            const qsizetype close = text.indexOf(QLatin1String("*/"), i + 2);
            // An unclosed comment ends the scan; a blank stands in for the comment so the text on
            // either side stays apart.
            i = close < 0 ? n : close + 1;
            segment += QLatin1Char(' ');
            continue;
        }
        if (c == u'"' || c == u'\'') {
            qsizetype j = i + 1;
            // A backslash skips the next character so an escaped quote does not end the string; an
            // unclosed string runs to the end of the text.
            while (j < n && text[j] != c)
                j += text[j] == u'\\' ? 2 : 1;
            segment += text.mid(i, j + 1 - i);
            i = j;
            continue;
        }
        // url(...) is copied up to its ')' so a ';' or '{' inside an unquoted URL is not read as
        // structure.
        if (QStringView(text).mid(i, 4).compare(QLatin1String("url("), Qt::CaseInsensitive) == 0) {
            const qsizetype close = text.indexOf(QLatin1Char(')'), i);
            const qsizetype end = close < 0 ? n : close + 1;
            segment += text.mid(i, end - i);
            i = end - 1;
            continue;
        }
        auto declaration = [&] {
            const qsizetype colon = segment.indexOf(QLatin1Char(':'));
            // Text with no colon, or starting with one, is dropped; the value keeps any later
            // colons, so 'a: b:c' gives (a, b:c).
            if (!segment.trimmed().isEmpty() && colon > 0)
                current.declarations.append(
                    {segment.left(colon).trimmed(), segment.mid(colon + 1).trimmed()});
            segment.clear();
        };
        if (c == u'{') {
            if (inBlock && atRules)
                *atRules << current.selector; // the block holds a block: a wrapper, not a rule
            current = Rule{segment.simplified(), {}};
            inBlock = true;
            segment.clear();
        } else if (c == u';' && inBlock) {
            declaration();
        } else if (c == u'}') {
            // A '}' with no open block closes a wrapper, and any text it held after its inner
            // block is dropped.
            if (inBlock) {
                declaration();
                rules << current;
            }
            inBlock = false;
            segment.clear();
        } else if (c == u';') {
            if (atRules)
                *atRules << segment.simplified();
            segment.clear();
        } else {
            segment += c;
        }
    }
    return rules;
}

} // namespace

TEST(ExportCorpus, ExportedSheetsPassTheTargetsChecks)
{
    SKELMAR_REQUIRE_CORPUS();
    const char *targets[] = {"CSS Level 1", "Netscape 4", "CSS Level 2"};
    for (const char *name : targets) {
        SCOPED_TRACE(name);
        TqsStyleDefinition target;
        ASSERT_TRUE(target.LoadFromFile(AppPaths::DataFolder() +
                                        QStringLiteral("cssdefs/%1.def").arg(QLatin1String(name))));
        ExportOptions options;
        // Selectors the target lacks must not be written, which the selector check below demands
        // of every rule read back.
        options.checkSelectors = true;
        for (const QString &path : CorpusSheets()) {
            SCOPED_TRACE(path.toStdString());
            const QString sheet = QString::fromUtf8(test::ReadAll(path));
            const QString exported = ExportStyleSheetText(target, path, sheet, options);
            QStringList atRules;
            // Rules exported as comments are skipped by ReadRules like any other comment, so only
            // what export wrote as live CSS is checked.
            for (const Rule &rule : ReadRules(exported, &atRules)) {
                SCOPED_TRACE(rule.selector.toStdString());
                // An empty list means every selector kind in the rule is one the target supports.
                EXPECT_EQ(UnsupportedSelectorKinds(rule.selector, target.SelectorKinds), QStringList());
                if (!target.SupportsFontFace) {
                    EXPECT_FALSE(rule.selector.contains(QLatin1String("@font-face"), Qt::CaseInsensitive));
                }
                for (const auto &[property, value] : rule.declarations) {
                    EXPECT_TRUE(target.PropertyExists(property)) << property.toStdString();
                    QString message;
                    EXPECT_TRUE(target.ValidateValue(property, value, message))
                        << property.toStdString() << ": " << value.toStdString() << ": "
                        << message.toStdString();
                }
            }
            // atRules holds both wrappers such as @media and statement at-rules such as @import.
            for (const QString &atRule : atRules) {
                if (!target.SupportsMedia) {
                    EXPECT_FALSE(atRule.startsWith(QLatin1String("@media"), Qt::CaseInsensitive));
                }
                if (!target.SupportsImport) {
                    EXPECT_FALSE(atRule.startsWith(QLatin1String("@import"), Qt::CaseInsensitive));
                }
            }
        }
    }
}
