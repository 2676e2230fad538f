// skelmar-cli check: the style checker over one or more style sheets, with the
// findings as text, JSON or the checker's HTML report.
#include "base/AppPaths.h"
#include "base/UserPrompt.h"
#include "checker/CheckerTexts.h"
#include "checker/u_StyleChecker.h"
#include "checker/u_StyleCheckerLocate.h"
#include "checker/u_StyleCheckerReport.h"
#include "checker/u_StyleCheckerResults.h"
#include "checker/u_StyleCheckerSettings.h"
#include "cli/CliCommand.h"
#include "cli/CliFiles.h"
#include "cli/CliSettings.h"
#include "cli/OrderedWorker.h"
#include "cli/ReportSink.h"
#include "definitions/StyleDefCatalogue.h"
#include "model/TextFile.h"
#include "settings/u_RegProcs.h"
#include "web/u_HTTP.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <memory>
#include <string>

namespace skelmar::cli {

namespace {

const QString kUsage = QStringLiteral(
    "Usage: skelmar-cli check [--def NAME]... [--format text|json|html] [-o OUT]\n"
    "                         [--local-urls] [--remote-urls] [--defs-dir DIR] [--no-user-settings] "
    "FILE...\n\n"
    "Checks style sheets against style definitions: first for problems no definition is needed for\n"
    "(\"(General)\"), then against each definition. \"-\" reads standard input.\n"
    "  --def NAME         a definition by display name (repeatable); without it, the checker's\n"
    "                     definition list from the settings (by default the shipped list)\n"
    "  --format FORMAT    text (default): FILE:LINE:COLUMN: LEVEL CODE [DEFINITION] SELECTOR: MESSAGE\n"
    "                     json: {\"findings\": [...], \"totals\": {...}}\n"
    "                     html: the checker's HTML report\n"
    "  -o OUT             write the output to OUT (atomically) instead of standard output\n"
    "  --local-urls       check that local url(...) files exist (relative to each sheet)\n"
    "  --remote-urls      ask web servers about remote url(...) addresses (HEAD requests)\n"
    "  --defs-dir DIR     another folder of style definitions\n"
    "  --no-user-settings use the default checker switches, not the user's settings\n"
    "LINE and COLUMN are 1-based; a column counts characters. A finding points at its property\n"
    "when it has one, otherwise at the \"{\" of its rule or at the text that caused it.\n"
    "Exit status: 0 nothing found, 1 errors or warnings found, 2 bad usage, unreadable input,\n"
    "unknown definition or output that could not be written.");

// Filled by ParseArguments. Options may come in any order: for a repeated single-valued option the
// last one wins, while --def accumulates.
struct Arguments
{
    QStringList definitions;
    // Stays text unless --format names json or html; ParseArguments rejects any other value as
    // soon as it sees it.
    QString format = QStringLiteral("text");
    // Empty means standard output. It is compared with the inputs before anything is read.
    QString output;
    QString defsDir;
    bool localUrls = false;
    bool remoteUrls = false;
    // Cleared by --no-user-settings. It chooses both the settings object and whether the stored
    // definition list is consulted.
    bool userSettings = true;
    // Every non-option argument in order, including "-" for standard input. Duplicates are kept,
    // so a file named twice is checked twice.
    QStringList files;
};

bool ParseArguments(const QStringList &args, Arguments &parsed, QTextStream &err)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        // Takes the next argument as the option's value and moves i past it, so "--def -x" reads
        // "-x" as a name. At the end of the list it reports the missing value instead.
        auto value = [&](QString &into) {
            if (i + 1 >= args.size()) {
                err << "skelmar-cli check: " << arg << " needs a value\n";
                return false;
            }
            into = args.at(++i);
            return true;
        };
        if (arg == QLatin1String("--def")) {
            QString name;
            if (!value(name))
                return false;
            parsed.definitions << name;
        } else if (arg == QLatin1String("--format")) {
            if (!value(parsed.format))
                return false;
            if (parsed.format != QLatin1String("text") && parsed.format != QLatin1String("json") &&
                parsed.format != QLatin1String("html")) {
                err << "skelmar-cli check: unknown format '" << parsed.format << "' (text, json or html)\n";
                return false;
            }
        } else if (arg == QLatin1String("-o") || arg == QLatin1String("--output")) {
            if (!value(parsed.output))
                return false;
        } else if (arg == QLatin1String("--defs-dir")) {
            if (!value(parsed.defsDir))
                return false;
        } else if (arg == QLatin1String("--local-urls")) {
            parsed.localUrls = true;
        } else if (arg == QLatin1String("--remote-urls")) {
            parsed.remoteUrls = true;
        } else if (arg == QLatin1String("--no-user-settings")) {
            parsed.userSettings = false;
        } else if (arg.startsWith(u'-') && arg != QLatin1String("-")) {
            err << "skelmar-cli check: unknown option '" << arg << "'\n";
            return false;
        } else {
            parsed.files << arg;
        }
    }
    // At least one FILE is required; options alone are bad usage.
    if (parsed.files.isEmpty()) {
        err << "skelmar-cli check: no FILE given (see skelmar-cli help check)\n";
        return false;
    }
    return true;
}

