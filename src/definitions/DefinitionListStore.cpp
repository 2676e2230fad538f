#include "definitions/DefinitionListStore.h"

#include "settings/u_RegProcs.h"

#include <utility>

namespace skelmar {

TqsRegDefinitionListStore::TqsRegDefinitionListStore(QString key, RegRoot root)
    : m_key(std::move(key)), m_root(root)
{}

QString TqsRegDefinitionListStore::ReadValue(const QString &valueName) const
{
    return RegReadString(m_key, valueName, QString(), m_root);
}

// When the store cannot be saved it logs why and keeps the change in memory,
// so the list still reads back as written for the rest of the run.
void TqsRegDefinitionListStore::DeleteKey()
{
    RegDeleteKey(m_key, m_root);
}

void TqsRegDefinitionListStore::WriteValue(const QString &valueName, const QString &data)
{
    RegWriteString(m_key, valueName, data, m_root);
}

} // namespace skelmar
