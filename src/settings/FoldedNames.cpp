/*
 * Holds folded names in order in a vector and finds them by position. From kHashFrom names on, a
 * hash from name to position is built alongside and kept up by Append; every removal rebuilds it.
 */
#include "settings/FoldedNames.h"

namespace skelmar {

QString FoldedNames::Fold(QStringView name)
{
    return name.toString().toCaseFolded();
}

int FoldedNames::Find(const QString &folded) const
{
    if (m_hash)
        return m_hash->value(folded, -1);
    for (size_t i = 0; i < m_names.size(); ++i) {
        if (m_names[i] == folded)
            return int(i);
    }
    return -1;
}

void FoldedNames::Append(QString folded)
{
    // The new name's position is the vector's size before the push.
    if (m_hash)
        m_hash->insert(folded, int(m_names.size()));
    m_names.push_back(std::move(folded));
    if (!m_hash && m_names.size() >= kHashFrom)
        BuildHash();
}

void FoldedNames::RemoveAt(int position)
{
    // Removal rebuilds the hash because every later position shifts down by one.
    m_names.erase(m_names.begin() + position);
    // The positions after it moved; removing is rare next to reading.
    if (m_hash)
        BuildHash();
}

void FoldedNames::BuildHash()
{
    m_hash = std::make_unique<QHash<QString, int>>();
    m_hash->reserve(qsizetype(m_names.size()));
    for (size_t i = 0; i < m_names.size(); ++i)
        m_hash->insert(m_names[i], int(i));
}

} // namespace skelmar
