// The picker's custom colours in the settings store: the limit, colours that
// must come back as they went in, and colours taken from a style sheet.
#include "colors/CustomColorStore.h"
#include "common/TestSupport.h"
#include "model/u_ColorProcs.h"
#include "settings/RegistryStore.h"
#include "settings/u_RegProcs.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

QString Q(const char *s)
{
    return QString::fromUtf8(s);
}

class CustomColorStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(storeFolder.isValid());
        RegistryStore::Instance().SetFolder(storeFolder.path());
    }
    void TearDown() override { RegistryStore::Instance().SetFolder(QString()); }

    // The store as the next run reads it.
    static TqsNamedColorArray Reloaded()
    {
        RegistryStore::Instance().Reload();
        TqsCustomColors colors;
        colors.Load();
        return colors.Colors();
    }

    QTemporaryDir storeFolder;
};

TEST_F(CustomColorStoreTest, AddingBeyondTheLimitIsRefused)
{
    TqsCustomColors colors;
    for (int i = 0; i < kMaxCustomColors; ++i)
        ASSERT_TRUE(colors.Add({QString(), MakeColor(i, 0, 0)}));
    EXPECT_TRUE(colors.IsFull());
    EXPECT_FALSE(colors.Add({Q("Blue"), RgbHex(0x0000FF)}));
    EXPECT_EQ(Reloaded(), colors.Colors());
}

TEST_F(CustomColorStoreTest, ReadingKeepsOnlyTheFirstColoursUpToTheLimit)
{
    RegPairList pairs;
    for (int i = 0; i < kMaxCustomColors + 8; ++i)
        pairs.append({QString::number(MakeColor(0, i, 0)), QString()});
    ASSERT_TRUE(RegWritePairList(kPickerCustomColorsKey.toString(), pairs));
    const TqsNamedColorArray read = Reloaded();
    ASSERT_EQ(read.size(), kMaxCustomColors);
    EXPECT_EQ(read.first().Color, MakeColor(0, 0, 0));
    EXPECT_EQ(read.last().Color, MakeColor(0, kMaxCustomColors - 1, 0));
}

// A system colour has the top bit set: read back as a signed number it
// failed and came back black.
TEST_F(CustomColorStoreTest, SystemColoursSurviveTheStore)
{
    TqsCustomColors colors;
    const TqsNamedColor buttonFace{Q("ButtonFace"), kSystemColorFlag + 15};
    ASSERT_TRUE(colors.Add(buttonFace));
    ASSERT_TRUE(colors.Add({Q("Coral"), RgbHex(0xFF7F50)}));
    const TqsNamedColorArray read = Reloaded();
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read.at(0), buttonFace);
    EXPECT_TRUE(IsSystemColor(read.at(0).Color));
    EXPECT_EQ(ColorToRgb(read.at(0).Color), ColorToRgb(buttonFace.Color));
}

TEST_F(CustomColorStoreTest, StoredValueNamesOfEveryFormReadAsTheirColour)
{
    struct Row
    {
        const char *valueName;
        TColor color;
    };
    const Row rows[] = {
        {"255", RgbHex(0xFF0000)},
        {"2147483663", kSystemColorFlag + 15},  // unsigned, as written now
        {"-2147483633", kSystemColorFlag + 15}, // signed, as an older writer did
        {"not a number", 0},
        {"", 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.valueName);
        EXPECT_EQ(CustomColorFromValueName(Q(row.valueName)), row.color);
    }
    EXPECT_EQ(CustomColorFromValueName(CustomColorValueName(kSystemColorFlag + 8)), kSystemColorFlag + 8);
}

TEST_F(CustomColorStoreTest, TwoEntriesOfOneColourAreStoredOnce)
{
    TqsCustomColors colors;
    colors.Add({Q("Red"), RgbHex(0xFF0000)});
    colors.Add({QString(), RgbHex(0xFF0000)});
    colors.Add({QString(), RgbHex(0x00FF00)});
    const TqsNamedColorArray read = Reloaded();
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read.at(0).Name, Q("Red"));
}

TEST_F(CustomColorStoreTest, RemovingRewritesTheStore)
{
    TqsCustomColors colors;
    colors.Add({Q("Red"), RgbHex(0xFF0000)});
    colors.Add({Q("Lime"), RgbHex(0x00FF00)});
    colors.Remove(0);
    colors.Remove(7); // no such entry: the store is rewritten all the same
    EXPECT_EQ(Reloaded(), (TqsNamedColorArray{{Q("Lime"), RgbHex(0x00FF00)}}));
}

TEST_F(CustomColorStoreTest, ColoursFromAStyleSheetAreTheDarkestFirst)
{
    QString sheet;
    const int distinct = kMaxCustomColors + 8;
    for (int i = distinct - 1; i >= 0; --i)
        sheet += QStringLiteral("p%1 { color: rgb(%1, %1, %1) }\n").arg(i);
    TqsCustomColors colors;
    colors.Add({Q("Gold"), RgbHex(0xFFD700)});
    colors.CreateFromStyleSheet(sheet);
    const TqsNamedColorArray read = Reloaded();
    ASSERT_EQ(read.size(), kMaxCustomColors);
    for (int i = 0; i < kMaxCustomColors; ++i)
        EXPECT_EQ(read.at(i).Color, MakeColor(i, i, i)) << i;
    EXPECT_EQ(read.at(0).Name, Q("Black"));

    colors.CreateFromStyleSheet(Q("p { margin: 0 }"));
    EXPECT_TRUE(Reloaded().isEmpty());
}

} // namespace
