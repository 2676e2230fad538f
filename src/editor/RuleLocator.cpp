#include "editor/RuleLocator.h"

namespace skelmar {

namespace {

bool IsBlankUnit(char16_t c)
{
    return c == 0 || c == u'\t' || c == u'\n' || c == u'\r' || c == u' ';
}

bool IsBrace(char16_t c)
{
    return c == u'{' || c == u'}';
}

// The first position at or after from whose unit is one of the given ones;
// -1 at the end of the text.
template <typename Pred> int ScanForward(const TqsRuleText &text, int from, Pred stop)
{
    const int length = text.Length();
    for (int pos = std::max(from, 0); pos < length; ++pos) {
        if (stop(text.At(pos)))
            return pos;
    }
    return -1;
}

// The last position at or before from whose unit stops the scan; -1 at the
// start of the text.
template <typename Pred> int ScanBackward(const TqsRuleText &text, int from, Pred stop)
{
    for (int pos = std::min(from, text.Length() - 1); pos >= 0; --pos) {
        if (stop(text.At(pos)))
            return pos;
    }
    return -1;
}

// The position a backward scan from the caret starts at: the caret, or one to
// the left when the caret stands before one of the given closing characters
// (the character then belongs to what it closes).
int BackScanStart(const TqsRuleText &text, int caret, char16_t a, char16_t b)
{
    const char16_t c = text.At(caret);
    return (c == a || c == b) ? caret - 1 : caret;
}

QString WithoutBlanks(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (!IsBlankUnit(c.unicode()))
            out.append(c);
    }
    return out;
}

} // namespace

QString TqsStringRuleText::Slice(int from, int to) const
{
    from = std::clamp(from, 0, int(m_text.size()));
    to = std::clamp(to, from, int(m_text.size()));
    return m_text.sliced(from, to - from).toString();
}

std::optional<TqsRuleSpan> FindRuleSpan(const TqsRuleText &text, int pos)
{
    const int open = ScanBackward(text, BackScanStart(text, pos, u'}', u'}'), IsBrace);
    if (open < 0 || text.At(open) != u'{')
        return std::nullopt;
    const int close = ScanForward(text, open + 1, IsBrace);
    if (close < 0 || text.At(close) != u'}')
        return std::nullopt;
    return TqsRuleSpan{open, close};
}

std::optional<TqsRuleSpan> SelectedRuleSpan(const TqsRuleText &text, int selStart, int selEnd)
{
    if (selEnd - selStart < 2 || text.At(selStart) != u'{' || text.At(selEnd - 1) != u'}')
        return std::nullopt;
    if (ScanForward(text, selStart + 1, IsBrace) != selEnd - 1)
        return std::nullopt;
    return TqsRuleSpan{selStart, selEnd - 1};
}

std::optional<TqsRuleSpan> RuleAtCaret(const TqsRuleText &text, const TqsCaretState &caret)
{
    if (caret.selEnd > caret.selStart) {
        if (auto span = SelectedRuleSpan(text, caret.selStart, caret.selEnd))
            return span;
    }
    return FindRuleSpan(text, caret.caret);
}

QString RuleDeclarationText(const TqsRuleText &text, const TqsRuleSpan &span)
{
    return text.Slice(span.start + 1, span.end).trimmed();
}

bool GetSelectorOfRule(const TqsRuleText &text, int ruleStart, QString &selector)
{
    const int stop =
        ScanBackward(text, ruleStart - 1, [](char16_t c) { return c == u'{' || c == u'}' || c == u';'; });
    const QString found = RemoveComments(text.Slice(stop + 1, ruleStart)).trimmed();
    if (found.isEmpty())
        return false;
    selector = found;
    return true;
}

bool GetSelectorAtCaret(const TqsRuleText &text, const TqsCaretState &caret, QString &selector)
{
    const auto span = RuleAtCaret(text, caret);
    return span && GetSelectorOfRule(text, span->start, selector);
}

