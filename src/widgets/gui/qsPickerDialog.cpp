/*
 * Shows a picker either modally through exec or as an always-on-top tool window, and m_modal
 * records which way so CloseAccepted and Cancel end it correctly: accept or QDialog::reject for
 * the modal run, hide otherwise. Cancel fires OnCancel first and is also reached through reject
 * and through a non-modal picker losing activation.
 */
#include "widgets/gui/qsPickerDialog.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

namespace skelmar {

TqsPickerDialog::TqsPickerDialog(QWidget *parent) : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {}

bool TqsPickerDialog::ShowCentred()
{
    m_modal = true;
    PrepareToShow();
    if (const QScreen *screen = QGuiApplication::screenAt(QCursor::pos()))
        move(screen->availableGeometry().center() - rect().center());
    const bool ok = exec() == QDialog::Accepted;
    m_modal = false;
    return ok;
}

void TqsPickerDialog::ShowNonModal(const QPoint &globalTopLeft)
{
    m_modal = false;
    PrepareToShow();
    move(globalTopLeft);
    show();
    raise();
    activateWindow();
}

void TqsPickerDialog::CloseAccepted()
{
    if (m_modal)
        accept();
    else
        hide();
}

void TqsPickerDialog::Cancel()
{
    // A picker that is already hidden returns here, so a late deactivation fires OnCancel no
    // second time.
    if (!isVisible())
        return;
    if (OnCancel)
        OnCancel(this);
    if (m_modal)
        QDialog::reject();
    else
        hide();
}

void TqsPickerDialog::reject()
{
    Cancel();
}

void TqsPickerDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !m_modal && isVisible() && !isActiveWindow() &&
        !HasOwnWindowOpen())
        Cancel();
}

} // namespace skelmar
