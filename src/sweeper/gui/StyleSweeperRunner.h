#pragma once

// The main window's "Style Sweeper" command: chooses the sweeper, asks for
// confirmation, sweeps the document's text and hands the result back to be
// put in place as one undoable change.

#include <QObject>
#include <QString>

#include <functional>

namespace skelmar {

class IUserPrompt;
class Settings;

class TqsStyleSweeperRunner : public QObject
{
    Q_OBJECT
public:
    // `settings` give the active sweeper and the sweep options; `prompt` asks
    // and tells. Neither is owned; both must outlive the runner.
    TqsStyleSweeperRunner(const Settings &settings, IUserPrompt *prompt, QObject *parent = nullptr);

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
    const Settings &m_settings;
    IUserPrompt *m_prompt;
};

} // namespace skelmar
