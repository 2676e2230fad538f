/*
 * A separate top-level window holding one embedded browser with scripts turned off. ShowAnswer
 * records the file's path, brings the window forward and then loads that file into the browser.
 */
#include "web/gui/f_W3CAnswerWnd.h"

#include "preview/gui/qsWebBrowser.h"
#include "web/WebTexts.h"

#include <QVBoxLayout>

namespace skelmar {

TfW3CAnswerWnd::TfW3CAnswerWnd(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("TfW3CAnswerWnd"));
    setWindowTitle(webtext::sValidatorCaption.toString());
    m_browser = new TqsWebBrowser(this);
    m_browser->setObjectName(QStringLiteral("htmlAnswer"));
    m_browser->SetBrowserType(TqsBrowserType::qwbMicrosoft);
    m_browser->SetScriptsEnabled(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(760, 560);
}

void TfW3CAnswerWnd::ShowAnswer(const QString &answerFile)
{
    m_answerFile = answerFile;
    // show, raise and activateWindow bring a window that is already open but hidden behind others
    // back to the front before the new page loads.
    show();
    raise();
    activateWindow();
    m_browser->Navigate(answerFile);
}

} // namespace skelmar
