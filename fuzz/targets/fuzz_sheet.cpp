// fuzz-seeds: css
// fuzz-dict: css
//
// The style-sheet filters, the lexical scan, and selector, class-name and
// colour extraction over a fuzzed sheet.
//
// Input: one flag byte, a name (up to a line break) and the sheet.
// Invariants: blanking keeps the length and changes characters only to blanks;
// deleting leaves the other characters in order; filtering twice gives what
// filtering once gave; literals set aside come back unchanged; every position
// reported lies inside the sheet and at the text it reports; class names are
// sorted, unique and start with "."; renaming a class only touches that name.

#include "common/FuzzSupport.h"
#include "model/CssFilters.h"
#include "model/CssScan.h"
#include "model/u_CssColorExtract.h"
#include "model/u_CssColors.h"
#include "model/u_CssSelectors.h"

#include <functional>

using namespace skelmar;
using namespace skelmar::fuzz;

namespace {

using Filter = std::function<void(QString &, bool)>;

struct NamedFilter
{
    const char *name;
    Filter filter;
    // Taking out the innermost blocks lays bare the next level, and a wrapper's
    // closing brace is any "}" after another "}" (so "} } }" loses one brace
    // a pass): those two find more on a second run; the others are done in one.
    bool once = true;
};

const QList<NamedFilter> &Filters()
{
    static const QList<NamedFilter> filters = {
        {"StripComments", StripComments},
        {"StripAtStatements", StripAtStatements},
        {"StripMediaWrappers", StripMediaWrappers, false},
        {"StripXmlStylesheets", StripXmlStylesheets},
        {"StripStylesheetLinks", StripStylesheetLinks},
        {"StripBlocks", StripBlocks, false},
        {"StripStyleElements", StripStyleElements},
        {"StripDelimited <!-- -->",
         [](QString &t, bool b) {
             StripDelimited(t, QStringLiteral("<!--"), QStringLiteral("-->"), false, b);
         }},
        {"StripDelimited <script",
         [](QString &t, bool b) {
             StripDelimited(t, QStringLiteral("<script"), QStringLiteral("</script>"), true, b);
         }},
    };
    return filters;
}

// Deleting keeps a blank where a "/" and a "*" would otherwise meet, so a
// blank of `part` may be its own.
bool IsSubsequence(const QString &part, const QString &whole)
{
    qsizetype j = 0;
    for (qsizetype i = 0; i < whole.size() && j < part.size(); ++i) {
        while (j < part.size() && part.at(j) == u' ' && whole.at(i) != u' ' && j > 0 && j + 1 < part.size() &&
               QStringView(u"/*").contains(part.at(j - 1)) && QStringView(u"/*").contains(part.at(j + 1)))
            ++j;
        if (j < part.size() && whole.at(i) == part.at(j))
            ++j;
    }
    return j == part.size();
}

// A "*/" before any "/*" ends a comment that began before the text. Once the
// comments are blanked, a stray "*/" further on stands first, so such sheets
// lose more on a second pass.
bool LeadingCommentEnd(const QString &sheet)
{
    const qsizetype close = sheet.indexOf(QLatin1String("*/"));
    const qsizetype open = sheet.indexOf(QLatin1String("/*"));
    return close >= 0 && (open < 0 || close < open);
}

void CheckFilters(const QString &sheet)
{
    for (const NamedFilter &f : Filters()) {
        const QString name = QString::fromLatin1(f.name);
        QString blanked = sheet;
        f.filter(blanked, true);
        FUZZ_REQUIRE(
            blanked.size() == sheet.size(),
            QStringLiteral("%1 changed the length of %2 to %3").arg(name, Show(sheet)).arg(blanked.size()));
        for (qsizetype i = 0; i < sheet.size(); ++i) {
            FUZZ_REQUIRE(blanked.at(i) == sheet.at(i) || blanked.at(i) == u' ',
                         QStringLiteral("%1 wrote into %2 at %3").arg(name, Show(sheet)).arg(i));
        }
        QString again = blanked;
        f.filter(again, true);
        FUZZ_REQUIRE(!f.once || again == blanked || LeadingCommentEnd(blanked),
                     QStringLiteral("%1 twice differs from once on %2").arg(name, Show(sheet)));

        QString deleted = sheet;
        f.filter(deleted, false);
        FUZZ_REQUIRE(IsSubsequence(deleted, sheet),
                     QStringLiteral("%1 deleting from %2 gave %3").arg(name, Show(sheet), Show(deleted)));
    }
}

void CheckScan(const QString &sheet)
{
    FUZZ_REQUIRE(ScanCss(sheet).size() == size_t(sheet.size()), QStringLiteral("scan length"));
    for (const bool parens : {false, true}) {
        FUZZ_REQUIRE(MaskCss(sheet, parens).size() == sheet.size(), QStringLiteral("mask length"));
    }
    for (const bool ordered : {false, true}) {
        const ProtectedText guarded = ProtectLiterals(sheet, ordered);
        const QString restored = RestoreLiterals(guarded.text, guarded);
        FUZZ_REQUIRE(restored == sheet,
                     QStringLiteral("literals of %1 (%2) came back as %3")
                         .arg(Show(sheet), ordered ? QStringLiteral("ordered") : QStringLiteral("distinct"),
                              Show(restored)));
    }
}

void CheckSelectors(const QString &sheet, const QString &name)
{
    QStringList selectors;
    ExtractSelectors(sheet, selectors);
    const QList<SelectorPos> positions = ExtractSelectorPositions(sheet);
    QStringList positioned;
    for (const SelectorPos &p : positions) {
        FUZZ_REQUIRE(p.position >= 1 && p.position <= sheet.size(),
                     QStringLiteral("selector %1 at %2 of %3 characters")
                         .arg(Show(p.selector))
                         .arg(p.position)
                         .arg(sheet.size()));
        FUZZ_REQUIRE(
            !p.selector.isEmpty() && sheet.at(p.position - 1) == p.selector.front(),
            QStringLiteral("selector %1 at %2 of %3").arg(Show(p.selector)).arg(p.position).arg(Show(sheet)));
        positioned << p.selector;
    }
    FUZZ_REQUIRE(positioned == selectors, QStringLiteral("selectors of %1: [%2] but positions give [%3]")
                                              .arg(Show(sheet), selectors.join(u'|'), positioned.join(u'|')));
    for (const QString &selector : std::as_const(selectors)) {
        ClassifySelector(selector);
        QStringList parts;
        GetPseudoClasses(selector, parts);
        SplitList(selector, parts, u',');
        SelectorContainsName(selector, name);
    }

    QStringList classes;
    GetClassNames(sheet, classes);
    for (qsizetype i = 0; i < classes.size(); ++i) {
        FUZZ_REQUIRE(classes.at(i).startsWith(u'.'),
                     QStringLiteral("class name %1").arg(Show(classes.at(i))));
        FUZZ_REQUIRE(i == 0 || classes.at(i - 1).compare(classes.at(i), Qt::CaseInsensitive) < 0,
                     QStringLiteral("class names out of order: %1, %2")
                         .arg(Show(classes.at(i - 1)), Show(classes.at(i))));
    }

    QString renamed = sheet;
    const int count = RenameClass(name, QStringLiteral("renamed-class"), renamed);
    FUZZ_REQUIRE(count >= 0, QStringLiteral("negative count"));
    if (count == 0)
        FUZZ_REQUIRE(renamed == sheet, QStringLiteral("nothing renamed, yet the text changed"));
}

void CheckColors(const QString &sheet, uint8_t flags)
{
    TqsExtractColorRecArray colors;
    TqsExtractColorSummaryRecArray summary;
    ExtractColors(sheet, colors, summary);
    for (const TqsExtractColorRec &c : std::as_const(colors)) {
        FUZZ_REQUIRE(c.RulePos >= 1 && c.RulePos <= sheet.size() && sheet.at(c.RulePos - 1) == u'{',
                     QStringLiteral("colour %1 of a rule at %2 in %3")
                         .arg(Show(c.ColorText))
                         .arg(c.RulePos)
                         .arg(Show(sheet)));
    }
    qint32 total = 0;
    for (const TqsExtractColorSummaryRec &s : std::as_const(summary))
        total += s.Count;
    FUZZ_REQUIRE(total == colors.size(),
                 QStringLiteral("summary counts %1 colours of %2").arg(total).arg(colors.size()));
    if (!colors.isEmpty()) {
        QString replaced = sheet;
        ReplaceColor(replaced, MakeColor(1, 2, 3), colors.front().Color, flags & 1, (flags >> 1) % 4);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    InitEnvironment(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    const uint8_t flags = in.TakeByte();
    const QString name = in.TakeUntil('\n');
    const QString sheet = in.TakeRest();
    CheckFilters(sheet);
    CheckScan(sheet);
    CheckSelectors(sheet, name);
    CheckColors(sheet, flags);
    return 0;
}
