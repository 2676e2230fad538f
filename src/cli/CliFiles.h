#pragma once

// File helpers shared by the subcommands that write output files.

#include <QFileInfo>
#include <QString>

namespace skelmar::cli {

// Whether two names denote one file (following links when both exist), so an
// output name can never overwrite the input by another spelling.
inline bool SameFile(const QString &a, const QString &b)
{
    const QFileInfo first(a), second(b);
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return first.absoluteFilePath() == second.absoluteFilePath();
}

// Whether an output name ("-o") would write over the input file; standard
// input ("-") has no file to overwrite.
inline bool OutputOverwritesInput(const QString &output, const QString &input)
{
    return !output.isEmpty() && input != QLatin1String("-") && SameFile(output, input);
}

} // namespace skelmar::cli
