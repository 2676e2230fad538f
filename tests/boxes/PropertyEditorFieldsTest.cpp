// The box and positioning editors without widgets: border tokens, the
// fields loaded from a rule, the declarations written back, the preview page.

#include "boxes/PropertyEditorFields.h"
#include "common/TestSupport.h"

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

// The width keywords and, on the next line, the style keywords. Both are passed to classifying,
// splitting and loading.
const QStringList kWidths{QStringLiteral("thin"), QStringLiteral("medium"), QStringLiteral("thick")};
const QStringList kStyles{QStringLiteral("none"),  QStringLiteral("dotted"), QStringLiteral("dashed"),
                          QStringLiteral("solid"), QStringLiteral("double"), QStringLiteral("groove"),
                          QStringLiteral("ridge"), QStringLiteral("inset"),  QStringLiteral("outset"),
                          QStringLiteral("hidden")};

// Signed numbers, unitless numbers and numbers with a leading dot are widths. Keyword matches
// ignore case ("THIN", "Dotted"). Hash values, rgb() and names such as Red, navy and ButtonFace
// are colours. "inherit" and the empty token are Other.
TEST(BorderTokens, Classification)
{
    struct Case
    {
        const char *token;
        TqsBorderTokenKind kind;
    };
    const Case cases[] = {
        {"2px", TqsBorderTokenKind::Width},        {"-1px", TqsBorderTokenKind::Width},
        {".5em", TqsBorderTokenKind::Width},       {"+3", TqsBorderTokenKind::Width},
        {"THIN", TqsBorderTokenKind::Width},       {"#f00", TqsBorderTokenKind::Color},
        {"rgb(1,2,3)", TqsBorderTokenKind::Color}, {"Red", TqsBorderTokenKind::Color},
        {"navy", TqsBorderTokenKind::Color},       {"ButtonFace", TqsBorderTokenKind::Color},
        {"Dotted", TqsBorderTokenKind::Style},     {"solid", TqsBorderTokenKind::Style},
        {"inherit", TqsBorderTokenKind::Other},    {"", TqsBorderTokenKind::Other},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.token);
        EXPECT_EQ(ClassifyBorderToken(QString::fromUtf8(c.token), kWidths, kStyles), c.kind);
    }
}

TEST(BorderTokens, SidesSplitAndJoin)
{
    // Each token of "2px dotted red" goes to the width, style or colour slot by its
    // classification.
    const TqsBorderSide top = SplitBorderValue(QStringLiteral("2px dotted red"), kWidths, kStyles);
    EXPECT_EQ(top, (TqsBorderSide{QStringLiteral("2px"), QStringLiteral("dotted"), QStringLiteral("red")}));
    const TqsBorderSide plain = SplitBorderValue(QStringLiteral("1px solid"), kWidths, kStyles);
    EXPECT_EQ(plain.color, QString());
    // No colour given: none written, so the side keeps its own colour.
    EXPECT_EQ(BorderSideValue(plain), QStringLiteral("1px solid"));
    EXPECT_EQ(BorderSideValue(top), QStringLiteral("2px dotted red"));
    // A style with no width or colour writes the style alone.
    EXPECT_EQ(BorderSideValue({QString(), QStringLiteral("solid"), QString()}), QStringLiteral("solid"));
    // Neither width nor style: the side writes nothing, colour or not.
    EXPECT_EQ(BorderSideValue({QString(), QString(), QStringLiteral("red")}), QString());
}

// Field returns a property's value, and an empty string for a property the rule lacks, such as
// margin-top. The border declaration is stored split in borders, not in fields. The positioning
// rule has no border declaration, and no border entry appears.
TEST(PropertyEditorFields, LoadsTheRulesValues)
{
    const TqsPropertyEditorValues values = LoadEditorValues(
        TqsPropertyEditorKind::Box, QStringLiteral("margin: 0 auto; border: 1px solid; padding-left: 2em"),
        kWidths, kStyles);
    EXPECT_EQ(values.Field(QStringLiteral("margin")), QStringLiteral("0 auto"));
    EXPECT_EQ(values.Field(QStringLiteral("margin-top")), QString());
    EXPECT_EQ(values.Field(QStringLiteral("padding-left")), QStringLiteral("2em"));
    EXPECT_EQ(values.borders.value(QStringLiteral("border")),
              (TqsBorderSide{QStringLiteral("1px"), QStringLiteral("solid"), QString()}));
    const TqsPropertyEditorValues pos =
        LoadEditorValues(TqsPropertyEditorKind::Positioning, QStringLiteral("position: absolute; z-index: 3"),
                         kWidths, kStyles);
    EXPECT_EQ(pos.Field(QStringLiteral("position")), QStringLiteral("absolute"));
    EXPECT_EQ(pos.Field(QStringLiteral("z-index")), QStringLiteral("3"));
    EXPECT_TRUE(pos.borders.isEmpty());
}

// A case for the box editor: the rule as loaded, edits applied in order, and the exact text
// expected.
struct BuildCase
{
    const char *name;
    const char *loaded;
    QList<std::pair<const char *, const char *>> fields;
    const char *expected;
};

