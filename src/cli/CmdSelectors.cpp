// skelmar-cli selectors FILE: every selector of a style sheet with where it
// stands and its kinds.
#include "cli/CliCommand.h"
#include "model/TextFile.h"
#include "model/u_CssSelectors.h"

namespace skelmar::cli {

namespace {

// Lists each selector of a style sheet together with its line, column and kinds. Run accepts
// exactly one file argument, where "-" means standard input, and reads it within io.inputLimit.
// For each selector found, LineCounter converts the 1-based character position into a line and
// column. LineCounter only moves forward, so this works only if the positions arrive in increasing
// order. Each output line also gives the selector collapsed onto one line and its kinds.
const QString kUsage =
    QStringLiteral("Usage: skelmar-cli selectors [--no-user-settings] FILE\n\n"
                   "Lists every selector of the style sheet FILE (\"-\" reads standard input), one a line:\n"
                   "  LINE:COLUMN<TAB>SELECTOR<TAB>KINDS\n"
                   "LINE and COLUMN are 1-based; a column counts characters. KINDS are the selector kinds\n"
                   "(Grouping, Child, Contextual, Sibling, Attribute, Universal) joined by \",\", or \"-\".\n"
                   "Selectors inside @media blocks are listed; commented-out rules are not.\n"
                   "Exit status: 0 success, 2 bad usage or unreadable file.");

// Line and column (1-based, in characters) of each 1-based position, for
// positions given in increasing order.
class LineCounter
{
public:
    // Stores only a reference to the text, which must outlive the counter; in Run it is
    // decoded.text, which lives until the end of Run.
    explicit LineCounter(const QString &text) : m_text(text) {}

    void Advance(int position, int *line, int *column)
    {
        const qsizetype target = position - 1;
        for (; m_index < target && m_index < m_text.size(); ++m_index) {
            const QChar c = m_text.at(m_index);
            if (c == u'\n' ||
                (c == u'\r' && !(m_index + 1 < m_text.size() && m_text.at(m_index + 1) == u'\n'))) {
                ++m_line;
                m_column = 1;
            } else if (!c.isLowSurrogate()) {
                ++m_column;
            }
        }
        *line = m_line;
        *column = m_column;
    }

private:
    const QString &m_text;
    qsizetype m_index = 0;
    int m_line = 1;
    int m_column = 1;
};

// Collapses runs of whitespace into single spaces, so "h1,\n  h2" prints as "h1, h2" and cannot
// break the one-line-per-selector format.
QString OneLine(const QString &selector)
{
    return selector.simplified();
}

// Everything that is not --no-user-settings or an unknown option is collected as a file, so that
// the count check below can reject both zero files and two or more.
int Run(const QStringList &args, CliIo &io)
{
    QStringList files;
    for (const QString &arg : args) {
        if (arg == QLatin1String("--no-user-settings"))
            continue;
        if (arg.startsWith(u'-') && arg != QLatin1String("-")) {
            io.err << "skelmar-cli selectors: unknown option '" << arg << "'\n";
            return kExitUsage;
        }
        files << arg;
    }
    if (files.size() != 1) {
        io.err << "skelmar-cli selectors: expected one FILE (see skelmar-cli help selectors)\n";
        return kExitUsage;
    }
    DecodedText decoded;
    QString error;
    if (!ReadTextFile(files.first(), &decoded, &error, io.inputLimit)) {
        io.err << "skelmar-cli selectors: " << error << '\n';
        return kExitUsage;
    }
    LineCounter counter(decoded.text);
    for (const SelectorPos &found : ExtractSelectorPositions(decoded.text)) {
        int line = 0;
        int column = 0;
        counter.Advance(found.position, &line, &column);
        // A selector with no kinds prints "-", so every line always has three tab-separated
        // fields.
        const QStringList kinds = SelectorKindsText(ClassifySelector(found.selector));
        io.out << line << ':' << column << '\t' << OneLine(found.selector) << '\t'
               << (kinds.isEmpty() ? QStringLiteral("-") : kinds.join(u',')) << '\n';
    }
    return kExitOk;
}

const CliRegistration registration({QStringLiteral("selectors"),
                                    QStringLiteral("every selector of a sheet with its position and kinds"),
                                    kUsage, Run});

} // namespace

} // namespace skelmar::cli
