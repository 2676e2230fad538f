#pragma once

// The text of a layout file: an INI file read and written by us, because a
// layout's section names carry backslashes and spaces (a dock site's name, a
// backslash and a panel's name; "Undocked qsAlignOutput") that QSettings
// would escape, and its sections must stay in the order they were written.
//
// Section and key names compare without regard to case and keep the case
// they were first written with. The first of two sections (or keys) of the
// same name wins, as the classic profile functions read them. Lines are
// written with CR LF.

#include <QString>
#include <QStringList>

#include <vector>

namespace skelmar {

class TqsLayoutIni
{
public:
    static TqsLayoutIni FromText(const QString &text);
    QString ToText() const;

    bool HasSection(const QString &section) const;
    QStringList Sections() const;
    // The keys of a section in file order; empty when there is no section.
    QStringList Keys(const QString &section) const;

    QString Value(const QString &section, const QString &key, const QString &fallback = QString()) const;
    // A value that is not a whole number gives the fallback.
    int IntValue(const QString &section, const QString &key, int fallback) const;
    // "0" is false, any other number true; anything else gives the fallback.
    bool BoolValue(const QString &section, const QString &key, bool fallback) const;

    // Overwriting keeps the key's place; a new key goes to the end of its
    // section, a new section to the end of the file.
    void SetValue(const QString &section, const QString &key, const QString &value);
    void SetInt(const QString &section, const QString &key, int value);
    void SetBool(const QString &section, const QString &key, bool value);
    void RemoveSection(const QString &section);

private:
    struct Entry
    {
        QString key;
        QString value;
    };
    struct Section
    {
        QString name;
        std::vector<Entry> entries;
    };
    const Section *Find(const QString &section) const;
    Section &FindOrAdd(const QString &section);

    std::vector<Section> m_sections;
};

} // namespace skelmar
