#pragma once

// The program as the desktop's editor for style sheets: two desktop entries in
// the user's applications folder (the editor for text/css, and "Open Linked
// Style Sheets in Skelmar" for HTML documents, which passes /o), and the
// text/css default set through xdg-mime. xdg-mime always runs with an
// argument list, never through a shell, and its exit status is checked.

#include <QString>
#include <QStringList>

#include <functional>

namespace skelmar {

struct ToolResult
{
    bool ran = false; // started and exited normally
    int exitCode = -1;
    QString output; // standard output
};

class FileAssociations
{
public:
    using Runner = std::function<ToolResult(const QString &program, const QStringList &arguments)>;

    // applicationsFolder: where desktop entries go (empty: the user's);
    // executable: the program the entries start; runner: runs a tool
    // (empty: QProcess).
    FileAssociations(const QString &applicationsFolder, const QString &executable, Runner runner = {});

    static constexpr const char *kEditorEntry = "skelmar.desktop";
    static constexpr const char *kLinkedEntry = "skelmar-linked.desktop";

    // Writes both desktop entries and makes the editor the text/css default.
    // False when an entry could not be written or xdg-mime failed.
    bool Register(QString *errorMessage = nullptr) const;

    // Whether text/css opens with our entry and that entry starts this
    // executable.
    bool IsDefaultEditor() const;

    QString EditorEntryText() const;
    QString LinkedEntryText() const;
    QString EntryPath(const char *entry) const;

private:
    ToolResult Run(const QStringList &arguments) const;

    QString m_folder;
    QString m_executable;
    Runner m_runner;
};

// A value for a desktop entry's Exec key: the argument quoted with the
// characters the desktop-entry rules reserve escaped.
QString QuoteExecArgument(const QString &argument);

} // namespace skelmar
