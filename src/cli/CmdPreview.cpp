// skelmar-cli preview sample SHEET [-o OUT]: the sample page the preview shows
// for a sheet. skelmar-cli preview doc HTML --css SHEET [--remove-links]
// [-o OUT]: the user's document with the sheet put into it, as the preview
// shows it.
#include "base/AppPaths.h"
#include "cli/CliCommand.h"
#include "cli/CliFiles.h"
#include "cli/StandardOutput.h"
#include "model/TextFile.h"
#include "preview/PreviewDocument.h"
#include "preview/PreviewTexts.h"

#include <QFileInfo>
#include <QUrl>

namespace skelmar::cli {

namespace {

// Builds preview pages for the preview subcommand in one of two modes. In sample mode it writes
// the page generated from a sheet. In doc mode it writes an HTML document with the sheet applied,
// and adds a <base> when the document came from a real file. Parse checks that the mode matches
// the presence of --css. Read loads inputs within io.inputLimit, and Run fills a TqsPreviewRequest
// for PreparePreviewText. Write sends the result to standard output, or atomically to a file,
// after refusing any output path that would overwrite an input.
const QString kUsage = QStringLiteral(
    "Usage: skelmar-cli preview sample [--no-user-settings] SHEET [-o OUT]\n"
    "       skelmar-cli preview doc [--no-user-settings] HTML --css SHEET [--remove-links] [-o OUT]\n\n"
    "sample: writes the sample page the preview shows for the style sheet SHEET: one sample\n"
    "element for every distinct selector. Nothing is written (exit 1) when the sheet has no rule.\n"
    "doc: writes the HTML document with SHEET put into it before its </head>, its relative url()\n"
    "references made absolute, and a <base> so its own relative links still work where the page is\n"
    "written. --remove-links first removes the document's own style sheet links.\n"
    "Without -o the page goes to standard output. Everything taken from the sheet is escaped.\n"
    "Exit status: 0 success, 1 no page (sample of a sheet without rules), 2 bad usage or an\n"
    "unreadable or unwritable file.");

// The first plain argument goes into mode and the second into input; a third plain argument is
// rejected by Parse.
struct Args
{
    QString mode;
    QString input;
    QString css;
    QString output;
    bool removeLinks = false;
};

// --no-user-settings is accepted and ignored so that it can be passed uniformly to every command.
// A lone "-" counts as a file name, meaning standard input.
bool Parse(const QStringList &args, Args &parsed, QTextStream &err)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        QString *value = nullptr;
        if (arg == QLatin1String("--no-user-settings"))
            continue;
        if (arg == QLatin1String("--remove-links")) {
            parsed.removeLinks = true;
            continue;
        }
        if (arg == QLatin1String("-o") || arg == QLatin1String("--output"))
            value = &parsed.output;
        else if (arg == QLatin1String("--css"))
            value = &parsed.css;
        if (value) {
            if (++i >= args.size()) {
                err << "skelmar-cli preview: " << arg << " needs a value\n";
                return false;
            }
            *value = args.at(i);
            continue;
        }
        if (arg.startsWith(u'-') && arg != QLatin1String("-")) {
            err << "skelmar-cli preview: unknown option '" << arg << "'\n";
            return false;
        }
        if (parsed.mode.isEmpty())
            parsed.mode = arg;
        else if (parsed.input.isEmpty())
            parsed.input = arg;
        else {
            err << "skelmar-cli preview: one input file only\n";
            return false;
        }
    }
    const bool sample = parsed.mode == QLatin1String("sample");
    const bool doc = parsed.mode == QLatin1String("doc");
    // Rejects an unknown mode and a missing input. It also requires --css in doc mode and forbids
    // it in sample mode, so "sample a.css --css b.css" fails.
    if ((!sample && !doc) || parsed.input.isEmpty() || (doc && parsed.css.isEmpty()) ||
        (sample && !parsed.css.isEmpty())) {
        err << "skelmar-cli preview: expected 'sample SHEET' or 'doc HTML --css SHEET' (see skelmar-cli help "
               "preview)\n";
        return false;
    }
    return true;
}