bool GetPropertyAtCaret(const TqsRuleText &text, const TqsCaretState &caret, QString &property)
{
    if (!IsInRule(text, caret))
        return false;
    const int from = ScanBackward(text, BackScanStart(text, caret.caret, u';', u'}'),
                                  [](char16_t c) { return c == u';' || IsBrace(c); });
    if (from < 0 || text.At(from) == u'}')
        return false;
    int stop = ScanForward(text, from + 1, [](char16_t c) { return c == u':' || c == u';' || IsBrace(c); });
    if (stop < 0)
        stop = text.Length();
    const QString name = RemoveComments(WithoutBlanks(text.Slice(from + 1, stop)));
    if (name.isEmpty())
        return false;
    property = name;
    return true;
}

bool GetValueAtCaret(const TqsRuleText &text, const TqsCaretState &caret, QString &value, int &valueStart,
                     int &valueEnd)
{
    if (!IsInRule(text, caret))
        return false;
    const int colon = ScanBackward(text, BackScanStart(text, caret.caret, u';', u'}'),
                                   [](char16_t c) { return c == u':' || c == u';' || IsBrace(c); });
    if (colon < 0 || text.At(colon) != u':')
        return false;
    const int start = ScanForward(text, colon + 1, [](char16_t c) { return !IsBlankUnit(c); });
    if (start < 0)
        return false;
    int stop = ScanForward(text, start, [](char16_t c) { return c == u':' || c == u';' || IsBrace(c); });
    if (stop < 0)
        stop = text.Length();
    const QString found = RemoveComments(text.Slice(start, stop).trimmed()).trimmed();
    if (found.isEmpty())
        return false;
    value = found;
    valueStart = start;
    valueEnd = stop;
    return true;
}

bool GetDeclarationAtCaret(const TqsRuleText &text, const TqsCaretState &caret, bool skipBack,
                           QString &property, QString &value, int &declEnd)
{
    if (!IsInRule(text, caret))
        return false;
    int from = BackScanStart(text, caret.caret, u';', u'}');
    if (skipBack) {
        from = ScanBackward(text, caret.caret - 1, [](char16_t c) {
            return !(c == u'\t' || c == u'\n' || c == u'\r' || c == u' ' || c == u';');
        });
    }
    const int open = ScanBackward(text, from, [](char16_t c) { return c == u';' || IsBrace(c); });
    if (open < 0 || text.At(open) == u'}')
        return false;
    const int start = ScanForward(
        text, open + 1, [](char16_t c) { return !(c == u'\t' || c == u'\n' || c == u'\r' || c == u' '); });
    if (start < 0)
        return false;
    int stop = ScanForward(text, start, [](char16_t c) { return c == u';' || IsBrace(c); });
    if (stop < 0)
        stop = text.Length();
    const int colon =
        ScanForward(text, start, [](char16_t c) { return c == u':' || c == u';' || IsBrace(c); });
    if (colon < 0 || colon >= stop || text.At(colon) != u':')
        return false;
    const QString name = RemoveComments(WithoutBlanks(text.Slice(start, colon)));
    const QString val = RemoveComments(text.Slice(colon + 1, stop)).trimmed();
    if (name.isEmpty() || val.isEmpty())
        return false;
    property = name;
    value = val;
    declEnd = text.At(stop) == u';' ? stop + 1 : stop;
    return true;
}

int NextDeclarationBlock(const TqsRuleText &text, int from)
{
    const int open = ScanForward(text, from, [](char16_t c) { return c == u'{'; });
    return open < 0 ? -1 : open + 1;
}

int PrevDeclarationBlock(const TqsRuleText &text, int from)
{
    const int close = ScanBackward(text, from - 1, [](char16_t c) { return c == u'}'; });
    if (close < 0)
        return -1;
    const int open = ScanBackward(text, close - 1, [](char16_t c) { return c == u'{'; });
    return open < 0 ? std::max(close - 1, 0) : open + 1;
}

QString RemoveComments(const QString &text)
{
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype open = text.indexOf(QLatin1String("/*"), i);
        const qsizetype close = text.indexOf(QLatin1String("*/"), i);
        if (close >= 0 && (open < 0 || close < open)) {
            // A comment closed that was never opened here: what came before
            // belongs to it.
            out.clear();
            i = close + 2;
            continue;
        }
        if (open < 0) {
            out.append(QStringView(text).sliced(i));
            break;
        }
        out.append(QStringView(text).sliced(i, open - i));
        const qsizetype end = text.indexOf(QLatin1String("*/"), open + 2);
        if (end < 0)
            break;
        i = end + 2;
    }
    return out;
}

} // namespace skelmar
