/*
 * Keeps the picker's custom colours in memory and mirrors changes to the settings store as
 * value-name/data pairs; Add, Remove and CreateFromStyleSheet each end with Save, which rewrites
 * the whole list.
 */
#include "colors/CustomColorStore.h"

#include "model/u_ColorProcs.h"
#include "model/u_CssColorExtract.h"
#include "settings/u_RegProcs.h"

#include <QSet>

namespace skelmar {

TColor CustomColorFromValueName(const QString &name)
{
    bool ok = false;
    const uint unsignedValue = name.toUInt(&ok);
    if (ok)
        return TColor(unsignedValue);
    // A system colour written as a signed number ("-2147483633").
    const int signedValue = name.toInt(&ok);
    if (ok)
        return TColor(quint32(signedValue));
    return 0;
}

QString CustomColorValueName(TColor color)
{
    return QString::number(quint32(color));
}

void TqsCustomColors::Load()
{
    m_colors.clear();
    RegPairList pairs;
    RegReadPairList(m_key, pairs);
    for (const auto &[name, data] : std::as_const(pairs)) {
        // Values past the 52nd are dropped, keeping the list within IsFull's limit.
        if (m_colors.size() >= kMaxCustomColors)
            break;
        m_colors.append({data, CustomColorFromValueName(name)});
    }
}

bool TqsCustomColors::Save() const
{
    RegPairList pairs;
    QSet<TColor> written;
    for (const TqsNamedColor &color : m_colors) {
        // The first entry with a colour wins; a later duplicate's name is not stored.
        if (written.contains(color.Color))
            continue;
        written.insert(color.Color);
        pairs.append({CustomColorValueName(color.Color), color.Name});
    }
    return RegWritePairList(m_key, pairs);
}

bool TqsCustomColors::Add(const TqsNamedColor &color)
{
    if (IsFull())
        return false;
    m_colors.append(color);
    Save();
    return true;
}

void TqsCustomColors::Remove(int index)
{
    if (index >= 0 && index < m_colors.size())
        m_colors.removeAt(index);
    // An index out of range changes nothing but still rewrites the store.
    Save();
}

void TqsCustomColors::CreateFromStyleSheet(const QString &styleSheet)
{
    m_colors.clear();
    TqsColorArray colors;
    ExtractColorList(styleSheet, colors);
    SortByBrightness(colors, false);
    for (const TColor color : std::as_const(colors)) {
        if (m_colors.size() >= kMaxCustomColors)
            break;
        m_colors.append({ColorName(color), color});
    }
    Save();
}

} // namespace skelmar
