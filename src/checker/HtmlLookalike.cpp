#include "checker/HtmlLookalike.h"

#include <QLatin1StringView>

namespace skelmar {

namespace {

// Whether `tag` (lower-case ASCII) follows the "<" at `at`, letter case
// ignored as QString's case-insensitive search ignores it (by case folding).
bool TagFollows(QStringView text, qsizetype at, QLatin1StringView tag)
{
    if (text.size() - at - 1 < tag.size())
        return false;
    for (qsizetype k = 0; k < tag.size(); ++k) {
        const char16_t c = text[at + 1 + k].unicode();
        const char16_t folded = c < 0x80 ? QChar::toLower(c) : QChar::toCaseFolded(c);
        if (folded != tag[k].unicode())
            return false;
    }
    return true;
}

} // namespace

bool LooksLikeHtml(QStringView text)
{
    // One pass over the "<" signs: a sheet of several megabytes was searched
    // five times, each search folding every character it passed.
    bool html = false, head = false, body = false, style = false, styleEnd = false;
    for (qsizetype at = text.indexOf(u'<'); at >= 0; at = text.indexOf(u'<', at + 1)) {
        html = html || TagFollows(text, at, QLatin1StringView("html"));
        head = head || TagFollows(text, at, QLatin1StringView("head"));
        body = body || TagFollows(text, at, QLatin1StringView("body"));
        style = style || TagFollows(text, at, QLatin1StringView("style"));
        styleEnd = styleEnd || TagFollows(text, at, QLatin1StringView("/style"));
        if ((html && head && body) || (style && styleEnd))
            return true;
    }
    return false;
}

} // namespace skelmar
