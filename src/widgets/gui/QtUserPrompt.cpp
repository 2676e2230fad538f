/*
 * Presents the core's messages and questions as modal QMessageBox dialogs over m_parent, each
 * titled with the application's display name. IconOf, ButtonsOf and AnswerOf translate between the
 * IUserPrompt enums and QMessageBox values. ShowMessage offers OK alone and ignores the result.
 * Ask builds the requested button set, runs the box with exec and maps the clicked button back to
 * a PromptAnswer.
 */
#include "widgets/gui/QtUserPrompt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace skelmar {

namespace {

QMessageBox::Icon IconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Confirmation:
        return QMessageBox::Question;
    }
    // Reached only for a value outside the four named kinds; the box then shows no icon.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ButtonsOf(PromptButtons buttons)
{
    switch (buttons) {
    case PromptButtons::Ok:
        return QMessageBox::Ok;
    case PromptButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case PromptButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case PromptButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case PromptButtons::YesYesToAllCancel:
        return QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::Cancel;
    case PromptButtons::YesNoCancelNoToAll:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::NoToAll;
    case PromptButtons::YesNoCancelAll:
        // This set shows YesToAll, which Ask relabels "&All", so the user sees Yes, No, Cancel and
        // All.
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::YesToAll;
    }
    // A value outside the enum falls back to a single OK button.
    return QMessageBox::Ok;
}

PromptAnswer AnswerOf(int button)
{
    switch (button) {
    case QMessageBox::Yes:
        return PromptAnswer::Yes;
    case QMessageBox::No:
        return PromptAnswer::No;
    case QMessageBox::YesToAll:
        return PromptAnswer::YesToAll;
    case QMessageBox::NoToAll:
        return PromptAnswer::NoToAll;
    case QMessageBox::Ok:
        return PromptAnswer::Ok;
    // Cancel and every code not listed above map to Cancel.
    default:
        return PromptAnswer::Cancel;
    }
}

} // namespace

void QtUserPrompt::ShowMessage(MessageKind kind, const QString &text)
{
    QMessageBox box(IconOf(kind), QApplication::applicationDisplayName(), text, QMessageBox::Ok, m_parent);
    box.exec();
}

PromptAnswer QtUserPrompt::Ask(MessageKind kind, const QString &text, PromptButtons buttons)
{
    QMessageBox box(IconOf(kind), QApplication::applicationDisplayName(), text, ButtonsOf(buttons), m_parent);
    // button(YesToAll) is non-null here because ButtonsOf put YesToAll in this set; a click on the
    // relabelled button still comes back as PromptAnswer::YesToAll.
    if (buttons == PromptButtons::YesNoCancelAll)
        box.button(QMessageBox::YesToAll)->setText(QStringLiteral("&All"));
    return AnswerOf(box.exec());
}

} // namespace skelmar
