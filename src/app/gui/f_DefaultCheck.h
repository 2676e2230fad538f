#pragma once

// The default-editor dialog: offers to make the program the desktop's editor
// for style sheets. Its check box writes DefaultCheck at every click.

#include <QDialog>

namespace skelmar {

class FileAssociations;
class Settings;

class TfDefaultCheck : public QDialog
{
    Q_OBJECT

public:
    // Neither is owned; both must outlive the dialog.
    TfDefaultCheck(Settings &settings, const FileAssociations &associations, QWidget *parent = nullptr);
};

} // namespace skelmar
