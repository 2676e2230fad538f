#pragma once

// A small widget that shows one rule's declarations applied to a line of
// sample text (the rule preview page), for the Style Inspector and any dialog
// that wants it. Usable on its own: give it a declaration block. The engine
// is made on the first rule shown; an empty block shows the empty document.

#include <QWidget>

namespace skelmar {

class TqsCssWebBrowser;

class TqsRulePreview : public QWidget
{
    Q_OBJECT
public:
    explicit TqsRulePreview(QWidget *parent = nullptr);

    // The block with or without its braces; empty (or only braces): blank.
    void ShowRule(const QString &declarationBlock);
    void Clear();
    void SetSampleText(const QString &text);
    void SetDocType(const QString &dtd);
    // Frees the engine; the next rule makes a new one.
    void Reset();

    QString ShownBlock() const { return m_block; }
    TqsCssWebBrowser *Browser() const { return m_browser; }

private:
    TqsCssWebBrowser *m_browser;
    QString m_block;
};

} // namespace skelmar
