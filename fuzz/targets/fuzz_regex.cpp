// The regular-expression object and the case-insensitive pattern builder.
//
// Input: one flag byte, a name or pattern up to the first line break, then the
// subject text. Invariants: a pattern built from any name is valid and finds
// that name (in any letter case) at its start; every match of any valid
// pattern lies inside the text, SearchAll moves forward and ends, and
// replacing every match by itself gives the text back.

#include "common/FuzzSupport.h"
#include "model/u_RegexProcs.h"

using namespace skelmar;
using namespace skelmar::fuzz;

namespace {

QString PerCharCase(const QString &text, bool upper)
{
    QString out = text;
    for (QChar &c : out)
        c = upper ? c.toUpper() : c.toLower();
    return out;
}

void CheckNamePattern(const QString &name)
{
    const TqsRegexObj regex(CaseInsensitivePattern(name));
    FUZZ_REQUIRE(regex.IsValid(), QStringLiteral("pattern for %1: %2").arg(Show(name), regex.ErrorString()));
    for (const QString &subject : {name, PerCharCase(name, false), PerCharCase(name, true)}) {
        const RegexMatch m = regex.Search(subject);
        FUZZ_REQUIRE(m.start == 1 && m.length == name.size(), QStringLiteral("%1 in %2 found at %3 length %4")
                                                                  .arg(Show(name), Show(subject))
                                                                  .arg(m.start)
                                                                  .arg(m.length));
    }
}

void CheckMatchInside(const RegexMatch &m, const QString &text)
{
    FUZZ_REQUIRE(m.start >= 1 && m.length >= 0 && m.End() <= text.size() + 1,
                 QStringLiteral("match %1+%2 in %3 characters").arg(m.start).arg(m.length).arg(text.size()));
    FUZZ_REQUIRE(m.captures.size() == m.captureStarts.size() && !m.captures.isEmpty(),
                 QStringLiteral("captures"));
    for (int i = 0; i < m.captures.size(); ++i) {
        const int s = m.captureStarts.at(i);
        FUZZ_REQUIRE(s == 0 || (s >= 1 && s + m.captures.at(i).size() <= text.size() + 1),
                     QStringLiteral("group %1 at %2").arg(i).arg(s));
        FUZZ_REQUIRE(s == 0 || QStringView(text).mid(s - 1, m.captures.at(i).size()) == m.captures.at(i),
                     QStringLiteral("group %1 text differs from the subject").arg(i));
    }
}

void CheckPattern(const QString &pattern, RegexMode mode, const QString &text, int from)
{
    const TqsRegexObj regex(pattern, mode);
    if (!regex.IsValid()) {
        FUZZ_REQUIRE(!regex.Search(text).Found(), QStringLiteral("an invalid pattern matched"));
        return;
    }
    const RegexMatch one = regex.Search(text, from);
    if (one.Found()) {
        CheckMatchInside(one, text);
        FUZZ_REQUIRE(one.start >= from, QStringLiteral("match at %1 before %2").arg(one.start).arg(from));
    }
    int lastStart = 0;
    int lastEnd = 1;
    for (const RegexMatch &m : regex.SearchAll(text)) {
        CheckMatchInside(m, text);
        FUZZ_REQUIRE(m.start > lastStart && m.start >= lastEnd, QStringLiteral("SearchAll went back"));
        lastStart = m.start;
        lastEnd = m.End();
    }
    FUZZ_REQUIRE(regex.ReplaceAll(text, QStringLiteral("$0")) == text,
                 QStringLiteral("replacing %1 by itself changed %2").arg(Show(pattern), Show(text)));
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
    const QString first = in.TakeUntil('\n');
    const QString text = in.TakeRest();
    CheckNamePattern(first);
    // The cut must not split a character outside the basic plane: half of
    // one is no text the program ever builds a pattern from.
    qsizetype cut = qMin<qsizetype>(text.size(), 64);
    if (cut > 0 && text.at(cut - 1).isHighSurrogate())
        --cut;
    CheckNamePattern(text.left(cut));
    // A pattern of the fuzzer's own can backtrack for as long as the engine's
    // limits allow on every start position; a short subject keeps each run
    // quick while still exercising the object's bookkeeping.
    CheckPattern(first, (flags & 1) ? RegexMode::Minimal : RegexMode::Greedy, text.left(256),
                 1 + (flags >> 1) % 8);
    return 0;
}
