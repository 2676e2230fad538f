/*
 * Creates a check box or push button with the page as its parent, sets the object name from a
 * Latin-1 C string, and appends the control to the given vertical layout.
 */
#include "options/gui/OptionsControls.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace skelmar {

QCheckBox *AddCheckBox(QVBoxLayout *layout, QWidget *page, const char *name, QStringView text)
{
    auto *box = new QCheckBox(text.toString(), page);
    box->setObjectName(QLatin1String(name));
    layout->addWidget(box);
    return box;
}

QPushButton *AddButton(QVBoxLayout *column, QWidget *page, const char *name, QStringView text)
{
    auto *button = new QPushButton(text.toString(), page);
    button->setObjectName(QLatin1String(name));
    column->addWidget(button);
    return button;
}

} // namespace skelmar
