#pragma once

// The completion list as the editor sees it. The editor hands it every key
// press and typed character before acting on them (while the list may pop up
// or is showing, and the document is not read-only), and hides it on a
// mouse press, a scroll or when the editor loses the focus.

#include <QChar>

namespace skelmar {

class IEditorInsight
{
public:
    virtual ~IEditorInsight() = default;
    // True: the list used the key and the editor must not act on it.
    virtual bool KeyDown(int qtKey) = 0;
    virtual bool TypedChar(QChar ch) = 0;
    virtual bool ListVisible() const = 0;
    virtual void HideList() = 0;
    // "Show Style Insight" (Ctrl+Space).
    virtual void ShowRequested() = 0;
};

} // namespace skelmar