// Loads the rule and then applies each edit. Names starting with "border" are split into borders,
// and the rest go to fields as typed. The original text is passed too, so the builder can see what
// the rule held.
QString Build(const BuildCase &c)
{
    TqsPropertyEditorValues values =
        LoadEditorValues(TqsPropertyEditorKind::Box, QString::fromUtf8(c.loaded), kWidths, kStyles);
    for (const auto &[property, text] : c.fields) {
        const QString name = QString::fromUtf8(property);
        if (name.startsWith(QLatin1String("border")))
            values.borders[name] = SplitBorderValue(QString::fromUtf8(text), kWidths, kStyles);
        else
            values.fields[name] = QString::fromUtf8(text);
    }
    // Only the colon is set. The CRLF lines, the tab indent and the braces seen in the
    // expectations come from the format's other fields as left.
    TqsRuleFormat format;
    format.colonStr = QStringLiteral(": ");
    return BuildDeclarations(TqsPropertyEditorKind::Box, QString::fromUtf8(c.loaded), values, format);
}

TEST(PropertyEditorFields, BuildDeclarations)
{
    // New declarations go after the loaded ones: margin-top follows border in the first case, not
    // margin. An emptied border side keeps its old value, while an emptied field is removed. In
    // the fifth case the output groups border before padding, with each shorthand just ahead of
    // its sides, although the rule listed padding-top first.
    const BuildCase cases[] = {
        {"unchanged border keeps its meaning",
         "margin: 0 auto; border: 1px solid",
         {{"margin-top", "5px"}},
         "{\r\n\tmargin: 0 auto;\r\n\tborder: 1px solid;\r\n\tmargin-top: 5px;\r\n}"},
        {"cleared margin is deleted",
         "margin: 0 auto; color: red",
         {{"margin", ""}},
         "{\r\n\tcolor: red\r\n}"}, // the rule's own last ";" (none) is kept
        {"cleared border side is left alone",
         "border-top: 2px dotted red",
         {{"border-top", ""}},
         "{\r\n\tborder-top: 2px dotted red\r\n}"},
        {"new shorthand goes before the new sides",
         "color: red",
         {{"margin-left", "1px"}, {"margin", "2px"}},
         "{\r\n\tcolor: red;\r\n\tmargin: 2px;\r\n\tmargin-left: 1px;\r\n}"},
        {"new shorthand goes before sides already there",
         "padding-top: 3px; border-left: thin dashed",
         {{"padding", "1em"}, {"border", "medium solid blue"}},
         "{\r\n\tborder: medium solid blue;\r\n\tborder-left: thin dashed;\r\n\tpadding: "
         "1em;\r\n\tpadding-top: "
         "3px;\r\n}"},
        {"a given colour is written",
         "",
         {{"border-bottom", "thick double #00f"}},
         "{\r\n\tborder-bottom: thick double #00f;\r\n}"},
    };
    for (const BuildCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Build(c), QString::fromUtf8(c.expected));
    }
}

// Emptying width deletes it. The new position and z-index are appended after the kept top, in that
// order.
TEST(PropertyEditorFields, PositioningOrderAndDeletion)
{
    TqsPropertyEditorValues values = LoadEditorValues(
        TqsPropertyEditorKind::Positioning, QStringLiteral("top: 1px; width: 50%"), kWidths, kStyles);
    values.fields[QStringLiteral("width")] = QString();
    values.fields[QStringLiteral("position")] = QStringLiteral("relative");
    values.fields[QStringLiteral("z-index")] = QStringLiteral("2");
    TqsRuleFormat format;
    format.colonStr = QStringLiteral(": ");
    EXPECT_EQ(BuildDeclarations(TqsPropertyEditorKind::Positioning, QStringLiteral("top: 1px; width: 50%"),
                                values, format),
              QStringLiteral("{\r\n\ttop: 1px;\r\n\tposition: relative;\r\n\tz-index: 2;\r\n}"));
}

// margin comes before margin-left although it was set after it. Every declaration ends in ";\r\n",
// and the border side without a colour writes none.
TEST(PropertyEditorFields, PreviewDeclarationsPutShorthandsFirst)
{
    TqsPropertyEditorValues values;
    values.fields[QStringLiteral("margin-left")] = QStringLiteral("1px");
    values.fields[QStringLiteral("margin")] = QStringLiteral("2px");
    values.borders[QStringLiteral("border-top")] = {QStringLiteral("1px"), QStringLiteral("solid"),
                                                    QString()};
    EXPECT_EQ(EditorDeclarations(TqsPropertyEditorKind::Box, values, QStringLiteral(": ")),
              QStringLiteral("margin: 2px;\r\nmargin-left: 1px;\r\nborder-top: 1px solid;\r\n"));
}

// The declarations text holds a closing style tag and a bold tag, and the sample holds markup.
// Neither may reach the page raw. The sample must appear as entities, and the page must carry the
// "previous element" line.
TEST(PropertyEditorFields, PreviewPageEscapesWhatTheUserTyped)
{
    const QString page =
        BuildEditorPreviewPage(QStringLiteral("width: 1px;</style><b>\r\n"), QStringLiteral("<i>Sample</i>"));
    // Only checks that the raw "</style><b>" sequence is absent, not which form it takes instead.
    EXPECT_FALSE(page.contains(QLatin1String("</style><b>")));
    EXPECT_TRUE(page.contains(QLatin1String("&lt;i&gt;Sample&lt;/i&gt;")));
    EXPECT_TRUE(page.contains(QLatin1String("<div class=\"line\">-- previous element --</div>")));
}

} // namespace
