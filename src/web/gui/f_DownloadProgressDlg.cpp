/*
 * Implements the busy window: a word-wrapped label, an indeterminate bar and a Cancel button that
 * is shown only when a callback is given. The Cancel button and Esc both go through Cancel(),
 * which runs the callback at most once, disables the button and switches the label to the
 * cancelling text. The window never closes itself; its owner must close it.
 */
#include "web/gui/f_DownloadProgressDlg.h"

#include "web/WebTexts.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace skelmar {

TfDownloadProgressDlg::TfDownloadProgressDlg(const QString &caption, const QString &text,
                                             std::function<void()> onCancel, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_onCancel(std::move(onCancel))
{
    setObjectName(QStringLiteral("TfDownloadProgressDlg"));
    setWindowTitle(caption);
    setCursor(Qt::BusyCursor);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("lblStatus"));
    m_label->setWordWrap(true);
    m_label->setMinimumWidth(300);
    auto *busy = new QProgressBar(this);
    // A range of 0 to 0 makes the bar show activity without a percentage.
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    m_cancel = new QPushButton(webtext::sCancel.toString(), this);
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    // The button keeps the arrow cursor while the window shows the busy cursor.
    m_cancel->setCursor(Qt::ArrowCursor);
    m_cancel->setVisible(static_cast<bool>(m_onCancel));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(busy);
    layout->addWidget(m_cancel, 0, Qt::AlignHCenter);
    connect(m_cancel, &QPushButton::clicked, this, &TfDownloadProgressDlg::Cancel);
    SetText(text);
}

void TfDownloadProgressDlg::SetText(const QString &text)
{
    QString shown = text;
    // The texts use \r\n, which is turned into \n for the label; a copy is changed, so the
    // caller's string is untouched.
    m_label->setText(shown.replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

QString TfDownloadProgressDlg::Text() const
{
    return m_label->text();
}

void TfDownloadProgressDlg::reject()
{
    // Skipping QDialog::reject keeps the window open after Esc.
    Cancel();
}

void TfDownloadProgressDlg::Cancel()
{
    if (m_cancelled || !m_onCancel)
        return;
    m_cancelled = true;
    m_cancel->setEnabled(false);
    SetText(webtext::sCancelling.toString());
    m_onCancel();
}

} // namespace skelmar
