// The Connection page: the web account, the proxy and the user agent sent
// with every request. The passwords go to the settings' secret store.

#include "options/OptionsPageTable.h"
#include "options/gui/GeneralPages.h"
#include "options/gui/OptionsPage.h"
#include "settings/Settings.h"
#include "web/gui/f_UserAgentsDlg.h"
#include "web/u_UserAgents.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace skelmar {

namespace {

// Edits the HTTP account, the proxy and the chosen user agent. The agent list is not kept in the
// settings: it is read from the user-agents file on each Load and again after the Edit dialog is
// accepted.
class TqsConnectionPage : public TqsOptionsPage
{
public:
    TqsConnectionPage(TqsOptionsContext &context, QWidget *parent)
        : TqsOptionsPage(optionspage::Connection, context, parent)
    {
        auto *layout = new QVBoxLayout(this);
        auto *account = new QGroupBox(tr("HTTP"), this);
        auto *accountForm = new QFormLayout(account);
        m_user = AddField(accountForm, tr("Account name:"), "txtHttpUserName");
        m_password = AddField(accountForm, tr("Password:"), "txtHttpPassword");
        m_password->setEchoMode(QLineEdit::Password);
        m_domain = AddField(accountForm, tr("Login domain:"), "txtHttpLoginDomain");
        layout->addWidget(account);

        auto *proxy = new QGroupBox(tr("Proxy"), this);
        auto *proxyForm = new QFormLayout(proxy);
        m_proxy = AddField(proxyForm, tr("Proxy name:"), "txtProxyName");
        m_port = AddField(proxyForm, tr("Port:"), "txtProxyPort");
        m_proxyUser = AddField(proxyForm, tr("Proxy user name:"), "txtProxyUserName");
        m_proxyPassword = AddField(proxyForm, tr("Proxy password:"), "txtProxyUserPwd");
        m_proxyPassword->setEchoMode(QLineEdit::Password);
        layout->addWidget(proxy);

        auto *agentRow = new QHBoxLayout;
        m_agent = new QComboBox(this);
        m_agent->setObjectName(QStringLiteral("cboUserAgent"));
        auto *edit = new QPushButton(tr("&Edit..."), this);
        edit->setObjectName(QStringLiteral("btnEditUserAgents"));
        // The Edit button goes through EditAgents, which refills the list only when the dialog is
        // accepted.
        connect(edit, &QPushButton::clicked, this, [this] { EditAgents(); });
        agentRow->addWidget(m_agent, 1);
        agentRow->addWidget(edit);
        auto *agentForm = new QFormLayout;
        auto *agentLabel = new QLabel(tr("User &agent:"), this);
        agentLabel->setBuddy(m_agent);
        agentForm->addRow(agentLabel, agentRow);
        layout->addLayout(agentForm);
        layout->addStretch();
        WatchControls();
    }

    void Load() override
    {
        const Settings &s = AppSettings();
        m_user->setText(s.HTTPUserName());
        m_password->setText(s.HTTPPassword());
        m_domain->setText(s.HTTPLoginDomain());
        m_proxy->setText(s.ProxyName());
        // The port is shown as decimal text and parsed back in Save.
        m_port->setText(QString::number(s.ProxyPort()));
        m_proxyUser->setText(s.ProxyUserName());
        m_proxyPassword->setText(s.ProxyUserPwd());
        // Keeps the stored agent selected if the file still lists it.
        FillAgents(s.HTTPUserAgent());
    }

    bool Save() override
    {
        Settings &s = AppSettings();
        s.SetHTTPUserName(m_user->text());
        s.SetHTTPPassword(m_password->text());
        s.SetHTTPLoginDomain(m_domain->text());
        s.SetProxyName(m_proxy->text());
        bool isNumber = false;
        // Surrounding blanks are dropped before parsing, so " 8080 " stores 8080. Text such as
        // "80a" or an empty field fails, and the stored port is left unchanged.
        const int port = m_port->text().trimmed().toInt(&isNumber);
        if (isNumber)
            s.SetProxyPort(port);
        s.SetProxyUserName(m_proxyUser->text());
        s.SetProxyUserPwd(m_proxyPassword->text());
        // The index is -1 when the stored agent was not found or the list is empty. The stored
        // agent is then kept rather than being overwritten with empty text.
        if (m_agent->currentIndex() >= 0)
            s.SetHTTPUserAgent(m_agent->currentText());
        Host().ApplyOptions(TqsOptionsEffect::Connection);
        return true;
    }

private:
    // Adds a labelled line edit owned by the page to the given form and gives it the object name
    // that identifies it.
    QLineEdit *AddField(QFormLayout *form, const QString &label, const char *name)
    {
        auto *field = new QLineEdit(this);
        field->setObjectName(QLatin1String(name));
        form->addRow(label, field);
        return field;
    }

    // The combo is cleared before the names are added, so repeated calls never duplicate entries.
    // indexOf returns -1 for an absent name, which leaves no current item.
    void FillAgents(const QString &select)
    {
        QStringList names;
        GetUserAgentNames(AppSettings().UserAgentsFile(), names);
        m_agent->clear();
        m_agent->addItems(names);
        m_agent->setCurrentIndex(int(names.indexOf(select)));
    }

    void EditAgents()
    {
        // The dialog edits the user-agents file directly. If it is cancelled, neither the list nor
        // the page changes.
        TfUserAgentsDlg dialog(AppSettings().UserAgentsFile(), Prompt(), this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        // The current selection is kept by name. If that name was removed or renamed in the
        // dialog, the combo ends with no selection, and Save then keeps the stored agent. The page
        // is flagged as changed even when the selection ends up the same.
        FillAgents(m_agent->currentText());
        MarkChanged();
    }

    QLineEdit *m_user, *m_password, *m_domain, *m_proxy, *m_port, *m_proxyUser, *m_proxyPassword;
    QComboBox *m_agent;
};

} // namespace

TqsOptionsPage *NewConnectionPage(TqsOptionsContext &context, QWidget *parent)
{
    return new TqsConnectionPage(context, parent);
}

} // namespace skelmar
