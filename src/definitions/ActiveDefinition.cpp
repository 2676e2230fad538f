/*
 * Keeps the main window's active and dialog definition pointers, both held by the catalogue, in
 * step with each other. Only the active definition carries the value-action handler.
 * SetActiveDefinition swaps the active one and may drop the cached dialog one, which
 * DialogDefinition then refills on demand.
 */
#include "definitions/ActiveDefinition.h"

#include "definitions/DefinitionNames.h"
#include "definitions/StyleDefCatalogue.h"

#include <QFileInfo>

namespace skelmar {

QString TqsActiveDefinition::ActiveDefinitionFile() const
{
    return m_active ? m_active->FileName : QString();
}

TqsStyleDefinition *TqsActiveDefinition::SetActiveDefinition(const QString &path, bool windowCreated,
                                                             QString &activeStyleDef,
                                                             const QString &dlgStyleDefFile)
{
    // Unhooks the old definition first, so it stops reaching the handler once it is no longer
    // active.
    if (m_active)
        m_active->OnCustomAction = nullptr;
    QString file = path;
    // Either the catalogue file for the path's display name or the path itself must exist;
    // otherwise the default definition is loaded.
    if (!QFileInfo(m_catalogue.DefinitionFileName(DefinitionDisplayName(path))).isFile() &&
        !QFileInfo(path).isFile()) {
        activeStyleDef = kDefaultActiveStyleDef.toString();
        file = m_catalogue.DefinitionFileName(activeStyleDef);
    }
    m_active = m_catalogue.GetDefinition(file);
    if (!m_active)
        return nullptr;
    m_active->OnCustomAction = m_actionHandler;
    if (windowCreated) {
        activeStyleDef = m_active->DisplayName;
        if (m_dialog && dlgStyleDefFile.isEmpty())
            m_dialog = nullptr;
    }
    return m_active;
}

TqsStyleDefinition *TqsActiveDefinition::DialogDefinition(const QString &dlgStyleDefFile)
{
    if (m_dialog)
        return m_dialog;
    if (!dlgStyleDefFile.isEmpty() && QFileInfo(dlgStyleDefFile).isFile())
        m_dialog = m_catalogue.GetDefinition(dlgStyleDefFile);
    if (!m_dialog)
        m_dialog = m_active;
    return m_dialog;
}

void TqsActiveDefinition::SetCustomActionHandler(TqsStyleDefinition::CustomActionHandler handler)
{
    m_actionHandler = std::move(handler);
    if (m_active)
        m_active->OnCustomAction = m_actionHandler;
}

} // namespace skelmar
