/*
 * Writes two desktop entries into an applications folder and asks xdg-mime to make the editor
 * entry the text/css default, then checks that default by querying xdg-mime and reading the
 * entry's Exec line back. Register runs xdg-mime only after both entry writes succeed.
 * IsDefaultEditor compares the queried entry name and then the quoted executable path. Tool runs
 * go through the injected Runner when one is given, otherwise through a blocking QProcess, and
 * both report a ToolResult.
 */
#include "app/gui/FileAssociations.h"

#include "app/gui/MainWindowTexts.h"
#include "base/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace skelmar {

namespace {

ToolResult RunWithQProcess(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    ToolResult result;
    // A program that cannot start, or is still running after 30 seconds, is killed and yields the
    // default ToolResult, with ran false and exitCode -1.
    if (!process.waitForStarted() || !process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.ran = process.exitStatus() == QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.output = QString::fromLocal8Bit(process.readAllStandardOutput());
    return result;
}

bool WriteEntry(const QString &path, const QString &text, QString *errorMessage)
{
    // Parent folders are made first, so the entry can go into an applications folder that does not
    // exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString reason;
    if (WriteFileAtomically(path, text.toUtf8(), std::nullopt, &reason))
        return true;
    if (errorMessage)
        *errorMessage = path + QStringLiteral(": ") + reason;
    return false;
}

// The value of the Exec key of a desktop entry file, or empty.
QString ExecOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Only the first line that begins exactly with Exec= counts; leading spaces or a later Exec
    // line are not seen.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("Exec=")))
            return line.mid(5).trimmed();
    }
    return {};
}

} // namespace

QString QuoteExecArgument(const QString &argument)
{
    QString quoted;
    // For /opt/a$b this loop gives /opt/a\$b, and the doubling below gives /opt/a\\$b, which is
    // then put in double quotes; the doubling must come after the loop so the escapes added here
    // are doubled too.
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    // A literal percent sign is written twice so it is no field code.
    quoted.replace(QLatin1Char('%'), QLatin1String("%%"));
    // The file is parsed as a string first, which takes one level of
    // backslashes away.
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

FileAssociations::FileAssociations(const QString &applicationsFolder, const QString &executable,
                                   Runner runner)
    : m_folder(applicationsFolder), m_executable(executable), m_runner(std::move(runner))
{
    // An empty folder argument falls back to the applications folder under the user's generic data
    // location.
    if (m_folder.isEmpty())
        m_folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                   QStringLiteral("/applications");
}

QString FileAssociations::EntryPath(const char *entry) const
{
    return m_folder + QLatin1Char('/') + QLatin1String(entry);
}

QString FileAssociations::EditorEntryText() const
{
    // arg fills %1 and %2 in order; the executable is quoted, while %f stays for the desktop to
    // replace with the opened file.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=%1\n"
                          "Comment=Edit Cascading Style Sheets\n"
                          "Exec=%2 %f\n"
                          "MimeType=text/css;\n"
                          "Terminal=false\n"
                          "Categories=Development;WebDevelopment;\n")
        .arg(texts::sAppTitle, QuoteExecArgument(m_executable));
}

QString FileAssociations::LinkedEntryText() const
{
    // "/o:" and the file name form one argument: the grammar's HTML switch.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=%1\n"
                          "Exec=%2 /o:%f\n"
                          "MimeType=text/html;\n"
                          "NoDisplay=true\n"
                          "Terminal=false\n")
        .arg(texts::sOpenLinkedStyleSheets, QuoteExecArgument(m_executable));
}

ToolResult FileAssociations::Run(const QStringList &arguments) const
{
    const QString program = QStringLiteral("xdg-mime");
    // A given Runner replaces QProcess, so xdg-mime need not really start.
    return m_runner ? m_runner(program, arguments) : RunWithQProcess(program, arguments);
}

bool FileAssociations::Register(QString *errorMessage) const
{
    // The linked entry is written only after the editor entry succeeds; on a failed write
    // errorMessage holds the path and the reason.
    if (!WriteEntry(EntryPath(kEditorEntry), EditorEntryText(), errorMessage) ||
        !WriteEntry(EntryPath(kLinkedEntry), LinkedEntryText(), errorMessage))
        return false;
    const ToolResult result =
        Run({QStringLiteral("default"), QLatin1String(kEditorEntry), QStringLiteral("text/css")});
    if (result.ran && result.exitCode == 0)
        return true;
    if (errorMessage)
        *errorMessage = result.ran ? QStringLiteral("xdg-mime exited with status %1").arg(result.exitCode)
                                   : QStringLiteral("xdg-mime could not be run");
    return false;
}

bool FileAssociations::IsDefaultEditor() const
{
    const ToolResult result =
        Run({QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/css")});
    // Output is trimmed before comparing, so surrounding whitespace is ignored; a failed query or
    // any other entry name means not the default.
    if (!result.ran || result.exitCode != 0 || result.output.trimmed() != QLatin1String(kEditorEntry))
        return false;
    // The entry must start this executable, not a copy elsewhere.
    const QString exec = ExecOf(EntryPath(kEditorEntry));
    // The quoted path plus a space must begin the Exec value, in the form EditorEntryText writes,
    // such as "/usr/bin/sk" %f.
    return exec.startsWith(QuoteExecArgument(m_executable) + QLatin1Char(' '));
}

} // namespace skelmar
