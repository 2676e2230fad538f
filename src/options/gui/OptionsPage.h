#pragma once

// One page of the Options dialog. A page fills its controls from the
// settings in Load() and writes them back in Save(), which may refuse (after
// telling the user why). Every editing control of the page reports a change
// through Changed; the dialog ignores changes made while it loads the page.
//
// A page calls WatchControls() once its controls exist; controls that change
// without a signal of their own (lists edited through buttons) call
// MarkChanged().

#include "options/gui/OptionsContext.h"

#include <QWidget>

namespace skelmar {

class TqsOptionsPage : public QWidget
{
    Q_OBJECT

public:
    TqsOptionsPage(int pageNumber, TqsOptionsContext &context, QWidget *parent = nullptr);

    int PageNumber() const { return m_pageNumber; }

    virtual void Load() = 0;
    // False when the page refuses to save; it has told the user why.
    virtual bool Save() = 0;

signals:
    void Changed(int pageNumber);
    // A link on the page asks for another page of the dialog.
    void PageRequested(int pageNumber);

protected:
    TqsOptionsContext &Context() const { return m_context; }
    Settings &AppSettings() const { return m_context.settings; }
    IUserPrompt &Prompt() const { return m_context.prompt; }
    IOptionsHost &Host() const { return m_context.host; }

    // Connects the change signal of every check box, radio button, line
    // edit, combo box, spin box, slider and item view below the page.
    void WatchControls();
    void MarkChanged() { emit Changed(m_pageNumber); }

private:
    int m_pageNumber;
    TqsOptionsContext &m_context;
};

} // namespace skelmar