// The checker's definition list as the settings store keeps it; read only.
class SettingsDefinitionList : public IDefinitionListStore
{
public:
    // Every value comes from the checker's definitions key in the store, with an empty default.
    // DeleteKey and WriteValue do nothing, so loading the list can never change the stored one.
    QString ReadValue(const QString &valueName) const override
    {
        return RegReadString(kCheckDefinitionsKey.toString(), valueName, QString());
    }
    void DeleteKey() override {}
    void WriteValue(const QString &, const QString &) override {}
};

// Load problems of definitions go to standard error.
class ErrorStreamPrompt : public IUserPrompt
{
public:
    // Holds a reference to the error stream, so the stream must outlive the prompt; in Run both
    // live to the end.
    explicit ErrorStreamPrompt(QTextStream &err) : m_err(err) {}
    // Every kind of message is printed the same way, prefixed with the subcommand name.
    void ShowMessage(MessageKind, const QString &text) override
    {
        m_err << "skelmar-cli check: " << text << '\n';
    }
    PromptAnswer Ask(MessageKind, const QString &text, PromptButtons) override
    {
        // There is no one to ask: the question is printed as a warning and always answered No.
        ShowMessage(MessageKind::Warning, text);
        return PromptAnswer::No;
    }

private:
    QTextStream &m_err;
};

