/*
 * Holds the user-visible strings of the sites subsystem as inline constexpr QStringView constants,
 * one definition shared by every file that includes this header. The placeholders %1, %2 and %3
 * are filled in numeric order, as QString::arg does. Message texts break lines with "\r\n" and
 * indent with "\t". Captions put '&' before their access key, while texts written as HTML use '&'
 * for entities and carry tags such as <b>. The namespace is opened twice; the second block holds
 * the texts of the views and dialogs.
 */
#pragma once

// Texts of the sites subsystem shown to the user, grouped by where they show.

#include <QStringView>

namespace skelmar::sitetexts {

// Opening, saving, renaming and deleting sites.
inline constexpr QStringView sSiteVersionInvalid =
    u"The site \"%1\" isn't valid for this version of Skelmar.  Either it is corrupt or was created with a "
    u"different version of Skelmar.";
// The only placeholder is the site name, shown in quotes; the second sentence is the same as in
// sSiteVersionInvalid.
inline constexpr QStringView sSiteOpenFailed =
    u"The site \"%1\" could not be opened.  Either it is corrupt or was created with a different version of "
    u"Skelmar.";
// No placeholder; sGroupExists and sItemExists below use the same wording for the view bar.
inline constexpr QStringView sSiteExists = u"A site with this name already exists.";
// Here %1 has no quotes around it, unlike the other site-name texts.
inline constexpr QStringView sSiteReadOnly = u"The site %1 is read-only and cannot be deleted.";
inline constexpr QStringView sSiteNameEmpty = u"Please enter a name for this site.";
// In the source "\\" is one backslash and "\"" one quote, so after the "\r\n" the second line
// lists nine characters.
inline constexpr QStringView sSiteNameCharacters =
    u"A site name cannot contain the following characters: \r\n\\ / : * ? \" < > |";
inline constexpr QStringView sSiteNameLeading = u"A site name cannot begin with a dot or a blank.";
inline constexpr QStringView sSiteNotFoundByName = u"There is no site named \"%1\".";
// %1 is the site name and %2 the reason; sSiteDeleteFailed below takes the same two in the same
// order.
inline constexpr QStringView sSiteSaveFailed = u"The site \"%1\" could not be saved: %2";
inline constexpr QStringView sSiteDeleteFailed = u"The site \"%1\" could not be deleted: %2";
inline constexpr QStringView sSiteRenameFailed = u"Unable to rename site.";
// Nothing but two placeholders around ": ", so both arguments must make sense on their own.
inline constexpr QStringView sSiteTableUnreadable = u"%1: %2";

// Building and rebuilding.
inline constexpr QStringView sBuildingFileList = u"Building file list...";
// The "\r\n" puts %1 on its own line under the word, followed by an ellipsis.
inline constexpr QStringView sRetrieving = u"Retrieving\r\n%1...";
// The adjacent literals join into one text, and each piece ends in a blank so the words stay
// apart. %1 goes after "Error ", and %2 goes inside the quotes with the period.
inline constexpr QStringView sServerError =
    u"The server returned \"Error %1\" while retrieving \"%2.\"  Do you wish to skip this document and "
    u"continue "
    u"building the site?\r\n\r\nNote that this document will still be included in your site if you choose to "
    u"skip it, but Skelmar will treat it as though it isn't linked to any style sheets.";
// Built like the fetcher's "status: reason" errors with status 0, so it can stand where such an
// error goes.
inline constexpr QStringView sNoFetcher = u"0: no HTTP client";
// No placeholder; both failure causes are named in one sentence.
inline constexpr QStringView sCreateFailed = u"Skelmar failed to create this site.  Either no documents were "
                                             u"found in this site, or Skelmar was unable "
                                             u"to access the selected root folder.";
// Three counts, in the order modified, new and deleted, each on its own tab-indented line after a
// blank one.
inline constexpr QStringView sRebuildTotals =
    u"Rebuilding the site found: \r\n\r\n\t%1 modified files\r\n\t%2 new files\r\n\t%3 deleted files";
// %1 follows on the same line, so several names must be joined into one string first.
inline constexpr QStringView sCaseCollision = u"These files differ only in letter case: %1";

// Writing HTML documents.
inline constexpr QStringView sBackupFailed = u"The backup %1 could not be written: %2";

// Reports.
inline constexpr QStringView sReportEmpty = u"This report is empty.";
// Opens with two blanks so it can trail other text on its line. The dot before %1 is part of the
// text, so the class name is supplied without it.
inline constexpr QStringView sDeclaredAs = u"  (Declared as .%1 in %2)";

// The Link Wizard.
inline constexpr QStringView sLinkSiteNotFound = u"The site \"%1\" could not be found.";
// No placeholder.
inline constexpr QStringView sNoFilesForLinking =
    u"No files were found for linking.  You may need to specify a different filter.";
// Three counts, in the order added, failed and already linked, laid out like sRebuildTotals.
inline constexpr QStringView sLinkTotals =
    u"Link Wizard Results: \r\n\r\n\t%1 links successfully added\r\n\t%2 failed links\r\n\t%3 files were not "
    u"modified because they already had links to this style sheet";
// Two counts, in the same layout.
inline constexpr QStringView sBlockTotals =
    u"Link Wizard Results: \r\n\r\n\t%1 style blocks successfully added\r\n\t%2 failures";
// Starts with the same "\r\n\t" as the lines of the two totals texts above, so it reads as one
// more indented line after them.
inline constexpr QStringView sNoHeadNote = u"\r\n\t(%1 failed due to missing <head>)";
// These three are lower-case and end without a period, phrased as reasons rather than sentences.
inline constexpr QStringView sReadOnlyDocument = u"the file is read-only";
inline constexpr QStringView sNoHead = u"the document has no <head>";
inline constexpr QStringView sBinaryDocument = u"the file is not a text document";

} // namespace skelmar::sitetexts

