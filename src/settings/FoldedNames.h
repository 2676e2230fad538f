#pragma once

// The names of a key's values or sub-keys in their case-folded form, in
// order, for finding a name without regard to case. A few names are searched
// one by one; past a handful a hash takes over, so a key with tens of
// thousands of names is still read in linear time while the many small keys
// of a store pay for no hash table.

#include <QHash>
#include <QString>
#include <QStringView>

#include <memory>
#include <vector>

namespace skelmar {

class FoldedNames
{
public:
    // The form names are compared in: two names are the same when their
    // folded forms are.
    static QString Fold(QStringView name);

    // Position of the name (already folded); -1 when absent.
    int Find(const QString &folded) const;
    void Append(QString folded);
    void RemoveAt(int position);

private:
    static constexpr size_t kHashFrom = 16;
    void BuildHash();

    std::vector<QString> m_names;
    std::unique_ptr<QHash<QString, int>> m_hash; // once there are kHashFrom names
};

} // namespace skelmar
