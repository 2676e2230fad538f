// fuzz-seeds: block
// fuzz-dict: css
//
// The rule model over a fuzzed declaration block: parsing, writing back,
// setting, adding and deleting declarations, formatting, splitting values and
// finding URLs.
//
// Input: one flag byte, a property name and a value (each up to a line
// break), then the block. Invariants: every operation ends; the text of a
// parsed rule parses to the same declarations; a value that was set is read
// back; a deleted property is gone; formatting keeps the declarations and a
// second formatting changes nothing; the parts of a split value and an
// extracted address come from the value.

#include "common/FuzzSupport.h"
#include "model/CssScan.h"
#include "model/u_CssProcs.h"
#include "model/u_CssRule.h"

using namespace skelmar;
using namespace skelmar::fuzz;

namespace {

QString Describe(const TqsCssRule &rule)
{
    QStringList parts;
    for (const TqsCssDeclarationRec &d : rule.Items())
        parts << Show(d.property) + QLatin1Char('=') + Show(d.value);
    return parts.join(QLatin1String(", "));
}

// The declarations GetText writes: those with a value.
TqsCssDeclarationRecArray Written(const TqsCssRule &rule)
{
    TqsCssDeclarationRecArray items;
    for (const TqsCssDeclarationRec &d : rule.Items()) {
        if (!d.value.isEmpty())
            items << d;
    }
    return items;
}

// The declarations as formatting may lay them out: every run of white space
// one blank.
TqsCssDeclarationRecArray LaidOut(const TqsCssRule &rule)
{
    TqsCssDeclarationRecArray items = Written(rule);
    for (TqsCssDeclarationRec &d : items) {
        d.property = d.property.simplified();
        d.value = d.value.simplified();
    }
    return items;
}

// Whether every declaration of the block is "name: value": one ":" (or "=")
// in each piece between ";"s. A text without ":" swallows what follows it and
// keeps its last character as a value, a stray ";" joins the next name, a missing ";" joins two
// declarations, and a block has at most its own two braces at its ends;
// other blocks parse as they may.
bool WellFormed(const QString &block)
{
    if (!LiteralsClosed(block))
        return false;
    QString masked = MaskCss(block);
    const QString trimmed = masked.trimmed();
    if (masked.count(u'{') > 1 || masked.count(u'}') > 1 ||
        (masked.contains(u'{') && !trimmed.startsWith(u'{')) ||
        (masked.contains(u'}') && !trimmed.endsWith(u'}')))
        return false;
    masked.remove(u'{').remove(u'}');
    const QStringList pieces = masked.split(u';');
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const bool last = i == pieces.size() - 1;
        if ((!last || !pieces.at(i).trimmed().isEmpty()) &&
            pieces.at(i).count(u':') + pieces.at(i).count(u'=') != 1)
            return false;
    }
    return true;
}

void CheckRoundTrip(const QString &block)
{
    if (!WellFormed(block))
        return;
    TqsCssRule rule;
    rule.Parse(block);
    const QString text = rule.GetText();
    TqsCssRule again;
    again.Parse(text);
    FUZZ_REQUIRE(again.Items() == Written(rule),
                 QStringLiteral("block %1 parsed as [%2]; its text %3 parsed as [%4]")
                     .arg(Show(block), Describe(rule), Show(text), Describe(again)));
    FUZZ_REQUIRE(again.GetText() == text,
                 QStringLiteral("text %1 written again as %2").arg(Show(text), Show(again.GetText())));
}

// A name the rule model can hold: no syntax, no blanks.
bool PlainName(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name) {
        if (!(c.isLetterOrNumber() || c == u'-' || c == u'_'))
            return false;
    }
    return true;
}

// A value with no syntax of its own and no literal that could run past it.
bool PlainValue(const QString &value)
{
    if (value.trimmed().isEmpty() || value.trimmed() != value)
        return false;
    for (const QChar c : value) {
        if (QStringLiteral(";{}:\"'()/\\*!\r\n").contains(c) ||
            (c.unicode() >= 0xE000 && c.unicode() < 0xF900))
            return false;
    }
    return true;
}

