#pragma once

// The checker's definition list kept in the program's settings store: the
// values "StyleDefName0", "StyleDefName1", ... of the key
// `kCheckDefinitionsKey` in the current user's root.

#include "definitions/StyleDefCatalogue.h"
#include "settings/RegistryStore.h"

namespace skelmar {

class TqsRegDefinitionListStore : public IDefinitionListStore
{
public:
    explicit TqsRegDefinitionListStore(QString key = kCheckDefinitionsKey.toString(),
                                       RegRoot root = RegRoot::CurrentUser);

    QString ReadValue(const QString &valueName) const override;
    void DeleteKey() override;
    void WriteValue(const QString &valueName, const QString &data) override;

    const QString &Key() const { return m_key; }

private:
    QString m_key;
    RegRoot m_root;
};

} // namespace skelmar
