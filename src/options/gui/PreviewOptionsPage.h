#pragma once

// The "Preview" page: the list of preview documents, how a document is
// prepared for the preview, quick preview, and the DOCTYPE list's editor.

#include "options/gui/OptionsPage.h"

#include <functional>

class QCheckBox;
class QListWidget;
class QPushButton;

namespace skelmar {

class TqsPreviewOptionsPage : public TqsOptionsPage
{
    Q_OBJECT
public:
    explicit TqsPreviewOptionsPage(TqsOptionsContext &context, QWidget *parent = nullptr);

    void Load() override;
    bool Save() override;

    // The DOCTYPE editor; true when it changed the list. Tests answer it.
    std::function<bool()> editDocTypes;

    QStringList Documents() const;
    void AddDocuments();
    void RemoveDocument();
    void MoveDocument(int step);

private:
    void UpdateButtons();
    void EditDocTypes();

    QListWidget *lstPreviewFiles = nullptr;
    QPushButton *btnAdd = nullptr;
    QPushButton *btnRemove = nullptr;
    QPushButton *btnUp = nullptr;
    QPushButton *btnDown = nullptr;
    QCheckBox *chkRemoveLinks = nullptr;
    QCheckBox *chkAutoUpdate = nullptr;
    QCheckBox *chkQuickPreview = nullptr;
};

} // namespace skelmar
