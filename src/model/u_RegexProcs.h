#pragma once

// The program's regular-expression object. Every pattern of the program goes
// through it: matching is always case-sensitive (patterns spell letters as
// "[Uu]" classes where case does not matter), repetition is greedy or minimal
// as each caller says, and positions are 1-based character indexes, as in all
// string positions of the rule model. Compiled patterns are cached per thread.

#include <QString>
#include <QStringList>

#include <memory>

class QRegularExpression;

namespace skelmar {

enum class RegexMode
{
    Greedy,
    Minimal
};

struct RegexMatch
{
    int start = 0;            // 1-based start of the match; 0 when nothing was found
    int length = 0;           // in characters
    QStringList captures;     // group 0 is the whole match
    QList<int> captureStarts; // 1-based; 0 for a group that did not take part

    bool Found() const { return start > 0; }
    int End() const { return start + length; } // 1-based index just past the match
};

class TqsRegexObj
{
public:
    explicit TqsRegexObj(const QString &pattern, RegexMode mode = RegexMode::Greedy);
    ~TqsRegexObj();
    TqsRegexObj(const TqsRegexObj &other);
    TqsRegexObj &operator=(const TqsRegexObj &other);

    bool IsValid() const;
    QString ErrorString() const;
    const QString &Pattern() const { return m_pattern; }
    RegexMode Mode() const { return m_mode; }

    // The first match at or after the 1-based position `from`. A position past
    // the end finds nothing (an empty pattern still matches at length + 1).
    RegexMatch Search(const QString &text, int from = 1) const;

    // Every non-overlapping match from position 1; an empty match advances by
    // one character so the scan always terminates.
    QList<RegexMatch> SearchAll(const QString &text) const;

    // Replaces every match; "$1".."$9" and "\1".."\9" in the replacement stand
    // for groups, "$0" for the whole match.
    QString ReplaceAll(const QString &text, const QString &replacement) const;

private:
    QString m_pattern;
    RegexMode m_mode;
    std::shared_ptr<const QRegularExpression> m_compiled;
};

// Convenience: first match of `pattern` in `text` at or after `from`.
RegexMatch RegexSearch(const QString &pattern, const QString &text, int from = 1,
                       RegexMode mode = RegexMode::Greedy);

// Turns a name into a case-insensitive pattern: each letter becomes a class of
// its two cases ("[Cc]"), every other character is escaped so it stands for
// itself ("-" becomes "\-", "." becomes "\.").
QString CaseInsensitivePattern(const QString &name);

// Why the engine cannot compile the pattern; empty when it can. Nothing is
// kept or optimised: for checking many patterns once, not for matching.
QString RegexPatternError(const QString &pattern);

// How many compiled patterns this thread keeps (bounded; for tests).
qsizetype CompiledPatternCount();

} // namespace skelmar
