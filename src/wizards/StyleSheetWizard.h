#pragma once

// The New Style Sheet Wizard without its pages: the answers, the style sheet
// made from them, the fonts text and the check of the file name.

#include <QString>
#include <QStringList>

namespace skelmar {

struct TqsStyleSheetAnswers
{
    // Colour texts as the picker gave them; empty: none chosen.
    QString textColor;
    QString backgroundColor;
    QString linkColor;
    QString hoverColor;
    QString fonts;         // the selected-fonts text
    QString genericFamily; // empty: none selected
    QString fontSize;
    QString textAlign;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool smallCaps = false;
    bool linkUnderline = true;
    bool hoverUnderline = true;
};

// BODY, then A and A:HOVER when the answers ask for them; CR LF line breaks,
// a tab before each declaration.
QString GenerateStyleSheet(const TqsStyleSheetAnswers &answers, const QString &colonStr);

// The checked fonts in check order, a name holding a blank in double quotes,
// joined with ", ".
QString SelectedFontsText(const QStringList &checkedFonts);

// Whether a typed file name can name the new sheet: not empty once trimmed,
// no control characters, and a file part that is not empty, "." or "..".
bool IsValidStyleSheetFileName(const QString &fileName);

} // namespace skelmar