// Fills paths with the definition files to check against and sorts them. It returns false after a
// message on standard error when a named definition has no file or nothing is found. Example:
// --def X --def X gives one path.
bool ResolveDefinitions(const Arguments &args, TqsStyleDefCatalogue &catalogue, QStringList &paths,
                        QTextStream &err)
{
    for (const QString &name : args.definitions) {
        // A name counts as known when the file the catalogue maps it to exists. The first unknown
        // name ends the whole run.
        const QString path = catalogue.DefinitionFileName(name);
        if (!QFileInfo::exists(path)) {
            err << "skelmar-cli check: unknown definition '" << name << "' (see skelmar-cli defs)\n";
            return false;
        }
        // Duplicates are dropped ignoring case, so naming a definition twice checks it once.
        if (!paths.contains(path, Qt::CaseInsensitive))
            paths << path;
    }
    // Without --def, the stored list is read only when user settings are in use. If that yields
    // nothing, the shipped defaults whose files exist are used instead.
    if (args.definitions.isEmpty()) {
        if (args.userSettings)
            catalogue.LoadCheckDefinitions(SettingsDefinitionList(), paths);
        if (paths.isEmpty()) {
            for (QStringView name : kDefaultCheckDefinitions) {
                const QString path = catalogue.DefinitionFileName(name.toString());
                if (QFileInfo::exists(path))
                    paths << path;
            }
        }
    }
    // Reached with an empty list only when no --def was given, since every named definition either
    // adds a path or fails earlier.
    if (paths.isEmpty()) {
        err << "skelmar-cli check: no style definitions found in " << catalogue.Folder() << '\n';
        return false;
    }
    // One pass per definition, alphabetical by path.
    std::sort(paths.begin(), paths.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return true;
}

// The sheet being checked: its findings are written while it is checked, and
// its text turns their positions into lines and columns.
struct CheckedSheet
{
    // The whole decoded text; LocateFinding searches it for where each finding points.
    QString text;
    TqsLineIndex lines;
};

// Falls back in steps. It takes the located selection start when it is positive, else the located
// caret. When the finding cannot be located, it takes the rule position if the finding has a rule,
// else position 1.
TqsLineColumn FindingLineColumn(const CheckedSheet &sheet, const TqsStyleCheckerErrorRec &finding)
{
    const TqsFindingLocation location = LocateFinding(sheet.text, finding);
    // The selected text (a property, a value) when there is one, else the caret.
    const int pos = !location.Found         ? (finding.HasRule() ? finding.RulePos : 1)
                    : location.SelStart > 0 ? location.SelStart
                                            : location.CaretPos;
    return sheet.lines.At(pos);
}

// Text from a sheet goes to a terminal: control characters (an escape
// sequence could move the cursor, recolour or retitle the terminal) are
// shown as \xHH instead. Line breaks too, so a finding stays one line.
QString TerminalSafe(const QString &text)
{
    // C0 controls, DEL and the C1 range 0x80 to 0x9F; tab, line feed and carriage return count
    // too.
    const auto isControl = [](QChar c) {
        const char16_t u = c.unicode();
        return u < 0x20 || (u >= 0x7F && u <= 0x9F);
    };
    // Text without control characters is returned as it is, with no copy built.
    if (std::none_of(text.begin(), text.end(), isControl))
        return text;
    QString safe;
    safe.reserve(text.size() + 8);
    for (const QChar c : text) {
        // Each control becomes four characters with upper-case hex digits, e.g. ESC (0x1B) turns
        // into \x1B and a line feed into \x0A.
        if (isControl(c))
            safe += QStringLiteral("\\x") +
                    QStringLiteral("%1").arg(int(c.unicode()), 2, 16, QLatin1Char('0')).toUpper();
        else
            safe += c;
    }
    return safe;
}

// Writes the findings of each pass as the checker hands them over.
class FindingWriter
{
public:
    // Call order in Run: Begin before any sheet is checked, Group once per finished pass from the
    // background worker, End after the worker's Finish. Each writer only appends to the sink's
    // buffer.
    explicit FindingWriter(ReportSink &sink) : m_sink(sink) {}
    virtual ~FindingWriter() = default;
    virtual void Begin() {}
    virtual void Group(const CheckedSheet &sheet, const QString &fileName, const QString &group,
                       const QList<TqsStyleCheckerErrorRec> &findings) = 0;
    virtual void End() {}

protected:
    ReportSink &m_sink;
};

// FILE:LINE:COLUMN: LEVEL CODE [DEFINITION] SELECTOR: MESSAGE, one a line.
class TextWriter : public FindingWriter
{
public:
    using FindingWriter::FindingWriter;
    // The file and definition names are made terminal-safe once per group, the selector and
    // message once per finding. The selector's whitespace is collapsed, so a selector spread over
    // lines still gives one output line.
    void Group(const CheckedSheet &sheet, const QString &fileName, const QString &group,
               const QList<TqsStyleCheckerErrorRec> &findings) override
    {
        const QString safeFile = TerminalSafe(fileName);
        const QString safeGroup = TerminalSafe(group);
        for (const TqsStyleCheckerErrorRec &finding : findings) {
            const TqsLineColumn where = FindingLineColumn(sheet, finding);
            m_sink.Buffer() +=
                QStringLiteral("%1:%2:%3: %4 %5 [%6] %7: %8\n")
                    .arg(safeFile, QString::number(where.Line), QString::number(where.Column),
                         LevelName(finding.CheckLevel()), QString::number(finding.Code), safeGroup,
                         TerminalSafe(finding.Selector.simplified()), TerminalSafe(finding.Message))
                    .toUtf8();
            m_sink.Appended();
        }
    }
};

// A JSON string literal: quotes, backslashes and control characters escaped.
// Plain ASCII goes straight from the text into the output; only runs of other
// characters are converted to UTF-8 (a report holds millions of these).
template <typename Bytes> void AppendJsonString(Bytes &out, QStringView text)
{
    // Output is staged in a fixed buffer and appended in chunks. Flushing once more than 504 bytes
    // are used leaves room for the longest escape: a backslash, u, four hex digits and snprintf's
    // terminating zero.
    char buffer[512];
    int used = 0;
    const auto flush = [&] {
        out.append(buffer, used);
        used = 0;
    };
    buffer[used++] = '"';
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (used > int(sizeof buffer) - 8)
            flush();
        const char16_t c = text[i].unicode();
        if (c >= 0x20 && c < 0x80 && c != u'"' && c != u'\\') {
            buffer[used++] = char(c);
            continue;
        }
        // A whole run of non-ASCII characters is converted in one call. This also keeps the two
        // halves of a surrogate pair together, so they encode as one character. i then jumps to
        // the run's last character.
        if (c >= 0x80) {
            qsizetype end = i + 1;
            while (end < text.size() && text[end].unicode() >= 0x80)
                ++end;
            flush();
            const QByteArray utf8 = text.mid(i, end - i).toUtf8();
            out.append(utf8.constData(), utf8.size());
            i = end - 1;
            continue;
        }
        // What remains here is the quote, the backslash and controls below 0x20; DEL already went
        // through unescaped above.
        buffer[used++] = '\\';
        switch (c) {
        case u'"':
        case u'\\':
            buffer[used++] = char(c);
            break;
        case u'\n':
            buffer[used++] = 'n';
            break;
        case u'\r':
            buffer[used++] = 'r';
            break;
        case u'\t':
            buffer[used++] = 't';
            break;
        default:
            used += std::snprintf(buffer + used, 6, "u%04x", unsigned(c));
            break;
        }
    }
    buffer[used++] = '"';
    flush();
}

