#pragma once

// A picker window shown in one of two ways: centred and modal, waiting for OK
// or Cancel, or beside the control whose value it edits, without waiting;
// shown that way it gives up as soon as the user turns to another window.
// Subclasses give the value to their caller before calling CloseAccepted.

#include <QDialog>

#include <functional>

class QPoint;

namespace skelmar {

class TqsPickerDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TqsPickerDialog(QWidget *parent = nullptr);

    // Fired when the picker closes without a value.
    std::function<void(QObject *sender)> OnCancel;

    // Centred on the screen under the mouse, modal; true for OK.
    bool ShowCentred();
    // Shown without waiting at a global position.
    void ShowNonModal(const QPoint &globalTopLeft);
    bool IsShownModally() const { return m_modal; }

    void Cancel();

protected:
    // Ends a modal run with OK, or hides the picker shown beside a control.
    void CloseAccepted();
    // Called before either way of showing (a picker whose content varies
    // fits its size to it here).
    virtual void PrepareToShow() {}
    // A window of the picker's own (a menu, a dialog it opened) that takes
    // the activation without the user leaving the picker.
    virtual bool HasOwnWindowOpen() const { return false; }

    void changeEvent(QEvent *event) override;
    void reject() override;

private:
    bool m_modal = false;
};

} // namespace skelmar
