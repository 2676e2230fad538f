#pragma once

// The validator's answer, shown in the program's own browser window: it
// works whether or not the desktop has a browser, and the page runs without
// scripts like every page the program shows.

#include <QWidget>

namespace skelmar {

class TqsWebBrowser;

class TfW3CAnswerWnd : public QWidget
{
    Q_OBJECT
public:
    explicit TfW3CAnswerWnd(QWidget *parent = nullptr);

    // Shows the saved answer page (a file of the program's own).
    void ShowAnswer(const QString &answerFile);
    QString AnswerFile() const { return m_answerFile; }
    TqsWebBrowser *Browser() const { return m_browser; }

private:
    TqsWebBrowser *m_browser;
    QString m_answerFile;
};

} // namespace skelmar
