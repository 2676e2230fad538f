#pragma once

// The main window's "Style Sweeper" command: chooses the sweeper, asks for
// confirmation, sweeps the document's text and hands the result back to be
// put in place as one undoable change.

#include <QObject>
#include <QString>

#include <functional>

namespace skelmar {

class IUserPrompt;

class TqsStyleSweeperRunner : public QObject
{
    Q_OBJECT
public:
    // `prompt` asks and tells (not owned).
    explicit TqsStyleSweeperRunner(IUserPrompt *prompt, QObject *parent = nullptr);

    // Opens the Options dialog on its sweepers page and returns when it closes.
    std::function<void()> openSweeperOptions;

    // Runs `chosen` (or the active sweeper when empty) on `text`. True when
    // the text changed; ReplaceDocumentText has then been emitted.
    bool Run(const QString &text, bool readOnly, const QString &chosen = QString());

signals:
    // The receiver replaces the whole text inside the editor's update bracket
    // and one undo group (one Undo restores the old text), expands collapsed
    // rules first, puts the caret at the start and refreshes the rule panels.
    void ReplaceDocumentText(QObject *sender, const QString &newText);

private:
    IUserPrompt *m_prompt;
};

} // namespace skelmar
