/*
 * Holds the settings root key that every other settings key is built under. It also exports that
 * key to a file and builds the version text.
 */
#include "settings/u_SKSettings.h"

#include "base/AtomicFile.h"
#include "base/UserPrompt.h"
#include "settings/RegistryStore.h"
#include "settings/SettingsTable.h"
#include "settings/SettingsTexts.h"

namespace skelmar {

QString SettingsRootKey()
{
    return QStringLiteral("Software\\Halvern\\Skelmar\\2.5");
}

bool ExportSettings(const QString &fileName, IUserPrompt *prompt, QString *errorMessage)
{
    QString error;
    // The whole root key is exported from the current user's root and written through an atomic
    // file write.
    if (!WriteFileAtomically(fileName,
                             RegistryStore::Instance().ExportKey(RegRoot::CurrentUser, SettingsRootKey()),
                             std::nullopt, &error)) {
        // On failure the error is logged, copied to the caller when asked, and shown to the user,
        // in that order.
        qCWarning(lcSettings).noquote() << "cannot export settings to" << fileName << ":" << error;
        if (errorMessage)
            *errorMessage = error;
        if (prompt)
            prompt->ShowMessage(MessageKind::Error, texts::sExportSettingsFailed.toString());
        return false;
    }
    if (prompt)
        prompt->ShowMessage(MessageKind::Information, texts::sExportSettingsDone.toString().arg(fileName));
    return true;
}

QString GetVersionText()
{
    return texts::sVersionText.toString().arg(QStringLiteral("2.5"));
}

} // namespace skelmar
