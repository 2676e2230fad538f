#pragma once

// The value types of a style definition: a type name written with its angle
// brackets ("<length>") mapped to a regular-expression pattern.

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace skelmar {

class TqsKnownTypeTable
{
public:
    // Adds a type or replaces the pattern of one with the same name (any case).
    void AddType(const QString &name, const QString &pattern);
    std::optional<QString> FindType(const QString &name) const;
    bool Contains(const QString &name) const { return m_patterns.contains(name.toLower()); }
    void Clear();
    bool IsEmpty() const { return m_patterns.isEmpty(); }
    // Names as first written, in the order they were first added.
    const QStringList &Names() const { return m_names; }

    // Installs the built-in types, in their fixed order.
    void AddBuiltInTypes();

private:
    QHash<QString, QString> m_patterns; // lower-case name -> pattern
    QStringList m_names;
};

} // namespace skelmar
