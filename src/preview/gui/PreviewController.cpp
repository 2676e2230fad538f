/*
 * Drives the preview dock: it chooses between the sample page of the edited sheet, a preview
 * document with the sheet applied, and a web address, and hands the result to the primary browser.
 * Edits arrive through RequestUpdate, whose single-shot timer calls UpdatePreview; that call is
 * deferred as pending while the preview is hidden and dropped when the key of revision, sheet file
 * and state stamp equals what was last shown. Changes of preview file, DOCTYPE or options bump the
 * stamp through StateChanged so the next update goes through.
 */
#include "preview/gui/PreviewController.h"

#include "base/TempFiles.h"
#include "base/UserPrompt.h"
#include "editor/gui/DocumentCommands.h"
#include "preview/PreviewDocument.h"
#include "preview/PreviewTexts.h"
#include "preview/gui/qsCssWebBrowser.h"
#include "preview/gui/qsPreviewPanel.h"
#include "preview/gui/qsRuler.h"
#include "preview/u_DocType.h"
#include "preview/u_Mappings.h"
#include "preview/u_PreviewFiles.h"
#include "settings/Settings.h"
#include "sites/u_HTMLProcs.h"

#include <QAbstractItemView>
#include <QActionGroup>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QSignalBlocker>
#include <QTimer>

