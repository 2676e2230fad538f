#pragma once

// The editor's colour coding: the settings of the 43 colour elements, their
// one-line text form (the CSSColorCodingV25 setting) and the five predefined
// schemes. Widget-free; the editor's lexer reads the elements from here. One
// parser is shared by every editor pane.

#include <QString>
#include <QStringList>

#include <array>

namespace skelmar {

// A colour as the settings store keeps it: 0x00BBGGRR, or 0x80000000 plus the
// index of a system colour.
using TColor = quint32;

inline constexpr int kColorElementCount = 43;

struct TqsColorElementRec
{
    TColor Foreground = 0x000000;
    TColor Background = 0xFFFFFF;
    bool UseDefaultForeground = false;
    bool UseDefaultBackground = false;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;

    bool operator==(const TqsColorElementRec &) const = default;
};

struct TqsStyleMemoColorScheme
{
    QString Name;
    QString Scheme; // scheme text
    TColor ForeColor;
    TColor BackColor;
    TColor SelForeColor;
    TColor SelBackColor;
    TColor RuleMarkColor;
};

class TqsStyleMemoParser
{
public:
    // Starts with the elements of the "Default" scheme.
    TqsStyleMemoParser();

    const TqsColorElementRec &Element(int index) const { return m_elements.at(index); }
    void SetElement(int index, const TqsColorElementRec &element);

    // Writes every element, 0 to 42, as one line.
    QString GetSchemeText() const;
    // Applies a scheme text; entries without an element number are skipped,
    // unknown element numbers ignored. An empty text changes nothing.
    void SetSchemeText(const QString &text);

    // Bumped whenever an element changes, so editors know to re-read colours.
    int Revision() const { return m_revision; }

private:
    std::array<TqsColorElementRec, kColorElementCount> m_elements;
    int m_revision = 0;
};

// The five predefined schemes, in list order.
const std::array<TqsStyleMemoColorScheme, 5> &PredefinedColorSchemes();

// The scheme text of the predefined scheme named so (case ignored); empty if none.
QString FindColorScheme(const QString &name);

// The names of the colour elements, as the options show them.
const QStringList &ColorElementNames();

} // namespace skelmar
