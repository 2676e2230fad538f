#pragma once

// Decides what the preview shows and when: the sample page of the sheet
// being edited, or the chosen preview document with the sheet put into it.
// Refreshes are debounced (a single-shot timer after the last change) and
// skipped when nothing shown has changed, so typing never waits for the
// preview; a hidden preview only notes that an update is pending.
//
// The owner (the main window) answers through TqsPreviewHost and wires its
// commands to the public operations.

#include "editor/FileTypes.h"
#include "model/TextFile.h"

#include <QDateTime>

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QActionGroup;
class QMenu;
class QTimer;

namespace skelmar {

class IFileDialogs;
class IUserPrompt;
class Settings;
class TqsPreviewPanel;
class TqsTempFiles;
class TqsWebBrowser;

struct TqsPreviewHost
{
    // The window is shown and not closing.
    std::function<bool()> WindowReady = [] { return true; };
    // The preview page can be seen.
    std::function<bool()> PreviewVisible = [] { return true; };
    // Brings the preview page into view (which updates a pending preview).
    std::function<void()> ShowPreviewPage = [] {};
    // The active editor's text (CR LF) and its document's file ("" for none).
    std::function<QString()> SheetText = [] { return QString(); };
    std::function<QString()> SheetFile = [] { return QString(); };
    // Changes with every edit of the active document; with the file it tells
    // whether the shown page is still current.
    std::function<quint64()> Revision = [] { return quint64(0); };
    // Shows a text in the status bar ("" clears it).
    std::function<void(const QString &)> Status = [](const QString &) {};
    // Opens the mappings page of the options; null: not offered.
    std::function<void()> ConfigureMappings;
    // Reads a document from a web address (the local web server of a
    // mapping); false when it could not. Null: mapped files are read from
    // the disk.
    std::function<bool(const QString &address, DecodedText *text)> FetchText;
};

class TqsPreviewController : public QObject
{
    Q_OBJECT
public:
    // settings, prompt, dialogs and tempFiles are not owned and must outlive
    // the controller; the panel is not owned either (it lives in its dock).
    TqsPreviewController(Settings &settings, IUserPrompt &prompt, IFileDialogs *dialogs,
                         TqsPreviewPanel *panel, TqsTempFiles &tempFiles, QObject *parent = nullptr);
    ~TqsPreviewController() override;

    TqsPreviewHost Host;
    TqsFileTypeSettings Types;
    // The delay between the last change and the refresh.
    static constexpr int kDebounceMs = 200;

    // Start-up: the stored preview document, the drop-downs, the rulers.
    void Start();

    // A change the preview may follow: refreshed after the debounce, only
    // when visible (else pending).
    void RequestUpdate();
    // Decides what to show and shows it now.
    void UpdatePreview(bool onlyIfVisible);
    bool UpdatePending() const { return m_pending; }
    // The prepared document (path or mapped address); empty on failure.
    QString BuildPreviewDocument();
    void LoadPreviewFile();
    void SetPreviewFile(const QString &name);
    void SelectPreviewFile();
    void SetApplyStyleSheet(bool on);
    bool ApplyStyleSheet() const { return m_applyStyleSheet; }
    QString PreviewFile() const { return m_previewFile; }
    bool UseDefault() const;
    // "Update preview": reads the preview file again and refreshes.
    void ForceUpdate();

    void FillDocTypeCombo();
    void DocTypeChosen(int index);
    void FillPreviewFilesCombo();
    // After the options changed: the preview-document and DOCTYPE lists are
    // read again (the shown document stays chosen) and the page is prepared
    // afresh, since link removal and mappings may have changed.
    void ReloadFromOptions();
    // AllowBrowseStr on both browsers.
    void ApplyQuickPreview();
    // Delete in the open list of preview documents: the item goes from the
    // list and from the stored preview files (not the first item, the
    // sample page); the item above is highlighted.
    void RemovePreviewFileItem(int index);

    void SetRulersVisible(bool on);
    void SetRulerUnit(int rulerUnit);
    QMenu *FontSizeMenu() const { return m_fontMenu; }

    // The preview page became visible or hidden; the application came back.
    void PreviewShown();
    void PreviewHidden();
    void ApplicationActivated();

    // No engine: every preview command is disabled by the owner.
    bool PreviewsDisabled() const { return m_disabled; }
    void DisablePreviewFeatures();

    TqsPreviewPanel *Panel() const { return m_panel; }
    // How many times a page was actually handed to the engine.
    int RefreshCount() const { return m_refreshCount; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    // Whether "Edit Preview File" and "Apply Style Sheet" can work now.
    void CommandsChanged();

private:
    struct ShownKey
    {
        quint64 revision = 0;
        QString sheetFile;
        quint64 stateStamp = 0;
        bool operator==(const ShownKey &) const = default;
    };
    ShownKey CurrentKey() const;
    void StateChanged();
    void ShowEmpty();
    void ShowSampleOrDocument();
    TqsWebBrowser *ActivePreview() const;
    bool IsXml(const QString &name) const;
    bool IsUsable(const QString &name) const;
    void BuildFontSizeMenu();

    Settings &m_settings;
    IUserPrompt &m_prompt;
    IFileDialogs *m_dialogs;
    QPointer<TqsPreviewPanel> m_panel;
    TqsTempFiles &m_tempFiles;
    QTimer *m_debounce;
    QMenu *m_fontMenu = nullptr;
    QActionGroup *m_fontSizes = nullptr;

    QString m_previewFile;
    DecodedText m_previewText; // what was read from the preview file
    QDateTime m_previewStamp;  // its modification time when read
    bool m_applyStyleSheet = true;
    bool m_pending = false;
    bool m_disabled = false;
    bool m_warnedServerSide = false;
    quint64 m_stateStamp = 1;
    ShownKey m_shown;
    bool m_hasShown = false;
    int m_refreshCount = 0;
};

} // namespace skelmar
