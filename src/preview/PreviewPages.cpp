/*
 * Builds the sample page that shows a style sheet on made-up content, plus small pages for
 * previewing one rule or an empty document. ScanForGroups marks which characters of the sheet the
 * selector scan must ignore. SampleSelectorGroups uses that marking to collect the selector text
 * before each declaration block. SampleLinesOf splits, normalises and de-duplicates the selectors
 * and turns each into one line of markup, through SampleLine and the element table in
 * ElementMarkup. BuildSamplePage puts the sheet itself in a style element, with "</" escaped,
 * ahead of those lines.
 */
#include "preview/PreviewPages.h"

#include "model/CssScan.h"
#include "model/TextFile.h"
#include "model/u_CssSelectors.h"
#include "preview/PreviewTexts.h"
#include "sites/u_HTMLProcs.h"

#include <QSet>
#include <QStringList>
#include <QUrl>

namespace skelmar {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString Escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// Only a plain tag name is written as a tag: anything else in an element
// name would be markup of the sheet's own making.
bool IsPlainTagName(const QString &name)
{
    // The first character must be an ASCII letter, and the rest ASCII letters, digits, '-' or '_':
    // "h1" passes, while "div#nav" and "a:b" do not.
    if (name.isEmpty() || !name.at(0).isLetter() || name.at(0).unicode() > 127)
        return false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        const bool ok = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
                        u == u'-' || u == u'_';
        if (!ok)
            return false;
    }
    return true;
}

// An opening and closing tag pair. valid is false in the default value, meaning no markup, and
// Make always sets it.
struct Markup
{
    QString open;
    QString close;
    bool valid = false;
};

Markup Make(QString open, QString close)
{
    return {std::move(open), std::move(close), true};
}

// The element table: the markup that shows ELEMENT (and CLASS), or none.
Markup ElementMarkup(const QString &element, const QString &cls, const TqsSamplePageOptions &options)
{
    const QString upper = element.toUpper();
    // BODY and HTML (in any case) and an empty name get no markup, so they never get a sample line
    // of their own.
    if (element.isEmpty() || upper == u"BODY" || upper == u"HTML")
        return {};
    // An id selector becomes a div with that id; no class is added on this path.
    if (element.startsWith(u'#'))
        return Make(QStringLiteral("<div id=\"%1\">").arg(Escaped(element.mid(1))), QStringLiteral("</div>"));
    // The branches below are tried in order and matched by upper-case name prefix. The last one
    // falls back to a plain tag of that name.
    Markup m;
    // A name that is no plain tag name (div#nav, or markup of the sheet's
    // own making) is shown, escaped, in a neutral element.
    if (!IsPlainTagName(element))
        m = Make(QStringLiteral("<span>"), QStringLiteral("</span>"));
    else if (upper == u"A")
        m = Make(QStringLiteral("<a href=\"%1\" target=\"_blank\">").arg(Escaped(options.AnchorHref)),
                 QStringLiteral("</a>"));
    else if (upper.startsWith(u"TABLE") || upper.startsWith(u"TD") || upper.startsWith(u"TR"))
        m = Make(QStringLiteral("<table><tr><td>"), QStringLiteral("</td></tr></table>"));
    else if (upper.startsWith(u"TH"))
        m = Make(QStringLiteral("<table><tr><th>"), QStringLiteral("</th></tr></table>"));
    else if (upper.startsWith(u"UL"))
        m = Make(QStringLiteral("<ul><li>"), QStringLiteral("</ul>"));
    else if (upper.startsWith(u"OL") || upper.startsWith(u"LI"))
        m = Make(QStringLiteral("<ol><li>"), QStringLiteral("</ol>"));
    else if (upper.startsWith(u"IMG"))
        m = Make(QStringLiteral("<img src=\"%1\" alt=\"image\">").arg(Escaped(options.ImageUrl)), QString());
    else if (upper.startsWith(u"INPUT"))
        m = Make(QStringLiteral("<form><%1 value=\"Element INPUT\">").arg(element),
                 QStringLiteral("</form>"));
    else if (upper.startsWith(u"OPTION") || upper.startsWith(u"SELECT"))
        m = Make(QStringLiteral("<form><select><option>Element OPTION"),
                 QStringLiteral("</option></select></form>"));
    else if (upper.startsWith(u"TEXTAREA"))
        m = Make(QStringLiteral("<form><%1>").arg(element), QStringLiteral("</%1></form>").arg(element));
    else
        m = Make(QStringLiteral("<%1>").arg(element), QStringLiteral("</%1>").arg(element));
    // The class goes into the tag named by the element when the opening markup contains it. For
    // "p" with "note", "<p>" is found at 0 and the attribute goes in at 0+1+1=2, giving <p
    // class="note">. For "td" it lands in the td inside the table. Otherwise it goes before the
    // final ">" of the opening markup.
    if (!cls.isEmpty()) {
        const QString attribute = QStringLiteral(" class=\"%1\"").arg(Escaped(cls));
        const QString tag = u'<' + element.toLower() + u'>';
        const qsizetype at = m.open.toLower().indexOf(tag);
        if (at >= 0)
            m.open.insert(at + 1 + element.size(), attribute);
        else
            m.open.insert(m.open.size() - 1, attribute);
    }
    return m;
}

