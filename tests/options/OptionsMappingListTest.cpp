// A mapping the list already holds is found the way the mappings are stored:
// separators added, "\" in an address read as "/", letter case ignored; the
// row being edited does not clash with itself.
#include "options/OptionsMappingList.h"

#include "common/TestSupport.h"

#include <gtest/gtest.h>

namespace skelmar::test {
namespace {

// One table row: from and to are the mapping typed, ignoreRow is the row under edit (-1 for none),
// and clashRow is the row expected back.
struct ClashCase
{
    const char *name;
    const char *from;
    const char *to;
    int ignoreRow;
    TqsMappingClash expected;
    int clashRow;
};

class MappingClash : public ::testing::TestWithParam<ClashCase>
{
};

// Row 0 is written with backslashes and an address with no trailing slash; row 1 has trailing
// slashes on both sides.
const QList<TqsMappingRec> kList = {
    {QStringLiteral("c:\\docs\\"), QStringLiteral("http://localhost/docs")},
    {QStringLiteral("/srv/www/"), QStringLiteral("http://localhost/www/")},
};

TEST_P(MappingClash, IsFoundAsStored)
{
    const ClashCase &c = GetParam();
    int row = -1;
    EXPECT_EQ(
        FindMappingClash(kList, {QString::fromUtf8(c.from), QString::fromUtf8(c.to)}, c.ignoreRow, &row),
        c.expected);
    // row is checked only when a clash is expected; with None its value is not looked at.
    if (c.expected != TqsMappingClash::None) {
        EXPECT_EQ(row, c.clashRow);
    }
}

// A matching folder with another address is SameFolder; a matching address with another folder is
// None; ignoring row 0 lets it keep its own values yet still meet row 1.
const ClashCase kClashCases[] = {
    {"SameRow", "c:\\docs\\", "http://localhost/docs", -1, TqsMappingClash::SameMapping, 0},
    {"CaseAndSeparators", "C:\\DOCS", "HTTP://LOCALHOST/docs/", -1, TqsMappingClash::SameMapping, 0},
    {"BackslashesInTheAddress", "c:\\docs", "http:\\\\localhost\\docs\\", -1, TqsMappingClash::SameMapping,
     0},
    {"BlanksAround", "  /srv/www  ", " http://localhost/www ", -1, TqsMappingClash::SameMapping, 1},
    {"FolderMappedElsewhere", "c:\\docs\\", "http://localhost/other/", -1, TqsMappingClash::SameFolder, 0},
    {"AddressOfAnotherFolder", "c:\\other\\", "http://localhost/docs/", -1, TqsMappingClash::None, -1},
    {"EditedRowKeepsItsValues", "c:\\docs\\", "http://localhost/docs/", 0, TqsMappingClash::None, -1},
    {"EditedRowTakesAnothersValues", "/srv/www", "http://localhost/www", 0, TqsMappingClash::SameMapping, 1},
};

// gtest appends each case's name to the test name, so these names must be unique and made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Mappings, MappingClash, ::testing::ValuesIn(kClashCases),
                         [](const ::testing::TestParamInfo<ClashCase> &info) { return info.param.name; });

} // namespace
} // namespace skelmar::test
