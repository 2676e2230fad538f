#pragma once

// TqsWebBrowser: a panel that hosts one browser engine, made only when it is
// first needed (start-up never pays for it), that takes pages by address or as
// a string and passes the engine's events on without naming the engine.
//
// Engine 0 is Qt WebEngine. Engine 1 has no counterpart on this system: it is
// always detected as not installed and nothing is ever created for it.

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

class QWebEngineView;
class QWebEngineProfile;

namespace skelmar {

enum class TqsBrowserType
{
    qwbNone,
    qwbMicrosoft, // the built-in engine (Qt WebEngine)
    qwbNetscape,  // the second engine slot: never installed here
};

enum class TqsBrowserCmd
{
    Back = 0,
    Forward = 1,
};

// Whether an engine of the kind can be made on this system.
bool IsBrowserEngineInstalled(TqsBrowserType type);

class TqsWebBrowser : public QWidget
{
    Q_OBJECT
public:
    explicit TqsWebBrowser(QWidget *parent = nullptr);
    ~TqsWebBrowser() override;

    TqsBrowserType BrowserType() const { return m_type; }
    // A change destroys the engine; the new one is made on first use.
    void SetBrowserType(TqsBrowserType type);
    bool HasBrowser() const { return m_view != nullptr; }

    QColor ClearColor() const { return m_clearColor; }
    void SetClearColor(const QColor &color);
    // Pages shown run scripts only when allowed; generated pages never do.
    void SetScriptsEnabled(bool on);
    bool ScriptsEnabled() const { return m_scripts; }
    // Whether pages may be handed over as strings (AllowBrowseStr).
    void SetAllowStrings(bool on) { m_allowStrings = on; }

    // Loads a path or an address, never from the cache.
    virtual void Navigate(const QString &target);
    bool CanLoadFromString() const;
    // Writes html into the engine; base resolves its relative addresses.
    // Pages larger than the engine takes from a string go through pageFile.
    bool LoadFromString(const QString &html, const QString &pageFile = QString());
    void ShowEmptyDocument();
    void ResetBrowser();
    void RefreshDocument();
    // Text size 0 (smallest) .. 4 (largest); -1 without an engine.
    int GetFontSize() const;
    void SetFontSize(int size);
    // The zoom factor the page is shown at (1 without an engine).
    double ZoomFactor() const;

    // Made when missing; false when no engine can be made.
    bool CreateMicrosoftBrowser();
    bool CreateNetscapeBrowser();

    QWebEngineView *View() const { return m_view; }
    // The address last shown ("" for a string).
    QString CurrentAddress() const { return m_address; }

    // The largest page handed to the engine as a string; larger ones go
    // through a file (the engine drops them silently otherwise).
    static constexpr qsizetype kMaxStringPageBytes = 1'800'000;

Q_SIGNALS:
    void OnStatusChange(TqsWebBrowser *sender, const QString &text);
    void OnProgressChange(TqsWebBrowser *sender, int progress, int progressMax);
    void OnEnableCommand(TqsWebBrowser *sender, TqsBrowserCmd cmd, bool enable);
    void OnDocumentComplete(TqsWebBrowser *sender, const QString &url);
    void OnBeforeNavigate(TqsWebBrowser *sender, const QString &url, bool &cancel);
    // The engine could not be made or failed; shown once per run by the owner.
    void OnBrowserError(TqsWebBrowser *sender, TqsBrowserType type, const QString &message);
    void OnZoomChanged(TqsWebBrowser *sender, double factor);

private:
    void ConnectView();
    void ApplySettings();
    void DestroyEngine();
    void LoadUrl(const QUrl &url);

    TqsBrowserType m_type = TqsBrowserType::qwbNone;
    QWebEngineView *m_view = nullptr; // child of this; made on first use
    QColor m_clearColor;
    QString m_address;
    bool m_needsFirstNavigation = true;
    bool m_allowStrings = true;
    bool m_suppressEvents = false;
    bool m_resetting = false;
    bool m_scripts = false;
    int m_fontSize = 2;
};

} // namespace skelmar
