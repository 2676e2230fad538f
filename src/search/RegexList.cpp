/*
 * Loads the saved expressions. LoadRegexFile reads a file of at most a megabyte, decodes it and
 * hands the text to ParseRegexList. ParseRegexList walks the text line by line and keeps entries
 * only while inside a section whose header reads "regex" in any letter case.
 */
#include "search/RegexList.h"

#include "base/BoundedRead.h"
#include "model/TextFile.h"

#include <QRegularExpression>

#include <QFile>

namespace skelmar {

namespace {

// Small by nature; a megabyte leaves room for any hand-written list.
constexpr qint64 kRegexFileLimit = 1024 * 1024;

bool IsSectionHeader(QStringView line, QString *name)
{
    if (!line.startsWith(QLatin1Char('[')) || !line.endsWith(QLatin1Char(']')))
        return false;
    *name = line.mid(1, line.size() - 2).trimmed().toString();
    return true;
}

} // namespace

TqsRegexRecArray ParseRegexList(const QString &text)
{
    TqsRegexRecArray list;
    bool inSection = false;
    int index = 0;
    // CR LF is tried first, so it splits as one break and not as two breaks with an empty line
    // between them.
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        QString section;
        if (IsSectionHeader(line, &section)) {
            // Any other section header ends the regex section, and the entry count starts again at
            // 0 for each section.
            inSection = section.compare(QLatin1String("regex"), Qt::CaseInsensitive) == 0;
            index = 0;
            continue;
        }
        if (!inSection || line.isEmpty())
            continue;
        // The count is taken before the comment and "=" checks, so LineIndex counts those skipped
        // lines but not blank ones.
        const int lineIndex = index++;
        if (line.startsWith(QLatin1Char('\'')))
            continue;
        // The text is split at the first "=", so an expression may itself contain "=".
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        list.push_back({line.left(equals).trimmed(), line.mid(equals + 1).trimmed(), lineIndex});
    }
    return list;
}

TqsRegexRecArray LoadRegexFile(const QString &fileName)
{
    QFile file(fileName);
    if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes;
    QString reason;
    // A file that is too large or fails to read gives an empty list, the same as a missing file.
    if (!ReadAllBounded(file, kRegexFileLimit, &bytes, &reason))
        return {};
    return ParseRegexList(DecodeText(bytes).text);
}

} // namespace skelmar
