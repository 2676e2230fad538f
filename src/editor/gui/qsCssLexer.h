#pragma once

// The editor's colour coding in QScintilla: maps the tokenizer's elements to
// Scintilla styles (style number = element number), keeps the tokenizer's
// state per line so an edit re-colours from its own line on, and sets the
// fold levels of rule blocks. One lexer serves one editor.

#include "editor/qsStyleMemoParser.h"

#include <QColor>
#include <QFont>
#include <Qsci/qscilexercustom.h>

namespace skelmar {

// A settings-store colour as a Qt colour; system colours come from the palette.
QColor ToQColor(TColor color);

struct TqsLexerLook
{
    QFont Font;
    QColor ForeColor; // for elements that use the default foreground
    QColor BackColor; // for elements that use the default background
};

class TqsCssLexer : public QsciLexerCustom
{
    Q_OBJECT
public:
    explicit TqsCssLexer(QObject *parent = nullptr);

    const char *language() const override;
    QString description(int style) const override;
    void styleText(int start, int end) override;

    // Re-reads every element's colours and font style.
    void ApplyScheme(const TqsStyleMemoParser &parser, const TqsLexerLook &look);

    bool defaultEolFill(int style) const override { return true; }
};

} // namespace skelmar
