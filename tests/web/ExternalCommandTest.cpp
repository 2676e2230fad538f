// Stored command lines become argument lists before anything is put in, so
// file names with quotes and blanks stay one argument each.
#include "web/ExternalCommand.h"

#include "common/TestSupport.h"

#include <gtest/gtest.h>

namespace skelmar {
namespace {

// Checks that AppArguments splits a stored command line into arguments first and only then puts
// the sheet path in for %1 and the preview path in for %2. SCOPED_TRACE names each case so a
// failure points at its row. The cases cover quoted and bare placeholders, an empty list for a
// line that uses %1 when no sheet is open, filled text not being expanded again, unknown percent
// tokens left as they are, and tripled quotes giving one literal quote.
struct ArgumentCase
{
    const char *name;
    QString commandLine;
    QString sheet;
    QString preview;
    QStringList arguments;
};

TEST(ExternalCommand, PlaceholdersAreFilledPerArgument)
{
    const QString quoted = QStringLiteral("/tmp/my \"odd\" dir/a b.css");
    // The preview path holds quotes and a --evil token. In the "both" case it must still arrive as
    // one argument and not split into extra options.
    const QString preview = QStringLiteral("/tmp/pre view/x\" --evil \"y.htm");
    const ArgumentCase cases[] = {
        {"quoted sheet", QStringLiteral("\"%1\""), quoted, preview, {quoted}},
        {"bare sheet", QStringLiteral("%1"), quoted, preview, {quoted}},
        {"both",
         QStringLiteral("--open \"%2\" --css=%1"),
         quoted,
         preview,
         {QStringLiteral("--open"), preview, QStringLiteral("--css=") + quoted}},
        {"no sheet open", QStringLiteral("\"%1\""), QString(), preview, {}},
        {"placeholder text is not expanded again",
         QStringLiteral("%1"),
         QStringLiteral("a%2b"),
         preview,
         {QStringLiteral("a%2b")}},
        {"other percent signs stay",
         QStringLiteral("100% %3 %1"),
         QStringLiteral("s.css"),
         QString(),
         {QStringLiteral("100%"), QStringLiteral("%3"), QStringLiteral("s.css")}},
        {"empty line", QString(), quoted, preview, {}},
        {"literal quote",
         QStringLiteral("\"say \"\"\"hi\"\"\"\""),
         QString(),
         QString(),
         {QStringLiteral("say \"hi\"")}},
    };
    for (const ArgumentCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AppArguments(c.commandLine, c.sheet, c.preview), c.arguments);
    }
}

TEST(ExternalCommand, BrowsersGetFileAddresses)
{
    // A local path becomes a file address with the blank and the quote percent-encoded (%20, %22).
    // An address that already has a scheme passes through unchanged, blanks included.
    EXPECT_EQ(BrowserDocumentArgument(QStringLiteral("/site/a b\".htm")),
              QStringLiteral("file:///site/a%20b%22.htm"));
    EXPECT_EQ(BrowserDocumentArgument(QStringLiteral("http://localhost/a b.htm")),
              QStringLiteral("http://localhost/a b.htm"));
}

} // namespace
} // namespace skelmar