// Splits at the first "." into element and class.
void SplitElementClass(const QString &selector, QString &element, QString &cls)
{
    // A selector without a dot has no class; "p.note.big" gives element "p" and class "note.big".
    const qsizetype dot = selector.indexOf(u'.');
    element = dot < 0 ? selector : selector.left(dot);
    cls = dot < 0 ? QString() : selector.mid(dot + 1);
}

QString CombinatorLine(const QString &selector, QChar combinator, QStringView name,
                       const TqsSamplePageOptions &options)
{
    QString opens;
    QStringList closes;
    // Each part opens its markup in turn, and its closing goes in front of the earlier ones, so
    // the parts nest. For example, "ul>li" opens <ul><li><ol><li> and closes </ol></ul>.
    for (const QString &rawPart : selector.split(combinator)) {
        QString element;
        QString cls;
        SplitElementClass(rawPart.trimmed(), element, cls);
        Markup m;
        // A part with only a class becomes a span with that class.
        if (element.isEmpty() && !cls.isEmpty())
            m = Make(QStringLiteral("<span class=\"%1\">").arg(Escaped(cls)), QStringLiteral("</span>"));
        else
            m = ElementMarkup(element, cls, options);
        // Parts with no markup, such as body in "body p", are left out of the chain.
        if (!m.valid)
            continue;
        opens += m.open;
        closes.prepend(m.close);
    }
    // The line shows the combinator's name and the whole selector, escaped.
    return opens + name.toString() + u' ' + Escaped(selector) + closes.join(QString()) +
           QStringLiteral("<br>");
}

// The selector as the sample page compares and labels it.
QString NormalisedSelector(QString s)
{
    // Spaces around + and > are dropped, so "ul > li" becomes "ul>li" and counts as a child
    // selector, not a contextual one.
    if (s.contains(u' ')) {
        s.replace(QStringLiteral("  "), QStringLiteral(" "));
        s.replace(QStringLiteral("+ "), QStringLiteral("+"));
        s.replace(QStringLiteral(" +"), QStringLiteral("+"));
        s.replace(QStringLiteral("> "), QStringLiteral(">"));
        s.replace(QStringLiteral(" >"), QStringLiteral(">"));
    }
    const qsizetype colon = s.indexOf(u':');
    // Everything from the first colon goes, so "a:hover" becomes "a".
    if (colon >= 0)
        s.truncate(colon);
    return s;
}

bool SkippedSelector(const QString &s)
{
    // Universal and attribute selectors, and the @font-face and @page rules, get no sample line.
    return s.isEmpty() || s.compare(u"@font-face", Qt::CaseInsensitive) == 0 ||
           s.compare(u"@page", Qt::CaseInsensitive) == 0 || s.contains(u'[') || s.contains(u'*');
}

struct CombinatorName
{
    QChar c;
    QStringView name;
};
// Tried in this order, and the first combinator present decides the line, so a space means
// contextual only when there is no > or +.
const CombinatorName kCombinators[] = {{u'>', u"Child"}, {u'+', u"Adjacent"}, {u' ', u"Contextual"}};

