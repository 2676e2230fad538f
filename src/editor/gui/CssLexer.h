#pragma once

// The editor's colour coding in QScintilla: maps the tokenizer's elements to
// Scintilla styles (style number = element number), keeps the tokenizer's
// state per line so an edit re-colours from its own line on, and sets the
// fold levels of rule blocks. One lexer serves one editor.

#include "editor/CssTokenizer.h"
#include "editor/qsStyleMemoParser.h"

#include <QColor>
#include <QFont>
#include <Qsci/qscilexercustom.h>

#include <optional>

class QsciScintilla;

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

    // Re-reads every element's colours and font style. The fold placeholder
    // takes the look of at-rule keywords on the editor's background.
    void ApplyScheme(const TqsStyleMemoParser &parser, const TqsLexerLook &look);

    // The property names coloured as properties (lower case); none: every
    // name in a declaration is. A change recolours the editor's whole text.
    void SetKnownProperties(std::optional<TqsCssKeywordSet> names);
    const TqsCssKeywordSet *KnownProperties() const { return m_known ? &*m_known : nullptr; }

    bool defaultEolFill(int style) const override { return true; }

private:
    static void StoreLineStates(QsciScintilla &ed, int firstLine, const TqsCssLexResult &lexed);

    std::optional<TqsCssKeywordSet> m_known;
};

} // namespace skelmar
