#pragma once

// The "Open from Web" dialog: a style sheet's address or an HTML page's,
// each with its history, and whether to check what was downloaded.

#include "web/OpenFromWeb.h"

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
class QRadioButton;

namespace skelmar {

class Settings;
class TqsRegCombo;

class TfOpenFromWebDlg : public QDialog
{
    Q_OBJECT
public:
    // settings: OpenFromWebUrlType is read now and written when the dialog
    // closes; must outlive the dialog.
    explicit TfOpenFromWebDlg(Settings &settings, QWidget *parent = nullptr);
    ~TfOpenFromWebDlg() override;

    // The chosen field's address (normalised), its kind and the check box.
    TqsOpenFromWebRequest Request() const;

    TqsRegCombo *CssCombo() const { return m_cssCombo; }
    TqsRegCombo *HtmlCombo() const { return m_htmlCombo; }

signals:
    // The link to the connection settings (the Options dialog's page).
    void ConnectionSettingsRequested();

public Q_SLOTS:
    // Closes only with an address.
    void accept() override;
    void done(int result) override;

private:
    void UpdateOk();
    void Focus();

    Settings &m_settings;
    QRadioButton *m_optCss;
    QRadioButton *m_optHtml;
    TqsRegCombo *m_cssCombo;
    TqsRegCombo *m_htmlCombo;
    QCheckBox *m_chkStyleCheck;
    QDialogButtonBox *m_buttons;
};

} // namespace skelmar
