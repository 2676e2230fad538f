/*
 * Builds the Open from Web dialog: two address combos with saved history, each under a radio
 * option for a style sheet or an HTML page, plus a style-check box and a link that asks for the
 * connection settings. Typing in, picking from or focusing either combo checks that combo's
 * option. Request() reads the checked option's combo through NormalizeTypedAddress, and OK is
 * enabled only while that gives a non-empty address. The chosen option is restored from Settings
 * at construction and written back in done(), which also saves both histories whether the dialog
 * was accepted or cancelled.
 */
#include "web/gui/f_OpenFromWebDlg.h"

#include "settings/Settings.h"
#include "settings/u_SKSettings.h"
#include "web/WebAddresses.h"
#include "web/WebTexts.h"
#include "widgets/gui/qsRegCombo.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace skelmar {

namespace {

TqsRegCombo *MakeAddressCombo(const QString &name, QStringView key, QWidget *parent)
{
    auto *combo = new TqsRegCombo(parent);
    combo->setObjectName(name);
    // The history is kept under the settings root joined with the given key.
    combo->SetRegistryLoc(SettingsRootKey() + key.toString());
    combo->setEditText(webtext::sAddressStart.toString());
    combo->setMinimumWidth(420);
    return combo;
}

QLabel *KindIcon(const char *mimeType, QWidget *parent)
{
    auto *label = new QLabel(parent);
    // The icon comes from the theme's name for the MIME type, with the generic file icon as the
    // fallback.
    const QIcon icon =
        QIcon::fromTheme(QMimeDatabase().mimeTypeForName(QString::fromLatin1(mimeType)).iconName(),
                         QFileIconProvider().icon(QFileIconProvider::File));
    label->setPixmap(icon.pixmap(32, 32));
    return label;
}

} // namespace

TfOpenFromWebDlg::TfOpenFromWebDlg(Settings &settings, QWidget *parent)
    : QDialog(parent), m_settings(settings)
{
    setObjectName(QStringLiteral("TfOpenFromWebDlg"));
    setWindowTitle(webtext::sOpenFromWebCaption.toString());
    m_optCss = new QRadioButton(webtext::sOptCss.toString(), this);
    m_optCss->setObjectName(QStringLiteral("optCss"));
    m_optHtml = new QRadioButton(webtext::sOptHtml.toString(), this);
    m_optHtml->setObjectName(QStringLiteral("optHtml"));
    m_cssCombo = MakeAddressCombo(QStringLiteral("cboCss"), webtext::sHistoryCss, this);
    m_htmlCombo = MakeAddressCombo(QStringLiteral("cboHtml"), webtext::sHistoryHtml, this);
    m_chkStyleCheck = new QCheckBox(webtext::sChkStyleCheck.toString(), this);
    m_chkStyleCheck->setObjectName(QStringLiteral("chkStyleCheck"));
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto *grid = new QGridLayout(this);
    grid->addWidget(KindIcon("text/css", this), 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(m_optCss, 0, 1);
    grid->addWidget(m_cssCombo, 1, 1);
    grid->addWidget(KindIcon("text/html", this), 2, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(m_optHtml, 2, 1);
    grid->addWidget(m_htmlCombo, 3, 1);
    grid->addWidget(m_chkStyleCheck, 4, 1);
    auto *connection = new QLabel(webtext::sConnectionLink.toString(), this);
    connection->setObjectName(QStringLiteral("lblConnectionSettings"));
    // The link's href is ignored; the dialog only emits the request and leaves the settings to its
    // receiver.
    connect(connection, &QLabel::linkActivated, this, [this] { emit ConnectionSettingsRequested(); });
    grid->addWidget(connection, 5, 1);
    grid->addWidget(m_buttons, 6, 0, 1, 2);

    // Entering a field selects its option.
    connect(m_cssCombo->lineEdit(), &QLineEdit::textEdited, this, [this] { m_optCss->setChecked(true); });
    connect(m_htmlCombo->lineEdit(), &QLineEdit::textEdited, this, [this] { m_optHtml->setChecked(true); });
    connect(m_cssCombo, &QComboBox::activated, this, [this] { m_optCss->setChecked(true); });
    connect(m_htmlCombo, &QComboBox::activated, this, [this] { m_optHtml->setChecked(true); });
    // Watching application focus also catches a field entered with Tab or a click. The this
    // context disconnects the lambda when the dialog is destroyed.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && (now == m_cssCombo || now == m_cssCombo->lineEdit()))
            m_optCss->setChecked(true);
        else if (now && (now == m_htmlCombo || now == m_htmlCombo->lineEdit()))
            m_optHtml->setChecked(true);
    });
    // The casts give the initializer list one element type.
    for (QComboBox *combo : {static_cast<QComboBox *>(m_cssCombo), static_cast<QComboBox *>(m_htmlCombo)})
        connect(combo, &QComboBox::editTextChanged, this, &TfOpenFromWebDlg::UpdateOk);
    // The two radio buttons share a parent and are auto-exclusive, so every switch toggles
    // m_optCss and this one signal covers both.
    connect(m_optCss, &QRadioButton::toggled, this, &TfOpenFromWebDlg::UpdateOk);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &TfOpenFromWebDlg::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &TfOpenFromWebDlg::reject);

    (m_settings.OpenFromWebUrlType() == 0 ? m_optCss : m_optHtml)->setChecked(true);
    UpdateOk();
    // Deferred to the event loop, so the focus is set after the dialog is shown rather than during
    // construction.
    QTimer::singleShot(0, this, &TfOpenFromWebDlg::Focus);
}

TfOpenFromWebDlg::~TfOpenFromWebDlg() = default;

void TfOpenFromWebDlg::Focus()
{
    TqsRegCombo *combo = m_optCss->isChecked() ? m_cssCombo : m_htmlCombo;
    combo->setFocus();
    // A field that still holds the start of an address gets the caret after it.
    if (combo->currentText() == webtext::sAddressStart) {
        combo->lineEdit()->deselect();
        // The caret goes to the end of the prefilled text, ready for the rest of the address.
        combo->lineEdit()->setCursorPosition(static_cast<int>(webtext::sAddressStart.size()));
    }
}

TqsOpenFromWebRequest TfOpenFromWebDlg::Request() const
{
    TqsOpenFromWebRequest request;
    request.html = m_optHtml->isChecked();
    // Only the checked option's combo counts; the other field's text is ignored.
    request.address = NormalizeTypedAddress((request.html ? m_htmlCombo : m_cssCombo)->currentText());
    request.styleCheck = m_chkStyleCheck->isChecked();
    return request;
}

void TfOpenFromWebDlg::UpdateOk()
{
    // The address is recomputed on every edit and on every option switch.
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(!Request().address.isEmpty());
}

void TfOpenFromWebDlg::accept()
{
    // Checked again because Enter can reach accept() without going through the button.
    if (Request().address.isEmpty())
        return;
    QDialog::accept();
}

void TfOpenFromWebDlg::done(int result)
{
    // 0 stands for the style sheet option and 1 for HTML, matching the test made at construction.
    m_settings.SetOpenFromWebUrlType(m_optCss->isChecked() ? 0 : 1);
    for (TqsRegCombo *combo : {m_cssCombo, m_htmlCombo}) {
        const QString text = combo->currentText().trimmed();
        // Empty fields and fields holding only the address start are not added to the history.
        if (!text.isEmpty() && text != webtext::sAddressStart)
            combo->AddToHistory(text);
        // Both combos are saved on every close, even when nothing was added.
        combo->Save();
    }
    QDialog::done(result);
}

} // namespace skelmar
