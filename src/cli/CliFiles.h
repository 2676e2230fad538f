#pragma once

// File helpers shared by the subcommands that write output files.

#include <QString>
#include <QStringList>

namespace skelmar::cli {

// Whether two names denote one file: the same file on disk when both exist
// (so a symbolic link, a hard link or another spelling of the path counts),
// else the same absolute path.
bool SameFile(const QString &a, const QString &b);

// Whether an output name ("-o") would write over the input file; standard
// input ("-") has no file to overwrite.
bool OutputOverwritesInput(const QString &output, const QString &input);

// The first of the inputs the output would overwrite; empty when none.
QString InputOverwrittenBy(const QString &output, const QStringList &inputs);

} // namespace skelmar::cli
