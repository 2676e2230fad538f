#pragma once

// The main window's choice of definitions: the active definition (used by
// the editor, completion and the inspector) and the dialog definition (used
// by the box and positioning editors, the wizards and the value actions).
// Both point into the catalogue, which owns the objects.

#include "definitions/u_StyleDefinition.h"

#include <QString>

namespace skelmar {

class TqsStyleDefCatalogue;

class TqsActiveDefinition
{
public:
    explicit TqsActiveDefinition(TqsStyleDefCatalogue &catalogue) : m_catalogue(catalogue) {}

    TqsStyleDefinition *Active() const { return m_active; }
    QString ActiveDefinitionFile() const;

    // Makes the definition of `path` active. When the file is missing, the
    // stored name `activeStyleDef` falls back to the default definition and
    // that one is used instead. Once the window is created, the new display
    // name is stored in `activeStyleDef`, and a cached dialog definition that
    // only followed the active one (`dlgStyleDefFile` empty) is forgotten.
    // The value-action handler moves from the old definition to the new one.
    // Returns the new active definition; null leaves the window without one.
    TqsStyleDefinition *SetActiveDefinition(const QString &path, bool windowCreated, QString &activeStyleDef,
                                            const QString &dlgStyleDefFile);

    // The cached dialog definition; else the definition of `dlgStyleDefFile`
    // when that file exists; else the active one. The answer is cached.
    TqsStyleDefinition *DialogDefinition(const QString &dlgStyleDefFile);

    void SetCustomActionHandler(TqsStyleDefinition::CustomActionHandler handler);

private:
    TqsStyleDefCatalogue &m_catalogue;
    TqsStyleDefinition *m_active = nullptr;
    TqsStyleDefinition *m_dialog = nullptr;
    TqsStyleDefinition::CustomActionHandler m_actionHandler;
};

} // namespace skelmar
