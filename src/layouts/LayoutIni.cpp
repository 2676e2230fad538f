/*
 * Parses layout INI text into ordered sections of ordered key/value entries and writes it back,
 * comparing all names case-insensitively through SameName. FromText and the setters both go
 * through FindOrAdd, so there is one section per name whatever its case. Reading keeps the first
 * key of a name in a section, while SetValue overwrites in place. The read accessors give their
 * fallback for a missing section, a missing key or a value that does not parse.
 */
#include "layouts/LayoutIni.h"

namespace skelmar {

namespace {

bool SameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

TqsLayoutIni TqsLayoutIni::FromText(const QString &text)
{
    TqsLayoutIni ini;
    Section *current = nullptr;
    // Splitting on LF alone and then trimming each line also strips the CR of CR LF text, so the
    // output of ToText reads back.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        // Trimming comes first, so "  ; note" is a comment too.
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // The name between the brackets is trimmed: "[ Main ]" is section "Main".
            const QString name = line.mid(1, line.size() - 2).trimmed();
            // A repeated section adds to the first one of its name.
            current = &ini.FindOrAdd(name);
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Keys before the first section and lines without a key are ignored.
        if (!current || equals <= 0)
            continue;
        // Only the first '=' splits, so "a=b=c" is key "a" with value "b=c".
        const QString key = line.left(equals).trimmed();
        bool known = false;
        // This scan keeps the first key of a name: after "x=1", a later "X=2" in the same section
        // is dropped.
        for (const Entry &entry : current->entries)
            known = known || SameName(entry.key, key);
        if (!known)
            current->entries.push_back({key, line.mid(equals + 1).trimmed()});
    }
    return ini;
}

QString TqsLayoutIni::ToText() const
{
    const QString eol = QStringLiteral("\r\n");
    QString text;
    for (const Section &section : m_sections) {
        text += QLatin1Char('[') + section.name + QLatin1Char(']') + eol;
        for (const Entry &entry : section.entries)
            text += entry.key + QLatin1Char('=') + entry.value + eol;
        // A blank line follows every section, the last one included.
        text += eol;
    }
    return text;
}

const TqsLayoutIni::Section *TqsLayoutIni::Find(const QString &section) const
{
    for (const Section &candidate : m_sections) {
        if (SameName(candidate.name, section))
            return &candidate;
    }
    return nullptr;
}

TqsLayoutIni::Section &TqsLayoutIni::FindOrAdd(const QString &section)
{
    for (Section &candidate : m_sections) {
        if (SameName(candidate.name, section))
            return candidate;
    }
    // push_back can reallocate m_sections. Section pointers or references obtained before a new
    // section is added must not be used after it.
    m_sections.push_back({section, {}});
    return m_sections.back();
}

bool TqsLayoutIni::HasSection(const QString &section) const
{
    return Find(section) != nullptr;
}

QStringList TqsLayoutIni::Sections() const
{
    QStringList names;
    for (const Section &section : m_sections)
        names << section.name;
    return names;
}

QStringList TqsLayoutIni::Keys(const QString &section) const
{
    QStringList keys;
    if (const Section *found = Find(section)) {
        for (const Entry &entry : found->entries)
            keys << entry.key;
    }
    return keys;
}

QString TqsLayoutIni::Value(const QString &section, const QString &key, const QString &fallback) const
{
    if (const Section *found = Find(section)) {
        for (const Entry &entry : found->entries) {
            if (SameName(entry.key, key))
                return entry.value;
        }
    }
    return fallback;
}

int TqsLayoutIni::IntValue(const QString &section, const QString &key, int fallback) const
{
    bool ok = false;
    // A missing key, or a value such as "12px", fails the conversion and gives the fallback.
    const int value = Value(section, key).toInt(&ok);
    return ok ? value : fallback;
}

bool TqsLayoutIni::BoolValue(const QString &section, const QString &key, bool fallback) const
{
    bool ok = false;
    const int value = Value(section, key).toInt(&ok);
    // Text such as "true" is not a number and gives the fallback, while "2" reads as true.
    return ok ? value != 0 : fallback;
}

void TqsLayoutIni::SetValue(const QString &section, const QString &key, const QString &value)
{
    Section &target = FindOrAdd(section);
    for (Entry &entry : target.entries) {
        if (SameName(entry.key, key)) {
            entry.value = value;
            return;
        }
    }
    target.entries.push_back({key, value});
}

void TqsLayoutIni::SetInt(const QString &section, const QString &key, int value)
{
    SetValue(section, key, QString::number(value));
}

void TqsLayoutIni::SetBool(const QString &section, const QString &key, bool value)
{
    SetValue(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TqsLayoutIni::RemoveSection(const QString &section)
{
    // Removes every section whose name matches in any case.
    std::erase_if(m_sections, [&section](const Section &s) { return SameName(s.name, section); });
}

} // namespace skelmar