// Writes "name": "value" with the value copied without escaping; in this file it receives only the
// fixed level names. With comma false the field closes the object, as a last field must.
template <typename Bytes>
void AppendJsonField(Bytes &out, const char *name, const char *value, bool comma = true)
{
    out += '"';
    out += name;
    out += "\": \"";
    out += value;
    out += comma ? "\", " : "\"";
}

// The string value is quoted and escaped through AppendJsonString.
template <typename Bytes>
void AppendJsonField(Bytes &out, const char *name, const QString &value, bool comma = true)
{
    out += '"';
    out += name;
    out += "\": ";
    AppendJsonString(out, value);
    if (comma)
        out += ", ";
}

// A field whose value is a JSON string literal already.
void AppendEscapedJsonField(std::string &out, const char *name, const std::string &literal)
{
    // Always followed by a comma, so it is never used for an object's last field.
    out += '"';
    out += name;
    out += "\": ";
    out += literal;
    out += ", ";
}

// Numbers are written with to_chars. 24 characters hold any long long, which needs at most 20 with
// its sign. Line, column, positions and code arrive here converted to long long.
template <typename Bytes>
void AppendJsonField(Bytes &out, const char *name, long long value, bool comma = true)
{
    out += '"';
    out += name;
    out += "\": ";
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end - digits);
    if (comma)
        out += ", ";
}

// Written by hand, one finding a line, so that large results need neither a
// document tree in memory nor a second copy of the text.
class JsonWriter : public FindingWriter
{
    // As LevelName spells them, without building a string per finding.
    static constexpr const char *kLevelNames[] = {"error", "warning", "hint", "tip"};

public:
    using FindingWriter::FindingWriter;

    // Opens the object and the findings array; the first finding is written without a leading
    // comma.
    void Begin() override { m_sink.Buffer() += "{\n  \"findings\": ["; }

