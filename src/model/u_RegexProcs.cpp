#include "model/u_RegexProcs.h"

#include <QHash>
#include <QRegularExpression>

namespace skelmar {

namespace {

using CompiledPtr = std::shared_ptr<const QRegularExpression>;

thread_local QHash<QString, CompiledPtr> greedyCache;
thread_local QHash<QString, CompiledPtr> minimalCache;

// Patterns are few and reused constantly (every rule of every sheet), so each
// thread keeps its compiled ones. Some are made from what the user types
// (searches, selectors), so the store is bounded: when full it starts again,
// and a long session never grows it without end.
constexpr qsizetype kCompiledPatternLimit = 512;

CompiledPtr Compile(const QString &pattern, RegexMode mode)
{
    auto &cache = mode == RegexMode::Greedy ? greedyCache : minimalCache;
    const auto it = cache.constFind(pattern);
    if (it != cache.constEnd())
        return it.value();
    if (cache.size() >= kCompiledPatternLimit)
        cache.clear();
    QRegularExpression::PatternOptions options = QRegularExpression::NoPatternOption;
    if (mode == RegexMode::Minimal)
        options |= QRegularExpression::InvertedGreedinessOption;
    auto compiled = std::make_shared<QRegularExpression>(pattern, options);
    compiled->optimize();
    cache.insert(pattern, compiled);
    return compiled;
}

} // namespace

QString RegexPatternError(const QString &pattern)
{
    const QRegularExpression expression(pattern);
    return expression.isValid() ? QString() : expression.errorString();
}

namespace {

RegexMatch ToMatch(const QRegularExpressionMatch &m)
{
    RegexMatch result;
    if (!m.hasMatch())
        return result;
    result.start = int(m.capturedStart(0)) + 1;
    result.length = int(m.capturedLength(0));
    for (int i = 0; i <= m.lastCapturedIndex(); ++i) {
        result.captures << m.captured(i);
        result.captureStarts << (m.capturedStart(i) < 0 ? 0 : int(m.capturedStart(i)) + 1);
    }
    return result;
}

QString ExpandReplacement(const QString &replacement, const RegexMatch &match)
{
    QString out;
    out.reserve(replacement.size());
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        const QChar c = replacement.at(i);
        const bool isRef = (c == QLatin1Char('$') || c == QLatin1Char('\\')) && i + 1 < replacement.size() &&
                           replacement.at(i + 1).isDigit();
        if (!isRef) {
            out += c;
            continue;
        }
        const int group = replacement.at(i + 1).digitValue();
        if (group < match.captures.size())
            out += match.captures.at(group);
        ++i;
    }
    return out;
}

// PCRE checks the whole subject for valid UTF-16 on every match unless told
// not to, which makes a scan over all matches of a long text quadratic. The
// check is done once here; invalid text keeps the engine's own check.
bool IsValidUtf16(const QString &text)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate()) {
            if (i + 1 >= n || !text.at(i + 1).isLowSurrogate())
                return false;
            ++i;
        } else if (c.isLowSurrogate()) {
            return false;
        }
    }
    return true;
}

RegexMatch MatchAt(const QRegularExpression &re, const QString &text, int from, bool subjectChecked)
{
    if (!re.isValid() || from < 1 || from > text.size() + 1)
        return {};
    const auto options = subjectChecked ? QRegularExpression::DontCheckSubjectStringMatchOption
                                        : QRegularExpression::NoMatchOption;
    return ToMatch(re.match(text, from - 1, QRegularExpression::NormalMatch, options));
}

} // namespace

qsizetype CompiledPatternCount()
{
    return greedyCache.size() + minimalCache.size();
}

TqsRegexObj::TqsRegexObj(const QString &pattern, RegexMode mode)
    : m_pattern(pattern), m_mode(mode), m_compiled(Compile(pattern, mode))
{}

TqsRegexObj::~TqsRegexObj() = default;
TqsRegexObj::TqsRegexObj(const TqsRegexObj &other) = default;
TqsRegexObj &TqsRegexObj::operator=(const TqsRegexObj &other) = default;

bool TqsRegexObj::IsValid() const
{
    return m_compiled->isValid();
}

QString TqsRegexObj::ErrorString() const
{
    return m_compiled->errorString();
}

RegexMatch TqsRegexObj::Search(const QString &text, int from) const
{
    return MatchAt(*m_compiled, text, from, false);
}

QList<RegexMatch> TqsRegexObj::SearchAll(const QString &text) const
{
    QList<RegexMatch> all;
    const bool checked = IsValidUtf16(text);
    int from = 1;
    while (from <= text.size() + 1) {
        RegexMatch m = MatchAt(*m_compiled, text, from, checked);
        if (!m.Found())
            break;
        from = m.length > 0 ? m.End() : m.start + 1;
        all << std::move(m);
    }
    return all;
}

QString TqsRegexObj::ReplaceAll(const QString &text, const QString &replacement) const
{
    QString out;
    int copiedUpTo = 1;
    for (const RegexMatch &m : SearchAll(text)) {
        out += QStringView(text).mid(copiedUpTo - 1, m.start - copiedUpTo);
        out += ExpandReplacement(replacement, m);
        copiedUpTo = m.End();
    }
    out += QStringView(text).mid(copiedUpTo - 1);
    return out;
}

RegexMatch RegexSearch(const QString &pattern, const QString &text, int from, RegexMode mode)
{
    return TqsRegexObj(pattern, mode).Search(text, from);
}

QString CaseInsensitivePattern(const QString &name)
{
    QString pattern;
    pattern.reserve(name.size() * 4);
    const auto append = [&pattern](char32_t c) { pattern += QChar::fromUcs4(c); };
    for (qsizetype i = 0; i < name.size(); ++i) {
        char32_t c = name.at(i).unicode();
        // A character outside the basic plane is two UTF-16 units: escaping
        // each half on its own would make the pattern invalid UTF-16.
        if (name.at(i).isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(name.at(i), name.at(i + 1));
            ++i;
        }
        const char32_t lower = QChar::toLower(c);
        const char32_t upper = QChar::toUpper(c);
        // Any character with two cases, letters and the circled letters and
        // Roman numerals alike; none of them is special inside a class.
        if (lower != upper) {
            pattern += QLatin1Char('[');
            append(upper);
            append(lower);
            // A title-case letter (U+01C5) is neither its upper nor its lower case.
            if (c != upper && c != lower)
                append(c);
            pattern += QLatin1Char(']');
        } else if (QChar::isLetterOrNumber(c) || c == U'_') {
            append(c);
        } else {
            pattern += QLatin1Char('\\');
            append(c);
        }
    }
    return pattern;
}

} // namespace skelmar
