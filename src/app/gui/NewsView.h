#pragma once

// The News view: the news page of the program's web site in an embedded
// browser. The browser is made only when the page is first loaded, so
// neither start-up nor a run that never connects pays for it; until the user
// connects (or has chosen to connect automatically) a cover explains what
// the view does and offers the connection.

#include <QWidget>

class QCheckBox;
class QStackedLayout;

namespace skelmar {

class Settings;

class TqsNewsView : public QWidget
{
    Q_OBJECT
public:
    // settings must outlive the view.
    TqsNewsView(Settings &settings, QWidget *parent = nullptr);

    // Each time the view is shown: connects when WebViewAutoConnect is on,
    // otherwise shows the cover (unless the page is loading).
    void ViewShown();
    // Loads the news page and hides the cover.
    void ConnectNow();
    bool HasBrowser() const { return m_browser != nullptr; }
    bool CoverShown() const;

signals:
    // A text for the status bar; empty clears it.
    void StatusText(const QString &text);

private:
    void CreateBrowser();

    Settings &m_settings;
    QStackedLayout *m_pages = nullptr;
    QWidget *m_cover = nullptr;
    QWidget *m_browser = nullptr; // made on first connection
    QCheckBox *m_autoConnect = nullptr;
    bool m_loading = false;
};

} // namespace skelmar
