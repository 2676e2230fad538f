#pragma once

// The program's one Style Insight list: the CSS completion behaviour
// (TqsStyleInsight) with its window and timer, attached to one style memo at
// a time. The main window moves it to the current editor.

#include "editor/gui/InsightHook.h"
#include "editor/gui/qsStyleMemo.h"
#include "insight/StyleInsight.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace skelmar {

class TqsInsightListWindow;
class TqsInsightTimer;

class TqsStyleInsightPopup : public QObject, public IEditorInsight
{
    Q_OBJECT
public:
    explicit TqsStyleInsightPopup(QObject *parent = nullptr);
    ~TqsStyleInsightPopup() override;

    // Detaches from the editor served so far and serves this one (may be null).
    void AttachTo(TqsStyleMemo *editor);
    TqsStyleMemo *Editor() const { return m_editor; }

    TqsStyleInsight &Insight() { return *m_insight; }
    TqsInsightListWindow &Window() { return *m_window; }
    void SetDelay(int milliseconds);
    void SetStyleDefinition(const TqsStyleDefinition *definition);

    // IEditorInsight
    bool KeyDown(int qtKey) override;
    bool TypedChar(QChar ch) override;
    bool ListVisible() const override;
    void HideList() override;
    void ShowRequested() override;

private:
    class MemoPort;
    void Insert(const QString &text);

    QPointer<TqsStyleMemo> m_editor;
    std::unique_ptr<TqsInsightListWindow> m_window;
    std::unique_ptr<TqsInsightTimer> m_timer;
    std::unique_ptr<MemoPort> m_port;
    std::unique_ptr<TqsStyleInsight> m_insight;
};

} // namespace skelmar
