/*
 * Implements the shared page base: the constructor keeps the page number and a reference to the
 * context, and WatchControls connects the change signals of every matching descendant control to
 * MarkChanged, which emits Changed with the page number. WatchControls sees only the children and
 * models that exist when it runs, so pages call it at the end of their constructors.
 */
#include "options/gui/OptionsPage.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QSpinBox>

namespace skelmar {

// The context is held by reference, so it must outlive the page.
TqsOptionsPage::TqsOptionsPage(int pageNumber, TqsOptionsContext &context, QWidget *parent)
    : QWidget(parent), m_pageNumber(pageNumber), m_context(context)
{}

void TqsOptionsPage::WatchControls()
{
    const auto changed = [this] { MarkChanged(); };
    for (QAbstractButton *button : findChildren<QAbstractButton *>()) {
        if (button->isCheckable())
            connect(button, &QAbstractButton::toggled, this, changed);
    }
    for (QComboBox *combo : findChildren<QComboBox *>()) {
        connect(combo, &QComboBox::currentIndexChanged, this, changed);
        // Editable combos also report typed text, which does not change the current index.
        if (combo->isEditable())
            connect(combo, &QComboBox::editTextChanged, this, changed);
    }
    for (QLineEdit *edit : findChildren<QLineEdit *>()) {
        // A combo box's own line edit is covered above.
        if (!qobject_cast<QComboBox *>(edit->parent()))
            connect(edit, &QLineEdit::textChanged, this, changed);
    }
    for (QPlainTextEdit *edit : findChildren<QPlainTextEdit *>())
        connect(edit, &QPlainTextEdit::textChanged, this, changed);
    for (QSpinBox *spin : findChildren<QSpinBox *>())
        connect(spin, &QSpinBox::valueChanged, this, changed);
    // QSlider only: the scroll bars of lists are sliders too.
    for (QSlider *slider : findChildren<QSlider *>())
        connect(slider, &QSlider::valueChanged, this, changed);
    // Only the model present now is watched, and only for dataChanged; inserted, removed or moved
    // rows do not emit that signal.
    for (QAbstractItemView *view : findChildren<QAbstractItemView *>()) {
        if (view->model())
            connect(view->model(), &QAbstractItemModel::dataChanged, this, changed);
    }
}

} // namespace skelmar
