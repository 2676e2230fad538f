/*
 * Reads and writes the user-agent list file. Every reader goes through ReadAgents, which reads up
 * to the size limit, decodes the bytes and parses them with ParseUserAgents, so a missing,
 * unreadable or oversized file reads as an empty list. Saving writes UserAgentsText's output
 * atomically, or removes the file when the list is empty.
 */
#include "web/u_UserAgents.h"

#include "base/AtomicFile.h"
#include "base/BoundedRead.h"
#include "model/TextFile.h"

#include <QFile>
#include <QFileInfo>

namespace skelmar {

namespace {

// An agent file is a few lines; anything larger is not one.
constexpr qint64 kAgentFileLimit = 4 * 1024 * 1024;

TqsUserAgentRecArray ReadAgents(const QString &file)
{
    QFile in(file);
    if (!QFileInfo(file).isFile() || !in.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes;
    QString reason;
    // A file over the limit gives an empty list, the same as no file; the reason is discarded.
    if (!ReadAllBounded(in, kAgentFileLimit, &bytes, &reason))
        return {};
    return ParseUserAgents(DecodeText(bytes).text);
}

} // namespace

TqsUserAgentRecArray ParseUserAgents(const QString &text)
{
    TqsUserAgentRecArray agents;
    const QStringList lines =
        QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(QLatin1Char('\n'));
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        // Lines starting with ';' are comments.
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // A header starts a new agent with empty text: "[My Agent]" gives the name "My Agent".
            // Repeated names are kept as separate agents.
            agents.append({line.mid(1, line.size() - 2), QString()});
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Key lines before the first header, or without '=', are ignored.
        if (agents.isEmpty() || equals < 0)
            continue;
        // Only the Text key is read; a second Text line in the same section replaces the first.
        if (line.left(equals).trimmed().compare(QLatin1String("Text"), Qt::CaseInsensitive) == 0)
            agents.last().Text = line.mid(equals + 1).trimmed();
    }
    return agents;
}

QString UserAgentsText(const TqsUserAgentRecArray &agents)
{
    QString text;
    for (const TqsUserAgentRec &agent : agents) {
        // Each section is followed by a blank line, with CRLF line ends throughout.
        text += QLatin1Char('[') + agent.Name + QLatin1String("]\r\n");
        text += QLatin1String("Text=") + agent.Text + QLatin1String("\r\n\r\n");
    }
    return text;
}

bool GetUserAgents(const QString &file, TqsUserAgentRecArray &agents)
{
    agents = ReadAgents(file);
    return !agents.isEmpty();
}

bool GetUserAgentNames(const QString &file, QStringList &names)
{
    names.clear();
    for (const TqsUserAgentRec &agent : ReadAgents(file))
        names.append(agent.Name);
    return !names.isEmpty();
}

QString GetUserAgentText(const QString &file, const QString &name)
{
    for (const TqsUserAgentRec &agent : ReadAgents(file)) {
        if (agent.Name.compare(name, Qt::CaseInsensitive) == 0)
            return agent.Text;
    }
    return {};
}

bool SaveUserAgents(const QString &file, const TqsUserAgentRecArray &agents, QString *errorMessage)
{
    if (agents.isEmpty()) {
        // A missing file already reads as an empty list, so that counts as success.
        if (!QFileInfo::exists(file) || QFile::remove(file))
            return true;
        if (errorMessage)
            *errorMessage = QFile(file).errorString();
        return false;
    }
    // Names and texts are single lines in the file.
    TqsUserAgentRecArray clean = agents;
    for (TqsUserAgentRec &agent : clean) {
        // simplified() turns inner line breaks into single spaces, so a name or text cannot split
        // into extra lines when the file is parsed back.
        agent.Name = agent.Name.simplified();
        agent.Text = agent.Text.simplified();
    }
    return WriteFileAtomically(file, UserAgentsText(clean).toUtf8(), std::nullopt, errorMessage);
}

} // namespace skelmar