// One sample line for selector s; empty when the table gives no markup.
QString SampleLine(const QString &s, const TqsSamplePageOptions &options)
{
    for (const CombinatorName &combinator : kCombinators) {
        if (s.contains(combinator.c))
            return CombinatorLine(s, combinator.c, combinator.name, options);
    }
    QString element;
    QString cls;
    SplitElementClass(s, element, cls);
    // With no element, a class-only selector gets a div labelled with the class; with neither an
    // element nor a class there is no line.
    if (element.isEmpty())
        return cls.isEmpty()
                   ? QString()
                   : QStringLiteral("<div class=\"%1\">Class %2</div>").arg(Escaped(cls), Escaped(cls));
    QString label;
    // Bare INPUT, OPTION and SELECT get no label, because their markup already carries the text.
    if (element.startsWith(u'#'))
        label = QStringLiteral("ID ") + Escaped(element.mid(1));
    else if (s.compare(u"INPUT", Qt::CaseInsensitive) != 0 &&
             s.compare(u"OPTION", Qt::CaseInsensitive) != 0 && s.compare(u"SELECT", Qt::CaseInsensitive) != 0)
        label = QStringLiteral("Element ") + Escaped(s);
    const Markup m = ElementMarkup(element, cls, options);
    if (!m.valid)
        return QString();
    return m.open + label + m.close + QStringLiteral("<br>");
}

bool IsMasked(CssCharKind kind)
{
    // Braces inside quotes or parentheses are text, not structure.
    return kind == CssCharKind::Quoted || kind == CssCharKind::InParen;
}

// The at-keyword starting at `at` ('@' there), in lower case ASCII; empty
// when none.
QLatin1String AtKeywordAt(QStringView sheet, qsizetype at)
{
    // Each keyword is compared case-insensitively with the sheet as a prefix at that position. The
    // returned keyword's length tells the caller where the statement body starts.
    static const QLatin1String keywords[] = {QLatin1String("@import"), QLatin1String("@namespace"),
                                             QLatin1String("@charset"), QLatin1String("@media")};
    for (const QLatin1String keyword : keywords) {
        if (sheet.mid(at, keyword.size()).compare(keyword, Qt::CaseInsensitive) == 0)
            return keyword;
    }
    return {};
}

// Which characters of the sheet the selector scan sees: comments,
// @import/@namespace/@charset statements and @media headers and their
// closing braces are left out. Returns the scan of the sheet with every
// left-out character marked as a comment: one byte per character, one pass
// per concern.
std::vector<CssCharKind> ScanForGroups(const QString &sheet)
{
    std::vector<CssCharKind> kinds = ScanCss(sheet);
    const qsizetype n = sheet.size();
    // A "*/" before any "/*" ends a comment that began before this text.
    const qsizetype close = sheet.indexOf(QLatin1String("*/"));
    const qsizetype open = sheet.indexOf(QLatin1String("/*"));
    if (close >= 0 && (open < 0 || close < open) && kinds[size_t(close)] == CssCharKind::Code) {
        const qsizetype from = close + 2;
        const std::vector<CssCharKind> rest = ScanCss(sheet.mid(from));
        for (qsizetype i = 0; i < n; ++i)
            kinds[size_t(i)] = i < from ? CssCharKind::Comment : rest[size_t(i - from)];
    }
    // drop marks both ends, inclusive.
    const auto drop = [&](qsizetype from, qsizetype to) {
        std::fill(kinds.begin() + from, kinds.begin() + to + 1, CssCharKind::Comment);
    };
    const auto code = [&](qsizetype i) { return kinds[size_t(i)] == CssCharKind::Code; };
    // Statements end at their ";", @media headers at their "{"; an @media
    // anywhere means wrappers' closing braces go too.
    bool media = false;
    for (qsizetype at = sheet.indexOf(u'@'); at >= 0 && at < n; at = sheet.indexOf(u'@', at + 1)) {
        // An @ inside a comment, string or parentheses does not start a rule.
        if (!code(at))
            continue;
        const QLatin1String keyword = AtKeywordAt(sheet, at);
        if (keyword.isEmpty())
            continue;
        const bool isMedia = keyword == QLatin1String("@media");
        media = media || isMedia;
        const char16_t end = isMedia ? u'{' : u';';
        qsizetype stop = at + keyword.size();
        // The end character counts only where it is code, so a ";" inside a quoted @import address
        // does not end the statement.
        while (stop < n && !(sheet.at(stop) == end && code(stop)))
            ++stop;
        // A statement or header with no end is left as it is.
        if (stop >= n)
            continue;
        drop(at, stop);
        // The scan carries on after the dropped part.
        at = stop;
    }
    if (!media)
        return kinds;
    // A wrapper's closing brace: a "}" after another "}" with only white
    // space between; the white space and the brace go.
    const auto skipped = [&](qsizetype i) {
        if (kinds[size_t(i)] == CssCharKind::Comment)
            return true;
        const QChar c = sheet.at(i);
        return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
    };
    for (qsizetype i = 0; i < n; ++i) {
        // Example: in "@media print { p { x } }", the header was dropped above. Here the space and
        // the second "}" after "x }" are dropped, leaving " p { x }".
        if (sheet.at(i) != u'}' || !code(i))
            continue;
        qsizetype j = i + 1;
        while (j < n && skipped(j))
            ++j;
        // The second brace must be real code, not inside a string or url().
        if (j >= n || sheet.at(j) != u'}' || IsMasked(kinds[size_t(j)]))
            continue;
        drop(i + 1, j);
        i = j;
    }
    return kinds;
}

} // namespace

