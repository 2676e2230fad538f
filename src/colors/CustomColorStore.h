#pragma once

// The picker's custom colours: at most 52, kept in the settings store as one
// value per colour (the colour as a decimal number names the value, its name
// is the data), in the order the grid shows them.

#include "colors/ColorSets.h"

#include <QStringView>

namespace skelmar {

inline constexpr int kMaxCustomColors = 52;
inline constexpr QStringView kPickerCustomColorsKey = u"Software\\Halvern\\Skelmar\\2.5\\PickerCustomColors";

// The colour a stored value name stands for. System colours have the top bit
// set: both the unsigned form this program writes and a signed form are read
// back as the same colour. Anything else that is no number is black.
TColor CustomColorFromValueName(const QString &name);
QString CustomColorValueName(TColor color);

class TqsCustomColors
{
public:
    explicit TqsCustomColors(QString key = kPickerCustomColorsKey.toString()) : m_key(std::move(key)) {}

    // Reads the store: the first 52 values, in store order.
    void Load();
    // Rewrites the store whole; two colours with one value are stored once.
    bool Save() const;

    const TqsNamedColorArray &Colors() const { return m_colors; }
    bool IsFull() const { return m_colors.size() >= kMaxCustomColors; }
    // Appends and saves; false (nothing changes) when the store is full.
    bool Add(const TqsNamedColor &color);
    // Removes the colour at index (when there is one) and saves.
    void Remove(int index);
    // Replaces every custom colour by the sheet's distinct colours, darkest
    // first, at most 52, each with its named-table name; saves.
    void CreateFromStyleSheet(const QString &styleSheet);

private:
    QString m_key;
    TqsNamedColorArray m_colors;
};

} // namespace skelmar
