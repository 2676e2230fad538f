/*
 * Loads the help set's contents tree and keyword index from its JSON file, and searches the HTML
 * pages below the help folder. Load resets every list and the read flag, so each reload rebuilds
 * from scratch. Page texts are read lazily by the first Search and cached until the next Load.
 * HtmlToPlainText and HtmlTitle supply the lower-case search text and the titles shown for hits.
 */
#include "help/HelpSet.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>

namespace skelmar {

namespace {

constexpr QStringView kHelpSetFile = u"helpset.json";

// Recurses through 'children'. A missing key gives an empty string, and a missing array gives no
// children.
TqsHelpContentsEntry ContentsEntryFromJson(const QJsonObject &object)
{
    TqsHelpContentsEntry entry;
    entry.title = object.value(u"title").toString();
    entry.page = object.value(u"page").toString();
    for (const QJsonValue &child : object.value(u"children").toArray())
        entry.children.append(ContentsEntryFromJson(child.toObject()));
    return entry;
}

QString ReadUtf8(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

bool TqsHelpSet::Load(const QString &helpRootDir, QString *errorMessage)
{
    // The folder is stored even when loading then fails, so PageFile and Search still use it.
    m_folder = helpRootDir;
    m_contents.clear();
    m_index.clear();
    m_texts.clear();
    m_textsRead = false;
    QFile file(QDir(helpRootDir).filePath(kHelpSetFile.toString()));
    if (!file.open(QIODevice::ReadOnly)) {
        if (errorMessage)
            *errorMessage = QStringLiteral("The help contents cannot be read: %1").arg(file.errorString());
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    // Only a JSON object is accepted; a document that parses as a top-level array also fails here.
    if (!document.isObject()) {
        if (errorMessage)
            *errorMessage = QStringLiteral("The help contents are damaged: %1").arg(parseError.errorString());
        return false;
    }
    const QJsonObject root = document.object();
    for (const QJsonValue &entry : root.value(u"contents").toArray())
        m_contents.append(ContentsEntryFromJson(entry.toObject()));
    for (const QJsonValue &value : root.value(u"index").toArray()) {
        const QJsonObject object = value.toObject();
        m_index.append({object.value(u"keyword").toString(), object.value(u"page").toString()});
    }
    // Sorted by keyword without case. The sort is stable, so entries with equal keywords keep the
    // file's order.
    std::stable_sort(m_index.begin(), m_index.end(),
                     [](const TqsHelpIndexEntry &a, const TqsHelpIndexEntry &b) {
                         return a.keyword.compare(b.keyword, Qt::CaseInsensitive) < 0;
                     });
    return true;
}

QString TqsHelpSet::PageFile(const QString &page) const
{
    // Example: 'units.html#color' gives the file 'units.html' inside the folder.
    const qsizetype anchor = page.indexOf(u'#');
    return QDir(m_folder).filePath(anchor < 0 ? page : page.left(anchor));
}

void TqsHelpSet::ReadPageTexts()
{
    // Set first, so a folder with no pages is not scanned again on every search.
    m_textsRead = true;
    const QDir root(m_folder);
    QDirIterator it(m_folder, {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString html = ReadUtf8(file);
        // Paths are stored relative to the folder. The text is lowered once here, so each search
        // only needs to lower the query.
        m_texts.append({root.relativeFilePath(file), HtmlTitle(html), HtmlToPlainText(html).toLower()});
    }
    // An unstable sort: pages with equal titles may come in any order, and untitled pages sort
    // first.
    std::sort(m_texts.begin(), m_texts.end(), [](const PageText &a, const PageText &b) {
        return a.title.compare(b.title, Qt::CaseInsensitive) < 0;
    });
}

QList<TqsHelpSearchHit> TqsHelpSet::Search(const QString &query)
{
    // Example: '  Font   Family ' gives the words 'font' and 'family'.
    const QStringList words =
        query.toLower().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return {};
    if (!m_textsRead)
        ReadPageTexts();
    QList<TqsHelpSearchHit> hits;
    for (const PageText &page : m_texts) {
        // A substring test, so the word 'col' also matches a page containing 'color'.
        const bool all = std::all_of(words.begin(), words.end(),
                                     [&](const QString &word) { return page.text.contains(word); });
        if (all)
            hits.append({page.title.isEmpty() ? page.page : page.title, page.page});
    }
    return hits;
}

QString HtmlToPlainText(const QString &html)
{
    // Script and style blocks are removed together with their content. The match is lazy, ignores
    // case, spans lines, and uses a backreference so the closing tag must match the opening one.
    static const QRegularExpression dropped(QStringLiteral("<(script|style)[^>]*>.*?</\\1>"),
                                            QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    QString text = html;
    text.remove(dropped);
    // Tags become spaces rather than nothing, so words on either side of a tag don't run together.
    text.replace(tags, QStringLiteral(" "));
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    // &amp; is decoded last, so '&amp;lt;' ends as the text '&lt;' rather than '<'.
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    // simplified() collapses the runs of spaces left by the removed tags.
    return text.simplified();
}

QString HtmlTitle(const QString &html)
{
    // Only the first title element counts; its inner text goes through HtmlToPlainText, which
    // decodes entities and collapses spaces.
    static const QRegularExpression title(QStringLiteral("<title>(.*?)</title>"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = title.match(html);
    return match.hasMatch() ? HtmlToPlainText(match.captured(1)) : QString();
}

} // namespace skelmar