    void Group(const CheckedSheet &sheet, const QString &fileName, const QString &group,
               const QList<TqsStyleCheckerErrorRec> &findings) override
    {
        // The same for every finding of the group: escaped once.
        std::string file;
        AppendJsonString(file, fileName);
        std::string definition;
        AppendJsonString(definition, group);
        // Each finding is put together in a plain string first: many small
        // appends cost less there than on the shared buffer.
        std::string out;
        for (const TqsStyleCheckerErrorRec &finding : findings) {
            out.clear();
            const TqsLineColumn where = FindingLineColumn(sheet, finding);
            // m_total counts the findings written so far across all groups, so only the very first
            // one goes without the separating comma.
            out += m_total ? ",\n    {" : "\n    {";
            AppendEscapedJsonField(out, "file", file);
            AppendJsonField(out, "line", where.Line);
            AppendJsonField(out, "column", where.Column);
            AppendJsonField(out, "rulePos", finding.RulePos);
            AppendJsonField(out, "ruleLen", finding.RuleLen);
            AppendJsonField(out, "code", finding.Code);
            // Levels above 3 are written as tip. The same clamp picks the counter below, so the
            // totals match the level names written.
            AppendJsonField(out, "level", kLevelNames[std::min<int>(finding.Level, 3)]);
            AppendEscapedJsonField(out, "definition", definition);
            AppendJsonField(out, "selector", finding.Selector);
            AppendJsonField(out, "property", finding.PropertyName);
            AppendJsonField(out, "value", finding.Value);
            AppendJsonField(out, "message", finding.Message, false);
            out += '}';
            // Only the finished finding touches the shared buffer, in one append.
            m_sink.Buffer().append(out.data(), qsizetype(out.size()));
            m_sink.Appended();
            ++m_counts[std::min<int>(finding.Level, 3)];
            ++m_total;
        }
    }

    void End() override
    {
        QByteArray &out = m_sink.Buffer();
        // With no findings the array closes right after its bracket, giving "findings": [];
        // otherwise the bracket goes on a line of its own. Totals follow in kLevelNames order,
        // then the overall count without a trailing comma.
        out += m_total ? "\n  ],\n  \"totals\": {" : "],\n  \"totals\": {";
        AppendJsonField(out, "errors", m_counts[0]);
        AppendJsonField(out, "warnings", m_counts[1]);
        AppendJsonField(out, "hints", m_counts[2]);
        AppendJsonField(out, "tips", m_counts[3]);
        AppendJsonField(out, "findings", m_total, false);
        out += "}\n}\n";
    }

private:
    // Indexed like kLevelNames, by the clamped level.
    long long m_counts[4] = {0, 0, 0, 0};
    long long m_total = 0;
};

