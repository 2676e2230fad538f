#pragma once

// The "External Program" dialog (name, path, command line) and the
// "External Browser" dialog (name and path only).

#include "web/u_ExternalBrowsers.h"

#include <QDialog>

class QLineEdit;

namespace skelmar {

class TfAppEditDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TfAppEditDlg(QWidget *parent = nullptr) : TfAppEditDlg(true, parent) {}

    void SetApp(const TqsAppRec &app);
    TqsAppRec App() const;

    QLineEdit *NameEdit() const { return m_name; }
    QLineEdit *PathEdit() const { return m_path; }
    QLineEdit *CommandLineEdit() const { return m_cmdLine; }

public Q_SLOTS:
    // Closes only when what the dialog needs is there.
    void accept() override;

protected:
    TfAppEditDlg(bool withCommandLine, QWidget *parent);

private:
    void Browse();

    QLineEdit *m_name;
    QLineEdit *m_path;
    QLineEdit *m_cmdLine = nullptr;
};

class TfBrowserEditDlg : public TfAppEditDlg
{
    Q_OBJECT
public:
    explicit TfBrowserEditDlg(QWidget *parent = nullptr);
};

} // namespace skelmar