QStringList SampleSelectorGroups(const QString &styleSheet)
{
    // Works on the sheet itself with the left-out characters skipped: no
    // copy of a large sheet is made.
    const std::vector<CssCharKind> kinds = ScanForGroups(styleSheet);
    const QChar *text = styleSheet.constData();
    const qsizetype n = styleSheet.size();
    const auto kept = [&](qsizetype i) { return kinds[size_t(i)] != CssCharKind::Comment; };
    const auto isBrace = [&](qsizetype i, char16_t brace) {
        return text[i] == brace && kinds[size_t(i)] == CssCharKind::Code;
    };
    QStringList groups;
    qsizetype cursor = 0;
    // nextClose caches the first real "}" at or after the cursor: -2 means not searched yet, and
    // -1 means none is left. It is searched again only once the cursor has passed it, and open
    // never moves back, so the sheet is walked about once.
    qsizetype nextClose = -2;
    qsizetype open = 0;
    QString group;
    while (true) {
        open = std::max(open, cursor);
        while (open < n && !isBrace(open, u'{'))
            ++open;
        if (open >= n)
            break;
        qsizetype start = open;
        // Walks back from the "{" to the previous brace or the cursor. Left-out characters are
        // skipped, so a dropped @media header never stops the walk.
        for (qsizetype k = open - 1; k >= cursor; --k) {
            if (!kept(k))
                continue;
            if (isBrace(k, u'{') || isBrace(k, u'}'))
                break;
            start = k;
        }
        group.clear();
        // Only kept characters are copied, so comments and dropped statements vanish from the
        // selector text.
        for (qsizetype k = start; k < open; ++k) {
            if (kept(k))
                group.append(text[k]);
        }
        group = group.trimmed();
        if (!group.isEmpty())
            groups << group;
        if (nextClose != -1 && nextClose < cursor) {
            nextClose = cursor;
            while (nextClose < n && !isBrace(nextClose, u'}'))
                ++nextClose;
            if (nextClose >= n)
                nextClose = -1;
        }
        // The next search starts after the block's closing brace, or after the "{" when no brace
        // follows it. For "p{a}h1,h2{b}", the first pass takes "p" and jumps past the "}" at 3;
        // the second takes "h1,h2" and jumps to 12, the end.
        cursor = (nextClose > open) ? nextClose + 1 : open + 1;
    }
    return groups;
}

namespace {

void AppendStyleElementText(QString &out, const QString &styleSheet)
{
    // Copied in runs between the "</" pairs: a large sheet is copied once,
    // straight into the page.
    const QLatin1String endTag("</");
    qsizetype from = 0;
    // Each "</" becomes "<\/", which HTML cannot take as an end tag, while inside a CSS string the
    // escape still reads as "/". For example, content:'</p>' is written content:'<\/p>'.
    for (qsizetype at = styleSheet.indexOf(endTag); at >= 0; at = styleSheet.indexOf(endTag, from)) {
        out.append(QStringView(styleSheet).mid(from, at - from));
        out.append(QLatin1String("<\\/"));
        from = at + endTag.size();
    }
    out.append(QStringView(styleSheet).mid(from));
}

} // namespace

QString StyleElementText(const QString &styleSheet)
{
    // Without a "</", the sheet is returned unchanged.
    if (!styleSheet.contains(QLatin1String("</")))
        return styleSheet;
    QString text;
    text.reserve(styleSheet.size() + 64);
    AppendStyleElementText(text, styleSheet);
    return text;
}

