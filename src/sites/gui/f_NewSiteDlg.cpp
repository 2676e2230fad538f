/*
 * Builds the New Site dialog and the small alias dialog it opens. The New Site dialog gathers a
 * site's name, root folder, excluded folders, alias, URL mapping and link-extraction options.
 * WithFolderButton pairs each folder field, a history combo, with a browse button. Choosing a root
 * folder fills an empty name, and choosing one side of the mapping can fill the other through
 * MappingToOf and MappingFromOf. accept() lets CheckNewSite check the name and root folder before
 * storing the skip options; the destructors save the combo histories whether the dialog was
 * confirmed or cancelled.
 */
#include "sites/gui/f_NewSiteDlg.h"

#include "base/UserPrompt.h"
#include "settings/Settings.h"
#include "settings/u_SKSettings.h"
#include "sites/SiteDialogRules.h"
#include "sites/SitesTexts.h"
#include "sites/gui/f_Exclusions.h"
#include "widgets/gui/qsRegCombo.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace skelmar {

namespace {

// Builds the settings path of a combo history; for example, HistoryKey("MapTo") gives
// SettingsRootKey() followed by \SavedCombo\MapTo.
QString HistoryKey(const char *name)
{
    return SettingsRootKey() + QStringLiteral("\\SavedCombo\\") + QLatin1String(name);
}

// Adds a trailing slash to a non-empty folder: /srv/www becomes /srv/www/, /srv/www/ stays as it
// is, and an empty string stays empty.
QString WithSlash(QString folder)
{
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

// A history combo with a folder button beside it; the button's choice goes
// to `chosen`.
QWidget *WithFolderButton(TqsRegCombo *combo, const QString &caption, QWidget *parent,
                          std::function<void(const QString &)> chosen)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // The combo is made editable and stretched here, so callers need not do either.
    combo->setEditable(true);
    combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(combo);
    auto *button = new QToolButton(row);
    button->setIcon(QIcon::fromTheme(QStringLiteral("folder-open")));
    button->setToolTip(caption);
    layout->addWidget(button);
    // The row is the connection's context, so the handler ends with the row. A cancelled folder
    // dialog returns an empty string, and then `chosen` is not called; a chosen folder always
    // arrives with a trailing slash.
    QObject::connect(button, &QToolButton::clicked, row, [combo, caption, row, chosen = std::move(chosen)] {
        const QString folder =
            QFileDialog::getExistingDirectory(row, caption, combo->currentText().trimmed());
        if (!folder.isEmpty())
            chosen(WithSlash(folder));
    });
    return row;
}

} // namespace

