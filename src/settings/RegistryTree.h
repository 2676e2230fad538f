#pragma once

// The in-memory tree of one root of the settings store and its text file form.
//
// Key and value names compare without regard to case and keep the case they
// were created with. Sub-keys and values enumerate in insertion order; an
// overwritten value keeps its place. Many callers keep lists as the value
// names of one key and rely on that order.

#include "settings/FoldedNames.h"
#include <QByteArray>

#include <QString>
#include <QStringView>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace skelmar {

struct RegValue
{
    enum class Type
    {
        String,
        Integer,
        Binary
    };

    Type type = Type::String;
    QString text;       // Type::String
    qint64 integer = 0; // Type::Integer
    QByteArray bytes;   // Type::Binary

    static RegValue String(const QString &text);
    static RegValue Integer(qint64 value);
    static RegValue Binary(const QByteArray &bytes);

    bool operator==(const RegValue &other) const;
};

// Names are found through their case-folded forms (FoldedNames), so a key
// with tens of thousands of values (or sub-keys) is read in linear time.
class RegKeyNode
{
public:
    explicit RegKeyNode(const QString &name = QString()) : m_name(name) {}
    // Tears the sub-keys down one by one, not by recursion: a key path as
    // deep as a damaged file may hold must not exhaust the stack.
    ~RegKeyNode();
    RegKeyNode(const RegKeyNode &) = delete;
    RegKeyNode &operator=(const RegKeyNode &) = delete;

    const QString &Name() const { return m_name; }

    RegKeyNode *FindSubKey(QStringView name) const;
    // Returns the existing sub-key of that name or appends a new one.
    RegKeyNode *SubKey(const QString &name);
    bool RemoveSubKey(QStringView name);
    const std::vector<std::unique_ptr<RegKeyNode>> &SubKeys() const { return m_subKeys; }

    const RegValue *FindValue(QStringView name) const;
    // Overwrites in place (keeping the stored name's case and position) or appends.
    void SetValue(const QString &name, const RegValue &value);
    bool RemoveValue(QStringView name);
    const std::vector<std::pair<QString, RegValue>> &Values() const { return m_values; }

    bool IsEmpty() const { return m_values.empty() && m_subKeys.empty(); }

private:
    int ValueIndex(QStringView name) const;

    QString m_name;
    std::vector<std::pair<QString, RegValue>> m_values;
    std::vector<std::unique_ptr<RegKeyNode>> m_subKeys;
    // The names of m_values and m_subKeys, position for position.
    FoldedNames m_valueNames;
    FoldedNames m_subKeyNames;
};

// Splits "A\B\\C" into its components, skipping empty ones.
QList<QString> SplitKeyPath(const QString &path);

// The text form of a tree: a header line, a "[path]" line per key in
// pre-order followed by its "name=type:data" lines, and a closing "END" line.
// A key without values whose sub-keys are listed gets no line of its own
// (their lines create it, in the same place), so a deep path is written once,
// not once per level.
// Names and data escape every character that could break the line structure,
// so any text round-trips. The closing line lets the reader reject a file cut
// short at any byte.
QByteArray SerializeRegistryTree(const RegKeyNode &root);

// Parses the text form into a new tree; nullopt (with a reason) when the text
// is not a complete, well-formed store file.
std::optional<std::unique_ptr<RegKeyNode>> ParseRegistryTree(const QByteArray &data,
                                                             QString *error = nullptr);

// The escaping used for names and string data, exposed for tests.
QString EscapeRegistryText(const QString &text, bool isName);
std::optional<QString> UnescapeRegistryText(QStringView text);

} // namespace skelmar
