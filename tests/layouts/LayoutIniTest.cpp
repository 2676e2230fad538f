// The layout file's INI text: key order kept, names with backslashes and
// spaces left as they are, case-blind names, defaults for what is missing.
#include "layouts/LayoutIni.h"
#include "common/TestSupport.h"

#include <gtest/gtest.h>

using namespace skelmar;

TEST(LayoutIni, KeepsSectionAndKeyOrderAndSeparators)
{
    TqsLayoutIni ini;
    ini.SetValue(QStringLiteral("Version"), QStringLiteral("Version"), QStringLiteral("2.5"));
    ini.SetInt(QStringLiteral("qsDockSiteRight\\qsAlignInspect"), QStringLiteral("TopPct"), 0);
    ini.SetInt(QStringLiteral("qsDockSiteRight\\qsAlignInspect"), QStringLiteral("HeightPct"), 60);
    ini.SetInt(QStringLiteral("Undocked qsAlignOutput"), QStringLiteral("Left"), 10);
    ini.SetInt(QStringLiteral("qsDockSiteRight\\qsAlignInspect"), QStringLiteral("WidthPct"), 100);
    // Overwriting keeps the key's place.
    ini.SetInt(QStringLiteral("qsDockSiteRight\\qsAlignInspect"), QStringLiteral("TopPct"), 5);
    // Sections are written in the order they were first set, and keys in insertion order. Lines
    // end in CR LF with a blank line after each section. Backslashes and spaces in section names
    // are written unchanged.
    EXPECT_EQ(ini.ToText(), QStringLiteral("[Version]\r\nVersion=2.5\r\n\r\n"
                                           "[qsDockSiteRight\\qsAlignInspect]\r\nTopPct=5\r\nHeightPct=60\r\n"
                                           "WidthPct=100\r\n\r\n"
                                           "[Undocked qsAlignOutput]\r\nLeft=10\r\n\r\n"));
    // Parsing the text and writing it again gives the same text. Keys are found under a section
    // name spelled in any case.
    const TqsLayoutIni back = TqsLayoutIni::FromText(ini.ToText());
    EXPECT_EQ(back.ToText(), ini.ToText());
    EXPECT_EQ(back.Keys(QStringLiteral("qsdocksiteright\\QSALIGNINSPECT")),
              QStringList({"TopPct", "HeightPct", "WidthPct"}));
}

TEST(LayoutIni, ReadsCaseBlindWithDefaults)
{
    // The input holds a key before any section, a ";" comment, blanks around a key and value with
    // CR LF, a non-number value, an empty key, the same key again in another case, and the section
    // repeated in another case.
    const TqsLayoutIni ini = TqsLayoutIni::FromText(QStringLiteral("stray=1\n"
                                                                   "; a comment\n"
                                                                   "[VisibleItems]\n"
                                                                   "  StyleInspector = 0 \r\n"
                                                                   "StatusBar=yes\n"
                                                                   "EditorSplitView=2\n"
                                                                   "=no key\n"
                                                                   "stylEinspector=1\n"
                                                                   "[visibleitems]\n"
                                                                   "Palette=0\n"));
    // The repeated section is merged into the first, which keeps its first spelling.
    EXPECT_EQ(ini.Sections(), QStringList({"VisibleItems"}));
    // The first of two keys of one name wins.
    EXPECT_FALSE(ini.BoolValue(QStringLiteral("visibleitems"), QStringLiteral("STYLEINSPECTOR"), true));
    // A repeated section adds to the first.
    EXPECT_FALSE(ini.BoolValue(QStringLiteral("VisibleItems"), QStringLiteral("Palette"), true));
    // Not a number: the default.
    EXPECT_TRUE(ini.BoolValue(QStringLiteral("VisibleItems"), QStringLiteral("StatusBar"), true));
    // "2" is read as the integer 2. The missing key and the missing section fall back to the given
    // defaults.
    EXPECT_EQ(ini.IntValue(QStringLiteral("VisibleItems"), QStringLiteral("EditorSplitView"), 0), 2);
    EXPECT_EQ(ini.IntValue(QStringLiteral("VisibleItems"), QStringLiteral("Missing"), -1), -1);
    EXPECT_EQ(ini.Value(QStringLiteral("Nowhere"), QStringLiteral("Version"), QStringLiteral("2.5")),
              QStringLiteral("2.5"));
    // Keys before the first section belong to none.
    EXPECT_FALSE(ini.HasSection(QString()));
}

TEST(LayoutIni, RemoveSection)
{
    TqsLayoutIni ini = TqsLayoutIni::FromText(QStringLiteral("[A]\nx=1\n[B]\ny=2\n"));
    // The name given in lower case still removes "[A]" with its key.
    ini.RemoveSection(QStringLiteral("a"));
    EXPECT_EQ(ini.Sections(), QStringList({"B"}));
}
