#pragma once

// The auto-replace list: abbreviations that the editor replaces by longer
// text when a trigger character (Enter, Tab, Space by default) follows them,
// as "fs:" followed by a space becomes "font-style:". Both editor panes share
// one list, read from the file the settings name.
//
// File format (text, CR LF line breaks): each item is a header line
//   [abbreviation | description]
// followed by its replacement text, one or more lines, up to the next line
// that begins with "[" or the end of the file.

#include <QList>
#include <QString>

namespace skelmar {

struct TqsAutoReplaceItem
{
    QString abbreviation;
    QString description;
    QString replacement; // CR LF between its lines

    bool operator==(const TqsAutoReplaceItem &) const = default;
};

class TqsAutoReplaceStore
{
public:
    // Replaces the list with the items of the file's text.
    void Parse(const QString &text);
    // The file's text for the list.
    QString Format() const;

    // Reads the file; a missing file empties the list and is no error. False
    // with a message when the file exists but cannot be read.
    bool Load(const QString &path, QString *errorMessage = nullptr);
    // Writes the whole list, replacing the file whole or not at all. Items
    // the format cannot carry (an abbreviation holding "|", "]" or a line
    // break; a replacement line that begins with "[") are refused with a
    // message naming the item, and nothing is written.
    bool Save(const QString &path, QString *errorMessage = nullptr) const;

    const QList<TqsAutoReplaceItem> &Items() const { return m_items; }
    void SetItems(const QList<TqsAutoReplaceItem> &items) { m_items = items; }
    void Add(const TqsAutoReplaceItem &item) { m_items.append(item); }
    void Clear() { m_items.clear(); }
    // The item with exactly this abbreviation; nullptr when none.
    const TqsAutoReplaceItem *Find(QStringView abbreviation) const;

    // The abbreviation that ends the text before the caret, when there is one
    // in the list: the run of characters back to a blank, or failing that the
    // part after the last "{", "}" or ";". start is its offset in the text.
    const TqsAutoReplaceItem *MatchBefore(QStringView textBeforeCaret, int &start) const;

private:
    QList<TqsAutoReplaceItem> m_items;
};

// The trigger characters of the setting AutoReplaceTriggers: "\n" Enter,
// "\t" Tab and "\s" Space are escapes; any other character stands for itself.
QString ParseAutoReplaceTriggers(const QString &setting);

} // namespace skelmar
