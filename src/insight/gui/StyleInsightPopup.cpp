/*
 * Connects the style-completion logic (TqsStyleInsight) to a list window, a timer and whichever
 * style memo is attached, so one popup can be moved between editors. The editor calls in through
 * the IEditorInsight methods, which hand keys and characters to the insight. The insight reads and
 * selects editor text through MemoPort, asks it where to place the list, and reports an accepted
 * entry back to Insert. AttachTo keeps the editor's insight hook and the popup pointing at each
 * other, and hides the list on every switch.
 */
#include "insight/gui/StyleInsightPopup.h"

#include "editor/gui/qsStyleMemo.h"
#include "insight/gui/InsightListWindow.h"

namespace skelmar {

// The style memo as the completion list sees it.
class TqsStyleInsightPopup::MemoPort : public IInsightEditor
{
public:
    // Holds a reference to the popup's own QPointer rather than a copy, so after AttachTo every
    // call reaches the newly attached editor; a deleted or detached editor reads as null and each
    // method falls back to a neutral answer.
    explicit MemoPort(const QPointer<TqsStyleMemo> &editor) : m_editor(editor) {}

    QChar CharAt(int offset) const override
    {
        // Offsets out of range, including the one just past the last character, give a null QChar
        // without touching the editor.
        if (!m_editor || offset < 0 || offset >= m_editor->TextLength())
            return {};
        return m_editor->CharAt(offset);
    }
    int CaretOffset() const override { return m_editor ? m_editor->CaretOffset() : 0; }
    int SelStart() const override { return m_editor ? m_editor->SelStart() : 0; }
    int SelEnd() const override { return m_editor ? m_editor->SelEnd() : 0; }
    bool IsInRule() const override { return m_editor && m_editor->IsInRule(); }
    bool GetPropertyAtCaret(QString &property) const override
    {
        return m_editor && m_editor->GetPropertyAtCaret(property);
    }
    void WordAt(int offset, int &start, QString &word, int &end) const override
    {
        if (m_editor)
            m_editor->WordAt(offset, start, word, end);
    }
    void SetSelection(int start, int end) override
    {
        if (m_editor)
            m_editor->SetSelection(start, end);
    }
    // With no editor the port reports read-only, so no edit is attempted.
    bool IsReadOnly() const override { return !m_editor || m_editor->isReadOnly(); }
    QPoint InsightPosition(QSize listSize) const override
    {
        return m_editor ? m_editor->GetInsightPosition(listSize) : QPoint();
    }

private:
    const QPointer<TqsStyleMemo> &m_editor;
};

// Members are built in declaration order, so the window and timer exist before the insight that
// takes them by reference; when the delay runs out, the timer's callback shows the pending list.
TqsStyleInsightPopup::TqsStyleInsightPopup(QObject *parent)
    : QObject(parent), m_window(std::make_unique<TqsInsightListWindow>()),
      m_timer(std::make_unique<TqsInsightTimer>([this] { m_insight->ShowPending(); })),
      m_port(std::make_unique<MemoPort>(m_editor)),
      m_insight(std::make_unique<TqsStyleInsight>(*m_window, *m_timer))
{
    m_insight->SetEditor(m_port.get());
    m_insight->OnRequestPosition = [this](QSize size) { return m_port->InsightPosition(size); };
    m_insight->OnItemSelected = [this](const QString &text) { Insert(text); };
    m_window->OnRowClicked = [this](int row, bool doubleClick) { m_insight->RowClicked(row, doubleClick); };
}

TqsStyleInsightPopup::~TqsStyleInsightPopup()
{
    // Detaching here leaves the editor with no hook pointing at the deleted popup.
    AttachTo(nullptr);
}

void TqsStyleInsightPopup::AttachTo(TqsStyleMemo *editor)
{
    if (editor == m_editor)
        return;
    // The list is hidden before the switch so it never stays open over an editor it no longer
    // serves.
    m_insight->Hide();
    // The old editor's hook is cleared only while it still points here, so another insight
    // attached to that editor is left alone.
    if (m_editor && m_editor->Insight() == this)
        m_editor->SetInsight(nullptr);
    m_editor = editor;
    if (m_editor)
        m_editor->SetInsight(this);
}

void TqsStyleInsightPopup::SetDelay(int milliseconds)
{
    m_insight->SetDelay(milliseconds);
}

void TqsStyleInsightPopup::SetStyleDefinition(const TqsStyleDefinition *definition)
{
    m_insight->SetStyleDefinition(definition);
}

bool TqsStyleInsightPopup::KeyDown(int qtKey)
{
    return m_insight->HandleKeyDown(qtKey);
}

bool TqsStyleInsightPopup::TypedChar(QChar ch)
{
    return m_insight->HandleChar(ch);
}

bool TqsStyleInsightPopup::ListVisible() const
{
    return m_insight->IsVisible();
}

void TqsStyleInsightPopup::HideList()
{
    m_insight->Hide();
}

void TqsStyleInsightPopup::ShowRequested()
{
    m_insight->ShowInsight();
}

// Inserts the accepted text; then the value list follows an accepted
// property, and an accepted value counts as an edit of the rule.
void TqsStyleInsightPopup::Insert(const QString &text)
{
    if (!m_editor)
        return;
    m_editor->InsertCompletion(text);
    TqsStyleMemo *editor = m_editor;
    if (m_insight->CurrentMode() == TqsStyleInsight::ModeValues) {
        Q_EMIT editor->OnRuleUpdated(editor);
    } else if (m_insight->CurrentMode() == TqsStyleInsight::ModeProperties && editor->InsightEnabled()) {
        // Example: an accepted "color: " gives "color", whose value list is loaded and shown once
        // the delay timer fires.
        const QString property = m_insight->LastAccepted().section(u':', 0, 0).trimmed();
        if (!property.isEmpty()) {
            m_insight->SetValueList(property);
            m_insight->StartDelay();
        }
    }
}

} // namespace skelmar
