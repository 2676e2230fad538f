#pragma once

// Texts of the sites subsystem shown to the user, grouped by where they show.

#include <QStringView>

namespace skelmar::sitetexts {

// Opening, saving, renaming and deleting sites.
inline constexpr QStringView sSiteVersionInvalid =
    u"The site \"%1\" isn't valid for this version of Skelmar.  Either it is corrupt or was created with a "
    u"different version of Skelmar.";
inline constexpr QStringView sSiteOpenFailed =
    u"The site \"%1\" could not be opened.  Either it is corrupt or was created with a different version of "
    u"Skelmar.";
inline constexpr QStringView sSiteExists = u"A site with this name already exists.";
inline constexpr QStringView sSiteReadOnly = u"The site %1 is read-only and cannot be deleted.";
inline constexpr QStringView sSiteNameEmpty = u"Please enter a name for this site.";
inline constexpr QStringView sSiteNameCharacters =
    u"A site name cannot contain the following characters: \r\n\\ / : * ? \" < > |";
inline constexpr QStringView sSiteNameLeading = u"A site name cannot begin with a dot or a blank.";
inline constexpr QStringView sSiteNotFoundByName = u"There is no site named \"%1\".";
inline constexpr QStringView sSiteSaveFailed = u"The site \"%1\" could not be saved: %2";
inline constexpr QStringView sSiteDeleteFailed = u"The site \"%1\" could not be deleted: %2";
inline constexpr QStringView sSiteRenameFailed = u"Unable to rename site.";
inline constexpr QStringView sSiteTableUnreadable = u"%1: %2";

// Building and rebuilding.
inline constexpr QStringView sBuildingFileList = u"Building file list...";
inline constexpr QStringView sRetrieving = u"Retrieving\r\n%1...";
inline constexpr QStringView sServerError =
    u"The server returned \"Error %1\" while retrieving \"%2.\"  Do you wish to skip this document and "
    u"continue "
    u"building the site?\r\n\r\nNote that this document will still be included in your site if you choose to "
    u"skip it, but Skelmar will treat it as though it isn't linked to any style sheets.";
inline constexpr QStringView sNoFetcher = u"0: no HTTP client";
inline constexpr QStringView sCreateFailed = u"Skelmar failed to create this site.  Either no documents were "
                                             u"found in this site, or Skelmar was unable "
                                             u"to access the selected root folder.";
inline constexpr QStringView sRebuildTotals =
    u"Rebuilding the site found: \r\n\r\n\t%1 modified files\r\n\t%2 new files\r\n\t%3 deleted files";
inline constexpr QStringView sCaseCollision = u"These files differ only in letter case: %1";

// Writing HTML documents.
inline constexpr QStringView sBackupFailed = u"The backup %1 could not be written: %2";

// Reports.
inline constexpr QStringView sReportEmpty = u"This report is empty.";
inline constexpr QStringView sDeclaredAs = u"  (Declared as .%1 in %2)";

// The Link Wizard.
inline constexpr QStringView sLinkSiteNotFound = u"The site \"%1\" could not be found.";
inline constexpr QStringView sNoFilesForLinking =
    u"No files were found for linking.  You may need to specify a different filter.";
inline constexpr QStringView sLinkTotals =
    u"Link Wizard Results: \r\n\r\n\t%1 links successfully added\r\n\t%2 failed links\r\n\t%3 files were not "
    u"modified because they already had links to this style sheet";
inline constexpr QStringView sBlockTotals =
    u"Link Wizard Results: \r\n\r\n\t%1 style blocks successfully added\r\n\t%2 failures";
inline constexpr QStringView sNoHeadNote = u"\r\n\t(%1 failed due to missing <head>)";
inline constexpr QStringView sReadOnlyDocument = u"the file is read-only";
inline constexpr QStringView sNoHead = u"the document has no <head>";
inline constexpr QStringView sBinaryDocument = u"the file is not a text document";

} // namespace skelmar::sitetexts
