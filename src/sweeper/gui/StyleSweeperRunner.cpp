/*
 * Runs a saved sweeper over a document's text. Run chooses the sweeper, offers the sweeper options
 * when none is usable, asks for confirmation if the settings call for it, then loads the sweeper
 * and sweeps. It emits ReplaceDocumentText only when the text changed.
 */
#include "sweeper/gui/StyleSweeperRunner.h"

#include "base/UserPrompt.h"
#include "settings/Settings.h"
#include "sweeper/Sweeper.h"
#include "sweeper/SweeperStoreOptions.h"
#include "sweeper/SweeperTexts.h"

namespace skelmar {

TqsStyleSweeperRunner::TqsStyleSweeperRunner(const Settings &settings, IUserPrompt *prompt, QObject *parent)
    : QObject(parent), m_settings(settings), m_prompt(prompt)
{}

bool TqsStyleSweeperRunner::Run(const QString &text, bool readOnly, const QString &chosen)
{
    // A read-only document is never swept.
    if (readOnly)
        return false;
    const SweeperFolders folders = SweeperFoldersFromSettings(m_settings);
    QString name = chosen.isEmpty() ? m_settings.ActiveSweeper() : chosen;
    if (name.isEmpty() || !SweeperExists(folders, name)) {
        if (m_prompt->Ask(MessageKind::Confirmation, sweepertexts::sDefaultNotSet.toString(),
                          PromptButtons::YesNo) != PromptAnswer::Yes)
            return false;
        // openSweeperOptions may be unset. In either case the active sweeper is read again
        // afterwards, since the options may have changed it.
        if (openSweeperOptions)
            openSweeperOptions();
        name = m_settings.ActiveSweeper();
        if (name.isEmpty() || !SweeperExists(folders, name))
            return false;
    }
    if (m_settings.ConfirmStyleSweep() &&
        m_prompt->Ask(MessageKind::Confirmation, sweepertexts::sConfirmSweep.toString().arg(name),
                      PromptButtons::YesNo) != PromptAnswer::Yes)
        return false;

    TqsSweeperSettings settings;
    if (!LoadSweeper(folders, name, settings))
        return false;
    SweepOptions options = SweepOptionsFromSettings(m_settings);
    options.prompt = m_prompt;
    const SweepResult result = SweepStyleSheet(settings, text, options);
    // An unchanged result, or any outcome other than Changed, emits nothing and returns false.
    if (result.outcome != SweepOutcome::Changed)
        return false;
    emit ReplaceDocumentText(this, result.text);
    return true;
}

} // namespace skelmar
