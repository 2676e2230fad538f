#include "sweeper/SweeperOrder.h"

#include "sweeper/SweeperLayout.h"
#include "sweeper/SweeperLexer.h"
#include "sweeper/SweeperTexts.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace skelmar::sweeper {

namespace {

enum Group
{
    Imports,
    Elements,
    Classes,
    Ids,
    AtRules,
    GroupCount
};

struct Entry
{
    QString selector; // protected text before the block (or the whole statement)
    QString block;    // "{...}" with a comment that follows it on the line; empty for a statement
    QString key;      // selector as written, lower-cased, without comments, trimmed
    QString sortKey;
};

// The selector as the user reads it: pieces restored, comments left out,
// lower-cased, white space made one blank and dropped beside "," and after
// ":" (so that removing extra spaces never changes where a rule sorts).
QString KeyOf(QStringView selector, const SweepSource &source)
{
    QString key;
    key.reserve(selector.size());
    bool pendingBlank = false;
    for (qsizetype i = 0; i < selector.size(); ++i) {
        const QChar c = selector[i];
        if (c.unicode() == kCommentMark || IsWhite(c)) {
            pendingBlank = true;
            if (c.unicode() == kCommentMark)
                i += kPlaceholderLength - 1;
            continue;
        }
        if (pendingBlank && !key.isEmpty() && c != u',' && !key.endsWith(QLatin1Char(',')) &&
            !key.endsWith(QLatin1Char(':')))
            key += QLatin1Char(' ');
        pendingBlank = false;
        if (c.unicode() == kLiteralMark) {
            key += source.PieceAt(selector, i);
            i += kPlaceholderLength - 1;
        } else {
            key += c;
        }
    }
    return key.toLower();
}

// "a:" rules stay before "a." rules: anchors' pseudo-classes first.
QString SortKeyOf(const QString &key)
{
    if (key.startsWith(QLatin1String("a:")))
        return QStringLiteral("a.\x01") + key.mid(2);
    if (key.startsWith(QLatin1String("a.")))
        return QStringLiteral("a.\x02") + key.mid(2);
    return key;
}

Group GroupOf(const Entry &entry)
{
    if (entry.block.isEmpty())
        return Imports;
    if (entry.key.startsWith(QLatin1Char('.')))
        return Classes;
    if (entry.key.startsWith(QLatin1Char('#')))
        return Ids;
    if (entry.key.startsWith(QLatin1Char('@')) && !entry.key.startsWith(QLatin1String("@font-face")))
        return AtRules;
    return Elements;
}

int LinkRank(const QString &key, qsizetype colon)
{
    qsizetype end = colon + 1;
    while (end < key.size() && !QStringView(u" ,.:").contains(key[end]))
        ++end;
    const QStringView name = QStringView(key).mid(colon + 1, end - colon - 1);
    static const QStringView order[] = {u"link", u"visited", u"hover", u"active", u"focus"};
    for (int i = 0; i < 5; ++i) {
        if (name == order[i])
            return i + 1;
    }
    return 6;
}

void SortGroup(std::vector<Entry> &entries, bool linkOrder)
{
    // An empty key never moves, and nothing moves past it.
    auto segmentStart = entries.begin();
    while (segmentStart != entries.end()) {
        auto segmentEnd =
            std::find_if(segmentStart, entries.end(), [](const Entry &e) { return e.key.isEmpty(); });
        std::stable_sort(segmentStart, segmentEnd,
                         [](const Entry &a, const Entry &b) { return a.sortKey < b.sortKey; });
        segmentStart = segmentEnd == entries.end() ? segmentEnd : segmentEnd + 1;
    }
    if (!linkOrder)
        return;
    // Neighbours with the same text before their first ":" go in link order.
    size_t i = 0;
    while (i < entries.size()) {
        const qsizetype colon = entries[i].key.indexOf(QLatin1Char(':'));
        size_t j = i + 1;
        if (colon >= 0) {
            const QStringView prefix = QStringView(entries[i].key).left(colon + 1);
            while (j < entries.size() && entries[j].key.indexOf(QLatin1Char(':')) == colon &&
                   QStringView(entries[j].key).left(colon + 1) == prefix)
                ++j;
            std::stable_sort(entries.begin() + qsizetype(i), entries.begin() + qsizetype(j),
                             [colon](const Entry &a, const Entry &b) {
                                 return LinkRank(a.key, colon) < LinkRank(b.key, colon);
                             });
        }
        i = j;
    }
}

// Index of the "}" that closes the "{" at `open`, or -1.
qsizetype MatchingBrace(const QString &text, qsizetype open)
{
    int depth = 0;
    for (qsizetype i = open; i < text.size(); ++i) {
        if (text[i] == u'{')
            ++depth;
        else if (text[i] == u'}' && --depth == 0)
            return i;
    }
    return -1;
}

bool StartsWithAt(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (IsCommentPlaceholder(text, i))
            i += kPlaceholderLength - 1;
        else if (!IsWhite(text[i]))
            return text[i] == u'@';
    }
    return false;
}

