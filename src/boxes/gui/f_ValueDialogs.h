#pragma once

// The value dialogs a definition's "Length..." and "Percentage..." entries
// open: TfLengthDlg (a number with a spin and a unit) and TfPercentageDlg
// (a percentage with a spin). OK closes only when there is a result.

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QLineEdit;

namespace skelmar {

class TfLengthDlg : public QDialog
{
    Q_OBJECT
public:
    // units: the definition's units, offered last first; defaultUnit starts
    // in the unit box.
    TfLengthDlg(const QStringList &units, const QString &defaultUnit, QWidget *parent = nullptr);

    // A value starting with a number fills both boxes; any other changes nothing.
    void SetValue(const QString &value);
    QString Value() const;
    void Step(int delta);

    QLineEdit *NumberBox() const { return m_number; }
    QComboBox *UnitBox() const { return m_unit; }

    void accept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_number = nullptr;
    QComboBox *m_unit = nullptr;
};

class TfPercentageDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TfPercentageDlg(QWidget *parent = nullptr);

    void SetValue(const QString &value);
    QString Value() const;
    void Step(int delta);
    QLineEdit *ValueBox() const { return m_value; }

    void accept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_value = nullptr;
};

} // namespace skelmar
