/*
 * Wraps one TqsCssWebBrowser, fixed to the qwbMicrosoft engine, and forwards sample text, DOCTYPE
 * and reset to it. ShowRule remembers the block and either previews it or falls back to Clear.
 */
#include "preview/gui/qsRulePreview.h"

#include "preview/PreviewPages.h"
#include "preview/gui/qsCssWebBrowser.h"

#include <QVBoxLayout>

namespace skelmar {

TqsRulePreview::TqsRulePreview(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("qsRulePreview"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Its own page name keeps its page file apart from the preview panel's browsers.
    m_browser = new TqsCssWebBrowser(this, QStringLiteral("skinspect.htm"));
    m_browser->SetBrowserType(TqsBrowserType::qwbMicrosoft);
    layout->addWidget(m_browser);
}

void TqsRulePreview::ShowRule(const QString &declarationBlock)
{
    m_block = declarationBlock;
    // Clear also empties m_block, so ShownBlock returns empty for a blank block rather than the
    // text passed in.
    if (IsEmptyDeclarationBlock(declarationBlock)) {
        Clear();
        return;
    }
    m_browser->PreviewRule(declarationBlock);
}

void TqsRulePreview::Clear()
{
    m_block.clear();
    m_browser->ShowEmptyDocument();
}

void TqsRulePreview::SetSampleText(const QString &text)
{
    m_browser->SetSampleText(text);
}

void TqsRulePreview::SetDocType(const QString &dtd)
{
    m_browser->SetDocType(dtd);
}

void TqsRulePreview::Reset()
{
    m_browser->ResetBrowser();
}

} // namespace skelmar
