// skelmar-cli link: links a style sheet into many HTML documents.
#include "cli/CliCommand.h"
#include "cli/SiteCliSupport.h"
#include "settings/Settings.h"
#include "sites/LinkRun.h"
#include "sites/SitesTexts.h"
#include "sites/u_HTMLProcs.h"
#include "sites/u_SkelmarSites.h"

#include <QDir>
#include <QFileInfo>

namespace skelmar::cli {

namespace {

// Links one style sheet into a set of HTML documents drawn from exactly one source: a file list, a
// folder or a site. ParseArgs fills Args, and Run turns it into a TqsLinkDocumentSource, rejecting
// a folder without a filter unless --skip-no-head is given. CollectLinkDocuments then gathers the
// documents, and LinkRun applies the options, or with --dry-run only reports. Run prints one
// tab-separated result per document and then a totals line. For a site, a real run that linked
// anything then updates the site from the successful documents. Usage errors return kExitUsage,
// and any failed document returns kExitFindings.
const QString kUsage = QStringLiteral(
    "Usage: skelmar-cli link SHEET (--files FILE... | --folder DIR [-r] [--filter EXTS]\n"
    "                              | --site NAME [--site-filter all|linked|unlinked|blocks])\n"
    "                        [--block] [--backup] [--skip-no-head] [--remove-links]\n"
    "                        [--remove-blocks] [--dry-run] [--sites-dir DIR]\n\n"
    "Links the style sheet SHEET into every chosen HTML document: a link tag in its head (or,\n"
    "with --block, a style element holding the sheet).\n"
    "  --files FILE...      these documents\n"
    "  --folder DIR         the files in DIR (-r: and in every folder below it) whose\n"
    "                       extension is in EXTS (\"htm;html\"); without --filter every file\n"
    "                       but binaries, backups and style sheets, which needs --skip-no-head\n"
    "  --site NAME          the HTML documents of a site (--site-filter narrows them); the\n"
    "                       site is brought up to date afterwards\n"
    "  --backup             keep each document's old text as NAME.bak (never overwriting an\n"
    "                       earlier backup: NAME.1.bak, NAME.2.bak, ...)\n"
    "  --skip-no-head       leave documents without a <head> alone (reported as no head)\n"
    "  --remove-links       first delete the document's style sheet links\n"
    "  --remove-blocks      first delete the document's style elements\n"
    "  --dry-run            write nothing; print what each document would get\n"
    "Prints RESULT<TAB>FILE per document (linked, already linked, no head, failed: REASON)\n"
    "and a totals line. Documents are written whole or not at all, in their own encoding\n"
    "and line-break style.\n"
    "Exit status: 0 done, 1 some documents failed, 2 bad usage, an unreadable style sheet,\n"
    "no documents found or a site that could not be updated.");

// Holds the parsed arguments, where the sheet and every --files entry are already made absolute.
// The options field is handed unchanged to LinkRun once Run has set xhtmlCompliant.
struct Args
{
    QString sheet;
    QStringList files;
    QString folder;
    bool recursive = false;
    QString filter;
    QString site;
    QString siteFilter = QStringLiteral("all");
    QString sitesDir;
    TqsLinkWizardOptions options;
    bool dryRun = false;
    // Counts how many of --files, --folder and --site appeared. ParseArgs accepts exactly one, so
    // giving --files twice also fails.
    int sources = 0;
};

bool ParseArgs(const QStringList &args, Args &parsed, CliIo &io)
{
    parsed.options.makeBackups = false;
    parsed.options.skipIfNoHead = false;
    bool inFiles = false;
    // Reads the value of an option and also ends a --files list. It fails when the option is the
    // last argument.
    auto take = [&](qsizetype &i, QString &value) {
        inFiles = false;
        if (i + 1 >= args.size()) {
            io.err << "skelmar-cli link: " << args.at(i) << " needs a value\n";
            return false;
        }
        value = args.at(++i);
        return true;
    };
    // Each flag sets its bool to true and takes no value; a flag also ends a --files list.
    const std::pair<const char *, bool *> flags[] = {{"-r", &parsed.recursive},
                                                     {"--backup", &parsed.options.makeBackups},
                                                     {"--skip-no-head", &parsed.options.skipIfNoHead},
                                                     {"--remove-links", &parsed.options.removeLinks},
                                                     {"--remove-blocks", &parsed.options.removeBlocks},
                                                     {"--dry-run", &parsed.dryRun}};
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        bool ok = true, flag = false;
        for (const auto &[name, target] : flags) {
            if (arg == QLatin1String(name)) {
                *target = flag = true;
                inFiles = false;
            }
        }
        if (flag)
            continue;
        // --files takes no value itself; it switches the following plain arguments into the
        // document list.
        if (arg == QLatin1String("--files")) {
            inFiles = true;
            ++parsed.sources;
        } else if (arg == QLatin1String("--folder")) {
            ok = take(i, parsed.folder);
            ++parsed.sources;
        } else if (arg == QLatin1String("--site")) {
            ok = take(i, parsed.site);
            ++parsed.sources;
        } else if (arg == QLatin1String("--filter"))
            ok = take(i, parsed.filter);
        else if (arg == QLatin1String("--site-filter"))
            ok = take(i, parsed.siteFilter);
        else if (arg == QLatin1String("--sites-dir"))
            ok = take(i, parsed.sitesDir);
        else if (arg == QLatin1String("--block")) {
            // --block switches the action to placing a style element in place of a link tag, and
            // like other options it ends the --files list.
            parsed.options.action = TqsLinkWizardAction::Block;
            inFiles = false;
        } else if (arg.startsWith(u'-')) {
            io.err << "skelmar-cli link: unknown option '" << arg << "'\n";
            return false;
        } else if (inFiles)
            parsed.files << QFileInfo(arg).absoluteFilePath();
        else if (parsed.sheet.isEmpty())
            parsed.sheet = QFileInfo(arg).absoluteFilePath();
        else {
            io.err << "skelmar-cli link: unexpected argument '" << arg << "'\n";
            return false;
        }
        // A value option without its value stops parsing here, after take has printed the message.
        if (!ok)
            return false;
    }
    // Rejects a missing sheet, and rejects zero sources as well as two or more, such as --folder
    // combined with --site.
    if (parsed.sheet.isEmpty() || parsed.sources != 1) {
        io.err << "skelmar-cli link: expected SHEET and one of --files, --folder or --site "
                  "(see skelmar-cli help link)\n";
        return false;
    }
    return true;
}

// Maps a --site-filter word to its enum value; the comparison is exact and case-sensitive. For any
// other word it returns false and leaves *filter unchanged.
bool SiteFilter(const QString &name, TqsSiteDocumentFilter *filter)
{
    const std::pair<const char *, TqsSiteDocumentFilter> names[] = {
        {"all", TqsSiteDocumentFilter::All},
        {"linked", TqsSiteDocumentFilter::WithStyleLinks},
        {"unlinked", TqsSiteDocumentFilter::WithoutStyleLinks},
        {"blocks", TqsSiteDocumentFilter::WithStyleBlocks}};
    for (const auto &[text, value] : names) {
        if (name == QLatin1String(text)) {
            *filter = value;
            return true;
        }
    }
    return false;
}

// For a failed document, control falls out of the switch to the reason. Line feeds become spaces
// and carriage returns are dropped, so "a\r\nb" becomes "a b" and each result stays on one output
// line.
QString ResultText(const TqsLinkDocumentResult &result)
{
    switch (result.outcome) {
    case TqsLinkOutcome::Linked:
        return QStringLiteral("linked");
    case TqsLinkOutcome::AlreadyLinked:
        return QStringLiteral("already linked");
    case TqsLinkOutcome::NoHead:
        return QStringLiteral("no head");
    case TqsLinkOutcome::Failed:
        break;
    }
    return QStringLiteral("failed: ") + QString(result.reason).replace(u'\n', u' ').remove(u'\r');
}

// The results dialog's totals on one line.
QString TotalsLine(const QString &totals)
{
    // The text is split at CRLF, trimmed, and blank lines are dropped. The first part becomes the
    // head and the rest are joined with "; ". For example, "Done\r\n 3 linked\r\n\r\n1 failed"
    // becomes "Done 3 linked; 1 failed".
    QStringList parts;
    for (const QString &line : totals.split(QStringLiteral("\r\n"))) {
        const QString part = line.trimmed();
        if (!part.isEmpty())
            parts << part;
    }
    const QString head = parts.isEmpty() ? QString() : parts.takeFirst();
    return head + u' ' + parts.join(QStringLiteral("; "));
}

int Run(const QStringList &argList, CliIo &io)
{
    Args args;
    if (!ParseArgs(argList, args, io))
        return kExitUsage;
    // The sheet must be an existing file; a folder or a missing path stops the run before any
    // document is collected.
    if (!QFileInfo(args.sheet).isFile()) {
        io.err << "skelmar-cli link: the style sheet " << args.sheet << " does not exist\n";
        return kExitUsage;
    }
    const Settings settings = Settings::OverStore();
    TqsLinkDocumentSource source;
    // The sites folder is filled for every kind of source. A --sites-dir value is made absolute
    // and given a trailing folder slash.
    source.sitesFolder = args.sitesDir.isEmpty() ? DefaultSitesFolder(settings)
                                                 : WithFolderSlash(QDir(args.sitesDir).absolutePath());
    if (!args.folder.isEmpty()) {
        source.kind = TqsLinkDocumentSource::Kind::Folder;
        source.folder = QDir(args.folder).absolutePath();
        source.includeSubfolders = args.recursive;
        source.filter = args.filter;
        // A blank filter, or one holding kAllFilesFilter, means every file in the folder is taken.
        if (args.filter.trimmed().isEmpty() || args.filter.contains(kAllFilesFilter)) {
            if (!args.options.skipIfNoHead) {
                // The question the wizard asks first; a script says yes with
                // --skip-no-head or names the extensions it means.
                io.err << "skelmar-cli link: linking every file of a folder needs --skip-no-head (or a "
                          "--filter), so that files not meant to hold style information stay unchanged\n";
                return kExitUsage;
            }
        }
    } else if (!args.site.isEmpty()) {
        source.kind = TqsLinkDocumentSource::Kind::Site;
        source.siteName = args.site;
        if (!SiteFilter(args.siteFilter, &source.siteFilter)) {
            io.err << "skelmar-cli link: --site-filter is all, linked, unlinked or blocks\n";
            return kExitUsage;
        }
    } else {
        source.kind = TqsLinkDocumentSource::Kind::Files;
        source.files = args.files;
    }
    SiteCliPrompt prompt(io.err, QStringLiteral("link"));
    // The prompt reports on standard error under the name "link". An empty list ends the run with
    // kExitUsage, and nothing further is printed here.
    const QStringList documents = CollectLinkDocuments(source, LinkFileKindsFromSettings(settings), &prompt);
    if (documents.isEmpty())
        return kExitUsage;
    // XHTML compliance is taken from the settings and cannot be set on the command line.
    args.options.xhtmlCompliant = settings.XhtmlCompliant();
    const TqsLinkRunResult run = LinkRun(args.sheet, documents, args.options, args.dryRun);
    for (const TqsLinkDocumentResult &result : run.documents)
        io.out << ResultText(result) << '\t' << result.file << '\n';
    io.out << TotalsLine(run.TotalsText(args.options.action)) << '\n';
    // The site is updated only for a site source in a real run that linked at least one document;
    // a dry run never touches the site.
    if (source.kind == TqsLinkDocumentSource::Kind::Site && !args.dryRun && !run.successful.isEmpty()) {
        QString error;
        if (!UpdateSiteAfterLink(source.sitesFolder, source.siteName, run.successful, &error)) {
            io.err << "skelmar-cli link: the site could not be updated: " << error << '\n';
            return kExitUsage;
        }
    }
    // A failure to update the site has already returned above; otherwise any single failed
    // document turns the status into kExitFindings.
    return run.failed.isEmpty() ? kExitOk : kExitFindings;
}

const CliRegistration registration({QStringLiteral("link"),
                                    QStringLiteral("link a style sheet into many HTML documents"), kUsage,
                                    Run});

} // namespace

} // namespace skelmar::cli