void CheckEdits(const QString &block, const QString &property, const QString &value, uint8_t flags)
{
    // Edits of a block whose own syntax is broken shape the result as they
    // may; the checks below apply to blocks that are whole.
    const bool whole = !BracesUnbalanced(block) && LiteralsClosed(block) &&
                       !block.contains(QLatin1String("/*")) && !block.contains(QLatin1String("*/"));
    TqsRuleFormat format;
    format.useTabs = flags & 2;
    format.tabWidth = flags >> 4;
    if (flags & 4)
        format.colonStr = QStringLiteral(":");

    bool plainBlock = whole && WellFormed(block);
    TqsCssRule original;
    original.Parse(block);
    // The property is found by its name after any character but "-", so
    // "_color" (a hack for one browser) counts as "color"; such blocks are
    // left out of the read-back check.
    // A property set twice is left out too: the value written goes to the
    // occurrence the search finds, which in a bare list without its opening
    // brace is not the first, while reading gives the first.
    int occurrences = 0;
    for (const TqsCssDeclarationRec &d : original.Items()) {
        plainBlock = plainBlock && PlainName(d.property) &&
                     (d.property.compare(property, Qt::CaseInsensitive) == 0 ||
                      !d.property.endsWith(property, Qt::CaseInsensitive));
        occurrences += d.property.compare(property, Qt::CaseInsensitive) == 0;
    }
    plainBlock = plainBlock && occurrences <= 1;
    QString edited = block;
    const bool set = SetPropertyValue(property, value, edited, format);
    if (set && plainBlock && PlainName(property) && PlainValue(value)) {
        TqsCssRule rule;
        rule.Parse(edited);
        FUZZ_REQUIRE(rule.GetValue(property) == value,
                     QStringLiteral("set %1 to %2 in %3: %4")
                         .arg(Show(property), Show(value), Show(block), Show(edited)));
    }
    QString appended = block;
    AppendDeclaration(property, value, appended, format);
    QString deleted = block;
    DeleteProperty(property, deleted);
    if (whole && PlainName(property)) {
        FUZZ_REQUIRE(deleted.size() <= block.size(), QStringLiteral("deleting made the block longer"));
    }
    QString withoutDecl = block;
    DeleteDeclaration(property, value, withoutDecl);
    FUZZ_REQUIRE(withoutDecl.size() <= block.size(),
                 QStringLiteral("deleting a declaration made the block longer"));
    FindProperty(block, property);

    QString formatted = block;
    FormatRule(formatted, flags & 1, format);
    if (plainBlock) {
        TqsCssRule before;
        before.Parse(block);
        TqsCssRule after;
        after.Parse(formatted);
        FUZZ_REQUIRE(LaidOut(after) == LaidOut(before),
                     QStringLiteral("formatting %1 as %2 changed [%3] to [%4]")
                         .arg(Show(block), Show(formatted), Describe(before), Describe(after)));
        QString twice = formatted;
        FormatRule(twice, flags & 1, format);
        FUZZ_REQUIRE(twice == formatted,
                     QStringLiteral("formatting %1 again gave %2").arg(Show(formatted), Show(twice)));
    }
    QString trimmed = block;
    RemoveLastSemicolons(trimmed);
    FUZZ_REQUIRE(trimmed.size() <= block.size(), QStringLiteral("removing semicolons made the text longer"));
}

void CheckValue(const QString &value)
{
    for (const bool commas : {false, true}) {
        QStringList parts;
        SplitValue(value, parts, commas);
        for (const QString &part : parts) {
            FUZZ_REQUIRE(!part.isEmpty(), QStringLiteral("empty part of %1").arg(Show(value)));
        }
    }
    QString address;
    if (ExtractUrl(value, address))
        FUZZ_REQUIRE(value.contains(address),
                     QStringLiteral("address %1 is not in %2").arg(Show(address), Show(value)));
    QString important = value;
    if (RemoveImportant(important))
        FUZZ_REQUIRE(important.size() < value.size(),
                     QStringLiteral("removing !important from %1").arg(Show(value)));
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
    const QString property = in.TakeUntil('\n');
    const QString value = in.TakeUntil('\n');
    const QString block = in.TakeRest();
    CheckRoundTrip(block);
    CheckEdits(block, property, value, flags);
    CheckValue(value);
    CheckValue(block);
    return 0;
}
