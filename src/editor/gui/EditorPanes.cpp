/*
 * Builds one or two editor panes inside a splitter, all sharing this widget's document manager,
 * colour parser, prompt and settings. The second pane is made on the first split and kept when
 * hidden. After that only its visibility and `m_mode` change. `SetCurrentPane` keeps exactly one
 * pane marked active and reports each change.
 */
#include "editor/gui/EditorPanes.h"

#include "editor/gui/DocumentManager.h"

#include <QHBoxLayout>
#include <QSplitter>

namespace skelmar {

TqsEditorPanes::TqsEditorPanes(IUserPrompt *prompt, QWidget *parent)
    : QWidget(parent), m_prompt(prompt), m_documents(new DocumentManager(this)),
      m_splitter(new QSplitter(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_splitter);
    m_splitter->setHandleWidth(3);
    m_splitter->setChildrenCollapsible(false);
    m_panes[0] = MakePane();
    m_current = m_panes[0];
}

TqsStyleMemoTab *TqsEditorPanes::MakePane()
{
    auto *pane = new TqsStyleMemoTab(m_splitter);
    // In the constructor `m_panes[0]` is still null here, because it is assigned after this
    // returns, so the first pane is "tabEditor1" and the one made at a split is "tabEditor2".
    pane->setObjectName(m_panes[0] ? QStringLiteral("tabEditor2") : QStringLiteral("tabEditor1"));
    pane->SetPrompt(m_prompt);
    pane->SetColorParser(&m_parser);
    pane->SetDocumentManager(m_documents);
    pane->Initialize();
    // Uses the stored settings, so a pane made at a later split matches the first.
    pane->ApplySettings(m_settings);
    m_splitter->addWidget(pane);
    connect(pane, &TqsSyntaxMemoTabBase::OnPaneActivated, this,
            [this](TqsSyntaxMemoTabBase *p) { SetCurrentPane(p == m_panes[1] ? 1 : 0); });
    Q_EMIT OnPaneCreated(pane);
    return pane;
}

TqsStyleMemoTab *TqsEditorPanes::Pane(int index) const
{
    return index == 0 || index == 1 ? m_panes[index] : nullptr;
}

TqsStyleMemoTab *TqsEditorPanes::PaneOf(const Document *document) const
{
    // A hidden second pane keeps only its blank document: it is no place to show anything.
    for (int i = 0; i < PaneCount(); ++i)
        if (m_panes[i] && m_panes[i]->IndexOfDocument(document) >= 0)
            return m_panes[i];
    return nullptr;
}

int TqsEditorPanes::PaneCount() const
{
    return m_mode == smSingle ? 1 : 2;
}

void TqsEditorPanes::SetCurrentPane(int index)
{
    // In single mode any index falls back to pane 0, since the second pane is hidden then.
    TqsStyleMemoTab *pane = index == 1 && m_mode != smSingle ? m_panes[1] : m_panes[0];
    if (pane == m_current)
        return;
    m_current = pane;
    for (TqsStyleMemoTab *p : m_panes)
        if (p)
            p->SetActivePane(p == m_current);
    Q_EMIT OnCurrentPaneChanged(m_current);
}

void TqsEditorPanes::SetSplitMode(SplitMode mode)
{
    if (mode == smSingle) {
        HideSecondPane();
        return;
    }
    // Made only on the first split, then reused after being hidden.
    if (!m_panes[1])
        m_panes[1] = MakePane();
    m_splitter->setOrientation(mode == smStacked ? Qt::Vertical : Qt::Horizontal);
    m_panes[1]->show();
    m_mode = mode;
    const int total = m_splitter->orientation() == Qt::Vertical ? m_splitter->height() : m_splitter->width();
    // Splits the length evenly, giving the odd pixel to the second pane: a total of 301 gives 150
    // and 151.
    m_splitter->setSizes({total / 2, total - total / 2});
    // Both panes exist here, so no null check is needed.
    for (TqsStyleMemoTab *p : m_panes)
        p->SetActivePane(p == m_current);
}

void TqsEditorPanes::HideSecondPane()
{
    if (m_panes[1])
        m_panes[1]->hide();
    m_mode = smSingle;
    SetCurrentPane(0);
    // `SetCurrentPane` returns early when pane 0 is already current, so this marks it active
    // anyway.
    m_panes[0]->SetActivePane(true);
}

void TqsEditorPanes::ApplySettings(const TqsEditorSettings &settings)
{
    // Kept for panes created later by `MakePane`.
    m_settings = settings;
    for (TqsStyleMemoTab *p : m_panes)
        if (p)
            p->ApplySettings(settings);
}

} // namespace skelmar
