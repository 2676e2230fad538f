#pragma once

// The "Auto Replace Item" dialog: one abbreviation and the text that
// replaces it. OK stays disabled while the abbreviation is blank.

#include "editor/AutoReplaceStore.h"

#include <QDialog>

#include <optional>

class QDialogButtonBox;
class QLineEdit;
class QPlainTextEdit;

namespace skelmar {

class TfAutoReplaceItem : public QDialog
{
    Q_OBJECT
public:
    explicit TfAutoReplaceItem(const TqsAutoReplaceItem &item, QWidget *parent = nullptr);

    // The item as edited (replacement lines joined with CR LF).
    TqsAutoReplaceItem Item() const;

    // Runs the dialog; nullopt when cancelled.
    static std::optional<TqsAutoReplaceItem> Edit(const TqsAutoReplaceItem &item, QWidget *parent);

private:
    void UpdateOk();

    TqsAutoReplaceItem m_item;
    QLineEdit *m_text = nullptr;
    QPlainTextEdit *m_replacement = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};

} // namespace skelmar