TfNewSiteDlg::TfNewSiteDlg(Settings &settings, IUserPrompt &prompt, const QString &sitesFolder,
                           QWidget *parent)
    : QDialog(parent), m_settings(settings), m_prompt(prompt), m_sitesFolder(sitesFolder)
{
    setObjectName(QStringLiteral("TfNewSiteDlg"));
    setWindowTitle(sitetexts::sNewSite.toString());
    auto *outer = new QHBoxLayout(this);
    auto *picture = new QLabel(this);
    picture->setPixmap(QIcon::fromTheme(QStringLiteral("folder-html")).pixmap(64, 64));
    picture->setAlignment(Qt::AlignTop);
    outer->addWidget(picture);
    auto *layout = new QVBoxLayout;
    outer->addLayout(layout, 1);
    auto *heading = new QLabel(sitetexts::sNewSiteHeading.toString(), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);

    auto *form = new QFormLayout;
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("txtSiteName"));
    form->addRow(sitetexts::sSiteNameLabel.toString(), m_name);
    m_root = new TqsRegCombo(this);
    m_root->setObjectName(QStringLiteral("sboRootFolders"));
    m_root->SetRegistryLoc(HistoryKey("MapFrom"));
    m_root->setCurrentText(QString());
    form->addRow(sitetexts::sRootFolderLabel.toString(),
                 WithFolderButton(m_root, sitetexts::sRootFolderBrowse.toString(), this,
                                  [this](const QString &folder) {
                                      // Setting the text from code does not emit activated, so
                                      // RootFolderChosen is called here directly.
                                      m_root->setCurrentText(folder);
                                      RootFolderChosen(folder);
                                  }));
    heading->setBuddy(m_root);
    layout->addLayout(form);
    // Only picking an entry from the drop-down triggers this; typing a root folder by hand leaves
    // the name untouched.
    connect(m_root, &QComboBox::activated, this,
            [this](int index) { RootFolderChosen(m_root->itemText(index)); });

    auto *buttonsRow = new QHBoxLayout;
    auto *exclusions = new QPushButton(sitetexts::sExclusionsButton.toString(), this);
    exclusions->setObjectName(QStringLiteral("btnExclusions"));
    auto *alias = new QPushButton(sitetexts::sAliasButton.toString(), this);
    alias->setObjectName(QStringLiteral("btnAlias"));
    buttonsRow->addWidget(exclusions);
    buttonsRow->addWidget(alias);
    buttonsRow->addStretch();
    layout->addLayout(buttonsRow);
    connect(exclusions, &QPushButton::clicked, this, &TfNewSiteDlg::ShowExclusions);
    connect(alias, &QPushButton::clicked, this, &TfNewSiteDlg::ShowAlias);

    auto *mapping = new QGroupBox(sitetexts::sMappingGroup.toString(), this);
    auto *mapForm = new QFormLayout(mapping);
    m_mapFrom = new TqsRegCombo(mapping);
    m_mapFrom->setObjectName(QStringLiteral("cboMapFrom"));
    m_mapFrom->SetRegistryLoc(HistoryKey("MapFrom"));
    m_mapFrom->setCurrentText(QString());
    mapForm->addRow(sitetexts::sMapFrom.toString(),
                    WithFolderButton(m_mapFrom, sitetexts::sMapFrom.toString(), mapping,
                                     [this](const QString &folder) { m_mapFrom->setCurrentText(folder); }));
    m_mapTo = new TqsRegCombo(mapping);
    m_mapTo->setObjectName(QStringLiteral("cboMapTo"));
    m_mapTo->setEditable(true);
    m_mapTo->SetRegistryLoc(HistoryKey("MapTo"));
    const QString localhost = QStringLiteral("http://localhost/");
    // The localhost URL is inserted first when the history lacks it; the next line then clears the
    // field so no URL is preselected.
    if (m_mapTo->findText(localhost) < 0)
        m_mapTo->insertItem(0, localhost);
    m_mapTo->setCurrentText(QString());
    // Both mapping callbacks are optional. When one is set, picking a known side fills the other;
    // an empty answer leaves the other field as it is.
    connect(m_mapFrom, &QComboBox::textActivated, this, [this](const QString &from) {
        const QString to = MappingToOf ? MappingToOf(from) : QString();
        if (!to.isEmpty())
            m_mapTo->setCurrentText(to);
    });
    connect(m_mapTo, &QComboBox::textActivated, this, [this](const QString &to) {
        const QString from = MappingFromOf ? MappingFromOf(to) : QString();
        if (!from.isEmpty())
            m_mapFrom->setCurrentText(from);
    });
    mapForm->addRow(sitetexts::sMapTo.toString(), m_mapTo);
    layout->addWidget(mapping);

    auto *extract = new QGroupBox(sitetexts::sExtractGroup.toString(), this);
    auto *extractLayout = new QVBoxLayout(extract);
    m_skipComments = new QCheckBox(sitetexts::sSkipComments.toString(), extract);
    m_skipComments->setObjectName(QStringLiteral("chkSkipComments"));
    m_skipComments->setChecked(m_settings.SkipComments());
    m_skipScripts = new QCheckBox(sitetexts::sSkipScripts.toString(), extract);
    m_skipScripts->setObjectName(QStringLiteral("chkSkipScripts"));
    m_skipScripts->setChecked(m_settings.SkipScripts());
    extractLayout->addWidget(m_skipComments);
    extractLayout->addWidget(m_skipScripts);
    layout->addWidget(extract);

    auto *note = new QLabel(sitetexts::sImportantNote.toString(), this);
    note->setWordWrap(true);
    note->setTextFormat(Qt::RichText);
    // A link clicked in the note is forwarded as FileTypesRequested.
    connect(note, &QLabel::linkActivated, this, &TfNewSiteDlg::FileTypesRequested);
    layout->addWidget(note);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfNewSiteDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfNewSiteDlg::reject);
    // Width starts at 520; a height of 0 lets the layout's minimum height decide.
    resize(520, 0);
}

TfNewSiteDlg::~TfNewSiteDlg()
{
    // Runs on OK and Cancel alike: non-empty root, map-from and map-to texts are added to their
    // histories. Both mapping histories are saved every time, the root history only when a root is
    // given.
    if (!RootFolder().isEmpty()) {
        m_root->AddToHistory(RootFolder());
        m_root->Save();
    }
    if (!m_mapFrom->currentText().trimmed().isEmpty())
        m_mapFrom->AddToHistory();
    if (!m_mapTo->currentText().trimmed().isEmpty())
        m_mapTo->AddToHistory();
    m_mapFrom->Save();
    m_mapTo->Save();
}

QString TfNewSiteDlg::SiteName() const
{
    return m_name->text().trimmed();
}

void TfNewSiteDlg::SetSiteName(const QString &name)
{
    m_name->setText(name);
}

QString TfNewSiteDlg::RootFolder() const
{
    return m_root->currentText().trimmed();
}

void TfNewSiteDlg::SetRootFolder(const QString &folder)
{
    m_root->setCurrentText(folder);
}

