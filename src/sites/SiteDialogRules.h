#pragma once

// The rules of the site dialogs, apart from their widgets: checking a new
// site's name and root folder in the order the user is told about them, the
// name a root folder suggests, the mapping as it is read, and which keys the
// Link Wizard's extension filter takes.

#include <QChar>
#include <QString>

namespace skelmar {

class IUserPrompt;
struct TqsMappingRec;

enum class TqsNewSiteField
{
    None, // everything is fine
    Name,
    RootFolder
};

struct TqsNewSiteInput
{
    QString name;
    QString rootFolder;
    bool recreating = false; // the name is the open site's own
};

// Checks in order: the name is given, has no refused character and does not
// start with a dot or a blank; an existing site of that name may be
// overwritten (asked unless recreating); the root folder is given and
// exists. Tells the user through the prompt; returns the field to focus.
TqsNewSiteField CheckNewSite(const TqsNewSiteInput &input, const QString &sitesFolder, IUserPrompt &prompt);

// The last component of a folder ("/web/MySite/" gives "MySite").
QString SiteNameFromFolder(const QString &folder);

// The mapping as the dialog reads it: both parts trimmed, and each empty
// when the other is.
TqsMappingRec CleanMapping(const QString &mapFrom, const QString &mapTo);

// Whether a typed character may enter the Link Wizard's extension filter:
// blanks, wildcards, dots and the characters no file name may hold are
// swallowed; ";" separates.
bool LinkFilterAcceptsChar(QChar c);

} // namespace skelmar
