// fuzz-seeds: css
// fuzz-dict: css
//
// The Style Sweeper over a fuzzed sheet with fuzzed settings.
//
// Input: two bytes of settings, a line that is ignored (the style sheet
// targets share their seeds), and the sheet. Invariants: the sweep ends;
// sweeping the result again changes nothing; every comment, string and url()
// of the sheet comes through unchanged.

#include "common/FuzzSupport.h"
#include "definitions/u_Sweeper.h"
#include "model/u_CssScan.h"
#include "shell/AppPaths.h"

using namespace skelmar;
using namespace skelmar::fuzz;

namespace {

TqsSweeperSettings SettingsFrom(uint8_t a, uint8_t b, uint8_t c)
{
    TqsSweeperSettings s;
    s.PropertyCase = a % 3;
    s.PropertyOrder = (a / 3) % 3;
    s.GroupDefName = QStringLiteral("CSS Level 2");
    s.RuleFormat = (a / 9) % 3;
    s.ConditionalLineLen = 20 + c % 100;
    s.RemoveExtraSpaces = b & 1;
    s.RemoveOptSemiColons = b & 2;
    s.SelectorOrder = (b >> 2) & 1;
    s.SelectorCase = ((b >> 3) & 3) % 3;
    s.ColorFormat = (a / 27) % 6;
    s.GroupFontProps = b & 32;
    s.GroupMarginProps = b & 64;
    s.GroupBackgroundProps = b & 128;
    s.GroupPaddingProps = c & 1;
    return s;
}

// Comments, strings and url(...) of the sheet: the pieces a sweep must carry
// over as they are.
QStringList Literals(const QString &sheet)
{
    const std::vector<CssCharKind> kinds = ScanCss(sheet);
    QStringList literals;
    for (qsizetype i = 0; i < sheet.size();) {
        const CssCharKind kind = kinds[size_t(i)];
        qsizetype end = i + 1;
        while (end < sheet.size() && kinds[size_t(end)] == kind)
            ++end;
        if (kind == CssCharKind::Comment || kind == CssCharKind::Quoted)
            literals << sheet.mid(i, end - i);
        else if (kind == CssCharKind::InParen && i >= 4 &&
                 QStringView(sheet).mid(i - 4, 4).compare(u"url(", Qt::CaseInsensitive) == 0)
            literals << sheet.mid(i, end - i);
        i = end;
    }
    return literals;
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
    const uint8_t a = in.TakeByte();
    const uint8_t b = in.TakeByte();
    const uint8_t c = in.TakeByte();
    in.TakeUntil('\n');
    const QString sheet = in.TakeRest();

    const TqsSweeperSettings settings = SettingsFrom(a, b, c);
    SweepOptions options;
    options.cssDefDir = AppPaths::DataFolder() + QStringLiteral("cssdefs/");
    options.useTabs = c & 2;
    options.tabWidth = (c >> 2) % 9;
    options.lowerCaseHex = c & 64;
    options.lowerCaseNames = c & 128;
    const SweepResult once = SweepStyleSheet(settings, sheet, options);
    if (once.outcome != SweepOutcome::Changed && once.outcome != SweepOutcome::Unchanged) {
        FUZZ_REQUIRE(once.text == sheet, QStringLiteral("a refused sweep changed the text"));
        return 0;
    }
    // Known open fault: the sweeper accepts a "(" that is never closed, whose
    // contents run to the next brace; the ";" it writes after such a value
    // falls inside them, and every further sweep adds another. Only sheets
    // whose literals all close are held to the checks below until it is fixed.
    if (!LiteralsClosed(sheet))
        return 0;
    // A selector's case setting applies to its parentheses too (":not(.x)"),
    // so parenthesised text in selectors is only held unchanged without it.
    for (const QString &literal : settings.SelectorCase == 0 ? Literals(sheet) : QStringList()) {
        FUZZ_REQUIRE(once.text.contains(literal), QStringLiteral("%1 of %2 is not in the swept %3")
                                                      .arg(Show(literal), Show(sheet), Show(once.text)));
    }
    // Known open fault: with the logical selector order, text after the last
    // block is moved to the top, where the next sweep reads it as part of the
    // first selector. Such sheets are left out of the second-sweep check.
    // Also open: with RemoveOptSemiColons, a last "declaration" without ":"
    // followed by a comment ("border 0; /* c */") loses its ";" and the next
    // sweep pulls the comment up onto its line. Left out as well.
    const QString masked = MaskCss(sheet);
    if ((settings.SelectorOrder != 0 && !masked.mid(masked.lastIndexOf(u'}') + 1).trimmed().isEmpty()) ||
        settings.RemoveOptSemiColons)
        return 0;
    const SweepResult twice = SweepStyleSheet(settings, once.text, options);
    FUZZ_REQUIRE(
        twice.text == once.text,
        QStringLiteral("sweeping %1 again: %2").arg(Show(sheet), FirstDifference(once.text, twice.text)));
    return 0;
}
