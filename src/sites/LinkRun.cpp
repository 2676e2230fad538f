#include "sites/LinkRun.h"

#include "base/UserPrompt.h"
#include "editor/FileTypes.h"
#include "model/TextFile.h"
#include "settings/Settings.h"
#include "sites/SiteGrouping.h"
#include "sites/SitesTexts.h"
#include "sites/qsSkelmarSite.h"
#include "sites/u_CssLinks.h"
#include "sites/u_HTMLProcs.h"
#include "sites/u_SkelmarSites.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace skelmar {

namespace {

bool IsAllFiles(const QString &filter)
{
    return filter.trimmed().isEmpty() || filter.contains(kAllFilesFilter);
}

// Every folder below `folder` at every depth, hidden folders and links to
// folders left out, so a walk never enters ".git" or loops.
void SubfoldersOf(const QString &folder, QStringList &folders)
{
    const QStringList children =
        QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QString &child : children) {
        folders << folder + child + u'/';
        SubfoldersOf(folder + child + u'/', folders);
    }
}

QStringList FolderDocuments(const TqsLinkDocumentSource &source, const TqsLinkFileKinds &kinds)
{
    const QString root = WithFolderSlash(source.folder);
    if (root.isEmpty() || !QFileInfo(root).isDir())
        return {};
    QStringList folders{root};
    if (source.includeSubfolders)
        SubfoldersOf(root, folders);
    const bool all = IsAllFiles(source.filter);
    QString refused = kinds.binExtensions + QStringLiteral(";bak;") + kinds.cssExtensions;
    while (refused.contains(QLatin1String(";;")))
        refused.replace(QLatin1String(";;"), QLatin1String(";"));
    QStringList documents;
    for (const QString &folder : std::as_const(folders)) {
        const QStringList files = QDir(folder).entryList(QDir::Files | QDir::NoSymLinks, QDir::Name);
        for (const QString &file : files) {
            const QString ext = FileExtension(file);
            const bool take = all ? !ExtensionInList(ext, refused) : ExtensionInList(ext, source.filter);
            if (take)
                documents << folder + file;
        }
    }
    return documents;
}

QStringList SiteFilterKeys(const TqsSkelmarSite &site, TqsSiteDocumentFilter filter)
{
    switch (filter) {
    case TqsSiteDocumentFilter::WithStyleLinks:
        return site.FileRecsToKeys(site.GetLinkingHtmlFiles());
    case TqsSiteDocumentFilter::WithoutStyleLinks:
        return site.FileRecsToKeys(site.GetUnlinkedHtmlFiles());
    case TqsSiteDocumentFilter::WithStyleBlocks:
        return site.FileRecsToKeys(site.GetStyleBlockHtmlFiles());
    case TqsSiteDocumentFilter::All:
        break;
    }
    return site.FileRecsToKeys(site.GetHtmlFileRecs());
}

QStringList SiteDocuments(const TqsLinkDocumentSource &source, IUserPrompt *prompt, QStringList *messages)
{
    auto fail = [&](const QString &message) {
        if (prompt)
            prompt->ShowMessage(MessageKind::Error, message);
        if (messages)
            *messages << message;
        return QStringList();
    };
    if (!SiteExists(source.sitesFolder, source.siteName))
        return fail(sitetexts::sLinkSiteNotFound.toString().arg(source.siteName));
    if (IsSameSite(source.openSite, source.siteName))
        return SiteFilterKeys(*source.openSite, source.siteFilter);
    TqsSkelmarSite site(source.sitesFolder);
    site.SetPrompt(prompt);
    QString error;
    if (!site.OpenSite(source.siteName, &error))
        return fail(error.isEmpty() ? sitetexts::sLinkSiteNotFound.toString().arg(source.siteName) : error);
    return SiteFilterKeys(site, source.siteFilter);
}

// Why a document is not even tried; empty when it may be.
QString Unlinkable(const QString &document)
{
    const QFileInfo info(document);
    if (info.exists() && !info.isWritable())
        return sitetexts::sReadOnlyDocument.toString();
    QFile file(document);
    if (file.open(QIODevice::ReadOnly) && LooksBinary(file.read(8192)))
        return sitetexts::sBinaryDocument.toString();
    return {};
}

TqsInsertResult TryInsert(const QString &styleSheet, const QString &document, std::uint8_t options,
                          bool xhtml, bool dryRun)
{
    if (!dryRun)
        return InsertStyleSheetReference(styleSheet, document, options & ~ioXhtmlEmptyTag, xhtml);
    TqsInsertResult result;
    DecodedText decoded, sheet;
    if (!ReadTextFile(document, &decoded, &result.error))
        return result;
    if ((options & ioBlock) && !ReadTextFile(styleSheet, &sheet, &result.error))
        return result;
    QString text = decoded.text;
    result.code = InsertReferenceIntoText(styleSheet, document, sheet.text, options, xhtml, text);
    return result;
}

} // namespace

std::uint8_t LinkOptionsByte(const TqsLinkWizardOptions &options)
{
    std::uint8_t byte = options.action == TqsLinkWizardAction::Link ? ioLink : ioBlock;
    if (options.makeBackups)
        byte |= ioBackup;
    if (options.skipIfNoHead)
        byte |= ioSkipNoHead;
    if (options.removeBlocks)
        byte |= ioRemoveBlocks;
    if (options.removeLinks)
        byte |= ioRemoveLinks;
    return byte;
}

