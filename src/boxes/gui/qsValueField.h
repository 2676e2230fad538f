#pragma once

// TqsValueField: one value field of the box and positioning editors: an
// editable drop-down of the property's values, and for lengths a spin pair
// and a units button. The owner does the spinning and unit choices (it knows
// the definition's units); the field reports what the user did.

#include <QWidget>

class QComboBox;
class QToolButton;

namespace skelmar {

class TqsValueField : public QWidget
{
    Q_OBJECT
public:
    TqsValueField(const QString &property, bool takesLengths, QWidget *parent = nullptr);

    QString Property() const { return m_property; }
    QComboBox *Combo() const { return m_combo; }
    QToolButton *UnitsButton() const { return m_units; }
    QString Text() const;
    // Sets the text without reporting an edit.
    void SetText(const QString &text);
    void SetValues(const QStringList &values);
    bool IsDirty() const { return m_dirty; }
    void SetDirty(bool dirty) { m_dirty = dirty; }

signals:
    void Entered(TqsValueField *field);
    void Chosen(TqsValueField *field); // an entry of the list
    void Typed(TqsValueField *field);  // a change by typing
    void Left(TqsValueField *field);   // the field lost the focus
    void Spun(TqsValueField *field, int delta);
    void UnitsClicked(TqsValueField *field);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_property;
    QComboBox *m_combo = nullptr;
    QToolButton *m_units = nullptr;
    bool m_dirty = false;
    bool m_setting = false;
};

} // namespace skelmar
