#pragma once

// The user-agent list: an INI text file, one section per agent named by its
// friendly name, with one key "Text" holding the agent string. The list's
// order is the order of the sections in the file (so the file is read here
// line by line; QSettings would sort the sections).

#include <QList>
#include <QString>
#include <QStringList>

namespace skelmar {

struct TqsUserAgentRec
{
    QString Name;
    QString Text;
    bool operator==(const TqsUserAgentRec &) const = default;
};
using TqsUserAgentRecArray = QList<TqsUserAgentRec>;

// The agents of the file in file order; false when there are none (or no file).
bool GetUserAgents(const QString &file, TqsUserAgentRecArray &agents);
bool GetUserAgentNames(const QString &file, QStringList &names);
// The agent string of the first agent with that name (any case); empty when none.
QString GetUserAgentText(const QString &file, const QString &name);
// Writes the list in order (atomically); an empty list removes the file.
// False with the reason when the file could not be written.
bool SaveUserAgents(const QString &file, const TqsUserAgentRecArray &agents, QString *errorMessage = nullptr);

// The file's text for a list, and a list from a file's text.
QString UserAgentsText(const TqsUserAgentRecArray &agents);
TqsUserAgentRecArray ParseUserAgents(const QString &text);

} // namespace skelmar
