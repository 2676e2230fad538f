/*
 * Builds the edit dialog for one program row: name and path fields with a browse button, plus a
 * command-line field and two note labels only when asked. m_cmdLine stays null in the browser
 * variant, and SetApp, App and accept test it to tell the two variants apart. App() trims the name
 * and path but returns the command line as typed. accept() refuses to close without a path, or
 * without a name in the browser variant.
 */
#include "web/gui/f_AppEditDlg.h"

#include "web/WebTexts.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace skelmar {

namespace {

QLineEdit *Field(const QString &name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    // Each field accepts at most 255 characters.
    edit->setMaxLength(255);
    edit->setMinimumWidth(340);
    return edit;
}

} // namespace

TfAppEditDlg::TfAppEditDlg(bool withCommandLine, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfAppEditDlg"));
    setWindowTitle(webtext::sExternalAppCaption.toString());
    m_name = Field(QStringLiteral("txtName"), this);
    m_path = Field(QStringLiteral("txtPath"), this);
    auto *browse = new QToolButton(this);
    browse->setObjectName(QStringLiteral("btnBrowse"));
    browse->setText(QStringLiteral("..."));
    auto *grid = new QGridLayout(this);
    auto *nameLabel = new QLabel(webtext::sLblName.toString(), this);
    nameLabel->setBuddy(m_name);
    auto *pathLabel = new QLabel(webtext::sLblPath.toString(), this);
    pathLabel->setBuddy(m_path);
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(m_name, 0, 1, 1, 2);
    grid->addWidget(pathLabel, 1, 0);
    grid->addWidget(m_path, 1, 1);
    grid->addWidget(browse, 1, 2);
    // The row counter places the button box after the optional rows: row 2 without the command
    // line, row 5 with it.
    int row = 2;
    if (withCommandLine) {
        m_cmdLine = Field(QStringLiteral("txtCmdLine"), this);
        auto *cmdLabel = new QLabel(webtext::sLblCommandLine.toString(), this);
        cmdLabel->setBuddy(m_cmdLine);
        grid->addWidget(cmdLabel, row, 0);
        grid->addWidget(m_cmdLine, row++, 1, 1, 2);
        // The note is shown as text, so its %1 and %2 reach the user unfilled.
        grid->addWidget(new QLabel(webtext::sAppNote1.toString(), this), row++, 1, 1, 2);
        auto *note = new QLabel(webtext::sAppNote2.toString(), this);
        note->setWordWrap(true);
        grid->addWidget(note, row++, 1, 1, 2);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    grid->addWidget(buttons, row, 0, 1, 3);
    connect(browse, &QToolButton::clicked, this, &TfAppEditDlg::Browse);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfAppEditDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfAppEditDlg::reject);
}

void TfAppEditDlg::SetApp(const TqsAppRec &app)
{
    m_name->setText(app.Name);
    m_path->setText(app.Path);
    if (m_cmdLine)
        m_cmdLine->setText(app.CmdLine);
}

TqsAppRec TfAppEditDlg::App() const
{
    // The browser variant always returns an empty command line.
    return {m_name->text().trimmed(), m_path->text().trimmed(), m_cmdLine ? m_cmdLine->text() : QString()};
}

void TfAppEditDlg::accept()
{
    const TqsAppRec app = App();
    // A program with an empty name but a path is accepted and named after the path's complete base
    // name. For example, "/opt/x/tool.sh" is named "tool".
    if (app.Path.isEmpty() || (!m_cmdLine && app.Name.isEmpty()))
        return;
    if (app.Name.isEmpty())
        m_name->setText(QFileInfo(app.Path).completeBaseName());
    QDialog::accept();
}

void TfAppEditDlg::Browse()
{
    const QString typed = m_path->text().trimmed();
    // An empty path field starts the browse at /usr/bin; otherwise the typed path is the starting
    // point.
    const QString start = typed.isEmpty() ? QStringLiteral("/usr/bin") : typed;
    const QString file =
        QFileDialog::getOpenFileName(this, windowTitle(), start, webtext::sProgramFilter.toString());
    if (file.isEmpty())
        return;
    // The chosen name is kept only when the name field is still blank, so a typed name is never
    // overwritten.
    m_path->setText(QDir::toNativeSeparators(file));
    if (m_name->text().trimmed().isEmpty())
        m_name->setText(QFileInfo(file).completeBaseName());
}

TfBrowserEditDlg::TfBrowserEditDlg(QWidget *parent) : TfAppEditDlg(false, parent)
{
    setObjectName(QStringLiteral("TfBrowserEditDlg"));
    setWindowTitle(webtext::sExternalBrowserCaption.toString());
}

} // namespace skelmar
