// fuzz-seeds: css
// fuzz-dict: css
//
// The Style Sweeper over a fuzzed sheet with fuzzed settings.
//
// Input: two bytes of settings, a line that is ignored (the style sheet
// targets share their seeds), and the sheet. Invariants: the sweep ends;
// sweeping the result again changes nothing; every comment, string and url()
// of the sheet comes through unchanged.

#include "base/AppPaths.h"
#include "common/FuzzSupport.h"
#include "model/CssScan.h"
#include "sweeper/Sweeper.h"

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

// Whether "url(" starts at `at` as a function of its own: "xurl(" and
// "\u00e9url(" are other functions, whose text a sweep may lay out.
bool IsUrlFunction(const QString &sheet, qsizetype at)
{
    if (at < 0 || QStringView(sheet).mid(at, 4).compare(u"url(", Qt::CaseInsensitive) != 0)
        return false;
    if (at == 0)
        return true;
    const QChar before = sheet[at - 1];
    return !(before.isLetterOrNumber() || before == u'-' || before == u'_' || before.unicode() >= 0x80);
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
        else if (kind == CssCharKind::InParen && IsUrlFunction(sheet, i - 4))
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
    // A selector's case setting applies to its parentheses too (":not(.x)"),
    // so parenthesised text in selectors is only held unchanged without it.
    // Where a literal is left open, the sweeper and the plain scanner end it
    // at different places, so only closed literals are compared.
    if (settings.SelectorCase == 0 && LiteralsClosed(sheet)) {
        for (const QString &literal : Literals(sheet)) {
            FUZZ_REQUIRE(once.text.contains(literal), QStringLiteral("%1 of %2 is not in the swept %3")
                                                          .arg(Show(literal), Show(sheet), Show(once.text)));
        }
    }
    const SweepResult twice = SweepStyleSheet(settings, once.text, options);
    FUZZ_REQUIRE(
        twice.text == once.text,
        QStringLiteral("sweeping %1 again: %2").arg(Show(sheet), FirstDifference(once.text, twice.text)));
    return 0;
}
