#pragma once

// Asks whether HTML documents dropped on the main window should link the
// current style sheet, and whether their own style links go first.

#include <QDialog>

class QCheckBox;

namespace skelmar {

class TfDroppedHtmlDlg : public QDialog
{
    Q_OBJECT

public:
    TfDroppedHtmlDlg(int documentCount, const QString &styleSheetName, QWidget *parent = nullptr);

    bool RemoveExistingLinks() const;

private:
    QCheckBox *m_removeLinks = nullptr;
};

} // namespace skelmar