void TfNewSiteDlg::SetExcludedFolders(const QStringList &folders)
{
    m_excluded = folders;
}

TqsMappingRec TfNewSiteDlg::Mapping() const
{
    return CleanMapping(m_mapFrom->currentText(), m_mapTo->currentText());
}

void TfNewSiteDlg::SetMapping(const TqsMappingRec &mapping)
{
    m_mapFrom->setCurrentText(mapping.MapFrom);
    m_mapTo->setCurrentText(mapping.MapTo);
}

TqsGetLinkOptions TfNewSiteDlg::LinkOptions() const
{
    // Builds bit flags: each checked box ORs in its flag, so both checked gives gloSkipComments |
    // gloSkipScripts, and neither gives 0.
    TqsGetLinkOptions options = 0;
    if (m_skipComments->isChecked())
        options |= gloSkipComments;
    if (m_skipScripts->isChecked())
        options |= gloSkipScripts;
    return options;
}

void TfNewSiteDlg::SetLinkOptions(TqsGetLinkOptions options)
{
    m_skipComments->setChecked(options & gloSkipComments);
    m_skipScripts->setChecked(options & gloSkipScripts);
}

void TfNewSiteDlg::RootFolderChosen(const QString &folder)
{
    // Fills the name only while it is empty, so a later folder choice never overwrites a typed
    // name.
    if (SiteName().isEmpty())
        m_name->setText(SiteNameFromFolder(folder));
}

void TfNewSiteDlg::ShowExclusions()
{
    // The exclusions dialog needs the root folder, so without one the user is told and focus goes
    // to the root field.
    if (RootFolder().isEmpty()) {
        m_prompt.ShowMessage(MessageKind::Information, sitetexts::sRootNeededForExclusions.toString());
        m_root->setFocus();
        return;
    }
    TfExclusions dialog(m_prompt, this);
    dialog.SetExcludedFolders(m_excluded);
    dialog.SetRootFolder(RootFolder());
    dialog.SetPattern(m_pattern);
    // Cancelling keeps the earlier pattern and excluded folders.
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_pattern = dialog.Pattern();
    m_excluded = dialog.ExcludedFolders();
}

void TfNewSiteDlg::ShowAlias()
{
    TfNewSiteAlias dialog(this);
    // Until an alias is chosen, the alias field starts at the root folder.
    dialog.SetAlias(m_alias.isEmpty() ? RootFolder() : m_alias);
    if (dialog.exec() == QDialog::Accepted)
        m_alias = dialog.Alias();
}

void TfNewSiteDlg::accept()
{
    // CheckNewSite names the field at fault; focus moves there and the dialog stays open.
    const TqsNewSiteInput input{SiteName(), RootFolder(), m_recreating};
    switch (CheckNewSite(input, m_sitesFolder, m_prompt)) {
    case TqsNewSiteField::Name:
        m_name->setFocus();
        return;
    case TqsNewSiteField::RootFolder:
        m_root->setFocus();
        return;
    case TqsNewSiteField::None:
        break;
    }
    // The skip options, which the constructor reads as the starting state, are stored only after
    // the checks pass.
    m_settings.SetSkipComments(m_skipComments->isChecked());
    m_settings.SetSkipScripts(m_skipScripts->isChecked());
    QDialog::accept();
}

TfNewSiteAlias::TfNewSiteAlias(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfNewSiteAlias"));
    setWindowTitle(sitetexts::sAlias.toString());
    auto *layout = new QVBoxLayout(this);
    auto *help = new QLabel(sitetexts::sAliasHelp.toString(), this);
    help->setWordWrap(true);
    help->setTextFormat(Qt::RichText);
    layout->addWidget(help);
    m_alias = new TqsRegCombo(this);
    m_alias->setObjectName(QStringLiteral("cboAlias"));
    m_alias->SetRegistryLoc(HistoryKey("SiteRootFolders"));
    layout->addWidget(WithFolderButton(m_alias, sitetexts::sAliasBrowse.toString(), this,
                                       [this](const QString &folder) { m_alias->setCurrentText(folder); }));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfNewSiteAlias::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfNewSiteAlias::reject);
    resize(460, 0);
}

TfNewSiteAlias::~TfNewSiteAlias()
{
    // The alias history is saved on OK or Cancel, but only when the alias is not empty.
    if (!Alias().isEmpty()) {
        m_alias->AddToHistory(Alias());
        m_alias->Save();
    }
}

QString TfNewSiteAlias::Alias() const
{
    return m_alias->currentText().trimmed();
}

void TfNewSiteAlias::SetAlias(const QString &alias)
{
    m_alias->setCurrentText(alias);
}

void TfNewSiteAlias::accept()
{
    // An empty alias keeps the dialog open without a message.
    if (!Alias().isEmpty())
        QDialog::accept();
}

} // namespace skelmar