namespace skelmar {

namespace {

// The drop-down's first entry; choosing it clears the preview file and sets UseDefault, so the
// sample page of the sheet is shown.
QString CreateEntry()
{
    return previewtext::sCreateFromStyleSheet.toString();
}

// A purely textual test: a scheme separator, or a colon followed by two backslashes, makes the
// name an address rather than a file.
bool IsAddressName(const QString &name)
{
    return name.contains(QLatin1String("://")) || name.contains(QLatin1String(":\\\\"));
}

const QStringList kServerSideExtensions = {QStringLiteral("asp"), QStringLiteral("asa"),
                                           QStringLiteral("cfm"), QStringLiteral("cfml"),
                                           QStringLiteral("jsp")};

// The extension is lowercased, so page.PHP4 matches through the php prefix and page.CFM through
// the list.
bool LooksServerSide(const QString &file)
{
    const QString ext = FileExtension(file).toLower();
    return kServerSideExtensions.contains(ext) || ext.startsWith(QLatin1String("php"));
}

} // namespace

TqsPreviewController::TqsPreviewController(Settings &settings, IUserPrompt &prompt, IFileDialogs *dialogs,
                                           TqsPreviewPanel *panel, TqsTempFiles &tempFiles, QObject *parent)
    : QObject(parent), m_settings(settings), m_prompt(prompt), m_dialogs(dialogs), m_panel(panel),
      m_tempFiles(tempFiles)
{
    // Each RequestUpdate restarts this timer, so only the last of several quick edits reaches
    // UpdatePreview, which then still waits for a visible preview.
    m_debounce = new QTimer(this);
    m_debounce->setSingleShot(true);
    m_debounce->setInterval(kDebounceMs);
    connect(m_debounce, &QTimer::timeout, this, [this] { UpdatePreview(true); });
    BuildFontSizeMenu();
    if (!m_panel)
        return;
    for (TqsCssWebBrowser *browser : {m_panel->Primary(), m_panel->Secondary()}) {
        browser->SetAllowStrings(m_settings.AllowBrowseStr());
        browser->SetSampleText(m_settings.PreviewSampleText());
        connect(browser, &TqsWebBrowser::OnStatusChange, this, [this](TqsWebBrowser *, const QString &text) {
            // The engine's Done status clears the status bar instead of staying there.
            Host.Status(text == QLatin1String("Done") ? QString() : text);
        });
    }
    m_panel->Primary()->SetBrowserType(TqsBrowserType::qwbMicrosoft);
    m_panel->Secondary()->SetBrowserType(TqsBrowserType::qwbNetscape);
    connect(m_panel->DocTypes(), &QComboBox::activated, this, &TqsPreviewController::DocTypeChosen);
    connect(m_panel->PreviewFiles(), &QComboBox::activated, this, [this](int index) {
        const QString name = m_panel->PreviewFiles()->itemText(index);
        SetPreviewFile(name.isEmpty() ? CreateEntry() : name);
    });
    connect(m_panel->UnitsBox(), &TqsRulerUnitsBox::UnitChosen, this, &TqsPreviewController::SetRulerUnit);
    // Filters the popup list so Delete can remove the highlighted preview file while the list is
    // open.
    m_panel->PreviewFiles()->view()->installEventFilter(this);
}

bool TqsPreviewController::eventFilter(QObject *watched, QEvent *event)
{
    if (m_panel && watched == m_panel->PreviewFiles()->view() && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        RemovePreviewFileItem(m_panel->PreviewFiles()->view()->currentIndex().row());
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void TqsPreviewController::RemovePreviewFileItem(int index)
{
    QComboBox *combo = m_panel ? m_panel->PreviewFiles() : nullptr;
    // Row 0 and the sample page entry are never removed; out-of-range rows are ignored.
    if (!combo || index <= 0 || index >= combo->count() || combo->itemText(index) == CreateEntry())
        return;
    RemovePreviewFile(combo->itemText(index));
    // Blocked so the removal and the reselection emit no combo signals.
    const QSignalBlocker block(combo);
    combo->removeItem(index);
    combo->view()->setCurrentIndex(combo->model()->index(index - 1, 0));
}

TqsPreviewController::~TqsPreviewController() = default;

void TqsPreviewController::BuildFontSizeMenu()
{
    // The menu has no parent; deleteLater on the controller's destroyed signal frees it, and the
    // action group is its child.
    m_fontMenu = new QMenu(previewtext::sFontSize.toString());
    m_fontMenu->setObjectName(QStringLiteral("mnuFontSize"));
    connect(this, &QObject::destroyed, m_fontMenu, &QObject::deleteLater);
    m_fontSizes = new QActionGroup(m_fontMenu);
    const QStringView captions[] = {previewtext::sFontLargest, previewtext::sFontLarger,
                                    previewtext::sFontMedium, previewtext::sFontSmaller,
                                    previewtext::sFontSmallest};
    for (int i = 0; i < 5; ++i) {
        // Largest maps to 4 and Smallest to 0; the same scale is compared with GetFontSize when
        // the menu opens to place the check mark.
        const int size = 4 - i;
        QAction *action = m_fontMenu->addAction(captions[i].toString());
        action->setCheckable(true);
        action->setData(size);
        m_fontSizes->addAction(action);
        connect(action, &QAction::triggered, this, [this, size] {
            if (m_panel)
                m_panel->Primary()->SetFontSize(size);
        });
    }
    connect(m_fontMenu, &QMenu::aboutToShow, this, [this] {
        const int current = m_panel ? m_panel->Primary()->GetFontSize() : -1;
        for (QAction *action : m_fontSizes->actions())
            action->setChecked(action->data().toInt() == current);
    });
}

bool TqsPreviewController::UseDefault() const
{
    return m_settings.UseDefault();
}

void TqsPreviewController::Start()
{
    const QString stored = m_settings.BrowsePreviewFile();
    // A stored preview file that is not an existing local file, including a web address, sends the
    // preview back to the sample page at start-up.
    if (!m_settings.UseDefault() && !(IsLocalPath(stored) && QFileInfo(stored).isFile()))
        m_settings.SetUseDefault(true);
    if (m_panel) {
        m_panel->SetRulerUnit(m_settings.RulerUnit());
        m_panel->SetRulersVisible(m_settings.ShowRulers());
        for (TqsCssWebBrowser *browser : {m_panel->Primary(), m_panel->Secondary()})
            browser->SetDocType(m_settings.PreviewDTD());
    }
    FillDocTypeCombo();
    FillPreviewFilesCombo();
    if (!m_settings.UseDefault())
        SetPreviewFile(stored);
    emit CommandsChanged();
}

TqsPreviewController::ShownKey TqsPreviewController::CurrentKey() const
{
    // The shown page counts as current while the edit revision, the sheet file and the state stamp
    // are all unchanged.
    return {Host.Revision(), Host.SheetFile(), m_stateStamp};
}

void TqsPreviewController::StateChanged()
{
    // Bumping the stamp makes the next UpdatePreview differ from m_shown even when the sheet
    // itself has not changed.
    ++m_stateStamp;
}

void TqsPreviewController::RequestUpdate()
{
    m_debounce->start();
}

TqsWebBrowser *TqsPreviewController::ActivePreview() const
{
    return m_panel ? m_panel->Primary() : nullptr;
}

void TqsPreviewController::ShowEmpty()
{
    for (TqsCssWebBrowser *browser : {m_panel->Primary(), m_panel->Secondary()}) {
        if (browser->HasBrowser())
            browser->ShowEmptyDocument();
    }
}

void TqsPreviewController::UpdatePreview(bool onlyIfVisible)
{
    // A disabled engine, a missing panel or a window not yet ready drop the request without
    // marking it pending.
    if (!m_panel || m_disabled || !Host.WindowReady())
        return;
    if (onlyIfVisible && !Host.PreviewVisible()) {
        m_pending = true;
        return;
    }
    m_debounce->stop();
    // Nothing the page shows has changed since it was shown.
    const ShownKey key = CurrentKey();
    // A pending update is forced through even with an equal key.
    if (m_hasShown && key == m_shown && !m_pending)
        return;
    m_pending = false;
    m_shown = key;
    m_hasShown = true;
    ++m_refreshCount;
    ShowSampleOrDocument();
}

void TqsPreviewController::ShowSampleOrDocument()
{
    const QString text = Host.SheetText();
    // An empty sheet shows the blank page in each browser that has an engine, whatever preview
    // file is chosen.
    if (text.isEmpty()) {
        ShowEmpty();
        return;
    }
    TqsCssWebBrowser *primary = m_panel->Primary();
    primary->SetDocType(m_settings.PreviewDTD());
    if (m_settings.UseDefault()) {
        const QString file = Host.SheetFile();
        // Relative addresses in the sheet resolve against its file's folder, or the working
        // directory for a sheet with no file.
        const QString folder = file.isEmpty() ? QDir::currentPath() : QFileInfo(file).absolutePath();
        primary->PreviewStyleSheet(text, folder);
        return;
    }
    // Web addresses are navigated as they are, without building a document or putting the sheet
    // into it.
    if (IsAddressName(m_previewFile)) {
        primary->Navigate(m_previewFile);
        return;
    }
    const QString target = BuildPreviewDocument();
    if (target.isEmpty())
        return;
    primary->PreviewDocument(target);
    // Reloaded after loading only when the target is an address and the ForceMappedRefresh setting
    // is on.
    if (m_settings.ForceMappedRefresh() && IsAddress(target))
        primary->RefreshDocument();
}

bool TqsPreviewController::IsXml(const QString &name) const
{
    return IsXmlFile(name, Types);
}

QString TqsPreviewController::BuildPreviewDocument()
{
    // Not on the sample page but with no file: fall back to it and select the first drop-down
    // item.
    if (!m_settings.UseDefault() && m_previewFile.isEmpty()) {
        m_settings.SetUseDefault(true);
        if (m_panel && m_panel->PreviewFiles()->count() > 0)
            m_panel->PreviewFiles()->setCurrentIndex(0);
    }
    TqsPreviewRequest request;
    request.SheetText = Host.SheetText();
    request.SheetFile = Host.SheetFile();
    request.PreviewFile = m_settings.UseDefault() ? QString() : m_previewFile;
    request.PreviewText = m_previewText;
    request.ApplyStyleSheet = m_applyStyleSheet;
    request.RemoveLinks = m_settings.PreviewRemoveLinks();
    request.UseMappings = m_settings.UseMappings();
    request.HtmlTempFile = m_settings.HTMLTempFile();
    request.Dtd = m_settings.PreviewDTD();
    request.Types = Types;
    request.Sample.ImageUrl = SampleImageUrl();
    request.Sample.AnchorHref = previewtext::sAnchorHref.toString();
    const TqsBuiltPreview built = skelmar::BuildPreviewDocument(request, m_tempFiles);
    // An error is reported only when no target came back.
    if (built.Target.isEmpty() && !built.Error.isEmpty())
        m_prompt.ShowMessage(MessageKind::Error, built.Error);
    return built.Target;
}

// Tries in order the mapped address through FetchText, then the disk, then a web address left for
// navigation; a name that fits none of these is dropped for the sample page.
void TqsPreviewController::LoadPreviewFile()
{
    if (m_settings.UseDefault() || m_previewFile.isEmpty()) {
        m_previewFile.clear();
        m_previewText = DecodedText();
        return;
    }
    // A file the local web server publishes is read through the server, so
    // that its server-side scripts run; failing that, from the disk.
    if (IsLocalPath(m_previewFile) && m_settings.UseMappings() && m_settings.HTTPGetMapped() &&
        Host.FetchText) {
        // If mapping yields something that is not an address, the file is read from the disk
        // below.
        const QString address = MapToUrl(m_previewFile);
        DecodedText fetched;
        if (IsAddressName(address) && Host.FetchText(address, &fetched)) {
            m_previewText = fetched;
            // The modification time lets ApplicationActivated tell whether the file changed since
            // it was read.
            m_previewStamp = QFileInfo(m_previewFile).lastModified();
            StateChanged();
            return;
        }
    }
    if (IsLocalPath(m_previewFile)) {
        DecodedText decoded;
        QString error;
        if (ReadTextFile(m_previewFile, &decoded, &error)) {
            m_previewText = decoded;
            m_previewStamp = QFileInfo(m_previewFile).lastModified();
            StateChanged();
            return;
        }
    }
    if (IsAddressName(m_previewFile)) {
        m_previewText = DecodedText();
        return;
    }
    m_previewFile.clear();
    m_previewText = DecodedText();
    m_settings.SetUseDefault(true);
    StateChanged();
}

bool TqsPreviewController::IsUsable(const QString &name) const
{
    // Usable means the sample page entry, any address, or a local path to an existing file.
    return name == CreateEntry() || IsAddressName(name) || (IsLocalPath(name) && QFileInfo(name).isFile());
}

void TqsPreviewController::SetPreviewFile(const QString &name)
{
    if (name.isEmpty())
        return;
    // Leaving an XML document for a non-XML one resets the primary browser before anything is
    // loaded.
    const bool wasXml = IsXml(m_previewFile);
    if (wasXml && !IsXml(name) && m_panel)
        m_panel->Primary()->ResetBrowser();
    const bool entry = name == CreateEntry();
    m_previewFile = entry ? QString() : name;
    if (m_panel)
        m_panel->DocTypes()->setEnabled(!IsXml(name));
    m_settings.SetUseDefault(entry);
    const bool usable = IsUsable(name);
    if (usable && !entry) {
        AddPreviewFile(name);
        LoadPreviewFile();
    } else {
        m_previewText = DecodedText();
    }
    StateChanged();
    emit CommandsChanged();
    if (m_panel) {
        QComboBox *combo = m_panel->PreviewFiles();
        const QSignalBlocker block(combo);
        // A name not yet in the list is appended and selected, with the combo's signals blocked.
        int index = combo->findText(name);
        if (index < 0) {
            combo->addItem(name);
            index = combo->count() - 1;
        }
        combo->setCurrentIndex(index);
    }
    if (!usable) {
        // A file that is not there is dropped: the sample page shows instead.
        RemovePreviewFile(name);
        m_previewFile.clear();
        m_settings.SetUseDefault(true);
        emit CommandsChanged();
        return;
    }
    if (!Host.PreviewVisible())
        Host.ShowPreviewPage();
    UpdatePreview(true);
    // The sample page entry is stored as an empty name, which Start then finds is no file and
    // keeps the sample page.
    m_settings.SetBrowsePreviewFile(entry ? QString() : name);
}

void TqsPreviewController::SelectPreviewFile()
{
    if (!m_dialogs)
        return;
    const QString filter = DialogFilter(QStringLiteral("HTML Files"), Types.HTMLExtensions) +
                           DialogFilter(QStringLiteral("XML Files"), Types.XMLExtensions) +
                           previewtext::sAllFilesFilter.toString();
    const QStringList chosen =
        m_dialogs->ChooseOpenFiles(QString(), m_settings.PreviewFileDir(), filter, false);
    if (chosen.isEmpty())
        return;
    const QString file = chosen.first();
    // The chosen folder, with a trailing slash, is where the chooser opens next time.
    m_settings.SetPreviewFileDir(WithFolderSlash(QFileInfo(file).absolutePath()));
    // The server-side warning shows at most once per controller, and only while no mapping is
    // defined.
    if (LooksServerSide(file) && GetMappingCount() == 0 && !m_warnedServerSide) {
        m_warnedServerSide = true;
        if (m_prompt.Ask(MessageKind::Confirmation, previewtext::sServerSideNoMappings.toString(),
                         PromptButtons::YesNo) == PromptAnswer::Yes &&
            Host.ConfigureMappings)
            Host.ConfigureMappings();
    }
    SetPreviewFile(file);
}

void TqsPreviewController::SetApplyStyleSheet(bool on)
{
    if (on == m_applyStyleSheet)
        return;
    m_applyStyleSheet = on;
    StateChanged();
    if (Host.WindowReady())
        UpdatePreview(true);
}

void TqsPreviewController::ForceUpdate()
{
    // Rereads the file before bumping the stamp; a hidden preview is brought into view rather than
    // updated here.
    LoadPreviewFile();
    StateChanged();
    if (Host.PreviewVisible())
        UpdatePreview(true);
    else
        Host.ShowPreviewPage();
}

void TqsPreviewController::FillDocTypeCombo()
{
    if (!m_panel)
        return;
    QComboBox *combo = m_panel->DocTypes();
    const QSignalBlocker block(combo);
    combo->clear();
    const TqsDocTypeArray list = GetDocTypes();
    combo->addItem(previewtext::sNoneUnchanged.toString());
    for (const TqsDocType &d : list)
        combo->addItem(d.Name);
    const int found = FindDocTypeByText(list, m_settings.PreviewDTD());
    // Item 0 is the none entry, so list index 2 becomes item 3 and an unknown DTD selects item 0.
    combo->setCurrentIndex(found < 0 ? 0 : found + 1);
}

void TqsPreviewController::DocTypeChosen(int index)
{
    if (!m_panel || index < 0)
        return;
    // The item's name is looked up for its DOCTYPE text, which becomes the stored PreviewDTD.
    const QString text = GetDocTypeText(m_panel->DocTypes()->itemText(index));
    m_settings.SetPreviewDTD(text);
    StateChanged();
    UpdatePreview(true);
}

void TqsPreviewController::FillPreviewFilesCombo()
{
    if (!m_panel)
        return;
    QComboBox *combo = m_panel->PreviewFiles();
    const QSignalBlocker block(combo);
    combo->clear();
    combo->addItem(CreateEntry());
    QStringList files;
    GetPreviewFiles(files);
    combo->addItems(files);
    // Always selects the sample page entry; ReloadFromOptions reselects a shown file afterwards.
    combo->setCurrentIndex(0);
}

void TqsPreviewController::ReloadFromOptions()
{
    FillDocTypeCombo();
    FillPreviewFilesCombo();
    if (m_panel && !m_settings.UseDefault() && !m_previewFile.isEmpty()) {
        QComboBox *combo = m_panel->PreviewFiles();
        const QSignalBlocker block(combo);
        int index = combo->findText(m_previewFile);
        if (index < 0) {
            // Taken off the list but still shown: it stays in the drop-down
            // until another document is chosen.
            combo->addItem(m_previewFile);
            index = combo->count() - 1;
        }
        combo->setCurrentIndex(index);
    }
    StateChanged();
    // Goes through the debounce, so it waits for a visible preview like any edit.
    RequestUpdate();
}

void TqsPreviewController::ApplyQuickPreview()
{
    if (!m_panel)
        return;
    for (TqsCssWebBrowser *browser : {m_panel->Primary(), m_panel->Secondary()})
        browser->SetAllowStrings(m_settings.AllowBrowseStr());
}

void TqsPreviewController::SetRulersVisible(bool on)
{
    m_settings.SetShowRulers(on);
    if (m_panel)
        m_panel->SetRulersVisible(on);
}

void TqsPreviewController::SetRulerUnit(int rulerUnit)
{
    m_settings.SetRulerUnit(rulerUnit);
    if (m_panel)
        m_panel->SetRulerUnit(rulerUnit);
}

void TqsPreviewController::PreviewShown()
{
    // Called as the page appears, so the visibility check is skipped; it runs when an update is
    // pending or the page was reset on hiding.
    if (m_pending || !m_hasShown)
        UpdatePreview(false);
}

void TqsPreviewController::PreviewHidden()
{
    // Clearing m_hasShown makes the next PreviewShown rebuild the page even if nothing changed.
    if (m_panel)
        m_panel->Primary()->ResetBrowser();
    m_hasShown = false;
}

void TqsPreviewController::ApplicationActivated()
{
    if (m_settings.UseDefault() || !IsLocalPath(m_previewFile))
        return;
    const QFileInfo info(m_previewFile);
    // Nothing is reloaded when the file is gone or its modification time equals the one recorded
    // when it was read.
    if (!info.isFile() || info.lastModified() == m_previewStamp)
        return;
    LoadPreviewFile();
    if (Host.PreviewVisible())
        UpdatePreview(true);
}

void TqsPreviewController::DisablePreviewFeatures()
{
    // m_disabled makes every later UpdatePreview return at once, and the settings record that the
    // preview is off and its features disabled.
    m_disabled = true;
    m_settings.SetShowPreview(false);
    m_settings.SetPreviewFeaturesDisabled(true);
}

} // namespace skelmar