namespace {

QString SampleLinesOf(const QStringList &groups, const TqsSamplePageOptions &options)
{
    QString lines;
    QSet<QString> handled;
    // Tabs and line breaks are removed before the group is split at commas.
    for (QString group : groups) {
        group.remove(u'\t');
        group.remove(u'\r');
        group.remove(u'\n');
        for (const QString &raw : group.split(u',')) {
            const QString s = NormalisedSelector(raw.trimmed());
            if (SkippedSelector(s))
                continue;
            // Selectors are de-duplicated case-insensitively across all groups, so "P" after "p"
            // adds nothing.
            const QString key = s.toLower();
            if (handled.contains(key))
                continue;
            handled.insert(key);
            const QString line = SampleLine(s, options);
            // Each line ends with CRLF.
            if (!line.isEmpty())
                lines += line + kCrLf;
        }
    }
    return lines;
}

} // namespace

QString BuildSampleLines(const QString &styleSheet, const TqsSamplePageOptions &options)
{
    return SampleLinesOf(SampleSelectorGroups(styleSheet), options);
}

QString BuildSamplePage(const QString &styleSheet, const QString &baseFolder,
                        const TqsSamplePageOptions &options)
{
    const QStringList groups = SampleSelectorGroups(styleSheet);
    // A sheet with no declaration block gives no page at all: callers get an empty string.
    if (groups.isEmpty())
        return QString();
    const QString lines = SampleLinesOf(groups, options);
    QString page;
    // The page holds the sheet once and its sample lines: one allocation.
    page.reserve(styleSheet.size() + lines.size() + 1024);
    page += options.Dtd + kCrLf;
    page += QStringLiteral("<html><head><title>%1</title>").arg(previewtext::sPageTitle) + kCrLf;
    // The base lets relative url()s in the sheet resolve against the sheet's folder.
    if (!baseFolder.isEmpty()) {
        const QString href = QUrl::fromLocalFile(WithFolderSlash(baseFolder)).toString(QUrl::FullyEncoded);
        page += QStringLiteral("<base href=\"%1\">").arg(Escaped(href)) + kCrLf;
    }
    page += QStringLiteral("<style type=\"text/css\"><!--") + kCrLf;
    // The sheet is appended straight into the page, with "</" escaped.
    AppendStyleElementText(page, styleSheet);
    page += kCrLf;
    page += QStringLiteral("--></style>") + kCrLf;
    page += QStringLiteral("</head>") + kCrLf;
    page += QStringLiteral("<body>") + kCrLf;
    page += lines;
    page += QStringLiteral("</body></html>") + kCrLf;
    return page;
}

QString BuildRulePreviewPage(const QString &block, const QString &dtd, const QString &sampleText)
{
    QString rule = block;
    // A bare declaration list gets its braces, so "color:red" becomes ".skpreview{color:red}" and
    // styles the sample div.
    if (!rule.contains(u'{'))
        rule.prepend(u'{');
    if (!rule.contains(u'}'))
        rule.append(u'}');
    return dtd + kCrLf + QStringLiteral("<html><head><title>%1</title>").arg(previewtext::sPageTitle) +
           QStringLiteral("<style type=\"text/css\">") + QStringLiteral(".skpreview") +
           StyleElementText(rule) + QStringLiteral("</style>") + QStringLiteral("</head><body>") +
           QStringLiteral("<div class=\"skpreview\">") + Escaped(sampleText) + QStringLiteral("</div>") +
           QStringLiteral("</body></html>");
}

bool IsEmptyDeclarationBlock(const QString &block)
{
    QString inner = block;
    inner.remove(u'{');
    inner.remove(u'}');
    // Only braces and white space count as empty: "{ }" and "" are empty, "{color:red}" is not.
    return inner.trimmed().isEmpty();
}

QString BuildEmptyDocument(unsigned rgb)
{
    // Only the low 24 bits are used, written as six upper-case hex digits padded with zeros: 0x1FF
    // gives "#0001FF".
    const QString colour = QStringLiteral("#%1").arg(rgb & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper();
    return QStringLiteral("<html><head><title>%1</title></head><body bgcolor=\"%2\"> </body></html>")
        .arg(previewtext::sEmptyDocumentTitle, colour);
}

} // namespace skelmar
