#pragma once

// The small window shown while something downloads: a word-wrapped label,
// a busy bar and, when the caller allows it, Cancel. The same window serves
// the validator ("W3C CSS Validator", "Contacting W3C CSS Validator...").

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

namespace skelmar {

class TfDownloadProgressDlg : public QDialog
{
    Q_OBJECT
public:
    // onCancel: called once when the user cancels; null hides Cancel.
    TfDownloadProgressDlg(const QString &caption, const QString &text, std::function<void()> onCancel,
                          QWidget *parent = nullptr);

    void SetText(const QString &text);
    QString Text() const;
    bool Cancelled() const { return m_cancelled; }
    QPushButton *CancelButton() const { return m_cancel; }

public Q_SLOTS:
    // Esc cancels too, and the window stays until its owner closes it.
    void reject() override;

private:
    void Cancel();

    QLabel *m_label;
    QPushButton *m_cancel;
    std::function<void()> m_onCancel;
    bool m_cancelled = false;
};

} // namespace skelmar
