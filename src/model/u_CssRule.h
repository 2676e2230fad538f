#pragma once

// The declaration list of one rule. The program keeps no syntax tree of a
// style sheet: a rule is parsed from the text of its declaration block when a
// tool needs it and written back as text.

#include <QList>
#include <QString>

namespace skelmar {

inline constexpr QStringView kDefaultColonStr = u" : ";

struct TqsCssDeclarationRec
{
    QString property; // as written, case kept
    QString value;    // trimmed, without the closing ";"; "!important" stays in it
    QString extra;    // carried along with the other two; nothing fills it

    bool operator==(const TqsCssDeclarationRec &) const = default;
};

using TqsCssDeclarationRecArray = QList<TqsCssDeclarationRec>;

class TqsCssRule
{
public:
    // Replaces the declarations with those of a block's text; true when at
    // least one results.
    bool Parse(const QString &text);
    // "{", each declaration with a value on its own CR LF line, CR LF "}".
    QString GetText(const QString &colonStr = kDefaultColonStr.toString()) const;

    void Add(const QString &property, const QString &value, const QString &extra = {});
    void AddRecord(const TqsCssDeclarationRec &declaration) { m_items.append(declaration); }
    void Assign(const TqsCssRule &other) { m_items = other.m_items; }
    void Clear() { m_items.clear(); }

    int Count() const { return int(m_items.size()); }
    // Property look-ups ignore case and find the first declaration.
    int IndexOf(const QString &property) const;
    bool Contains(const QString &property) const { return IndexOf(property) >= 0; }
    QString GetValue(const QString &property) const;
    bool HasValue(const QString &property) const { return !GetValue(property).isEmpty(); }
    bool HasDuplicate(const QString &property) const;
    void SetValue(const QString &property, const QString &value, const QString &extra = {});
    void Delete(int index);
    // Selection sort by property, ignoring case; equal names may change order.
    void SortByProperty();
    void Swap(int i, int j);

    const TqsCssDeclarationRec &At(int index) const { return m_items.at(index); }
    const TqsCssDeclarationRecArray &Items() const { return m_items; }

private:
    TqsCssDeclarationRecArray m_items;
};

} // namespace skelmar
