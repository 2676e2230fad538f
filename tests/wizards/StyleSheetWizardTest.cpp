// The New Style Sheet Wizard's sheet, fonts text and file-name check.

#include "wizards/StyleSheetWizard.h"
#include "common/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace skelmar;

namespace {

struct SheetCase
{
    const char *name;
    // Changes a default-built answer set. An empty lambda therefore tests the defaults.
    std::function<void(TqsStyleSheetAnswers &)> answer;
    const char *expected;
};

TEST(StyleSheetWizard, GenerateStyleSheet)
{
    // Defaults give a BODY rule with one empty tab-indented line and no link rules. Unchecking the
    // link underline also adds A:HOVER with underline, so hovering still underlines. The full case
    // fixes the order of properties. The font list loses its trailing blank and gets the generic
    // family after a comma, and a generic family on its own is the whole font-family.
    const SheetCase cases[] = {
        {"every answer empty", [](TqsStyleSheetAnswers &) {}, "BODY {\r\n\t\r\n}"},
        {"only the hover underline unchecked", [](TqsStyleSheetAnswers &a) { a.hoverUnderline = false; },
         "BODY {\r\n\t\r\n}\r\n\r\nA:HOVER {\r\n\ttext-decoration: none;\r\n}"},
        {"only the link underline unchecked", [](TqsStyleSheetAnswers &a) { a.linkUnderline = false; },
         "BODY {\r\n\t\r\n}\r\n\r\nA {\r\n\ttext-decoration: none;\r\n}\r\n\r\nA:HOVER "
         "{\r\n\ttext-decoration: "
         "underline;\r\n}"},
        {"everything, in order",
         [](TqsStyleSheetAnswers &a) {
             a.textColor = QStringLiteral("black");
             a.backgroundColor = QStringLiteral("#FFFFCC");
             a.fonts = QStringLiteral("Verdana, \"Times New Roman\" ");
             a.genericFamily = QStringLiteral("serif");
             a.fontSize = QStringLiteral("small");
             a.bold = a.italic = a.underline = a.smallCaps = true;
             a.textAlign = QStringLiteral("justify");
             a.linkColor = QStringLiteral("blue");
             a.hoverColor = QStringLiteral("red");
         },
         "BODY {\r\n\tcolor: black;\r\n\tbackground-color: #FFFFCC;\r\n\tfont-family: Verdana, \"Times New "
         "Roman\", serif;\r\n\tfont-size: small;\r\n\tfont-weight: bold;\r\n\tfont-style: "
         "italic;\r\n\ttext-decoration: underline;\r\n\tfont-variant: small-caps;\r\n\ttext-align: "
         "justify;\r\n}\r\n\r\nA {\r\n\tcolor: blue;\r\n}\r\n\r\nA:HOVER {\r\n\tcolor: red;\r\n}"},
        {"generic family alone",
         [](TqsStyleSheetAnswers &a) { a.genericFamily = QStringLiteral("monospace"); },
         "BODY {\r\n\tfont-family: monospace;\r\n}"},
    };
    for (const SheetCase &c : cases) {
        SCOPED_TRACE(c.name);
        TqsStyleSheetAnswers answers;
        c.answer(answers);
        // ": " is the colon string placed between each property and its value. Lines end in CRLF.
        EXPECT_EQ(GenerateStyleSheet(answers, QStringLiteral(": ")), QString::fromUtf8(c.expected));
    }
}

TEST(StyleSheetWizard, SelectedFontsQuoteNamesWithBlanks)
{
    // Names containing blanks are quoted, and names are joined by a comma and a blank. An empty
    // selection gives empty text.
    EXPECT_EQ(SelectedFontsText({QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")}),
              QStringLiteral("Arial, \"DejaVu Sans\""));
    EXPECT_EQ(SelectedFontsText({}), QString());
}

TEST(StyleSheetWizard, FileNameValidation)
{
    struct Case
    {
        const char *name;
        bool valid;
    };
    // Surrounding blanks are ignored, and blanks inside the name are allowed, as is a backslash
    // path. Names that are empty or blank, end in a separator, end in "..", or contain a tab or
    // newline are refused.
    const Case cases[] = {
        {"/home/me/site.css", true},
        {"  /home/me/my site.css  ", true},
        {"C:\\web\\a.css", true},
        {"", false},
        {"   ", false},
        {"/home/me/", false},
        {"/home/me/..", false},
        {"/home/me/a\tb.css", false},
        {"a\nb.css", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsValidStyleSheetFileName(QString::fromUtf8(c.name)), c.valid);
    }
}

} // namespace

#include "wizards/WizardPreviewPage.h"

namespace {

TEST(StyleSheetWizard, PreviewPageUsesTheProgramsCopyOfTheSheet)
{
    // Expected result: a base tag with the page's folder as a percent-encoded file URL goes in
    // after the opening HEAD tag. The stylesheet link's href is replaced by a double-quoted file
    // URL of the program's copy, and other attributes such as the img src are left alone.
    const QString page = WizardPreviewPage(
        QStringLiteral(
            "<html><HEAD><link rel=stylesheet href='wizard.css'><img src=\"a b.png\"></HEAD></html>"),
        QStringLiteral("/home/me/my pages/wizard.htm"), QStringLiteral("/tmp/skelmar-x/sk~abc.css"));
    EXPECT_EQ(page, QStringLiteral(
                        "<html><HEAD><base href=\"file:///home/me/my%20pages/\"><link rel=stylesheet "
                        "href=\"file:///tmp/skelmar-x/sk~abc.css\"><img src=\"a b.png\"></HEAD></html>"));
}

} // namespace