// Validation comes first: arguments, then the output-overwrites-input test, then definitions. Each
// one fails with status 2 before any sheet is read.
int Run(const QStringList &argList, CliIo &io)
{
    Arguments args;
    if (!ParseArguments(argList, args, io.err))
        return kExitUsage;
    // With several FILEs the message names the first one -o would overwrite.
    if (const QString input = InputOverwrittenBy(args.output, args.files); !input.isEmpty()) {
        io.err << "skelmar-cli check: -o names the input file " << input
               << "; the input is never overwritten\n";
        return kExitUsage;
    }

    ErrorStreamPrompt prompt(io.err);
    const Settings settings = SettingsForRun(args.userSettings);
    // --defs-dir wins over the definitions folder from the settings, and the folder is passed on
    // with a trailing separator.
    const QString defsDir = !args.defsDir.isEmpty() ? args.defsDir : settings.CSSDefDir();
    TqsStyleDefCatalogue catalogue(WithTrailingSeparator(defsDir), &prompt);
    QStringList definitions;
    if (!ResolveDefinitions(args, catalogue, definitions, io.err))
        return kExitUsage;

    TqsStyleChecker checker;
    // The remaining switches come from the settings in force, the user's or the defaults. The
    // three below override them whatever the settings say.
    checker.Options = CheckerOptionsFromSettings(settings);
    // URL checks depend on this machine's files and network: only on request.
    checker.Options.CheckLocalURLs = args.localUrls;
    checker.Options.CheckRemoteURLs = args.remoteUrls;
    checker.Options.ShowNoErrors = true;
    // The program's one client: the user's proxy, agent, time-out and login.
    TqsHTTP fetcher(HttpOptionsFromSettings(settings));
    TqsStyleCheckerResults results;
    results.SetShowFileNodes(args.files.size() > 1);
    checker.SetResults(&results);
    checker.SetCatalogue(&catalogue);
    checker.SetUrlFetcher(&fetcher);
    checker.SetDefinitions(definitions);

    // Text and JSON are written pass by pass while the sheets are checked;
    // the HTML report is built from the whole results at the end.
    ReportSink sink(io, args.output);
    // Left empty for html, which then gets no group consumer and has its report built from the
    // whole results at the end.
    std::unique_ptr<FindingWriter> writer;
    if (args.format == QLatin1String("json"))
        writer = std::make_unique<JsonWriter>(sink);
    else if (args.format == QLatin1String("text"))
        writer = std::make_unique<TextWriter>(sink);
    // The report of one pass is written on a thread of its own while the
    // checker goes on with the next.
    OrderedWorker background;
    // The sheet currently being checked. Each posted task copies this pointer, so the text and
    // line index stay alive until the task has written its findings, even after the loop has moved
    // on.
    std::shared_ptr<const CheckedSheet> sheet;
    if (writer) {
        // Called with each finished group. fileName, group and findings are copied into the task,
        // while writer is captured by reference, so the unique_ptr must outlive every task; it is
        // destroyed only after Finish.
        results.SetGroupConsumer([&](const QString &fileName, const QString &group,
                                     const QList<TqsStyleCheckerErrorRec> &findings) {
            background.Post([&writer, sheet, fileName, group, findings] {
                writer->Group(*sheet, fileName, group, findings);
            });
        });
        // Called on this thread before any task is posted, so the opening of the JSON object is
        // the first thing in the buffer.
        writer->Begin();
    }

    int exitCode = kExitOk;
    for (const QString &file : std::as_const(args.files)) {
        DecodedText decoded;
        QString error;
        // An unreadable file is reported and skipped. The remaining files are still checked, and
        // the run ends with status 2.
        if (!ReadTextFile(file, &decoded, &error, io.inputLimit)) {
            io.err << "skelmar-cli check: " << error << '\n';
            exitCode = kExitUsage;
            continue;
        }
        // Dropping the previous sheet before building the next lets its memory go as soon as no
        // pending task holds it, instead of keeping two sheets at once.
        sheet.reset();
        sheet = std::make_shared<const CheckedSheet>(CheckedSheet{decoded.text, TqsLineIndex(decoded.text)});
        // The decoded copy is released; from here on the sheet's text is what the checker and the
        // writers use.
        decoded = {};
        // Standard input has no file on disk, so it gets an empty path; other files are passed
        // with their absolute paths.
        const QString onDisk = file == QLatin1String("-") ? QString() : QFileInfo(file).absoluteFilePath();
        // A sheet that looks like HTML makes the status 2 but does not stop the other files.
        if (checker.CheckDocument(sheet->text, file, onDisk) == TqsCheckOutcome::LooksLikeHtml) {
            io.err << "skelmar-cli check: " << file << ": " << checkertext::sLooksLikeHtml << '\n';
            exitCode = kExitUsage;
        }
    }
    // Releases this thread's hold on the last sheet; pending tasks keep their own copies. Finish
    // is called before End, so the totals are written after the worker is finished.
    sheet.reset();
    background.Finish();

    // HTML is built from the results only now, from every pass of every sheet, in place of
    // anything streamed.
    if (writer)
        writer->End();
    else
        sink.Buffer() = BuildReport(results, ReportOptionsFromSettings(settings)).toUtf8();
    // Writes the buffer to -o or to standard output. A failure there gives status 2 even when
    // findings were made.
    if (!sink.Finish(QStringLiteral("check")))
        return kExitUsage;
    // Input problems take precedence over findings.
    if (exitCode != kExitOk)
        return exitCode;
    // Only errors and warnings lead to status 1; hints and tips alone still give 0.
    return results.TotalErrors() + results.TotalWarnings() > 0 ? kExitFindings : kExitOk;
}

// A namespace-scope object, so the name, summary, usage text and Run are handed to CliRegistration
// during static initialization.
const CliRegistration registration({QStringLiteral("check"),
                                    QStringLiteral("check style sheets against style definitions"), kUsage,
                                    Run});

} // namespace

} // namespace skelmar::cli
