#include "layouts/gui/f_ManageLayouts.h"

#include "base/UserPrompt.h"
#include "layouts/LayoutNames.h"
#include "layouts/LayoutStore.h"
#include "layouts/LayoutTexts.h"

#include <QHBoxLayout>
#include <QInputDialog>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace skelmar {

TfManageLayouts::TfManageLayouts(const TqsLayoutStore &store, IUserPrompt &prompt, SaveCurrent saveCurrent,
                                 bool openOnly, const QString &selected, QWidget *parent)
    : QDialog(parent), m_store(store), m_prompt(prompt), m_saveCurrent(std::move(saveCurrent))
{
    setObjectName(QStringLiteral("TfManageLayouts"));
    setWindowTitle(layouttext::sManageLayoutsCaption.toString());
    m_askName = [this]() -> std::optional<QString> {
        bool ok = false;
        const QString name = QInputDialog::getText(this, windowTitle(), layouttext::sEnterName.toString(),
                                                   QLineEdit::Normal, QString(), &ok);
        return ok ? std::optional<QString>(name) : std::nullopt;
    };

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstLayouts"));
    m_open = new QPushButton(layouttext::sOpen.toString(), this);
    m_open->setObjectName(QStringLiteral("btnOpen"));
    m_open->setDefault(true);
    m_delete = new QPushButton(layouttext::sDelete.toString(), this);
    m_delete->setObjectName(QStringLiteral("btnDelete"));
    m_save = new QPushButton(layouttext::sSaveCurrent.toString(), this);
    m_save->setObjectName(QStringLiteral("btnSave"));
    auto *close = new QPushButton(layouttext::sClose.toString(), this);
    close->setObjectName(QStringLiteral("btnClose"));
    m_delete->setVisible(!openOnly);
    m_save->setVisible(!openOnly);

    auto *buttons = new QVBoxLayout;
    for (QPushButton *button : {m_open, m_delete, m_save, close})
        buttons->addWidget(button);
    buttons->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    connect(m_open, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(m_delete, &QPushButton::clicked, this, &TfManageLayouts::DeleteSelected);
    connect(m_save, &QPushButton::clicked, this, &TfManageLayouts::SaveCurrentLayout);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QListWidget::currentRowChanged, this, &TfManageLayouts::UpdateButtons);
    Fill(selected);
}

QString TfManageLayouts::ChosenLayout() const
{
    const QListWidgetItem *item = m_list->currentItem();
    return item ? item->text() : QString();
}

void TfManageLayouts::Fill(const QString &selected)
{
    m_list->clear();
    const QStringList names = m_store.ListLayouts();
    for (const QString &name : names) {
        auto *item = new QListWidgetItem(name, m_list);
        // The shipped default stands out: it can be opened, never changed.
        if (IsProtectedLayout(name))
            item->setForeground(Qt::red);
    }
    int row = 0;
    for (int i = 0; i < names.size(); ++i) {
        if (SameLayoutName(names[i], selected))
            row = i;
    }
    m_list->setCurrentRow(names.isEmpty() ? -1 : row);
    UpdateButtons();
}

void TfManageLayouts::UpdateButtons()
{
    const bool any = m_list->currentItem() != nullptr;
    m_open->setEnabled(any);
    m_delete->setEnabled(any && !IsProtectedLayout(ChosenLayout()));
}

void TfManageLayouts::DeleteSelected()
{
    const QString name = ChosenLayout();
    if (name.isEmpty() || IsProtectedLayout(name))
        return;
    if (m_prompt.Ask(MessageKind::Confirmation, layouttext::sDeleteLayout.arg(name), PromptButtons::YesNo) !=
        PromptAnswer::Yes)
        return;
    if (!m_store.Delete(name))
        m_prompt.ShowMessage(MessageKind::Error, layouttext::sLayoutDeleteFailed.arg(name));
    Fill(QString());
}

void TfManageLayouts::SaveCurrentLayout()
{
    const std::optional<QString> answer = m_askName();
    const QString name = answer ? answer->trimmed() : QString();
    if (name.isEmpty())
        return;
    if (IsProtectedLayout(name)) {
        m_prompt.ShowMessage(MessageKind::Error, layouttext::sDefaultProtected.toString());
        return;
    }
    // The name becomes a file name in the layout folder: it must stay there.
    if (!IsValidLayoutName(name) || SameLayoutName(name, kCurrentLayout) ||
        SameLayoutName(name, kTemporaryLayout)) {
        m_prompt.ShowMessage(MessageKind::Error, layouttext::sBadLayoutName.arg(name));
        return;
    }
    if (m_store.LayoutExists(name) &&
        m_prompt.Ask(MessageKind::Confirmation, layouttext::sOverwrite.arg(name), PromptButtons::YesNo) !=
            PromptAnswer::Yes)
        return;
    if (m_saveCurrent && m_saveCurrent(name))
        Fill(name);
}

} // namespace skelmar