TqsLinkFileKinds LinkFileKindsFromSettings(const Settings &settings)
{
    TqsLinkFileKinds kinds;
    kinds.cssExtensions = settings.CssExtensions();
    kinds.binExtensions = settings.BinExtensions();
    return kinds;
}

bool LooksBinary(const QByteArray &head)
{
    return head.left(8192).contains('\0');
}

QStringList CollectLinkDocuments(const TqsLinkDocumentSource &source, const TqsLinkFileKinds &kinds,
                                 IUserPrompt *prompt, QStringList *messages)
{
    QStringList documents;
    switch (source.kind) {
    case TqsLinkDocumentSource::Kind::Files:
        for (const QString &file : source.files) {
            if (!documents.contains(file))
                documents << file;
        }
        break;
    case TqsLinkDocumentSource::Kind::Folder:
        documents = FolderDocuments(source, kinds);
        break;
    case TqsLinkDocumentSource::Kind::Site:
        documents = SiteDocuments(source, prompt, messages);
        break;
    }
    if (documents.isEmpty()) {
        const QString message = sitetexts::sNoFilesForLinking.toString();
        if (prompt)
            prompt->ShowMessage(MessageKind::Error, message);
        if (messages)
            *messages << message;
    }
    return documents;
}

TqsLinkRunResult LinkRun(const QString &styleSheet, const QStringList &documents,
                         const TqsLinkWizardOptions &options, bool dryRun,
                         const std::function<void(int)> &progress)
{
    TqsLinkRunResult run;
    const std::uint8_t byte = LinkOptionsByte(options);
    for (qsizetype i = 0; i < documents.size(); ++i) {
        const QString &document = documents.at(i);
        TqsLinkDocumentResult result{document, TqsLinkOutcome::Failed, Unlinkable(document)};
        if (result.reason.isEmpty()) {
            const TqsInsertResult insert =
                TryInsert(styleSheet, document, byte, options.xhtmlCompliant, dryRun);
            switch (insert.code) {
            case kInsertWritten:
                result.outcome = TqsLinkOutcome::Linked;
                break;
            case kInsertDuplicate:
                result.outcome = TqsLinkOutcome::AlreadyLinked;
                break;
            case kInsertNoHead:
                result.outcome = TqsLinkOutcome::NoHead;
                result.reason = sitetexts::sNoHead.toString();
                break;
            default:
                result.reason = insert.error;
                break;
            }
        }
        switch (result.outcome) {
        case TqsLinkOutcome::Linked:
            run.successful << document;
            break;
        case TqsLinkOutcome::AlreadyLinked:
            run.duplicates << document;
            break;
        case TqsLinkOutcome::NoHead:
            ++run.noHeadCount;
            run.failed << document;
            break;
        case TqsLinkOutcome::Failed:
            run.failed << document;
            break;
        }
        run.documents << result;
        if (progress)
            progress(int(std::lround(100.0 * double(i + 1) / double(documents.size()))));
    }
    return run;
}

QString TqsLinkRunResult::TotalsText(TqsLinkWizardAction action) const
{
    QString text = action == TqsLinkWizardAction::Link
                       ? sitetexts::sLinkTotals.toString()
                             .arg(successful.size())
                             .arg(failed.size())
                             .arg(duplicates.size())
                       : sitetexts::sBlockTotals.toString().arg(successful.size()).arg(failed.size());
    if (noHeadCount > 0)
        text += sitetexts::sNoHeadNote.toString().arg(noHeadCount);
    return text;
}

bool IsSameSite(const TqsSkelmarSite *openSite, const QString &siteName)
{
    return openSite && openSite->IsOpen() && openSite->SiteName().compare(siteName, Qt::CaseInsensitive) == 0;
}

bool UpdateSiteAfterLink(const QString &sitesFolder, const QString &siteName, const QStringList &linked,
                         QString *errorMessage, TqsSkelmarSite *openSite)
{
    if (IsSameSite(openSite, siteName)) {
        for (const QString &document : linked)
            openSite->UpdateHtmlFile(document);
        return openSite->SaveSite(errorMessage);
    }
    TqsSkelmarSite site(sitesFolder);
    if (!site.OpenSite(siteName, errorMessage))
        return false;
    for (const QString &document : linked)
        site.UpdateHtmlFile(document);
    return site.SaveSite(errorMessage);
}

TqsLinkRemoval RemoveLinksFromDocuments(TqsSkelmarSite &site, const QStringList &styleSheets,
                                        const QStringList &documents,
                                        const std::function<void(int)> &progress)
{
    TqsLinkRemoval removal;
    const qsizetype total = documents.size() * styleSheets.size();
    qsizetype done = 0;
    for (const QString &document : documents) {
        bool changed = false;
        for (const QString &sheet : styleSheets) {
            QString error;
            QString backup;
            if (!IsStyleSheetLinked(sheet, document)) {
                // Nothing to remove: no backup, no write.
            } else if (RemoveStyleSheetLink(sheet, document, &error, &backup)) {
                changed = true;
                removal.backups << backup;
            } else {
                removal.failures << QStringLiteral("%1: %2").arg(document, error);
            }
            if (progress)
                progress(int(++done * 100 / std::max<qsizetype>(1, total)));
        }
        if (changed) {
            removal.changed << document;
            site.UpdateHtmlFile(document);
        }
    }
    for (const QString &sheet : styleSheets) {
        if (!IsAddressKey(sheet))
            site.UpdateCssFile(sheet);
    }
    return removal;
}

} // namespace skelmar
