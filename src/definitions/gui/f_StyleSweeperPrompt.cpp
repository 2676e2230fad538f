#include "definitions/gui/f_StyleSweeperPrompt.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace skelmar {

namespace {

QMessageBox::Icon IconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Confirmation:
        return QMessageBox::Question;
    case MessageKind::Information:
    default:
        return QMessageBox::Information;
    }
}

} // namespace

void TqsMessageBoxPrompt::ShowMessage(MessageKind kind, const QString &text)
{
    QMessageBox box(IconOf(kind), QCoreApplication::applicationName(), text, QMessageBox::Ok, m_parent);
    box.exec();
}

PromptAnswer TqsMessageBoxPrompt::Ask(MessageKind kind, const QString &text, PromptButtons buttons)
{
    QMessageBox::StandardButtons standard = QMessageBox::Ok;
    switch (buttons) {
    case PromptButtons::Ok:
        standard = QMessageBox::Ok;
        break;
    case PromptButtons::OkCancel:
        standard = QMessageBox::Ok | QMessageBox::Cancel;
        break;
    case PromptButtons::YesNo:
        standard = QMessageBox::Yes | QMessageBox::No;
        break;
    case PromptButtons::YesNoCancel:
        standard = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        break;
    }
    QMessageBox box(IconOf(kind), QCoreApplication::applicationName(), text, standard, m_parent);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return PromptAnswer::Yes;
    case QMessageBox::No:
        return PromptAnswer::No;
    case QMessageBox::Ok:
        return PromptAnswer::Ok;
    default:
        return PromptAnswer::Cancel;
    }
}

} // namespace skelmar
