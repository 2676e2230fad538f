#include "sweeper/gui/StyleSweeperRunner.h"

#include "base/UserPrompt.h"
#include "settings/u_SKSettings.h"
#include "sweeper/Sweeper.h"
#include "sweeper/SweeperStoreOptions.h"
#include "sweeper/SweeperTexts.h"

namespace skelmar {

TqsStyleSweeperRunner::TqsStyleSweeperRunner(IUserPrompt *prompt, QObject *parent)
    : QObject(parent), m_prompt(prompt)
{}

bool TqsStyleSweeperRunner::Run(const QString &text, bool readOnly, const QString &chosen)
{
    if (readOnly)
        return false;
    const SweeperFolders folders = SweeperFoldersFromStore();
    QString name = chosen.isEmpty() ? GetSettingString(setting::ActiveSweeper) : chosen;
    if (name.isEmpty() || !SweeperExists(folders, name)) {
        if (m_prompt->Ask(MessageKind::Confirmation, sweepertexts::sDefaultNotSet.toString(),
                          PromptButtons::YesNo) != PromptAnswer::Yes)
            return false;
        if (openSweeperOptions)
            openSweeperOptions();
        name = GetSettingString(setting::ActiveSweeper);
        if (name.isEmpty() || !SweeperExists(folders, name))
            return false;
    }
    if (GetSettingBool(setting::ConfirmStyleSweep) &&
        m_prompt->Ask(MessageKind::Confirmation, sweepertexts::sConfirmSweep.toString().arg(name),
                      PromptButtons::YesNo) != PromptAnswer::Yes)
        return false;

    TqsSweeperSettings settings;
    if (!LoadSweeper(folders, name, settings))
        return false;
    SweepOptions options = SweepOptionsFromStore();
    options.prompt = m_prompt;
    const SweepResult result = SweepStyleSheet(settings, text, options);
    if (result.outcome != SweepOutcome::Changed)
        return false;
    emit ReplaceDocumentText(this, result.text);
    return true;
}

} // namespace skelmar
