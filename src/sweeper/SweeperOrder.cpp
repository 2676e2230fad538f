#include "sweeper/SweeperOrder.h"

#include "sweeper/SweeperLayout.h"
#include "sweeper/SweeperLexer.h"
#include "sweeper/SweeperTexts.h"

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

// Selector and block are views into the text being sorted, which outlives
// the entries.
struct Entry
{
    QStringView selector; // protected text before the block (or the whole statement)
    QStringView block;    // "{...}" with a comment that follows it on the line; empty for a statement
    QString key;          // selector as written, lower-cased, without comments, trimmed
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
    return std::move(key).toLower(); // lower-cased in its own buffer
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
qsizetype MatchingBrace(QStringView text, qsizetype open)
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

// The front of a sorted text: an @charset statement (which must stay first),
// then the comments the text begins with, each followed by an empty line.
struct HeaderSplit
{
    QString header;
    QStringView rest; // the text after the header, trimmed
};

// Works on a view of the text and copies only the header, however many
// comments the text begins with.
HeaderSplit SplitHeader(QStringView text)
{
    HeaderSplit split;
    QStringView rest = TrimWhite(text);
    if (rest.startsWith(u"@charset", Qt::CaseInsensitive)) {
        const qsizetype semi = rest.indexOf(u';');
        const qsizetype brace = rest.indexOf(u'{');
        if (semi >= 0 && (brace < 0 || semi < brace)) {
            split.header += rest.left(semi + 1);
            split.header += QLatin1Char('\n');
            rest = TrimWhite(rest.mid(semi + 1));
        }
    }
    while (rest.size() >= kPlaceholderLength && IsCommentPlaceholder(rest, 0)) {
        split.header += rest.left(kPlaceholderLength);
        split.header += QLatin1String("\n\n");
        rest = TrimWhite(rest.mid(kPlaceholderLength));
    }
    split.rest = rest;
    return split;
}

// The header, then the entries one a line, each trimmed, in group order.
QString JoinEntries(const std::vector<Entry> (&groups)[GroupCount], QStringView leftover, QStringView header,
                    qsizetype sizeHint)
{
    QString body;
    body.reserve(header.size() + sizeHint);
    body += header;
    QString line; // reused: a selector and its block, to be trimmed together
    bool first = true;
    auto append = [&body, &first](QStringView text) {
        if (!first)
            body += QLatin1Char('\n');
        body += text;
        first = false;
    };
    for (const std::vector<Entry> &group : groups) {
        for (const Entry &entry : group) {
            line.resize(0);
            line += entry.selector;
            line += entry.block;
            append(TrimWhite(line));
        }
    }
    if (!leftover.isEmpty())
        append(leftover);
    return body;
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

    // `rest` and the entries are views into `text`, which is replaced only
    // at the end.
    const HeaderSplit top = SplitHeader(text);
    const QStringView rest = top.rest;
    QStringView leftover;
    const qsizetype n = rest.size();
    qsizetype p = 0;
    qsizetype scan = 0;
    while (p < n) {
        qsizetype k = scan;
        while (k < n && rest[k] != u'{' && rest[k] != u'}' && rest[k] != u';')
            ++k;
        if (k >= n) {
            leftover = TrimWhite(rest.mid(p));
            break;
        }
        if (rest[k] == u'}')
            return fail(sweepertexts::sSortBraceError, entries);
        if (rest[k] == u';') {
            if (StartsWithAt(rest.mid(p, k - p))) {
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

    // Text after the last block stays after the last block: moved to the top
    // it would become part of the first selector at the next sweep.
    QString body = JoinEntries(groups, leftover, top.header, rest.size() + qsizetype(entries.size()));
    // A rule whose leading comment is sorted to the top would have that
    // comment read as header by the next sweep (and gain a blank line); it is
    // laid out as header now, so sweeping again changes nothing.
    const HeaderSplit more = SplitHeader(QStringView(body).mid(top.header.size()));
    if (more.header.isEmpty() && more.rest.size() == body.size() - top.header.size()) {
        text = std::move(body); // the usual case: no second copy of the sheet
        return true;
    }
    QString sorted;
    sorted.reserve(top.header.size() + more.header.size() + more.rest.size());
    sorted += top.header;
    sorted += more.header;
    sorted += more.rest;
    text = std::move(sorted);
    return true;
}

void ChangeSelectorCase(QString &text, int selectorCase)
{
    if (selectorCase != 1 && selectorCase != 2)
        return;
    qsizetype start = 0;
    // Reads go through a const view, so a text shared with another string is
    // copied only when a letter really changes.
    const QString &read = text;
    for (qsizetype i = 0; i < read.size(); ++i) {
        const QChar c = read[i];
        if (IsPlaceholderMark(c)) {
            i += kPlaceholderLength - 1;
            continue;
        }
        if (c == u';' || c == u'}') {
            start = i + 1;
        } else if (c == u'{') {
            if (!StartsWithAt(QStringView(read).mid(start, i - start))) {
                for (qsizetype k = start; k < i; ++k) {
                    if (IsPlaceholderMark(read[k])) {
                        k += kPlaceholderLength - 1;
                        continue;
                    }
                    const QChar changed = selectorCase == 1 ? read[k].toUpper() : read[k].toLower();
                    if (changed != read[k])
                        text[k] = changed;
                }
            }
            start = i + 1;
        }
    }
}

} // namespace skelmar::sweeper