namespace skelmar::sitetexts {

// Site views.
inline constexpr QStringView sFileNotFoundGroup = u"(File not found)";
// The same word that SiteGrouping.h gives as the first "Changed within" entry, which
// ChangedWithinDays reads as 0 days.
inline constexpr QStringView sToday = u"Today";
// The count must stay the first word, because ChangedWithinDays takes the number before the first
// blank: "30 days" gives 30.
inline constexpr QStringView sDays = u"%1 days";
// These five column titles follow the order of the TqsFileTreeColumn values after fgrpNone.
inline constexpr QStringView sColFilename = u"Filename";
inline constexpr QStringView sColLastModified = u"Last Modified";
inline constexpr QStringView sColTitle = u"Title";
inline constexpr QStringView sColLocation = u"Location";
inline constexpr QStringView sColLinks = u"Links";
// Both progress texts end in an ellipsis, as the build texts above do.
inline constexpr QStringView sLoading = u"Loading...";
inline constexpr QStringView sScanning = u"Scanning...";
// Put in parentheses, like sFileNotFoundGroup.
inline constexpr QStringView sGroupNone = u"(none)";
inline constexpr QStringView sGroupBy = u"Group By";
inline constexpr QStringView sChangedWithin = u"Changed within";
inline constexpr QStringView sEditDocument = u"Edit document";
inline constexpr QStringView sBrowseDocument = u"Browse document";
inline constexpr QStringView sDownload = u"Download";
inline constexpr QStringView sProperties = u"Properties";
inline constexpr QStringView sExpandAll = u"Expand All";
inline constexpr QStringView sCollapseAll = u"Collapse All";
inline constexpr QStringView sEdit = u"Edit";
inline constexpr QStringView sBrowse = u"Browse";
// Each text from here to sRowImporting names a set of documents. Several reappear word for word as
// the sSiteFilter texts further down, kept as separate constants.
inline constexpr QStringView sRowAllCss = u"All style sheets";
inline constexpr QStringView sRowAllHtml = u"All HTML documents";
inline constexpr QStringView sRowLinking = u"HTML documents with style links";
inline constexpr QStringView sRowMultiLink = u"HTML documents with multiple style links";
inline constexpr QStringView sRowUnlinked = u"HTML documents without style links";
inline constexpr QStringView sRowBroken = u"HTML documents with broken style links";
inline constexpr QStringView sRowStyleBlock = u"HTML documents with <style> blocks";
inline constexpr QStringView sRowRecentHtml = u"Recently changed HTML documents";
inline constexpr QStringView sRowRecentCss = u"Recently changed style sheets";
inline constexpr QStringView sRowUnused = u"Unused style sheets";
inline constexpr QStringView sRowExternal = u"External style sheets";
inline constexpr QStringView sRowImporting = u"Style sheets with @import statements";

// The links view.
inline constexpr QStringView sStyleSheets = u"Style Sheets";
// The capitals of "NOT" are part of the text and set this filter apart from the one above.
inline constexpr QStringView sFilterLinked = u"Documents linked to selected style sheet";
inline constexpr QStringView sFilterNotLinked = u"Documents NOT linked to selected style sheet";
inline constexpr QStringView sDocumentFilter = u"HTML document filter";
inline constexpr QStringView sDocumentGrouping = u"HTML document grouping";
// This text and sLinkedToAll both begin with a blank; %1 is a single document.
inline constexpr QStringView sLinkedToOne = u" Style sheets linked to %1";
inline constexpr QStringView sLinkedToAll = u" Style sheets linked to all selected HTML files";
// The '&' makes A the access key and does not show in the caption.
inline constexpr QStringView sRemoveAll = u"Remove &All";
// The hint for the caption above, with the name in quotes.
inline constexpr QStringView sRemoveAllHint = u"Remove all links to \"%1\"";
inline constexpr QStringView sRemoveSelected = u"Remove &Selected";
inline constexpr QStringView sRemoveSelectedHint = u"Remove link to \"%1\" from selected HTML document(s)";
// Access key R.
inline constexpr QStringView sRemoveLink = u"&Remove Link";
// One placeholder, in quotes; the capitals of "ALL" are part of the text.
inline constexpr QStringView sAskRemoveAll =
    u"This action will remove the link to \"%1\" from ALL documents to which it's linked.  This cannot be "
    u"undone.  Continue?";
inline constexpr QStringView sNoDocumentsLinked =
    u"No html documents in this site are linked to this style sheet.";
// sAskRemoveSelected takes one name, while sAskRemoveSeveral below takes none because it speaks of
// several style sheets at once.
inline constexpr QStringView sAskRemoveSelected = u"This will remove the link to \"%1\" from all selected "
                                                  u"HTML documents.  This cannot be undone.  Continue?";
inline constexpr QStringView sAskRemoveSeveral = u"This will remove the link to the selected style sheets "
                                                 u"from all selected HTML documents.  This cannot be "
                                                 u"undone.  Continue?";
// Put in parentheses so it can follow an entry's own text.
inline constexpr QStringView sAlreadyLinked = u"(Already linked to %1)";
inline constexpr QStringView sLinkTo = u"Link to %1";
inline constexpr QStringView sLinkToSelected = u"Link to selected HTML files";
inline constexpr QStringView sLinkReadOnly =
    u"Links cannot be added to \"%1\" because it is a read-only file.";
inline constexpr QStringView sLinkFailed = u"Unable to add a link to %1.";
// QString::arg replaces only "%1", so the last '%' stays a percent sign: 40 gives "Removing
// links... 40%".
inline constexpr QStringView sRemovingLinks = u"Removing links... %1%";
// %1 is a count and %2 the name of one backup, given as an example.
inline constexpr QStringView sBackupsKept =
    u"%1 document(s) changed.  A backup of each changed document was saved beside it (for example %2).";
// %1 comes after a blank line, so it can take a list of documents joined with line breaks.
inline constexpr QStringView sRemoveFailures = u"These documents could not be changed:\r\n\r\n%1";

// The view bar.
inline constexpr QStringView sViewGroup = u"View";
inline constexpr QStringView sSitesGroup = u"Sites";
// The same word as sEdit above, kept as a separate constant so each can change alone.
inline constexpr QStringView sViewEdit = u"Edit";
inline constexpr QStringView sViewSummary = u"Site Summary";
inline constexpr QStringView sViewLinks = u"Site Links";
inline constexpr QStringView sViewReports = u"Site Reports";
inline constexpr QStringView sViewNews = u"Skelmar News";
inline constexpr QStringView sNewSiteItem = u"New Site";
inline constexpr QStringView sOpen = u"Open";
// Access key D.
inline constexpr QStringView sDelete = u"&Delete";
// The access keys of the six custom-group captions are G, I, N, M, R and C, so no two of them
// share one.
inline constexpr QStringView sAddCustomGroup = u"Add Custom &Group...";
inline constexpr QStringView sAddCustomItem = u"Add Custom &Item...";
inline constexpr QStringView sRenameCustomItem = u"Re&name Custom Item";
inline constexpr QStringView sRemoveCustomItem = u"Re&move Custom Item";
inline constexpr QStringView sRemoveCustomGroup = u"&Remove Custom Group";
inline constexpr QStringView sResetCustomGroups = u"Reset &Custom Groups";
inline constexpr QStringView sGroupName = u"Group Name";
inline constexpr QStringView sGroupExists = u"A group with this name already exists.";
inline constexpr QStringView sItemExists = u"An item with this name already exists.";
inline constexpr QStringView sAskRemoveGroup = u"Delete custom group \"%1\"?";
inline constexpr QStringView sAskResetGroups =
    u"Resetting to the default groups will remove ALL existing custom groups and custom items from the view "
    u"bar.  Are you sure you want to do this?";
inline constexpr QStringView sResourcesGroup = u"Resources";
// One placeholder, the name being copied.
inline constexpr QStringView sCopyOf = u"Copy of %1";
// The '#' is literal; %1 is the copy number and %2 the name, so 2 and "Site" give "Copy #2 of
// Site".
inline constexpr QStringView sCopyNumberOf = u"Copy #%1 of %2";
inline constexpr QStringView sCustomItem = u"Custom Item";
inline constexpr QStringView sItemCaption = u"&Item caption";
// Access key S, on "shortcut".
inline constexpr QStringView sItemShortcut = u"Item &shortcut (file or URL)";
inline constexpr QStringView sSelectFile = u"Select File";

// Site commands of the main window.
inline constexpr QStringView sAskDeleteCurrentSite =
    u"This is the current site - are you sure you want to delete it?";
// %1 is the site name, without quotes; the "\r\n\r\n" sets the note off as its own paragraph.
inline constexpr QStringView sAskDeleteSite = u"Delete site %1?\r\n\r\nNote that this will only delete the "
                                              u"Skelmar site information - your HTML and CSS "
                                              u"documents will be left intact.";
// %1 is the site name and %2 a day count; a note in parentheses follows after a blank line.
inline constexpr QStringView sAskRebuildOld =
    u"The site \"%1\" hasn't been rebuilt in %2 days.  Do you want to rebuild it now?\r\n\r\n(Note: You can "
    u"change this warning on the \"Site Options\" page in Skelmar's Options.)";
inline constexpr QStringView sScanningModified = u"Scanning for modified files...";
inline constexpr QStringView sRebuildingSite = u"Rebuilding site...";
inline constexpr QStringView sNoModifiedFiles = u"No modified files were found.";
// A yes/no question with no placeholder.
inline constexpr QStringView sNoSitesYet =
    u"No Skelmar sites have been created yet.  Do you want to create one now?";
// The three titles after this one follow the order of the counts in sRebuildTotals.
inline constexpr QStringView sRebuildResults = u"Rebuild Results";
inline constexpr QStringView sModifiedFiles = u"Modified Files";
inline constexpr QStringView sNewFiles = u"New Files";
inline constexpr QStringView sDeletedFiles = u"Deleted Files";

// The reports view.
inline constexpr QStringView sReportOrphan = u"&Orphan Classes";
inline constexpr QStringView sReportUndefined = u"&Undefined Classes";
inline constexpr QStringView sReportUsage = u"&Class Usage";
inline constexpr QStringView sReportIds = u"&ID Overview";
inline constexpr QStringView sReportCase = u"Case &Mismatch";
// The report descriptions are HTML, so <b> shows the report name in bold.
inline constexpr QStringView sDescOrphan =
    u"The <b>Orphan Classes</b> report displays style sheets containing classes that aren't used in any HTML "
    u"documents which link to those style sheets.";
inline constexpr QStringView sDescUndefined = u"The <b>Undefined Classes</b> report shows HTML documents "
                                              u"that use clases which aren't defined in any style "
                                              u"sheets linked to those HTML documents.";
inline constexpr QStringView sDescUsage = u"The <b>Class Usage</b> report shows an overview of where your "
                                          u"classes are used.  Classes that aren't used "
                                          u"in any HTML documents do not appear here.";
inline constexpr QStringView sDescIds =
    u"The <b>ID Overview</b> report displays an overview of where IDs are defined and used in your site.";
inline constexpr QStringView sDescCase = u"The <b>Case Mismatch</b> report contains HTML documents which use "
                                         u"class names that have been defined in "
                                         u"your style sheets using a different case.";
// An HTML anchor whose target is the bare word "details" rather than an address. A rich-text label
// passes that word to its link-activated handler.
inline constexpr QStringView sMoreLink = u"  (<a href=\"details\">More...</a>)";
inline constexpr QStringView sColFile = u"File";
inline constexpr QStringView sEditThisFile = u"Edit this file";
inline constexpr QStringView sEditFile = u"Edit %1";
inline constexpr QStringView sPrevious = u"Previous";
inline constexpr QStringView sNext = u"Next";
inline constexpr QStringView sFileMissing = u"The file %1 does not exist.";
inline constexpr QStringView sNotLocal = u"/*  (%1 is not a local file)  */";
inline constexpr QStringView sErrorReading = u"Error reading %1";
// Two sentences; the second names the button to click before the file can be changed.
inline constexpr QStringView sReadOnlyEditor = u"This editor is read-only.  To make changes to this file, "
                                               u"click the Edit button to the left of the editor.";

// The Link Wizard's windows.
inline constexpr QStringView sLinkWizardCaption = u"Link Wizard [%1]";
// sLinkWizardCaption above is the same title with a placeholder added.
inline constexpr QStringView sLinkWizard = u"Link Wizard";
// The page access keys are F, O and S; the Folder page takes O because F belongs to Files.
inline constexpr QStringView sPageFiles = u"&Files";
inline constexpr QStringView sPageFolder = u"F&older";
inline constexpr QStringView sPageSite = u"&Site";
// The three intros differ only in the bolded word and the words after it; the <b> tags make them
// rich text.
inline constexpr QStringView sFilesIntro = u"Link this style sheet to all <b>files</b> selected below";
inline constexpr QStringView sFolderIntro =
    u"Link this style sheet to all files in the <b>folder</b> selected below";
inline constexpr QStringView sSiteIntro =
    u"Link this style sheet to all files in the <b>site</b> selected below";
inline constexpr QStringView sAdd = u"&Add...";
// Access keys A and R for the two list buttons.
inline constexpr QStringView sRemove = u"&Remove";
inline constexpr QStringView sIncludeSubfolders = u"&Include subfolders";
inline constexpr QStringView sFilterLabel = u"&Filter (separate with semi-colons):";
inline constexpr QStringView sSelectFolder = u"Select Folder";
inline constexpr QStringView sActionGroup = u"&Action";
// These two choices carry no access key.
inline constexpr QStringView sInsertLink = u"Insert style <link>";
inline constexpr QStringView sInsertBlock = u"Insert <style> block";
inline constexpr QStringView sOptionsGroup = u"&Options:";
// Access keys M, B and K; none of these options uses R, which sRemove takes.
inline constexpr QStringView sMakeBackups = u"&Make backups";
inline constexpr QStringView sSkipNoHead = u"Don't add link to files with no <head>";
inline constexpr QStringView sRemoveBlocksOption = u"Remove existing <style> &blocks";
inline constexpr QStringView sRemoveLinksOption = u"Remove existing style <lin&k>s";
// Four literal pieces joined together; "files).  " ends with two blanks before the question.
inline constexpr QStringView sAskAllFiles =
    u"Linking to all files in this folder without selecting to skip files that don't contain a <head> could "
    u"potentially modify files that aren't meant to contain style sheet information (including binary "
    u"files).  "
    u"Are you sure you want to do this?";
inline constexpr QStringView sSelectFilter = u"Please select a filter.";
inline constexpr QStringView sSelectSite = u"Please select a site.";
inline constexpr QStringView sLinking = u"Linking...";
inline constexpr QStringView sUpdatingSite = u"Updating site...";
inline constexpr QStringView sLinkResults = u"Link Results";
// Three result headings, in the order of the counts in sLinkTotals.
inline constexpr QStringView sSuccessful = u"Successful";
inline constexpr QStringView sFailed = u"Failed";
inline constexpr QStringView sDuplicates = u"Duplicates";
inline constexpr QStringView sResultsTip =
    u"Tip: Double-click a file to open it in your external HTML editor.";
inline constexpr QStringView sMustSave = u"This style sheet must be saved before it can be linked.";
// This text has the same words as sRowAllHtml, and the next three match other sRow texts, but all
// are separate constants.
inline constexpr QStringView sSiteFilterAll = u"All HTML documents";
inline constexpr QStringView sSiteFilterLinks = u"HTML documents with style links";
inline constexpr QStringView sSiteFilterNoLinks = u"HTML documents without style links";
inline constexpr QStringView sSiteFilterBlocks = u"HTML documents with <style> blocks";

// The New Site, Exclusions, Alias and Open Site dialogs.
inline constexpr QStringView sNewSite = u"New Site";
// Access key D.
inline constexpr QStringView sNewSiteHeading = u"Create a new site based on an existing &directory structure";
// Access keys S and F; sRootFolderBrowse below has none.
inline constexpr QStringView sSiteNameLabel = u"&Site Name:";
inline constexpr QStringView sRootFolderLabel = u"Root &Folder:";
inline constexpr QStringView sRootFolderBrowse = u"Root Folder";
// Access keys E, A and M.
inline constexpr QStringView sExclusionsButton = u"&Exclusions...";
inline constexpr QStringView sAliasButton = u"Root &Alias...";
inline constexpr QStringView sMappingGroup = u"&Mapping (optional)";
// These two labels carry no access key.
inline constexpr QStringView sMapFrom = u"Map From:";
inline constexpr QStringView sMapTo = u"Map To:";
// Access keys E, O and K, so no two options in this group share one.
inline constexpr QStringView sExtractGroup = u"When &extracting style links:";
inline constexpr QStringView sSkipComments = u"Skip c&omments";
inline constexpr QStringView sSkipScripts = u"S&kip scripts";
// HTML: the font tag colours the word red, and the anchor targets the bare word "file_ext".
inline constexpr QStringView sImportantNote =
    u"<font color=\"red\"><b>Important:</b></font> Your site will only contain files which match the <a "
    u"href=\"file_ext\">file extensions</a> defined in Skelmar's Options.";
// Asked as a yes/no question.
inline constexpr QStringView sOverwriteSite = u"A site with this name already exists.  Overwrite it?";
inline constexpr QStringView sEnterRootFolder = u"Please enter a root folder.";
// No placeholder, so the path itself is not shown.
inline constexpr QStringView sRootFolderMissing =
    u"The specified root folder does not exist.  Please enter a valid root folder.";
inline constexpr QStringView sRootNeededForExclusions =
    u"A root folder is required before exclusions may be set.";
inline constexpr QStringView sExclusions = u"Exclusions";
// Written with upper-case HTML tags and <BR><BR> paragraph breaks; each piece ends with a blank so
// the joined words stay apart.
inline constexpr QStringView sExclusionHelp = u"<B>HTML File Exclusion</B><BR><BR>HTML files matching the "
                                              u"pattern below will be excluded from your site.  "
                                              u"Accepted wildcards are <B>?</B> to match any single "
                                              u"character and <B>*</B> to match all characters to the "
                                              u"end of the filename.  For simplicity, Skelmar strips the "
                                              u"path and file extension from an HTML file before "
                                              u"comparing it to your pattern.  A semi-colon may be used to "
                                              u"separate multiple exclusions.<BR><BR>Ex: The "
                                              u"pattern <B>I?D*</B> will exclude files named <B>index</B>, "
                                              u"<B>isdef</B>, <B>iqdetach</B>, etc., from your "
                                              u"site.";
// Access key F; sExcludeUnderscore below uses E.
inline constexpr QStringView sExcludeFoldersLabel = u"Exclude all files in the &folders selected below:";
inline constexpr QStringView sExcludeUnderscore = u"&Exclude All Folders Starting with an Underscore";
// A yes/no question about a pattern made of a single '*'.
inline constexpr QStringView sAskStarPattern = u"Using a single asterisk as your pattern will exclude all "
                                               u"HTML files from your site.  Do you really want to "
                                               u"do this?";
inline constexpr QStringView sAlias = u"Alias";
// In this HTML text '&' starts entities: "&lt;" and "&gt;" show the angle brackets of the example
// tag, and "&nbsp;" gives its indent.
inline constexpr QStringView sAliasHelp = u"An <b>alias</b> is used by Skelmar to determine how to process "
                                          u"style sheets that are linked to the root "
                                          u"folder.  For example:<br><tt>&nbsp;&nbsp;&nbsp;&lt;link "
                                          u"rel=\"stylesheet\" href=\"<b>/</b>style.css\"&gt;"
                                          u"</tt><br>Skelmar defaults to completing root links by using a "
                                          u"site's root folder, but you can specify a "
                                          u"different folder to use when completing root links:";
inline constexpr QStringView sAliasBrowse = u"Alias Folder";
inline constexpr QStringView sOpenSite = u"Open Site";
// Close and Cancel carry no access key.
inline constexpr QStringView sClose = u"Close";
inline constexpr QStringView sCancel = u"Cancel";

} // namespace skelmar::sitetexts
