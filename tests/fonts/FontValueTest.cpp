// Font-family values as the font picker reads and writes them.
#include "fonts/FontValue.h"
#include "common/TestSupport.h"

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

QString Q(const char *s)
{
    return QString::fromUtf8(s);
}

// These generic family names are used by both the parsing and the building tests; the built value
// puts them last.
const QStringList kGeneric = {Q("serif"), Q("sans-serif"), Q("cursive"), Q("fantasy"), Q("monospace")};

TEST(FontValueTest, ParsingDropsQuotesAndBlanks)
{
    struct Row
    {
        const char *value;
        QStringList families;
    };
    // Both quote styles are removed, and so is an apostrophe inside a quoted name. Blanks around
    // commas and empty entries are dropped, and an empty value gives no families.
    const Row rows[] = {
        {"'Times New Roman', \"Arial Black\", serif", {Q("Times New Roman"), Q("Arial Black"), Q("serif")}},
        {"Verdana,Arial", {Q("Verdana"), Q("Arial")}},
        {" a , , b ,", {Q("a"), Q("b")}},
        {"\"O'Brien Sans\"", {Q("OBrien Sans")}},
        {"", {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(ParseFontFamilies(Q(row.value)), row.families);
    }
}

TEST(FontValueTest, BuildingQuotesBlanksAndPutsGenericFamiliesLast)
{
    struct Row
    {
        QStringList checked; // in the order they were checked
        const char *value;
    };
    // Named families keep their checked order and generic ones follow in theirs. Names with a
    // blank get double quotes, and SERIF is matched as generic yet keeps its case.
    const Row rows[] = {
        {{Q("Times New Roman"), Q("serif"), Q("Arial")}, "\"Times New Roman\", Arial, serif"},
        {{Q("Times New Roman"), Q("Georgia"), Q("serif")}, "\"Times New Roman\", Georgia, serif"},
        {{Q("monospace"), Q("SERIF"), Q("Courier New")}, "\"Courier New\", monospace, SERIF"},
        {{Q("sans-serif")}, "sans-serif"},
        {{}, ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(BuildFontValue(row.checked, kGeneric), Q(row.value));
        // Parsing the built value and building again must give the same text.
        EXPECT_EQ(BuildFontValue(ParseFontFamilies(Q(row.value)), kGeneric), Q(row.value));
    }
}

TEST(FontValueTest, ListShowsGenericFamiliesFirst)
{
    const QStringList installed = {Q("Arial"), Q("Georgia")};
    // The two flags pick generic and installed families; with both set, the generic ones come
    // first.
    EXPECT_EQ(FontListEntries(kGeneric, installed, true, true), kGeneric + installed);
    EXPECT_EQ(FontListEntries(kGeneric, installed, true, false), kGeneric);
    EXPECT_EQ(FontListEntries(kGeneric, installed, false, true), installed);
}

} // namespace