// Reads a file within io.inputLimit and prints the reader's error itself, so callers only return
// kExitUsage.
bool Read(const QString &path, DecodedText &decoded, CliIo &io)
{
    QString error;
    if (ReadTextFile(path, &decoded, &error, io.inputLimit))
        return true;
    io.err << "skelmar-cli preview: " << error << '\n';
    return false;
}

// Standard input has no path, so "-" yields an empty string in place of a file name.
QString AbsoluteFile(const QString &path)
{
    return path == QLatin1String("-") ? QString() : QFileInfo(path).absoluteFilePath();
}

// The page is encoded in the given format in both branches. Only the file branch checks that the
// output is not the input or the sheet; writing to standard output cannot overwrite them.
int Write(const Args &args, const QString &page, const TextFileFormat &format, CliIo &io)
{
    QString error;
    if (args.output.isEmpty()) {
        if (!WriteStandardOutput(io.out, EncodeText(page, format), &error)) {
            io.err << "skelmar-cli preview: cannot write standard output: " << error << '\n';
            return kExitUsage;
        }
        return kExitOk;
    }
    const QString overwritten = InputOverwrittenBy(args.output, {args.input, args.css});
    if (!overwritten.isEmpty()) {
        io.err << "skelmar-cli preview: the output would overwrite the input " << overwritten << '\n';
        return kExitUsage;
    }
    if (!WriteTextAtomically(args.output, page, format, &error)) {
        io.err << "skelmar-cli preview: " << error << '\n';
        return kExitUsage;
    }
    return kExitOk;
}

int Run(const QStringList &arguments, CliIo &io)
{
    Args args;
    if (!Parse(arguments, args, io.err))
        return kExitUsage;
    TqsPreviewRequest request;
    // The sample image is addressed as a fully encoded file URL inside the application's data
    // folder.
    request.Sample.ImageUrl = QUrl::fromLocalFile(AppPaths::DataFolder() + QStringLiteral("preview/IMG.svg"))
                                  .toString(QUrl::FullyEncoded);
    request.Sample.AnchorHref = previewtext::sAnchorHref.toString();
    // A default-constructed format is used for the sample page; doc mode passes the HTML
    // document's own format to Write instead.
    TextFileFormat format;
    if (args.mode == QLatin1String("sample")) {
        DecodedText sheet;
        if (!Read(args.input, sheet, io))
            return kExitUsage;
        request.SheetText = sheet.text;
        request.SheetFile = AbsoluteFile(args.input);
        const QString page = PreparePreviewText(request);
        // An empty page is returned for a sheet without rules. This case is reported as
        // kExitFindings and not as a usage error.
        if (page.isEmpty()) {
            io.err << "skelmar-cli preview: the sheet has no rule; no page\n";
            return kExitFindings;
        }
        return Write(args, page, format, io);
    }
    DecodedText sheet;
    DecodedText html;
    if (!Read(args.css, sheet, io) || !Read(args.input, html, io))
        return kExitUsage;
    request.SheetText = sheet.text;
    request.SheetFile = AbsoluteFile(args.css);
    // When the HTML comes from standard input it has no path, so a fixed file name is passed in
    // its place.
    request.PreviewFile =
        args.input == QLatin1String("-") ? QStringLiteral("standard-input.html") : AbsoluteFile(args.input);
    request.PreviewText = html;
    request.RemoveLinks = args.removeLinks;
    QString page = PreparePreviewText(request);
    // A <base> pointing at the input's folder is added only for a real file, so relative links in
    // the page resolve from wherever it is written.
    if (args.input != QLatin1String("-"))
        page = InsertBaseHref(page, QFileInfo(args.input).absolutePath());
    return Write(args, page, html.format, io);
}

const CliRegistration
    registration({QStringLiteral("preview"),
                  QStringLiteral("write the sample page or a document with the sheet applied"), kUsage, Run});

} // namespace

} // namespace skelmar::cli
