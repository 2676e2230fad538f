#include "sweeper/SweeperRules.h"

#include "sweeper/SweeperLayout.h"
#include "sweeper/SweeperLexer.h"

#include <QStringList>

#include <algorithm>

namespace skelmar::sweeper {

namespace {

// Index of the first `wanted` character at parenthesis depth 0 in [from, to), or -1.
// A "(" that is never closed before `to` does not hide what follows it: a
// value such as "rgb(1,2;" ends at its ";" as browsers end it, so that the
// sweep never writes its own ";" inside the open parenthesis.
qsizetype FindTopLevel(QStringView text, QChar wanted, qsizetype from, qsizetype to)
{
    while (from < to) {
        int depth = 0;
        qsizetype outermostOpen = -1; // the "(" that took the depth from 0 to 1
        for (qsizetype i = from; i < to; ++i) {
            const QChar c = text[i];
            if (IsPlaceholderMark(c)) {
                i += kPlaceholderLength - 1;
                continue;
            }
            if (c == u'(') {
                if (depth++ == 0)
                    outermostOpen = i;
            } else if (c == u')' && depth > 0) {
                --depth;
            } else if (c == wanted && depth == 0) {
                return i;
            }
        }
        if (depth == 0)
            return -1;
        // Everything before the outermost unclosed "(" was balanced: look
        // again from just after it, reading it as an ordinary character.
        from = outermostOpen + 1;
    }
    return -1;
}

// Where the block's own "}" is: the last one (a comment taken into the block
// after it holds none outside placeholders).
qsizetype ClosingBrace(QStringView block)
{
    return block.lastIndexOf(u'}');
}

void AppendSegmentItems(QStringView segment, std::vector<BlockItem> &items)
{
    QStringView rest = TrimWhite(segment);
    // Comments before a declaration are items of their own.
    while (rest.size() >= kPlaceholderLength && IsCommentPlaceholder(rest, 0)) {
        BlockItem comment;
        comment.text = rest.left(kPlaceholderLength).toString();
        items.push_back(std::move(comment));
        rest = TrimWhite(rest.mid(kPlaceholderLength));
    }
    if (rest.isEmpty())
        return;
    const qsizetype colon = FindTopLevel(rest, u':', 0, rest.size());
    const QStringView name = colon > 0 ? TrimWhite(rest.left(colon)) : QStringView();
    BlockItem item;
    if (name.isEmpty()) {
        // Not a declaration: kept with its ";" so that it never runs into the
        // declaration placed after it.
        item.text = rest.toString() + QLatin1Char(';');
        items.push_back(std::move(item));
        return;
    }
    // Comments at the end of a value are not part of it; they follow the
    // declaration, wherever it is moved.
    QStringView value = TrimWhite(rest.mid(colon + 1));
    QStringList trailing;
    while (value.size() >= kPlaceholderLength &&
           IsCommentPlaceholder(value, value.size() - kPlaceholderLength)) {
        trailing.prepend(value.right(kPlaceholderLength).toString());
        value = TrimWhite(value.chopped(kPlaceholderLength));
    }
    item.isDeclaration = true;
    item.decl.name = name.toString();
    item.decl.value = value.toString();
    items.push_back(std::move(item));
    for (QString &comment : trailing) {
        BlockItem after;
        after.text = std::move(comment);
        items.push_back(std::move(after));
    }
}

} // namespace

std::vector<BlockItem> SplitBlockContent(QStringView content)
{
    std::vector<BlockItem> items;
    qsizetype start = 0;
    const qsizetype n = content.size();
    while (start <= n) {
        qsizetype semi = FindTopLevel(content, u';', start, n);
        if (semi < 0)
            semi = n;
        AppendSegmentItems(content.mid(start, semi - start), items);
        start = semi + 1;
    }
    return items;
}

namespace {

// "!" starts "!important", which may stand right after a colour ("#fff!important").
bool IsValueSeparator(QChar c)
{
    return IsWhite(c) || c == u',' || c == u'/' || c == u'!';
}

// Rewrites the colour words of one value range [from, to) of `text` into `out`.
void RewriteValueColors(QStringView text, qsizetype from, qsizetype to, const ColorRewriter &rewrite,
                        QString &out)
{
    qsizetype i = from;
    while (i < to) {
        if (IsValueSeparator(text[i])) {
            out += text[i++];
            continue;
        }
        // A comment separates words as a blank does.
        if (IsCommentPlaceholder(text, i)) {
            out += text.mid(i, kPlaceholderLength);
            i += kPlaceholderLength;
            continue;
        }
        // A word runs to the next separator outside parentheses, so that
        // rgb(1, 2, 3) is one word.
        const qsizetype start = i;
        bool hasPiece = false;
        int depth = 0;
        while (i < to) {
            const QChar c = text[i];
            if (c.unicode() == kCommentMark && depth == 0)
                break;
            if (IsPlaceholderMark(c)) {
                hasPiece = true;
                i += kPlaceholderLength;
                continue;
            }
            if (c == u'(')
                ++depth;
            else if (c == u')' && depth > 0)
                --depth;
            else if (depth == 0 && IsValueSeparator(c))
                break;
            ++i;
        }
        const QStringView word = text.mid(start, qMin(i, to) - start);
        const QString replacement = hasPiece ? QString() : rewrite(word);
        out += replacement.isNull() ? word : QStringView(replacement);
    }
}

} // namespace

QString RewriteBlockColors(QStringView block, const ColorRewriter &rewrite)
{
    const qsizetype close = ClosingBrace(block);
    const qsizetype open = block.indexOf(u'{');
    if (open < 0 || close < open || !rewrite)
        return block.toString();
    QString out;
    out.reserve(block.size() + 16);
    out += block.left(open + 1);
    qsizetype start = open + 1;
    while (start < close) {
        qsizetype semi = FindTopLevel(block, u';', start, close);
        if (semi < 0)
            semi = close;
        const qsizetype colon = FindTopLevel(block, u':', start, semi);
        if (colon < 0) {
            out += block.mid(start, semi - start);
        } else {
            out += block.mid(start, colon + 1 - start);
            RewriteValueColors(block, colon + 1, semi, rewrite, out);
        }
        if (semi < close)
            out += QLatin1Char(';');
        start = semi + 1;
    }
    out += block.mid(close);
    return out;
}

namespace {

void ChangePropertyCase(std::vector<SweepDecl> &decls, int propertyCase)
{
    if (propertyCase != 1 && propertyCase != 2)
        return;
    for (SweepDecl &decl : decls) {
        // Custom properties are case-sensitive: "--Main" is not "--main".
        if (decl.name.startsWith(QLatin1String("--")))
            continue;
        decl.name = propertyCase == 1 ? decl.name.toUpper() : decl.name.toLower();
    }
}

void OrderDeclarations(std::vector<SweepDecl> &decls, const DeclarationOptions &options)
{
    // Stable sorts: declarations of the same property (fallbacks such as two
    // "background" values) keep their order, which decides which one wins.
    if (options.propertyOrder == 1) {
        std::vector<std::pair<QString, SweepDecl>> keyed;
        keyed.reserve(decls.size());
        for (SweepDecl &decl : decls)
            // White space inside a (malformed) name is laid out as one blank.
            keyed.emplace_back((options.realName ? options.realName(decl.name) : decl.name).simplified(),
                               std::move(decl));
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) {
            return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
        });
        decls.clear();
        for (auto &entry : keyed)
            decls.push_back(std::move(entry.second));
    } else if (options.propertyOrder == 2 && options.propertyGroup) {
        std::vector<std::pair<QString, SweepDecl>> keyed;
        keyed.reserve(decls.size());
        for (SweepDecl &decl : decls)
            keyed.emplace_back(options.propertyGroup(decl.name).toLower(), std::move(decl));
        // Declarations without a group go last; groups by name.
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) {
            if (a.first.isEmpty() || b.first.isEmpty())
                return !a.first.isEmpty() && b.first.isEmpty();
            return a.first < b.first;
        });
        decls.clear();
        for (auto &entry : keyed)
            decls.push_back(std::move(entry.second));
    }
}

