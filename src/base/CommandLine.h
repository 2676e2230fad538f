#pragma once

// The command-line grammar. A command line (the program's own, or one handed
// over by a second start) is turned into a list of actions here, without
// touching any window; the main window then carries the actions out.
//
// Grammar: tokens are separated by blanks; a double quote toggles a quoted
// state in which blanks do not separate. A token is a document when it names
// an existing path or is an address ("://"); only other tokens are switches:
//   /p<file>   the preview document        /o<file>   an HTML document whose
//   /v (anywhere in the token) style check            linked sheets open
//   /n         delete the restore records  /c<text>   accepted, no effect
// Switches are recognised without regard to case; file names keep theirs.

#include <QString>
#include <QStringList>

#include <functional>

namespace skelmar {

enum class PathKind
{
    None,
    File,
    Folder
};

struct CommandLineEnvironment
{
    // Relative paths are resolved against this folder (the working folder of
    // the process that received the command line).
    QString workingFolder;
    // What an absolute path names on disk; defaults to the real file system.
    std::function<PathKind(const QString &absolutePath)> pathKind;
};

// The real file system's answer for CommandLineEnvironment::pathKind.
PathKind DiskPathKind(const QString &absolutePath);

// An environment on the real file system with the given working folder.
CommandLineEnvironment DiskEnvironment(const QString &workingFolder);

struct CommandLineOpen
{
    enum class Kind
    {
        Document,
        WebAddress
    };
    Kind kind = Kind::Document;
    QString target; // absolute file path, or the address as given
};

struct CommandLineActions
{
    // Documents and addresses to open, in the order of their tokens.
    QList<CommandLineOpen> opens;
    // The last /p value after decoding; previewGiven tells an empty value
    // apart from none.
    bool previewGiven = false;
    QString previewFile;
    // The last /o value after decoding.
    bool htmlGiven = false;
    QString htmlDocument;
    bool styleCheck = false;           // /v seen: check the current document last
    bool deleteRestoreRecords = false; // /n seen
    QString configText;                // the last /c value; kept, no effect
};

// Turns argument text into actions. Pure: consults the file system only
// through env.pathKind.
CommandLineActions ParseCommandLine(const QString &text, const CommandLineEnvironment &env);

// Splits argument text into tokens; quotes stay in the tokens.
QStringList SplitCommandLineTokens(const QString &text);

// The value of a "file:" address as a local path, decoded in one pass
// (percent escapes as UTF-8 bytes; a leading "/" kept). Text that does not
// begin with "file:" is returned unchanged.
QString FileUrlToLocalPath(const QString &text);

// Joins process arguments (without the program name) into argument text,
// quoting those that hold blanks.
QString JoinCommandLineArguments(const QStringList &arguments);

// For a second start that hands its command line to the running instance:
// relative paths that exist in this process's working folder become absolute,
// because the receiver resolves against its own working folder.
QStringList AbsolutizeArguments(const QStringList &arguments, const CommandLineEnvironment &env);

} // namespace skelmar
