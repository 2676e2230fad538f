#include "options/OptionsEditorConverters.h"

#include <gtest/gtest.h>

namespace skelmar {
namespace {

TEST(OptionsEditorConvertersTest, FontSampleReadsNameAndPoints)
{
    EXPECT_EQ(FontSampleCaption(QStringLiteral("Courier New"), 10), QStringLiteral(" Courier New 10pt"));
}

TEST(OptionsEditorConvertersTest, DefaultSchemeIsStoredAsNothing)
{
    EXPECT_TRUE(StoredColorCoding(TqsStyleMemoParser()).isEmpty());
    EXPECT_TRUE(
        StoredColorCoding(ColorCodingFromStored(FindColorScheme(QStringLiteral("Default")))).isEmpty());

    const QString midnight = FindColorScheme(QStringLiteral("Midnight"));
    EXPECT_EQ(StoredColorCoding(ColorCodingFromStored(midnight)),
              ColorCodingFromStored(midnight).GetSchemeText());

    // One attribute away from the default is the user's own, and is kept.
    TqsStyleMemoParser edited;
    TqsColorElementRec comment = edited.Element(1);
    comment.Italic = true;
    edited.SetElement(1, comment);
    const QString stored = StoredColorCoding(edited);
    ASSERT_FALSE(stored.isEmpty());
    EXPECT_TRUE(ColorCodingFromStored(stored).Element(1).Italic);
}

TEST(OptionsEditorConvertersTest, StoredColorCodingNamesItsPredefinedScheme)
{
    const auto &schemes = PredefinedColorSchemes();
    for (size_t i = 0; i < schemes.size(); ++i)
        EXPECT_EQ(PredefinedSchemeIndex(ColorCodingFromStored(schemes[i].Scheme)), int(i))
            << schemes[i].Name.toStdString();
    // Absent means the default scheme.
    EXPECT_EQ(PredefinedSchemeIndex(ColorCodingFromStored(QString())), 0);
    // Only part of a scheme applied over the default is no predefined scheme.
    EXPECT_EQ(PredefinedSchemeIndex(ColorCodingFromStored(QStringLiteral("e=1;f=255;b=0;|"))), -1);
}

TEST(OptionsEditorConvertersTest, DarkColorsTakeWhiteCaptions)
{
    struct Case
    {
        int r, g, b;
        bool dark;
    };
    const Case cases[] = {
        {0, 0, 0, true},        {255, 255, 255, false}, {0, 0, 128, true}, // navy
        {255, 0, 0, false},                                                // exactly half is not below it
        {128, 128, 128, false},                                            // mid grey counts as light
        {127, 127, 127, true},  {255, 213, 170, false}, {192, 192, 192, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsDarkColor(c.r, c.g, c.b), c.dark) << c.r << "," << c.g << "," << c.b;
}

TEST(OptionsEditorConvertersTest, OneRowPerAbbreviation)
{
    const auto item = [](const char *text, const char *replacement) {
        return TqsAutoReplaceItem{QString::fromLatin1(text), QString(), QString::fromLatin1(replacement)};
    };
    const auto texts = [](const QList<TqsAutoReplaceItem> &items) {
        QStringList out;
        for (const TqsAutoReplaceItem &i : items)
            out << i.abbreviation + QLatin1Char('=') + i.replacement;
        return out;
    };

    QList<TqsAutoReplaceItem> items{item("fs:", "font-style:"), item("fw:", "font-weight:")};
    // A new abbreviation is appended.
    EXPECT_EQ(PutAutoReplaceItem(items, item("bg:", "background:")), 2);
    // Adding an existing one replaces that row's replacement.
    EXPECT_EQ(PutAutoReplaceItem(items, item("fs:", "font-size:")), 0);
    EXPECT_EQ(texts(items), (QStringList{"fs:=font-size:", "fw:=font-weight:", "bg:=background:"}));
    // Editing a row in place.
    EXPECT_EQ(PutAutoReplaceItem(items, item("fv:", "font-variant:"), 1), 1);
    EXPECT_EQ(texts(items), (QStringList{"fs:=font-size:", "fv:=font-variant:", "bg:=background:"}));
    // Editing a row to another row's abbreviation leaves one row for it.
    EXPECT_EQ(PutAutoReplaceItem(items, item("bg:", "background-color:"), 0), 1);
    EXPECT_EQ(texts(items), (QStringList{"fv:=font-variant:", "bg:=background-color:"}));
}

} // namespace
} // namespace skelmar
