#pragma once

// The Link Wizard without its windows: choosing the documents (a list of
// files, a folder walk, or the HTML documents of a site), linking the style
// sheet into each, the results with their totals text, and bringing a site
// up to date afterwards.

#include "settings/SettingDefaults.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace skelmar {

class IUserPrompt;
class Settings;
class TqsSkelmarSite;

enum class TqsLinkWizardAction
{
    Link, // a link tag
    Block // a style element holding the sheet
};

struct TqsLinkWizardOptions
{
    bool makeBackups = true;
    bool skipIfNoHead = true;
    bool removeBlocks = false;
    bool removeLinks = false;
    TqsLinkWizardAction action = TqsLinkWizardAction::Link;
    bool xhtmlCompliant = false;
};

// The options byte of InsertStyleSheetReference.
std::uint8_t LinkOptionsByte(const TqsLinkWizardOptions &options);

// Which HTML documents of a site to take.
enum class TqsSiteDocumentFilter
{
    All,
    WithStyleLinks,
    WithoutStyleLinks,
    WithStyleBlocks
};

inline constexpr QStringView kAllFilesFilter = u"(All files)";

struct TqsLinkDocumentSource
{
    enum class Kind
    {
        Files,
        Folder,
        Site
    } kind = Kind::Files;
    QStringList files; // Files
    QString folder;    // Folder
    bool includeSubfolders = false;
    QString filter;      // Folder: ";"-separated extensions, or "(All files)"/empty
    QString sitesFolder; // Site
    QString siteName;
    // The site open in the editor, not owned; used instead of a second copy
    // when it is the chosen site.
    const TqsSkelmarSite *openSite = nullptr;
    TqsSiteDocumentFilter siteFilter = TqsSiteDocumentFilter::All;
};

struct TqsLinkFileKinds
{
    QString cssExtensions = setting_default::CssExtensions.toString();
    QString binExtensions = QStringLiteral("gif;jpg;jpeg;png;bmp;exe;dll;zip;pdf");
};
TqsLinkFileKinds LinkFileKindsFromSettings(const Settings &settings);

// The documents to link, in order. The folder walk takes files directly in
// each folder, never hidden files or folders, never links; without a filter
// it leaves out binary files, backups and style sheets. Errors (a missing
// site, nothing found) are told through the prompt when one is given and
// added to `messages`.
QStringList CollectLinkDocuments(const TqsLinkDocumentSource &source, const TqsLinkFileKinds &kinds,
                                 IUserPrompt *prompt, QStringList *messages = nullptr);

enum class TqsLinkOutcome
{
    Linked,
    AlreadyLinked,
    NoHead,
    Failed
};

struct TqsLinkDocumentResult
{
    QString file;
    TqsLinkOutcome outcome = TqsLinkOutcome::Failed;
    QString reason; // why it failed
};

struct TqsLinkRunResult
{
    QList<TqsLinkDocumentResult> documents;
    QStringList successful;
    QStringList failed; // the documents without a head included
    QStringList duplicates;
    int noHeadCount = 0;

    // The results dialog's totals.
    QString TotalsText(TqsLinkWizardAction action) const;
};

// Links the sheet into each document. A read-only document, or one whose
// bytes are not text, fails without an attempt. With dryRun nothing is
// written and each result is the one the run would have. `progress` gets
// 0..100 after each document.
TqsLinkRunResult LinkRun(const QString &styleSheet, const QStringList &documents,
                         const TqsLinkWizardOptions &options, bool dryRun,
                         const std::function<void(int)> &progress = {});

// After linking into a site's documents: updates each linked document in the
// site and saves it. When `openSite` (not owned) is that site, it is updated
// and saved itself, so that no second copy is saved under it and then
// overwritten by its stale state. False with a message when the site cannot
// be opened or saved.
bool UpdateSiteAfterLink(const QString &sitesFolder, const QString &siteName, const QStringList &linked,
                         QString *errorMessage = nullptr, TqsSkelmarSite *openSite = nullptr);
// Whether the open site is the one of that name (names without regard to case).
bool IsSameSite(const TqsSkelmarSite *openSite, const QString &siteName);

// Removing a style sheet's links from documents of a site, as the links
// view does: each document keeps a backup of its old bytes beside it and is
// written whole or not at all; every changed document is updated in the site.
struct TqsLinkRemoval
{
    QStringList changed;
    QStringList backups;
    QStringList failures; // "document: reason"
};
TqsLinkRemoval RemoveLinksFromDocuments(TqsSkelmarSite &site, const QStringList &styleSheets,
                                        const QStringList &documents,
                                        const std::function<void(int)> &progress = {});

// Whether bytes look like a binary file rather than text: a NUL byte in the
// first 8 KiB.
bool LooksBinary(const QByteArray &head);

} // namespace skelmar