// Takes the header off the front: an @charset statement (which must stay
// first), then the comments the sheet begins with.
QString TakeHeader(QString &text)
{
    QString header;
    text = TrimWhite(text).toString();
    if (text.startsWith(QLatin1String("@charset"), Qt::CaseInsensitive)) {
        const qsizetype semi = text.indexOf(QLatin1Char(';'));
        const qsizetype brace = text.indexOf(QLatin1Char('{'));
        if (semi >= 0 && (brace < 0 || semi < brace)) {
            header += text.left(semi + 1) + QLatin1Char('\n');
            text = TrimWhite(QStringView(text).mid(semi + 1)).toString();
        }
    }
    while (text.size() >= kPlaceholderLength && IsCommentPlaceholder(text, 0)) {
        header += text.left(kPlaceholderLength) + QStringLiteral("\n\n");
        text = TrimWhite(QStringView(text).mid(kPlaceholderLength)).toString();
    }
    return header;
}

} // namespace

bool SortSelectorsLogically(QString &text, const SweepSource &source, QString *errorMessage)
{
    auto fail = [&](QStringView message, const std::vector<Entry> &entries) {
        if (errorMessage) {
            const QString near = entries.empty() ? QString() : KeyOf(entries.back().selector, source);
            *errorMessage = message.toString().arg(near);
        }
        return false;
    };
    std::vector<Entry> entries;
    if (source.HasUnclosedComment())
        return fail(sweepertexts::sSortCommentError, entries);

    QString rest = text;
    const QString header = TakeHeader(rest);
    QString leftover;
    const qsizetype n = rest.size();
    qsizetype p = 0;
    qsizetype scan = 0;
    while (p < n) {
        qsizetype k = scan;
        while (k < n && rest[k] != u'{' && rest[k] != u'}' && rest[k] != u';')
            ++k;
        if (k >= n) {
            leftover = TrimWhite(QStringView(rest).mid(p)).toString();
            break;
        }
        if (rest[k] == u'}')
            return fail(sweepertexts::sSortBraceError, entries);
        if (rest[k] == u';') {
            if (StartsWithAt(QStringView(rest).mid(p, k - p))) {
                Entry statement;
                statement.selector = rest.mid(p, k + 1 - p);
                entries.push_back(std::move(statement));
                p = scan = k + 1;
            } else {
                scan = k + 1; // a stray ";" stays part of the next selector
            }
            continue;
        }
        const qsizetype close = MatchingBrace(rest, k);
        if (close < 0)
            return fail(sweepertexts::sSortBraceError, entries);
        qsizetype end = close + 1;
        qsizetype after = end;
        while (after < n && IsBlank(rest[after]))
            ++after;
        if (IsCommentPlaceholder(rest, after))
            end = after + kPlaceholderLength;
        Entry entry;
        entry.selector = rest.mid(p, k - p);
        entry.block = rest.mid(k, end - k);
        entries.push_back(std::move(entry));
        p = scan = end;
    }

    std::vector<Entry> groups[GroupCount];
    for (Entry &entry : entries) {
        entry.key = KeyOf(entry.selector, source);
        entry.sortKey = SortKeyOf(entry.key);
        groups[GroupOf(entry)].push_back(std::move(entry));
    }
    SortGroup(groups[Elements], true);
    SortGroup(groups[Classes], true);
    SortGroup(groups[Ids], false);
    SortGroup(groups[AtRules], false);

    QStringList lines;
    for (const std::vector<Entry> &group : groups) {
        for (const Entry &entry : group)
            lines << TrimWhite(QString(entry.selector + entry.block)).toString();
    }
    // Text after the last block stays after the last block: moved to the top
    // it would become part of the first selector at the next sweep.
    if (!leftover.isEmpty())
        lines << leftover;
    // A rule whose leading comment is sorted to the top would have that
    // comment read as header by the next sweep (and gain a blank line); it is
    // laid out as header now, so sweeping again changes nothing.
    QString body = lines.join(QLatin1Char('\n'));
    const QString moreHeader = TakeHeader(body);
    text = header + moreHeader + body;
    return true;
}

QString ChangeSelectorCase(const QString &text, int selectorCase)
{
    if (selectorCase != 1 && selectorCase != 2)
        return text;
    QString out = text;
    qsizetype start = 0;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out[i];
        if (IsPlaceholderMark(c)) {
            i += kPlaceholderLength - 1;
            continue;
        }
        if (c == u';' || c == u'}') {
            start = i + 1;
        } else if (c == u'{') {
            if (!StartsWithAt(QStringView(out).mid(start, i - start))) {
                for (qsizetype k = start; k < i; ++k) {
                    if (IsPlaceholderMark(out[k]))
                        k += kPlaceholderLength - 1;
                    else
                        out[k] = selectorCase == 1 ? out[k].toUpper() : out[k].toLower();
                }
            }
            start = i + 1;
        }
    }
    return out;
}

} // namespace skelmar::sweeper
