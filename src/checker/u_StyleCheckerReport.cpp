/*
 * Builds one HTML page from the checker's results model. BuildReport writes the head, then walks
 * the root nodes, writing a header for each file node and a table for each group, and ends with
 * the date and closing tags. The list of checked files is only known after that walk, so WriteHead
 * leaves placeholder text and returns where it starts, and BuildReport puts the finished FileList
 * in that spot at the end. Sheet and path text goes through HtmlEscaped, and a path inside an HTML
 * comment also goes through CommentSafe.
 */
#include "checker/u_StyleCheckerReport.h"

#include "checker/CheckerTexts.h"
#include "checker/u_StyleCheckerResults.h"

#include <QDate>
#include <QLocale>
#include <QStringList>
#include <QUrl>

namespace skelmar {

using namespace checkertext;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A local path becomes a file: address; an address is kept as it is.
QString StyleSheetAddress(const QString &file)
{
    // Anything that already carries a scheme separator is treated as an address and passed through
    // unchanged.
    if (file.contains(QLatin1String("://")))
        return file;
    QString path = file;
    // Backslashes become slashes first, so a path such as C:\a\b.css turns into a file: address
    // with forward slashes.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

// Text placed inside an HTML comment must not end it early.
QString CommentSafe(const QString &text)
{
    QString escaped = HtmlEscaped(text);
    // Without this, a path containing "--" could break the comment it is placed in, so "a--b" is
    // written as "a&#45;&#45;b".
    escaped.replace(QLatin1String("--"), QLatin1String("&#45;&#45;"));
    return escaped;
}

// Returns where the file-list placeholder stands in out.
qsizetype WriteHead(QString &out, const TqsCheckerReportOptions &options)
{
    const QString title = sReportTitle.toString();
    out += QLatin1String("<html>") + kCrLf + QLatin1String("<head>") + kCrLf + QLatin1String("\t<title>") +
           title + QLatin1String("</title>") + kCrLf;
    // A setting made only of spaces counts as empty and falls back to the built-in style block.
    if (!options.ExportCssFile.trimmed().isEmpty()) {
        out += QLatin1String("<link rel=\"stylesheet\" type=\"text/css\" href=\"") +
               HtmlEscaped(StyleSheetAddress(options.ExportCssFile.trimmed())) + QLatin1Char('"') +
               (options.XhtmlCompliant ? QLatin1String(" />") : QLatin1String(">")) + kCrLf;
    } else {
        out += QLatin1String("\t<style type=\"text/css\">") + kCrLf + QLatin1String("\t<!--") + kCrLf;
        for (QStringView rule : sReportStyleRules)
            out += QLatin1String("\t\t") + rule.toString() + kCrLf;
        out += QLatin1String("\t-->") + kCrLf + QLatin1String("\t</style>") + kCrLf;
    }
    out += QLatin1String("</head>") + kCrLf + kCrLf + QLatin1String("<body bgcolor=\"#ffffff\">") + kCrLf +
           QLatin1String("<div class=\"title\">") + title + QLatin1String("</div>") + kCrLf;
    // The position is taken before the placeholder text is appended, so it points at the
    // placeholder's first character. Text appended later does not move it.
    const qsizetype placeholder = out.size();
    out += sReportCssFilePlaceholder.toString() + kCrLf + sReportKeyTable.toString() + kCrLf +
           QLatin1String("<br><br><hr noshade>") + kCrLf;
    return placeholder;
}

void WriteGroup(QString &out, const TqsCheckerResultNode &group)
{
    if (group.Kind == TqsCheckerNodeKind::NoErrors) {
        out += QLatin1String("<div class=\"styledef\">") + sNoErrorsFound.toString() +
               QLatin1String("</div>") + kCrLf;
        return;
    }
    QString name = group.Text;
    // Parentheses are dropped because the heading adds its own " (counts)" after the name, so a
    // name like "main (x)" would otherwise show nested brackets.
    name.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    out += QLatin1String("<div class=\"styledef\">") + HtmlEscaped(name) + QLatin1String(" (") +
           HtmlEscaped(group.Detail) + QLatin1String(")</div>") + kCrLf;
    out += QLatin1String("<table width=\"100%\" cellpadding=4 cellspacing=2>") + kCrLf +
           QLatin1String("\t<tr>") + kCrLf + QLatin1String("\t\t<th class=\"colerrlevel\">&nbsp;</th>") +
           kCrLf + QLatin1String("\t\t<th class=\"colselector\">Selector</th>") + kCrLf +
           QLatin1String("\t\t<th class=\"coldescription\">Description</th>") + kCrLf +
           QLatin1String("\t</tr>");
    for (int i = 0; i < group.Findings.size(); ++i) {
        const TqsStyleCheckerErrorRec &finding = group.Findings.at(i);
        // Rows alternate: row 0 gets evenrow, row 1 oddrow, row 2 evenrow again.
        out += kCrLf + QLatin1Char('\t') +
               (i % 2 ? QLatin1String("<tr class=\"oddrow\">") : QLatin1String("<tr class=\"evenrow\">"));
        out += kCrLf + QLatin1String("\t\t<td class=\"") + FindingReportClass(finding) +
               QLatin1String("\">&nbsp;</td>");
        out += kCrLf + QLatin1String("\t\t<td>") + HtmlEscaped(finding.Selector) + QLatin1String("</td>");
        out += kCrLf + QLatin1String("\t\t<td>") + HtmlEscaped(finding.Message) + QLatin1String("</td>");
        out += kCrLf + QLatin1String("\t</tr>");
    }
    out += kCrLf + QLatin1String("</table>") + kCrLf + QLatin1String("<br>");
}

void WriteFileHeader(QString &out, const QString &path, int index)
{
    // The separator rule goes only between files, never before the first one.
    if (index > 0)
        out += kCrLf + QLatin1String("<hr noshade>") + kCrLf;
    out += kCrLf + kCrLf + QLatin1String("<!-- ") + CommentSafe(path) + QLatin1String("-->") + kCrLf +
           QLatin1String("<div class=\"filename\"><a name=\"file") + QString::number(index) +
           QLatin1String("\"></a>") + HtmlEscaped(path) + QLatin1String("</div><br>");
}

QString FileList(const QStringList &files)
{
    // An empty string makes the placeholder simply vanish from the page.
    if (files.isEmpty())
        return {};
    // A single file needs no jump links, so it is shown as a plain name.
    if (files.size() == 1)
        return QLatin1String("<div class=\"filename\">") + HtmlEscaped(files.first()) +
               QLatin1String("</div>");
    QString list = kCrLf + QLatin1String("<ul class=\"filelist\">");
    for (int n = 0; n < files.size(); ++n)
        list += kCrLf + QLatin1String("\t<li><a href=\"#file") + QString::number(n) + QLatin1String("\">") +
                HtmlEscaped(files.at(n)) + QLatin1String("</a>");
    list += kCrLf + QLatin1String("</ul>") + kCrLf;
    return list;
}

} // namespace

QString HtmlEscaped(const QString &text)
{
    QString escaped = text.toHtmlEscaped();
    escaped.replace(QLatin1Char('\''), QLatin1String("&#39;"));
    return escaped;
}

QString BuildReport(const TqsStyleCheckerResults &results, const TqsCheckerReportOptions &options)
{
    // Empty results give an empty string rather than a page with no rows.
    if (results.IsEmpty())
        return {};
    QString out;
    const qsizetype placeholder = WriteHead(out, options);

    QStringList files;
    for (const TqsCheckerResultNode &root : results.Roots()) {
        if (root.Kind == TqsCheckerNodeKind::File) {
            // A file node without groups gets neither a header nor an entry in the file list.
            if (root.Children.isEmpty())
                continue;
            // files.size() is read before the append, so the anchor index equals the entry's
            // position in files.
            WriteFileHeader(out, root.Data, files.size());
            files.append(root.Data);
            for (const TqsCheckerResultNode &group : root.Children)
                WriteGroup(out, group);
        } else if (root.Kind == TqsCheckerNodeKind::Group) {
            // Without file nodes, groups stand at the top level, and the first finding of the
            // first non-empty group supplies the single listed name. Other root kinds, such as a
            // bare no-errors node, write nothing here.
            if (files.isEmpty() && !root.Findings.isEmpty())
                files.append(root.Findings.first().FileName);
            WriteGroup(out, root);
        }
    }

    const QString date = options.DateText.isEmpty()
                             ? QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat)
                             : options.DateText;
    out += kCrLf + QLatin1String("<hr noshade><div class=\"date\">") + HtmlEscaped(date) +
           QLatin1String("</div><br><br>") + kCrLf + kCrLf + kCrLf + QLatin1String("</body></html>");
    // Replaced by position: a selector in the sheet may spell the placeholder too.
    out.replace(placeholder, sReportCssFilePlaceholder.size(), FileList(files));
    return out;
}

} // namespace skelmar
