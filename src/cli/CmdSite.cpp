// skelmar-cli site: creates, rebuilds, lists and reports on sites.
#include "cli/CliCommand.h"
#include "cli/SiteCliSupport.h"
#include "settings/Settings.h"
#include "sites/SitesTexts.h"
#include "sites/qsSkelmarSite.h"
#include "sites/u_HTMLProcs.h"
#include "sites/u_SiteReports.h"
#include "sites/u_SkelmarSites.h"
#include "web/u_HTTP.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>

namespace skelmar::cli {

namespace {

// Dispatches the subcommands of site. Run parses the arguments, then fills Args with the sites
// folder, site environment and HTTP options from the settings. It hands off to Create, Rebuild,
// Files or Report, which each build a CliSite: a TqsSkelmarSite wired to a prompt on standard
// error and an HTTP fetcher. The list, delete and rename actions work on the sites folder
// directly. Errors go to standard error with kExitUsage, and a report that finds problems returns
// kExitFindings.
const QString kUsage = QStringLiteral(
    "Usage: skelmar-cli site create NAME ROOT [--exclude-folder DIR]... [--pattern GLOB]\n"
    "                               [--server-root URL] [--map FOLDER=URL]\n"
    "                               [--skip-comments] [--skip-scripts]\n"
    "       skelmar-cli site rebuild NAME\n"
    "       skelmar-cli site list\n"
    "       skelmar-cli site delete NAME\n"
    "       skelmar-cli site rename OLD NEW\n"
    "       skelmar-cli site files NAME [--format text|json]\n"
    "       skelmar-cli site report NAME orphans|undefined|usage|ids|case [--format text|json]\n"
    "Every form takes --sites-dir DIR (another folder of sites; by default the user's).\n\n"
    "A site catalogues the HTML documents and style sheets below ROOT: which documents link\n"
    "which sheets, and where classes and IDs are defined and used.\n"
    "  create    builds the site from scratch (an existing site of that name is replaced)\n"
    "            --exclude-folder DIR   leave out a folder (relative to ROOT or absolute)\n"
    "            --pattern GLOB         leave out HTML documents whose names match (\"_*;temp?\")\n"
    "            --server-root URL      where root-relative links (\"/css/a.css\") resolve\n"
    "            --map FOLDER=URL       read documents below FOLDER through the web server at URL\n"
    "            --skip-comments, --skip-scripts   ignore links in HTML comments, scripts\n"
    "  rebuild   reads what changed since the last build; prints the six counters\n"
    "  files     the sheets and documents with their links, imports, classes and IDs\n"
    "  report    orphans: classes a sheet defines that no document using it needs;\n"
    "            undefined: classes a document uses that none of its sheets defines;\n"
    "            usage: where each class is used; ids: where each ID is defined and used;\n"
    "            case: classes used in another letter case than defined.\n"
    "            Text output is one item a line: FILE: NAME and the detail.\n"
    "Exit status: 0 done (usage and ids reports, or an empty report), 1 the report is not\n"
    "empty, 2 bad usage, unknown site, or a site that could not be built or written.\n"
    "Warnings (files that differ only in letter case) go to standard error.");

struct Args
{
    QString action;
    // Holds the plain arguments after the action, in order. Their meaning depends on the action,
    // for example NAME and ROOT for create, or OLD and NEW for rename.
    QStringList positional;
    QString sitesDir;
    QString format = QStringLiteral("text");
    // Filled by repeated --exclude-folder options; Create resolves each entry against ROOT.
    QStringList excludedFolders;
    QString pattern;
    QString serverRoot;
    QString map;
    bool skipComments = false;
    bool skipScripts = false;
    // From the user's settings once the arguments are parsed.
    QString sitesFolder; // --sites-dir, or the SiteDir setting
    TqsSiteEnvironment environment;
    TqsHttpOptions http; // a site read through its web server
};

// Options may appear anywhere. Only arguments starting with "--" count as options, so a
// single-dash word such as "-x" becomes the action or a positional argument.
bool ParseArgs(const QStringList &args, Args &parsed, CliIo &io)
{
    auto take = [&](qsizetype &i, QString &value) {
        if (i + 1 >= args.size()) {
            io.err << "skelmar-cli site: " << args.at(i) << " needs a value\n";
            return false;
        }
        value = args.at(++i);
        return true;
    };
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        QString value;
        bool ok = true;
        if (arg == QLatin1String("--sites-dir"))
            ok = take(i, parsed.sitesDir);
        else if (arg == QLatin1String("--format"))
            ok = take(i, parsed.format);
        else if (arg == QLatin1String("--exclude-folder")) {
            // When take fails, an empty value is appended, but the check just below returns false
            // before it can matter.
            ok = take(i, value);
            parsed.excludedFolders << value;
        } else if (arg == QLatin1String("--pattern"))
            ok = take(i, parsed.pattern);
        else if (arg == QLatin1String("--server-root"))
            ok = take(i, parsed.serverRoot);
        else if (arg == QLatin1String("--map"))
            ok = take(i, parsed.map);
        else if (arg == QLatin1String("--skip-comments"))
            parsed.skipComments = true;
        else if (arg == QLatin1String("--skip-scripts"))
            parsed.skipScripts = true;
        else if (arg.startsWith(QLatin1String("--"))) {
            io.err << "skelmar-cli site: unknown option '" << arg << "'\n";
            return false;
        } else if (parsed.action.isEmpty())
            parsed.action = arg;
        else
            parsed.positional << arg;
        if (!ok)
            return false;
    }
    // The format is checked for every action, even those that never print JSON.
    if (parsed.format != QLatin1String("text") && parsed.format != QLatin1String("json")) {
        io.err << "skelmar-cli site: --format is text or json\n";
        return false;
    }
    return true;
}

QString SitesFolder(const Args &args, const Settings &settings)
{
    return args.sitesDir.isEmpty() ? DefaultSitesFolder(settings)
                                   : WithFolderSlash(QDir(args.sitesDir).absolutePath());
}

// Requires exactly count positional arguments, so extra arguments are rejected as well as missing
// ones.
bool Expect(const Args &args, qsizetype count, CliIo &io)
{
    if (args.positional.size() == count)
        return true;
    io.err << "skelmar-cli site " << args.action
           << ": wrong number of arguments (see skelmar-cli help site)\n";
    return false;
}

// The validator's message may span lines; its CRLFs are replaced with spaces so that it prints on
// one line.
bool CheckName(const QString &name, CliIo &io)
{
    QString error;
    if (IsValidSiteName(name, &error))
        return true;
    io.err << "skelmar-cli site: " << QString(error).replace(QLatin1String("\r\n"), QLatin1String(" "))
           << '\n';
    return false;
}

// Prints one warning per group of files whose names differ only in letter case. The warnings go to
// standard error and never change the exit status.
void WarnCaseCollisions(const TqsSkelmarSite &site, CliIo &io)
{
    for (const QStringList &group : site.CaseCollisions())
        io.err << "skelmar-cli site: warning: "
               << sitetexts::sCaseCollision.toString().arg(group.join(QStringLiteral(", "))) << '\n';
}

// A site object that reports through the CLI and fetches over the network.
struct CliSite
{
    // Members are built in declaration order, so prompt and fetcher already exist when site is
    // built and receives pointers to them.
    CliSite(const Args &args, CliIo &io)
        : prompt(io.err, QStringLiteral("site")), fetcher(args.http), site(args.sitesFolder, args.environment)
    {
        site.SetPrompt(&prompt);
        site.SetFetcher(&fetcher);
    }
    // Declared before site, so both are destroyed after it and stay valid while its destructor
    // runs.
    SiteCliPrompt prompt;
    TqsHTTP fetcher;
    TqsSkelmarSite site; // last: its destructor may still save and report
};

// Takes NAME and ROOT. Both are checked, and ROOT must be an existing folder, before any site
// object is made.
int Create(const Args &args, CliIo &io)
{
    if (!Expect(args, 2, io) || !CheckName(args.positional.at(0), io))
        return kExitUsage;
    const QString root = QDir(args.positional.at(1)).absolutePath();
    if (!QFileInfo(root).isDir()) {
        io.err << "skelmar-cli site create: the root folder " << root << " does not exist\n";
        return kExitUsage;
    }
    CliSite cli(args, io);
    TqsSkelmarSite &site = cli.site;
    QStringList excluded;
    // Relative folders are resolved against ROOT, while absolute ones are kept as they are.
    for (const QString &folder : args.excludedFolders)
        excluded << QDir(root).absoluteFilePath(folder);
    site.SetExcludedFolders(excluded);
    site.SetHtmlExcludePattern(args.pattern);
    site.SetServerRoot(args.serverRoot);
    if (!args.map.isEmpty()) {
        // Splits at the first '=', so any later '=' stays in the URL part. A value with no '='
        // (index -1) or starting with '=' (index 0) is rejected.
        const qsizetype equals = args.map.indexOf(u'=');
        if (equals <= 0) {
            io.err << "skelmar-cli site create: --map takes FOLDER=URL\n";
            return kExitUsage;
        }
        site.SetMapping(
            {WithFolderSlash(QDir(args.map.left(equals)).absolutePath()), args.map.mid(equals + 1)});
    }
    // Imports are always followed; only links inside comments and scripts can be switched off.
    site.SetGetLinkOptions(gloIncludeImports | (args.skipComments ? gloSkipComments : 0) |
                           (args.skipScripts ? gloSkipScripts : 0));
    if (!site.CreateSite(args.positional.at(0), root, true)) {
        io.err << "skelmar-cli site create: " << sitetexts::sCreateFailed.toString() << '\n';
        return kExitUsage;
    }
    const TqsSiteSummary summary = site.GetSummary();
    io.out << "created site " << site.SiteName() << ": " << summary.styleSheets << " style sheets, "
           << summary.htmlFiles << " HTML documents\n";
    WarnCaseCollisions(site, io);
    return kExitOk;
}

// An open failure is printed here only when its error text is empty, as "site not found"; a
// non-empty error is not printed by this function.
bool OpenNamed(TqsSkelmarSite &site, const QString &name, CliIo &io)
{
    if (!CheckName(name, io))
        return false;
    QString error;
    if (site.OpenSite(name, &error))
        return true;
    if (error.isEmpty())
        io.err << "skelmar-cli site: " << sitetexts::sSiteNotFoundByName.toString().arg(name) << '\n';
    return false;
}

// When RebuildSite returns false with results, the site is taken to be unsaved. With empty results
// nothing changed, so all six counters print 0 and the exit status is 0.
int Rebuild(const Args &args, CliIo &io)
{
    if (!Expect(args, 1, io))
        return kExitUsage;
    CliSite cli(args, io);
    if (!OpenNamed(cli.site, args.positional.at(0), io))
        return kExitUsage;
    TqsRebuildResults results;
    const bool changed = cli.site.RebuildSite(results, true);
    if (!changed && !results.IsEmpty()) {
        io.err << "skelmar-cli site rebuild: the site could not be saved\n";
        return kExitUsage;
    }
    io.out << "modified style sheets\t" << results.modifiedCss.size() << '\n'
           << "deleted style sheets\t" << results.deletedCss.size() << '\n'
           << "new style sheets\t" << results.newCss.size() << '\n'
           << "modified HTML documents\t" << results.modifiedHtml.size() << '\n'
           << "deleted HTML documents\t" << results.deletedHtml.size() << '\n'
           << "new HTML documents\t" << results.newHtml.size() << '\n';
    WarnCaseCollisions(cli.site, io);
    return kExitOk;
}

QJsonArray ToJson(const QStringList &list)
{
    return QJsonArray::fromStringList(list);
}

// Collects the catalogue into JSON arrays first, so the JSON and text formats carry the same data.
// Case-collision warnings are printed only in the text path. A document without a file record gets
// an empty title.
int Files(const Args &args, CliIo &io)
{
    if (!Expect(args, 1, io))
        return kExitUsage;
    CliSite cli(args, io);
    TqsSkelmarSite &site = cli.site;
    if (!OpenNamed(site, args.positional.at(0), io))
        return kExitUsage;
    QJsonArray sheets, documents;
    for (const QString &key : site.GetCssFiles()) {
        sheets.append(QJsonObject{{QStringLiteral("path"), key},
                                  {QStringLiteral("links"), ToJson(site.GetLinkingDocuments(key, false))},
                                  {QStringLiteral("imports"), ToJson(site.GetImportedFiles(key))},
                                  {QStringLiteral("classes"), ToJson(site.GetCssClasses(key))},
                                  {QStringLiteral("ids"), ToJson(site.GetCssIds(key))}});
    }
    for (const QString &key : site.GetHtmlFiles()) {
        const TqsFileRec *rec = site.FindHtmlRec(key);
        documents.append(QJsonObject{{QStringLiteral("path"), key},
                                     {QStringLiteral("title"), rec ? rec->title : QString()},
                                     {QStringLiteral("sheets"), ToJson(site.GetHtmlStyleSheets(key))},
                                     {QStringLiteral("classes"), ToJson(site.GetDocumentClasses(key))},
                                     {QStringLiteral("ids"), ToJson(site.GetDocumentIds(key))}});
    }
    if (args.format == QLatin1String("json")) {
        const QJsonObject root{{QStringLiteral("site"), site.SiteName()},
                               {QStringLiteral("root"), site.SiteRootFolder()},
                               {QStringLiteral("sheets"), sheets},
                               {QStringLiteral("documents"), documents}};
        io.out << QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
        return kExitOk;
    }
    // Prints one indented line per array entry; a missing or empty array prints nothing.
    auto lines = [&](const char *label, const QJsonValue &values) {
        for (const QJsonValue &value : values.toArray())
            io.out << "  " << label << ' ' << value.toString() << '\n';
    };
    for (const QJsonValue &value : std::as_const(sheets)) {
        const QJsonObject sheet = value.toObject();
        io.out << "style sheet " << sheet.value(QStringLiteral("path")).toString() << '\n';
        lines("linked by", sheet.value(QStringLiteral("links")));
        lines("imports", sheet.value(QStringLiteral("imports")));
        lines("class", sheet.value(QStringLiteral("classes")));
        lines("id", sheet.value(QStringLiteral("ids")));
    }
    for (const QJsonValue &value : std::as_const(documents)) {
        const QJsonObject document = value.toObject();
        io.out << "document " << document.value(QStringLiteral("path")).toString() << " \""
               << document.value(QStringLiteral("title")).toString() << "\"\n";
        lines("links", document.value(QStringLiteral("sheets")));
        lines("class", document.value(QStringLiteral("classes")));
        lines("id", document.value(QStringLiteral("ids")));
    }
    WarnCaseCollisions(site, io);
    return kExitOk;
}

int Report(const Args &args, CliIo &io)
{
    if (!Expect(args, 2, io))
        return kExitUsage;
    static const std::map<QString, TqsSiteReport> kinds = {
        {QStringLiteral("orphans"), TqsSiteReport::OrphanClasses},
        {QStringLiteral("undefined"), TqsSiteReport::UndefinedClasses},
        {QStringLiteral("usage"), TqsSiteReport::ClassUsage},
        {QStringLiteral("ids"), TqsSiteReport::IdOverview},
        {QStringLiteral("case"), TqsSiteReport::CaseMismatch}};
    // The report kind is checked before the site is opened, so a misspelt kind fails without
    // reading the site.
    const QString kindName = args.positional.at(1);
    const auto kind = kinds.find(kindName);
    if (kind == kinds.end()) {
        io.err << "skelmar-cli site report: unknown report '" << kindName
               << "' (orphans, undefined, usage, ids or case)\n";
        return kExitUsage;
    }
    CliSite cli(args, io);
    if (!OpenNamed(cli.site, args.positional.at(0), io))
        return kExitUsage;
    const QList<TqsReportItem> items = SiteReportItems(kind->second, BuildSiteReport(cli.site, kind->second));
    if (args.format == QLatin1String("json")) {
        QJsonArray array;
        for (const TqsReportItem &item : items)
            array.append(QJsonObject{{QStringLiteral("file"), item.file},
                                     {QStringLiteral("name"), item.name},
                                     {QStringLiteral("detail"), item.detail}});
        const QJsonObject root{{QStringLiteral("site"), cli.site.SiteName()},
                               {QStringLiteral("report"), kindName},
                               {QStringLiteral("items"), array}};
        io.out << QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
    } else {
        for (const TqsReportItem &item : items) {
            io.out << item.file << ": " << item.name;
            // The detail is trimmed, and a blank detail is left out so the line ends right after
            // the name.
            if (!item.detail.trimmed().isEmpty())
                io.out << ' ' << item.detail.trimmed();
            io.out << '\n';
        }
    }
    // The usage and ids reports only describe the site, so they exit with 0 even when they have
    // items. For example, orphans with 3 items gives kExitFindings, while usage with 3 items gives
    // kExitOk.
    const bool informational =
        kind->second == TqsSiteReport::ClassUsage || kind->second == TqsSiteReport::IdOverview;
    return items.isEmpty() || informational ? kExitOk : kExitFindings;
}

int Run(const QStringList &argList, CliIo &io)
{
    Args args;
    if (!ParseArgs(argList, args, io))
        return kExitUsage;
    // Settings are applied after parsing and stored in Args, so every CliSite built later gets the
    // same folder, environment and HTTP options.
    const Settings settings = Settings::OverStore();
    args.sitesFolder = SitesFolder(args, settings);
    args.environment = SiteEnvironmentFromSettings(settings);
    args.http = HttpOptionsFromSettings(settings);
    const QString &sites = args.sitesFolder;
    // Shared by delete and rename. When either operation fails, control falls through to the
    // message at the end.
    QString error;
    if (args.action == QLatin1String("create"))
        return Create(args, io);
    if (args.action == QLatin1String("rebuild"))
        return Rebuild(args, io);
    if (args.action == QLatin1String("files"))
        return Files(args, io);
    if (args.action == QLatin1String("report"))
        return Report(args, io);
    if (args.action == QLatin1String("list")) {
        if (!Expect(args, 0, io))
            return kExitUsage;
        for (const QString &name : SiteNames(sites))
            io.out << name << '\n';
        return kExitOk;
    }
    if (args.action == QLatin1String("delete")) {
        if (!Expect(args, 1, io) || !CheckName(args.positional.at(0), io))
            return kExitUsage;
        if (DeleteSite(sites, args.positional.at(0), &error))
            return kExitOk;
    } else if (args.action == QLatin1String("rename")) {
        if (!Expect(args, 2, io) || !CheckName(args.positional.at(0), io) ||
            !CheckName(args.positional.at(1), io))
            return kExitUsage;
        if (RenameSite(sites, args.positional.at(0), args.positional.at(1), &error))
            return kExitOk;
    } else {
        // This branch is also reached when no action was given at all.
        io.err << "skelmar-cli site: expected create, rebuild, list, delete, rename, files or report\n";
        return kExitUsage;
    }
    io.err << "skelmar-cli site " << args.action << ": " << error << '\n';
    return kExitUsage;
}

// Registered during static initialisation under "site", together with its usage text.
const CliRegistration registration({QStringLiteral("site"),
                                    QStringLiteral("create, rebuild and report on sites of HTML documents"),
                                    kUsage, Run});

} // namespace

} // namespace skelmar::cli