bool ParenthesesPair(QStringView content)
{
    int depth = 0;
    for (qsizetype i = 0; i < content.size(); ++i) {
        const QChar c = content[i];
        if (IsPlaceholderMark(c))
            i += kPlaceholderLength - 1;
        else if (c == u'(')
            ++depth;
        else if (c == u')' && --depth < 0)
            return false;
    }
    return depth == 0;
}

QString WriteBlock(QStringView block, qsizetype open, qsizetype close, const QStringList &leading,
                   const std::vector<SweepDecl> &decls, const DeclarationOptions &options)
{
    // Appended piece by piece into one buffer: no temporary per declaration.
    QString out;
    out.reserve(block.size() + qsizetype(decls.size()) * (options.colonStr.size() + 2) + 2);
    out += block.left(open + 1);
    auto appendWord = [&out](QStringView word) {
        out += QLatin1Char(' ');
        out += word;
    };
    for (const QString &other : std::as_const(leading))
        appendWord(other);
    for (const SweepDecl &decl : decls) {
        appendWord(decl.name);
        out += options.colonStr;
        out += decl.value;
        out += QLatin1Char(';');
        for (const QString &other : decl.trailing)
            appendWord(other);
    }
    out += QLatin1Char(' ');
    out += block.mid(close);
    return out;
}

} // namespace

QString ProcessBlockDeclarations(QStringView block, const DeclarationOptions &options)
{
    const qsizetype open = block.indexOf(u'{');
    const qsizetype close = ClosingBrace(block);
    if (open < 0 || close < open)
        return block.toString();
    std::vector<BlockItem> items = SplitBlockContent(block.mid(open + 1, close - open - 1));
    std::vector<SweepDecl> decls;
    QStringList leading;
    for (BlockItem &item : items) {
        if (item.isDeclaration)
            decls.push_back(std::move(item.decl));
        else if (decls.empty())
            leading << item.text;
        else
            decls.back().trailing << item.text;
    }
    if (decls.empty())
        return block.toString();

    // Parentheses that do not pair can pair with others once declarations
    // move ("a: (x; b: y); c: z" read in another order), so the block would
    // read differently at the next sweep: such a block keeps its order.
    if (!ParenthesesPair(block.mid(open + 1, close - open - 1))) {
        ChangePropertyCase(decls, options.propertyCase);
        return WriteBlock(block, open, close, leading, decls, options);
    }
    // Whether a longhand may merge depends on where the other properties of
    // its family stand, so the merging sees the order the block will have:
    // judged on the old order, a sorted block could merge at the next sweep.
    const bool merges = options.font || options.background || options.margin || options.padding;
    if (merges)
        OrderDeclarations(decls, options);
    if (options.font)
        MergeFontShorthand(decls);
    if (options.background)
        MergeBackgroundShorthand(decls);
    if (options.margin)
        MergeBoxShorthand(decls, QStringLiteral("margin"));
    if (options.padding)
        MergeBoxShorthand(decls, QStringLiteral("padding"));
    ChangePropertyCase(decls, options.propertyCase);
    OrderDeclarations(decls, options);
    return WriteBlock(block, open, close, leading, decls, options);
}

} // namespace skelmar::sweeper
